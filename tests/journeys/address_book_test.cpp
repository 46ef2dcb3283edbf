/*
 * Plays whole sessions through the program's own widgets and compares what the windows show with
 * what is on disk. Each test starts the program and hands a coroutine to the driver; at a co_await
 * the program runs until the awaited window, box or idle state is reached, so a result is checked
 * only after a wait. EXPECT notes a failure and lets the session go on, while journey::Failure
 * ends it where later steps would have nothing to work on. A session finishes with exitProgram,
 * and programEnded is checked once the driver has returned.
 */
#include "journey_fixture.h"
#include "journey_parts.h"
#include "saved_jobs.h"

#include "forms/com_controls.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/address_book_csv.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "windows/job/address_book.h"
#include "windows/job/form19.h"
#include "windows/job/form1b.h"
#include "windows/job/form1c.h"
#include "windows/job/form1d.h"
#include "windows/job/form20.h"
#include "windows/job/form21.h"
#include "windows/job/form23.h"
#include "windows/job/form25.h"
#include "windows/main/form1.h"
#include "windows/main/form18.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDir>

#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace journeys {
namespace {

using addressbook::AddressBookRecord;
using journey::Driver;
using journey::Journey;

using AddressBookTest = JourneyTest;

// An empty field means "leave this one alone", so the same type serves for a new contact and for
// changing a single field of an old one.
struct Contact {
    QString firstName, surname, company, address, phone;
};

// The contact dialog filled in as a person does and accepted with OK.
Journey typeContact(Driver& d, const Contact& c) {
    // The contact is held by reference and read after this wait, so the caller's object must live
    // until the coroutine has finished.
    co_await d.shown(*Form20);
    // Typing replaces what a field held, while a skipped field keeps its text. When Bob's company
    // changes, his name, address and phone therefore stay.
    if (!c.firstName.isEmpty()) d.type(*Form20->Edit23, c.firstName);
    if (!c.surname.isEmpty()) d.type(*Form20->Edit1, c.surname);
    if (!c.company.isEmpty()) d.type(*Form20->Edit2, c.company);
    if (!c.address.isEmpty()) d.type(*Form20->Edit3, c.address);
    if (!c.phone.isEmpty()) d.type(*Form20->Edit4, c.phone);
    co_await d.idle();
    d.step("contact typed");
    d.click(*Form20->Button1);
    // Waits for the dialog to go, so this suits only input the dialog accepts; a refused contact
    // keeps it open and must be typed step by step.
    co_await d.hidden(*Form20);
}

// Settings > Address Book > the command of that caption.
void bookMenu(Driver& d, const char* command) { d.menu(*Form1, {"Settings", "Address Book...", command}); }

// The entries come in the order the list shows them, so callers sort them before comparing with a
// fixed order.
std::vector<std::string> listEntries() {
    std::vector<std::string> entries;
    const auto& items = Form1->ListBox1->Items();
    for (int i = 0; i < items.Count(); ++i) entries.push_back(items[i]);
    return entries;
}

// Reads the file afresh at each call, so a check sees what was really written and not what a
// window still holds in memory.
std::vector<AddressBookRecord> stored(const std::string& dataFolder) {
    return addressbook::readRecords(rtl::readWholeFile(dataFolder + addressbook::kAddressBookFile));
}

std::vector<AddressBookRecord> bookRows() {
    std::vector<AddressBookRecord> rows;
    // Row 0 holds the headings, so contacts start at row 1 and RowCount is one more than their
    // number.
    for (int r = 1; r < Form21->StringGrid1->RowCount(); ++r)
        rows.push_back(addressbook::recordOfRow(*Form21->StringGrid1, r));
    return rows;
}

// A double-click on the entry of the main window's address list.
Journey doubleClickEntry(Driver& d, const std::string& entry) {
    co_await d.until([&entry] { return Form1->ListBox1->Items().IndexOf(entry) >= 0; }, "the list entry");
    auto* view = qobject_cast<QAbstractItemView*>(Driver::widget(*Form1->ListBox1));
    // Without the view there is nothing to click, so the session ends here with a clear reason
    // instead of using a null pointer.
    if (!view) throw journey::Failure("the address list is no item view");
    // The entry's position in Items serves as the row in the view's model.
    const QModelIndex index = view->model()->index(Form1->ListBox1->Items().IndexOf(entry), 0);
    // The click goes to the viewport because visualRect gives its rectangle in the viewport's
    // coordinates, not in those of the surrounding widget.
    d.doubleClick(view->viewport(), view->visualRect(index).center());
}

// Takes copies so that it can sort them: the grid can be sorted by its headings, so its order need
// not be that of the file. The phone is the key because it differs between the contacts used here;
// two contacts sharing a phone could end up in either order and make equal books look different.
bool sameContacts(std::vector<AddressBookRecord> a, std::vector<AddressBookRecord> b) {
    auto byPhone = [](const AddressBookRecord& x, const AddressBookRecord& y) {
        return x[addressbook::Phone] < y[addressbook::Phone];
    };
    std::sort(a.begin(), a.end(), byPhone);
    std::sort(b.begin(), b.end(), byPhone);
    return a == b;
}

// Contacts typed into the book window, one changed and one deleted there; the main window's list
// and addressbook.dat show the same book, and a new job's customer comes from it.
TEST_F(AddressBookTest, ContactsKeptInTheBookWindowReachTheListTheFileAndANewJob) {
    startProgram();
    auto d = driver("address_book");
    d.run([&](Driver& d) -> Journey {
        bookMenu(d, "Address Book...");
        co_await d.shown(*Form21);
        d.step("empty book");
        EXPECT_TRUE(onScreen(*Form21->Panel1));

        // Typed out of company order, with Stone before Lee, so the sort check below can't pass on
        // the order of entry.
        const Contact contacts[] = {
            {"Ann", "Baker", "Corner Bakery", "1 Mill Lane", "555 0101"},
            {"Bob", "Stone", "Stone Print", "2 Quarry Road", "555 0202"},
            {"Cat", "Lee", "Lee Florists", "3 Rose Walk", "555 0303"},
        };
        for (const Contact& c : contacts) {
            d.click(*Form21->Button1);
            co_await typeContact(d, c);
        }
        co_await d.idle();
        d.step("three contacts");
        // Three contacts and the row of headings.
        EXPECT_EQ(Form21->StringGrid1->RowCount(), 4);

        // The headings sort: by company, then by company the other way round.
        d.click(*Form21->Panel3);
        co_await d.idle();
        // Cells takes the column first: column 1 holds the company, row 1 the first contact and
        // row 3 the last.
        EXPECT_EQ(Form21->StringGrid1->Cells(1, 1), "Corner Bakery");
        EXPECT_EQ(Form21->StringGrid1->Cells(1, 3), "Stone Print");
        d.click(*Form21->Panel3);
        co_await d.idle();
        d.step("sorted by company");
        EXPECT_EQ(Form21->StringGrid1->Cells(1, 1), "Stone Print");
        EXPECT_EQ(Form21->StringGrid1->Cells(1, 3), "Corner Bakery");

        // A contact without a phone is refused, the dialog stays with the focus on the phone.
        d.click(*Form21->Button1);
        co_await d.shown(*Form20);
        // Only a first name is typed, and not through typeContact, which would wait for a dialog
        // that is meant to stay open.
        d.type(*Form20->Edit23, QStringLiteral("Fay"));
        d.click(*Form20->Button1);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Unable to add contact - Invalid input for Phone.");
        d.answer("OK");
        co_await d.settle();
        // Back in the dialog (a press on its note makes it active, as the window manager does) the
        // keys go to the phone field.
        EXPECT_TRUE(Form20->ActiveControl() == Form20->Edit4);
        d.click(Driver::widget(*Form20, QStringLiteral("Label14")));
        // The focus arrives with an event after the click, so it is waited for and not tested at
        // once.
        co_await d.until([] { return Driver::widget(*Form20->Edit4)->hasFocus(); }, "the focus on the phone", 2000);
        EXPECT_TRUE(Form20->Visible());
        // The refused contact is given up, and the unchanged row count shows that it left no row
        // behind.
        d.click(*Form20->Button2);
        co_await d.hidden(*Form20);
        EXPECT_EQ(Form21->StringGrid1->RowCount(), 4);

        // Bob's company changes.
        d.clickCell(*Form21->StringGrid1, gridRowHolding(*Form21->StringGrid1, 1, "Stone Print"), 1);
        // The row was found by its company just before, as the sorting has moved the contacts away
        // from the order they were typed in.
        d.click(*Form21->Button4);
        co_await d.shown(*Form20);
        EXPECT_EQ(Form20->Caption(), "Modify Contact");
        EXPECT_EQ(Form20->Edit23->Text(), "Bob");
        const Contact newCompany{"", "", "Stone Printers", "", ""};
        co_await typeContact(d, newCompany);
        EXPECT_GT(gridRowHolding(*Form21->StringGrid1, 1, "Stone Printers"), 0);

        // Cat goes.
        d.clickCell(*Form21->StringGrid1, gridRowHolding(*Form21->StringGrid1, 1, "Lee Florists"), 1);
        d.click(*Form21->Button5);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Delete this contact?");
        d.answer("Yes");
        // Counts the headings too: 3 rows are two contacts.
        co_await d.until([] { return Form21->StringGrid1->RowCount() == 3; }, "the contact deleted");
        d.step("edited");

        d.click(*Form21->Button2);
        co_await d.hidden(*Form21);
        co_await d.idle();
        d.step("book closed");

        // Closed with its own button, the window keeps the changes. The grid can still be read
        // after that, because the window is only hidden and its rows stay.
        const std::vector<AddressBookRecord> file = stored(dataFolder());
        EXPECT_EQ(file.size(), 2u);
        EXPECT_TRUE(sameContacts(file, bookRows()));
        // The expected texts are built from the file's records, so this ties the main window's
        // list to the file and not to the grid.
        std::vector<std::string> expectedList;
        for (const AddressBookRecord& r : file) expectedList.push_back(addressbook::contactListEntry(r));
        std::vector<std::string> list = listEntries();
        std::sort(expectedList.begin(), expectedList.end());
        std::sort(list.begin(), list.end());
        EXPECT_EQ(list, expectedList);
        for (const AddressBookRecord& r : file) EXPECT_NE(r[addressbook::FirstName], "Cat");
        // Looked for after a normal close here and after a discarded one further down, since both
        // ways out must leave no such file behind.
        EXPECT_FALSE(rtl::FileExists(dataFolder() + "addressbook.lok"));

        // The pane's list: Refresh reads the book again; a double-click on an entry changes it.
        d.click(*Form1->SpeedButton3);
        co_await d.idle();
        EXPECT_EQ(listEntries().size(), 2u);
        // An entry shows name, company and phone but no address, so the change of address below
        // can't be seen in the list and is checked in the file.
        co_await doubleClickEntry(d, "Ann Baker, Corner Bakery, Tel. 555 0101");
        co_await d.shown(*Form20);
        EXPECT_EQ(Form20->Caption(), "Modify Contact");
        const Contact newAddress{"", "", "", "10 Mill Lane", ""};
        co_await typeContact(d, newAddress);
        co_await d.idle();
        d.step("changed from the list");
        // Stays false when no contact of that name is found, so a lost record fails the check as
        // well as an unchanged one.
        bool moved = false;
        for (const AddressBookRecord& r : stored(dataFolder()))
            if (r[addressbook::FirstName] == "Ann") moved = r[addressbook::Address1] == "10 Mill Lane";
        EXPECT_TRUE(moved);
        // Still two: the changed contact took the place of the old record and was not added beside
        // it.
        EXPECT_EQ(stored(dataFolder()).size(), 2u);

        // The list's pop-up menu adds a contact and deletes it again, each written at once.
        d.listPopupMenuItem(*Form1->ListBox1, 0, QStringLiteral("Add Address Book Contact..."));
        co_await d.shown(*Form20);
        EXPECT_EQ(Form20->Caption(), "Add Contact");
        const Contact dee{"Dee", "Hart", "Hart Books", "4 Quay Street", "555 0606"};
        co_await typeContact(d, dee);
        co_await d.idle();
        EXPECT_EQ(stored(dataFolder()).size(), 3u);
        const std::string deeEntry = "Dee Hart, Hart Books, Tel. 555 0606";
        co_await d.until([&] { return Form1->ListBox1->Items().IndexOf(deeEntry) >= 0; }, "the added entry");
        d.step("added from the list");
        // The position is looked up again for this click, because where the list puts a new entry
        // is not assumed.
        d.listPopupMenuItem(*Form1->ListBox1, Form1->ListBox1->Items().IndexOf(deeEntry),
                            QStringLiteral("Delete Address Book Contact..."));
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Delete this contact?");
        d.answer("Yes");
        co_await d.settle();
        EXPECT_EQ(stored(dataFolder()).size(), 2u);
        EXPECT_EQ(Form1->ListBox1->Items().IndexOf(deeEntry), -1);

        // Changes in the book window (opened from the tool bar) closed by its close box are
        // discarded when the user says so.
        d.click(*Form1->Panel11_b);
        co_await d.shown(*Form21);
        d.click(*Form21->Button1);
        const Contact eve{"Eve", "Marsh", "Marsh Tiles", "", "555 0707"};
        co_await typeContact(d, eve);
        // The close box is the way out that asks about discarding; the window's own button kept
        // the changes earlier on.
        d.closeWindow(*Form21);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Do you want to discard all changes to the Address Book?");
        d.answer("Yes");
        co_await d.hidden(*Form21);
        co_await d.settle();
        EXPECT_EQ(stored(dataFolder()).size(), 2u);
        EXPECT_EQ(listEntries().size(), 2u);
        // The grid is back to two contacts as well, so the new row doesn't show up when the window
        // is next opened.
        EXPECT_EQ(Form21->StringGrid1->RowCount(), 3);
        EXPECT_FALSE(rtl::FileExists(dataFolder() + "addressbook.lok"));

        // A new job's customer picked from the book.
        d.menu(*Form1, {"File", "New Quote/Job..."});
        co_await d.shown(*Form1b);
        // Cancel in the picker leaves the customer as it was.
        d.type(*Form1b->Edit2, QStringLiteral("Walk-in"));
        // The company typed just before makes the check worth something: a picker that cleared the
        // customer on Cancel would be caught.
        d.click(*Form1b->Button8);
        co_await d.shown(*Form19);
        d.click(*Form19->Button3);
        co_await d.hidden(*Form19);
        co_await d.shown(*Form1b);
        co_await d.idle();
        EXPECT_EQ(Form1b->Edit2->Text(), "Walk-in");
        EXPECT_EQ(Form1b->Edit23->Text(), "");

        d.click(*Form1b->Button8);
        co_await d.shown(*Form19);
        d.step("picker");
        // The picker's grid has the company in column 1 too, like the book window's.
        d.clickCell(*Form19->StringGrid1, gridRowHolding(*Form19->StringGrid1, 1, "Corner Bakery"), 1);
        d.click(*Form19->Button1);
        co_await d.hidden(*Form19);
        co_await d.shown(*Form1b);
        co_await d.idle();
        d.step("customer picked");
        EXPECT_EQ(Form1b->Edit23->Text(), "Ann");
        EXPECT_EQ(Form1b->Edit1->Text(), "Baker");
        EXPECT_EQ(Form1b->Edit2->Text(), "Corner Bakery");
        // This is the address changed from the main window's list, not the one first typed, so the
        // picker shows the book as it stands now.
        EXPECT_EQ(Form1b->Edit3->Text(), "10 Mill Lane");
        EXPECT_EQ(Form1b->Edit4->Text(), "555 0101");

        // The sheet changed: closing it asks whether to save it; "No".
        d.click(*Form1b->Button29);
        // This question is a window of its own and no message box, so it is awaited with shown and
        // answered by clicking its button.
        co_await d.shown(*form1d);
        d.step("save question");
        d.click(*form1d->Button2);
        co_await d.hidden(*Form1b);

        // The pane's close button hides the list.
        d.click(*Form1->SpeedButton2);
        // The list control still exists after its pane is closed, so the test asks whether it can
        // be seen on screen.
        co_await d.until([] { return !onScreen(*Form1->ListBox1); }, "the address list to close");
        d.step("list closed");
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

// A spreadsheet's CSV file replaces the book through the import window and its file dialog; the
// export writes the book back out, and the file reads back as the same contacts.
TEST_F(AddressBookTest, ACsvFileImportedThroughItsDialogIsTheBookAndExportsBackTheSame) {
    // An absolute path, so the file name handed to the program means the same file whatever its
    // working folder is.
    const std::string home = QDir(home_.path()).absolutePath().toStdString();
    const std::string imported = home + "/customers.csv";
    // Each record has twelve quoted fields, the ninth being the phone. Empty fields are written
    // out as "" to keep the later ones in their places, and records end with a carriage return and
    // a line feed.
    rtl::writeWholeFile(imported,
                        "\"Mr\",\"Dan\",\"Fields\",\"Fields Farm\",\"Low Lane\",\"\",\"\",\"\",\"555 0404\",\"\","
                        "\"dan@example.org\",\"\"\r\n"
                        "\"\",\"Eve\",\"Marsh\",\"Marsh & Co\",\"5 High Street\",\"Upton\",\"\",\"\",\"555 0505\","
                        "\"555 0506\",\"\",\"\"\r\n");
    const std::string bad = home + "/bad.csv";
    // The letters in the ninth field are what makes this record unfit: a phone needs digits.
    rtl::writeWholeFile(bad, "\"\",\"Gus\",\"Hill\",\"Hill Farm\",\"\",\"\",\"\",\"\",\"phone me\",\"\",\"\",\"\"\r\n");
    const std::string exported = home + "/book.csv";
    // An earlier export stands where the new one goes.
    rtl::writeWholeFile(exported, "old\r\n");
    startProgram();
    auto d = driver("address_book_csv");
    d.run([&](Driver& d) -> Journey {
        // A file with a bad phone changes nothing.
        bookMenu(d, "Import Address Book Data...");
        co_await d.shown(*Form25);
        // The path is typed here and chosen through the file dialog in the second import, so both
        // ways of naming a file are used.
        d.type(*Form25->Edit1, QString::fromStdString(bad));
        // The overwrite question comes before the file has been judged, so it has to be answered
        // Yes even to reach the complaint about the phone.
        d.click(*Form25->Button1);
        co_await d.box();
        d.answer("Yes");
        co_await d.settle();
        // Settling first lets the answered box go, so this waits for the next one.
        co_await d.box();
        d.step("bad file");
        EXPECT_NE(d.boxText().find("Phone"), std::string::npos) << d.boxText();
        d.answer("OK");
        co_await d.settle();
        co_await d.box();
        EXPECT_EQ(d.boxText(), "The CSV File was not imported");
        d.answer("OK");
        co_await d.hidden(*Form25);
        co_await d.settle();
        // The program started with an empty book, so a single record here would mean that part of
        // the bad file had got in.
        EXPECT_TRUE(stored(dataFolder()).empty());
        EXPECT_TRUE(listEntries().empty());

        bookMenu(d, "Import Address Book Data...");
        co_await d.shown(*Form25);
        d.click(*Form25->Button4);
        co_await d.fileDialog();
        d.step("find file");
        d.answerFileDialog(QString::fromStdString(imported));
        // The dialog hands its choice over some time after it is answered; clicking on before the
        // name has arrived would import from an empty path.
        co_await d.until([&] { return Form25->Edit1->Text() == imported; }, "the file name");
        d.step("file chosen");
        d.click(*Form25->Button1);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Do you want to overwrite your existing Address Book?");
        d.answer("Yes");
        co_await d.settle();
        co_await d.box();
        EXPECT_EQ(d.boxText(), "The CSV File was successfully imported");
        d.answer("OK");
        co_await d.hidden(*Form25);
        co_await d.idle();
        d.step("imported");

        // Phones typed into the contact dialog kept their space in the first session; here "555
        // 0404" is stored as "5550404".
        const std::vector<AddressBookRecord> book = stored(dataFolder());
        EXPECT_EQ(book.size(), 2u);
        std::vector<std::string> list = listEntries();
        std::sort(list.begin(), list.end());
        // The import keeps a phone's digits only.
        EXPECT_EQ(list, (std::vector<std::string>{"Dan Fields, Fields Farm, Tel. 5550404",
                                                  "Eve Marsh, Marsh & Co, Tel. 5550505"}));
        EXPECT_FALSE(rtl::FileExists(dataFolder() + "addressbook.lok"));

        // The book window shows what was imported.
        bookMenu(d, "Address Book...");
        co_await d.shown(*Form21);
        d.step("book after import");
        EXPECT_GT(gridRowHolding(*Form21->StringGrid1, 1, "Fields Farm"), 0);
        EXPECT_GT(gridRowHolding(*Form21->StringGrid1, 1, "Marsh & Co"), 0);
        d.click(*Form21->Button2);
        co_await d.hidden(*Form21);

        bookMenu(d, "Export Address Book Data...");
        co_await d.shown(*Form23);
        d.click(*Form23->Button4);
        co_await d.fileDialog();
        d.answerFileDialog(QString::fromStdString(exported));
        // Waits for any name and not for the right one, so a wrong name is reported by the next
        // check with both texts instead of as a wait that never ended.
        co_await d.until([&] { return !Form23->Edit1->Text().empty(); }, "the export file name");
        EXPECT_EQ(Form23->Edit1->Text(), exported);
        d.step("export file chosen");
        d.click(*Form23->Button1);
        co_await d.box();
        // The question comes up only because a file was put at this path before the program
        // started.
        EXPECT_EQ(d.boxText(), "The file " + exported + " already exists. Do you want to overwrite it?");
        d.answer("Yes");
        co_await d.settle();
        co_await d.box();
        EXPECT_EQ(d.boxText(), "The Address Book was successfully exported");
        d.answer("OK");
        co_await d.hidden(*Form23);
        d.step("exported");

        // The export is read with the program's own CSV reader, so this shows that the two agree
        // with each other.
        const jobs::CsvImport back = jobs::readAddressBookCsv(rtl::readWholeFile(exported));
        EXPECT_TRUE(back.ok());
        std::vector<AddressBookRecord> backRecords;
        for (const jobs::CsvContact& c : back.contacts) backRecords.push_back(AddressBookRecord{c});
        // Compared with the stored book and not with the imported file, because the import had
        // already taken the spaces out of the phones.
        EXPECT_TRUE(sameContacts(backRecords, stored(dataFolder())));
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

// A customer list saved by a spreadsheet as UTF-8 with its byte-order mark, quoting only what needs
// it, imported from the welcome window's link: names with apostrophes, accented letters, the pound
// sign and a value that begins with a quote arrive as typed in the spreadsheet.
TEST_F(AddressBookTest, ASpreadsheetsUtf8FileImportedFromTheWelcomeWindowKeepsEveryLetter) {
    const std::string home = QDir(home_.path()).absolutePath().toStdString();
    const std::string imported = home + "/customers.csv";
    // The first three bytes are the byte-order mark, which must not end up in the title. In the
    // quoted address a doubled quote stands for one quote, and the comma in "Mill Lane, Upton"
    // belongs to the value. These records end with a bare line feed, unlike those of the other
    // import. The text is split before the last 5 because C++ would take that digit as part of the
    // \xA3 escape.
    rtl::writeWholeFile(imported,
                        "\xEF\xBB\xBFMr,Sean,O'Brien,O Brien Print,\"\"\"Rose\"\" Cottage\",\"Mill Lane, Upton\",,,"
                        "555 0101,,sean@example.org,\n"
                        "Ms,Zo\xC3\xAB,D'Arcy,Caf\xC3\xA9 Blanc,O'Neill's Yard,Rates \xC2\xA3"
                        "5,,,555 0202,,,\n");
    // The other sessions start without this argument and go straight to the main window; with it
    // the welcome window is the first to be awaited.
    startProgram(true);
    auto d = driver("address_book_utf8");
    d.run([&](Driver& d) -> Journey {
        co_await d.shown(*Form18);
        d.step("welcome");
        d.click(*Form18->Label13);
        co_await d.shown(*Form25);
        d.type(*Form25->Edit1, QString::fromStdString(imported));
        d.click(*Form25->Button1);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Do you want to overwrite your existing Address Book?");
        d.answer("Yes");
        co_await d.settle();
        co_await d.box();
        d.step("imported");
        EXPECT_EQ(d.boxText(), "The CSV File was successfully imported");
        d.answer("OK");
        co_await d.hidden(*Form25);
        co_await d.settle();
        // The welcome window is still open after the import and is closed before the main window's
        // menu is used.
        d.click(*Form18->Button2);
        co_await d.hidden(*Form18);

        std::vector<AddressBookRecord> book = stored(dataFolder());
        // Ends the session here because the next lines index both contacts; with fewer they would
        // read past the end.
        if (book.size() != 2) throw journey::Failure("the book holds " + std::to_string(book.size()) + " contacts");
        // Sorting by phone fixes which contact is which: the one ending in 0101 comes first, the
        // one in 0202 second.
        std::sort(book.begin(), book.end(), [](const AddressBookRecord& a, const AddressBookRecord& b) {
            return a[addressbook::Phone] < b[addressbook::Phone];
        });
        // Equal to plain "Mr" only if the byte-order mark in front of it was dropped.
        EXPECT_EQ(book[0][addressbook::Title], "Mr");
        EXPECT_EQ(book[0][addressbook::Surname], "O'Brien");
        EXPECT_EQ(book[0][addressbook::Address1], "\"Rose\" Cottage");
        EXPECT_EQ(book[0][addressbook::Address2], "Mill Lane, Upton");
        // The book keeps one byte for each accented letter: the two UTF-8 bytes C3 AB arrive as
        // EB, and C3 A9 as E9.
        EXPECT_EQ(book[1][addressbook::FirstName], "Zo\xEB");
        EXPECT_EQ(book[1][addressbook::Surname], "D'Arcy");
        EXPECT_EQ(book[1][addressbook::Company], "Caf\xE9 Blanc");
        EXPECT_EQ(book[1][addressbook::Address1], "O'Neill's Yard");
        // The pound sign goes from C2 A3 to A3. The literal is split for the same reason as in the
        // file above: \xA35 would be read as one escape.
        EXPECT_EQ(book[1][addressbook::Address2],
                  "Rates \xA3"
                  "5");

        // The book window shows the names as the shop typed them.
        bookMenu(d, "Address Book...");
        co_await d.shown(*Form21);
        d.step("book");
        // The search text is in the book's single-byte form, not in UTF-8, because that is how the
        // grid holds its cells.
        EXPECT_GT(gridRowHolding(*Form21->StringGrid1, 1, "Caf\xE9 Blanc"), 0);
        d.click(*Form21->Button2);
        co_await d.hidden(*Form21);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

// The job window's delivery, status, notes and dates, each entered through its widget, come back
// when the saved job is opened again.
TEST_F(AddressBookTest, DeliveryStatusNotesAndDatesOfAJobComeBackWhenItIsOpenedAgain) {
    startProgram();
    auto d = driver("job_delivery_dates");
    // Filled in once a day has been picked and compared after reopening. It depends on the day the
    // calendar opens at, so no fixed text can be expected.
    std::string pickedDate;
    d.run([&](Driver& d) -> Journey {
        co_await jobFromQuote(d, QStringLiteral("Harbour Hotel"), QStringLiteral("harbour.pjf"));
        co_await openFromList(d, "Harbour Hotel");

        // The date picker closed by its close box leaves the date as it was.
        const std::string before = Form1b->Edit13->Text();
        d.click(*Form1b->Button27);
        co_await d.shown(*Form1c);
        d.closeWindow(*Form1c);
        co_await d.hidden(*Form1c);
        co_await d.shown(*Form1b);
        co_await d.idle();
        EXPECT_EQ(Form1b->Edit13->Text(), before);

        // The date from the picker: the day after the one it opens on.
        d.click(*Form1b->Button27);
        co_await d.shown(*Form1c);
        d.step("date picker");
        auto* calendar = qobject_cast<QCalendarWidget*>(Driver::widget(*Form1c->MonthCalendar1));
        if (!calendar) throw journey::Failure("the date picker has no calendar");
        // This is the object name Qt gives to the day table inside its calendar. It is internal to
        // Qt and could go missing, hence the check that follows.
        QWidget* days = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview"));
        if (!days) throw journey::Failure("the calendar has no day view");
        // The arrow key moves the selection a day on without the test having to know in which cell
        // that day stands.
        d.key(days, Qt::Key_Right);
        co_await d.idle();
        d.step("day picked");
        d.click(*Form1c->Button1);
        co_await d.hidden(*Form1c);
        co_await d.shown(*Form1b);
        co_await d.idle();
        pickedDate = Form1b->Edit13->Text();
        // Both checks are needed: the date must have changed, and not by having been emptied.
        EXPECT_NE(pickedDate, before);
        EXPECT_FALSE(pickedDate.empty());

        d.chooseFromList(Driver::widget(*Form1b->ComboBox4), QStringLiteral("Done"));
        d.chooseFromList(Driver::widget(*Form1b->ComboBox2), QStringLiteral("Other"));
        // Lets whatever the two choices set off finish first, so that none of it can land on top
        // of the text typed next.
        co_await d.settle();
        d.type(*Form1b->Edit8, QStringLiteral("Van to the quay"));
        d.type(*Form1b->Edit60, QStringLiteral("12.50"));
        // Tab takes the focus out of the field, so anything the field does when it is left has
        // happened before the sheet is saved.
        d.key(Driver::widget(*Form1b->Edit60), Qt::Key_Tab);
        co_await d.idle();
        d.step("delivery");

        // The fields below are on this tab, so it has to be in front before a person, or the
        // driver, can reach them.
        d.chooseTab(*Form1b->PageControl1, QStringLiteral("More Details"));
        co_await d.idle();
        d.chooseFromList(Driver::widget(*Form1b->ComboBox18), QStringLiteral("10.30am"));
        d.type(*Form1b->Edit10, QStringLiteral("24/12/2026"));
        d.type(*Form1b->Edit50, QStringLiteral("Deliver by the side door"));
        d.type(*Form1b->Memo2, QStringLiteral("Pack in fifties"));
        co_await d.idle();
        d.step("more details");

        co_await saveSheet(d);
        // The sheet was saved just before, so no question is expected and the wait goes straight
        // to the window being hidden.
        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);

        co_await openFromList(d, "Harbour Hotel");
        co_await d.idle();
        d.step("reopened");
        // From here on the values come from the file: the window was closed and the job opened
        // again from the list.
        EXPECT_EQ(Form1b->Edit13->Text(), pickedDate);
        EXPECT_EQ(Form1b->ComboBox4->Text(), "Done");
        EXPECT_EQ(Form1b->ComboBox2->Text(), "Other");
        EXPECT_EQ(Form1b->Edit8->Text(), "Van to the quay");
        EXPECT_EQ(Form1b->Edit60->Text(), "12.50");
        EXPECT_EQ(Form1b->ComboBox18->Text(), "10.30am");
        EXPECT_EQ(Form1b->Edit10->Text(), "24/12/2026");
        EXPECT_EQ(Form1b->Edit50->Text(), "Deliver by the side door");
        // The memo's text ends each line with a carriage return and a line feed, the last one too,
        // although none was typed.
        EXPECT_EQ(Form1b->Memo2->Lines().Text(), "Pack in fifties\r\n");
        d.click(*Form1b->Button29);
        co_await d.settle();
        // The question is answered only if it comes up, since a reopened job may or may not count
        // as changed. No leaves the saved file as it is.
        if (Driver::boxShowing()) d.answer("No");
        co_await d.hidden(*Form1b);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
