/*
 * Takes in one contact, checks it and stores it in the address book held in memory. openForAdd or
 * openForModify fills the fields and runs the dialog, and Button1Click lets it end with mrOk once
 * the checks pass. The caller then runs OKroutine, which reads the fields of the closed dialog and
 * updates Form21's grid and ListContacts and the main window's ListBox1. The caption set on
 * opening decides between adding and modifying.
 */
#include "windows/job/form20.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "jobs/address_book_csv.h"
#include "windows/job/form21.h"
#include "windows/main/form1.h"

#include <array>

TForm20* Form20 = nullptr;

using addressbook::AddressBookRecord;

namespace {

constexpr int kLabelLeft = 16;
constexpr int kFieldLeft = 140;
constexpr int kFieldWidth = 220;
constexpr int kRowHeight = 26;

// The edits in the order of a record's lines 2 to 12.
std::array<forms::TEdit*, 11> recordEdits(const TForm20& w) {
    // Reading and filling the dialog both go through this order, so edits[i] pairs with lines[i +
    // 1] in both directions. Moving an entry shifts its value to another line of the record, away
    // from named fields such as addressbook::Phone.
    return {w.Edit23, w.Edit1, w.Edit2, w.Edit3, w.Edit15, w.Edit20, w.Edit21, w.Edit4, w.Edit5, w.Edit6, w.Edit7};
}

void refuse(forms::TEdit* field, const std::string& message) {
    // The message box is modal, so the focus can move only after it has been dismissed.
    forms::MessageDlg(message, forms::TMsgDlgType::mtError, forms::mbOK);
    field->SetFocus();
}

}  // namespace

TForm20::TForm20(forms::TComponent* owner) : forms::TForm(owner, "TForm20", "Form20") {
    setCaption("Contact Details");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 392, 420);

    const forms::layout::Builder ui(*this);
    int top = 16;
    ui.label(this, "Label9", "Title:", kLabelLeft, top + 4);
    ComboBox10 =
        ui.combo(this, "ComboBox10", kFieldLeft, top, 100, {"", "Mr", "Mrs", "Ms", "Miss", "Dr", "Rev", "Sir"});
    struct Row {
        forms::TEdit* TForm20::*edit;
        const char* name;
        const char* label;
        const char* caption;
    };
    const Row rows[] = {
        {&TForm20::Edit23, "Edit23", "Label10", "First Name:"},
        {&TForm20::Edit1, "Edit1", "Label1", "Surname:"},
        {&TForm20::Edit2, "Edit2", "Label2", "Company Name:"},
        {&TForm20::Edit3, "Edit3", "Label3", "Address Line 1:"},
        {&TForm20::Edit15, "Edit15", "Label11", "Address Line 2:"},
        {&TForm20::Edit20, "Edit20", "Label12", "Address Line 3:"},
        {&TForm20::Edit21, "Edit21", "Label13", "Address Line 4:"},
        {&TForm20::Edit4, "Edit4", "Label4", "Phone *:"},
        {&TForm20::Edit5, "Edit5", "Label5", "Fax:"},
        {&TForm20::Edit6, "Edit6", "Label6", "Email:"},
    };
    // Each row sits 26 below the last: Title is at 16, First Name at 42 and Email, the tenth row,
    // at 276. The VAT row then follows at 302.
    for (const Row& row : rows) {
        top += kRowHeight;
        forms::TLabel* label = ui.label(this, row.label, row.caption, kLabelLeft, top + 4);
        // Red marks the one field that Button1Click refuses when empty; the company is checked for
        // bad characters only.
        if (row.edit == &TForm20::Edit4) label->setFontColor(forms::clRed);
        this->*row.edit = ui.edit(this, row.name, kFieldLeft, top, kFieldWidth);
    }
    top += kRowHeight;
    Label7 = ui.label(this, "Label7", "VAT No. (SA Only):", kLabelLeft, top + 4, 120);
    Edit7 = ui.edit(this, "Edit7", kFieldLeft, top, kFieldWidth);
    top += kRowHeight + 4;
    ui.label(this, "Label14", "* Mandatory Fields", kLabelLeft, top);
    Label8 = ui.label(this, "Label8", "form21", kLabelLeft, top + 20);
    Label8->setVisible(false);
    top += 24;
    Button1 = ui.button(this, "Button1", "OK", 200, top);
    // OK gets no modal result here, unlike Cancel, so a click leaves the dialog open until
    // Button1Click has accepted the input.
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 285, top);
    Button2->setModalResult(forms::mrCancel);
    Button2->setCancel(true);
    wire();
}

void TForm20::wire() { Button1->OnClick = forms::handler(this, &TForm20::Button1Click); }

AddressBookRecord TForm20::typedContact() const {
    AddressBookRecord r;
    r.lines[0] = ComboBox10->Text();
    const auto edits = recordEdits(*this);
    for (std::size_t i = 0; i < edits.size(); ++i) r.lines[i + 1] = edits[i]->Text();
    return r;
}

bool TForm20::openForAdd(const std::string& opener) {
    Label8->setCaption(opener);
    setCaption("Add Contact");
    ComboBox10->setText("");
    // The same form serves one contact after another, so the previous contact's text has to be
    // cleared.
    for (forms::TEdit* edit : recordEdits(*this)) edit->setText("");
    return ShowModal() == forms::mrOk;
}

bool TForm20::openForModify(const std::string& opener, int row) {
    Label8->setCaption(opener);
    setCaption("Modify Contact");
    // Kept for OKroutine, which runs after the dialog has closed and takes no row. The grid must
    // not be sorted or shortened in between, or the row would point at another contact.
    TargetRow = row;
    const AddressBookRecord r = addressbook::recordOfRow(*Form21->StringGrid1, row);
    ComboBox10->setText(r.lines[0]);
    const auto edits = recordEdits(*this);
    for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->setText(r.lines[i + 1]);
    return ShowModal() == forms::mrOk;
}

// The first failing check keeps the dialog open with the focus on its field.
void TForm20::Button1Click(forms::TObject*) {
    if (Edit4->Text().empty()) return refuse(Edit4, "Unable to add contact - Invalid input for Phone.");
    // The check looks at what phoneDigits returns, while typedContact later stores the text
    // exactly as typed.
    if (!jobs::isPhoneDigits(jobs::phoneDigits(Edit4->Text())))
        return refuse(Edit4, "Invalid Input for Phone, only numbers [0-9] allowed");
    if (jobs::companyHasBadCharacter(Edit2->Text()))
        return refuse(
            Edit2, std::string("Invalid Input for Company - No < > ' , ") + "\"" + " : | \\ / ? * characters allowed");
    setModalResult(forms::mrOk);
}

void TForm20::OKroutine() {
    forms::TStringGrid& book = *Form21->StringGrid1;
    const AddressBookRecord r = typedContact();
    // The caption is the mode switch, so its wording must match what openForAdd and openForModify
    // set.
    const bool modify = Caption() == "Modify Contact";
    // An added contact takes the first row past the end: with the heading and two contacts
    // RowCount is 3, so the new one goes to row 3 and the count becomes 4.
    int row = book.RowCount();
    std::vector<AddressBookRecord>& contacts = Form21->ListContacts;
    int listIndex = -1;
    if (!modify) {
        // Row 0 is the heading. First name, surname and phone must all be equal to count as a
        // duplicate, so two people of the same name with different numbers are both kept.
        for (int other = 1; other < book.RowCount(); ++other) {
            const AddressBookRecord known = addressbook::recordOfRow(book, other);
            if (known[addressbook::FirstName] == r[addressbook::FirstName] &&
                known[addressbook::Surname] == r[addressbook::Surname] &&
                known[addressbook::Phone] == r[addressbook::Phone]) {
                forms::MessageDlg(
                    "Please note this record has not been added, as there is an existing record with "
                    "the same name and phone no.",
                    forms::TMsgDlgType::mtError, forms::mbOK);
                // Leaves before anything is stored, so grid, lists and AddressBookChanged stay as
                // they were. The dialog has already closed by now.
                return;
            }
        }
    } else {
        row = TargetRow;
        // The heading and rows past the end are no contacts; nothing is stored for them.
        if (row < 1 || row >= book.RowCount()) return;
        // The list entry of the contact as it was, wherever the list holds it.
        const AddressBookRecord before = addressbook::recordOfRow(book, row);
        // The grid may be sorted differently from the list, so its row number is no list index.
        // The whole old record is compared, which is why it is read before putRow overwrites the
        // row; among equal entries the first is taken.
        for (std::size_t i = 0; i < contacts.size() && listIndex < 0; ++i)
            if (contacts[i] == before) listIndex = static_cast<int>(i);
    }
    auto& list = Form1->ListBox1->Items();
    // ListBox1 and ListContacts are parallel: one index names the same contact in both, so they
    // are replaced or extended together.
    if (listIndex >= 0) {
        list.setStrings(listIndex, addressbook::contactListEntry(r));
        contacts[static_cast<std::size_t>(listIndex)] = r;
    } else if (!modify) {
        list.Add(addressbook::contactListEntry(r));
        contacts.push_back(r);
    }
    if (Caption() == "Add Contact") {
        // The row must exist before putRow fills it. The heading can be fixed only once a second
        // row is there, because FixedRows has to stay below RowCount; this matters for the first
        // contact of an empty book.
        book.setRowCount(row + 1);
        book.setFixedRows(1);
    }
    addressbook::putRow(book, row, r, addressbook::dialogName(r), addressbook::JoinedAddress(r, false));
    // Cancelroutine tests this flag to see whether there are edits to drop or save. Nothing is
    // saved by this routine itself.
    Form21->AddressBookChanged = true;
    Form21->showBookState();
}
