#include "startup/digital_edition.h"

#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "startup/digital_edition_steps.h"
#include "startup/main_window_view.h"
#include "startup/run_state.h"
#include "windows/main/form18.h"
#include "windows/main/form5.h"
#include "windows/settings/form11.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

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
    TForm4& f = *Form4;
    f.GroupBox6->setCaption("Edit Printer Details");
    f.GroupBox13->setCaption("Edit Stock Sizes");
    forms::setVisible({f.GroupBox7, f.GroupBox8, f.GroupBox29, f.GroupBox28, f.GroupBox35, f.Label27}, false);
    edition::moveTo(f.GroupBox9, 376, 4);
    f.GroupBox39->setVisible(false);
    f.TabSheet5->setTabVisible(false);
    f.Label45->setCaption("Digital Printer");
    forms::setVisible({f.Label46, f.Edit14, f.Label49, f.Edit17, f.Label47, f.Edit15, f.Label52, f.Edit20, f.Label67,
                       f.Edit35, f.Label51, f.Edit19, f.Label59, f.Edit27},
                      false);
    edition::moveTo(f.Label43, 272, 128);
    edition::moveTo(f.Edit11, 416, 124);
    edition::moveTo(f.Label72, 272, 152);
    edition::moveTo(f.Edit40, 416, 148);
    edition::moveTo(f.Label55, 272, 176);
    edition::moveTo(f.Edit23, 416, 172);
    edition::moveTo(f.Label53, 272, 192);
    edition::moveTo(f.Label163, 272, 208);
    edition::moveTo(f.Edit21, 416, 196);
    edition::moveTo(f.Label67, 272, 128);
    edition::moveTo(f.Edit35, 416, 124);
    edition::moveTo(f.Label51, 272, 128);
    edition::moveTo(f.Edit19, 416, 124);
    f.Label59->setTop(128);
    f.Edit27->setTop(124);
    f.Label54->setTop(128);
    f.Edit22->setTop(124);
    edition::moveTo(f.Label162, 272, 224);
    edition::moveTo(f.Edit144, 416, 220);
    edition::moveTo(f.Label66, 272, 248);
    edition::moveTo(f.Edit34, 416, 244);
    edition::moveTo(f.Label42, 272, 272);
    edition::moveTo(f.Edit10, 416, 268);
}

void relabelCostDetails() {
    TForm9& f = *Form9;
    for (forms::TTabSheet* page : {f.TabSheet1, f.TabSheet2, f.TabSheet7}) page->setTabVisible(false);
    forms::setVisible({f.Label10, f.Edit10, f.Label23, f.Edit23, f.GroupBox5}, false);
    f.Label18->setLeft(9);
    f.Label3->setLeft(9);
    f.Edit7->setLeft(194);
    f.TabSheet6->setCaption("Digital Printer");
    f.GroupBox11->setCaption("Edit Digital Printer Details");
    f.Button4->setCaption("Add Digital Printer");
    f.Button5->setCaption("Edit Digital Printer");
    f.Button6->setCaption("Delete Digital Printer");
    forms::setVisible({f.GroupBox17, f.GroupBox23}, false);
}

// The welcome window keeps the Digivane name in the Quellvane edition too; its own show handler
// renames it there.
void relabelAboutAndWelcome() {
    Form5->Label5->setCaption(editionName());
    Form18->Label1->setCaption("Welcome to Digivane");
    Form18->setCaption("Welcome to Digivane");
}

// Every press of the edition is a digital printer: the method is fixed and the mechanical options
// are moved out of the narrower dialog.
void relabelPressDialog() {
    TForm11& f = *Form11;
    f.GroupBox1->setLeft(1000);
    f.setWidth(457);
    f.Edit1->setWidth(177);
    f.ComboBox3->setWidth(177);
    f.GroupBox2->setWidth(430);
    f.ComboBox3->setText("Digital Printing");
    f.ComboBox3->setEnabled(false);
}

}  // namespace startup
