// The main window's Reports menu: writing and modifying text reports, the report slots, and the
// create commands of the wizard and the graphic designer.
#include "windows/main/form1.h"

#include "forms/dialogs.h"
#include "forms/menus.h"
#include "startup/run_state.h"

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
    forms::MessageDlg("Please note you cannot add any more reports, as you have reached the maximum of 12",
                      forms::TMsgDlgType::mtWarning, forms::mbOK);
    return false;
}

// ---- Writing and modifying text reports ---------------------------------------------------------

void TForm1::repppp(const std::string&) {}
void TForm1::CreateManually1Click(forms::TObject*) {}
void TForm1::rep1Click(forms::TObject*) {}
void TForm1::rep2Click(forms::TObject*) {}
void TForm1::rep3Click(forms::TObject*) {}
void TForm1::rep4Click(forms::TObject*) {}
void TForm1::rep5Click(forms::TObject*) {}
void TForm1::rep6Click(forms::TObject*) {}
void TForm1::rep7Click(forms::TObject*) {}
void TForm1::rep8Click(forms::TObject*) {}
void TForm1::rep9Click(forms::TObject*) {}
void TForm1::rep10Click(forms::TObject*) {}
void TForm1::rep11Click(forms::TObject*) {}
void TForm1::rep12Click(forms::TObject*) {}

// ---- Report slots: deleting a report and the wizard and graphic create commands ------------------

void TForm1::CreateUsingGraphicInterfaceRecommended1Click(forms::TObject*) {}
void TForm1::CreateUsingWizard1Click(forms::TObject*) {}
void TForm1::DeleteAReport1Click(forms::TObject*) {}
