#pragma once

#include "forms/form.h"
#include "forms/types.h"

#include <functional>
#include <string>
#include <vector>

namespace forms {
class TButton;
class TColorDialog;
class TComboBox;
class TControl;
class TEdit;
class TGroupBox;
class TLabel;
class TRadioButton;
class TRichEdit;
class TToolBar;
class TToolButton;
class TUpDown;
}  // namespace forms

// "Text Properties": the one layout, toolbar, editor and OK checks of the designer's text dialog
// (Treport6) and the preview's (Treport6p). A merge variable is picked in ComboBox3 and put at the
// caret by "Add Variable" in the token form of RadioButton1-3; the toolbar formats the whole text,
// which holds one font. Each window says what differs: the caption of the second token form and
// whether the variable group can be used at all.
namespace paperwork {

struct TextDialogKind {
    const char* optionTokenCaption;
    // False: the variable group and the toolbar's "Add Variable" are disabled for good, so a
    // variable is only written by typing its token.
    bool variablesOffered;
};

class TextPropertiesDialog : public forms::TForm {
public:
    TextPropertiesDialog(forms::TComponent* owner, std::string className, std::string name, const TextDialogKind& kind);

    // The placeholder of a new text, removed by the first key and by "Add Variable".
    static constexpr const char* kPlaceholder = "Please enter text";
    static constexpr const char* kInsertCaption = "Insert Text/Variable";
    static constexpr const char* kEditCaption = "Edit Text/Variable";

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
    forms::TEdit* Edit3 = nullptr;  // the X anchor, from the page's origin
    forms::TLabel* Label5 = nullptr;
    forms::TEdit* Edit4 = nullptr;  // the top, from the page's origin
    forms::TButton* Button1 = nullptr;
    forms::TButton* Button2 = nullptr;
    forms::TColorDialog* ColorDialog1 = nullptr;
    // Hidden: each line is measured in this label's font, the chosen name and size, regular.
    forms::TLabel* Label1 = nullptr;
    // Empty for a canvas text; the cell's name while the designer's table dialog has the dialog
    // edit one of its cells.
    forms::TLabel* Label2 = nullptr;

    // A variable is chosen in the list and not yet added.
    bool PendingVariable = false;
    // The styles the toggles hold on for the whole text.
    forms::TFontStyles StyleToggles = 0;

    // A blank new text: styles off, aligned left, the placeholder in the font name and size given,
    // in black, the position "0", "0" and disabled, the toolbar shown.
    void prepareInsert(const std::string& fontName, int size);
    // An existing text: its lines, font, style and alignment, its X anchor and top in the position
    // fields, which are enabled.
    void prepareEdit(const forms::TRichEdit& text, forms::TAlignment alignment, int x, int y);
    // The alignment of the pressed button.
    forms::TAlignment chosenAlignment() const;
    // The size field as a number, 10 while it holds none.
    int chosenSize() const;
    // Applies the dialog to a text on a canvas whose origin marker is origin: the editor's font
    // with the chosen name and size, the editor's lines (replaceLines puts them in), the place
    // from the position fields under the alignment the text had (present), then the chosen
    // alignment and the dialog's own width and height for the lines. The editor is emptied.
    // Returns the chosen alignment.
    forms::TAlignment applyToCanvasText(forms::TRichEdit& text, const forms::TControl& origin,
                                        forms::TAlignment present,
                                        const std::function<void(forms::TRichEdit&)>& replaceLines);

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

protected:
    // Puts the size into the size field without applying it to the text.
    void showSize(int size);

private:
    void buildToolbar();
    void buildVariables(const TextDialogKind& kind);
    void buildPosition();
    void wire();
    // Applies a change of font to the whole text, keeping the selection, then to the selection
    // (or the text typed next).
    template <class Apply>
    void applyToText(Apply&& apply);
    // Set while the toolbar is brought in line with the selection: its handlers ignore changes.
    bool updating_ = false;
};

// The widest of the lines in a font, at least 10 pixels.
int widestLine(const forms::TFont& font, const std::vector<std::string>& lines);

}  // namespace paperwork
