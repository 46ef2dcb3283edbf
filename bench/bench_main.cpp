// The benchmarks of Pressvane:
//   pressvane_bench [--data-root=DIR] [--scan-limit=N] [Google Benchmark options]
// DIR holds the generated folders "jobs-N" (scripts/bench makes them); without it only the
// run-time benchmarks run. Before the benchmarks, the peak memory of a whole session on each folder
// is measured in a fresh process of this program (--peak-child=FOLDER) and reported in the context.
#include "address_book_bench.h"
#include "bench_session.h"
#include "data_folder_bench.h"
#include "designer_bench.h"
#include "publish_bench.h"
#include "rpt_bench.h"
#include "exchange_bench.h"
#include "folder_move_bench.h"
#include "graphic_merge_bench.h"
#include "guided_bench.h"
#include "search_bench.h"
#include "item_delete_bench.h"
#include "settings_details_bench.h"
#include "statistics_bench.h"
#include "stock_dialog_bench.h"
#include "text_merge_bench.h"
#include "wip_window_bench.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string dataRoot;
    std::string peakChild;
    int scanLimit = 10000;
};

// Takes this program's own options out of argv, leaving Google Benchmark's.
Options takeOptions(int& argc, char** argv) {
    Options options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&](const char* prefix) { return arg.substr(std::strlen(prefix)); };
        if (arg.rfind("--data-root=", 0) == 0)
            options.dataRoot = value("--data-root=");
        else if (arg.rfind("--peak-child=", 0) == 0)
            options.peakChild = value("--peak-child=");
        else if (arg.rfind("--scan-limit=", 0) == 0)
            options.scanLimit = std::stoi(value("--scan-limit="));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return options;
}

// The peak of a whole session, in kB, from a fresh process; -1 when the child failed.
long peakInChild(const bench::DataFolder& folder, int scanLimit) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const std::string child = "--peak-child=" + folder.path;
    // The child knows the folder, not its size: it is told whether to scan.
    const std::string limit = std::string("--scan-limit=") + (folder.jobs <= scanLimit ? "1" : "-1");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::execl("/proc/self/exe", "pressvane_bench", child.c_str(), limit.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string out;
    char buffer[64];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty()) return -1;
    return std::stol(out);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = takeOptions(argc, argv);
        if (!options.peakChild.empty()) {
            const bench::DataFolder folder{bench::withSlash(options.peakChild), 0};
            std::printf("%ld", bench::sessionPeakKb(folder, options.scanLimit));
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!options.dataRoot.empty()) {
        const std::vector<bench::DataFolder> folders = bench::dataFoldersUnder(options.dataRoot);
        for (const bench::DataFolder& folder : folders) {
            const long kb = peakInChild(folder, options.scanLimit);
            benchmark::AddCustomContext("peak_memory_jobs_" + std::to_string(folder.jobs),
                                        kb < 0 ? "failed" : std::to_string(kb / 1024) + " MB");
        }
        bench::registerDataFolderBenchmarks(folders, options.scanLimit);
        bench::registerGuidedBenchmarks(folders);
        bench::registerFolderMoveBenchmarks(folders, options.scanLimit);
        bench::registerAddressBookBenchmarks(folders);
        bench::registerSettingsDetailsBenchmarks(folders);
        bench::registerStockDialogBenchmarks(folders);
        bench::registerStatisticsBenchmarks(folders);
        bench::registerWipWindowBenchmarks(folders);
        bench::registerSearchBenchmarks(folders);
        bench::registerItemDeleteBenchmarks(folders, options.scanLimit);
        bench::registerTextMergeBenchmarks(folders);
        bench::registerGraphicMergeBenchmarks(folders);
        bench::registerDesignerBenchmarks(folders);
        bench::registerPublishBenchmarks(folders);
        bench::registerRptBenchmarks(folders);
    }
    bench::registerExchangeBenchmarks(options.dataRoot, options.scanLimit);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
