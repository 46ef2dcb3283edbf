/*
 * Collects the file name and decimal mark for the job details export and refuses to close with OK
 * until both are usable. FormShow brings the data folder up to date and points the hidden file
 * list at it, Button4Click fills in the file name, and Button1Click checks the choices and sets
 * mrOk. The export itself is started separately through OKroutine, after the window has closed.
 */
#include "windows/main/form39.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "jobs/job_details_csv.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "startup/job_file_check.h"
#include "startup/path_file.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

TForm39* Form39 = nullptr;

namespace {

// Shown in ListBox1 for information only; this window never reads a selection back from it.
const char* const kFields[] = {"Job Description",
                               "Job No.",
                               "Invoice No.",
                               "Date",
                               "Job Status",
                               "Payment",
                               "Initiated By",
                               "Tax Rate for Job",
                               "Title",
                               "First Name",
                               "Surname",
                               "Company Name",
                               "Address Line 1",
                               "Address Line 2",
                               "Address Line 3",
                               "Address Line 4",
                               "Phone",
                               "Fax",
                               "Printing",
                               "Adjustments",
                               "Discount (%)",
                               "Shipping",
                               "Total (excl. tax)",
                               "Tax",
                               "Total"};

}  // namespace

TForm39::TForm39(forms::TComponent* owner) : forms::TForm(owner, "TForm39", "Form39") {
    setCaption("Export Jobs Details");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 560, 360);

    const forms::layout::Builder ui(*this);
    GroupBox1 = ui.group(this, "GroupBox1", "Job Information Fields:", 12, 8, 200, 300);
    ListBox1 = ui.place<forms::TListBox>(GroupBox1, "ListBox1", 8, 18, 184, 272);
    for (const char* field : kFields) ListBox1->Items().Add(field);

    const char* const texts[] = {"To export a CSV file, please note the fields are",
                                 "created in the table on the left hand side of this", "dialog box.",
                                 "Your CSV file can be imported into a program like", "Excel or Access. "};
    // Eight labels but only five texts: the i < 5 test below keeps the loop from reading past the
    // end of texts, and the last three start empty until FormShow fills them.
    forms::TLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
    // Lines are 15 apart, with 6 more before the fourth and again before the sixth label: i = 2
    // lands at 42, i = 3 at 12 + 45 + 6 = 63 and i = 5 at 12 + 75 + 12 = 99.
    for (int i = 0; i < 8; ++i)
        *labels[i] = ui.label(this, "Label" + std::to_string(i + 1), i < 5 ? texts[i] : "", 224,
                              12 + 15 * i + (i >= 3 ? 6 : 0) + (i >= 5 ? 6 : 0), 320);

    Label9 = ui.label(this, "Label9", "Decimal Separator:", 224, 152);
    ComboBox1 = ui.combo(this, "ComboBox1", 340, 148, 140, {"(.) Decimal Point", "(,) Comma"});
    ComboBox1->setStyle(forms::TComboBoxStyle::csDropDownList);

    GroupBox2 = ui.group(this, "GroupBox2", "Export CSV File:", 224, 184, 320, 84);
    Label10 = ui.label(GroupBox2, "Label10", "Filename:", 8, 24);
    Edit1 = ui.edit(GroupBox2, "Edit1", 64, 20, 244);
    // Disabled so that the name cannot be typed; it comes only from the save dialog in
    // Button4Click.
    Edit1->setEnabled(false);
    Button4 = ui.button(GroupBox2, "Button4", "Export Filename...", 188, 50, 120);

    Button1 = ui.button(this, "Button1", "Export Jobs", 388, 290);
    Button2 = ui.button(this, "Button2", "Cancel", 469, 290);
    Button2->setModalResult(forms::mrCancel);
    Button2->setCancel(true);
    // Lies over the same area as GroupBox1, so it has to stay invisible. It serves as a list of
    // the *.pjf files, not as something to look at.
    FileListBox1 = ui.place<forms::TFileListBox>(this, "FileListBox1", 12, 8, 200, 100);
    FileListBox1->setMask("*.pjf");
    FileListBox1->setVisible(false);
    SaveDialog1 = create<forms::TSaveDialog>("SaveDialog1");
    wire();
}

void TForm39::wire() {
    OnShow = forms::handler(this, &TForm39::FormShow);
    Button4->OnClick = forms::handler(this, &TForm39::Button4Click);
    ComboBox1->OnChange = forms::handler(this, &TForm39::ComboBox1Change);
    Button1->OnClick = forms::handler(this, &TForm39::Button1Click);
}

// Runs at each showing. The folder field in Form4 has to be settled first, because the file list
// takes its directory from it.
void TForm39::FormShow(forms::TObject*) {
    // The data folder as path.dat names it; the field always ends in "/".
    try {
        const std::string line = startup::readPathFile(startup::pathFilePath()).dataFolderLine;
        // This changes the settings window's own field, so other code that reads Form4->Edit1 sees
        // the new folder too. An empty line leaves the field alone.
        if (!line.empty()) Form4->Edit1->setText(startup::normaliseDataFolder(line));
    } catch (const rtl::EInOutError&) {
        // Without path.dat the field keeps the folder the program runs on.
    }
    FileListBox1->setDirectory(Form4->Edit1->Text());
    Label6->setCaption("Please note only the files with Jobs attached to");
    Label7->setCaption("them are exported. Files with only Quotes are not");
    Label8->setCaption("exported.");
    // Any system separator other than "." preselects the comma, and without Form1 the point is
    // used. The texts must stay identical to the items added in the constructor, since
    // decimalChoiceValid checks the text against that list.
    ComboBox1->setText(Form1 && Form1->SystemDecimalSeparator != "." ? "(,) Comma" : "(.) Decimal Point");
}

void TForm39::Button4Click(forms::TObject*) {
    SaveDialog1->Title = "Export CSV Filename";
    SaveDialog1->Filter = "Comma Separated Value Files (*.csv)|*.csv";
    // The dialog starts from the name chosen last; cancelling it leaves Edit1 unchanged.
    SaveDialog1->FileName = Edit1->Text();
    if (SaveDialog1->Execute()) Edit1->setText(SaveDialog1->FileName);
}

// Reports the fault itself, so callers need only the result and must not show a second message.
bool TForm39::decimalChoiceValid() {
    if (startup::checkcombo(ComboBox1->Text(), *ComboBox1)) return true;
    forms::MessageDlg("Invalid Input, please select a Decimal Separator from the drop down list",
                      forms::TMsgDlgType::mtError, forms::mbOK);
    return false;
}

// The result is dropped on purpose: a change only brings up the message, while Button1Click
// repeats the test and acts on it.
void TForm39::ComboBox1Change(forms::TObject*) { decimalChoiceValid(); }

// The decimal mark is checked before the file name, and the first fault ends the click, so the
// user gets one message at a time and the window stays open.
void TForm39::Button1Click(forms::TObject*) {
    if (!decimalChoiceValid()) return;
    if (Edit1->Text().empty()) {
        forms::MessageDlg("Invalid Input for Filename", forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    setModalResult(forms::mrOk);
}

// The jobs:: prefix keeps this from calling itself.
void TForm39::OKroutine() { jobs::OKroutine(); }
