// The text report editor's routines: showing it, the OK checks, the registration and save of the
// report, Preview, and the Insert Variable entries of the bands.
#include "windows/text/form3b.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/text/form13.h"
#include "windows/text/form14.h"
#include "paperwork/text/report_save.h"
#include "paperwork/text/rich_toolbar.h"
#include "paperwork/text/variable_lists.h"
#include "startup/file_helpers.h"
#include "startup/job_file_check.h"
#include "startup/main_window_view.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

namespace {

constexpr const char* kPleaseSelect = "Please Select...";
constexpr const char* kQuoteVariables = "Use Quote Variables";
constexpr const char* kJobVariables = "Use Job Variables";

void showError(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtError, forms::mbOK); }
void showNote(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtInformation, forms::mbOK); }

std::string bandFile(int slot, char band) {
    return startup::run().DataFolder + "admin" + std::to_string(slot) + band + ".rtf";
}

bool slotInRange(int slot) { return slot >= 1 && slot <= 12; }

// A report is new while its slot's entry is missing from the Reports menu.
bool isNewReport(int slot) {
    return !slotInRange(slot) || !startup::mainMenus().rep[static_cast<std::size_t>(slot - 1)]->Visible();
}

}  // namespace

// The bands come up as the slot's files hold them, or as the opener left them where a file is
// missing. The Undo buttons start disabled after the loads, so that undoing never empties a band
// that was just read.
void TForm3b::FormShow(forms::TObject*) {
    PageControl1->setActivePage(TabSheet1);
    for (int i = 0; i < 9; ++i) Editor->Paragraph().setTab(i, 100 * (i + 1));
    Editor->Paragraph().setTabCount(7);
    Editor->SetFocus();
    const int slot = startup::run().CurrentReportSlot;
    slotTitleAtOpen_ = paperwork::slotTitle(slot);
    const char bands[] = {'a', 'b', 'c'};
    for (int band = 0; band < 3; ++band) {
        forms::TRichEdit* editor = editorOf(band);
        const std::string path = bandFile(slot, bands[band]);
        if (startup::fileexists2(path)) {
            editor->setPlainText(false);
            editor->LoadFromFile(path);
        }
        editor->select(0, 0);
        editor->ClearUndo();
        toolbar(band).listFonts(editor->Font().Name);
    }
    for (forms::TToolButton* undo : {UndoButton, ToolButton6, ToolButton28}) undo->setEnabled(false);
}

bool TForm3b::typeChosen() const { return ComboBox1->Text() != kPleaseSelect; }

bool TForm3b::fontAndTitleChecks() {
    if (!startup::checkcombo(FontName->Text(), *FontName)) {
        FontName->SetFocus();
        showError("Invalid Input for Font Name, please select an item from the Drop Down List");
        return false;
    }
    if (!isNewReport(startup::run().CurrentReportSlot)) return true;
    const std::string caption = "Print/Edit " + Edit1->Text() + "...";
    for (forms::TMenuItem* print : startup::mainMenus().pep) {
        if (print->Caption() != caption) continue;
        Edit1->SetFocus();
        showError("There is currently a Report Title with the same name");
        return false;
    }
    return true;
}

void TForm3b::Button1Routine() {
    setModalResult(forms::mrNone);
    if (!typeChosen()) {
        showError("Please select a Variable Type");
        ComboBox1->SetFocus();
        return;
    }
    if (Edit1->Text().empty()) {
        showError("Please select a Report Name");
        Edit1->SetFocus();
        return;
    }
    if (!fontAndTitleChecks()) return;
    setModalResult(forms::mrOk);
}

// OK saves before the window closes, so that a save that fails (the lock declined, a band file
// that cannot be written) leaves the editor open with the user's bands.
void TForm3b::Button1Click(forms::TObject*) {
    Button1Routine();
    if (ModalResult() == forms::mrOk && !OKroutine()) setModalResult(forms::mrNone);
}

void TForm3b::OK2() {
    paperwork::registerReportSlot(startup::run().CurrentReportSlot, Edit1->Text(), ComboBox1->Text());
}

bool TForm3b::OKroutine() {
    const int slot = startup::run().CurrentReportSlot;
    // The slot is checked again only for the report this window shows; the wizard's Finish saves
    // through the hidden window, with its own slot rules.
    const std::optional<std::string> titleAtOpen =
        Visible() ? std::optional<std::string>(slotTitleAtOpen_) : std::nullopt;
    const paperwork::ReportToSave report{slot, isNewReport(slot), "#", titleAtOpen, Edit1->Text(), ComboBox1->Text()};
    const int saved = paperwork::saveReport(report, [this](int target) {
        return paperwork::writeReportBands(
            {{bandFile(target, 'a'), Editor}, {bandFile(target, 'b'), Editor1}, {bandFile(target, 'c'), Editor2}});
    });
    if (saved == 0) return false;
    slotTitleAtOpen_ = paperwork::slotTitle(saved);
    return true;
}

void TForm3b::previewNotes() {
    const std::string type = ComboBox1->Text();
    if (Form1->Button12->Enabled()) {
        if (type == kQuoteVariables)
            showNote(
                "Please note this report will not show with any individual quotes, as there is no sample file "
                "which is open");
        else if (type == kJobVariables)
            showNote(
                "Please note this report will not show with any individual jobs, as there is no sample file which "
                "is open");
        return;
    }
    if (type == kQuoteVariables && Form1b->ListBox1->Items().Count() == 0)
        showNote(
            "Please note this report will not display the individual quotes properly, as there are none on your "
            "file which is open");
    else if (type == kJobVariables && Form1b->ListBox2->Items().Count() == 0)
        showNote(
            "Please note this report will not display the individual jobs properly, as there are none on your "
            "file which is open");
}

// Preview saves the report, so a new report's title is checked for a duplicate (and the Header
// font) here too, after Preview's own checks; otherwise two slots could share a title.
void TForm3b::Button4Click(forms::TObject*) {
    bool valid = true;
    if (Edit1->Text().empty()) {
        showError("Invalid name for Report");
        valid = false;
    } else if (!typeChosen()) {
        showError("Invalid name for Variable Type");
        valid = false;
    }
    previewNotes();
    if (!valid || !fontAndTitleChecks()) return;
    if (forms::MessageDlg("To preview, this needs to be saved. Save Now?", forms::TMsgDlgType::mtConfirmation,
                          forms::mbYesNo) != forms::mrYes)
        return;
    if (!OKroutine()) return;
    Form14->setCaption(Caption());
    if (Form14->ShowModal() == forms::mrOk)
        Form14->OKroutine();
    else
        Form14->Cancelroutine();
}

void TForm3b::showInsertVariable() {
    if (Form13->ShowModal() == forms::mrOk) Form13->OKroutine();
}

void TForm3b::variableset1() {
    if (!typeChosen()) {
        showError("Please select a Variable Type first from the selection at the top of this dialog box");
        return;
    }
    paperwork::variableset1a();
    showInsertVariable();
}

void TForm3b::ToolButton3Click(forms::TObject*) {
    startup::run().InsertVariableTarget = "Tabsheet1";
    variableset1();
}

void TForm3b::ToolButton43Click(forms::TObject*) {
    startup::run().InsertVariableTarget = "Tabsheet3";
    variableset1();
}

void TForm3b::ToolButton25Click(forms::TObject*) {
    if (!typeChosen()) {
        showError("Please select a Variable Type first from the selection at the top of this dialog box");
        return;
    }
    startup::run().InsertVariableTarget = "Tabsheet2";
    if (ComboBox1->Text() == kQuoteVariables)
        paperwork::variableset2a();
    else
        paperwork::variableset2b();
    showInsertVariable();
}
