#include "fuzz_support.h"
#include "jobs/address_book_csv.h"

#include <cstddef>
#include <cstdint>
#include <string>

// An address-book import file of any bytes: the reader yields contacts or errors, never both;
// the splitter never holds more than 20 fields of a line; every phone it lets through is digits
// alone; and the export of those contacts writes one line each.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::bytesOf(data, size);
    if (jobs::splitAddressBookCsvLine(bytes).size() > static_cast<std::size_t>(jobs::kCsvHeldFields))
        fuzz::fail("a line split into more than 20 fields");
    const jobs::CsvImport import = jobs::readAddressBookCsv(bytes);
    if (!import.ok() && !import.contacts.empty()) fuzz::fail("an import with errors yields contacts");
    std::string exported;
    for (const jobs::CsvContact& c : import.contacts) {
        if (!jobs::isPhoneDigits(c[8])) fuzz::fail("an imported phone is not digits alone");
        exported += jobs::addressBookCsvLine(c) + "\r\n";
    }
    std::size_t lines = 0;
    for (std::size_t at = exported.find("\r\n"); at != std::string::npos; at = exported.find("\r\n", at + 2)) ++lines;
    if (lines != import.contacts.size()) fuzz::fail("an exported contact spans more than one line");
    return 0;
}
