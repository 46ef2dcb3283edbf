#pragma once

#include <array>
#include <string>

namespace forms {
class TComboBox;
class TControl;
class TEdit;
class TForm;
class TLabel;
class TListBox;
}  // namespace forms

// The controls that settings.dat and costs.dat are read into and written from, besides the list
// sections (settings_file_sections.h) and the runs of single settings (settings_file_singles.h):
// the Settings Details window's single settings by what they hold, and what a settings read sets
// in other windows. The values stay in the controls; this names them. The tables of controls
// behind settings_file_sections.h, settings_file_singles.h and costsFileControls (costs_file.h)
// are defined beside these, in settings_file_view.cpp.
namespace startup {

// The single settings of the Settings Details window in the order the file holds them.
struct SettingsFileControls {
    // Section 30: "Maximum Height of Paper in Guillotine", "Wastage Percent %", "Guillotining
    // Cuts Required", "Default Business Card Size", then the default font's name and size.
    std::array<forms::TControl*, 4> stockValues;
    forms::TControl *fontName, *fontSize;
    // Section 33's first five values: the tax's long and short names and rate, the date format and
    // "Show Startup Dialog Box".
    std::array<forms::TControl*, 5> taxAndDates;
    // Section 34: the measurement system, then the coverage areas of ink and of lamination.
    forms::TControl* measurementSystem;
    std::array<forms::TControl*, 2> coverageAreas;
    // Section 36: "Include Tax on Printing for Jobs Sent Overseas...", the page margins (left,
    // right, top, bottom), "Invoice No. Required", the currency prefix, the folds of the folding
    // machine, and the "Maximum Height of Paper in Drill" after the variable lengths.
    forms::TControl* overseasTax;
    std::array<forms::TControl*, 4> margins;
    forms::TControl *invoiceNumberRequired, *currencyPrefix, *machineFolds, *drillLift;
    // Section 37: the impressions per hour list.
    forms::TListBox* impressionsPerHour;
    // Section 38: the custom processes, their set-up costs and costs per item, and the default.
    forms::TListBox *customProcesses, *customSetUp, *customCostPerItem;
    forms::TComboBox* customDefault;
    // Section 39: "Reports:".
    forms::TControl* reportMode;
    // Section 40: the wide-format media names and default, the markup on cost prices and the bleed
    // margins (left, right, top, bottom).
    forms::TListBox* media;
    forms::TComboBox* mediaDefault;
    forms::TControl* markup;
    std::array<forms::TControl*, 4> bleeds;
    // Section 20: the inks (item 0 the fixed "N.A."), their prices and the default.
    forms::TListBox *inks, *inkPrices;
    forms::TComboBox* inkDefault;
};
SettingsFileControls settingsFileControls();

// The Settings Details window as a form, for the look-ups by control name of the web export.
forms::TForm* settingsDetailsForm();

// The Cost Details window's "Outwork Company" choice, which takes the outwork list's default.
forms::TComboBox* costDetailsOutworkChoice();

// The choice lists of other windows that a settings read fills: the packaging dialog's five job
// types, the search window's "Initiated by", the size choices of the stock, film and plate
// dialogs (the stock dialog's first, which takes the default) and the envelope dialog's size.
struct DialogChoiceLists {
    std::array<forms::TComboBox*, 5> packagingJobTypes;
    forms::TComboBox* searchInitiatedBy;
    std::array<forms::TComboBox*, 4> sizes;
    forms::TComboBox* envelopeSize;
};
DialogChoiceLists dialogChoiceLists();

// The welcome window's label of that name (Label29, Label30); null while the welcome window does
// not have it yet.
forms::TLabel* welcomeLabel(const std::string& name);

// The contact window's VAT number field and its label, which only "sa" offers.
struct VatNumberField {
    forms::TLabel* label;
    forms::TEdit* field;
};
VatNumberField contactVatNumber();

}  // namespace startup
