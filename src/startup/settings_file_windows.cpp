#include "startup/settings_file_windows.h"

#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/text/form14.h"
#include "paperwork/text/form3b.h"
#include "startup/main_window_view.h"
#include "startup/path_file.h"
#include "startup/run_state.h"
#include "startup/text_report_view.h"
#include "windows/job/form20.h"
#include "windows/main/form18.h"
#include "windows/main/form64.h"
#include "windows/settings/form12.h"
#include "windows/settings/form27.h"
#include "windows/settings/form28.h"
#include "windows/settings/form37.h"
#include "windows/settings/form46.h"
#include "windows/settings/form7.h"

#include <array>

namespace startup {

namespace {

constexpr int kDescriptionsSection = 7;
constexpr int kUserNamesSection = 12;
constexpr int kSizesSection = 28;
constexpr int kEnvelopeSizesSection = 29;

void fill(forms::TComboBox* combo, const std::vector<std::string>& names, const char* first = nullptr) {
    combo->Items().Clear();
    if (first) combo->Items().Add(first);
    for (const std::string& name : names) combo->Items().Add(name);
}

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

// The welcome window's two text labels come with the welcome window itself; a read before they
// exist has nothing to set.
forms::TLabel* welcomeLabel(const char* name) { return dynamic_cast<forms::TLabel*>(Form18->FindComponent(name)); }

std::string editionWord() {
    if (!DigitalEdition()) return "Pressvane";
    return run().ResellerEdition ? "Quellvane" : "Digivane";
}

}  // namespace

void fillDialogChoiceLists(int section, const std::vector<std::string>& names,
                           const std::vector<std::string>& defaults) {
    switch (section) {
        case kDescriptionsSection:
            for (forms::TComboBox* c :
                 {Form37->ComboBox1, Form37->ComboBox2, Form37->ComboBox3, Form37->ComboBox4, Form37->ComboBox5})
                fill(c, names, "N.A.");
            break;
        case kUserNamesSection:
            fill(Form64->ComboBox1, names, "");
            break;
        case kSizesSection:
            for (forms::TComboBox* c : {Form7->ComboBox1, Form27->ComboBox2, Form28->ComboBox2, Form46->ComboBox2})
                fill(c, names);
            Form7->ComboBox1->setText(defaults.front());
            break;
        case kEnvelopeSizesSection:
            fill(Form12->ComboBox3, names);
            Form12->ComboBox3->setText(defaults.front());
            break;
        default:
            break;
    }
}

void setReportFontName(const std::string& font) {
    const auto bands = textReportBands();
    for (const TextReportBand& band : bands) band.fontName->setText(font);
    Form14->Fontname->setText(font);
    for (const TextReportBand& band : bands) band.editor->setFontName(font);
    Form14->RichEdit1->setFontName(font);
}

void setReportFontSize(const std::string& text, int size) {
    const auto bands = textReportBands();
    for (const TextReportBand& band : bands) band.fontSize->setText(text);
    for (const TextReportBand& band : bands) band.editor->setFontSize(size);
    Form14->RichEdit1->setFontSize(size);
    for (const TextReportBand& band : bands) band.upDown->setPosition(size);
}

void setReportMenuItems(int slot, const std::string& title) {
    const MainMenus menus = mainMenus();
    forms::TMenuItem* modify = menus.rep.at(static_cast<std::size_t>(slot - 1));
    forms::TMenuItem* print = menus.pep.at(static_cast<std::size_t>(slot - 1));
    modify->setCaption(title + "...");
    print->setCaption("Print/Edit " + title + "...");
    modify->setVisible(!title.empty());
    print->setVisible(!title.empty());
}

void applyCountryCode(const std::string& code) {
    for (const Welcome& w : kWelcomes) {
        if (code != w.code) continue;
        forms::TLabel* thanks = welcomeLabel("Label29");
        forms::TLabel* others = welcomeLabel("Label30");
        if (thanks) thanks->setCaption("Thank you for downloading " + editionWord() + w.ending);
        if (others) others->setCaption(w.others);
    }
    Form20->Label7->setEnabled(code == "sa");
    Form20->Edit7->setEnabled(code == "sa");
}

void setEditionNotice() {
    forms::TStatusPanels& panels = statusPanels();
    if (panels.Count() < 3) return;
    panels[2]->setText(run().ResellerEdition ? "Quellvane: print estimating and job management for resellers"
                                             : "Print estimating and job management");
}

}  // namespace startup
