#include "startup/digital_edition.h"

#include "forms/com_controls.h"
#include "forms/form.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "startup/digital_edition_steps.h"
#include "startup/digital_edition_view.h"
#include "startup/main_window_view.h"
#include "startup/run_state.h"
#include "startup/web_export.h"

namespace startup {

namespace {

// The edition's product name: the Quellvane edition is a Digivane sold under another name.
std::string editionName() { return run().ResellerEdition ? "Quellvane" : "Digivane"; }

}  // namespace

void rdsetup() {
    relabelMainWindow();
    relabelJobWindow();
    relabelRunDetails();
    relabelRunDetailsCosting();
    relabelSettingsDetails();
    relabelCostDetails();
    relabelAboutAndWelcome();
    relabelPressDialog();
    relabelGuidedEditor();
}

void relabelMainWindow() {
    const MainMenus menus = mainMenus();
    menus.Ink2->setVisible(false);
    menus.PressvaneWebsite1->setCaption("Digivane Website");
    menus.Ink1->setVisible(false);
    menus.Plates1->setVisible(false);
    menus.Film1->setVisible(false);
    menus.PressDigitalPrinters1->setCaption("Digital Printers...");
    setMainCaption(editionName());
}

// The variable lengths of the fields that the edition hides are hidden too, and the rest close up
// in the column at Left 272 (labels) and 416 (lengths). The hidden film, printing-method and ink
// rows are moved as well, so that they lie under the visible ones should anything show them.
void relabelSettingsDetails() {
    const forms::TForm& f = *editionWindows().settingsDetails;
    const auto c = [&f](const char* name) { return namedControl<forms::TControl>(&f, name); };
    c("GroupBox6")->setCaption("Edit Printer Details");
    c("GroupBox13")->setCaption("Edit Stock Sizes");
    forms::setVisible({c("GroupBox7"), c("GroupBox8"), c("GroupBox29"), c("GroupBox28"), c("GroupBox35"), c("Label27")},
                      false);
    edition::moveTo(c("GroupBox9"), 376, 4);
    c("GroupBox39")->setVisible(false);
    namedControl<forms::TTabSheet>(&f, "TabSheet5")->setTabVisible(false);
    c("Label45")->setCaption("Digital Printer");
    forms::setVisible({c("Label46"), c("Edit14"), c("Label49"), c("Edit17"), c("Label47"), c("Edit15"), c("Label52"),
                       c("Edit20"), c("Label67"), c("Edit35"), c("Label51"), c("Edit19"), c("Label59"), c("Edit27")},
                      false);
    edition::moveTo(c("Label43"), 272, 128);
    edition::moveTo(c("Edit11"), 416, 124);
    edition::moveTo(c("Label72"), 272, 152);
    edition::moveTo(c("Edit40"), 416, 148);
    edition::moveTo(c("Label55"), 272, 176);
    edition::moveTo(c("Edit23"), 416, 172);
    edition::moveTo(c("Label53"), 272, 192);
    edition::moveTo(c("Label163"), 272, 208);
    edition::moveTo(c("Edit21"), 416, 196);
    edition::moveTo(c("Label67"), 272, 128);
    edition::moveTo(c("Edit35"), 416, 124);
    edition::moveTo(c("Label51"), 272, 128);
    edition::moveTo(c("Edit19"), 416, 124);
    c("Label59")->setTop(128);
    c("Edit27")->setTop(124);
    c("Label54")->setTop(128);
    c("Edit22")->setTop(124);
    edition::moveTo(c("Label162"), 272, 224);
    edition::moveTo(c("Edit144"), 416, 220);
    edition::moveTo(c("Label66"), 272, 248);
    edition::moveTo(c("Edit34"), 416, 244);
    edition::moveTo(c("Label42"), 272, 272);
    edition::moveTo(c("Edit10"), 416, 268);
}

void relabelCostDetails() {
    const forms::TForm& f = *editionWindows().costDetails;
    const auto c = [&f](const char* name) { return namedControl<forms::TControl>(&f, name); };
    for (forms::TTabSheet* page :
         {namedControl<forms::TTabSheet>(&f, "TabSheet1"), namedControl<forms::TTabSheet>(&f, "TabSheet2"),
          namedControl<forms::TTabSheet>(&f, "TabSheet7")})
        page->setTabVisible(false);
    forms::setVisible({c("Label10"), c("Edit10"), c("Label23"), c("Edit23"), c("GroupBox5")}, false);
    c("Label18")->setLeft(9);
    c("Label3")->setLeft(9);
    c("Edit7")->setLeft(194);
    namedControl<forms::TTabSheet>(&f, "TabSheet6")->setCaption("Digital Printer");
    c("GroupBox11")->setCaption("Edit Digital Printer Details");
    c("Button4")->setCaption("Add Digital Printer");
    c("Button5")->setCaption("Edit Digital Printer");
    c("Button6")->setCaption("Delete Digital Printer");
    forms::setVisible({c("GroupBox17"), c("GroupBox23")}, false);
}

// The welcome window keeps the Digivane name in the Quellvane edition too; its own show handler
// renames it there.
void relabelAboutAndWelcome() {
    const EditionWindows windows = editionWindows();
    namedControl<forms::TControl>(windows.about, "Label5")->setCaption(editionName());
    namedControl<forms::TControl>(windows.welcome, "Label1")->setCaption("Welcome to Digivane");
    windows.welcome->setCaption("Welcome to Digivane");
}

// Every press of the edition is a digital printer: the method is fixed and the mechanical options
// are moved out of the narrower dialog.
void relabelPressDialog() {
    forms::TForm& f = *editionWindows().pressDialog;
    const auto c = [&f](const char* name) { return namedControl<forms::TControl>(&f, name); };
    c("GroupBox1")->setLeft(1000);
    f.setWidth(457);
    c("Edit1")->setWidth(177);
    c("ComboBox3")->setWidth(177);
    c("GroupBox2")->setWidth(430);
    namedControl<forms::TComboBox>(&f, "ComboBox3")->setText("Digital Printing");
    c("ComboBox3")->setEnabled(false);
}

}  // namespace startup
