/*
 * Runs the dialog that picks a CSV file name, then writes the address book to that file. One
 * button copies the save dialog's answer into Edit1; the other checks Edit1 and ends the dialog
 * with mrOk. Edit1 holds the only copy of the name, so OKroutine, the step after mrOk, reads it
 * from there. The rows come from Form21's grid once Form1 has refilled it, so both windows must
 * exist by then.
 */
#include "windows/job/form23.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "jobs/address_book_csv.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "windows/job/address_book.h"
#include "windows/job/form21.h"
#include "windows/main/form1.h"

TForm23* Form23 = nullptr;

TForm23::TForm23(forms::TComponent* owner) : forms::TForm(owner, "TForm23", "Form23") {
    setCaption("Export Address Book to CSV File");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 560, 380);

    const forms::layout::Builder ui(*this);
    // The bottom of the field list places everything below it: from 300, the group box spans 308
    // to 360, the buttons start at 370 and the window becomes 434 high.
    const int fieldsBottom = addressbook::buildCsvFieldList(*this, 12, 12, false);
    const char* const lines[] = {"To export a CSV file, please note the fields are",
                                 "created in the table on the left hand side of this", "dialog box.",
                                 "Your CSV file can be imported into a program like", "Excel or Access. "};
    int top = 20;
    for (const char* line : lines) {
        ui.label(this, "Label" + std::to_string(top), line, 256, top);
        top += 16;
    }
    forms::TGroupBox* group = ui.group(this, "GroupBox2", "Export CSV File:", 12, fieldsBottom + 8, 528, 52);
    ui.label(group, "Label1", "Filename:", 12, 24);
    Edit1 = ui.edit(group, "Edit1", 70, 20, 330);
    // The name comes only from "Export Filename...": the field takes no typing, and shows it.
    Edit1->setReadOnly(true);
    Edit1->setColor(forms::clBtnFace);
    Button4 = ui.button(group, "Button4", "Export Filename...", 408, 18, 110);
    const int buttonTop = fieldsBottom + 70;
    Button1 = ui.button(this, "Button1", "Export Data", 384, buttonTop);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 465, buttonTop);
    Button2->setModalResult(forms::mrCancel);
    Button2->setCancel(true);
    // Replaces the height of 380 set at the top, before the length of the field list was known.
    SetBounds(0, 0, 560, buttonTop + 64);

    SaveDialog1 = create<forms::TSaveDialog>("SaveDialog1");
    SaveDialog1->Title = "Export CSV Filename";
    SaveDialog1->Filter = "Comma Separated Value Files (*.csv)|*.csv";
    // Added to a name typed without an extension.
    SaveDialog1->DefaultExt = "csv";
    wire();
}

void TForm23::wire() {
    Button4->OnClick = forms::handler(this, &TForm23::Button4Click);
    Button1->OnClick = forms::handler(this, &TForm23::Button1Click);
}

void TForm23::Button4Click(forms::TObject*) {
    SaveDialog1->FileName = Edit1->Text();
    if (SaveDialog1->Execute()) Edit1->setText(SaveDialog1->FileName);
}

// The modal result is set only at the end, so an empty name or a refused overwrite keeps the
// dialog open for another try.
void TForm23::Button1Click(forms::TObject*) {
    const std::string name = Edit1->Text();
    if (name.empty()) {
        forms::MessageDlg("Invalid Input for Filename", forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    // The question is asked only when the file exists, and any answer but Yes counts as a refusal.
    if (rtl::FileExists(name) && forms::MessageDlg("The file " + name + " already exists. Do you want to overwrite it?",
                                                   forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) != forms::mrYes)
        return;
    setModalResult(forms::mrOk);
}

// The book is read afresh so that the file holds what addressbook.dat holds now, in name order;
// the file is replaced whole, so a failed write leaves any earlier file as it was.
void TForm23::OKroutine() {
    Form1->addressbookread();
    const forms::TStringGrid& book = *Form21->StringGrid1;
    std::string text;
    // Contacts start at row 1, so a grid with only row 0 gives an empty text.
    for (int row = 1; row < book.RowCount(); ++row)
        text += jobs::addressBookCsvLine(addressbook::recordOfRow(book, row).lines) + "\r\n";
    rtl::writeWholeFile(Edit1->Text(), text);
    forms::MessageDlg("The Address Book was successfully exported", forms::TMsgDlgType::mtInformation, forms::mbOK);
}
