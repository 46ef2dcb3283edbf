/*
 * Builds the three starting reports as lists of elements and has the running program's designer
 * write them as template files. quote, jobSheet and taxInvoice add texts and rules to a Design,
 * which fills the next record of a section and leaves the unused ones parked. writeDefaultTemplate
 * then hands the finished model to report1 and has it written out. The totals follow the tax
 * setting at the moment of the call, so the settings must be read first. Positions are fixed
 * pixels counted afresh in each section, so a text that gains lines can run into the element below
 * it.
 */
#include "paperwork/graphic/default_templates.h"

#include "forms/types.h"
#include "paperwork/graphic/graphic_template.h"
#include "windows/graphic/report1.h"
#include "startup/settings_view.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace default_templates {

namespace {

using paperwork::GraphicTemplate;

// These index the model's sections and the counters in Design, so they must stay 0 to 2 in the
// order of the sections.
constexpr int kHeader = 0, kJobs = 1, kFooter = 2;
// A top this far above the page marks a record as unused; the tests count a preview text as
// printed only when its top is above -2000.
constexpr int kParked = -3000;
// The page is 831 pixels wide; the paperwork keeps 40 pixels clear at either side.
constexpr int kLeft = 40, kRight = 790, kWidth = kRight - kLeft;
// Right edges of the quantity and price columns.
constexpr int kQuantityColumn = 560, kPriceColumn = kRight;

const forms::TColor kNavy = forms::RGB(0, 32, 96);
const forms::TColor kGrey = forms::RGB(96, 96, 96);
const forms::TColor kRule = forms::RGB(160, 160, 160);

// The layouts fill this by position, so the order of the fields matters: {{"Job Sheet"}, kRight,
// 16, "right", 16, true, kNavy} is a text ending at 790, top 16, 16 points, bold and navy. Fields
// left out at the end keep the defaults below.
struct Text {
    std::vector<std::string> lines;
    int x = kLeft;  // the left edge, the centre or the right edge, as the alignment says
    int top = 0;
    std::string alignment = "left";
    int size = 10;
    bool bold = false;
    forms::TColor color = forms::clBlack;
};

struct Rule {
    int left, top, width, height;
    forms::TColor color;
};

// A report's elements, section by section, taken into the pool slots in order. The designer
// hands out line slots from 2 on, so the first line slot stays free here too.
class Design {
public:
    // Every record starts parked, in one state whatever the designer held before.
    Design() {
        // Parking goes by top alone; the fonts are set as well so that unused texts and shape
        // captions do not carry leftovers into the written file.
        for (paperwork::TemplateSection& s : t_.sections) {
            for (auto& x : s.lines) x.top = kParked;
            for (auto& x : s.images) x.top = kParked;
            for (auto& x : s.texts) {
                x.top = kParked;
                x.fontName = "Arial";
                x.fontSize = 10;
            }
            for (auto& x : s.shapes) {
                x.top = x.captionTop = kParked;
                x.captionFontName = "Arial";
                x.captionFontSize = 10;
            }
        }
    }

    // Takes the section's next free text record, so the order of the calls decides which record
    // holds what, and with it the bytes of the file. at() throws when the section has no record
    // left.
    Design& text(int section, Text x) {
        std::size_t& k = nextText_[static_cast<std::size_t>(section)];
        paperwork::TemplateText& to = t_.sections[static_cast<std::size_t>(section)].texts.at(k++);
        to.lines = std::move(x.lines);
        to.fontName = "Arial";
        to.fontSize = x.size;
        to.top = x.top;
        // The anchor is passed on as given: it is the left edge, the centre or the right edge
        // according to the alignment, so the two must be changed together.
        to.anchor = x.x;
        to.alignment = x.alignment;
        to.color = x.color;
        to.bold = x.bold;
        to.italic = to.underline = to.strikeout = false;
        return *this;
    }

    Design& rule(int section, Rule r) {
        std::size_t& k = nextLine_[static_cast<std::size_t>(section)];
        // The model's line record takes width, height, top, left, while Rule is written left, top,
        // width, height; the values are reordered here.
        t_.sections[static_cast<std::size_t>(section)].lines.at(k++) = {r.width, r.height, r.top, r.left, r.color};
        return *this;
    }

    const GraphicTemplate& model() const { return t_; }

private:
    GraphicTemplate t_;
    std::array<std::size_t, 3> nextText_{};
    // One start value for each section: a shorter list would leave the remaining counters at 0 and
    // use the line slot that is to stay free.
    std::array<std::size_t, 3> nextLine_{1, 1, 1};
};

// The edge is where the lines end, not where they start; size, weight and colour stay at the
// defaults unless bold() wraps the result.
Text right(std::vector<std::string> lines, int edge, int top) { return {std::move(lines), edge, top, "right"}; }

Text bold(Text x) {
    x.bold = true;
    return x;
}

// The shop's letterhead from the company details of the settings, the report's title under it.
void letterhead(Design& d, const std::string& title) {
    d.text(kHeader, {{"<<Your_Company>>"}, kLeft, 20, "left", 16, true, kNavy});
    d.text(kHeader, {{"<<Your_Name>>"}, kLeft, 50, "left", 10, false, kGrey});
    // Six lines at the 16 pixels a row that priceLines reckons with end near 20 + 96 = 116, above
    // the rule at 130.
    d.text(kHeader, right({"<<Your_Address_Line_1>>", "<<Your_Address_Line_2>>", "<<Your_Address_Line_3>>",
                           "<<Your_Address_Line_4>>", "Tel <<Your_Phone_No.>>   Fax <<Your_Fax_No.>>",
                           "<<Your_Email_Address>>   <<Your_Website_Address>>"},
                          kRight, 20));
    d.rule(kHeader, {kLeft, 130, kWidth, 2, kNavy});
    d.text(kHeader, {{title}, kLeft, 145, "left", 16, true, kNavy});
}

// The customer's name and address block.
void customerBlock(Design& d, int top) {
    // Six rows from 185 end near 281, which leaves room before the quote's opening sentence at 300
    // and the invoice's headings at 310.
    d.text(kHeader, {{"<<First_Name_&_Surname>>", "<<Company_Name>>", "<<Address1>>", "<<Address2>>", "<<Address3>>",
                      "<<Address4>>"},
                     kLeft,
                     top});
}

// The headings over the items' quantities and prices, and the rule under them.
void priceHeadings(Design& d, int top) {
    d.text(kHeader, bold({{"Item"}, kLeft, top}));
    d.text(kHeader, bold(right({"Quantity"}, kQuantityColumn, top)));
    d.text(kHeader, bold(right({"Price"}, kPriceColumn, top)));
    d.rule(kHeader, {kLeft, top + 22, kWidth, 1, kRule});
}

// One item: its description and stock, its quantities and their prices side by side.
void priceLines(Design& d, std::vector<std::string> quantities, std::vector<std::string> prices) {
    d.text(kJobs, bold({{"<<Description>>"}, kLeft, 8}));
    d.text(kJobs, {{"<<Stock/Envelope_Stock>>"}, kLeft, 27, "left", 10, false, kGrey});
    // Counted before the vector is moved from in the next statement. Only the quantities are
    // counted, so the prices must have as many entries for the rows to match and the rule to clear
    // them.
    const int rows = static_cast<int>(quantities.size());
    d.text(kJobs, right(std::move(quantities), kQuantityColumn, 8));
    d.text(kJobs, right(std::move(prices), kPriceColumn, 8));
    const int bottom = 8 + (rows - 1) * 16 + 19;
    // The rule goes 6 pixels under the taller side; 46 is the stock line's top of 27 plus 19 for a
    // row. Three quantities end at 8 + 32 + 19 = 59, so the rule is at 65; one ends at 27, so the
    // stock line decides and the rule is at 52.
    d.rule(kJobs, {kLeft, std::max(bottom, 46) + 6, kWidth, 1, kRule});
}

// The totals' columns as the tax mode asks: each a heading and its values, right-aligned.
struct TotalsColumn {
    std::string heading;
    std::string tokenTail;  // appended to the total's name, "_excluding_tax" ...
};

// The total comes last in every mode and at least one column is returned; quote relies on both to
// place the columns from the right margin. taxInvoice looks for the exact heading "Total", and
// takes three columns to mean that tax is shown as an addition.
std::vector<TotalsColumn> totalsColumns() {
    switch (startup::settings().taxSetting()) {
        case startup::TaxSetting::Excluding:
            return {
                {"Sub-total", "_excluding_tax"}, {"<<Short_Tax_Name>>", "_tax_component"}, {"Total", "_including_tax"}};
        case startup::TaxSetting::Including:
            return {{"of which <<Short_Tax_Name>>", "_tax_component"}, {"Total", "_including_tax"}};
        default:
            return {{"Total", ""}};
    }
}

void quote(Design& d) {
    letterhead(d, "Quotation");
    customerBlock(d, 185);
    d.text(kHeader, right({"Quote No.: <<Job_No.>>", "Date: <<Date>>"}, kRight, 185));
    d.text(kHeader, {{"Thank you for your enquiry. We are pleased to quote as follows:"}, kLeft, 300});
    priceHeadings(d, 330);

    priceLines(d, {"[[QTY_1]]", "[[QTY_2]]", "[[QTY_3]]"},
               {"[[Individual_Quote_1_Price]]", "[[Individual_Quote_2_Price]]", "[[Individual_Quote_3_Price]]"});

    d.rule(kFooter, {kLeft, 8, kWidth, 2, kNavy});
    d.text(kFooter, bold({{"Totals for each quantity,", "in the order quoted above"}, kLeft, 18}));
    const std::vector<TotalsColumn> columns = totalsColumns();
    // The last column ends at the right margin and the others step left by 130: three columns end
    // at 530, 660 and 790, two at 660 and 790, a single one at 790.
    int edge = kRight - 130 * static_cast<int>(columns.size() - 1);
    for (const TotalsColumn& c : columns) {
        d.text(kFooter, bold(right({c.heading}, edge, 18)));
        std::vector<std::string> values;
        for (const char* run : {"1", "2", "3"})
            values.push_back("[[Total_Quote_" + std::string(run) + "_Price" + c.tokenTail + "]]");
        // The values share their heading's right edge and run in the order of the quantities in
        // priceLines. With the tail "_tax_component" the first is
        // [[Total_Quote_1_Price_tax_component]].
        d.text(kFooter, right(std::move(values), edge, 38));
        edge += 130;
    }
    d.text(kFooter,
           {{"Terms", "This quotation is valid for 30 days from the date above.",
             "Artwork is to be supplied print-ready unless agreed otherwise.",
             "Proofs are sent for approval before printing; delivery is to one address.",
             "Payment is due within 30 days of the invoice date.", "<<Short_Tax_Name>> No. <<Your_VAT_Number>>"},
            kLeft,
            105});
    d.text(kFooter, {{"Yours sincerely,", "", "<<Your_Name>>", "<<Your_Company>>"}, kLeft, 225});
}

void jobSheet(Design& d) {
    // A lower head than letterhead() gives, without the address, so the job's details can start at
    // 62.
    d.text(kHeader, {{"<<Your_Company>>"}, kLeft, 20, "left", 12, true, kNavy});
    d.text(kHeader, {{"Job Sheet"}, kRight, 16, "right", 16, true, kNavy});
    d.rule(kHeader, {kLeft, 50, kWidth, 2, kNavy});
    d.text(kHeader, {{"Job No.: <<Job_No.>>   <<New_Job/Reprint>>", "Date: <<Date>>",
                      "Finish by: <<Finish_Date>> <<Finish_Time>>", "Taken by: <<Initiated_By>>"},
                     kLeft,
                     62});
    d.text(kHeader, {{"Customer: <<Company_Name>>", "Contact: <<First_Name_&_Surname>>", "Phone: <<Phone>>",
                      "Delivery: <<Delivery>>"},
                     420,
                     62});
    d.text(kHeader, {{"Instructions: <<Extra_Instructions>>"}, kLeft, 135});
    d.rule(kHeader, {kLeft, 160, kWidth, 1, kRule});

    d.text(kJobs, {{"<<Description>>"}, kLeft, 8, "left", 12, true});
    d.text(kJobs, right({"Quantity: <<QTY>>"}, kRight, 8));
    d.text(kJobs, {{"Press: <<Press/Digital_Printer>>", "Stock: <<Stock/Envelope_Stock>>",
                    "Sheets: <<Run_Through_Press/Printer>> at <<Size_of_Sheet_Through_Press/Printer>>, "
                    "<<No._out_of_Printed_Sheet>> out of each"},
                   kLeft,
                   32});
    // Six rows from 32 end near 128, just above the closing rule at 136; another row here needs
    // that rule moved down.
    d.text(kJobs,
           {{"Inks", "&&Ink_1_-_Side_1&& &&Ink_2_-_Side_1&& &&Ink_3_-_Side_1&& &&Ink_4_-_Side_1&&",
             "&&Ink_1_-_Side_2&& &&Ink_2_-_Side_2&& &&Ink_3_-_Side_2&& &&Ink_4_-_Side_2&&", "Finishing",
             "&&Lamination&& &&Folds&& &&Crease&& &&Perforate&&", "&&Drill&& &&Round_Corner&& &&Die_Cut&& &&Binding&&"},
            420,
            32});
    d.rule(kJobs, {kLeft, 136, kWidth, 1, kRule});

    // A line prints at its point size on a sheet narrower than the screen page: the four stages'
    // blanks are short enough for their line to end inside the right margin on A4.
    const std::string blank(26, '.'), stage(18, '.');
    d.text(kFooter, {{"Pre-press " + stage + "   Printed " + stage + "   Finished " + stage + "   Delivered " + stage,
                      "", "Checked against the proof by " + blank},
                     kLeft,
                     20});
}

void taxInvoice(Design& d) {
    letterhead(d, "Tax Invoice");
    customerBlock(d, 185);
    d.text(kHeader, right({"Invoice No.: <<Invoice_No.>>", "Job No.: <<Job_No.>>", "Date: <<Date>>",
                           "<<Short_Tax_Name>> No.: <<Your_VAT_Number>>"},
                          kRight, 185));
    priceHeadings(d, 310);

    priceLines(d, {"<<QTY>>"}, {"<<Individual_Job_Price>>"});

    d.rule(kFooter, {kLeft, 8, kWidth, 2, kNavy});
    std::vector<std::string> labels, values;
    // Labels and values are filled in step and printed as two texts with the same top and size, so
    // row n of one stands beside row n of the other.
    for (const TotalsColumn& c : totalsColumns()) {
        labels.push_back(c.heading == "Total" ? "Total due" : c.heading);
        values.push_back("<<Total_Job_Price" + c.tokenTail + ">>");
    }
    // Only the mode that adds tax has three rows, with the tax in the middle; there its label also
    // gives the rate, as in "VAT at 20%". In the other modes index 1 is the total or does not
    // exist.
    if (labels.size() == 3) labels[1] = "<<Short_Tax_Name>> at <<Tax_Rate_For_Job>>%";
    d.text(kFooter, bold(right(std::move(labels), kQuantityColumn, 18)));
    d.text(kFooter, bold(right(std::move(values), kPriceColumn, 18)));
    d.text(kFooter, {{"Payment is due within 30 days of the invoice date.",
                      "Please quote the invoice number with your payment.", "", "Thank you for your business."},
                     kLeft,
                     90});
}

}  // namespace

// The list is built once, so the returned reference stays valid. A report added here also needs a
// case in writeDefaultTemplate, which throws for a slot it does not know.
const std::vector<DefaultReport>& defaultReports() {
    static const std::vector<DefaultReport> reports = {
        {1, "Quote", "Use Quote Variables"},
        {2, "Job Sheet", "Use Job Variables"},
        {3, "Tax Invoice", "Use Job Variables"},
    };
    return reports;
}

std::string templateFileName(int slot) { return "admin_" + std::to_string(slot) + ".dat"; }

// The design goes through the designer's pools, which fit each text to its content, and out through
// its writer.
void writeDefaultTemplate(int slot, const std::string& folder) {
    report1->loadarrays();
    Design d;
    switch (slot) {
        case 1:
            quote(d);
            break;
        case 2:
            jobSheet(d);
            break;
        case 3:
            taxInvoice(d);
            break;
        default:
            // Thrown before the model is applied or a file is written.
            throw std::invalid_argument("no default report in slot " + std::to_string(slot));
    }
    report1->applyTemplate(d.model());
    // The name is appended as it is, so the folder must bring its own slash: "data/default" would
    // give "data/defaultadmin_1.dat".
    report1->writeoutput(folder + templateFileName(slot));
}

}  // namespace default_templates
