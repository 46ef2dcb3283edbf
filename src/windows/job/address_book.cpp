/*
 * Keeps the address book file, the contact grids of Form21 and Form19 and the main form's contact
 * list in step. The file's text is parsed into records, each record becomes a grid row, and the
 * rows turn back into records when the book is saved. Form21's StringGrid1 is the book that gets
 * saved, Form19's StringGrid1 feeds the list, and StringGrid1a keeps the last read for restoring.
 * StoredRecords remembers what the file held when it was last read or written, so that a save can
 * tell a contact deleted here from one added by another user.
 */
#include "windows/job/address_book.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/lock_file.h"
#include "startup/run_state.h"
#include "windows/job/form19.h"
#include "windows/job/form1b.h"
#include "windows/job/form21.h"
#include "windows/main/form1.h"

#include <algorithm>
#include <utility>

namespace addressbook {

// A record is kRecordLines lines in a row with the title first. "#" ends the book only where a
// title is expected; on any other line of a record it is plain data.
std::vector<AddressBookRecord> readRecords(std::string bytes) {
    rtl::TextFileReader in = rtl::TextFileReader::fromContent(std::move(bytes));
    std::vector<AddressBookRecord> records;
    std::string first = in.readLine();
    // The end of the content stops the loop too, so a book without its closing "#" still gives its
    // records.
    while (first != "#" && !in.eof()) {
        AddressBookRecord& r = records.emplace_back();
        r.lines[0] = std::move(first);
        for (int i = 1; i < kRecordLines; ++i) r.lines[i] = in.readLine();
        first = in.readLine();
    }
    return records;
}

// The counterpart of readRecords. A line break or Ctrl-Z inside a field throws, since it would
// shift or cut off the lines that follow when the book is read back.
std::string recordsText(const std::vector<AddressBookRecord>& records) {
    std::string text;
    for (const AddressBookRecord& r : records)
        for (int i = 0; i < kRecordLines; ++i) {
            if (r.lines[i].find_first_of("\r\x1a") != std::string::npos)
                throw rtl::Exception("The address book cannot be saved: the contact " +
                                     rtl::Trim(r[FirstName] + " " + r[Surname]) +
                                     " holds a line break or Ctrl-Z, which the address book file cannot carry.");
            // A title "#" is written as an empty line: read back, it would pass for the end mark
            // and drop this contact and those after it. A surname "#" is written as it stands.
            if (!(i == Title && r.lines[i] == "#")) text += r.lines[i];
            text += "\r\n";
        }
    // An empty book is this line alone, which reads back as no records.
    text += "#\r\n";
    return text;
}

namespace {

// The 14 columns and row 0's headings.
void setHeadings(forms::TStringGrid& grid) {
    grid.setColCount(kGridColumns);
    const char* const headings[] = {"Name", "Company", "Address", "Phone No"};
    for (int c = 0; c < kGridColumns; ++c) grid.setCells(c, 0, c < 4 ? headings[c] : "");
}

}  // namespace

// Stops at the first empty part, so "1 High St", "Leeds", "", "Kent" gives "1 High St, Leeds". The
// flag matters when the first part is empty: a record from the file then gives no address at all.
std::string JoinedAddress(const AddressBookRecord& r, bool fromFile) {
    if (fromFile && r[Address1].empty()) return {};
    std::string text = r[Address1];
    for (Line line : {Address2, Address3, Address4}) {
        if (r[line].empty()) break;
        text += ", " + r[line];
    }
    return text;
}

// Gives "Ann Lee, Acme, Tel. 123", or "Ann Lee, Tel. 123" when the company is empty or blank.
// Trimming the name covers a missing first name or surname.
std::string contactListEntry(const AddressBookRecord& r) {
    const std::string name = rtl::Trim(r[FirstName] + " " + r[Surname]);
    if (!rtl::TrimView(r[Company]).empty()) return name + ", " + r[Company] + ", Tel. " + r[Phone];
    return name + ", Tel. " + r[Phone];
}

void setUpContactGrid(forms::TStringGrid& grid, const std::array<int, 4>& visibleWidths) {
    grid.setFixedCols(0);
    grid.setRowCount(1);
    grid.setDefaultColWidth(110);
    for (int c = 0; c < 4; ++c) grid.setColWidths(c, visibleWidths[static_cast<std::size_t>(c)]);
    grid.setOptions(forms::goFixedVertLine | forms::goFixedHorzLine | forms::goVertLine | forms::goHorzLine |
                    forms::goRowSelect);
    setHeadings(grid);
}

// Reads just the columns that kRecordColumns assigns to the record's lines; the joined name and
// address are display text and are not parsed back.
AddressBookRecord recordOfRow(const forms::TStringGrid& grid, int row) {
    AddressBookRecord r;
    for (int i = 0; i < kRecordLines; ++i) r.lines[i] = grid.Cells(kRecordColumns[i], row);
    return r;
}

// The row must exist already, so callers raise the row count first. The name and address come from
// the caller because the grids show the same record with or without its title.
void putRow(forms::TStringGrid& grid, int row, const AddressBookRecord& r, const std::string& name,
            const std::string& address) {
    grid.setCells(kNameColumn, row, name);
    grid.setCells(kAddressColumn, row, address);
    for (int i = 0; i < kRecordLines; ++i) grid.setCells(kRecordColumns[i], row, r.lines[i]);
}

namespace {

std::string bookPath() { return startup::run().DataFolder + kAddressBookFile; }
// Reading and saving both take their lock on this one path, so they contend with each other.
std::string lockPath() { return startup::run().DataFolder + startup::kAddressBookReadLock.file; }

std::string firstAndSurname(const AddressBookRecord& r) { return r[FirstName] + " " + r[Surname]; }
std::string titledName(const AddressBookRecord& r) { return r[Title] + " " + firstAndSurname(r); }

// Each grid holds the headings and one row per record; the headings are fixed while there is a
// contact under them.
void fillGrid(forms::TStringGrid& grid, const std::vector<AddressBookRecord>& records, bool titled) {
    setHeadings(grid);
    grid.setRowCount(static_cast<int>(records.size()) + 1);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const AddressBookRecord& r = records[i];
        putRow(grid, static_cast<int>(i) + 1, r, titled ? titledName(r) : firstAndSurname(r), JoinedAddress(r, true));
    }
    if (!records.empty()) grid.setFixedRows(1);
}

std::vector<AddressBookRecord> bookRecords(const forms::TStringGrid& grid) {
    std::vector<AddressBookRecord> records;
    for (int row = 1; row < grid.RowCount(); ++row) records.push_back(recordOfRow(grid, row));
    return records;
}

// Compares all lines exactly: contacts that differ in one digit of the phone number are different
// contacts.
bool linesLess(const AddressBookRecord& a, const AddressBookRecord& b) { return a.lines < b.lines; }

// Another user may have saved the book since this copy last read or wrote it. Contacts of the file
// that this copy has never seen are kept: they join the book before it is written whole. Contacts
// this copy saw and no longer holds were deleted here and stay deleted.
void keepOthersContacts(forms::TStringGrid& book) {
    if (!rtl::FileExists(bookPath())) return;
    std::vector<AddressBookRecord> known = bookRecords(book);
    // The stored records count as known as well, or contacts deleted here would come back from the
    // file. With A and B stored, A left in the grid and A, B and C in the file, only C is added.
    known.insert(known.end(), Form21->StoredRecords.begin(), Form21->StoredRecords.end());
    // The binary search below needs this same order.
    std::sort(known.begin(), known.end(), linesLess);
    for (const AddressBookRecord& r : readRecords(rtl::readWholeFile(bookPath()))) {
        if (std::binary_search(known.begin(), known.end(), r, linesLess)) continue;
        const int row = book.RowCount();
        book.setRowCount(row + 1);
        putRow(book, row, r, firstAndSurname(r), JoinedAddress(r, true));
        book.setFixedRows(1);
    }
}

}  // namespace

void addressbookread() {
    startup::run().ReadWriteMode = true;
    startup::withLock(startup::kAddressBookReadLock, lockPath(), [](bool locked) {
        // The lock decides only whether Button2 is enabled; the book is read either way.
        Form21->Button2->setEnabled(locked);
        addressbookread2();
    });
}

// The file is read whole before anything changes, so a book that cannot be read leaves the grids
// and the list as they were (the error goes on to the caller).
void addressbookread2() {
    startup::run().ReadWriteMode = true;
    std::vector<AddressBookRecord> records = readRecords(rtl::readWholeFile(bookPath()));
    fillGrid(*Form21->StringGrid1, records, false);
    fillGrid(*Form19->StringGrid1, records, false);
    fillGrid(*Form21->StringGrid1a, records, true);
    Form1->SortStringGrids(*Form21->StringGrid1, kNameColumn);
    Form1->SortStringGrids(*Form19->StringGrid1, kNameColumn);
    Form1->SortStringGrids(*Form21->StringGrid1a, kNameColumn);
    // Must follow the filling and sorting of Form19's grid, from which the list takes its contacts
    // and their order.
    rebuildList();
    Form21->StoredRecords = std::move(records);
}

// Returns false, with nothing merged or written, when the lock is not taken. The message needs
// both a quiet pass over the lock and a caller that asked to be told.
bool saveaddressbook(bool tellWhenInUse) {
    startup::run().ReadWriteMode = true;
    const startup::LockTake take = startup::takeLock(startup::kAddressBookSaveLock, lockPath());
    if (take.outcome != startup::LockOutcome::Taken) {
        if (take.passedQuietly && tellWhenInUse)
            forms::MessageDlg(
                "The Address Book was not saved: the Address Book is in use by another user. Please try again.",
                forms::TMsgDlgType::mtWarning, forms::mbOK);
        return false;
    }
    // The merge has to come before the write, which replaces the whole file with what the grid
    // holds.
    keepOthersContacts(*Form21->StringGrid1);
    saveaddressbook2();
    return true;
}

// Neither locks nor merges; saveaddressbook does both before calling it.
void saveaddressbook2() {
    forms::TStringGrid& book = *Form21->StringGrid1;
    Form21->SortStringGrid(book, kNameColumn);
    // The text is complete before the file is touched, so a contact that recordsText refuses
    // leaves the file and StoredRecords as they were.
    const std::string text = recordsText(bookRecords(book));
    rtl::writeWholeFile(bookPath(), text);
    // As the file now reads, which is not always as the grid holds it (a title "#").
    Form21->StoredRecords = readRecords(text);
}

// Adds the contact typed in Form1b to the book and picker grids, without writing the file or
// rebuilding the list. A contact with the same phone and first name counts as present, whatever
// its surname.
void addtoaddressbook() {
    const TForm1b& w = *Form1b;
    AddressBookRecord r;
    // The order must follow the Line indexes, because r[Phone] and the like find a field by its
    // position.
    r.lines = {w.ComboBox10->Text(), w.Edit23->Text(), w.Edit1->Text(),  w.Edit2->Text(),
               w.Edit3->Text(),      w.Edit15->Text(), w.Edit20->Text(), w.Edit21->Text(),
               w.Edit4->Text(),      w.Edit5->Text(),  w.Edit6->Text(),  w.Edit85->Text()};
    forms::TStringGrid& book = *Form21->StringGrid1;
    for (int row = 1; row < book.RowCount(); ++row)
        if (book.Cells(kRecordColumns[Phone], row) == r[Phone] &&
            book.Cells(kRecordColumns[FirstName], row) == r[FirstName])
            return;
    const int row = book.RowCount();
    const std::string name = dialogName(r);
    const std::string address = JoinedAddress(r, false);
    forms::TStringGrid& picker = *Form19->StringGrid1;
    book.setRowCount(row + 1);
    picker.setRowCount(picker.RowCount() + 1);
    for (forms::TStringGrid* grid : {&book, &picker}) {
        putRow(*grid, row, r, name, address);
        grid->setFixedRows(1);
    }
}

// Leaves out an empty title, which would otherwise put a blank before the name.
std::string dialogName(const AddressBookRecord& r) { return r[Title].empty() ? firstAndSurname(r) : titledName(r); }

// Touches nothing but a lock this program itself left behind; a failed removal is shown only when
// report is set.
void lockCleanup(bool report) {
    const std::string path = lockPath();
    if (!startup::isOwnLeftoverLock(path)) return;
    if (!startup::removeOwnLeftoverLock(path) && report)
        forms::MessageDlg(startup::kUnlockFaultText, forms::TMsgDlgType::mtError, forms::mbOK);
}

// Copies row 0 too, so the headings come along. Columns are not set up here: the target must
// already have kGridColumns of them.
void copyGrid(const forms::TStringGrid& from, forms::TStringGrid& to) {
    to.setRowCount(from.RowCount());
    for (int row = 0; row < from.RowCount(); ++row)
        for (int col = 0; col < kGridColumns; ++col) to.setCells(col, row, from.Cells(col, row));
    if (from.RowCount() > 1) to.setFixedRows(1);
}

// Matches on the whole record and returns the first of identical contacts, or -1; the heading row
// is never a result.
int rowOf(const forms::TStringGrid& grid, const AddressBookRecord& r) {
    for (int row = 1; row < grid.RowCount(); ++row)
        if (recordOfRow(grid, row) == r) return row;
    return -1;
}

// List entry i and ListContacts[i] are picker row i + 1 at the time of the rebuild. ListContacts
// holds its own records, so an entry still leads to its contact after the picker is sorted another
// way.
void rebuildList() {
    const forms::TStringGrid& picker = *Form19->StringGrid1;
    auto& list = Form1->ListBox1->Items();
    list.Clear();
    Form21->ListContacts.clear();
    for (int row = 1; row < picker.RowCount(); ++row) {
        Form21->ListContacts.push_back(recordOfRow(picker, row));
        list.Add(contactListEntry(Form21->ListContacts.back()));
    }
}

// Moves the rows below up by one and drops the last: deleting row 2 of rows 0 to 4 copies 3 to 2
// and 4 to 3, leaving four rows. StoredRecords keeps the contact, which is how the next save knows
// it was deleted. Row 0 and rows past the end are ignored.
void deleteBookRow(int row) {
    forms::TStringGrid& book = *Form21->StringGrid1;
    if (row < 1 || row >= book.RowCount()) return;
    for (int r = row; r + 1 < book.RowCount(); ++r)
        for (int c = 0; c < kGridColumns; ++c) book.setCells(c, r, book.Cells(c, r + 1));
    book.setRowCount(book.RowCount() - 1);
    Form21->showBookState();
    if (book.RowCount() > 1) book.setRow(1);
}

// Overwrites book and picker with the last read, dropping edits made since. The name column then
// shows titled names, as StringGrid1a holds them.
void restoreLastRead() {
    copyGrid(*Form21->StringGrid1a, *Form21->StringGrid1);
    copyGrid(*Form21->StringGrid1a, *Form19->StringGrid1);
    rebuildList();
}

// Returns the y just below the group, for placing what follows. Twelve fields take 24 + 12 * 16 =
// 216, and an import adds 20 for the note on mandatory fields.
int buildCsvFieldList(forms::TForm& form, int left, int top, bool import) {
    const forms::layout::Builder ui(form);
    const char* const fields[] = {"Title",          "First Name",
                                  "Surname",        "Company Name",
                                  "Address Line 1", "Address Line 2",
                                  "Address Line 3", "Address Line 4",
                                  "Phone",          "Fax",
                                  "Email",          "VAT Registration No. (if applicable)"};
    constexpr int kRow = 16;
    const int height = 24 + kRecordLines * kRow + (import ? kRow + 4 : 0);
    forms::TGroupBox* group = ui.group(&form, "GroupBox1", "Address Book Fields:", left, top, 230, height);
    for (int i = 0; i < kRecordLines; ++i) {
        const bool mandatory = import && (i <= Surname || i == Phone);
        forms::TLabel* label = ui.label(group, "Label" + std::to_string(20 + i),
                                        std::string(fields[i]) + (mandatory ? " *" : ""), 12, 20 + i * kRow);
        if (mandatory) label->setFontColor(forms::clRed);
    }
    if (import) ui.label(group, "Label32", "Fields with mandatory values*", 12, 24 + kRecordLines * kRow);
    return top + height;
}

// Takes x and y as a point in the grid and sorts by the column whose heading lies there; a point
// outside the headings changes nothing.
void sortbycolumn(forms::TStringGrid& grid, int x, int y) {
    const forms::TRect header = grid.CellRect(0, 0);
    if (header == forms::TRect{} || y < header.Top || y >= header.Bottom) return;
    int column = -1;
    for (int c = 0; c < grid.ColCount() && column < 0; ++c) {
        const forms::TRect cell = grid.CellRect(c, 0);
        // A column scrolled out of view has an empty rectangle and cannot be the one meant.
        if (cell != forms::TRect{} && cell.Left < x && x < cell.Right) column = c;
    }
    if (column < 0) return;
    for (int a = grid.FixedRows(); a < grid.RowCount(); ++a)
        for (int b = a + 1; b < grid.RowCount(); ++b)
            if (rtl::LocaleCompareText(grid.Cells(column, a), grid.Cells(column, b)) > 0)
                for (int c = 0; c < grid.ColCount(); ++c) {
                    // Every column is exchanged, including those without a heading, so that each
                    // contact's record stays together in its row.
                    const std::string cell = grid.Cells(c, a);
                    grid.setCells(c, a, grid.Cells(c, b));
                    grid.setCells(c, b, cell);
                }
}

}  // namespace addressbook
