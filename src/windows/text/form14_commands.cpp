#include "windows/text/form14.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/page_margins.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "rtl/errors.h"
#include "windows/text/form30.h"
#include "windows/text/form36.h"
#include "paperwork/text/rich_toolbar.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "startup/settings_view.h"

#include <exception>
#include <limits>

namespace {

const char* const kExitQuestionSlot =
    "Do you want to exit without saving? This is only necessary if you have edited the contents of this dialog box "
    "and you want to keep a copy or your costs are not locked and you want to keep a copy of this report.";
const char* const kExitQuestionSaved = "Do you want to exit without saving?";

// A part of a proposed file name: "/" and control characters become "-", so the name stays one
// file in the data folder whatever the job sheet holds.
std::string fileNamePart(std::string s) {
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || u < 32 || u == 127) c = '-';
    }
    return s;
}

// The title up to its first " - " that starts at character 2..50; otherwise whole.
std::string cutTitle(const std::string& title) {
    for (std::size_t i = 1; i <= 49 && i + 3 <= title.size(); ++i) {
        if (title.compare(i, 3, " - ") == 0) return title.substr(0, i);
    }
    return title;
}

// A letter the program writes names the paper and margins the shop prints on, so that a word
// processor opens it as it prints.
// Margins that do not read as numbers are left out; the paper is still named.
void saveLetter(forms::TRichEdit& editor, const std::string& path) {
    constexpr long double unknown = std::numeric_limits<long double>::quiet_NaN();
    forms::PageMargins margins{unknown, unknown, unknown, unknown, false};
    try {
        margins = startup::settings().pageMargins();
    } catch (const rtl::EConvertError&) {
    }
    editor.setWriteOptions(forms::rtfWriteOptions(margins, jobs::SheetView::countryCode().Caption()));
    editor.SaveToFile(path);
}

}  // namespace

void TForm14::takeSlotTitle() {
    const int slot = startup::run().CurrentReportSlot;
    if (slot >= 1 && slot <= 12) {
        ShortReportTitle = startup::reportSlotTable().ReportSlotTitle[static_cast<std::size_t>(slot - 1)];
    }
}

// Asked until the user answers Yes or the document is saved: No with a cancelled or failed save
// would otherwise lose the edits.
void TForm14::exitQuestion() {
    if (DocumentUnchanged) return;
    const std::string question = startup::run().CurrentReportSlot != 0 ? kExitQuestionSlot : kExitQuestionSaved;
    for (;;) {
        if (forms::MessageDlg(question, forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes) return;
        if (!SaveDialog1->Execute()) continue;
        try {
            saveLetter(*RichEdit1, SaveDialog1->FileName);
            DocumentUnchanged = true;
            return;
        } catch (const std::exception& e) {
            forms::MessageDlg(e.what(), forms::TMsgDlgType::mtError, forms::mbOK);
        }
    }
}

void TForm14::OKroutine() { exitQuestion(); }
void TForm14::Cancelroutine() { exitQuestion(); }

void TForm14::ToolButton54Click(forms::TObject*) {
    if (!OpenDialog1->Execute()) return;
    RichEdit1->setPlainText(false);
    RichEdit1->LoadFromFile(OpenDialog1->FileName);
    setCaption(OpenDialog1->FileName);
    toolbar_->listFonts(RichEdit1->Font().Name);
    forms::showKeptPartsNote(*RichEdit1, *StatusBar1);
    DocumentUnchanged = true;
}

void TForm14::ToolButton53Click(forms::TObject*) {
    const std::string& company = jobs::SheetView::company().Text();
    takeSlotTitle();
    ShortReportTitle = cutTitle(ShortReportTitle);
    SaveDialog1->FileName = startup::run().DataFolder + fileNamePart(company.empty() ? "No Company" : company) + " - " +
                            fileNamePart(jobs::SheetView::description().Text()) + " - " +
                            fileNamePart(jobs::SheetView::jobNumber().Text()) + " - " + fileNamePart(ShortReportTitle);
    if (!SaveDialog1->Execute()) return;
    saveLetter(*RichEdit1, SaveDialog1->FileName);
    DocumentUnchanged = true;
}

// Prints the document as it stands with the settings' page margins, as many copies as the print
// dialog asks for; a failure is reported and the window stays open.
void TForm14::ToolButton52Click(forms::TObject*) {
    takeSlotTitle();
    if (!PrintDialog1->Execute()) return;
    RichEdit1->setPrintCopies(PrintDialog1->Copies);
    RichEdit1->setPrintMargins(startup::settings().pageMargins());
    RichEdit1->Print(ShortReportTitle);
}

void TForm14::Button2Click(forms::TObject*) { Form36->openPageMargins(); }
void TForm14::ToolButton2Click(forms::TObject*) { Form30->openForTarget("preview"); }

void TForm14::ToolButton18Click(forms::TObject*) { toolbar_->cut(); }
void TForm14::ToolButton19Click(forms::TObject*) { toolbar_->copy(); }
void TForm14::ToolButton23Click(forms::TObject*) { toolbar_->paste(); }
void TForm14::ToolButton21Click(forms::TObject*) { toolbar_->undo(); }
void TForm14::Clear1Click(forms::TObject*) { RichEdit1->Clear(); }

void TForm14::FontnameChange(forms::TObject*) { toolbar_->fontNameChanged(); }
void TForm14::FontSizeChange(forms::TObject*) { toolbar_->fontSizeChanged(); }
void TForm14::BoldButtonClick(forms::TObject*) { toolbar_->styleClicked(*BoldButton); }
void TForm14::ItalicButtonClick(forms::TObject*) { toolbar_->styleClicked(*ItalicButton); }
void TForm14::UnderlineButtonClick(forms::TObject*) { toolbar_->styleClicked(*UnderlineButton); }
void TForm14::AlignButtonClick(forms::TObject* Sender) {
    toolbar_->alignClicked(*static_cast<forms::TToolButton*>(Sender));
}
void TForm14::BulletsButtonClick(forms::TObject*) { toolbar_->bulletsClicked(); }

void TForm14::RichEdit1SelectionChange(forms::TObject*) {
    toolbar_->refresh();
    DocumentUnchanged = false;
}
void TForm14::RichEdit1Change(forms::TObject*) { toolbar_->editorChanged(); }
void TForm14::RichEdit1KeyPress(forms::TObject*, char&) { DocumentUnchanged = false; }
void TForm14::RichEdit1MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    DocumentUnchanged = false;
}

void TForm14::FormPaint(forms::TObject*) { RichEdit1->setFormatMargins(6, 6); }
