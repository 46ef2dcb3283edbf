#include "program_fixture.h"

#include "forms/grids.h"
#include "forms/std_controls.h"
#include "gui/convert.h"
#include "rtl/text_file.h"
#include "windows/job/address_book.h"
#include "windows/job/form19.h"
#include "windows/job/form1b.h"
#include "windows/job/form20.h"
#include "windows/job/form21.h"
#include "windows/job/form23.h"
#include "windows/job/form25.h"
#include "windows/main/form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace gui_testing {
namespace {

using AddressBookScreenTest = ProgramTest;

addressbook::AddressBookRecord contact(const char* title, const char* first, const char* surname, const char* company,
                                       const char* phone) {
    addressbook::AddressBookRecord r;
    r.lines = {title, first, surname, company, "1 High St", "Leeds", "", "", phone, "", "", ""};
    return r;
}

// The picker and the book with three contacts, the book empty, the contact dialog and both CSV
// windows, photographed.
TEST_F(AddressBookScreenTest, TheAddressBookWindowsComeUpAndAreTakenAsScreenshots) {
    rtl::writeWholeFile(dataFolder() + "addressbook.dat",
                        addressbook::recordsText({contact("Mr", "John", "Smith", "Acme Print", "0123 456"),
                                                  contact("", "Al", "Bo", "", "555 0101"),
                                                  contact("Dr", "Zed", "Young", "Zed & Co", "777")}));
    start();
    Form1->addressbookread();
    ASSERT_EQ(Form19->StringGrid1->RowCount(), 4);
    // Each window shown modeless for its picture, then hidden again.
    const auto showAndTake = [this](forms::TForm& window, const QString& file) {
        window.Show();
        QApplication::processEvents();
        EXPECT_TRUE(photograph(window, file)) << file.toStdString();
        window.Hide();
        QApplication::processEvents();
    };

    showAndTake(*Form19, "address_book_picker.png");
    EXPECT_TRUE(Form19->StringGrid1->Visible());
    Form1b->Hide();
    showAndTake(*Form21, "address_book_filled.png");
    EXPECT_TRUE(Form21->Panel2->Visible());

    rtl::writeWholeFile(dataFolder() + "addressbook.dat", "#\r\n");
    Form1->addressbookread();
    showAndTake(*Form21, "address_book_empty.png");
    EXPECT_TRUE(Form21->Panel1->Visible());
    EXPECT_FALSE(Form21->StringGrid1->Visible());

    Form20->setCaption("Add Contact");
    showAndTake(*Form20, "address_book_contact.png");
    showAndTake(*Form23, "address_book_export.png");
    showAndTake(*Form25, "address_book_import.png");
}

// The export's file name comes only from its save dialog: the field takes no typing and looks
// it, with the window's face colour behind the text instead of an edit field's white.
TEST_F(AddressBookScreenTest, TheExportsFileNameFieldShowsThatItTakesNoTyping) {
    start();
    Form23->Show();
    QApplication::processEvents();
    auto* field = qobject_cast<QLineEdit*>(gui::widgetOf(*Form23->Edit1));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isReadOnly());
    QLineEdit editable;
    EXPECT_NE(field->palette().color(QPalette::Base), editable.palette().color(QPalette::Base));
    EXPECT_EQ(field->palette().color(QPalette::Base), gui::toQColor(forms::clBtnFace));
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("book.csv"));
    QApplication::processEvents();
    EXPECT_EQ(Form23->Edit1->Text(), "");
    Form23->Hide();
}

}  // namespace
}  // namespace gui_testing
