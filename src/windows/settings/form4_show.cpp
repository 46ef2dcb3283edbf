// The showing of the Settings Details window and the handlers that rewrite captions in other
// windows at once: tax mode, measurement system, report kind and the short tax name.
#include "windows/settings/form4.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/grids.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "rtl/file_system.h"
#include "startup/path_file.h"
#include "startup/run_state.h"
#include "startup/unit_captions.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form9.h"

#include <cstddef>
#include <initializer_list>

namespace {

// ComboBox53Change compares the combo's text with this exactly, so the two must be changed
// together.
constexpr const char* kGraphicAndText = "Graphic & Text Based Reports";

// path.dat read again, so that a data folder moved since start-up is the one shown and used.
void rereadPathFile(TForm4& f) {
    // Without a path file everything keeps its present value, the folder in Edit1 included.
    const std::string path = startup::pathFilePath();
    if (!rtl::FileExists(path)) return;
    const startup::PathFileContent content = startup::readPathFile(path);
    startup::RunState& state = startup::run();
    state.DataFolder = startup::normaliseDataFolder(content.dataFolderLine);
    f.Edit1->setText(state.DataFolder);
    state.UserName = content.userName;
    f.ComboBox25->setText(state.UserName);
    state.JobListColumnWidths = content.columnWidths;
    // Bounded by the grid as well as by the stored widths, since the grid may have fewer columns
    // than the file holds.
    for (int c = 0; c < Form1->StringGrid1->ColCount() && c < startup::kPathFileColumns - 1; ++c)
        Form1->StringGrid1->setColWidths(c, state.JobListColumnWidths[static_cast<std::size_t>(c)]);
}

}  // namespace

// True only while the window is showing and no pause is in force. The handlers ask it before they
// set SettingsChanged, so that values written by a read or by FormShow do not count as the user's
// edits.
bool TForm4::tracking() const { return Visible() && trackingPaused_ == 0; }

// The hidden file list is not filled here: the data-folder move lists the folder it moves.
void TForm4::FormShow(forms::TObject*) {
    // Held to the end of the method, because the steps below write to controls whose handlers
    // would otherwise mark the settings as changed.
    TrackingPause pause(*this);
    Form1->allpanels();
    if (Form1->JobSheetOpen && !Form1b->Visible()) Form1b->Show();
    // The caption of Label198 serves as a flag set by openSettingsDetails. Going to TabSheet8
    // first makes the step to TabSheet7 a real change of page even when TabSheet7 was already in
    // front.
    if (Label198->Caption() == "tab7") {
        PageControl1->setActivePage(TabSheet8);
        PageControl1->setActivePage(TabSheet7);
    }
    startup::RunState& state = startup::run();
    state.PreviousDataFolder = Edit1->Text();
    state.DataFolderChanged = false;
    refresh();
    rereadPathFile(*this);
    ComboBox29->Items().Assign(forms::Screen->Fonts());
    // Taken again because rereadPathFile may have put another folder in Edit1. The folder from
    // before that read would otherwise stand as the previous one.
    state.PreviousDataFolder = Edit1->Text();
    state.DataFolderChanged = false;
    writeTaxNotes();
    shipnote();
}

// Nothing happens on closing itself; OKroutine or Cancelroutine does the work after ShowModal
// returns.
void TForm4::FormClose(forms::TObject*, forms::TCloseAction&) {}

void TForm4::setTaxFieldsEnabled(bool enabled) {
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{Label36, Label37, Label38, Label149, Label150,
                                                                      Edit7, Edit8, Edit9, ComboBox46})
        c->setEnabled(enabled);
}

// RadioButton1 stands for prices including tax, RadioButton2 for prices excluding it and
// RadioButton3 for no tax, which blanks the notes and disables the tax fields. With none of them
// checked, nothing is touched.
void TForm4::writeTaxNotes() {
    const bool including = RadioButton1->Checked();
    if (!including && !RadioButton2->Checked()) {
        if (RadioButton3->Checked()) {
            for (forms::TLabel* l :
                 {Label148, Form9->Label7, Form2->Label248, Form2->Label121, Form1b->Label55, Form1b->Label56,
                  Form1b->Label58, Form1b->Label59, Form1b->Label60, Form1b->Label61})
                l->setCaption("");
            setTaxFieldsEnabled(false);
        }
        return;
    }
    const std::string lead = including ? "Please note all prices include " : "Please note all prices exclude ";
    // L, S and R come from this window, but J is the rate on the job sheet, so the sheet's note
    // can give a different rate from the one set here.
    const std::string L = Edit7->Text(), S = Edit8->Text(), R = Edit9->Text(), J = Form1b->Edit22->Text();
    // With Sales Tax, ST and 5 in the three fields and RadioButton1 checked, this reads: Please
    // note all prices include Sales Tax (ST) at 5%.
    Label148->setCaption(lead + L + " (" + S + ") at " + R + "%");
    Form9->Label7->setCaption(Label148->Caption());
    Form2->Label248->setCaption(lead + L + " (" + S + ")");
    Form2->Label121->setCaption("at " + R + "% unless otherwise stated");
    Form1b->Label55->setCaption(lead + L);
    Form1b->Label56->setCaption("(" + S + ") at " + J + "% unless otherwise stated");
    for (forms::TLabel* l : {Form1b->Label58, Form1b->Label59, Form1b->Label60, Form1b->Label61})
        l->setCaption("Incl. (" + S + ")");
    setTaxFieldsEnabled(true);
}

// A radio button set from code fires its click; a read or a showing sets the buttons and writes
// the notes itself, and must not mark anything changed or reset the rate.
void TForm4::RadioButton1Click(forms::TObject*) {
    if (!tracking()) return;
    if (RadioButton1->Checked()) writeTaxNotes();
    startup::run().SettingsChanged = true;
    shipnote();
}

void TForm4::RadioButton2Click(forms::TObject*) {
    if (!tracking()) return;
    if (RadioButton2->Checked()) writeTaxNotes();
    startup::run().SettingsChanged = true;
    shipnote();
}

void TForm4::RadioButton3Click(forms::TObject*) {
    if (!tracking()) return;
    startup::run().SettingsChanged = true;
    if (RadioButton3->Checked()) {
        writeTaxNotes();
        // The other two buttons do not write Edit9, so after a switch back the rate stays at 0.0
        // until another is entered.
        Edit9->setText("0.0");
    }
    shipnote();
}

// Only the change mark depends on tracking; the captions and band headings are rewritten even when
// the combo is set during a pause. redraw changes the unit shown, not the threshold figures.
void TForm4::ComboBox32Change(forms::TObject*) {
    if (tracking()) startup::run().SettingsChanged = true;
    startup::applyUnitCaptionSet();
    redraw();
}

void TForm4::ComboBox53Change(forms::TObject*) {
    if (tracking()) startup::run().SettingsChanged = true;
    const bool textReports = ComboBox53->Text() == kGraphicAndText;
    // The page and the menu entry follow the report kind together, whether or not the change came
    // from the user.
    TabSheet9->setTabVisible(textReports);
    Form1->VariableLengths1->setVisible(textReports);
    if (textReports) {
        PageControl1->setActivePage(TabSheet8);
        PageControl1->setActivePage(TabSheet7);
    }
}

void TForm4::ComboBox47Change(forms::TObject*) {
    if (tracking()) startup::run().SettingsChanged = true;
}

// The label is rewritten even during a pause, so it follows a tax name that was read from the
// settings.
void TForm4::Edit8Change(forms::TObject*) {
    if (tracking()) startup::run().SettingsChanged = true;
    Label195->setCaption(Edit8->Text() + " Number:");
}
