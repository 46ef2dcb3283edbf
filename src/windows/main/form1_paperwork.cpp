// The main window's paperwork commands: Print/Edit of a report slot with the open job sheet, the
// reopening of saved text paperwork and the page margins.
#include "windows/main/form1.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "forms/rtf_reader.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "jobs/sheet_checks.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/publication_open.h"
#include "windows/graphic/report1_p.h"
#include "windows/text/form14.h"
#include "windows/text/form36.h"
#include "windows/text/form3b.h"
#include "rtl/text_file.h"
#include "startup/file_helpers.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "windows/job/form1b.h"

namespace {

constexpr const char* kQuoteVariables = "Use Quote Variables";
constexpr const char* kJobVariables = "Use Job Variables";

// How many of the six include boxes of one kind are ticked on the job window.
int tickedItems(bool quote) {
    int count = 0;
    for (int k = 1; k <= jobs::kItemsPerKind; ++k)
        if (jobs::slotPresent(jobs::SlotNumber(quote, k))) ++count;
    return count;
}

// A report that names the quote total in its Individual Jobs band adds the ticked quotes together,
// which misleads when several are printed. The name is searched case-sensitively in the band's
// text; a band that cannot be read stops the command with the file's error.
bool namesQuoteTotal(int n) {
    const std::string path = startup::run().DataFolder + "admin" + std::to_string(n) + "b.rtf";
    const forms::RtfReadResult band = forms::readRtf(rtl::readWholeFile(path));
    return band.document.flatText().find(U"Total_Quote") != std::u32string::npos;
}

void showError(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtError, forms::mbOK); }

// The View/Edit Report window is modal and merges or keeps its document when it is shown; however
// it closes, its exit question runs.
void showViewEditReport() {
    if (Form14->ShowModal() == forms::mrOk)
        Form14->OKroutine();
    else
        Form14->Cancelroutine();
}

void setReportTexts(forms::TForm& form, forms::TEdit& name, forms::TComboBox& variableType, const std::string& title,
                    const std::string& type) {
    form.setCaption(title);
    name.setText(title);
    variableType.setText(type);
}

}  // namespace

void TForm1::printEditSlot(int n) {
    const startup::ReportSlotTable& slots = startup::reportSlotTable();
    const std::string& title = slots.ReportSlotTitle[static_cast<std::size_t>(n - 1)];
    const std::string& kind = slots.ReportSlotKind[static_cast<std::size_t>(n - 1)];
    const std::string& type = slots.ReportVariableType[static_cast<std::size_t>(n - 1)];
    report1_p->buttonenabled(true);
    allpanels();
    // The job sheet report lists every job of the sheet, so its boxes follow the job list.
    if (n == 6) Form1b->checkb();
    setReportTexts(*report1, *report1->Edit1, *report1->ComboBox1, title, type);
    const bool valid = jobs::checkjob();
    Form14->setCaption(title);
    report1_p->setCaption(title);
    startup::run().CurrentReportSlot = n;
    if (valid) reportclick(kind, title, type, n);
}

void TForm1::reportclick(const std::string& kind, const std::string& title, const std::string& variableType, int n) {
    const bool quoteReport = variableType == kQuoteVariables;
    const int ticked = tickedItems(quoteReport);
    if (startup::isTextReport(kind) && namesQuoteTotal(n) && quoteReport && ticked >= 2 &&
        forms::MessageDlg("The report you have selected is not suitable for more than one job, and can be misleading "
                          "with the costs involved as these are totalled. Do you want to continue?",
                          forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) != forms::mrYes)
        return;
    if (variableType == kQuoteVariables) {
        if (ticked == 0)
            showError("There are currently no quotes for this report which uses quote based variables");
        else
            whichrep(kind, title, variableType, n);
    } else if (variableType == kJobVariables) {
        if (ticked == 0)
            showError("There are currently no jobs for this report which uses job based variables");
        else
            whichrep(kind, title, variableType, n);
    }
}

void TForm1::whichrep(const std::string& kind, const std::string& title, const std::string& variableType, int n) {
    if (startup::isTextReport(kind)) {
        showViewEditReport();
        return;
    }
    report1->ComboBox1->setText(variableType);
    nr(kind, variableType, title, n);
}

// A graphic slot whose template file is missing is told, rather than passed over in silence.
void TForm1::nr(const std::string&, const std::string& variableType, const std::string& title, int n) {
    setReportTexts(*Form3b, *Form3b->Edit1, *Form3b->ComboBox1, title, variableType);
    setReportTexts(*report1, *report1->Edit1, *report1->ComboBox1, title, variableType);
    report1->NewDesign = false;
    report1->loadarrays();
    publication::open({n, report1->Caption(), report1->Edit1->Text(), report1->ComboBox1->Text(), true});
}

void TForm1::pep13Click(forms::TObject*) { printEditSlot(1); }
void TForm1::pep21Click(forms::TObject*) { printEditSlot(2); }
void TForm1::pep31Click(forms::TObject*) { printEditSlot(3); }
void TForm1::pep41Click(forms::TObject*) { printEditSlot(4); }
void TForm1::pep14Click(forms::TObject*) { printEditSlot(5); }
void TForm1::pep61Click(forms::TObject*) { printEditSlot(6); }
void TForm1::pep71Click(forms::TObject*) { printEditSlot(7); }
void TForm1::pep81Click(forms::TObject*) { printEditSlot(8); }
void TForm1::pep91Click(forms::TObject*) { printEditSlot(9); }
void TForm1::N4Click(forms::TObject*) { printEditSlot(10); }
void TForm1::pep111Click(forms::TObject*) { printEditSlot(11); }
void TForm1::pep121Click(forms::TObject*) { printEditSlot(12); }

// Saved paperwork opens as it was saved: slot 0 tells the window that no merge is wanted.
void TForm1::TextBasedPaperwork1Click(forms::TObject*) {
    allpanels();
    if (!OpenDialog2->Execute()) return;
    const std::string path = OpenDialog2->FileName;
    Form14->setCaption("Saved Paperwork - [" + path + "]");
    startup::run().CurrentReportSlot = 0;
    Form14->RichEdit1->Clear();
    Form14->RichEdit1->setPlainText(false);
    Form14->RichEdit1->LoadFromFile(path);
    forms::showKeptPartsNote(*Form14->RichEdit1, *Form14->StatusBar1);
    showViewEditReport();
}

void TForm1::btnPrintClick(forms::TObject*) {
    allpanels();
    Form36->openPageMargins();
}
