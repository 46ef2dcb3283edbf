#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TCheckBox;
class TComboBox;
class TGroupBox;
class TLabel;
class TRadioButton;
class TRichEdit;
}  // namespace forms

// "Insert Variable": the user picks a merge variable by its display name and the kind of token;
// the text report editor and the report wizard fill its list (paperwork::variableset1a and the
// others), show it modally and call OKroutine after OK. The graphic designer's text dialog does
// not show it: it copies its own choice into ComboBox1 and calls cconv. Created once; the options
// keep their last state from one use to the next.
class TForm13 : public forms::TForm {
public:
    explicit TForm13(forms::TComponent* owner);

    forms::TLabel* Label1 = nullptr;
    // The display name; its items are the list of the last fill.
    forms::TComboBox* ComboBox1 = nullptr;
    // A frame round the options; the radio buttons and the check box are the window's own.
    forms::TGroupBox* RadioGroup1 = nullptr;
    forms::TRadioButton* RadioButton1 = nullptr;  // the value only
    forms::TRadioButton* RadioButton2 = nullptr;  // the option and its value
    forms::TCheckBox* CheckBox2 = nullptr;        // padding
    forms::TButton* Button1 = nullptr;            // "Ok"
    forms::TButton* Button2 = nullptr;            // "Cancel"

    // Typing a text that is none of the items: "Invalid Input for Variable Name".
    void ComboBox1Change(forms::TObject* Sender);
    // "Ok": an item must be chosen ("Invalid Input" otherwise); closes with mrOk.
    void Button1Click(forms::TObject* Sender);

    // Puts the chosen variable's token into the editor named by InsertVariableTarget (the text
    // report editor's three bands, the wizard's three summaries), replacing its selection. A name
    // without a token leaves the editor as it was.
    void OKroutine();
    // The same for the graphic designer's text dialog: the token kind comes from its own options
    // and the token goes into its editor.
    void cconv();

private:
    void buildControls();
    void wire();
    // The editor that InsertVariableTarget names for OKroutine, or nullptr.
    static forms::TRichEdit* receivingEditor(const std::string& target);
};

extern TForm13* Form13;
