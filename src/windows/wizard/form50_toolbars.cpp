// The three summary pages: each a rich-text editor under a formatting tool bar, with a context
// menu. The tool bars follow the selection through paperwork::RichToolbar.
#include "windows/wizard/form50.h"

#include "forms/com_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/wizard/form50_pages.h"

#include <array>

namespace {

// Used for the strip, the bar and the editor's top edge, so the three stay in line when it
// changes. Buttons are 22 high and start 2 below the bar's top, which leaves 5 under them.
constexpr int kToolBarHeight = 29;
constexpr int kToolButtonHeight = 22;

using F = TForm50;

// The member pointer lets one loop store a created button in its own TForm50 field. The caption is
// drawn on the button and also decides its width.
struct ButtonRow {
    forms::TToolButton* TForm50::*member;
    const char* name;
    const char* caption;
};

// The caption is not kept here, because the three menus share kMenuCaptions by position.
struct MenuRow {
    forms::TMenuItem* TForm50::*member;
    const char* name;
};

// Holds what differs from one summary page to the next; buildSummaryPages supplies the rest. The
// rows of kSummaries are filled by position, so a field added or moved here must be added or moved
// in all three rows.
struct SummaryParts {
    forms::TPanel* TForm50::*page;
    const char* pageName;
    // Last line of the note above the editor, finishing the sentence that the shared label begins.
    const char* noteEnd;
    forms::TRichEdit* TForm50::*editor;
    const char* editorName;
    forms::TToolBar* TForm50::*bar;
    const char* barName;
    forms::TComboBox* TForm50::*fontName;
    const char* fontNameName;
    forms::TEdit* TForm50::*fontSize;
    const char* fontSizeName;
    forms::TUpDown* TForm50::*upDown;
    const char* upDownName;
    // Cut, Copy, Undo, Paste, Bold, Italic, Underline, Align Left, Align Center, Align Right,
    // Bullets, Insert Variable.
    std::array<ButtonRow, 12> buttons;
    forms::TPopupMenu* TForm50::*popup;
    const char* popupName;
    // Clear, Cut To Clipboard, Copy To Clipboard, Paste From Clipboard.
    std::array<MenuRow, 4> menu;
};

// Read with the same index as SummaryParts::buttons, so entry 3 is the hint of each page's Paste
// button. Reordering one list without the other would put hints on the wrong buttons.
constexpr std::array<const char*, 12> kHints{"Cut Selected Item",
                                             "Copy Selected Item to Clipboard",
                                             "Undo the Last Action",
                                             "Paste Contents of Clipboard",
                                             "Bold",
                                             "Italic",
                                             "Underline",
                                             "Align Left",
                                             "Align Center",
                                             "Align Right",
                                             "Bullets",
                                             "Insert Variable"};
// Matched by index to SummaryParts::menu and shared by the three pages.
constexpr std::array<const char*, 4> kMenuCaptions{"Clear", "Cut To Clipboard", "Copy To Clipboard",
                                                   "Paste From Clipboard"};

// clang-format off
const std::array<SummaryParts, 3> kSummaries{{
    {&F::Panel16, "Panel16", "widths. This is perfectly normal.", &F::Editor4, "Editor4", &F::StandardToolBar,
     "StandardToolBar", &F::FontName, "FontName", &F::FontSize, "FontSize", &F::UpDown1, "UpDown1",
     {{{&F::CutButton, "CutButton", "Cut"}, {&F::CopyButton, "CopyButton", "Copy"},
       {&F::UndoButton, "UndoButton", "Undo"}, {&F::PasteButton, "PasteButton", "Paste"},
       {&F::BoldButton, "BoldButton", "B"}, {&F::ItalicButton, "ItalicButton", "I"},
       {&F::UnderlineButton, "UnderlineButton", "U"}, {&F::LeftAlign, "LeftAlign", "Left"},
       {&F::CenterAlign, "CenterAlign", "Center"}, {&F::RightAlign, "RightAlign", "Right"},
       {&F::BulletsButton, "BulletsButton", "Bullets"}, {&F::ToolButton3, "ToolButton3", "Variable"}}},
     &F::PopupMenu1, "PopupMenu1",
     {{{&F::Delete1, "Delete1"}, {&F::CutToClipboard1, "CutToClipboard1"}, {&F::CopyToClipboard1, "CopyToClipboard1"},
       {&F::PasteFromClipboard1, "PasteFromClipboard1"}}}},
    {&F::Panel23, "Panel23", "widths. This is perfectly normal. Please note also the headings of the table are not shown.",
     &F::editor5, "editor5", &F::ToolBar1, "ToolBar1", &F::ComboBox35, "ComboBox35", &F::Edit52, "Edit52",
     &F::UpDown2, "UpDown2",
     {{{&F::ToolButton4, "ToolButton4", "Cut"}, {&F::ToolButton5, "ToolButton5", "Copy"},
       {&F::ToolButton6, "ToolButton6", "Undo"}, {&F::ToolButton7, "ToolButton7", "Paste"},
       {&F::ToolButton13, "ToolButton13", "B"}, {&F::ToolButton14, "ToolButton14", "I"},
       {&F::ToolButton17, "ToolButton17", "U"}, {&F::ToolButton19, "ToolButton19", "Left"},
       {&F::ToolButton21, "ToolButton21", "Center"}, {&F::ToolButton22, "ToolButton22", "Right"},
       {&F::ToolButton24, "ToolButton24", "Bullets"}, {&F::ToolButton26, "ToolButton26", "Variable"}}},
     &F::PopupMenu3, "PopupMenu3",
     {{{&F::MenuItem5, "MenuItem5"}, {&F::MenuItem6, "MenuItem6"}, {&F::MenuItem7, "MenuItem7"},
       {&F::MenuItem8, "MenuItem8"}}}},
    {&F::Panel30, "Panel30", "widths. This is perfectly normal", &F::editor6, "editor6", &F::ToolBar3, "ToolBar3",
     &F::ComboBox73, "ComboBox73", &F::Edit65, "Edit65", &F::UpDown4, "UpDown4",
     {{{&F::ToolButton47, "ToolButton47", "Cut"}, {&F::ToolButton48, "ToolButton48", "Copy"},
       {&F::ToolButton49, "ToolButton49", "Undo"}, {&F::ToolButton50, "ToolButton50", "Paste"},
       {&F::ToolButton54, "ToolButton54", "B"}, {&F::ToolButton55, "ToolButton55", "I"},
       {&F::ToolButton56, "ToolButton56", "U"}, {&F::ToolButton58, "ToolButton58", "Left"},
       {&F::ToolButton59, "ToolButton59", "Center"}, {&F::ToolButton60, "ToolButton60", "Right"},
       {&F::ToolButton62, "ToolButton62", "Bullets"}, {&F::ToolButton64, "ToolButton64", "Variable"}}},
     &F::PopupMenu2, "PopupMenu2",
     {{{&F::MenuItem1, "MenuItem1"}, {&F::MenuItem2, "MenuItem2"}, {&F::MenuItem3, "MenuItem3"},
       {&F::MenuItem4, "MenuItem4"}}}},
}};
// clang-format on

}  // namespace

// Runs the same steps once for each row of kSummaries and stores the created controls in the
// form's fields through the member pointers. It assigns no event handlers itself.
void TForm50::buildSummaryPages() {
    const forms::layout::Builder ui(*this);
    for (const SummaryParts& parts : kSummaries) {
        forms::TPanel* p = wizard::makePage(*this, parts.page, parts.pageName);
        ui.label(p, nullptr, "Please make any changes here, e.g.  bold text", 16, 52);
        ui.label(p, nullptr,
                 "Please note on the following dialog box the columns on the right hand side will not line up due "
                 "to the differing variable",
                 16, 68);
        ui.label(p, nullptr, parts.noteEnd, 16, 81);
        // A tool bar lies along the top of its parent: a strip of the page holds it.
        // The strip reaches the page's right edge and the font box is narrow, so that every
        // button's caption, "Variable" the last, shows whole.
        auto* strip = ui.place<forms::TPanel>(p, nullptr, 16, 98, wizard::kPageWidth - 16, kToolBarHeight);
        // With no bevel the strip does not show as a frame around the tool bar it carries.
        strip->setBevelOuter(forms::TBevelCut::bvNone);
        auto* bar = ui.place<forms::TToolBar>(strip, parts.barName, 0, 0, wizard::kPageWidth - 16, kToolBarHeight);
        bar->setAlign(forms::TAlign::alTop);
        this->*parts.bar = bar;
        bar->setFlat(true);
        bar->setShowHint(true);
        // Running left edge of the next control on the bar; it starts again at 4 for each page.
        int left = 4;
        // Puts a control at the running left edge, 2 below the bar's top, and moves the edge past
        // it, so the order of the calls is the order on the bar. A separator is just a 6 pixel
        // gap: the 76 wide font box moves the edge by 82, the size box without a gap by 32.
        const auto advance = [&left](forms::TControl* c, bool separatorAfter) {
            c->SetBounds(left, 2, c->Width(), c->Height());
            left += c->Width() + (separatorAfter ? 6 : 0);
        };
        // Creates button i of the current row, stores it in its form field and places it. The
        // button is returned so that the caller can set what only some buttons need, such as
        // enabled or grouped.
        const auto addButton = [&](int i, forms::TToolButtonStyle style, int tag, bool separatorAfter) {
            const ButtonRow& r = parts.buttons[static_cast<std::size_t>(i)];
            // The position 0, 0 is provisional, as advance sets the real one; it keeps the width
            // given here, the caption's width plus 7.
            auto* b = ui.place<forms::TToolButton>(
                bar, r.name, 0, 0, forms::layout::Builder::captionWidth(r.caption) + 7, kToolButtonHeight);
            b->setCaption(r.caption);
            b->setHint(kHints[static_cast<std::size_t>(i)]);
            b->setShowHint(true);
            b->setStyle(style);
            b->setTag(tag);
            this->*r.member = b;
            advance(b, separatorAfter);
            return b;
        };
        constexpr auto kButton = forms::TToolButtonStyle::tbsButton;
        constexpr auto kCheck = forms::TToolButtonStyle::tbsCheck;
        // Buttons 0 to 3 are Cut, Copy, Undo and Paste. The test i == 3 serves twice: Paste alone
        // starts enabled, and the gap follows it.
        for (int i = 0; i < 4; ++i) addButton(i, kButton, 0, i == 3)->setEnabled(i == 3);
        auto* fontName = ui.combo(bar, parts.fontNameName, 0, 0, 76);
        fontName->setDropDownCount(10);
        fontName->setHint("Select Font Name");
        fontName->setShowHint(true);
        advance(fontName, true);
        auto* fontSize = ui.edit(bar, parts.fontSizeName, 0, 0, 32, "0");
        // By the VCL convention the text before the bar is the short hint and the text after it
        // the long one.
        fontSize->setHint("Font Size|Select Font Size");
        fontSize->setShowHint(true);
        // No gap here, so the arrows sit directly against the size box and the two read as one
        // control.
        advance(fontSize, false);
        auto* upDown = ui.place<forms::TUpDown>(bar, parts.upDownName, 0, 0, 16, forms::layout::Builder::kFieldHeight);
        // The arrows run from 0 to 100 and stop at either end, since wrapping is off.
        upDown->setMin(0);
        upDown->setMax(100);
        upDown->setWrap(false);
        // The size box must exist before it can be associated. The advance call comes after, so
        // the arrows' final place is the one on the bar.
        upDown->setAssociate(fontSize);
        advance(upDown, true);
        this->*parts.fontName = fontName;
        this->*parts.fontSize = fontSize;
        this->*parts.upDown = upDown;
        // Bold, Italic and Underline are check buttons because they show a state, not just an
        // action; the gap follows Underline.
        for (int i = 4; i < 7; ++i) addButton(i, kCheck, 0, i == 6);
        // The alignment group: each button's tag is its alignment (0 left, 1 right, 2 centre).
        const int alignTags[] = {0, 2, 1};
        // Button 7 (left) gets tag 0, button 8 (centre) tag 2 and button 9 (right) tag 1, so the
        // tag is not the button's position. Grouping makes the three exclude one another.
        for (int i = 7; i < 10; ++i) addButton(i, kCheck, alignTags[i - 7], i == 9)->setGrouped(true);
        // Bullets keeps a state of its own and is not grouped, so pressing it leaves the alignment
        // buttons as they are.
        addButton(10, kCheck, 0, true);
        addButton(11, kButton, 0, true);

        // The editor starts right under the strip, at 98 + 29 = 127, and ends 8 above the foot of
        // the page, with a margin of 16 on both sides.
        auto* editor = ui.place<forms::TRichEdit>(p, parts.editorName, 16, 98 + kToolBarHeight, wizard::kPageWidth - 32,
                                                  wizard::kPageHeight - 98 - kToolBarHeight - 8);
        // Lines are not wrapped, so a long one is reached with the horizontal scroll bar.
        editor->setWordWrap(false);
        editor->setScrollBars(forms::TScrollStyle::ssBoth);
        // Keeps the selection visible while the focus is in the font or size box, so the user
        // still sees what a change will apply to.
        editor->setHideSelection(false);
        this->*parts.editor = editor;

        auto* popup = create<forms::TPopupMenu>(parts.popupName);
        for (std::size_t i = 0; i < parts.menu.size(); ++i) {
            auto* m = create<forms::TMenuItem>(parts.menu[i].name);
            m->setCaption(kMenuCaptions[i]);
            // Items appear in the order they are added, so the order of parts.menu is the order on
            // screen.
            popup->Items()->Add(m);
            this->*parts.menu[i].member = m;
        }
        this->*parts.popup = popup;
        editor->setPopupMenu(popup);
    }
}
