// The main window's address book: its list pane, popup and menu items, and the book's reads and writes.
#include "windows/main/form1.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "startup/run_state.h"
#include "windows/job/address_book.h"
#include "windows/job/form20.h"
#include "windows/job/form21.h"
#include "windows/job/form23.h"
#include "windows/job/form25.h"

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

// The book window's show restores the cursor.
void TForm1::AddressBook2Click(forms::TObject*) {
    setCursor(forms::TCursor::crHourGlass);
    startup::run().QuietLocks = false;
    addressbookread();
    if (Form21->ShowModal() == forms::mrOk)
        Form21->OKroutine();
    else
        Form21->Cancelroutine();
}

void TForm1::ImportData1Click(forms::TObject*) {
    if (Form25->ShowModal() == forms::mrOk) Form25->OKroutine();
}

void TForm1::ExportData1Click(forms::TObject*) {
    if (Form23->ShowModal() == forms::mrOk) Form23->OKroutine();
}

void TForm1::SpeedButton3Click(forms::TObject*) {
    if (ListBox1->Items().Count() == 0) return;
    addressbookread();
    addressbook::lockCleanup(true);
}

namespace {

// The book grid's row of the contact behind the selected list entry, or -1: the list and the grid
// are ordered differently once the book has been written or a job's customer added.
int selectedContactRow() {
    const int index = Form1->ListBox1->ItemIndex();
    const auto& contacts = Form21->ListContacts;
    if (index < 0 || index >= static_cast<int>(contacts.size())) return -1;
    return addressbook::rowOf(*Form21->StringGrid1, contacts[static_cast<std::size_t>(index)]);
}

}  // namespace

// Every write is read back, so that the list again shows the book as stored, in step with the grids.
void TForm1::AddAddressBookContact1Click(forms::TObject*) {
    if (!Form20->openForAdd("form1")) return;
    Form20->OKroutine();
    if (addressbook::saveaddressbook()) addressbookread2();
}

void TForm1::ModifyAddressBookContact1Click(forms::TObject*) {
    const int row = selectedContactRow();
    if (row < 0) return;
    if (!Form20->openForModify("form1", row)) return;
    Form20->OKroutine();
    addressbook::saveaddressbook();
    addressbookread2();
}

void TForm1::DeleteAddressBookContact1Click(forms::TObject*) {
    const int index = ListBox1->ItemIndex();
    const int row = selectedContactRow();
    if (row < 0) return;
    if (forms::MessageDlg("Delete this contact?", forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) != forms::mrYes)
        return;
    ListBox1->Items().Delete(index);
    Form21->ListContacts.erase(Form21->ListContacts.begin() + index);
    addressbook::deleteBookRow(row);
    if (addressbook::saveaddressbook()) addressbookread2();
}
