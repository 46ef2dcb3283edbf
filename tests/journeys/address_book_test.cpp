#include "journey_fixture.h"
#include "journey_parts.h"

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
#include "windows/job/form20.h"
#include "windows/job/form21.h"
#include "windows/job/form23.h"
#include "windows/job/form25.h"
#include "windows/main/form1.h"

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

struct Contact {
    QString firstName, surname, company, address, phone;
};

// The contact dialog filled in as a person does and accepted with OK.
Journey typeContact(Driver& d, const Contact& c) {
    co_await d.shown(*Form20);
    if (!c.firstName.isEmpty()) d.type(*Form20->Edit23, c.firstName);
    if (!c.surname.isEmpty()) d.type(*Form20->Edit1, c.surname);
    if (!c.company.isEmpty()) d.type(*Form20->Edit2, c.company);
    if (!c.address.isEmpty()) d.type(*Form20->Edit3, c.address);
    if (!c.phone.isEmpty()) d.type(*Form20->Edit4, c.phone);
    co_await d.idle();
    d.step("contact typed");
    d.click(*Form20->Button1);
    co_await d.hidden(*Form20);
}

// Settings > Address Book > the command of that caption.
void bookMenu(Driver& d, const char* command) {
    d.menu(*Form1, {"Settings", "Address Book...", command});
}

std::vector<std::string> listEntries() {
    std::vector<std::string> entries;
    const auto& items = Form1->ListBox1->Items();
    for (int i = 0; i < items.Count(); ++i) entries.push_back(items[i]);
    return entries;
}

std::vector<AddressBookRecord> stored(const std::string& dataFolder) {
    return addressbook::readRecords(rtl::readWholeFile(dataFolder + addressbook::kAddressBookFile));
}

std::vector<AddressBookRecord> bookRows() {
    std::vector<AddressBookRecord> rows;
    for (int r = 1; r < Form21->StringGrid1->RowCount(); ++r)
        rows.push_back(addressbook::recordOfRow(*Form21->StringGrid1, r));
    return rows;
}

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
        EXPECT_EQ(Form21->StringGrid1->RowCount(), 4);

        // Bob's company changes.
        d.clickCell(*Form21->StringGrid1, gridRowHolding(*Form21->StringGrid1, 1, "Stone Print"), 1);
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
        co_await d.until([] { return Form21->StringGrid1->RowCount() == 3; }, "the contact deleted");
        d.step("edited");

        d.click(*Form21->Button2);
        co_await d.hidden(*Form21);
        co_await d.idle();
        d.step("book closed");

        const std::vector<AddressBookRecord> file = stored(dataFolder());
        EXPECT_EQ(file.size(), 2u);
        EXPECT_TRUE(sameContacts(file, bookRows()));
        std::vector<std::string> expectedList;
        for (const AddressBookRecord& r : file) expectedList.push_back(addressbook::contactListEntry(r));
        std::vector<std::string> list = listEntries();
        std::sort(expectedList.begin(), expectedList.end());
        std::sort(list.begin(), list.end());
        EXPECT_EQ(list, expectedList);
        for (const AddressBookRecord& r : file) EXPECT_NE(r[addressbook::FirstName], "Cat");
        EXPECT_FALSE(rtl::FileExists(dataFolder() + "addressbook.lok"));

        // A new job's customer picked from the book.
        d.menu(*Form1, {"File", "New Quote/Job..."});
        co_await d.shown(*Form1b);
        d.click(*Form1b->Button8);
        co_await d.shown(*Form19);
        d.step("picker");
        d.clickCell(*Form19->StringGrid1, gridRowHolding(*Form19->StringGrid1, 1, "Corner Bakery"), 1);
        d.click(*Form19->Button1);
        co_await d.hidden(*Form19);
        co_await d.shown(*Form1b);
        co_await d.idle();
        d.step("customer picked");
        EXPECT_EQ(Form1b->Edit23->Text(), "Ann");
        EXPECT_EQ(Form1b->Edit1->Text(), "Baker");
        EXPECT_EQ(Form1b->Edit2->Text(), "Corner Bakery");
        EXPECT_EQ(Form1b->Edit3->Text(), "1 Mill Lane");
        EXPECT_EQ(Form1b->Edit4->Text(), "555 0101");

        d.click(*Form1b->Button29);
        co_await d.settle();
        if (Driver::boxShowing()) d.answer("No");
        co_await d.hidden(*Form1b);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
