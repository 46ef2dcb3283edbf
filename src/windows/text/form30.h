#pragma once

#include "forms/form.h"

#include <array>
#include <string>

namespace forms {
class TButton;
class TGlyphBitBtn;
class TLabel;
class TRichEdit;
}  // namespace forms

// "Table Element": inserts a piece of a text table drawn with box-drawing characters (a corner, a
// join, the crossing, a line) at the caret of one text editor. Each element is the start of a
// small rich-text file in the configuration folder, copied through the clipboard with its font.
// The openers are the three band tool bars of the text report editor and the View/Edit Report
// window, through openForTarget().
class TForm30 : public forms::TForm {
public:
    explicit TForm30(forms::TComponent* owner);

    // One element: its button, the button's cell in the 4 x 4 picture grid (row and column from 1;
    // 0 for the text buttons), the file in the configuration folder and how many characters of
    // its text are inserted.
    struct Element {
        const char* button;
        int row, column;
        const char* file;
        int characters;
    };
    static const std::array<Element, 20>& elements();

    // The picture grid: row 2, column 2 has no button (BitBtn6 does not exist).
    forms::TGlyphBitBtn *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr;
    forms::TGlyphBitBtn *BitBtn5 = nullptr, *BitBtn7 = nullptr, *BitBtn8 = nullptr;
    forms::TGlyphBitBtn *BitBtn9 = nullptr, *BitBtn10 = nullptr, *BitBtn11 = nullptr, *BitBtn12 = nullptr;
    forms::TGlyphBitBtn *BitBtn13 = nullptr, *BitBtn14 = nullptr, *BitBtn15 = nullptr, *BitBtn16 = nullptr;
    // "2 Horizontal Characters" .. "20 Horizontal Characters"; Button6 is Cancel.
    forms::TButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr;
    forms::TButton* Button6 = nullptr;
    // The five-line note on the font.
    forms::TLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    // Hidden: the target, "header", "indiv", "footer" (the text report editor's bands) or "preview"
    // (the View/Edit Report window's document).
    forms::TLabel* Label1 = nullptr;
    // Hidden: the snippet holder, into which an element's file is loaded.
    forms::TRichEdit* RichEdit1 = nullptr;

    // Every element button: inserts its element (see insertElement).
    void ElementClick(forms::TObject* Sender);
    // Loads the element's file into the holder, copies its first characters to the clipboard,
    // pastes them at the target's caret (replacing a selection) and closes with OK. A missing file
    // is told, inserts nothing and leaves the clipboard and the window as they were.
    void insertElement(const Element& element);
    // The target's editor, or nullptr for a target text that names none.
    forms::TRichEdit* targetEditor() const;

    // Every opener: the target into Label1, then the modal showing; the result is not used.
    void openForTarget(const std::string& target);

private:
    void buildGrid();
    void buildButtons();
    void wire();
};

extern TForm30* Form30;
