/*
 * Times the address book at 10,000 contacts: parsing CSV text in memory, showing the window, and
 * saving then reloading the lists. The two folder benchmarks share withLargeBook, which writes a
 * synthetic book into the data folder, loads it through a Session and times only the body it is
 * given. Contacts are computed from their index alone, so each run works on the same data.
 */
#include "address_book_bench.h"

#include "bench_session.h"
#include "jobs/address_book_csv.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "windows/job/address_book.h"
#include "windows/job/form21.h"
#include "windows/main/form1.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <string>

namespace bench {

namespace {

constexpr int kContacts = 10000;

// The surname number is scattered so that contacts do not arrive in surname order: 1 gives 7919
// and 2 gives 15838 % 10000 = 5838. As 7919 shares no factor with 10000, no surname repeats.
// Contacts 0, 3, 6 and so on have no title.
jobs::CsvContact syntheticContact(int i) {
    const std::string n = std::to_string(i);
    return {i % 3 ? "Mr" : "",
            "First" + n,
            "Surname" + std::to_string(i * 7919 % kContacts),
            "Company " + n,
            n + " High St",
            "Leeds",
            "",
            "",
            "+44 113 " + n,
            "",
            "c" + n + "@example.com",
            ""};
}

std::string syntheticCsv() {
    std::string text;
    for (int i = 0; i < kContacts; ++i) text += jobs::addressBookCsvLine(syntheticContact(i)) + "\r\n";
    return text;
}

// A session on the folder whose addressbook.dat holds the 10,000 contacts while the body runs;
// the folder's own book is put back afterwards.
template <class Body>
void withLargeBook(benchmark::State& state, const DataFolder& folder, Body body) {
    const std::string bookPath = folder.path + addressbook::kAddressBookFile;
    const bool hadBook = rtl::FileExists(bookPath);
    const std::string original = hadBook ? rtl::readWholeFile(bookPath) : std::string();
    // A standard exception becomes a skipped benchmark here, so the restore below still runs,
    // after the Session has been destroyed.
    try {
        std::vector<addressbook::AddressBookRecord> records;
        for (int i = 0; i < kContacts; ++i) records.push_back({syntheticContact(i)});
        rtl::writeWholeFile(bookPath, addressbook::recordsText(records));
        Session session(folder.path, "bench");
        // No start-up runs, so the folder is set by hand before the lists are read; neither step
        // is timed.
        session.useDataFolder();
        Form1->addressbookread2();
        for (auto _ : state) body();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    if (hadBook) rtl::writeWholeFile(bookPath, original);
}

void BM_AddressBookCsvRead(benchmark::State& state) {
    const std::string csv = syntheticCsv();
    for (auto _ : state) {
        const jobs::CsvImport import = jobs::readAddressBookCsv(csv);
        if (import.contacts.size() != static_cast<std::size_t>(kContacts)) state.SkipWithError("contacts lost");
        benchmark::DoNotOptimize(import);
    }
}

void BM_AddressBookShow(benchmark::State& state, DataFolder folder) {
    withLargeBook(state, folder, [] { Form21->FormShow(Form21); });
}

void BM_AddressBookListWrite(benchmark::State& state, DataFolder folder) {
    withLargeBook(state, folder, [] {
        addressbook::saveaddressbook();
        Form1->addressbookread2();
    });
}

}  // namespace

void registerAddressBookBenchmarks(const std::vector<DataFolder>& folders) {
    benchmark::RegisterBenchmark("AddressBookCsvRead10k", BM_AddressBookCsvRead)->Unit(benchmark::kMillisecond);
    // The CSV benchmark works in memory and needs no folder, so it is registered before this
    // return.
    if (folders.empty()) return;
    benchmark::RegisterBenchmark("AddressBookShow10k", BM_AddressBookShow, folders.front())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("AddressBookListWrite10k", BM_AddressBookListWrite, folders.front())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

}  // namespace bench
