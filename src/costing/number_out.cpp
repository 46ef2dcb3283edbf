/*
 * Works out how many press sheets come out of the stock and how many final pieces out of the
 * printed sheet, with the cuts each stage takes, and puts the figures in the Run Details window.
 * Sizes are read from the window and the settings into whole millimetres, then a grid count in two
 * orientations is made for both stages. Depending on the slot's state and the caller's prompt, the
 * counts are written silently, written with warnings or offered as a question. Cost rows are
 * tallied afterwards, even when the counts could not be worked out.
 */
#include "costing/number_out.h"

#include "costing/item_view.h"
#include "costing/press_type.h"
#include "costing/shared_rules.h"
#include "costing/size_text.h"
#include "costing/tallies.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "rtl/errors.h"
#include "rtl/text.h"
#include "startup/run_flags_view.h"
#include "startup/settings_view.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace costing {

namespace {

// The press sheet and final piece sizes are divisors in stageCount, so workOutCounts turns back
// when one of them is 0. A stock size or printable area of 0 is allowed and simply counts 0.
struct ItemSizes {
    int s1 = 0, s2 = 0;  // stock sheet, or the media roll (length, width)
    int p1 = 0, p2 = 0;  // sheet through the press
    int a1 = 0, a2 = 0;  // printable area inside the bleed
    int f1 = 0, f2 = 0;  // flat final piece
};

// The final size of these is the folded size: the flat piece is twice as large along its shorter
// side.
bool isFoldedProduct(const std::string& d) {
    return d == "Magazines" || d == "Magazine" || d == "Book Cover" || d == "Book (Without Cover)" ||
           d == "Books (Without Cover)" || d == "Booklet" || d == "Booklets" || d == "Books, Booklets and Magazines";
}

// The last item equal to the combo's text among its first `limit` items; -1 when none.
int lastChoice(const forms::TComboBox* combo, int limit) {
    // Searching from the end makes the last of duplicate texts win. The limit is capped at the
    // list's own length, and an empty list gives -1.
    const forms::TStringList& items = combo->Items();
    for (int i = std::min(limit, items.Count()) - 1; i >= 0; --i)
        if (items[i] == combo->Text()) return i;
    return -1;
}

int lastChoice(const forms::TComboBox* combo) { return lastChoice(combo, combo->Items().Count()); }

// False when the list holds no entry at the position.
bool stockSheet(ItemSizes& z) {
    const RunDetailsView editor;
    // A text that matches no press falls back to the first one, as max turns -1 into 0. The
    // position in the combo serves as the position in the settings, so the two lists must keep the
    // same order.
    const int press = std::max(0, lastChoice(&editor.comboBox("ComboBox41"), startup::settings().pressNames().Count()));
    if (isWideFormat(PressType(press))) {
        const int media = std::max(0, lastChoice(&editor.comboBox("ComboBox70")));
        const forms::TStringList& widths = startup::settings().media().width;
        const forms::TStringList& lengths = startup::settings().media().length;
        // Width and length are separate lists, so the position is checked against both before
        // either is read.
        if (media >= widths.Count() || media >= lengths.Count()) return false;
        const bool metric = metricSettings();
        z.s1 = mediaRollLengthMm(lengths[media], metric);
        z.s2 = mediaRollWidthMm(widths[media], metric);
        return true;
    }
    const int stock = std::max(0, lastChoice(&editor.comboBox("ComboBox2")));
    const forms::TStringList& sizes = startup::settings().stock().size;
    if (stock >= sizes.Count()) return false;
    z.s1 = getmmsizex(sizes[stock]);
    z.s2 = getmmsizey(sizes[stock]);
    return true;
}

// Gives nothing when the stock has no settings entry or a size text does not convert; the caller
// then leaves the boxes untouched and shows no message.
std::optional<ItemSizes> readSizes() {
    const RunDetailsView editor;
    ItemSizes z;
    try {
        if (!stockSheet(z)) return std::nullopt;
        z.p1 = getmmsizex(editor.text("ComboBox22"));
        z.p2 = getmmsizey(editor.text("ComboBox22"));
        const bool metric = metricSettings();
        // Bleeds wider than the sheet give 0 instead of a negative area, which later counts as no
        // pieces.
        z.a1 = std::max(0, z.p1 - bleedPairMm(editor.text("Edit171"), editor.text("Edit172"), metric));
        z.a2 = std::max(0, z.p2 - bleedPairMm(editor.text("Edit173"), editor.text("Edit174"), metric));
        z.f1 = getmmsizex(editor.text("ComboBox48"));
        z.f2 = getmmsizey(editor.text("ComboBox48"));
    } catch (const rtl::EConvertError&) {
        return std::nullopt;
    }
    if (isFoldedProduct(editor.text("ComboBox1"))) {
        // A folded 210 x 297 becomes 420 x 297 flat. A square piece is doubled along its first
        // side.
        if (z.f1 <= z.f2)
            z.f1 *= 2;
        else
            z.f2 *= 2;
    }
    return z;
}

// The fresh defaults of a new sheet get their counts without a word, zero counts included.
bool quietWay() {
    const int slot = RunDetailsView().currentSlotNumber();
    // A slot just loaded is never quiet. The range check also protects the index below, which
    // starts at 0 while slot numbers start at 1.
    if (startup::runFlags().SlotJustLoaded || slot < 1 || slot > jobs::kSlotCount) return false;
    return jobs::slotStore().SlotFreshDefaults[static_cast<std::size_t>(slot - 1)];
}

void warn(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtWarning, forms::mbOK); }

// One count in the asking way: a warning for 0, a question where the caller wants one.
void offerCount(forms::TComboBox* box, std::int64_t count, bool ask, const std::string& zeroWarning,
                const std::string& question) {
    // The box keeps its former text when the count is 0 or the question is not answered with Yes.
    const std::string text = rtl::IntToStr(count);
    if (count == 0) {
        warn(zeroWarning);
    } else if (!ask || forms::MessageDlg(question + text + "?", forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) ==
                           forms::mrYes) {
        box->setText(text);
    }
}

void workOutCounts(int prompt) {
    const RunDetailsView editor;
    const std::optional<ItemSizes> z = readSizes();
    if (!z) return;
    const bool quiet = quietWay();
    // This must come before stageCount, which divides by these four sizes. The quiet way also
    // stops here, just without the warning.
    if (z->p1 == 0 || z->p2 == 0 || z->f1 == 0 || z->f2 == 0) {
        if (!quiet)
            warn(std::string("Warning: your ") +
                 (z->p1 == 0 || z->p2 == 0 ? "printing sheet size through the press" : "final product size") +
                 " reads as 0, so the No. out has not been updated");
        return;
    }
    // The number of cuts between neighbouring pieces: one for "Single", otherwise two.
    const int k = editor.text("ComboBox50") == "Single" ? 1 : 2;
    const StageCount sheets = stageCount(z->s1, z->s2, z->p1, z->p2, k);
    const StageCount pieces = stageCount(z->a1, z->a2, z->f1, z->f2, k);
    if (quiet) {
        editor.setText("ComboBox20", rtl::IntToStr(sheets.count));
        editor.setText("ComboBox49", rtl::IntToStr(pieces.count));
    } else {
        // Only a prompt of 1 asks, and never for envelopes; in the other cases a count above 0 is
        // written without a question.
        const bool ask = prompt == 1 && !isEnvelope(editor.text("ComboBox1"));
        offerCount(&editor.comboBox("ComboBox20"), sheets.count, ask,
                   "Warning: your printing sheet size through the press is greater than the stock size 4",
                   "Update No. out of stock sheet to ");
        offerCount(&editor.comboBox("ComboBox49"), pieces.count, ask,
                   "Warning: your final product sheet size is greater than the printed sheet size through the press",
                   "Update No. out of printed sheet to ");
    }
    // The cuts are written in both ways, whatever was answered about the counts.
    editor.setText("ComboBox46", rtl::IntToStr(sheets.cuts));
    editor.setText("ComboBox51", rtl::IntToStr(pieces.cuts));
}

// A leftover strip of 0 or 1 mm needs no trimming; from 2 mm up it adds two cuts.
int trim(std::int64_t leftover) { return leftover >= 2 ? 2 : 0; }

}  // namespace

// Compares a straight grid with one turned by 90 degrees; a tie stays straight. From 450 x 640,
// pieces of 320 x 225 give 1 * 2 = 2 straight and 2 * 2 = 4 turned, so the count is 4. `p1` and
// `p2` must not be 0.
StageCount stageCount(int s1, int s2, int p1, int p2, int k) {
    const std::int64_t straight = std::int64_t{s1 / p1} * (s2 / p2);
    const std::int64_t turned = std::int64_t{s1 / p2} * (s2 / p1);
    const bool turn = turned > straight;
    const int q1 = turn ? p2 : p1;
    const int q2 = turn ? p1 : p2;
    StageCount r;
    r.count = turn ? turned : straight;
    // From 1000 x 700, pieces of 320 x 225 lie 3 by 3 with 40 and 25 left over: two trims of 2
    // plus k * 2 in both directions, so 8 cuts for k = 1 and 12 for k = 2.
    r.cuts = trim(s1 % q1) + trim(s2 % q2) + std::int64_t{k} * (s1 / q1 - 1) + std::int64_t{k} * (s2 / q2 - 1);
    // A side that holds no piece contributes -k, so an empty printable area would otherwise give a
    // negative number of cuts.
    r.cuts = std::max<std::int64_t>(0, r.cuts);
    return r;
}

void nout1(int prompt) {
    workOutCounts(prompt);
    e_tally_1("l");
    e_tally_2("l");
    e_tally_9("l");
}

// Changes no counts and ignores its argument; it compares the two sizes by name and then tallies
// two rows.
void nout2(int) {
    const RunDetailsView editor;
    // From the largest to the smallest.
    static const std::array<std::string, 9> kSheetNames = {"SRA3", "A3", "SRA4", "A4", "SRA5",
                                                           "A5", "200x140", "200x132", "90x51"};
    const auto sheet = std::find(kSheetNames.begin(), kSheetNames.end(), editor.text("ComboBox22"));
    const auto product = std::find(kSheetNames.begin(), kSheetNames.end(), editor.text("ComboBox48"));
    // A smaller position means a larger size: product "A3" on sheet "A4" stands at 1 against 3 and
    // warns. A name outside the list on either side skips the comparison.
    if (sheet != kSheetNames.end() && product != kSheetNames.end() && product < sheet)
        warn("Warning: your printing sheet size through the press is greater than the stock size 5");
    e_tally_1("l");
    e_tally_2("l");
}

}  // namespace costing
