#include "costing/job_totals.h"
#include "costing/stored_totals.h"
#include "costing/tallies.h"
#include "jobs/item_slot.h"
#include "jobs/new_sheet_fixture.h"
#include "rtl/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

const char* const kOffsetPress = "Offset Press SRA2 (4 Colour)";
const char* const kDigitalPress = "Digital Colour Press";
const char* const kNcrTop = "NCR CB 80gsm SRA3 (320x450mm)";
const char* const kNcrBottom = "NCR CF 80gsm SRA3 (320x450mm)";

Fields fourColours(const char* coverage) {
    return {{"Ink1_5", "Cyan"},   {"Ink2_5", "Magenta"}, {"Ink3_5", "Yellow"}, {"Ink4_5", "Black"},
            {"Ink1_6", coverage}, {"Ink2_6", coverage},  {"Ink3_6", coverage}, {"Ink4_6", coverage},
            {"Ink1_15", "2"},     {"Ink2_15", "2"},      {"Ink3_15", "2"},     {"Ink4_15", "2"}};
}

// A row of an item's cost page (or "14", its total with mark-up) in one run column, and the span a
// print shop would find plausible for it, with the reason.
struct Range {
    char column;
    const char* row;
    double low, high;
    const char* reason;
};

struct Job {
    const char* name;
    Fields fields;
    std::vector<Range> ranges;
};

// Everyday work of a small shop, entered as the item editor stores it and priced on the default
// data folder's settings and costs alone.
std::vector<Job> everydayJobs() {
    std::vector<Job> jobs = {
        {"business cards 4/4 on 250gsm, digital",
         {{"ComboBox41", kDigitalPress},
          {"ComboBox1", "Business Cards"},
          {"ComboBox40", "250"},
          {"ComboBox42", "500"},
          {"ComboBox43", "1000"},
          {"ComboBox5", "Double Sided"},
          {"ComboBox56", "Color"},
          {"ComboBox2", "Gloss Art 250gsm SRA3 (320x450mm)"},
          {"ComboBox48", "Business Card (85x55mm)"},
          {"ComboBox49", "16"},
          {"ComboBox46", "2"},
          {"ComboBox51", "8"}},
         {{'f', "5", 1, 5, "33 SRA3 sheets of 250gsm art board at 4 to 10p a sheet"},
          {'f', "6", 5, 25, "66 colour clicks at 8 to 35p"},
          {'f', "14", 20, 80, "500 cards sell for 20 to 80 pounds"}}},
        {"A4 flyers 4/4 on 150gsm, offset",
         {{"ComboBox41", kOffsetPress},
          {"ComboBox1", "Flyers"},
          {"ComboBox40", "1000"},
          {"ComboBox42", "2500"},
          {"ComboBox43", "5000"},
          {"ComboBox5", "Double Sided"},
          {"ComboBox29", "Work and Turn"},
          {"ComboBox35", "4"},
          {"ComboBox47", "0"},
          {"Edit158", "8000"},
          {"ComboBox46", "0"},
          {"ComboBox51", "1"}},
         {{'g', "2", 30, 120, "four CTP plates at 8 to 30 pounds"},
          {'g', "5", 60, 200, "2625 SRA3 sheets of 150gsm art at 2.5 to 7p"},
          // 12 % of each side in four colours: about 90 square metres of each colour; offset lays 1
          // to 1.5 grams a square metre (300 to 600 square metres a kilogram) at 10 to 25 pounds a kg.
          {'g', "13b", 3, 40, "four process inks at 12 % coverage, 1 to 1.5 g/m2"},
          {'g', "14", 150, 600, "5000 A4 flyers 4/4 sell for 150 to 600 pounds"}}},
        {"A4 letterheads in black and a spot red on 100gsm bond, offset",
         {{"ComboBox41", kOffsetPress},
          {"ComboBox1", "Letterheads"},
          {"ComboBox40", "500"},
          {"ComboBox42", "1000"},
          {"ComboBox43", "2500"},
          {"ComboBox5", "Single Sided"},
          {"ComboBox29", "Sheetwork"},
          {"ComboBox35", "2"},
          {"ComboBox47", "0"},
          {"ComboBox2", "Uncoated Bond 100gsm SRA3 (320x450mm)"},
          {"Ink1_5", "Black"},
          {"Ink2_5", "Pantone 185 Red"},
          {"Ink1_6", "5"},
          {"Ink2_6", "5"},
          {"Ink1_15", "2"},
          {"Ink2_15", "2"},
          {"Edit158", "8000"},
          {"ComboBox46", "0"},
          {"ComboBox51", "1"}},
         {{'f', "5", 8, 40, "525 SRA3 sheets of 100gsm bond at 1.5 to 7p"},
          {'f', "13b", 0.05, 5, "two inks at 5 % on one side of 525 sheets"},
          {'f', "14", 60, 250, "1000 two-colour letterheads sell for 60 to 250 pounds"}}},
        {"A5 booklets of 16 pages, saddle stitched, digital",
         {{"ComboBox41", kDigitalPress},
          {"ComboBox1", "Booklets"},
          {"ComboBox40", "100"},
          {"ComboBox42", "250"},
          {"ComboBox43", "500"},
          {"ComboBox5", "Double Sided"},
          {"ComboBox56", "Color"},
          {"ComboBox48", "A5 (148x210mm)"},
          {"Edit28", "16"},
          {"ComboBox49", "2"},
          {"ComboBox58", "Saddle Stitching"},
          {"ComboBox46", "0"},
          {"ComboBox51", "1"}},
         {{'f', "5", 10, 60, "525 SRA3 sheets of 150gsm art at 2 to 11p"},
          {'f', "13c", 10, 60, "stitching 250 booklets with its set-up"},
          {'f', "14", 120, 500, "250 A5 16-page colour booklets sell for 120 to 500 pounds"}}},
        {"A5 duplicate NCR pads of 50 sets, black on one side, digital",
         {{"ComboBox41", kDigitalPress},
          {"ComboBox1", "NCR"},
          {"ComboBox7", "Duplicate CB and CF"},
          {"ComboBox40", "10"},
          {"ComboBox42", "20"},
          {"ComboBox43", "50"},
          {"ComboBox5", "Single Sided"},
          {"ComboBox56", "Black & White"},
          {"ComboBox2", kNcrTop},
          {"ComboBox60", "N.A."},
          {"ComboBox62", kNcrBottom},
          {"ComboBox48", "A5 (148x210mm)"},
          {"ComboBox25", "50"},
          {"ComboBox58", "Padding"},
          {"ComboBox30", "Yes"},
          {"ComboBox49", "4"},
          {"ComboBox46", "0"},
          {"ComboBox51", "1"}},
         // Each pad is 50 sets of two leaves: 20 pads are 2000 A5 leaves, 500 SRA3 sheets at 4 up.
         {{'f', "5", 20, 50, "250 SRA3 sheets each of CB and CF carbonless at 4 to 9p a sheet"},
          {'f', "6", 8, 40, "500 black-and-white SRA3 clicks at 1.5 to 8p"},
          {'f', "13c", 3, 20, "padding 20 pads with its set-up at 10 to 50p a pad"},
          {'f', "14", 60, 200, "20 A5 duplicate NCR pads of 50 sets sell for 60 to 200 pounds"}}},
    };
    const Fields inks = fourColours("12");
    jobs[1].fields.insert(jobs[1].fields.end(), inks.begin(), inks.end());
    return jobs;
}

class EverydayJobsTest : public jobs_test::NewSheetTest {
protected:
    static void put(int s, const Fields& fields) {
        for (const auto& [field, text] : fields) jobs::slotStore().slot(s).setText(field, text);
        jobs::slotStore().slot(s).setFlag("RadioButton1", true);
    }
};

// The default data folder is what a new shop starts from, so everyday jobs priced on it alone
// must come out at figures a shop would quote: no rate that is off by a unit or a factor.
TEST_F(EverydayJobsTest, EverydayJobsPriceWithinWhatAShopWouldQuote) {
    const std::vector<Job> jobs = everydayJobs();
    for (std::size_t k = 0; k < jobs.size(); ++k) {
        put(static_cast<int>(k) + 1, jobs[k].fields);
        tick(static_cast<int>(k) + 1);
    }
    costing::etall();
    costing::estr_ext();
    costing::est_tally();
    for (std::size_t k = 0; k < jobs.size(); ++k) {
        const jobs::ItemSlot& slot = jobs::slotStore().slot(static_cast<int>(k) + 1);
        for (const Range& r : jobs[k].ranges) {
            const std::string text = slot.text(std::string("Edit_") + r.column + r.row);
            const double value = static_cast<double>(rtl::StrToFloat(text));
            EXPECT_TRUE(value >= r.low && value <= r.high)
                << jobs[k].name << ", row " << r.row << ": " << text << " is outside " << r.low << " to " << r.high
                << " (" << r.reason << ")";
        }
    }
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{});
}

}  // namespace
