#include "fuzz_support.h"
#include "jobs/address_book_csv.h"
#include "rtl/csv_fields.h"
#include "rtl/text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// An address-book import file of any bytes: every field of a line, written back in double quotes
// with its double quotes doubled, reads back as the same field; the reader yields contacts or
// errors, never both; every phone it lets through is digits alone; and the export of those
// contacts writes one line each.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::bytesOf(data, size);
    for (std::string_view line : rtl::csvLines(bytes)) {
        const rtl::CsvLine read = rtl::csvFields(line);
        std::string written;
        for (const std::string& field : read.fields)
            written += (written.empty() ? "\"" : ",\"") + rtl::StringReplaceAll(field, "\"", "\"\"") + "\"";
        const rtl::CsvLine again = rtl::csvFields(written);
        if (again.fields != read.fields || again.unclosed) fuzz::fail("a quoted field does not read back as itself");
    }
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
