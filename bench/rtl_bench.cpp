#include "rtl/numbers.h"
#include "rtl/text_file.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Job files run to some five thousand lines; reading one is the common unit of work.
void BM_ReadJobSizedFile(benchmark::State& state) {
    std::string bytes;
    for (int i = 0; i < 4968; ++i) bytes += "value " + std::to_string(i) + "\r\n";
    for (auto _ : state) {
        auto reader = rtl::TextFileReader::fromContent(bytes);
        std::size_t total = 0;
        while (!reader.eof()) total += reader.readLine().size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadJobSizedFile);

void BM_MoneyText(benchmark::State& state) {
    long double v = 0.0L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rtl::MoneyText(v));
        v += 1.37L;
    }
}
BENCHMARK(BM_MoneyText);

}  // namespace
