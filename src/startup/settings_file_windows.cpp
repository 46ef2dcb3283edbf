/*
 * Passes values from a settings read on to controls outside the Settings Details window: choice
 * lists in dialogs, report fonts, report menu items, the welcome texts, the VAT number field and
 * the status bar. Each function stands alone and takes its controls afresh from the view
 * functions, writing straight into them. The edition flags choose the product wording in the
 * welcome text and the status bar.
 */
#include "startup/settings_file_windows.h"

#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "startup/main_window_view.h"
#include "startup/path_file.h"
#include "startup/run_state.h"
#include "startup/settings_file_view.h"
#include "startup/text_report_view.h"

#include <array>

namespace startup {

namespace {

// These match ListSection::number in listSections(); renumbering a section there means changing
// its constant here.
constexpr int kDescriptionsSection = 7;
constexpr int kUserNamesSection = 12;
constexpr int kSizesSection = 28;
constexpr int kEnvelopeSizesSection = 29;

// Clearing first keeps a repeated read from doubling the entries. Null for `first` means no extra
// row; any other pointer adds its text ahead of the names.
void fill(forms::TComboBox* combo, const std::vector<std::string>& names, const char* first = nullptr) {
    combo->Items().Clear();
    if (first) combo->Items().Add(first);
    for (const std::string& name : names) combo->Items().Add(name);
}

// `ending` follows the edition word with nothing between them, so it brings its own comma and
// blank.
struct Welcome {
    const char* code;
    const char* ending;
    const char* others;
};

const Welcome kWelcomes[] = {
    {"al", ", this version is setup with the Year Month Day Format.",
     "Other versions which are pre-configured for The United States, UK, Canada, South Africa and Australia"},
    {"nz", ", this version is pre-configured for New Zealand.",
     "Other versions which are pre-configured for The United States, UK, Canada, South Africa and Australia"},
    {"uk", ", this version is pre-configured for The United Kingdom.",
     "Other versions which are pre-configured for The United States, Canada, South Africa, Australia and New "
     "Zealand"},
    {"au", ", this version is pre-configured for Australia.",
     "Other versions which are pre-configured for The United States, UK, Canada, South Africa and New Zealand"},
    {"us", ", this version is pre-configured for The United States.",
     "Other versions which are pre-configured for UK, Canada, South Africa, Australia and New Zealand"},
    {"ca", ", this version is pre-configured for Canada.",
     "Other versions which are pre-configured for The United States, UK, South Africa, Australia and New Zealand"},
    {"sa", ", this version is pre-configured for South Africa.",
     "Other versions which are pre-configured for The United States, UK, Canada, Australia and New Zealand"},
};

// The reseller flag counts only in the digital edition; otherwise the first return decides.
std::string editionWord() {
    if (!DigitalEdition()) return "Pressvane";
    return run().ResellerEdition ? "Quellvane" : "Digivane";
}

}  // namespace

// Sections other than these four change nothing. For the two size sections `defaults` must not be
// empty, as its first entry becomes the shown text.
void fillDialogChoiceLists(int section, const std::vector<std::string>& names,
                           const std::vector<std::string>& defaults) {
    const DialogChoiceLists lists = dialogChoiceLists();
    switch (section) {
        case kDescriptionsSection:
            for (forms::TComboBox* c : lists.packagingJobTypes) fill(c, names, "N.A.");
            break;
        case kUserNamesSection:
            fill(lists.searchInitiatedBy, names, "");
            break;
        case kSizesSection:
            for (forms::TComboBox* c : lists.sizes) fill(c, names);
            lists.sizes.front()->setText(defaults.front());
            break;
        case kEnvelopeSizesSection:
            fill(lists.envelopeSize, names);
            lists.envelopeSize->setText(defaults.front());
            break;
        default:
            break;
    }
}

void setReportFontName(const std::string& font) {
    const auto bands = textReportBands();
    for (const TextReportBand& band : bands) band.fontName->setText(font);
    const ReportEditWindow report = reportEditWindow();
    report.fontName->setText(font);
    for (const TextReportBand& band : bands) band.editor->setFontName(font);
    report.editor->setFontName(font);
}

// `text` goes to the size fields and `size` to the editors and up-downs. Nothing here compares the
// two, so the caller must pass the same size in both forms. The report edit window gets only the
// editor's size.
void setReportFontSize(const std::string& text, int size) {
    const auto bands = textReportBands();
    for (const TextReportBand& band : bands) band.fontSize->setText(text);
    for (const TextReportBand& band : bands) band.editor->setFontSize(size);
    reportEditWindow().editor->setFontSize(size);
    for (const TextReportBand& band : bands) band.upDown->setPosition(size);
}

// `slot` counts from 1, so slot 1 is entry 0 of both menus. "Invoice" would give "Invoice..." and
// "Print/Edit Invoice..."; an empty title hides both items.
void setReportMenuItems(int slot, const std::string& title) {
    const MainMenus menus = mainMenus();
    forms::TMenuItem* modify = menus.rep.at(static_cast<std::size_t>(slot - 1));
    forms::TMenuItem* print = menus.pep.at(static_cast<std::size_t>(slot - 1));
    modify->setCaption(title + "...");
    print->setCaption("Print/Edit " + title + "...");
    modify->setVisible(!title.empty());
    print->setVisible(!title.empty());
}

// The code is matched exactly, including case. An unlisted code leaves the welcome labels as they
// were, but the VAT step after the loop still runs and disables the field.
void applyCountryCode(const std::string& code) {
    for (const Welcome& w : kWelcomes) {
        if (code != w.code) continue;
        forms::TLabel* thanks = welcomeLabel("Label29");
        forms::TLabel* others = welcomeLabel("Label30");
        // The labels are tested separately because either may be null.
        if (thanks) thanks->setCaption("Thank you for downloading " + editionWord() + w.ending);
        if (others) others->setCaption(w.others);
    }
    const VatNumberField vat = contactVatNumber();
    vat.label->setEnabled(code == "sa");
    vat.field->setEnabled(code == "sa");
}

void setEditionNotice() {
    forms::TStatusPanels& panels = statusPanels();
    // The notice goes to the third panel, index 2, so a bar with fewer panels is left alone.
    if (panels.Count() < 3) return;
    panels[2]->setText(run().ResellerEdition ? "Quellvane: print estimating and job management for resellers"
                                             : "Print estimating and job management");
}

}  // namespace startup
