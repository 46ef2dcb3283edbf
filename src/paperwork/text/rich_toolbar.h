#pragma once

#include <string>

namespace forms {
class TComboBox;
class TEdit;
class TRichEdit;
class TToolButton;
}  // namespace forms

// The formatting and editing tool bar of a rich-text editor: the font name and size boxes, Bold,
// Italic, Underline, the alignment group, Bullets, Cut, Copy and Undo. A window builds and wires
// its own controls; its handlers call these, which do the work on the editor.
//
// The "current text attributes" are those of the selection, or with nothing selected those the
// text typed next at the caret takes. While refresh() puts the controls in step with the selection
// the commands apply nothing, so showing a state never writes it back.
namespace paperwork {

struct RichToolbarControls {
    forms::TRichEdit* editor = nullptr;
    forms::TComboBox* fontName = nullptr;
    forms::TEdit* fontSize = nullptr;
    forms::TToolButton *bold = nullptr, *italic = nullptr, *underline = nullptr;
    // One group: each button's tag is its alignment (0 left, 1 right, 2 centre).
    forms::TToolButton *alignLeft = nullptr, *alignCentre = nullptr, *alignRight = nullptr;
    forms::TToolButton* bullets = nullptr;
    forms::TToolButton *cut = nullptr, *copy = nullptr, *undo = nullptr;
};

inline const char* const kInvalidFontName = "Invalid Input for Font Name";

class RichToolbar {
public:
    explicit RichToolbar(const RichToolbarControls& controls) : c_(controls) {}

    const RichToolbarControls& controls() const { return c_; }
    bool refreshing() const { return refreshing_; }

    // The font name box lists the screen fonts, the given default font and the fonts the document
    // uses, sorted, each once; its text stays.
    void listFonts(const std::string& defaultFont);
    // After a selection change: the style, bullet and alignment buttons down as the selection has
    // them, the size and name boxes showing its font, Cut and Copy enabled only for a selection,
    // Undo enabled. The refresh mark ends on every way out.
    void refresh();
    // At window creation: the down states only.
    void showStates();

    // A name that is not one of the box's items is refused with kInvalidFontName, even while
    // refreshing.
    void fontNameChanged();
    // The size box's text as a whole number (a conversion error otherwise).
    void fontSizeChanged();
    // Bold, Italic or Underline: the style added while the button is down, removed while up.
    void styleClicked(const forms::TToolButton& button);
    void alignClicked(const forms::TToolButton& button);
    void bulletsClicked();
    // A text change of the editor.
    void editorChanged();

    void cut();
    void copy();
    void paste();
    void undo();

private:
    void showDownStates();
    RichToolbarControls c_;
    bool refreshing_ = false;
};

}  // namespace paperwork
