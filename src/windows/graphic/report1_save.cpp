// The designer's showing, its name and variable type, the OK check, "Preview..." and the save.
#include "windows/graphic/report1.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "windows/graphic/publication_open.h"
#include "windows/text/form3b.h"
#include "paperwork/text/report_save.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "startup/main_window_view.h"
#include "startup/run_state.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

namespace {

constexpr const char* kQuoteVariables = "Use Quote Variables";

void showError(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtError, forms::mbOK); }
void showNote(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtInformation, forms::mbOK); }

std::string templatePath(int slot) { return startup::run().DataFolder + "admin_" + std::to_string(slot) + ".dat"; }

// The slot's "Modify" entry is in the Reports menu: the slot is registered.
bool slotRegistered(int slot) {
    return slot >= 1 && slot <= 12 && startup::mainMenus().rep[static_cast<std::size_t>(slot - 1)]->Visible();
}

bool isChoice(const forms::TComboBox& combo) { return combo.Items().IndexOfExact(combo.Text()) >= 0; }

}  // namespace

// ---- Showing ----------------------------------------------------------------------------------

void Treport1::FormShow(forms::TObject*) {
    for (Section& s : Sections) {
        s.frame->VertScrollBar().setPosition(0);
        s.frame->HorzScrollBar().setPosition(0);
    }
    const int slot = startup::run().CurrentReportSlot;
    slotIsNew_ = !slotRegistered(slot);
    slotTitleAtOpen_ = paperwork::slotTitle(slot);
    if (NewDesign) {
        startEmpty();
    } else if (!readinput(templatePath(slot))) {
        // A damaged template stays closed: an empty design saved over it would lose the report.
        setModalResult(forms::mrCancel);
        return;
    }
    for (Section& s : Sections) {
        s.Panel1->setFontSize(8);
        s.Panel1->setColor(forms::RGB(255, 255, 170));
    }
    setWidth(864);
}

void Treport1::startEmpty() {
    TableRegistry.clear();
    for (MemberEntries& list : TableMemberLists) list.fill(nullptr);
    Label9->setCaption("0");
    CheckBox2->setChecked(false);
    for (Section& s : Sections)
        for (forms::TImage* image : s.Image) image->Picture().Clear();
}

// ---- Name and variable type ---------------------------------------------------------------------

void Treport1::Edit1Change(forms::TObject*) {
    setCaption(Edit1->Text());
    Form3b->setCaption(Edit1->Text());
    Form3b->Edit1->setText(Edit1->Text());
}

void Treport1::ComboBox1Change(forms::TObject*) {
    if (isChoice(*ComboBox1)) {
        Form3b->ComboBox1->setText(ComboBox1->Text());
        return;
    }
    showError("Please select a Variable Type");
    ComboBox1->SetFocus();
}

void Treport1::Button21Click(forms::TObject*) { Button1routine(1); }

void Treport1::Button1routine(int) {
    if (!isChoice(*ComboBox1)) {
        showError("Please select a Variable Type");
        ComboBox1->SetFocus();
        return;
    }
    if (Edit1->Text().empty()) {
        showError("Please select a report name");
        Edit1->SetFocus();
        return;
    }
    if (!slotRegistered(startup::run().CurrentReportSlot)) {
        const std::string caption = "Print/Edit " + Edit1->Text() + "...";
        for (const forms::TMenuItem* item : startup::mainMenus().pep) {
            if (item->Caption() != caption) continue;
            showError("There is currently a report title with the same name");
            Edit1->SetFocus();
            return;
        }
    }
    setModalResult(forms::mrOk);
}

// ---- Preview -------------------------------------------------------------------------------------

// The name and the variable type are checked before anything else is said: a type that is neither
// choice would save a slot that can never print.
void Treport1::Button36Click(forms::TObject*) {
    publication::enableEditing();
    if (Edit1->Text().empty()) {
        showError("Invalid name for Report");
        return;
    }
    if (!isChoice(*ComboBox1)) {
        showError("Invalid name for Variable Type");
        return;
    }
    const bool quotes = ComboBox1->Text() == kQuoteVariables;
    if (Form1->Button12->Enabled()) {
        showNote(quotes ? "Please note this report will not show with any individual quotes, as there is no sample "
                          "file which is open"
                        : "Please note this report will not show with any individual jobs, as there is no sample "
                          "file which is open");
    } else if (quotes && Form1b->ListBox1->Items().Count() == 0) {
        showNote(
            "Please note this report will not display the individual quotes properly, as there are none on "
            "your file which is open");
    } else if (!quotes && Form1b->ListBox2->Items().Count() == 0) {
        showNote(
            "Please note this report will not display the individual jobs properly, as there are none on your "
            "file which is open");
    }
    if (forms::MessageDlg("To preview, this needs to be saved. Save Now?", forms::TMsgDlgType::mtConfirmation,
                          forms::mbYesNo) != forms::mrYes)
        return;
    OKroutine();
    CurrentElement = nullptr;
    showPreview();
}

// ---- Saving --------------------------------------------------------------------------------------

void Treport1::OKroutine() {
    // The text report editor's fields follow the designer's; the registration takes the title and the
    // variable type from the designer's own.
    Form3b->Edit1->setText(Edit1->Text());
    Form3b->ComboBox1->setText(ComboBox1->Text());
    const int slot = paperwork::saveReport({startup::run().CurrentReportSlot, slotIsNew_, "Y", slotTitleAtOpen_,
                                             Edit1->Text(), ComboBox1->Text()},
                                           [this](int n) { return writeSlotFiles(n); });
    if (slot == 0) return;
    startup::run().CurrentReportSlot = slot;
    slotIsNew_ = false;
    slotTitleAtOpen_ = paperwork::slotTitle(slot);
}

// The former template goes to admin_<N>.bak first (a failed copy is passed over), the pictures
// are written next, then the template is rewritten whole; each file is replaced in one step.
bool Treport1::writeSlotFiles(int slot) {
    const std::string path = templatePath(slot);
    if (rtl::FileExists(path)) rtl::CopyFile(path, path.substr(0, path.size() - 4) + ".bak", false);
    writeSlotPictures(slot);
    try {
        writeoutput(path);
    } catch (const rtl::Exception& e) {
        showError("The report \"" + path + "\" could not be saved: " + e.what());
        return false;
    }
    return true;
}
