/*
 * Runs the dialog that names a CSV file, then replaces the address book with its contacts.
 * Button1Click checks that the file exists and asks before overwriting; only a Yes ends the dialog
 * with mrOk. OKroutine is the second stage: it hands over to OKroutine2, which parses the file,
 * fills the grids of Form19 and Form21, saves, and reads the book back. Edit1 carries the file
 * name between the stages, and Form1, Form19 and Form21 must exist before the second one runs.
 */
#include "windows/job/form25.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/address_book_csv.h"
#include "rtl/text_file.h"
#include "startup/file_helpers.h"
#include "windows/job/address_book.h"
#include "windows/job/form19.h"
#include "windows/job/form21.h"
#include "windows/main/form1.h"

TForm25* Form25 = nullptr;

namespace {

constexpr const char* kNotImported = "The CSV File was not imported";

// The imported contacts as rows 1 onward of a contact grid; the Name column holds the title, first
// name and surname, each after a blank.
void putContacts(forms::TStringGrid& grid, const std::vector<jobs::CsvContact>& contacts) {
    // One row more than there are contacts, as row 0 holds none: two contacts give three rows,
    // filled at 1 and 2.
    grid.setRowCount(static_cast<int>(contacts.size()) + 1);
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        addressbook::AddressBookRecord r;
        r.lines = contacts[i];
        // The blanks are added even beside an empty field: no title, "Ann" and "Lee" give " Ann
        // Lee".
        const std::string name =
            r[addressbook::Title] + " " + r[addressbook::FirstName] + " " + r[addressbook::Surname];
        addressbook::putRow(grid, static_cast<int>(i) + 1, r, name, addressbook::JoinedAddress(r, true));
    }
    // Set after the row count, and only when there is a row below the fixed one.
    if (!contacts.empty()) grid.setFixedRows(1);
}

}  // namespace

TForm25::TForm25(forms::TComponent* owner) : forms::TForm(owner, "TForm25", "Form25") {
    setCaption("Import CSV File to Address Book");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);

    const forms::layout::Builder ui(*this);
    const int fieldsBottom = addressbook::buildCsvFieldList(*this, 12, 12, true);
    const char* const lines[] = {"To import a CSV file, you need to create a ",
                                 "spreadsheet from a program like Excel with the",
                                 "tables listed in the order on the left hand side of",
                                 "this dialog box. The fields in red are mandatory.",
                                 "If a field has no value, this still needs to be included",
                                 "as a blank entry.",
                                 "Once this is done, export the file into a CSV",
                                 "(comma separated value) from your application. "};
    int top = 20;
    for (const char* line : lines) {
        ui.label(this, "Label" + std::to_string(top), line, 256, top);
        top += 16;
    }
    forms::TGroupBox* group = ui.group(this, "GroupBox2", "Import CSV File:", 12, fieldsBottom + 8, 528, 52);
    ui.label(group, "Label1", "Filename:", 12, 24);
    // Unlike the export dialog's field, this one takes typing, so Button1Click has to test the
    // name.
    Edit1 = ui.edit(group, "Edit1", 70, 20, 330);
    Button4 = ui.button(group, "Button4", "Find File...", 408, 18, 110);
    const int buttonTop = fieldsBottom + 70;
    Button1 = ui.button(this, "Button1", "Import Data", 384, buttonTop);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 465, buttonTop);
    Button2->setModalResult(forms::mrCancel);
    Button2->setCancel(true);
    SetBounds(0, 0, 560, buttonTop + 64);

    OpenDialog1 = create<forms::TOpenDialog>("OpenDialog1");
    OpenDialog1->Title = "Select CSV File";
    OpenDialog1->Filter = "Comma Separated Value Files (*.csv)|*.csv";
    OpenDialog1->DefaultExt = "csv";
    wire();
}

void TForm25::wire() {
    Button4->OnClick = forms::handler(this, &TForm25::Button4Click);
    Button1->OnClick = forms::handler(this, &TForm25::Button1Click);
}

void TForm25::Button4Click(forms::TObject*) {
    OpenDialog1->FileName = Edit1->Text();
    if (OpenDialog1->Execute()) Edit1->setText(OpenDialog1->FileName);
}

// Without mrOk the dialog stays open, so after a missing file or a No the user can choose again or
// cancel.
void TForm25::Button1Click(forms::TObject*) {
    if (!startup::fileexists2(Edit1->Text())) {
        forms::errorBox("Invalid Input for filename or file could not be found");
        return;
    }
    if (forms::MessageDlg("Do you want to overwrite your existing Address Book?", forms::TMsgDlgType::mtConfirmation,
                          forms::mbYesNo) == forms::mrYes)
        setModalResult(forms::mrOk);
    else
        forms::errorBox(kNotImported);
}

void TForm25::OKroutine() {
    // Time passes between Button1Click's check and this one, and the file may have been moved
    // meanwhile.
    if (startup::fileexists2(Edit1->Text()))
        OKroutine2();
    else
        forms::errorBox("Unable to locate the '" + Edit1->Text() + "' file.");
}

// The whole file is read before any grid changes, so a bad line leaves the book as it was. The
// success message waits for the write: another user's lock that stops it makes the import fail,
// and the grids go back to the book as stored.
void TForm25::OKroutine2() {
    const jobs::CsvImport import = jobs::readAddressBookCsv(rtl::readWholeFile(Edit1->Text()));
    for (const jobs::CsvImportError& e : import.errors) forms::errorBox(e.message);
    if (!import.ok()) {
        forms::errorBox(kNotImported);
        return;
    }
    // The save takes its rows from Form21's grid, so the grids are filled first. Without contacts
    // both keep the rows they had.
    if (!import.contacts.empty()) {
        putContacts(*Form19->StringGrid1, import.contacts);
        putContacts(*Form21->StringGrid1, import.contacts);
    }
    if (!addressbook::saveaddressbook(false)) {
        // This read does without the lock, which another user may still hold.
        Form1->addressbookread2();
        forms::errorBox(kNotImported);
        return;
    }
    forms::MessageDlg("The CSV File was successfully imported", forms::TMsgDlgType::mtInformation, forms::mbOK);
    // Reading the stored file back also brings the hidden copy grid and the main window's address
    // list up to the imported book.
    Form1->addressbookread();
    addressbook::lockCleanup(true);
}
