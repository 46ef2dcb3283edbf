/*
 * Drives the address book windows as a user would and checks the messages, the grids and the files
 * that result. Modal windows block their caller, so a test first queues a script for the window's
 * next showing, and replies for its message boxes, then calls the command that opens it. Scripts
 * type, click and must end by closing the window, or the call would not return. The book window,
 * the picker and the main list show the same book, and most checks compare them with the file
 * after the window has closed. The CSV tests add export and import on top of this fixture.
 */
#include "forms/com_controls.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/new_sheet_fixture.h"
#include "startup/lock_file.h"
#include "windows/job/address_book.h"
#include "windows/job/form19.h"
#include "windows/job/form1b.h"
#include "windows/job/form20.h"
#include "windows/job/form21.h"
#include "windows/job/form23.h"
#include "windows/job/form25.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using addressbook::AddressBookRecord;

// The address and the last three lines are the same for all contacts, and the filled lines differ
// from one another, so a value that lands in the wrong box shows up in a comparison.
AddressBookRecord contact(std::string title, std::string first, std::string surname, std::string company,
                          std::string phone) {
    AddressBookRecord r;
    r.lines = {title, first, surname, company, "1 High St", "Leeds", "", "", phone, "fx", "e@x", "vat"};
    return r;
}

const AddressBookRecord kSmith = contact("Mr", "John", "Smith", "Acme Print", "0123");
const AddressBookRecord kBo = contact("", "Al", "Bo", "", "555");
const AddressBookRecord kZed = contact("Dr", "Zed", "Young", "Zed Co", "777");

const std::string kCompanyMessage =
    std::string("Invalid Input for Company - No < > ' , ") + "\"" + " : | \\ / ? * characters allowed";

// A new sheet open in the job window and an address book on disk.
class AddressBookWindowsTest : public jobs_test::NewSheetTest {
protected:
    std::string book() const { return dataFolder() + "addressbook.dat"; }
    std::string lock() const { return dataFolder() + "addressbook.lok"; }
    void writeBook(const std::vector<AddressBookRecord>& records) {
        writeBytes(book(), addressbook::recordsText(records));
    }
    // Reads the file and not the grids, so it shows what was really saved.
    std::vector<AddressBookRecord> stored() const { return addressbook::readRecords(bytesOf(book())); }
    // Starts at row 1 to skip the headings, so an empty book gives an empty vector.
    static std::vector<std::string> column(const forms::TStringGrid& grid, int col) {
        std::vector<std::string> out;
        for (int r = 1; r < grid.RowCount(); ++r) out.push_back(grid.Cells(col, r));
        return out;
    }
    static std::vector<std::string> listEntries() {
        std::vector<std::string> out;
        for (int i = 0; i < Form1->ListBox1->Items().Count(); ++i) out.push_back(Form1->ListBox1->Items()[i]);
        return out;
    }
    static void typeContact(const AddressBookRecord& r) {
        TForm20& d = *Form20;
        d.ComboBox10->setText(r.lines[0]);
        forms::TEdit* const edits[] = {d.Edit23, d.Edit1, d.Edit2, d.Edit3, d.Edit15, d.Edit20,
                                       d.Edit21, d.Edit4, d.Edit5, d.Edit6, d.Edit7};
        for (int i = 1; i < addressbook::kRecordLines; ++i) edits[i - 1]->userSetText(r.lines[i]);
    }
    // The contact dialog's next showing: the contact typed, then OK.
    void scriptDialog(const AddressBookRecord& r) {
        // The record is captured by value because the script runs later, when the dialog opens,
        // and the caller's own record may be gone by then.
        host->onModal("TForm20", [r](forms::TForm&) {
            typeContact(r);
            Form20->Button1->userClick();
        });
    }
    // The book window's next showing runs steps, then closes with "Close" or the close box.
    void scriptBook(std::function<void()> steps, bool closeBox = false) {
        // The steps are copied into the script, but whatever they capture by reference has to live
        // until the window has been shown.
        host->onModal("TForm21", [steps, closeBox](forms::TForm& f) {
            steps();
            if (closeBox)
                f.userClose();
            else
                Form21->Button2->userClick();
        });
    }
    std::size_t boxCount() const { return host->boxes().size(); }
    // Needs at least one box to have been shown, since back() on an empty list is undefined.
    std::string lastBox() const { return host->boxes().back().request.text; }
};

struct CheckCase {
    const char* phone;
    const char* company;
    std::string message;  // "" when the contact passes
    bool focusPhone;
};

TEST_F(AddressBookWindowsTest, TheContactDialogChecksPhoneThenCompany) {
    // An empty phone has a message of its own, while three spaces get the digits message. Spaces
    // and a leading plus pass, a hyphen does not, and twenty digits are refused although all are
    // numbers, so the length counts too. The ampersand and full stop are allowed in a company; the
    // comma and the double quote are not.
    const CheckCase cases[] = {
        {"+64 21 555 0101", "Smith & Sons Ltd.", "", false},
        {"021-555", "Acme", "Invalid Input for Phone, only numbers [0-9] allowed", true},
        {"   ", "Acme", "Invalid Input for Phone, only numbers [0-9] allowed", true},
        {"", "Acme", "Unable to add contact - Invalid input for Phone.", true},
        {"12345678901234567890", "Acme", "Invalid Input for Phone, only numbers [0-9] allowed", true},
        {"0123", "Smith, Jones", kCompanyMessage, false},
        {"0123", "The \"Best\"", kCompanyMessage, false},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(std::string(c.phone) + " / " + c.company);
        const std::size_t before = boxCount();
        int result = forms::mrNone;
        forms::TWinControl* focus = nullptr;
        // Captures by reference because the script runs inside openForAdd below, while this
        // round's variables still exist.
        host->onModal("TForm20", [&](forms::TForm& f) {
            Form20->Edit4->userSetText(c.phone);
            Form20->Edit2->userSetText(c.company);
            Form20->Button1->userClick();
            result = f.ModalResult();
            focus = f.ActiveControl();
            // A refused contact leaves the result at mrNone and the dialog open, so the script
            // cancels it; otherwise openForAdd would not return.
            if (result == forms::mrNone) f.setModalResult(forms::mrCancel);
        });
        Form20->openForAdd("form21");
        if (c.message.empty()) {
            EXPECT_EQ(result, forms::mrOk);
            EXPECT_EQ(boxCount(), before);
            EXPECT_EQ(Form20->typedContact()[addressbook::Phone], c.phone);
        } else {
            EXPECT_EQ(result, forms::mrNone);
            ASSERT_EQ(boxCount(), before + 1);
            EXPECT_EQ(lastBox(), c.message);
            // The focus goes to the box at fault, so the user can correct it at once.
            EXPECT_EQ(focus, c.focusPhone ? static_cast<forms::TWinControl*>(Form20->Edit4)
                                          : static_cast<forms::TWinControl*>(Form20->Edit2));
        }
    }
}

// The book window's edits: a duplicate is refused, another phone added; "Close" saves and reads back.
TEST_F(AddressBookWindowsTest, AddingThroughTheBookRefusesDuplicatesAndCloseSaves) {
    writeBook({kSmith});
    // Name and phone decide what a duplicate is. This record differs from the stored one in
    // company alone and is refused; the next differs in phone and is accepted.
    AddressBookRecord samePhone = kSmith;
    samePhone.lines[addressbook::Company] = "Elsewhere";
    AddressBookRecord otherPhone = kSmith;
    otherPhone.lines[addressbook::Phone] = "0999";
    // The two scripts are used in the order queued, one for each click of Button1 in the book
    // window.
    scriptDialog(samePhone);
    scriptDialog(otherPhone);
    scriptBook([] {
        Form21->Button1->userClick();
        Form21->Button1->userClick();
        // The heading, the stored contact and one added contact: the refused one left no row.
        EXPECT_EQ(Form21->StringGrid1->RowCount(), 3);
        EXPECT_EQ(Form21->StringGrid1->Cells(0, 2), "Mr John Smith");
    });
    Form1->AddressBook2Click(nullptr);
    EXPECT_EQ(host->boxTexts()[host->boxTexts().size() - 1],
              "Please note this record has not been added, as there is an existing record with the same name and "
              "phone no.");
    EXPECT_EQ(stored(), (std::vector<AddressBookRecord>{kSmith, otherPhone}));
    // The new contact reaches the main list as well, because closing reads the book back after
    // saving it.
    EXPECT_EQ(listEntries().size(), 2u);
    EXPECT_EQ(Form1->Cursor(), forms::TCursor::crDefault);
    EXPECT_FALSE(rtl::FileExists(lock()));
}

TEST_F(AddressBookWindowsTest, DeletingTheOnlyContactShowsTheEmptyBook) {
    writeBook({kSmith});
    scriptBook([this] {
        // Column 0, row 1: the delete acts on the selected row, and row 0 is the heading.
        Form21->StringGrid1->userSelectCell(0, 1);
        host->answer(forms::mrNo);
        Form21->Button5->userClick();
        EXPECT_EQ(Form21->StringGrid1->RowCount(), 2);
        host->answer(forms::mrYes);
        Form21->Button5->userClick();
        EXPECT_EQ(lastBox(), "Delete this contact?");
        EXPECT_EQ(Form21->StringGrid1->RowCount(), 1);
        // With no contacts left the panel's message takes the grid's place, and the two buttons
        // that need a selected contact are disabled.
        EXPECT_FALSE(Form21->StringGrid1->Visible());
        EXPECT_TRUE(Form21->Panel1->Visible());
        EXPECT_EQ(Form21->Panel1->Caption(), "There are no current entries in the address book");
        EXPECT_FALSE(Form21->Button4->Enabled());
        EXPECT_FALSE(Form21->Button5->Enabled());
    });
    Form1->AddressBook2Click(nullptr);
    EXPECT_EQ(bytesOf(book()), "#\r\n");
}

// The close box after a change asks; Yes restores the book as last read (titled names) and writes
// nothing, No saves as "Close" does.
TEST_F(AddressBookWindowsTest, TheCloseBoxOffersToDiscardChanges) {
    for (const int answer : {forms::mrYes, forms::mrNo}) {
        SCOPED_TRACE(answer == forms::mrYes ? "Yes" : "No");
        // Each round starts from the same stored book, because the No round changes the file.
        writeBook({kSmith});
        const std::string before = bytesOf(book());
        scriptDialog(kBo);
        scriptBook([] { Form21->Button1->userClick(); }, true);
        host->answer(answer);
        Form1->AddressBook2Click(nullptr);
        // rfind with position 0 can match at the start alone, so this checks how the message
        // begins and leaves the rest open.
        EXPECT_EQ(lastBox().rfind("Do you want to discard all changes to the Address Book?", 0), 0u);
        if (answer == forms::mrYes) {
            EXPECT_EQ(bytesOf(book()), before);
            // Besides the file, both windows' grids and the list must lose the added contact, or a
            // later save would still write it.
            EXPECT_EQ(column(*Form21->StringGrid1, 0), (std::vector<std::string>{"Mr John Smith"}));
            EXPECT_EQ(column(*Form19->StringGrid1, 0), (std::vector<std::string>{"Mr John Smith"}));
            EXPECT_EQ(listEntries().size(), 1u);
        } else {
            EXPECT_EQ(stored(), (std::vector<AddressBookRecord>{kBo, kSmith}));
        }
    }
}

// Read without its lock, the book cannot be saved: what was edited there goes when it closes, so
// that no later write stores it unasked.
TEST_F(AddressBookWindowsTest, EditsInAReadOnlyBookAreDroppedOnClose) {
    writeBook({kSmith});
    const std::string theirs = "The Address Book file is locked by bob on 5/3/2024 at 2:00pm.\r\n";
    writeBytes(lock(), theirs);
    host->answer(forms::mrNo);  // read only
    scriptDialog(kBo);
    scriptBook(
        [] {
            // "Close" is disabled without the lock, so this script has to leave by the close box,
            // which is what the true below asks for.
            EXPECT_FALSE(Form21->Button2->Enabled());
            Form21->Button1->userClick();
        },
        true);
    Form1->AddressBook2Click(nullptr);
    EXPECT_EQ(Form21->StringGrid1->RowCount(), 2);
    // With the lock gone this save is free to write, so a contact still left in the grid would now
    // reach the file.
    rtl::DeleteFile(lock());
    Form1->saveaddressbook();
    EXPECT_EQ(stored(), (std::vector<AddressBookRecord>{kSmith}));
}

TEST_F(AddressBookWindowsTest, HeadingsSortAscendingThenDescendingAndEveryShowStartsOver) {
    writeBook({kSmith, kBo, kZed});
    const std::vector<std::string> up = {"Al Bo", "John Smith", "Zed Young"};
    const std::vector<std::string> down = {"Zed Young", "John Smith", "Al Bo"};
    // The second showing expects the first click on the name heading to sort ascending again,
    // whatever sorting the first showing ended with.
    for (int show = 0; show < 2; ++show) {
        scriptBook(
            [&] {
                Form21->Panel2->userClick();
                EXPECT_EQ(column(*Form21->StringGrid1, 0), up);
                Form21->Panel2->userClick();
                EXPECT_EQ(column(*Form21->StringGrid1, 0), down);
                Form21->Panel5->userClick();  // phone, number order
                // Number order puts the shorter text first: "0123" has four characters and comes
                // after "555" and "777", although its value is the smallest and plain text order
                // would put it first.
                EXPECT_EQ(column(*Form21->StringGrid1, 3), (std::vector<std::string>{"555", "777", "0123"}));
            },
            true);
        Form1->AddressBook2Click(nullptr);
    }
}

// A mouse release over the header row sorts by the column under it; on a cell edge nothing moves.
TEST_F(AddressBookWindowsTest, ReleasingOverAHeadingCellSortsByItsColumn) {
    writeBook({kSmith, kBo, kZed});
    Form1->addressbookread();
    forms::TStringGrid& grid = *Form19->StringGrid1;
    const forms::TRect company = grid.CellRect(1, 0);
    Form19->SortStringGrids2(grid, 0);
    const std::vector<std::string> before = column(grid, 0);
    // This point lies exactly on the cell's left edge, where a release belongs to resizing the
    // column and must not sort.
    grid.userMouseUp(forms::TMouseButton::mbLeft, 0, company.Left, company.Top + 2);
    EXPECT_EQ(column(grid, 0), before);
    // The same column, but 30 pixels below the heading row, so the release falls outside the
    // headings and the order stays.
    grid.userMouseUp(forms::TMouseButton::mbLeft, 0, company.Left + 3, company.Bottom + 30);
    EXPECT_EQ(column(grid, 0), before);
    // Three pixels in and two down is inside the heading cell, so the grid is sorted by company,
    // with the empty company first.
    grid.userMouseUp(forms::TMouseButton::mbLeft, 0, company.Left + 3, company.Top + 2);
    EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"", "Acme Print", "Zed Co"}));
}

TEST_F(AddressBookWindowsTest, ThePickerFillsTheJobWindowsCustomerFromTheChosenRow) {
    for (const int row : {0, 2}) {
        SCOPED_TRACE(row);
        // Row 0 is all an empty book offers.
        writeBook(row == 0 ? std::vector<AddressBookRecord>{} : std::vector<AddressBookRecord>{kSmith, kZed});
        // A marker: it must survive when the picker has nothing to offer, which shows that an
        // empty choice does not clear the customer.
        Form1b->Edit2->setText("Before");
        Form1b->Show();
        host->onModal("TForm19", [row](forms::TForm&) {
            EXPECT_TRUE(Form1b->Visible());
            EXPECT_EQ(Form19->StringGrid1->Visible(), row > 0);
            EXPECT_EQ(Form19->Panel1->Visible(), row == 0);
            if (row > 0) Form19->StringGrid1->userSelectCell(0, row);
            Form19->Button1->userClick();
        });
        // No read is called before this click, so the button itself has to bring the book just
        // written into the picker.
        Form1b->Button8->userClick();
        if (row == 0) {
            EXPECT_EQ(Form1b->Edit2->Text(), "Before");
            continue;
        }
        const TForm1b& w = *Form1b;
        EXPECT_EQ(w.ComboBox10->Text(), "Dr");
        const std::vector<std::string> got = {w.Edit23->Text(), w.Edit1->Text(),  w.Edit2->Text(),  w.Edit3->Text(),
                                              w.Edit15->Text(), w.Edit20->Text(), w.Edit21->Text(), w.Edit4->Text(),
                                              w.Edit5->Text(),  w.Edit6->Text(),  w.Edit85->Text()};
        EXPECT_EQ(got, std::vector<std::string>(kZed.lines.begin() + 1, kZed.lines.end()));
    }
}

// The list keeps its own order while the book is added to and written in number order: its
// commands still act on the contact whose entry is selected.
TEST_F(AddressBookWindowsTest, ListCommandsActOnTheSelectedContactAfterWritesAndSorts) {
    const AddressBookRecord aaron = contact("", "Aaron", "Longname", "", "888");
    writeBook({kSmith, aaron});
    Form1->addressbookread();
    Form1->SpeedButton3->userClick();
    // A job's customer joins the book grid but not the list; the book is written in number order.
    Form1b->ComboBox10->setText("");
    for (forms::TEdit* e : {Form1b->Edit23, Form1b->Edit1, Form1b->Edit2, Form1b->Edit3, Form1b->Edit15, Form1b->Edit20,
                            Form1b->Edit21, Form1b->Edit5, Form1b->Edit6, Form1b->Edit85})
        e->setText("");
    Form1b->Edit23->setText("Al");
    Form1b->Edit1->setText("Bo");
    Form1b->Edit4->setText("555");
    Form1->addtoaddressbook();
    Form1->saveaddressbook();
    Form19->SortStringGrids2(*Form21->StringGrid1, 0);

    const std::vector<std::string> entries = listEntries();
    // Entry 1 is John Smith, but the grid has since gained Al Bo and been sorted, so a list
    // position no longer gives the grid row. Taking index 1 for a row could change the wrong
    // contact.
    ASSERT_EQ(entries[1], "John Smith, Acme Print, Tel. 0123");
    Form1->ListBox1->userSelect(1);
    AddressBookRecord changed = kSmith;
    changed.lines[addressbook::Company] = "Acme Two";
    scriptDialog(changed);
    Form1->ModifyAddressBookContact1Click(nullptr);
    std::vector<AddressBookRecord> after = stored();
    // Exactly one copy of the changed record, with the other contact intact and three in all,
    // shows that the old record was replaced and not kept beside the new one.
    EXPECT_EQ(std::count(after.begin(), after.end(), changed), 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), aaron), 1);
    EXPECT_EQ(after.size(), 3u);

    // The list may have been refilled by the change, so the entry is looked up by its text.
    // IndexOf gives -1 when there is none, which the next line stops on.
    const int index = Form1->ListBox1->Items().IndexOf("Aaron Longname, Tel. 888");
    ASSERT_GE(index, 0);
    Form1->ListBox1->userSelect(index);
    host->answer(forms::mrYes);
    Form1->DeleteAddressBookContact1Click(nullptr);
    after = stored();
    EXPECT_EQ(after.size(), 2u);
    EXPECT_EQ(std::count(after.begin(), after.end(), aaron), 0);
    // The changed Smith and Al Bo are left; Al Bo, who was missing from the list after the add,
    // has joined it through the reads since.
    EXPECT_EQ(listEntries().size(), 2u);
}

// The picker leaves another copy's lock where it is and removes only a lock this copy failed to
// release.
TEST_F(AddressBookWindowsTest, LockCleanupRemovesOnlyThisCopysLeftover) {
    writeBook({kSmith});
    Form1->addressbookread();
    // Written after this copy's read has released its own lock, so the file belongs to someone
    // else.
    const std::string theirs = "The Address Book file is locked by admin on 5/3/2024 at 2:07pm.\r\n";
    writeBytes(lock(), theirs);
    host->onModal("TForm19", [](forms::TForm&) { Form19->Button3->userClick(); });
    Form19->ShowModal();
    EXPECT_EQ(bytesOf(lock()), theirs);
    rtl::DeleteFile(lock());

    // Makes the read leave its own lock behind. The switch goes off again right after it, so that
    // it does not affect the cleanup or later tests.
    startup::failLockReleasesForTests(true);
    Form1->addressbookread();
    startup::failLockReleasesForTests(false);
    ASSERT_TRUE(rtl::FileExists(lock()));
    addressbook::lockCleanup(true);
    EXPECT_FALSE(rtl::FileExists(lock()));
}

class AddressBookCsvWindowsTest : public AddressBookWindowsTest {
protected:
    std::string csv() const { return dataFolder() + "book.csv"; }
    // Answers: the overwrite question first, then any the import asks.
    void importFile(const std::string& path, std::vector<int> answers = {forms::mrYes}) {
        host->onModal("TForm25", [path, answers, this](forms::TForm& f) {
            Form25->Edit1->userSetText(path);
            // The replies are queued before the click because the questions come up while it is
            // being handled.
            for (int a : answers) host->answer(a);
            Form25->Button1->userClick();
            // A refused filename or a No leaves the window open with mrNone. Button2 then closes
            // it, so that the import command can return.
            if (f.ModalResult() == forms::mrNone) Form25->Button2->userClick();
        });
        Form1->ImportData1Click(nullptr);
    }
};

TEST_F(AddressBookCsvWindowsTest, ExportWritesEveryContactQuotedAndAsksBeforeOverwriting) {
    AddressBookRecord quoted = kBo;
    quoted.lines[addressbook::Surname] = "Bo \"Jr\"";
    writeBook({kSmith, quoted});
    host->onModal("TForm23", [this](forms::TForm&) {
        // No filename has been chosen yet, so the first click is refused and the window stays open
        // for the steps below.
        Form23->Button1->userClick();
        EXPECT_EQ(lastBox(), "Invalid Input for Filename");
        host->answerFile(csv());
        Form23->Button4->userClick();
        Form23->Button1->userClick();
    });
    Form1->ExportData1Click(nullptr);
    EXPECT_EQ(host->fileRequests().back().title, "Export CSV Filename");
    EXPECT_EQ(host->fileRequests().back().filter, "Comma Separated Value Files (*.csv)|*.csv");
    EXPECT_EQ(lastBox(), "The Address Book was successfully exported");
    // All values are quoted, the empty ones too, and a quote inside a value is doubled: Bo "Jr" is
    // written as "Bo ""Jr""".
    EXPECT_EQ(bytesOf(csv()),
              "\"\",\"Al\",\"Bo \"\"Jr\"\"\",\"\",\"1 High St\",\"Leeds\",\"\",\"\",\"555\",\"fx\",\"e@x\",\"vat\"\r\n"
              "\"Mr\",\"John\",\"Smith\",\"Acme Print\",\"1 High "
              "St\",\"Leeds\",\"\",\"\",\"0123\",\"fx\",\"e@x\",\"vat\"\r\n");

    // No filename is given this time: the window still holds the one from the first export, and
    // that file now exists, so the overwrite question comes up.
    host->onModal("TForm23", [this](forms::TForm& f) {
        host->answer(forms::mrNo);
        Form23->Button1->userClick();
        EXPECT_EQ(lastBox(), "The file " + csv() + " already exists. Do you want to overwrite it?");
        EXPECT_EQ(f.ModalResult(), forms::mrNone);
        Form23->Button2->userClick();
    });
    Form1->ExportData1Click(nullptr);

    // Export then import: the same contacts (the file's order follows the Name column, which an
    // import fills with the titles).
    const auto sorted = [](std::vector<AddressBookRecord> v) {
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.lines < b.lines; });
        return v;
    };
    const std::vector<AddressBookRecord> before = sorted(stored());
    // Replaces the book with a contact that is not in the CSV file, so the comparison fails if the
    // import keeps old contacts or brings back too few.
    writeBook({kZed});
    Form1->addressbookread();
    importFile(csv());
    EXPECT_EQ(lastBox(), "The CSV File was successfully imported");
    EXPECT_EQ(addressbook::recordsText(sorted(stored())), addressbook::recordsText(before));
}

TEST_F(AddressBookCsvWindowsTest, ImportRefusesMissingFilesAndKeepsTheBookOnNo) {
    writeBook({kSmith});
    importFile(dataFolder() + "none.csv");
    EXPECT_EQ(host->boxTexts()[host->boxTexts().size() - 1], "Invalid Input for filename or file could not be found");
    // Twelve fields in the record's order: four names, four empty address lines, the phone and
    // three empty fields.
    writeBytes(csv(), "Mr,Jo,Smith,Acme,,,,,0123,,,\r\n");
    importFile(csv(), {forms::mrNo});
    EXPECT_EQ(lastBox(), "The CSV File was not imported");
    EXPECT_EQ(stored(), (std::vector<AddressBookRecord>{kSmith}));

    host->onModal("TForm25", [this](forms::TForm&) {
        Form25->Edit1->userSetText(csv());
        host->answer(forms::mrYes);
        Form25->Button1->userClick();
        // The file passes the window's check and is gone before the import opens it, so the
        // failure is reported after the window has closed.
        rtl::DeleteFile(csv());
    });
    Form1->ImportData1Click(nullptr);
    EXPECT_EQ(lastBox(), "Unable to locate the '" + csv() + "' file.");
}

// A bad line, or another user's lock on the book, leaves the file and every grid as stored.
TEST_F(AddressBookCsvWindowsTest, AFailedImportChangesNeitherTheFileNorAnyGrid) {
    struct Case {
        const char* name;
        std::string csv;
        bool lockHeld;
    };
    // In the first two cases a good line comes before the bad one, so an import that stored lines
    // as it went would leave Al Bo behind. The second case also ends without a line break, so the
    // last line has to be checked even when nothing closes it.
    const Case cases[] = {
        {"bad phone", "Ms,Al,Bo,,,,,,555,,,\r\nMr,Jo,Smith,Acme,,,,,12-34,,,\r\n", false},
        {"bad company last", "Ms,Al,Bo,,,,,,555,,,\r\nMr,Jo,Smith,Acme|Co,,,,,0123,,,", false},
        {"lock held", "Ms,Al,Bo,,,,,,555,,,\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBook({kSmith});
        Form1->addressbookread();
        const std::string before = bytesOf(book());
        writeBytes(csv(), c.csv);
        // Placed after the read above, so that the import is the first to meet the lock.
        if (c.lockHeld) writeBytes(lock(), "The Address Book file is locked by bob on 5/3/2024 at 2:00pm.\r\n");
        // Overwrite the book, but do not break bob's lock.
        importFile(csv(), c.lockHeld ? std::vector<int>{forms::mrYes, forms::mrNo} : std::vector<int>{forms::mrYes});
        EXPECT_EQ(lastBox(), "The CSV File was not imported");
        EXPECT_EQ(bytesOf(book()), before);
        // Column 5 holds the first name. John alone in both grids means that the good line was not
        // left in either of them.
        for (const forms::TStringGrid* grid : {Form21->StringGrid1, Form19->StringGrid1})
            EXPECT_EQ(column(*grid, 5), (std::vector<std::string>{"John"}));
        EXPECT_EQ(listEntries().size(), 1u);
        rtl::DeleteFile(lock());
    }
}

}  // namespace
