/*
 * Checks how address book records turn into file text and back, and how the main window's commands
 * carry them between disk, grids and list. The text tests call the free functions on plain values.
 * The others write a book to disk, let addressbookread fill the windows, add a customer from
 * Form1b's boxes with addtoaddressbook, and compare what saveaddressbook leaves in the file. The
 * read comes first because a save works from the grid it filled and compares the file with what
 * was last read. Replies to message boxes are queued on the host before the call that shows them.
 */
#include "windows/job/address_book.h"

#include "forms/grids.h"
#include "forms/std_controls.h"
#include "rtl/errors.h"
#include "startup/startup_fixture.h"
#include "windows/job/form19.h"
#include "windows/job/form1b.h"
#include "windows/job/form21.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using addressbook::AddressBookRecord;
using startup_test::StartupTest;

// A record has twelve lines: title, first name, surname and company, then four address lines, the
// phone in ninth place and three more that stay empty here.
AddressBookRecord contact(std::string title, std::string first, std::string surname, std::string company,
                          std::string phone, std::vector<std::string> address = {}) {
    AddressBookRecord r;
    r.lines = {title, first, surname, company, "", "", "", "", phone, "", "", ""};
    for (std::size_t i = 0; i < address.size() && i < 4; ++i) r.lines[addressbook::Address1 + i] = address[i];
    return r;
}

// Gives values in the book's line form, with CRLF after each and no end mark, so that a case can
// add the "#" or leave it out.
std::string lines(const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& v : values) text += v + "\r\n";
    return text;
}

const AddressBookRecord kSmith = contact("Mr", "John", "Smith", "Acme Print", "0123", {"1 High St", "Leeds"});
// The company of one space and the empty first address line count as missing when shown, yet the
// stored record has to keep both.
const AddressBookRecord kBo = contact("", "Al", "Bo", " ", "555", {"", "Back Lane"});
const AddressBookRecord kAaron = contact("Dr", "Aaron", "Smith", "", "777");

struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> firstLines;  // of the records taken
};

class AddressBookRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(AddressBookRead, TakesWholeAndCutShortRecordsUpToTheHash) {
    std::vector<std::string> firstLines;
    for (const AddressBookRecord& r : addressbook::readRecords(GetParam().bytes)) firstLines.push_back(r.lines[0]);
    EXPECT_EQ(firstLines, GetParam().firstLines);
}

const std::string kTwelve = lines({"Mr", "A", "B", "C", "1", "2", "3", "4", "p", "f", "e", "v"});

// A last record cut short is still taken when it has two lines (Ms, Jo), but not when just its
// title is left. A "#" in the title's place or a Ctrl-Z ends the book, so the twelve good lines
// after either are ignored; without them the end of the text does.
INSTANTIATE_TEST_SUITE_P(Files, AddressBookRead,
                         ::testing::Values(ReadCase{"OnlyHash", "#\r\n", {}}, ReadCase{"Empty", "", {}},
                                           ReadCase{"Whole", kTwelve + "#\r\n", {"Mr"}},
                                           ReadCase{"NoHash", kTwelve + kTwelve, {"Mr", "Mr"}},
                                           ReadCase{"CutShort", kTwelve + "Ms\r\nJo\r\n", {"Mr", "Ms"}},
                                           ReadCase{"OnlyFirstLineLeft", kTwelve + "Ms\r\n", {"Mr"}},
                                           ReadCase{"StopsAtHash", kTwelve + "#\r\n" + kTwelve, {"Mr"}},
                                           ReadCase{"CtrlZEnds", kTwelve + "\x1a" + kTwelve, {"Mr"}}),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(AddressBookText, JoinedAddressAndListEntry) {
    EXPECT_EQ(addressbook::JoinedAddress(kSmith, true), "1 High St, Leeds");
    // With true, joining stops at the first empty line, so 1, empty, 3, 4 gives "1". With false,
    // an empty first line still brings its separator, hence ", Back Lane" below.
    EXPECT_EQ(addressbook::JoinedAddress(contact("", "", "", "", "", {"1", "", "3", "4"}), true), "1");
    EXPECT_EQ(addressbook::JoinedAddress(kBo, true), "");
    EXPECT_EQ(addressbook::JoinedAddress(kBo, false), ", Back Lane");
    EXPECT_EQ(addressbook::contactListEntry(kSmith), "John Smith, Acme Print, Tel. 0123");
    // The entry drops a company that is blank, here a single space, along with its comma.
    EXPECT_EQ(addressbook::contactListEntry(kBo), "Al Bo, Tel. 555");
    EXPECT_EQ(addressbook::contactListEntry(contact("", "", " Cher ", "", "1")), "Cher, Tel. 1");
}

// A title "#" would end the book at that contact for every later read.
TEST(AddressBookText, AHashTitleIsWrittenEmptySoLaterContactsSurvive) {
    const AddressBookRecord hash = contact("#", "Hash", "Tag", "", "1");
    const auto back = addressbook::readRecords(addressbook::recordsText({hash, kSmith}));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].lines[0], "");
    EXPECT_EQ(back[1], kSmith);
}

// A CR would shift every later line of the book and a Ctrl-Z end it; an LF alone reads back.
TEST(AddressBookText, AValueTheFileCannotCarryRefusesTheBook) {
    // The bad record comes second, so recordsText has to refuse the whole list and not return the
    // part before it.
    for (const char* value : {"Flat 1\r2", "Ctrl\x1aZ"}) {
        const AddressBookRecord bad = contact("", "Jo", "Bad", value, "1");
        EXPECT_THROW(addressbook::recordsText({kSmith, bad}), rtl::Exception) << value;
    }
    const AddressBookRecord lf = contact("", "Jo", "Lf", "two\nlines", "1");
    EXPECT_EQ(addressbook::readRecords(addressbook::recordsText({lf, kSmith})),
              (std::vector<AddressBookRecord>{lf, kSmith}));
}

class AddressBookTest : public StartupTest {
protected:
    std::string book() const { return dataFolder() + "addressbook.dat"; }
    std::string lock() const { return dataFolder() + "addressbook.lok"; }
    void writeBook(const std::vector<AddressBookRecord>& records) {
        writeBytes(book(), addressbook::recordsText(records));
    }
    std::vector<std::string> column(const forms::TStringGrid& grid, int col) const {
        std::vector<std::string> out;
        for (int r = 0; r < grid.RowCount(); ++r) out.push_back(grid.Cells(col, r));
        return out;
    }
    std::vector<std::string> listEntries() const {
        std::vector<std::string> out;
        for (int i = 0; i < Form1->ListBox1->Items().Count(); ++i) out.push_back(Form1->ListBox1->Items()[i]);
        return out;
    }
    // Fills the boxes that addtoaddressbook reads. The title has a combo box of its own, so record
    // line i goes to edits[i - 1], and the array must keep the record's line order.
    void setCustomer(const AddressBookRecord& r) {
        TForm1b& w = *Form1b;
        forms::TEdit* const edits[] = {w.Edit23, w.Edit1, w.Edit2, w.Edit3, w.Edit15, w.Edit20,
                                       w.Edit21, w.Edit4, w.Edit5, w.Edit6, w.Edit85};
        w.ComboBox10->setText(r.lines[0]);
        for (int i = 1; i < addressbook::kRecordLines; ++i) edits[i - 1]->setText(r.lines[i]);
    }
};

TEST_F(AddressBookTest, ReadFillsTheThreeGridsSortedAndTheList) {
    writeBook({kSmith, kBo, kAaron});
    Form1->addressbookread();

    const forms::TStringGrid& grid = *Form21->StringGrid1;
    EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"Name", "Aaron Smith", "Al Bo", "John Smith"}));
    EXPECT_EQ(column(grid, 2), (std::vector<std::string>{"Address", "", "", "1 High St, Leeds"}));
    EXPECT_EQ(column(grid, 3), (std::vector<std::string>{"Phone No", "777", "555", "0123"}));
    // Beyond the four visible headings checked here the row carries the record's own lines: column
    // 4 the title, column 8 the second address line, which the Address column of Al Bo does not
    // show.
    EXPECT_EQ(grid.Cells(4, 3), "Mr");
    EXPECT_EQ(grid.Cells(8, 2), "Back Lane");
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(column(*Form19->StringGrid1, 0), column(grid, 0));
    // Names in this grid include the title, which changes the order: "Dr Aaron Smith" now comes
    // after "Al Bo".
    EXPECT_EQ(column(*Form21->StringGrid1a, 0),
              (std::vector<std::string>{"Name", "Al Bo", "Dr Aaron Smith", "Mr John Smith"}));
    EXPECT_EQ(listEntries(), (std::vector<std::string>{"Aaron Smith, Tel. 777", "Al Bo, Tel. 555",
                                                       "John Smith, Acme Print, Tel. 0123"}));
    EXPECT_TRUE(Form21->Button2->Enabled());
    EXPECT_FALSE(rtl::FileExists(lock()));

    // An empty book leaves the headings alone, whatever the grids held.
    writeBytes(book(), "#\r\n");
    Form1->addressbookread();
    EXPECT_EQ(Form21->StringGrid1->RowCount(), 1);
    EXPECT_EQ(Form19->StringGrid1->RowCount(), 1);
    EXPECT_EQ(Form21->StringGrid1a->RowCount(), 1);
    EXPECT_EQ(Form21->StringGrid1->Cells(3, 0), "Phone No");
    EXPECT_TRUE(listEntries().empty());
}

// The number sort of the write puts names shorter than ten characters first, although the windows
// show the text order after a read.
TEST_F(AddressBookTest, WriteTakesTheBookGridInNumberOrder) {
    const AddressBookRecord aaron = contact("", "Aaron", "Smith", "", "777");
    writeBook({kBo, aaron});
    Form1->addressbookread();
    EXPECT_EQ(Form21->StringGrid1->Cells(0, 1), "Aaron Smith");
    Form1->saveaddressbook();
    // "Al Bo" has 5 characters and "Aaron Smith" 11, so Al Bo is written first although Aaron
    // Smith stood in row 1 after the read.
    EXPECT_EQ(bytesOf(book()), addressbook::recordsText({kBo, aaron}));
    EXPECT_FALSE(rtl::FileExists(lock()));
}

// Written once with its title as an empty line, a "#"-titled contact is this copy's own: the next
// write does not take the file's copy for another user's contact.
TEST_F(AddressBookTest, AHashTitledContactIsWrittenOnce) {
    writeBook({kSmith});
    Form1->addressbookread();
    setCustomer(contact("#", "Hash", "Tag", "", "1"));
    Form1->addtoaddressbook();
    Form1->saveaddressbook();
    Form1->saveaddressbook();
    // Smith and the new contact make two; a third record would mean that the second save had
    // merged in the output of the first.
    EXPECT_EQ(addressbook::readRecords(bytesOf(book())).size(), 2u);
}

struct HeldLockCase {
    const char* name;
    int answer;
    bool written;
    bool readWriteMode;
};

class AddressBookHeldLock : public AddressBookTest, public ::testing::WithParamInterface<HeldLockCase> {};

// Another user's lock outlasting the polls: Yes breaks it and writes, No writes nothing and leaves
// the program read-only.
TEST_P(AddressBookHeldLock, TheWriteAsksAndFollowsTheAnswer) {
    const HeldLockCase& c = GetParam();
    writeBook({kSmith});
    Form1->addressbookread();
    const std::string theirs = "The Address Book file is locked by bob on 5/3/2024 at 2:00pm.";
    // The lock appears after the read has finished, so the question comes from the save alone.
    writeBytes(lock(), theirs + "\r\n");
    // While QuietLocks is set a held lock is passed over without a question, so it has to be off
    // for the box to appear.
    startup::run().QuietLocks = false;
    setCustomer(kBo);
    Form1->addtoaddressbook();
    host->answer(c.answer);
    Form1->saveaddressbook();

    ASSERT_EQ(host->boxTexts().size(), 1u);
    EXPECT_EQ(host->boxTexts()[0],
              theirs +
                  " Please ensure this user has closed their address book dialog box, then press the 'Ok' button "
                  "if this has been done and you want to update the address book, otherwise this please press "
                  "'Cancel' if you want to read the address book only.");
    EXPECT_EQ(addressbook::readRecords(bytesOf(book())).size(), c.written ? 2u : 1u);
    // After Yes the other user's lock is gone and the save has released its own; after No the lock
    // file stays.
    EXPECT_EQ(rtl::FileExists(lock()), !c.written);
    EXPECT_EQ(startup::run().ReadWriteMode, c.readWriteMode);
}

INSTANTIATE_TEST_SUITE_P(Answers, AddressBookHeldLock,
                         ::testing::Values(HeldLockCase{"Yes", forms::mrYes, true, true},
                                           HeldLockCase{"No", forms::mrNo, false, false}),
                         [](const ::testing::TestParamInfo<HeldLockCase>& info) { return info.param.name; });

TEST_F(AddressBookTest, AJobsCustomerIsAddedUnlessPhoneAndFirstNameAreKnown) {
    writeBook({kSmith});
    Form1->addressbookread();

    // Phone 0123 and first name John match the stored contact, so a different surname and company
    // do not make it new. The count stays at two: the heading and Smith.
    setCustomer(contact("Mr", "John", "Smythe", "Other", "0123"));
    Form1->addtoaddressbook();
    EXPECT_EQ(Form21->StringGrid1->RowCount(), 2);

    setCustomer(kBo);
    Form1->addtoaddressbook();
    ASSERT_EQ(Form21->StringGrid1->RowCount(), 3);
    for (const forms::TStringGrid* grid : {Form21->StringGrid1, Form19->StringGrid1}) {
        EXPECT_EQ(grid->Cells(0, 2), "Al Bo");
        // An added row joins the address with its empty first line kept, whereas a row filled by
        // the read would show an empty cell.
        EXPECT_EQ(grid->Cells(2, 2), ", Back Lane");
        EXPECT_EQ(addressbook::recordOfRow(*grid, 2), kBo);
    }
    setCustomer(kAaron);
    Form1->addtoaddressbook();
    // An added row's name carries the title, which a read leaves out. The grid StringGrid1a and
    // the main list do not take the new contacts.
    EXPECT_EQ(Form21->StringGrid1->Cells(0, 3), "Dr Aaron Smith");
    EXPECT_EQ(Form21->StringGrid1a->RowCount(), 2);
    EXPECT_EQ(listEntries().size(), 1u);

    Form1->saveaddressbook();
    // "Al Bo" is shorter than ten characters and leads; the other two names are not, and follow in
    // text order, "Dr Aaron Smith" before "John Smith".
    EXPECT_EQ(addressbook::readRecords(bytesOf(book())), (std::vector<AddressBookRecord>{kBo, kAaron, kSmith}));
}

// Two users each save new customers from their own copy of the book: neither loses the other's.
// A contact this user deleted stays deleted.
TEST_F(AddressBookTest, AWriteKeepsContactsOthersSavedSinceTheLastRead) {
    writeBook({kSmith, kAaron});
    Form1->addressbookread();
    const AddressBookRecord theirs = contact("", "Zed", "Other", "", "999");
    writeBook({kSmith, kAaron, theirs});

    forms::TStringGrid& grid = *Form21->StringGrid1;
    ASSERT_EQ(grid.Cells(0, 1), "Aaron Smith");
    // Deletes Aaron Smith by copying the row below over his and then cutting off the last row.
    grid.setRows(1, grid.Rows(2));
    grid.setRowCount(2);
    setCustomer(kBo);
    Form1->addtoaddressbook();
    Form1->saveaddressbook();

    // Zed Other was not in this copy's last read, so the save keeps the contact; Aaron Smith was
    // read and is missing from the grid, so he is dropped. "Zed Other" has 9 characters and goes
    // before "John Smith" with 10.
    EXPECT_EQ(addressbook::readRecords(bytesOf(book())), (std::vector<AddressBookRecord>{kBo, theirs, kSmith}));
    // Written once, the contact is this copy's own: deleting it later deletes it.
    grid.setRowCount(1);
    // Zed Other, kept by the first save, now counts as known as well, so an emptied grid leaves
    // nothing but the end mark.
    Form1->saveaddressbook();
    EXPECT_EQ(bytesOf(book()), "#\r\n");
}

TEST_F(AddressBookTest, AnotherUsersLockDuringStartUpReadsReadOnlyAndSkipsTheWrite) {
    writeBook({kSmith});
    const std::string theirs = "The Address Book file is locked by bob on 5/3/2024 at 2:00pm.\r\n";
    writeBytes(lock(), theirs);
    startup::run().QuietLocks = true;

    Form1->addressbookread();
    EXPECT_FALSE(Form21->Button2->Enabled());
    EXPECT_EQ(Form21->StringGrid1->RowCount(), 2);
    setCustomer(kBo);
    Form1->addtoaddressbook();
    host->answer(forms::mrOk);
    Form1->saveaddressbook();
    EXPECT_EQ(bytesOf(book()), addressbook::recordsText({kSmith}));
    EXPECT_EQ(bytesOf(lock()), theirs);
    // The read goes on read-only without a word; the skipped write is told.
    EXPECT_EQ(host->boxTexts(), std::vector<std::string>{"The Address Book was not saved: the Address Book is in use "
                                                         "by another user. Please try again."});
}

TEST_F(AddressBookTest, ABookThatCannotBeReadLeavesTheGridsAndNoLock) {
    writeBook({kSmith});
    Form1->addressbookread();
    rtl::DeleteFile(book());
    // The missing file makes the read throw. The grids and the list must not be cleared before the
    // new records are in hand, and the lock has to go even when the call ends in an exception.
    EXPECT_THROW(Form1->addressbookread(), rtl::EInOutError);
    EXPECT_EQ(Form21->StringGrid1->RowCount(), 2);
    EXPECT_EQ(listEntries().size(), 1u);
    EXPECT_FALSE(rtl::FileExists(lock()));
}

}  // namespace
