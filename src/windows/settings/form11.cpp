/*
 * Builds the press and printer dialog: the name and printing method on top, one group of fields
 * for each of the three methods, and the buttons below. The constructor creates the groups before
 * it calls wire(), which dereferences controls that the group builders make. groupOf leads from
 * the method text to its group, and rateFields hands out the sixteen click rate fields in a fixed
 * order.
 */
#include "windows/settings/form11.h"

#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

TForm11* Form11 = nullptr;

namespace {

// All three groups use this one rectangle, so they lie on top of each other and a change here
// moves or resizes them together.
constexpr int kGroupLeft = 8;
constexpr int kGroupTop = 76;
constexpr int kGroupWidth = 440;
constexpr int kGroupHeight = 300;
constexpr int kLabelLeft = 12;
constexpr int kFieldLeft = 180;
constexpr int kFieldWidth = 120;
// The four tier columns of the digital group and the thresholds between them.
constexpr int kTierLeft = 184;
// The columns start at 184, 247, 310 and 373. A width of 58 leaves 5 pixels between them, and the
// last one ends at 431, inside the group's 440, so a wider step or field soon runs over the edge.
constexpr int kTierStep = 63;
constexpr int kTierWidth = 58;

// Returns the label it was given, so that creating, colouring and storing it fit in one
// expression.
forms::TLabel* red(forms::TLabel* label) {
    label->setFontColor(forms::clRed);
    return label;
}

}  // namespace

TForm11::TForm11(forms::TComponent* owner)
    : ItemDialog(owner, "TForm11", "Form11",
                 {{"Add Press/Digital Printer Detail", "Edit Press/Digital Printer Detail"},
                  {"Add Digital Printer Detail", "Edit Digital Printer Detail"}}) {
    setCaption("Add Press/Digital Printer Detail");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 457, 470);

    const forms::layout::Builder ui(*this);
    Label1 = red(ui.label(this, "Label1", "Press/Digital Printer *:", 16, 19, 150));
    Edit1 = ui.edit(this, "Edit1", 170, 16, 270);
    Edit1->setTabOrder(0);
    Label16 = red(ui.label(this, "Label16", "Printing Method *:", 16, 47, 150));
    // groupOf compares against these three texts exactly. A text reworded here alone would make it
    // return nullptr for that method.
    ComboBox3 = ui.combo(this, "ComboBox3", 170, 44, 270,
                         {"Mechanical Press", "Digital Printing", "Wide Format Printing"}, "Mechanical Press");
    ComboBox3->setTabOrder(1);

    buildDigitalGroup();
    buildMechanicalGroup();
    buildWideFormatGroup();

    ui.label(this, "Label24", "* Mandatory Fields", 16, 386)->setFontColor(forms::clRed);
    buildMarkers(ui, Label3, "Label3", 200, Label15, "Label15", 260, 386);
    Button27 = ui.button(this, "Button27", "Labor Calculator...", 16, 406, 120);
    buildButtons(ui, "OK", 280, 406);
    wire();
}

void TForm11::buildMechanicalGroup() {
    const forms::layout::Builder ui(*this);
    GroupBox1 =
        ui.group(this, "GroupBox1", "Mechanical Press Options:", kGroupLeft, kGroupTop, kGroupWidth, kGroupHeight);
    // top is the top of the field; the label goes 3 pixels lower to line up with the text inside
    // it, so the row at 24 has its label at 27. The label is returned for the rows that keep it in
    // a member, and the others drop it.
    auto row = [&](const char* labelName, const char* caption, int top) {
        return red(ui.label(GroupBox1, labelName, caption, kLabelLeft, top + 3, 160));
    };
    Label2 = row("Label2", "Hourly Charge Rate *:", 24);
    Edit2 = ui.edit(GroupBox1, "Edit2", kFieldLeft, 24, kFieldWidth);
    Label5 = row("Label5", "Max Impressions p/h *:", 52);
    Edit3 = ui.edit(GroupBox1, "Edit3", kFieldLeft, 52, kFieldWidth);
    Label4 = row("Label4", "No. of Colors *:", 80);
    ComboBox1 = ui.combo(GroupBox1, "ComboBox1", kFieldLeft, 80, kFieldWidth, forms::layout::numberItems(1, 12), "1");
    Label6 = row("Label6", "Perfecting Press *:", 108);
    ComboBox2 = ui.combo(GroupBox1, "ComboBox2", kFieldLeft, 108, kFieldWidth, {"Yes", "No"}, "Yes");
    row("Label7", "Make Plate Ready Cost *:", 136);
    Edit6 = ui.edit(GroupBox1, "Edit6", kFieldLeft, 136, kFieldWidth);
    ui.label(GroupBox1, "Label8", "Wash Up:", kLabelLeft, 167);
    row("Label9", "Light Color *:", 178);
    Edit24 = ui.edit(GroupBox1, "Edit24", kFieldLeft, 178, kFieldWidth);
    row("Label10", "Dark Color *:", 206);
    Edit25 = ui.edit(GroupBox1, "Edit25", kFieldLeft, 206, kFieldWidth);
}

void TForm11::buildDigitalGroup() {
    const forms::layout::Builder ui(*this);
    GroupBox2 =
        ui.group(this, "GroupBox2", "Digital Printing Options:", kGroupLeft, kGroupTop, kGroupWidth, kGroupHeight);
    ui.label(GroupBox2, "Label11", "Run Thresholds:", kLabelLeft, 23);
    // A threshold sits under the boundary of the two tiers it separates.
    Edit9 = ui.edit(GroupBox2, "Edit9", kTierLeft + kTierStep - 24, 20, 42, "100");
    // Works out to 184 + 126 - 24 = 286. With a width of 42 its middle is 307, in the gap between
    // the second column, which ends at 305, and the third, which starts at 310.
    Edit10 = ui.edit(GroupBox2, "Edit10", kTierLeft + 2 * kTierStep - 24, 20, 42, "250");
    Edit11 = ui.edit(GroupBox2, "Edit11", kTierLeft + 3 * kTierStep - 24, 20, 42, "500");
    ui.label(GroupBox2, "Label12", "Total Print", kLabelLeft, 50);
    // These four captions spell out the starting thresholds: 100, 250 and 500 give tiers in which
    // each begins one above the threshold before it. A new default in Edit9, Edit10 or Edit11
    // needs the matching captions changed too.
    Label22 = ui.label(GroupBox2, "Label22", "1 - 100", kTierLeft, 50, kTierWidth);
    Label23 = ui.label(GroupBox2, "Label23", "101 - 250", kTierLeft + kTierStep, 50, kTierWidth);
    Label25 = ui.label(GroupBox2, "Label25", "251 - 500", kTierLeft + 2 * kTierStep, 50, kTierWidth);
    Label27 = ui.label(GroupBox2, "Label27", "501 + ", kTierLeft + 3 * kTierStep, 50, kTierWidth);
    ui.label(GroupBox2, "Label13", "Click Through Rates", kLabelLeft, 68);

    // edits holds the addresses of the form's pointer members, not the pointers themselves, which
    // are not set yet. The loop below creates each field and stores it through that address.
    struct RateRow {
        const char* label;
        const char* caption;
        const char* field;
        std::array<forms::TEdit**, 4> edits;
    };
    const RateRow rows[] = {
        {"Label17", "B/W CTR @ 5% Coverage*:", "Edit4", {&Edit4, &Edit4a, &Edit4b, &Edit4c}},
        {"Label18", "B/W CTR @ 100% Coverage*:", "Edit7", {&Edit7, &Edit7a, &Edit7b, &Edit7c}},
        {"Label19", "Color CTR @ 5% Coverage *:", "Edit5", {&Edit5, &Edit5a, &Edit5b, &Edit5c}},
        {"Label20", "Color CTR @ 100% Coverage *:", "Edit8", {&Edit8, &Edit8a, &Edit8b, &Edit8c}},
    };
    int top = 86;
    for (const RateRow& r : rows) {
        red(ui.label(GroupBox2, r.label, r.caption, kLabelLeft, top + 3, 170));
        const std::string base = r.field;
        // The suffix names the tier, with none for the first. Row Edit7 and t = 2 give the name
        // Edit7b at left 184 + 2 * 63 = 310 and top 86 + 28 = 114, and the member of the same name
        // receives it.
        const char* suffixes[] = {"", "a", "b", "c"};
        for (int t = 0; t < 4; ++t)
            *r.edits[t] = ui.edit(GroupBox2, base + suffixes[t], kTierLeft + t * kTierStep, top, kTierWidth);
        top += 28;
    }
    ui.label(GroupBox2, "Label21", "The above rates include electricity", kLabelLeft, 204);
    const char* notes[] = {"Please note also these Click Through Rates", "are regardless of paper size. For differing",
                           "Click Through Rates for different paper sizes",
                           "please add another Digital Printer for that", "specific paper size."};
    int line = 0;
    for (const char* note : notes) {
        // The five notes become Label28 to Label32, 14 pixels apart from 226 to 282. A sixth would
        // take the name Label33, which buildWideFormatGroup already uses.
        ui.label(GroupBox2, "Label" + std::to_string(28 + line), note, kLabelLeft, 226 + 14 * line);
        ++line;
    }
}

void TForm11::buildWideFormatGroup() {
    const forms::layout::Builder ui(*this);
    GroupBox3 =
        ui.group(this, "GroupBox3", "Wide Format Printing Options:", kGroupLeft, kGroupTop, kGroupWidth, kGroupHeight);
    Label33 = red(ui.label(GroupBox3, "Label33", "Cost per Metre *:", kLabelLeft, 27, 160));
    Edit12 = ui.edit(GroupBox3, "Edit12", kFieldLeft, 24, kFieldWidth);
    // Label33 and Edit12 have the same position as Label34 and Edit13 below, so showing both pairs
    // would put one over the other.
    Label33->setVisible(false);
    Edit12->setVisible(false);
    Label34 = red(ui.label(GroupBox3, "Label34", "Setup Cost *:", kLabelLeft, 27, 160));
    Edit13 = ui.edit(GroupBox3, "Edit13", kFieldLeft, 24, kFieldWidth);
    Label14 = red(ui.label(GroupBox3, "Label14", "Max Width of Roll (mm)*:", kLabelLeft, 55, 160));
    Edit14 = ui.edit(GroupBox3, "Edit14", kFieldLeft, 52, kFieldWidth);
    ui.label(GroupBox3, "Label35", "Edit Printing Modes:", kLabelLeft, 84);
    ListBox7 = ui.place<forms::TListBox>(GroupBox3, "ListBox7", kLabelLeft, 100, 300, 150);
    ListBox1 = ui.place<forms::TListBox>(GroupBox3, "ListBox1", kLabelLeft, 100, 60, 40);
    ListBox2 = ui.place<forms::TListBox>(GroupBox3, "ListBox2", kLabelLeft + 64, 100, 60, 40);
    ListBox3 = ui.place<forms::TListBox>(GroupBox3, "ListBox3", kLabelLeft + 128, 100, 60, 40);
    // The three small lists are placed within the area of ListBox7 and would cover part of it if
    // they were shown. Being invisible does not stop them from holding items.
    for (forms::TListBox* hidden : {ListBox1, ListBox2, ListBox3}) hidden->setVisible(false);
    Button21 = ui.button(GroupBox3, "Button21", "Add Mode...", 324, 100, 100);
    Button22 = ui.button(GroupBox3, "Button22", "Edit Mode...", 324, 130, 100);
    Button23 = ui.button(GroupBox3, "Button23", "Delete Mode", 324, 160, 100);
    ui.label(GroupBox3, "Label36", "Default:", kLabelLeft, 265);
    ComboBox7 = ui.combo(GroupBox3, "ComboBox7", 70, 262, 354);
}

// Runs after every control has its starting text, so setting the defaults during construction
// cannot call a change handler while the dialog is half built.
void TForm11::wire() {
    OnShow = forms::handler(this, &TForm11::FormShow);
    ComboBox3->OnChange = forms::handler(this, &TForm11::ComboBox3Change);
    ComboBox2->OnChange = forms::handler(this, &TForm11::ComboBox2Change);
    Edit9->OnChange = forms::handler(this, &TForm11::Edit9Change);
    Edit10->OnChange = forms::handler(this, &TForm11::Edit10Change);
    Edit11->OnChange = forms::handler(this, &TForm11::Edit11Change);
    Button21->OnClick = forms::handler(this, &TForm11::Button21Click);
    Button22->OnClick = forms::handler(this, &TForm11::Button22Click);
    Button23->OnClick = forms::handler(this, &TForm11::Button23Click);
    Button27->OnClick = forms::handler(this, &TForm11::Button27Click);
    Button1->OnClick = forms::handler(this, &TForm11::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm11::Button2Click);
}

// The match is exact, including case and spaces. An empty or unknown method gives nullptr, so a
// caller has to test the result before using it.
forms::TGroupBox* TForm11::groupOf(const std::string& method) const {
    if (method == "Mechanical Press") return GroupBox1;
    if (method == "Digital Printing") return GroupBox2;
    if (method == "Wide Format Printing") return GroupBox3;
    return nullptr;
}

// Four rates of four tiers each, in the order of the rows on screen, so a field's index is row * 4
// + tier. Index 6 is Edit7b, the third tier of B/W at 100% coverage. Note that the Edit7 row comes
// before the Edit5 row; code that goes by position depends on this. The pointers are set once
// buildDigitalGroup has run.
std::array<forms::TEdit*, 16> TForm11::rateFields() const {
    return {Edit4, Edit4a, Edit4b, Edit4c, Edit7, Edit7a, Edit7b, Edit7c,
            Edit5, Edit5a, Edit5b, Edit5c, Edit8, Edit8a, Edit8b, Edit8c};
}
