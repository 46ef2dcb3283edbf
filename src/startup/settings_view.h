#pragma once

#include "forms/page_margins.h"

#include <array>
#include <string>
#include <vector>

namespace forms {
class TControl;
class TLabel;
class TStringList;
}  // namespace forms

// The settings as costing, jobs and start-up read them: typed, named access to the lists and single
// settings that the Settings Details window keeps in its controls. Nothing is copied: every text
// is the control's own, so a change made in the window is seen at once, and an index outside a
// list raises the class library's "List index out of bounds" as the control does.
//
// A settings list is a column of names with parallel columns at the same index; each list below
// is a struct of its named columns.
namespace startup {

// The tax mode of the three radio buttons "Costs Including Tax", "Costs Excluding Tax" and "Not
// Applicable"; Unset while none is checked.
enum class TaxSetting { Including, Excluding, NotApplicable, Unset };

// One press or digital printer of the press list, by its position.
class Press {
public:
    explicit Press(int index) : index_(index) {}
    int index() const { return index_; }
    const std::string& name() const;
    const std::string& impressionsPerHour() const;  // a number as text
    const std::string& hourlyRate() const;
    const std::string& colours() const;
    // The further options joined by "|": perfecting, the wide-format settings and the print modes.
    const std::string& modes() const;
    // The printing method: "Mechanical Press", "Digital Printing" or "Wide Format Printing".
    const std::string& kind() const;
    // The four click-rate texts r1|r2|r3|r4|T: black and white at 5%, colour at 5%, black and
    // white at 100%, colour at 100%.
    std::array<std::string, 4> clickRates() const;
    const std::string& makeReady() const;
    const std::string& washUpLight() const;
    const std::string& washUpDark() const;

private:
    int index_;
};

// The press list's columns, in step with press(i).
struct PressList {
    const forms::TStringList &names, &impressionsPerHour, &hourlyRate, &colours, &modes, &kind;
    // The click-rate texts: black and white and colour at 5%, black and white and colour at 100%.
    const forms::TStringList &blackWhite5, &colour5, &blackWhite100, &colour100;
    const forms::TStringList &makeReady, &washUpLight, &washUpDark;
};

struct StockList {
    const forms::TStringList &names, &description, &costPer1000, &size, &impressionsPerHour, &gsm;
};
struct EnvelopeList {
    const forms::TStringList &names, &size, &costPer1000, &window, &seal, &impressionsPerHour;
};
struct MediaList {
    const forms::TStringList &names, &type, &width, &length, &cost, &gsm;
};
struct InkList {
    const forms::TStringList &names, &price;
};
struct DeliveryList {
    const forms::TStringList &names, &cost;
};
// Packaging: the cost, then five pairs of job type and quantity per pack, then the quantity per
// pack of any other job.
struct PackagingList {
    const forms::TStringList& names;
    const forms::TStringList& cost;
    std::array<const forms::TStringList*, 10> jobTypesAndQuantities;
    const forms::TStringList& otherQuantity;
};
struct FilmList {
    const forms::TStringList &names, &type, &size, &cost;
};
struct PlateSizeList {
    const forms::TStringList &names, &size, &cost, &computerToPlate;
};
struct OutworkCompanyList {
    const forms::TStringList &names, &deliveryKind, &deliveryCost, &destination, &trip;
};
// Binding and custom processes alike: a set-up cost and a cost per item.
struct ProcessList {
    const forms::TStringList &names, &setUp, &costPerItem;
};
struct LaminationRollList {
    const forms::TStringList &names, &width, &thickness, &length, &cost, &details;
};

class SettingsView {
public:
    // False before the windows are made (and after they are gone).
    bool available() const;

    // --- Presses ---
    const forms::TStringList& pressNames() const;
    int pressCount() const;
    // The printing method of every press, in list order.
    const forms::TStringList& pressKinds() const;
    Press press(int index) const { return Press(index); }
    PressList presses() const;
    // The position of a press by name, "Colour" read as "Color" in both texts, the last equal entry
    // winning; -1 when none is equal.
    int findPress(const std::string& name) const;

    // --- Costed lists ---
    StockList stock() const;
    EnvelopeList envelopes() const;
    MediaList media() const;
    InkList inks() const;
    DeliveryList delivery() const;
    PackagingList packaging() const;
    FilmList film() const;
    PlateSizeList plateSizes() const;
    OutworkCompanyList outworkCompanies() const;
    ProcessList bindingProcesses() const;
    ProcessList customProcesses() const;
    LaminationRollList laminationRolls() const;
    // The list of impressions per hour, one column, written by the settings read.
    forms::TStringList& impressionsPerHourList() const;
    // An ink added to the ink list, its price column and the default combo's choices.
    void addInk(const std::string& name, const std::string& price) const;
    // The choices of the default business card size.
    void setBusinessCardSizes(const std::vector<std::string>& sizes) const;

    // --- Single settings ---
    // "Files Location:", the data folder with a final "/".
    const std::string& dataFolder() const;
    void setDataFolder(const std::string& folder) const;
    const std::string& defaultUserName() const;
    void setDefaultUserName(const std::string& name) const;
    // "Metric" or "Imperial".
    const std::string& measurementSystem() const;
    // "Graphic Only" or "Graphic & Text Based Reports".
    const std::string& reportMode() const;
    void setReportMode(const std::string& mode) const;
    // "Day Month Year", "Month Day Year" or "Year Month Day".
    const std::string& dateFormat() const;
    const std::string& currencyPrefix() const;
    // "None", "Destination", "Weight", "Cost", "Destination and Weight" or "Destination and Cost".
    const std::string& shippingCalculation() const;
    // The job window's invoice number must be given ("Yes").
    bool invoiceNumberRequired() const;
    // "Include Tax on Printing for Jobs Sent Overseas with no Tax for Shipping:" is "Yes".
    bool taxOnOverseasPrinting() const;
    const std::string& defaultPress() const;
    const std::string& defaultOutworkCompany() const;
    const std::string& defaultLeavesPerPad() const;
    // The folds the folding machine makes at a time, as text.
    const std::string& machineFolds() const;
    // In millimetres or inches by the measurement system; ink coverage in square metres per
    // kilogram or square feet per pound.
    const std::string& guillotineLift() const;
    const std::string& drillLift() const;
    const std::string& inkCoverage() const;

    // --- Tax ---
    TaxSetting taxSetting() const;
    // Checks the radio button of the mode, which runs its click handler as a user's click does.
    void checkTaxSetting(TaxSetting setting) const;
    const std::string& taxLongName() const;
    const std::string& taxShortName() const;
    // The default tax rate in per cent.
    const std::string& defaultTaxRate() const;
    forms::TLabel* taxNote() const;

    // --- Shipping table: destination rows 1..10, bands 1..9, thresholds 1..9 ---
    const std::string& shippingPrice(int row, int band) const;
    // The cell itself, which the costs file reads and writes.
    forms::TControl* shippingPriceCell(int row, int band) const;
    const std::string& destinationName(int row) const;
    // The row's "Include Tax" choice is "Yes".
    bool destinationTaxed(int row) const;
    const std::string& costThreshold(int k) const;
    const std::string& weightThreshold(int k) const;

    // The window's OK, off while the settings were loaded read-only. Nothing happens before the
    // window exists.
    void setSavingEnabled(bool enabled) const;
    // The lists an item dialog may have changed copied into the choices of both item editors, the
    // ink dialog and the job window; every choice keeps its text.
    void refreshEditorChoices() const;

    // --- Variable lengths of the text reports ---
    // The text of the "Variable Lengths" field EditN as typed (N is 10 to 43 or 142 to 157); any
    // other N is a programming error: std::invalid_argument.
    const std::string& variableLengthField(int n) const;

    // --- Page margins of the printed paperwork (View/Edit Report printing) ---
    // The margin as typed, in millimetres or inches by the measurement system: side 0 left,
    // 1 right, 2 top, 3 bottom (Edit137..Edit140); any other side is std::invalid_argument.
    const std::string& pageMargin(int side) const;
    // The four margins read as numbers, in inches unless the measurement system is exactly
    // "Metric"; a text that is no number raises the conversion error.
    forms::PageMargins pageMargins() const;
};

inline SettingsView settings() { return {}; }

}  // namespace startup
