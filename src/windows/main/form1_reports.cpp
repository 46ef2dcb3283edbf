// The main window's Reports menu: writing and modifying text reports, the report slots, and the
// create commands of the wizard and the graphic designer.
#include "windows/main/form1.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report12.h"
#include "windows/graphic/report1_p.h"
#include "windows/text/form15.h"
#include "windows/text/form3b.h"
#include "windows/text/report15.h"
#include "paperwork/text/report_save.h"
#include "paperwork/text/report_slot_files.h"
#include "windows/wizard/form50.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "windows/job/form1b.h"

#include <array>

// ---- The next free slot -----------------------------------------------------------------------

bool TForm1::nextFreeReportSlot() {
    const std::array<forms::TMenuItem*, 11> entries = {rep1, rep2, rep3, rep4,  rep5, rep6,
                                                       rep7, rep8, rep9, rep10, rep11};
    int highest = 0;
    for (int n = 1; n <= 11; ++n)
        if (entries[static_cast<std::size_t>(n - 1)]->Visible()) highest = n;
    startup::run().CurrentReportSlot = highest + 1;
    if (!rep12->Visible()) return true;
    forms::MessageDlg(paperwork::kNoMoreReportsText, forms::TMsgDlgType::mtWarning, forms::mbOK);
    return false;
}

namespace {

// A new report previews best with a job to merge; said only while no job sheet is open.
void sampleJobNote() {
    if (Form1->OpenfromJobList1->Enabled())
        forms::MessageDlg("Please note it is best to have a sample job open if possible, when previewing reports.",
                          forms::TMsgDlgType::mtInformation, forms::mbOK);
}

// The start of Create Manually and Create Using Wizard: the text editor emptied for a new report
// (its caption set after the name, whose change would otherwise take it), the next free slot and
// the sample-job note. False when all twelve slots are in use.
bool startNewTextReport(TForm1& form) {
    for (forms::TRichEdit* band : {Form3b->Editor, Form3b->Editor1, Form3b->Editor2}) band->Clear();
    Form3b->Edit1->setText("");
    Form3b->ComboBox1->setText("Please Select...");
    Form3b->setCaption("Add New Report");
    if (!form.nextFreeReportSlot()) return false;
    sampleJobNote();
    return true;
}

}  // namespace

// ---- Writing and modifying text reports ---------------------------------------------------------

namespace {

void showInformation(const std::string& text) {
    forms::MessageDlg(text, forms::TMsgDlgType::mtInformation, forms::mbOK);
}

// Slot N's name and variable type into an editor: the window caption and Edit1 take the title.
void setEditorTexts(forms::TForm& form, forms::TEdit& name, forms::TComboBox& variableType, const std::string& title,
                    const std::string& type) {
    name.setText(title);
    variableType.setText(type);
    form.setCaption(title);
}

// Modify of slot N: a text slot opens in the text report editor, any other in the designer.
void modifyReportSlot(TForm1& main, int n) {
    main.allpanels();
    const startup::ReportSlotTable& slots = startup::reportSlotTable();
    const auto i = static_cast<std::size_t>(n - 1);
    const std::string title = slots.ReportSlotTitle[i];
    const std::string type = slots.ReportVariableType[i];
    main.repppp(type);
    startup::run().CurrentReportSlot = n;
    setEditorTexts(*Form3b, *Form3b->Edit1, *Form3b->ComboBox1, title, type);
    setEditorTexts(*report1, *report1->Edit1, *report1->ComboBox1, title, type);
    if (startup::isTextReport(slots.ReportSlotKind[i])) {
        Form3b->ShowModal();
        return;
    }
    report1->NewDesign = false;
    report1->loadarrays();
    if (report1->ShowModal() == forms::mrOk) report1->OKroutine();
}

}  // namespace

void TForm1::repppp(const std::string& variableType) {
    const bool noJobOpen = OpenfromJobList1->Enabled();
    if (noJobOpen)
        showInformation(variableType == "Use Quote Variables"
                            ? "Please note it is best to have a sample quote open if possible, so that you can "
                              "preview your report."
                            : "Please note it is best to have a sample job open if possible, so that you can preview "
                              "your report.");
    report1->Button36->setEnabled(!noJobOpen);
}

// The editor saves the report itself when its OK passes, so nothing is left to do once it closes.
// The caption is set after the name field, whose changes the caption follows.
void TForm1::CreateManually1Click(forms::TObject*) {
    allpanels();
    if (startNewTextReport(*this)) Form3b->ShowModal();
}

void TForm1::rep1Click(forms::TObject*) { modifyReportSlot(*this, 1); }
void TForm1::rep2Click(forms::TObject*) { modifyReportSlot(*this, 2); }
void TForm1::rep3Click(forms::TObject*) { modifyReportSlot(*this, 3); }
void TForm1::rep4Click(forms::TObject*) { modifyReportSlot(*this, 4); }
void TForm1::rep5Click(forms::TObject*) { modifyReportSlot(*this, 5); }
void TForm1::rep6Click(forms::TObject*) { modifyReportSlot(*this, 6); }
void TForm1::rep7Click(forms::TObject*) { modifyReportSlot(*this, 7); }
void TForm1::rep8Click(forms::TObject*) { modifyReportSlot(*this, 8); }
void TForm1::rep9Click(forms::TObject*) { modifyReportSlot(*this, 9); }
void TForm1::rep10Click(forms::TObject*) { modifyReportSlot(*this, 10); }
void TForm1::rep11Click(forms::TObject*) { modifyReportSlot(*this, 11); }
void TForm1::rep12Click(forms::TObject*) { modifyReportSlot(*this, 12); }

// ---- Report slots: deleting a report and the wizard and graphic create commands ------------------

namespace {

constexpr const char* kNewReport = "Add New Report";

}  // namespace

void TForm1::CreateUsingWizard1Click(forms::TObject*) {
    if (!startNewTextReport(*this)) return;
    if (Form50->ShowModal() != forms::mrOk) Form50->cancelroutine();
}

// The designer is told by its flag, not by its caption, that it starts on an empty page: a report
// may itself be titled "Add New Report".
void TForm1::CreateUsingGraphicInterfaceRecommended1Click(forms::TObject*) {
    Form3b->setCaption(kNewReport);
    report1->setCaption(kNewReport);
    Report15->setCaption(kNewReport);
    report1->CheckBox1->setChecked(true);
    if (!nextFreeReportSlot()) return;
    report1->Edit1->setText("");
    sampleJobNote();
    if (Report15->ShowModal() != forms::mrOk) return;
    report1->loadarrays();
    report1->setCaption(kNewReport);
    report1->NewDesign = true;
    if (report1->ShowModal() == forms::mrOk) report1->OKroutine();
}

void TForm1::DeleteAReport1Click(forms::TObject*) {
    allpanels();
    Form15->ComboBox1->Items().Clear();
    Form15->ComboBox1->setText("Please Select...");
    for (const std::string& title : startup::reportSlotTable().ReportSlotTitle)
        if (!title.empty()) Form15->ComboBox1->Items().Add(title);
    if (Form15->ShowModal() == forms::mrOk) Form15->OKroutine();
}

bool TForm1::dell(int n, paperwork::SlotFileRenamer& renamer) {
    return paperwork::dell(n, startup::reportSlotTable(), renamer);
}

// The job window stays on top of the main window, but must not cover the preview while it is up;
// it goes back on top however the preview ends.
void TForm1::GraphicBasedPaperwork1Click(forms::TObject*) {
    allpanels();
    report1_p->buttonenabled(false);
    report1_p->setCaption("Open New Report");
    report1_p->CurrentElement = nullptr;
    report1_p->Frame31->HorzScrollBar().setPosition(0);
    report1_p->Frame31->VertScrollBar().setPosition(0);
    report1_p->Edit1->setText(report1->Edit1->Text());
    report1_p->ComboBox1->setText(report1->ComboBox1->Text());
    {
        const struct CloseLoading {
            ~CloseLoading() { report12->Close(); }
        } closeLoading;
        report12->Show();
        report1_p->pagebreaks();
    }
    report1_p->setCaption("Open Saved Paperwork");
    Form1b->setFormStyle(forms::TFormStyle::fsNormal);
    const struct OnTopAgain {
        ~OnTopAgain() { Form1b->setFormStyle(forms::TFormStyle::fsStayOnTop); }
    } onTopAgain;
    if (report1_p->ShowModal() == forms::mrOk) report1_p->OKroutine();
}
