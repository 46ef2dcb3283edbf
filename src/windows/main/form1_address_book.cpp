// The main window's address book: its list pane, popup and menu items, and the book's reads and writes.
#include "windows/main/form1.h"

#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "windows/job/address_book.h"

void TForm1::addressbookread() { addressbook::addressbookread(); }

void TForm1::addressbookread2() { addressbook::addressbookread2(); }

void TForm1::saveaddressbook() { addressbook::saveaddressbook(); }

void TForm1::saveaddressbook2() { addressbook::saveaddressbook2(); }

void TForm1::addtoaddressbook() { addressbook::addtoaddressbook(); }

void TForm1::SpeedButton2Click(forms::TObject*) {
    ListBox1->setVisible(false);
    Panel12->setVisible(false);
    Splitter1->setVisible(false);
    arrangePanes();
}

// The book's window, its import and export, its refresh and the contact commands do nothing until
// they are in place.
void TForm1::AddressBook2Click(forms::TObject*) {}
void TForm1::ImportData1Click(forms::TObject*) {}
void TForm1::ExportData1Click(forms::TObject*) {}
void TForm1::SpeedButton3Click(forms::TObject*) {}
void TForm1::AddAddressBookContact1Click(forms::TObject*) {}
void TForm1::ModifyAddressBookContact1Click(forms::TObject*) {}
void TForm1::DeleteAddressBookContact1Click(forms::TObject*) {}
