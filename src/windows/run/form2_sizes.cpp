/*
 * Links four buttons of the window to two helper windows: two open Form51, each with its own key,
 * and two open Form53, each with its own caption, after a shared note. The clicks do nothing until
 * wireSizes has run.
 */
#include "costing/size_change.h"
#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "windows/run/form2.h"
#include "windows/run/form51.h"
#include "windows/run/form53.h"

namespace {

void layoutNote() {
    forms::MessageDlg("Please note the following default arrangement is not updated if the quantities are overridden",
                      forms::TMsgDlgType::mtInformation, forms::mbOK);
}

}  // namespace

void TForm2::wireSizes() {
    Button21->OnClick = forms::handler(this, &TForm2::Button21Click);
    Button22->OnClick = forms::handler(this, &TForm2::Button22Click);
    Button24->OnClick = forms::handler(this, &TForm2::Button24Click);
    Button25->OnClick = forms::handler(this, &TForm2::Button25Click);
}

void TForm2::Button21Click(forms::TObject*) { Form51->openFor("5"); }

void TForm2::Button22Click(forms::TObject*) { Form51->openFor("6"); }

void TForm2::Button24Click(forms::TObject*) {
    // The message box waits for its answer, so the note is read before Form53 opens.
    layoutNote();
    Form53->openWith(TForm53::kStockCaption);
}

void TForm2::Button25Click(forms::TObject*) {
    // Tested first, so invalid margins end the click with neither the note nor Form53 shown.
    if (!costing::bleedMarginsValid()) return;
    layoutNote();
    Form53->openWith(TForm53::kPrintedCaption);
}
