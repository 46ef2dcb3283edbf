// The font pages' "Font..." buttons with the fonts they pass on, and "Insert Variable..." of the
// header and footer text pages.
#include "windows/wizard/form50.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "paperwork/text/variable_lists.h"
#include "windows/wizard/form13a.h"
#include "startup/run_state.h"

#include <string>

namespace {

// A font's name and size into a tool bar's name and size boxes, the size as decimal text.
void showFont(forms::TComboBox& name, forms::TEdit& size, const forms::TFont& font) {
    name.setText(font.Name);
    size.setText(std::to_string(font.Size));
}

// The name and size of a font into a dialog, its style kept.
void takeNameAndSize(forms::TFontDialog& dialog, const forms::TFont& font) {
    dialog.Font.Name = font.Name;
    dialog.Font.Size = font.Size;
}

void insertVariable(const char* target) {
    startup::run().InsertVariableTarget = target;
    paperwork::variableset1a();
    if (Form13a->ShowModal() == forms::mrOk) Form13a->OKroutine();
}

}  // namespace

// Header items: the header summary's boxes, and the footer text follows until F5 chooses its own.
void TForm50::Button6Click(forms::TObject*) {
    if (!FontDialog2->Execute()) return;
    const forms::TFont& f = FontDialog2->Font;
    Edit25->setText(f.Name);
    showFont(*FontName, *FontSize, f);
    takeNameAndSize(*FontDialog5, f);
    Edit64->setText(f.Name);
    showFont(*ComboBox73, *Edit65, f);
}

// Individual items: the individual summary's boxes, and the footer table starts from it.
void TForm50::Button7Click(forms::TObject*) {
    if (!FontDialog3->Execute()) return;
    const forms::TFont& f = FontDialog3->Font;
    Edit51->setText(f.Name);
    showFont(*ComboBox35, *Edit52, f);
    takeNameAndSize(*FontDialog4, f);
    Edit63->setText(f.Name);
}

void TForm50::Button8Click(forms::TObject*) {
    if (!FontDialog4->Execute()) return;
    Edit63->setText(FontDialog4->Font.Name);
    showFont(*ComboBox73, *Edit65, FontDialog4->Font);
}

void TForm50::Button14Click(forms::TObject*) {
    if (!FontDialog5->Execute()) return;
    Edit64->setText(FontDialog5->Font.Name);
}

void TForm50::Button5Click(forms::TObject*) { insertVariable("Tabsheet8"); }
void TForm50::Button9Click(forms::TObject*) { insertVariable("Tabsheet7"); }
