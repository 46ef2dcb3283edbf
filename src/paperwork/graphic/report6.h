#pragma once

#include "forms/form.h"
#include "forms/types.h"

#include <string>
#include <vector>

namespace forms {
class TButton;
class TColorDialog;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TRadioButton;
class TRichEdit;
class TToolBar;
class TToolButton;
class TUpDown;
}  // namespace forms

// "Text Properties": writes and formats a text of the designer. "Insert Text/Variable..." and
// "Edit Text/Variable..." of the designer prepare it and show it modally, and the table dialog
// opens it for one of its cells (prepareForCell); after OK each caller runs OKroutine. A merge
// variable is picked in ComboBox3 and put at the caret by "Add Variable" in the token form of
// RadioButton1-3. The toolbar formats the whole text; a pool text holds one font.
class Treport6 : public forms::TForm {
public:
    explicit Treport6(forms::TComponent* owner);

    // The placeholder of a new text, removed by the first key and by "Add Variable".
    static constexpr const char* kPlaceholder = "Please enter text";

    forms::TToolBar* StandardToolBar = nullptr;
    forms::TToolButton *CutButton = nullptr, *CopyButton = nullptr, *UndoButton = nullptr, *PasteButton = nullptr;
    forms::TComboBox* FontName = nullptr;
    forms::TEdit* FontSize = nullptr;
    forms::TUpDown* UpDown1 = nullptr;
    // Bold, Italic, Underline and strike-out (ToolButton4); each shows whether its style is on for
    // the whole text.
    forms::TToolButton *BoldButton = nullptr, *ItalicButton = nullptr, *UnderlineButton = nullptr,
                       *ToolButton4 = nullptr;
    forms::TToolButton* ToolButton1 = nullptr;  // the text colour
    forms::TToolButton *LeftAlign = nullptr, *CenterAlign = nullptr, *RightAlign = nullptr;
    forms::TToolButton* ToolButton3 = nullptr;  // "Insert Variable"
    forms::TRichEdit* Editor = nullptr;
    forms::TGroupBox* GroupBox3 = nullptr;  // "Add Variable:"
    forms::TLabel* Label3 = nullptr;
    forms::TComboBox* ComboBox3 = nullptr;
    forms::TRadioButton* RadioButton1 = nullptr;  // the value only
    forms::TRadioButton* RadioButton2 = nullptr;  // the option and its value
    forms::TRadioButton* RadioButton3 = nullptr;  // the value only for a run quantity above 0
    forms::TButton* Button4 = nullptr;            // "Add Variable"
    forms::TButton* Button3 = nullptr;            // "More Info..."
    forms::TGroupBox* GroupBox2 = nullptr;        // "Position:"
    forms::TLabel* Label4 = nullptr;
    forms::TEdit* Edit3 = nullptr;  // the X anchor, from the section's origin
    forms::TLabel* Label5 = nullptr;
    forms::TEdit* Edit4 = nullptr;  // the top, from the section's origin
    forms::TButton* Button1 = nullptr;
    forms::TButton* Button2 = nullptr;
    forms::TColorDialog* ColorDialog1 = nullptr;
    // Hidden: each line is measured in this label's font, the chosen name and size, regular.
    forms::TLabel* Label1 = nullptr;
    // Empty for a canvas text; the cell's name ("richedit" and its number) while the table dialog
    // has the dialog edit one of its cells, which is the reduced cell mode of OKroutine.
    forms::TLabel* Label2 = nullptr;

    // A variable is chosen in the list and not yet added.
    bool PendingVariable = false;
    // The styles the toggles hold on for the whole text.
    forms::TFontStyles StyleToggles = 0;

    // Prepares the dialog for a cell of the table dialog: Label2 the cell's name, no toolbar, the
    // position fields "0" and disabled, the editor holding the cell's lines in the table's font,
    // aligned left (the first column's cells) or right.
    void prepareForCell(const std::string& cellName, const forms::TRichEdit& cell, const forms::TFont& font,
                        bool leftAligned);
    // Runs after OK: on the canvas the designer's CurrentElement takes the text, font and
    // alignment and is placed at the position; in cell mode the editor's lines replace the cell's
    // (the designer's CurrentElement). The editor is emptied either way.
    void OKroutine();

    void FormShow(forms::TObject* Sender);
    void ComboBox3Change(forms::TObject* Sender);
    void RadioButton1Click(forms::TObject* Sender);
    void Button4Click(forms::TObject* Sender);
    void Button3Click(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);
    void Edit3Change(forms::TObject* Sender);
    void CutButtonClick(forms::TObject* Sender);
    void CopyButtonClick(forms::TObject* Sender);
    void PasteButtonClick(forms::TObject* Sender);
    void UndoButtonClick(forms::TObject* Sender);
    void FontNameChange(forms::TObject* Sender);
    void FontSizeChange(forms::TObject* Sender);
    void BoldButtonClick(forms::TObject* Sender);
    void ToolButton1Click(forms::TObject* Sender);
    void LeftAlignClick(forms::TObject* Sender);
    void EditorChange(forms::TObject* Sender);
    void EditorKeyPress(forms::TObject* Sender, char& Key);
    void EditorSelectionChange(forms::TObject* Sender);

private:
    void buildToolbar();
    void buildVariables();
    void buildPosition();
    void wire();
    // Applies a change of font to the whole text, keeping the selection, then to the selection
    // (or the text typed next).
    template <class Apply>
    void applyToText(Apply&& apply);
    // Set while the toolbar is brought in line with the selection: its handlers ignore changes.
    bool updating_ = false;
};

extern Treport6* report6;

namespace paperwork {

// The widest of the lines in a font, at least 10 pixels.
int widestLine(const forms::TFont& font, const std::vector<std::string>& lines);
// The cells of the table dialog's first, wide column, whose texts are left-aligned.
bool isFirstColumnCell(const std::string& cellName);

}  // namespace paperwork
