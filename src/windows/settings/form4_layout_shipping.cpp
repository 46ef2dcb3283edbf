/*
 * Creates the controls of the shipping page on TabSheet10: a top row that picks the way of
 * calculating, and below it a price table of nine bands by ten destinations with a tax choice at
 * the end of each row. The arrays hold pointers to members of TForm4, so the loops can store each
 * new control in its own numbered field. Band and destination texts start empty and prices start
 * as "0.00"; nothing here loads settings or attaches handlers. TabSheet10 must exist before the
 * page is built.
 */
#include "windows/settings/form4.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"

#include <array>

namespace {

// These counts size the arrays and bound the loops. Raising one without adding entries would still
// compile, but the array would end in null member pointers, which the loops would then write
// through.
constexpr int kBands = 9;
constexpr int kDestinations = 10;

// Column c of the table stands at 106 + 64(c - 1), row r at 104 + 24(r - 1) (labels 2 lower).
constexpr int bandLeft(int band) { return 106 + 64 * (band - 1); }
// Both helpers count from 1, not 0. The last band stands at 106 + 64 * 8 = 618, so its 49-wide
// cell ends at 667, just left of the tax combos at 678; the last row stands at 104 + 24 * 9 = 320.
constexpr int rowTop(int row) { return 104 + 24 * (row - 1); }

// Entries run left to right, and their order must match the 92 + c used for the control names.
const std::array<forms::TLabel * TForm4::*, kBands> kBandLine1 = {
    &TForm4::Label93, &TForm4::Label94, &TForm4::Label95,  &TForm4::Label96, &TForm4::Label97,
    &TForm4::Label98, &TForm4::Label99, &TForm4::Label100, &TForm4::Label101};
const std::array<forms::TLabel * TForm4::*, kBands> kBandLine2 = {
    &TForm4::Label135, &TForm4::Label136, &TForm4::Label137, &TForm4::Label138, &TForm4::Label139,
    &TForm4::Label140, &TForm4::Label141, &TForm4::Label142, &TForm4::Label143};
// Label107 is left out on purpose of the numbering: it is a separate label made after the table,
// so the destinations jump from Label106 to Label108.
const std::array<forms::TLabel * TForm4::*, kDestinations> kDestinationLabels = {
    &TForm4::Label102, &TForm4::Label103, &TForm4::Label104, &TForm4::Label105, &TForm4::Label106,
    &TForm4::Label108, &TForm4::Label109, &TForm4::Label110, &TForm4::Label111, &TForm4::Label112};
const std::array<forms::TComboBox * TForm4::*, kDestinations> kTaxChoices = {
    &TForm4::ComboBox36, &TForm4::ComboBox37, &TForm4::ComboBox38, &TForm4::ComboBox39, &TForm4::ComboBox40,
    &TForm4::ComboBox41, &TForm4::ComboBox42, &TForm4::ComboBox43, &TForm4::ComboBox44, &TForm4::ComboBox45};
// Cost thresholds 1..9 (Label117..Label125), then weight thresholds 1..9 (Label126..Label134).
const std::array<forms::TLabel * TForm4::*, 2 * kBands> kThresholds = {
    &TForm4::Label117, &TForm4::Label118, &TForm4::Label119, &TForm4::Label120, &TForm4::Label121, &TForm4::Label122,
    &TForm4::Label123, &TForm4::Label124, &TForm4::Label125, &TForm4::Label126, &TForm4::Label127, &TForm4::Label128,
    &TForm4::Label129, &TForm4::Label130, &TForm4::Label131, &TForm4::Label132, &TForm4::Label133, &TForm4::Label134};
// Stored destination by destination: Edit47 to Edit55 are the nine bands of destination 1, and
// Edit56 starts destination 2. The source lines hold six entries each, so they do not line up with
// the rows of the table.
const std::array<forms::TEdit * TForm4::*, kBands* kDestinations> kPriceCells = {
    &TForm4::Edit47,  &TForm4::Edit48,  &TForm4::Edit49,  &TForm4::Edit50,  &TForm4::Edit51,  &TForm4::Edit52,
    &TForm4::Edit53,  &TForm4::Edit54,  &TForm4::Edit55,  &TForm4::Edit56,  &TForm4::Edit57,  &TForm4::Edit58,
    &TForm4::Edit59,  &TForm4::Edit60,  &TForm4::Edit61,  &TForm4::Edit62,  &TForm4::Edit63,  &TForm4::Edit64,
    &TForm4::Edit65,  &TForm4::Edit66,  &TForm4::Edit67,  &TForm4::Edit68,  &TForm4::Edit69,  &TForm4::Edit70,
    &TForm4::Edit71,  &TForm4::Edit72,  &TForm4::Edit73,  &TForm4::Edit74,  &TForm4::Edit75,  &TForm4::Edit76,
    &TForm4::Edit77,  &TForm4::Edit78,  &TForm4::Edit79,  &TForm4::Edit80,  &TForm4::Edit81,  &TForm4::Edit82,
    &TForm4::Edit83,  &TForm4::Edit84,  &TForm4::Edit85,  &TForm4::Edit86,  &TForm4::Edit87,  &TForm4::Edit88,
    &TForm4::Edit89,  &TForm4::Edit90,  &TForm4::Edit91,  &TForm4::Edit92,  &TForm4::Edit93,  &TForm4::Edit94,
    &TForm4::Edit95,  &TForm4::Edit96,  &TForm4::Edit97,  &TForm4::Edit98,  &TForm4::Edit99,  &TForm4::Edit100,
    &TForm4::Edit101, &TForm4::Edit102, &TForm4::Edit103, &TForm4::Edit104, &TForm4::Edit105, &TForm4::Edit106,
    &TForm4::Edit107, &TForm4::Edit108, &TForm4::Edit109, &TForm4::Edit110, &TForm4::Edit111, &TForm4::Edit112,
    &TForm4::Edit113, &TForm4::Edit114, &TForm4::Edit115, &TForm4::Edit116, &TForm4::Edit117, &TForm4::Edit118,
    &TForm4::Edit119, &TForm4::Edit120, &TForm4::Edit121, &TForm4::Edit122, &TForm4::Edit123, &TForm4::Edit124,
    &TForm4::Edit125, &TForm4::Edit126, &TForm4::Edit127, &TForm4::Edit128, &TForm4::Edit129, &TForm4::Edit130,
    &TForm4::Edit131, &TForm4::Edit132, &TForm4::Edit133, &TForm4::Edit134, &TForm4::Edit135, &TForm4::Edit136};

std::string numbered(const char* prefix, int number) { return prefix + std::to_string(number); }

}  // namespace

void TForm4::buildShippingPage() {
    Label114 = ui_.label(TabSheet10, "Label114", "Shipping", 10, 14);
    Label147 = ui_.label(TabSheet10, "Label147", "Calculation:", 10, 30);
    // The starting text repeats the first item, so the page opens on a choice that is in the list.
    ComboBox35 =
        ui_.combo(TabSheet10, "ComboBox35", 74, 18, 193,
                  {"None", "Destination", "Weight", "Cost", "Destination and Weight", "Destination and Cost"}, "None");
    Button63 = ui_.button(TabSheet10, "Button63", "Shipping Destinations...", 274, 16, 137);
    Button82 = ui_.button(TabSheet10, "Button82", "Cost Thresholds...", 418, 16, 137);
    Button83 = ui_.button(TabSheet10, "Button83", "Weight Thresholds...", 562, 16, 137);

    Label113 = ui_.label(TabSheet10, "Label113", "Weight", 106, 48);
    Label113->setFontStyle(forms::fsBold);
    // This text and the next are two lines of one heading, at the same heights (64 and 80) as the
    // two lines of each band heading.
    Label115 = ui_.label(TabSheet10, "Label115", "Weight of", 8, 64);
    Label145 = ui_.label(TabSheet10, "Label145", "Order", 8, 80);
    for (int c = 1; c <= kBands; ++c) {
        // The field comes from the array and the name from the number, each worked out separately.
        // They must agree: c = 1 gives entry 0, Label93, and the name "Label93".
        this->*kBandLine1[c - 1] = ui_.label(TabSheet10, numbered("Label", 92 + c), "", bandLeft(c), 64);
        this->*kBandLine2[c - 1] = ui_.label(TabSheet10, numbered("Label", 134 + c), "", bandLeft(c), 80);
    }
    Label146 = ui_.label(TabSheet10, "Label146", "Shipping Cost", 156, 80);
    Label116 = ui_.label(TabSheet10, "Label116", "Include Tax\x86", 678, 80);
    Label116->setFontStyle(forms::fsBold);
    // Stands at the same spot as the first destination label, since rowTop(1) + 2 is 106. That
    // label is created empty, so the two texts do not collide at first.
    Label144 = ui_.label(TabSheet10, "Label144", "Shipping Cost", 8, 106);

    for (int r = 1; r <= kDestinations; ++r) {
        // Steps over 107: r = 5 gives Label106 and r = 6 gives Label108.
        const int labelNumber = r <= 5 ? 101 + r : 102 + r;
        this->*kDestinationLabels[r - 1] = ui_.label(TabSheet10, numbered("Label", labelNumber), "", 8, rowTop(r) + 2);
        for (int c = 1; c <= kBands; ++c) {
            // Number of the Edit control, which less 47 is also its array index. For r = 2 and c =
            // 3 it is 47 + 9 + 2 = 58, entry 11; the last cell, r = 10 and c = 9, is 136, entry
            // 89.
            const int cell = 47 + 9 * (r - 1) + (c - 1);
            this->*kPriceCells[cell - 47] =
                ui_.edit(TabSheet10, numbered("Edit", cell), bandLeft(c), rowTop(r), 49, "0.00");
        }
        // "Tax..." is a prompt and not one of the two items.
        this->*kTaxChoices[r - 1] =
            ui_.combo(TabSheet10, numbered("ComboBox", 35 + r), 678, rowTop(r), 60, {"Yes", "No"}, "Tax...");
    }
    Label107 = ui_.label(TabSheet10, "Label107", "", 8, 380);
    Label107->setVisible(false);
    for (int i = 0; i < 2 * kBands; ++i) {
        // The first nine (i = 0 to 8) are cost thresholds and the rest weight thresholds. They run
        // down from 64 to 64 + 13 * 17 = 285 and are hidden at once, so they hold text without
        // showing it.
        forms::TLabel* threshold = ui_.label(TabSheet10, numbered("Label", 117 + i), "", 740, 64 + 13 * i);
        threshold->setVisible(false);
        this->*kThresholds[i] = threshold;
    }
    Label178 = ui_.label(TabSheet10, "Label178", "", 16, 400);
}
