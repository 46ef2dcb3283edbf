#pragma once

#include <array>
#include <string>
#include <vector>

namespace forms {
class TForm;
class TStringGrid;
}  // namespace forms

// addressbook.dat: the shop's customer contacts, shared by every user of the data folder. One
// value a line, CR LF line ends; twelve lines a contact, then one line "#". An empty book is the
// single line "#". In memory a contact is one row of a 14-column string grid whose row 0 holds the
// headings; the book window's grid (TForm21.StringGrid1) is what every write takes.
namespace addressbook {

constexpr const char* kAddressBookFile = "addressbook.dat";
constexpr int kGridColumns = 14;
constexpr int kRecordLines = 12;

// Lines of a record, in file order.
enum Line { Title, FirstName, Surname, Company, Address1, Address2, Address3, Address4, Phone, Fax, Email, VatNumber };

// The grid column of each line of a record. Columns 0 (Name) and 2 (Address) are derived.
constexpr std::array<int, kRecordLines> kRecordColumns = {4, 5, 6, 1, 7, 8, 9, 10, 3, 11, 12, 13};
constexpr int kNameColumn = 0;
constexpr int kAddressColumn = 2;

struct AddressBookRecord {
    std::array<std::string, kRecordLines> lines;
    const std::string& operator[](Line line) const { return lines[line]; }
    bool operator==(const AddressBookRecord&) const = default;
};

// The records of addressbook.dat's bytes, read by the data-file line rule up to the line "#" or the
// end: a record cut short at the end is taken with its missing lines empty, a record of which only
// the first line is left (the file's last line) is not taken.
std::vector<AddressBookRecord> readRecords(std::string bytes);

// The file's bytes for these records, each written as held and then "#". A title of exactly "#"
// is written empty: as a record's first line it would end the book there for every later reader.
// A value holding a CR or Ctrl-Z would shift or end every later contact: the book is refused with
// rtl::Exception naming the contact, before anything is written.
std::string recordsText(const std::vector<AddressBookRecord>& records);

// Address lines 1 to 4 joined with ", ", stopping before the first of lines 2 to 4 that is empty.
// As the book is read from the file, an empty line 1 makes the whole text empty (fromFile).
std::string JoinedAddress(const AddressBookRecord& r, bool fromFile);

// The main window's list entry of a contact: the trimmed first name and surname, then the company
// (when it is not blank) and "Tel. " + the phone.
std::string contactListEntry(const AddressBookRecord& r);

// A contact grid as the address-book windows build it: the 14 columns with row 0's headings
// ("Name", "Company", "Address", "Phone No") alone, whole rows selected, the visible columns 0 to 3
// at these widths and the stored columns 110 wide beyond them.
void setUpContactGrid(forms::TStringGrid& grid, const std::array<int, 4>& visibleWidths);
AddressBookRecord recordOfRow(const forms::TStringGrid& grid, int row);
// Writes the stored columns of row from r, the Name column from name and the Address column.
void putRow(forms::TStringGrid& grid, int row, const AddressBookRecord& r, const std::string& name,
            const std::string& address);

// The book's reads and writes of the running program (TForm1's members of the same names call
// these). The reads fill the book, picker and hidden copy grids and the main window's ListBox1:
// addressbookread takes addressbook.lok for the read and enables the book's "Close" only when it
// got it, addressbookread2 reads without it.
void addressbookread();
void addressbookread2();
// saveaddressbook writes the book grid under the lock, nothing when it cannot be taken, and tells
// whether it wrote; a lock passed over quietly is told in a warning unless the caller reports the
// failed write itself. saveaddressbook2 sorts and writes without it.
bool saveaddressbook(bool tellWhenInUse = true);
void saveaddressbook2();
// Adds the job window's customer to the book and picker grids unless a contact has the same phone
// and first name.
void addtoaddressbook();

// After the windows close: removes addressbook.lok only when it is a lock this copy took and
// failed to release; another copy's lock stays. A removal that fails shows the unlock fault when
// report is set.
void lockCleanup(bool report);

// Every cell and the row count of from, into to; the header row is fixed when there are contacts.
void copyGrid(const forms::TStringGrid& from, forms::TStringGrid& to);
// The first contact row of grid whose stored columns hold r, or -1.
int rowOf(const forms::TStringGrid& grid, const AddressBookRecord& r);
// The Name column as the contact dialog and the add from a job write it: with the title when
// there is one.
std::string dialogName(const AddressBookRecord& r);

// Removes a contact row of the book grid, the rows under it moving up, and updates the book
// window's controls; with contacts left the selection goes to row 1.
void deleteBookRow(int row);
// The book as last read, from the hidden copy into the book and picker grids (Names with titles),
// and the main window's list rebuilt from it.
void restoreLastRead();
// Rebuilds the main window's list and its contacts from the picker grid's rows.
void rebuildList();

// The group "Address Book Fields:" of the CSV windows: the twelve fields in file order at left,
// top; the import marks the mandatory ones in red and notes them. Returns the group's bottom.
int buildCsvFieldList(forms::TForm& form, int left, int top, bool import);

// Mouse released over a contact grid at x, y: over the header row, the data rows are sorted
// ascending by the column whose header cell lies strictly around x; on a grid line or beside the
// last column nothing happens. Rows swap whole, compared by the user's collation, case ignored.
void sortbycolumn(forms::TStringGrid& grid, int x, int y);

}  // namespace addressbook
