#include "forms/grids.h"
#include "forms/std_controls.h"
#include "fuzz_support.h"
#include "windows/job/address_book.h"
#include "windows/job/form19.h"
#include "windows/job/form21.h"
#include "windows/main/form1.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// addressbook.dat read into the book, picker and hidden grids and the main window's list as every
// read does, then written back from the book grid as every save does. The contacts read are those
// of the file, each exactly once whatever the sorts did to their order; what is written reads back
// as the same contacts, and no value holds a line end or the end-of-file mark.
namespace {

using addressbook::AddressBookRecord;

std::vector<AddressBookRecord> sorted(std::vector<AddressBookRecord> records) {
    std::sort(records.begin(), records.end(),
              [](const AddressBookRecord& a, const AddressBookRecord& b) { return a.lines < b.lines; });
    return records;
}

std::vector<AddressBookRecord> gridRecords(const forms::TStringGrid& grid) {
    std::vector<AddressBookRecord> records;
    for (int row = 1; row < grid.RowCount(); ++row) records.push_back(addressbook::recordOfRow(grid, row));
    return sorted(records);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Environment& environment = fuzz::Environment::get();
    const std::string path = environment.dataFile(addressbook::kAddressBookFile);
    const std::string bytes = fuzz::bytesOf(data, size);
    fuzz::putFile(path, bytes);
    Form1->addressbookread2();

    const std::vector<AddressBookRecord> records = sorted(addressbook::readRecords(bytes));
    for (const AddressBookRecord& r : records)
        for (const std::string& value : r.lines)
            if (value.find_first_of("\r\x1a") != std::string::npos) fuzz::fail("a contact's value holds a CR or Ctrl-Z");
    for (const forms::TStringGrid* grid : {Form21->StringGrid1, Form19->StringGrid1, Form21->StringGrid1a})
        if (gridRecords(*grid) != records) fuzz::fail("a grid does not hold the file's contacts");
    if (Form1->ListBox1->Items().Count() != static_cast<int>(records.size()))
        fuzz::fail("the main window lists another number of contacts");

    Form1->saveaddressbook2();
    const std::string written = rtl::readWholeFile(path);
    if (sorted(addressbook::readRecords(written)) != records) fuzz::fail("a saved book reads back as other contacts");
    return 0;
}
