// The check of the whole Settings Details window before anything is saved: a fixed order of tests
// over every page, of which only the first failure is reported (its page brought to the front, the
// focus on its field, one error box).
#include "windows/settings/form4.h"

#include "costing/size_text.h"
#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "startup/costs_file.h"
#include "startup/path_file.h"
#include "startup/settings_file.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Selects the branch of the switch in form4check. The two size tests and PriceCells read fixed
// controls of the window; for the size tests the row's control only says where the focus goes.
enum class Test {
    Member,    // the combo's text is one of its own items, exactly
    Number,    // NumberText
    Positive,  // read as a number, greater than 0 (after its Number test passed)
    Whole,     // WholeNumberText
    Filled,    // not empty
    NotPleaseSelect,
    PrintedFitsStock,
    FinishedFitsPrinted,
    PriceCells,
};

// One test of the table. The message is an owned string because it is put together at run time,
// while control and page point at literals. The last three fields are positional: a row that sets
// notDigital has to spell out the two before it.
struct CheckRow {
    Test test;
    const char* control;
    std::string message;
    const char* page;
    // A text that passes the member test though it is no item ("Please Select...", "N.A.").
    const char* alsoAllowed = nullptr;
    // Rows whose box comes before the focus moves.
    bool boxFirst = false;
    // Rows passed over in the digital edition.
    bool notDigital = false;
};

// Component names of the tab pages; fail() looks them up with FindComponent, so a renamed page has
// to be renamed here too.
constexpr const char* kGeneral = "TabSheet7";
constexpr const char* kCompany = "TabSheet8";
constexpr const char* kPrinting = "TabSheet2";
constexpr const char* kStock = "TabSheet3";
constexpr const char* kBleed = "TabSheet12";
constexpr const char* kDocket = "TabSheet4";
constexpr const char* kInk = "TabSheet5";
constexpr const char* kCustom = "TabSheet11";
constexpr const char* kFinishing = "TabSheet6";
constexpr const char* kPackaging = "TabSheet1";
constexpr const char* kShipping = "TabSheet10";
constexpr const char* kLengths = "TabSheet9";

// The variable lengths in test order with the names their messages give.
constexpr std::pair<const char*, const char*> kVariableLengths[] = {
    {"Edit10", "Packaging"},
    {"Edit11", "Delivery Cost"},
    {"Edit12", "Keep Samples Details"},
    {"Edit13", "Press/Digital Printer"},
    {"Edit14", "Plate"},
    {"Edit15", "No. of Plates Details"},
    {"Edit16", "Run Details"},
    {"Edit17", "Plate Size"},
    {"Edit18", "No out of Sheet Details"},
    {"Edit19", "Printing Method"},
    {"Edit20", "Standing Plate Date"},
    {"Edit21", "Outwork Company Operations"},
    {"Edit22", "Stock/Envelope Stock"},
    {"Edit23", "Color Details (Docket Books)"},
    {"Edit24", "Size of Paper Details"},
    {"Edit25", "Binding Details"},
    {"Edit26", "Perforate Position"},
    {"Edit27", "Ink Details"},
    {"Edit28", "Drill Bit Size"},
    {"Edit29", "Lamination Gloss/Matt"},
    {"Edit30", "Leaves Per Pad Details"},
    {"Edit31", "Payment"},
    {"Edit32", "Initiated By"},
    {"Edit33", "Description"},
    {"Edit34", "Details (Job or Quote)"},
    {"Edit35", "Film"},
    {"Edit36", "All Costs"},
    {"Edit38", "Numbered From"},
    {"Edit39", "Position of Number"},
    {"Edit40", "Type of Paper (Docket Books)"},
    {"Edit41", "Drill Position"},
    {"Edit42", "Lamination"},
    {"Edit43", "Crease Position"},
    {"Edit156", "Job"},
    {"Edit155", "Job No."},
    {"Edit154", "Invoice No."},
    {"Edit153", "Job Status"},
    {"Edit152", "First Name"},
    {"Edit151", "Surname"},
    {"Edit150", "Company Name"},
    {"Edit149", "Address Lines 1-4"},
    {"Edit148", "Phone"},
    {"Edit147", "Fax"},
    {"Edit146", "Email"},
    {"Edit145", "Time to Print"},
    {"Edit144", "Outwork Companies"},
    {"Edit143", "Notes"},
    {"Edit142", "Finish"},
};

// Puts the rows in the order in which they are tested, and so decides which of several mistakes
// the user sees first. A Positive row has to follow the Number row of the same control. Some
// controls come up twice for different reasons: ComboBox23 has to be a list item and, further
// down, a whole number.
std::vector<CheckRow> buildRows() {
    const std::string in = "Invalid Input for ";
    const std::string guillotine = in + "Maximum Height of Paper in Guillotine. Please enter a value greater than 0.0.";
    const std::string lamination = in + "Coverage Area of Lamination. Please enter a value greater than 0.0.";
    std::vector<CheckRow> rows = {
        {Test::Member, "Edit44", in + "Default Business Card Size", kStock},
        {Test::Member, "ComboBox35", in + "Shipping Calculation", kShipping},
        {Test::Member, "ComboBox24", in + "Payment Default", kGeneral},
        {Test::Member, "ComboBox5", in + "Press/Printer Default", kPrinting},
        {Test::Member, "ComboBox6", in + "Description Default", kPrinting, "Please Select..."},
        {Test::Member, "ComboBox7", in + "Plate Default", kPrinting},
        {Test::Member, "ComboBox8", in + "No. of New Plates Default", kPrinting},
        {Test::Member, "ComboBox34", in + "Plate Size Default", kPrinting},
        {Test::Member, "ComboBox33", in + "Film Default", kPrinting},
        {Test::Member, "ComboBox10", in + "Stock Default", kStock},
        {Test::Member, "ComboBox12", in + "Envelope Default", kStock},
        {Test::Member, "ComboBox13", in + "Printed Sheet Default", kStock},
        {Test::Member, "ComboBox28", in + "Finished Sheet Default", kStock},
        {Test::Member, "ComboBox15", in + "Envelope Size Default", kStock},
        {Test::Member, "ComboBox54", in + "Wide Format Media Default", kStock, nullptr, false, true},
        {Test::Member, "ComboBox52", in + "Custom Processes Default", kCustom},
        {Test::Member, "ComboBox17", in + "CB Default", kDocket},
        {Test::Member, "ComboBox1", in + "CBF Default", kDocket},
        {Test::Member, "ComboBox26", in + "CF Default", kDocket},
        {Test::Member, "ComboBox16", in + "Type of Paper Default", kDocket},
        {Test::Member, "ComboBox20", in + "Ink Default", kInk, "N.A."},
        {Test::Member, "ComboBox21", in + "Bit Size Default", kFinishing},
        {Test::Member, "ComboBox51", in + "Lamination Default", kFinishing},
        {Test::Member, "ComboBox23", in + "Leaves per Pad Default", kFinishing},
        {Test::Member, "ComboBox48", in + "Outwork Company Default", kFinishing},
        {Test::Member, "ComboBox49", in + "Binding Processes Default", kFinishing},
        {Test::Member, "ComboBox2", in + "Packaging Default", kPackaging},
        {Test::Member, "ComboBox3", in + "Delivery Default", kPackaging},
        {Test::Member, "ComboBox4", in + "Keep Samples Default", kPackaging},
        {Test::Member, "ComboBox25", in + "User Names Default", kCompany},
        {Test::Number, "Edit4", guillotine, kStock},
        {Test::Positive, "Edit4", guillotine, kStock},
        {Test::Number, "Edit46", lamination, kFinishing},
        {Test::Positive, "Edit46", lamination, kFinishing},
        {Test::Filled, "Edit158", in + "Your Name", kCompany, nullptr, true},
        {Test::Filled, "Edit160", in + "Company Name", kCompany, nullptr, true},
        {Test::Filled, "Edit164", in + "Address Line 1", kCompany, nullptr, true},
        {Test::PrintedFitsStock, "ComboBox13",
         "There is a problem with the default printed sheet size being larger than the default stock sheet size",
         kStock},
        {Test::FinishedFitsPrinted, "ComboBox13",
         "There is a problem with the default finished product size being larger than the default printed sheet "
         "size",
         kStock},
        {Test::Number, "Edit159", in + "Maximum Height of Paper in Drill", kFinishing},
        {Test::Positive, "Edit159", in + "Maximum Height of Paper in Drill. Please enter a value greater than 0.0.",
         kFinishing},
        {Test::Whole, "ComboBox50", in + "No. of Folds", kFinishing},
        // The customer VAT number's length feeds the text reports as a whole number, like every
        // other variable length.
        {Test::Whole, "Edit157", in + "Customer VAT No.", kLengths},
        {Test::Number, "Edit137", in + "Left Margin", kGeneral},
        {Test::Number, "Edit138", in + "Right Margin", kGeneral},
        {Test::Number, "Edit139", in + "Top Margin", kGeneral},
        {Test::Number, "Edit140", in + "Bottom Margin", kGeneral},
        {Test::PriceCells, "", "", kShipping},
        {Test::Number, "Edit45", in + "Coverage Area of Ink", kInk},
        {Test::Positive, "Edit45", in + "Coverage Area of Ink. Please enter a value greater than 0.0.", kInk},
        {Test::Number, "Edit3", in + "Wastage Percent", kStock},
        {Test::Number, "Edit9", in + "Tax Rate", kGeneral},
        {Test::Number, "Edit170", in + "Markup on Cost Prices", kGeneral},
        {Test::Whole, "ComboBox23", in + "Leaves Per Pad", kFinishing},
        {Test::Whole, "ComboBox8", in + "No. of New Plates Detail", kPrinting},
    };
    // Each pair becomes one whole-number row: "Edit10" with "Packaging" reports "Invalid Input for
    // Packaging Variable Length". Edit157, also on the lengths page, is not in the pairs because
    // it has its own earlier row.
    for (const auto& [edit, name] : kVariableLengths)
        rows.push_back({Test::Whole, edit, in + name + " Variable Length", kLengths});
    // Kept apart from the first block because these rows are tested only after all the variable
    // lengths.
    const std::vector<CheckRow> tail = {
        {Test::Filled, "ComboBox29", in + "Default Font Name", kGeneral},
        {Test::Filled, "Edit1", in + "Job File Location", kCompany},
        {Test::Filled, "Edit44", in + "Default Business Card Size", kStock},
        {Test::Filled, "ComboBox30", in + "Date Format", kGeneral},
        {Test::Whole, "Edit6", in + "Default Font Size", kGeneral},
        {Test::Filled, "Edit7", in + "Tax Name Long", kGeneral},
        {Test::Filled, "Edit8", in + "Tax Name Short", kGeneral},
        {Test::Filled, "ComboBox32", in + "Measurement System", kGeneral},
        {Test::NotPleaseSelect, "ComboBox25", in + "User Name", kCompany},
        {Test::Number, "Edit171", in + "Left Bleed Margin", kBleed},
        {Test::Number, "Edit172", in + "Right Bleed Margin", kBleed},
        {Test::Number, "Edit173", in + "Top Bleed Margin", kBleed},
        {Test::Number, "Edit174", in + "Bottom Bleed Margin", kBleed},
    };
    rows.insert(rows.end(), tail.begin(), tail.end());
    return rows;
}

// The table is built on the first call and kept for the life of the program. That works because no
// row depends on the current settings; the edition is looked at in form4check, not here.
const std::vector<CheckRow>& checkRows() {
    static const std::vector<CheckRow> rows = buildRows();
    return rows;
}

// The comparison is exact, so a difference in case or a trailing space fails. An empty text passes
// only when the list itself has an empty item or alsoAllowed is empty.
bool isMember(const forms::TComboBox& combo, const char* alsoAllowed) {
    const std::string& text = combo.Text();
    if (alsoAllowed && text == alsoAllowed) return true;
    for (int i = 0; i < combo.Items().Count(); ++i)
        if (combo.Items()[i] == text) return true;
    return false;
}

// Width and length of a sheet in millimetres.
struct Size {
    long double w = 0, l = 0;
};

// Reads both measures from the combo's text, not from its selected index, so a typed size is
// measured as well.
Size sizeOf(const forms::TControl& combo) {
    return {static_cast<long double>(costing::getmmsizex(combo.Text())),
            static_cast<long double>(costing::getmmsizey(combo.Text()))};
}

// How many `inner` sheets the `outer` sheet holds in the better of the two orientations; a size
// read as 0 mm holds or fits nothing.
bool fits(const Size& outer, const Size& inner) {
    // Also keeps the divisions below from dividing by zero. An outer size of 0 needs no test, as
    // its quotients truncate to 0.
    if (inner.w <= 0 || inner.l <= 0) return false;
    // Truncation counts whole sheets along each side. For an outer 450 x 320 and an inner 320 x
    // 450, straight is 1 * 0 = 0 and turned is 1 * 1 = 1, so the sheet fits when turned. Only
    // whether one of the products is nonzero is returned, not the count.
    const long double straight = std::trunc(outer.w / inner.w) * std::trunc(outer.l / inner.l);
    const long double turned = std::trunc(outer.w / inner.l) * std::trunc(outer.l / inner.w);
    return straight != 0 || turned != 0;
}

}  // namespace

// Walks the table and stops at the first row that fails. The outcome is left in the modal result:
// mrOk when every row that applies has passed, mrNone otherwise. Button4Click reads it from there.
void TForm4::form4check() {
    // Cleared first, so that an mrOk from an earlier run cannot outlast a failure in this one.
    setModalResult(forms::mrNone);
    const bool digital = startup::DigitalEdition();
    // Reports one failure. The message is passed separately because the price cell row has none of
    // its own, and the field may be null, in which case only the page and the box are shown.
    auto fail = [this](const CheckRow& row, forms::TWinControl* field, const std::string& message) {
        // The page has to come forward before CanFocus is asked below, so that the answer holds
        // for the page now in front.
        PageControl1->setActivePage(dynamic_cast<forms::TTabSheet*>(FindComponent(row.page)));
        // A field the window keeps hidden or disabled cannot take the focus; its page and its
        // message still say what to correct.
        const bool focusable = field && field->CanFocus();
        // The box is modal, so most rows show it with the faulty field already focused behind it.
        // The rows marked boxFirst, the name, company and address fields, get the focus only once
        // the box is closed.
        if (!row.boxFirst && focusable) field->SetFocus();
        forms::MessageDlg(message, forms::TMsgDlgType::mtError, forms::mbOK);
        if (row.boxFirst && focusable) field->SetFocus();
    };
    for (const CheckRow& row : checkRows()) {
        // Skips the wide format media default, the one row marked notDigital.
        if (row.notDigital && digital) continue;
        // Handled ahead of the lookup below because this row names no control; the cell at fault
        // is known only once shippingCellsCheck has run.
        if (row.test == Test::PriceCells) {
            // Hidden cells too: the costs file stores every cell, whatever the method shows.
            if (const auto bad = shippingCellsCheck()) {
                // Page and focus order come from the row, the cell and its message from the check.
                fail(row, bad->cell, bad->message);
                return;
            }
            continue;
        }
        // The control is found by its component name and used without a null test, so every other
        // row has to name an existing windowed control of this form.
        auto* field = dynamic_cast<forms::TWinControl*>(FindComponent(row.control));
        const std::string& text = field->Text();
        bool passed = true;
        switch (row.test) {
            case Test::Member:
                // The reference cast throws std::bad_cast for another kind of control, so Member
                // rows may name combo boxes only, Edit44 included.
                passed = isMember(dynamic_cast<const forms::TComboBox&>(*field), row.alsoAllowed);
                break;
            case Test::Number:
                passed = rtl::isNumberText(text);
                break;
            case Test::Positive:
                // The Number row just before this one has already accepted the text, so the
                // conversion is not handed an empty or unreadable value.
                passed = rtl::StrToFloat(text) > 0;
                break;
            case Test::Whole:
                passed = rtl::isWholeNumberText(text);
                break;
            case Test::Filled:
                passed = !text.empty();
                break;
            case Test::NotPleaseSelect:
                passed = text != "Please Select...";
                break;
            case Test::PrintedFitsStock:
                // Stock against printed sheet here, printed against finished sheet in the next
                // case: together they check the chain from the largest sheet to the smallest.
                passed = fits(sizeOf(*ComboBox10), sizeOf(*ComboBox13));
                break;
            case Test::FinishedFitsPrinted:
                passed = fits(sizeOf(*ComboBox13), sizeOf(*ComboBox28));
                break;
            case Test::PriceCells:
                break;
        }
        if (!passed) {
            fail(row, field, row.message);
            return;
        }
    }
    // Reached only when no row has failed, since each failure returns from inside the loop.
    setModalResult(forms::mrOk);
}

// Both files are composed before the window closes, so a value the files cannot carry is
// reported while every change is still in the window. An empty price cell is stored as no cost.
void TForm4::Button4Click(forms::TObject*) {
    // Leaves its verdict in the modal result; after a failure the user has already seen the box,
    // so this handler just returns.
    form4check();
    if (ModalResult() != forms::mrOk) return;
    // Rows and columns count from 1, which makes 90 cells. They are filled after the check and
    // before the files are composed, so the composed text already has 0.00 in them; the zeros stay
    // in the window if composing fails.
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 9; ++c)
            if (priceCell(r, c)->Text().empty()) priceCell(r, c)->setText("0.00");
    // Both results are dropped: the calls are made only for the exceptions they may throw, and
    // nothing is written here.
    try {
        startup::settingsFileContent();
        startup::costsFileLines();
    } catch (const forms::HostFailure&) {
        // Handlers are tried in order. Placed first, this one lets a HostFailure leave the method
        // whatever its base class, instead of ending as an error box.
        throw;
    } catch (const std::exception& e) {
        // Takes back the mrOk set by form4check, so the window stays open with the user's changes.
        setModalResult(forms::mrNone);
        forms::MessageDlg(e.what(), forms::TMsgDlgType::mtError, forms::mbOK);
    }
}
