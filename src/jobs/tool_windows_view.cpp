/*
 * Maps the numbered controls of several windows to named accessors, so that callers need not know
 * the form classes. The functions hand out live pointers, references or current texts and keep no
 * state of their own.
 */
#include "jobs/tool_windows_view.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "windows/job/form1d.h"
#include "windows/main/form26a.h"
#include "windows/main/form39.h"
#include "windows/main/form40.h"
#include "windows/main/form54.h"
#include "windows/main/form55.h"
#include "windows/main/form64.h"
#include "windows/main/form66.h"

namespace jobs {

namespace {

// A template, because the window classes differ and share only the member name ProgressBar1. The
// null test must come before that member is read.
template <class Window>
ProgressWindow progressOf(Window* w) {
    if (!w) return {nullptr, nullptr};
    return {w, w->ProgressBar1};
}

}  // namespace

ProgressWindow exchangeProgressWindow() { return progressOf(Form26a); }
ProgressWindow exportProgressWindow() { return progressOf(Form40); }
ProgressWindow rebuildProgressWindow() { return progressOf(Form54); }
ProgressWindow searchProgressWindow() { return progressOf(Form66); }

// Form55 must already exist here and in the next two functions; only the progress windows have a
// null result for a window not yet created.
std::string exchangeCommandCaption() { return Form55->Caption(); }
std::string exchangeOtherFolder() { return Form55->DirectoryListBox1->Directory(); }
forms::TFileListBox& exchangeFileList() { return *Form55->FileListBox1; }

std::string exportSeparatorChoice() { return Form39->ComboBox1->Text(); }
std::string exportFileName() { return Form39->Edit1->Text(); }

forms::TComboBox& searchCompanyChoice() { return *Form64->ComboBox3; }
forms::TComboBox& searchNameChoice() { return *Form64->ComboBox4; }

SearchWindow searchWindow() {
    const TForm64& w = *Form64;
    // The values fill SearchWindow by position, so their order must follow its declaration. Many
    // neighbours share a type: swapping Edit10 and Edit7 would still compile and exchange the two
    // bounds of a range.
    return {w.Edit1,
            w.Edit2,
            w.Edit3,
            w.ComboBox1,
            w.ComboBox2,
            w.ComboBox6,
            w.ComboBox3,
            w.ComboBox4,
            w.ComboBox5,
            w.Edit10,
            w.Edit7,
            w.Edit9,
            w.Edit8,
            w.StringGrid1,
            {w.Label21, w.Label22, w.Label23, w.Label24, w.Label25},
            {w.Label20, w.Label12, w.Label16, w.Label18, w.Label15}};
}

forms::TLabel& closeConfirmNote() { return *form1d->Label2; }

}  // namespace jobs
