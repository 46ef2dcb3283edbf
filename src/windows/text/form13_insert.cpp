#include "windows/text/form13.h"

#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/graphic/report6.h"
#include "windows/text/form3b.h"
#include "paperwork/text/token_names.h"
#include "windows/wizard/form50.h"
#include "startup/run_state.h"
#include "startup/settings_view.h"

namespace {

struct Delimiters {
    const char* left;
    const char* right;
};

// A name without a token inserts nothing: the editor's selection is the user's text, and
// replacing it with an empty token would only delete it.
void insertToken(forms::TRichEdit& editor, const Delimiters& d, const std::string& tokenName) {
    if (tokenName.empty()) return;
    editor.setSelText(d.left + tokenName + d.right);
}

}  // namespace

forms::TRichEdit* TForm13::receivingEditor(const std::string& target) {
    if (target == "Tabsheet1") return Form3b->Editor;
    if (target == "Tabsheet2") return Form3b->Editor1;
    if (target == "Tabsheet3") return Form3b->Editor2;
    if (target == "Tabsheet4") return Form50->Editor4;
    if (target == "Tabsheet5") return Form50->editor5;
    if (target == "Tabsheet6") return Form50->editor6;
    return nullptr;
}

// The token kind of the dialog's options: value or option and value, each plain or padded.
static Delimiters optionDelimiters(const TForm13& f) {
    if (f.RadioButton1->Checked()) return f.CheckBox2->Checked() ? Delimiters{"||", "||"} : Delimiters{"<<", ">>"};
    return f.CheckBox2->Checked() ? Delimiters{"%%", "%%"} : Delimiters{"&&", "&&"};
}

void TForm13::OKroutine() {
    const std::string& target = startup::run().InsertVariableTarget;
    forms::TRichEdit* editor = receivingEditor(target);
    if (!editor) return;
    // The wizard's Individual Details summary becomes an Individual Jobs band and offers its names.
    const paperwork::TokenScope scope{paperwork::TokenConverter::TextEditors, Form3b->ComboBox1->Text(),
                                      target == "Tabsheet2" || target == "Tabsheet5"};
    insertToken(*editor, optionDelimiters(*this),
                paperwork::tokenName(ComboBox1->Text(), scope, startup::settings().taxShortName()));
}

void TForm13::cconv() {
    const std::string& target = startup::run().InsertVariableTarget;
    Delimiters d = optionDelimiters(*this);
    if (target == "Tabsheet8" || target == "Tabsheet9" || target == "Tabsheet10") {
        if (report6->RadioButton1->Checked()) d = {"<<", ">>"};
        if (report6->RadioButton2->Checked()) d = {"&&", "&&"};
        if (report6->RadioButton3->Checked()) d = {"[[", "]]"};
    }
    const paperwork::TokenScope scope{paperwork::TokenConverter::GraphicDesigner, Form3b->ComboBox1->Text(),
                                      target == "Tabsheet9"};
    insertToken(*report6->Editor, d,
                paperwork::tokenName(ComboBox1->Text(), scope, startup::settings().taxShortName()));
}
