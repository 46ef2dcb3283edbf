/*
 * Lays out the Settings Details dialog and supplies the shared helpers for its settings lists. The
 * constructor makes the frame and pages first, then fills each page, then attaches the handlers.
 * Each list group is stacked from the bottom up: a button row, the default combos above it, and
 * the name list in the space left. The helpers store the controls they create in the form's
 * members or return them, and other code can also find them by component name.
 */
#include "windows/settings/form4.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/text.h"

// Stays null until code outside the constructor assigns it.
TForm4* Form4 = nullptr;

namespace {

constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 640;
constexpr int kPagesHeight = 536;
constexpr int kRowPitch = 25;

}  // namespace

TForm4::TForm4(forms::TComponent* owner) : forms::TForm(owner, "TForm4", "Form4") {
    setCaption("Settings Details");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, kWindowWidth, kWindowHeight);

    // buildFrame must run first because the tab sheets that parent the other controls are null
    // before it. The wire calls come last because they need the finished controls;
    // wireStockDialogs, for one, adds a button to the stock group.
    buildFrame();
    buildGeneralPage();
    buildCompanyPage();
    buildPrintingPage();
    buildStockPage();
    buildBleedPage();
    buildDocketBooksPage();
    buildInkPage();
    buildCustomPage();
    buildFinishingPage();
    buildPackagingPage();
    buildShippingPage();
    buildVariableLengthsPage();
    wireFolderMove();
    wireNameLists();
    wireDetails();
    wireShipping();
    wireStockDialogs();
    wirePressDialogs();
    wireCostDialogs();
    wireDeletes();
}

// The pages are created in tab order, so the page control lists them as the user sees them, and
// the first, "General", is the one shown.
void TForm4::buildFrame() {
    PageControl1 = ui_.place<forms::TPageControl>(this, "PageControl1", 4, 4, kWindowWidth - 16, kPagesHeight);
    forms::layout::addPages(*this, PageControl1,
                            {
                                {TabSheet7, "TabSheet7", "General"},
                                {TabSheet8, "TabSheet8", "Company Details && System"},
                                {TabSheet2, "TabSheet2", "Printing"},
                                {TabSheet3, "TabSheet3", "Stock"},
                                {TabSheet12, "TabSheet12", "Bleed"},
                                {TabSheet4, "TabSheet4", "Docket Books"},
                                {TabSheet5, "TabSheet5", "Ink"},
                                {TabSheet11, "TabSheet11", "Custom"},
                                {TabSheet6, "TabSheet6", "Finishing"},
                                {TabSheet1, "TabSheet1", "Packaging && Delivery"},
                                {TabSheet10, "TabSheet10", "Shipping"},
                                {TabSheet9, "TabSheet9", "Variable Lengths"},
                            });

    // 536 + 10 = 546, which is 6 pixels below the page control, whose top is at 4.
    const int bottom = kPagesHeight + 10;
    Label148 = ui_.label(this, "Label148", "", 8, bottom);
    Label159 =
        ui_.label(this, "Label159", "Please note that all costs should include all labour, material and service costs",
                  8, bottom + 18);
    Label87 = ui_.label(this, "Label87", "*", 8, bottom + 40);
    Label87->setFontColor(forms::clRed);
    Label88 = ui_.label(this, "Label88", " Mandatory Fields", 16, bottom + 40);
    Label88->setFontColor(forms::clRed);
    Label198 = ui_.label(this, "Label198", "", 400, bottom + 40);
    Label198->setVisible(false);

    // Unlike Cancel, OK gets no modal result here, since the window may close with OK only after
    // its check has passed.
    Button4 = ui_.button(this, "Button4", "OK", kWindowWidth - 200, bottom + 24, 80);
    Button4->setDefault(true);
    Button5 = ui_.button(this, "Button5", "Cancel", kWindowWidth - 110, bottom + 24, 80);
    Button5->setCancel(true);
    Button5->setModalResult(forms::mrCancel);
}

// Row 2, column 3 gives 47 + 9 + 2 = 58, so "Edit58". Callers must keep to rows 1..10 and columns
// 1..9: row 1, column 10 would give Edit56, the first cell of row 2. The result is null when no
// edit has that name.
forms::TEdit* TForm4::priceCell(int row, int column) const {
    const std::string name = "Edit" + rtl::IntToStr(47 + 9 * (row - 1) + (column - 1));
    return dynamic_cast<forms::TEdit*>(FindComponent(name));
}

forms::TGroupBox* TForm4::listFrame(forms::TWinControl* parent, const char* name, const std::string& caption, int left,
                                    int top) {
    return ui_.group(parent, name, caption, left, top, kListGroupWidth, kListGroupHeight);
}

namespace {

int buttonsTop(const forms::TControl* frame) { return frame->Height() - forms::layout::Builder::kButtonHeight - 8; }

// Top of the block of default combos. Two defaults start it 2 * 25 + 2 = 52 pixels above the
// buttons.
int defaultsTop(const forms::TControl* frame, int defaults) { return buttonsTop(frame) - kRowPitch * defaults - 2; }

}  // namespace

// The list ends 4 pixels above the combo block (18 + height), so `defaults` must match the count
// passed to defaultCombo for the same frame.
forms::TListBox* TForm4::nameList(forms::TGroupBox* frame, const char* name, int defaults) {
    return ui_.place<forms::TListBox>(frame, name, 8, 18, frame->Width() - 16, defaultsTop(frame, defaults) - 22);
}

void TForm4::columns(forms::TGroupBox* frame, const forms::TListBox* names, const std::string& letters,
                     std::initializer_list<forms::TListBox**> slots) {
    // Letters pair with slots by position, so there must be at least as many letters as slots.
    // ListBox6 with 'a' becomes "ListBox6a".
    auto letter = letters.begin();
    for (forms::TListBox** slot : slots) {
        auto* column = ui_.place<forms::TListBox>(frame, names->Name() + *letter++, names->Left(), names->Top(),
                                                  names->Width(), names->Height());
        column->setVisible(false);
        *slot = column;
    }
}

forms::TComboBox* TForm4::defaultCombo(forms::TGroupBox* frame, const char* name, const std::string& caption, int row,
                                       int defaults) {
    // Rows count from 0; with two defaults, rows 0 and 1 sit 50 and 25 pixels above the buttons.
    const int top = defaultsTop(frame, defaults) + kRowPitch * row + 2;
    forms::TComboBox* c = ui_.combo(frame, name, 88, top, frame->Width() - 96);
    plainLabel(frame, caption, 8, top + 4, c);
    return c;
}

void TForm4::hideWithCaption(forms::TWinControl* field) {
    field->setVisible(false);
    // Captions are recognised by their focus control, so only labels linked to the field and
    // sharing its parent are hidden.
    for (forms::TControl* sibling : field->Parent()->children())
        if (auto* l = dynamic_cast<forms::TLabel*>(sibling); l && l->FocusControl() == field) l->setVisible(false);
}

void TForm4::itemButtons(forms::TGroupBox* frame,
                         std::initializer_list<std::pair<forms::TButton**, const char*>> buttons,
                         std::initializer_list<const char*> captions) {
    // Always a third of the row, even for fewer buttons. A 240-pixel frame gives 72-pixel buttons
    // at 8, 84 and 160, leaving 8 pixels at the right.
    const int width = (frame->Width() - 24) / 3;
    int left = 8;
    auto caption = captions.begin();
    for (const auto& [slot, name] : buttons) {
        *slot = ui_.button(frame, name, *caption++, left, buttonsTop(frame), width);
        left += width + 4;
    }
}

forms::TLabel* TForm4::plainLabel(forms::TWinControl* parent, const std::string& text, int left, int top,
                                  forms::TWinControl* field) {
    // Numbering starts at 204, just above Label203, the highest label member, so generated names
    // don't clash with those.
    const std::string name = "Label" + rtl::IntToStr(nextLabelNumber_++);
    forms::TLabel* l = ui_.label(parent, name, text, left, top);
    l->setFocusControl(field);
    return l;
}
