/*
 * Builds a fixed-size welcome dialog in code: a greeting, three boxes of links and a closing row
 * with a check box and a Close button. The constructor sets the form's size first, then calls one
 * build method per area; each creates its controls at absolute pixel positions and stores them in
 * the form's fields. The positions come from the shared box constants, so changing one of those
 * moves several areas together. Once the controls exist, the constructor records the form's height
 * and the controls' tops, then attaches the event handlers, which depend on the fields being
 * filled.
 */
#include "windows/main/form18.h"

#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "startup/web_addresses.h"
#include "windows/main/about_layout.h"

// Starts null, and the constructor does not assign it, so it has to be set before anything uses
// the form through this pointer.
TForm18* Form18 = nullptr;

namespace {

// A text that runs a command when clicked: blue, underlined, with the hand cursor.
forms::TLabel* link(const forms::layout::Builder& ui, forms::TWinControl* parent, const char* name,
                    const std::string& caption, int left, int top, int width = -1) {
    // The default width of -1 is passed straight on to the builder; callers that need a fixed
    // clickable area give a width instead.
    forms::TLabel* l = ui.label(parent, name, caption, left, top, width);
    l->setFontColor(forms::clBlue);
    l->setFontStyle(forms::fsUnderline);
    l->setCursor(forms::TCursor::crHandPoint);
    return l;
}

forms::TLabel* heading(const forms::layout::Builder& ui, forms::TWinControl* parent, const char* name,
                       const std::string& caption, int left, int top) {
    forms::TLabel* l = ui.label(parent, name, caption, left, top);
    l->setFontStyle(forms::fsBold);
    return l;
}

// Two columns of boxes under the greeting: "Settings" above "Free Setup Support" on the left,
// "Default Paperwork (Reports)" on the right.
constexpr int kLeftBox = 16, kLeftBoxWidth = 280;
// The left box ends at 16 + 280 = 296, which leaves a 12 pixel gap before 308. This box ends at
// 308 + 376 = 684, so the 700 wide form keeps the same 16 pixel margin on both sides.
constexpr int kRightBox = 308, kRightBoxWidth = 376;
constexpr int kBoxesTop = 164;
constexpr int kSupportTop = 292;
// Both columns end here, and the check box at 436 sits 16 pixels below. The bottom row uses
// literal positions, so it does not follow if this value changes.
constexpr int kBoxesBottom = 420;

}  // namespace

TForm18::TForm18(forms::TComponent* owner) : forms::TForm(owner, "TForm18", "Form18") {
    setCaption("Welcome To Pressvane");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 700, 476);
    // Has to be set before buildSupportBox(), which uses it as the caption of the e-mail link.
    supportAddress_ = startup::web::kMakerSupportMail;

    buildGreeting();
    buildSettingsBox();
    buildPaperworkBox();
    buildSupportBox();

    const forms::layout::Builder ui(*this);
    CheckBox1 = ui.check(this, "CheckBox1", "Don't show this dialog box again", kLeftBox, 436, 220);
    Button2 = ui.button(this, "Button2", "Close", 609, 432);
    // Default and Cancel together let Enter and Esc both trigger this button's click handler.
    Button2->setDefault(true);
    Button2->setCancel(true);
    builtHeight_ = Height();
    // Pairs each control with the top it was built at, for example Button2 with 432. The loop has
    // to come after the last control is created, since one added later would have no entry. The
    // entries hold plain pointers, so they are usable just as long as the controls exist.
    for (int i = 0; i < ControlCount(); ++i) builtTops_.emplace_back(Controls(i), Controls(i)->Top());
    // Comes last because it dereferences the control fields; it also means that none of these
    // handlers can run while the form is half built.
    wire();
}

void TForm18::buildGreeting() {
    const forms::layout::Builder ui(*this);
    Image1 = ui.place<forms::TImage>(this, "Image1", 0, 0, 700, 44);
    Image1->setStretch(true);
    about::drawMark(*Image1, "Quellvane");
    // The image covers the same strip as Label1, so hiding it leaves the plain text title showing
    // there.
    Image1->setVisible(false);
    Label1 = ui.place<forms::TLabel>(this, "Label1", 16, 12, 400, 24);
    Label1->setCaption("Welcome To Pressvane");
    Label1->setFontSize(14);
    Label1->setFontStyle(forms::fsBold);

    // 700 minus a 16 pixel margin on each side, so these lines end level with the right box at
    // 684.
    constexpr int kLineWidth = 668;
    Label29 = ui.label(this, "Label29", "", 16, 44, kLineWidth);
    Label30 = ui.label(this, "Label30", "", 16, 60, kLineWidth);
    Label31 = ui.label(this, "Label31", "", 16, 76, kLineWidth);
    Label33 = ui.label(this, "Label33", "version from", 16, 92, 74);
    // Label33 ends at 16 + 74 = 90, so the link starts 2 pixels after it and the two read as one
    // line.
    Label34 = link(ui, this, "Label34", startup::web::kProductPage, 92, 92, 300);

    Memo1 = ui.place<forms::TMemo>(this, "Memo1", 16, 116, kLineWidth, 38);
    // Read-only, out of the tab order and in the button face colour, the memo looks like static
    // text rather than an input field.
    Memo1->setReadOnly(true);
    Memo1->setTabStop(false);
    Memo1->setColor(forms::clBtnFace);
    Memo1->Lines().Add(
        "Before you get started you may want to set this software up for your company. To setup your settings, "
        "costs & default");
    Memo1->Lines().Add(
        "paperwork, please click on the links below. You can also modify these details at a later stage.");
}

void TForm18::buildSettingsBox() {
    const forms::layout::Builder ui(*this);
    // The height is 292 - 164 - 8 = 120, so the box ends at 284 and leaves 8 pixels above the
    // support box.
    Shape1 = ui.place<forms::TShape>(this, "Shape1", kLeftBox, kBoxesTop, kLeftBoxWidth, kSupportTop - kBoxesTop - 8);
    Label2 = heading(ui, this, "Label2", "Settings", kLeftBox + 8, kBoxesTop + 6);
    // Holds the addresses of the fields, so the loop below fills the fields themselves. The three
    // arrays are matched by index and must stay in the same order and length.
    forms::TLabel** links[] = {&Label4, &Label5, &Label13, &Label14};
    const char* names[] = {"Label4", "Label5", "Label13", "Label14"};
    const char* captions[] = {"Change Default Settings", "Change Default Costs", "Import Address Book",
                              "Next Available Job No"};
    // Rows are 22 pixels apart, at 192, 214, 236 and 258, so a fifth would start at 280 and run
    // past the box's bottom edge at 284.
    for (int i = 0; i < 4; ++i)
        *links[i] = link(ui, this, names[i], captions[i], kLeftBox + 16, kBoxesTop + 28 + 22 * i);
}

void TForm18::buildPaperworkBox() {
    const forms::layout::Builder ui(*this);
    constexpr int left = kRightBox + 8;
    Shape2 = ui.place<forms::TShape>(this, "Shape2", kRightBox, kBoxesTop, kRightBoxWidth, kBoxesBottom - kBoxesTop);
    Label3 = heading(ui, this, "Label3", "Default Paperwork (Reports)", left, kBoxesTop + 6);
    Label6 = ui.label(this, "Label6", "There are none different reports already setup", left, kBoxesTop + 28,
                      kRightBoxWidth - 16);
    Label7 = ui.label(this, "Label7", "To change these, please click on the links below:", left, kBoxesTop + 48,
                      kRightBoxWidth - 16);
    // Slots 1 to 4 in the first column, 5 to 8 in the second.
    forms::TLabel** links[] = {&Label8, &Label15, &Label10, &Label26, &Label27, &Label9, &Label28, &Label32};
    const char* names[] = {"Label8", "Label15", "Label10", "Label26", "Label27", "Label9", "Label28", "Label32"};
    constexpr int kColumnWidth = 176;
    // i / 4 picks the column and i % 4 the row: i = 5 gives "Report 6" on Label9, in the second
    // column (left 500) and second row (top 260). The captions are numbered by slot, not by label
    // name.
    for (int i = 0; i < 8; ++i)
        *links[i] = link(ui, this, names[i], "Report " + std::to_string(i + 1), left + 8 + (i / 4) * kColumnWidth,
                         kBoxesTop + 72 + 24 * (i % 4), kColumnWidth - 8);
    const std::string more = "To add more reports ";
    // No width is given here; the link after it is placed from the measured width of this text, so
    // rewording the text moves the link too.
    Label11 = ui.label(this, "Label11", more, left, kBoxesTop + 180);
    Label12 = link(ui, this, "Label12", "Please Click Here", left + forms::layout::Builder::captionWidth(more) - 8,
                   kBoxesTop + 180);
}

void TForm18::buildSupportBox() {
    const forms::layout::Builder ui(*this);
    constexpr int left = kLeftBox + 8;
    Shape3 = ui.place<forms::TShape>(this, "Shape3", kLeftBox, kSupportTop, kLeftBoxWidth, kBoxesBottom - kSupportTop);
    Label16 = heading(ui, this, "Label16", "Free Setup Support", left, kSupportTop + 6);
    Label17 = ui.label(this, "Label17", "Would you like free help to set up this software?", left, kSupportTop + 28,
                       kLeftBoxWidth - 16);
    Label18 = ui.label(this, "Label18", "E-mail us your telephone number and time zone", left, kSupportTop + 44,
                       kLeftBoxWidth - 16);
    Label19 = ui.label(this, "Label19", "and we will call you back:", left, kSupportTop + 60, kLeftBoxWidth - 16);
    Label25 = link(ui, this, "Label25", supportAddress_, left, kSupportTop + 88, kLeftBoxWidth - 16);
}

// Connects the form's events and the clicks of the links and the Close button to methods of this
// object. A link without an entry here would still look clickable but do nothing.
void TForm18::wire() {
    OnShow = forms::handler(this, &TForm18::FormShow);
    OnMouseMove = forms::handler(this, &TForm18::FormMouseMove);
    Button2->OnClick = forms::handler(this, &TForm18::Button2Click);
    Label4->OnClick = forms::handler(this, &TForm18::Label4Click);
    Label5->OnClick = forms::handler(this, &TForm18::Label5Click);
    Label13->OnClick = forms::handler(this, &TForm18::Label13Click);
    Label14->OnClick = forms::handler(this, &TForm18::Label14Click);
    Label8->OnClick = forms::handler(this, &TForm18::Label8Click);
    Label15->OnClick = forms::handler(this, &TForm18::Label15Click);
    Label10->OnClick = forms::handler(this, &TForm18::Label10Click);
    Label26->OnClick = forms::handler(this, &TForm18::Label26Click);
    Label27->OnClick = forms::handler(this, &TForm18::Label27Click);
    Label9->OnClick = forms::handler(this, &TForm18::Label9Click);
    Label28->OnClick = forms::handler(this, &TForm18::Label28Click);
    Label32->OnClick = forms::handler(this, &TForm18::Label32Click);
    Label12->OnClick = forms::handler(this, &TForm18::Label12Click);
    Label25->OnClick = forms::handler(this, &TForm18::Label25Click);
    Label34->OnClick = forms::handler(this, &TForm18::Label34Click);
}

// Index 0 is slot 1 and index 7 is slot 8, in the same order as the array in buildPaperworkBox().
// The two lists are written out separately, so a change to one has to be made in the other, or an
// index would point at the wrong report link.
std::vector<forms::TLabel*> TForm18::reportLinks() const {
    return {Label8, Label15, Label10, Label26, Label27, Label9, Label28, Label32};
}
