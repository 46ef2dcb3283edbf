// The main window's Help menu.
#include "forms/dialogs.h"
#include "startup/path_file.h"
#include "startup/run_state.h"
#include "startup/web_addresses.h"
#include "windows/main/form1.h"
#include "windows/main/form5.h"
#include "windows/main/form52.h"
#include "windows/main/form68.h"
#include "forms/web_links.h"
#include "windows/run/form38.h"

// The labour calculator, with the tag that lets it save the hourly rate for every user.
void TForm1::LabourCostCalculator1Click(forms::TObject*) {
    allpanels();
    Form38->openWithTag("other");
}

// The edition's help file in the configuration folder.
void TForm1::Help2Click(forms::TObject*) {
    allpanels();
    const char* file = !startup::DigitalEdition()       ? "wexohelp.chm"
                       : startup::run().ResellerEdition ? "quorhelp.chm"
                                                        : "zalthelp.chm";
    weblinks::openHelpFile(startup::configFolderPath() + "/" + file);
}

void TForm1::PressvaneWebsite1Click(forms::TObject*) {
    allpanels();
    weblinks::openWebPage(startup::DigitalEdition() ? startup::web::kDigitalProductPage : startup::web::kProductPage);
}

void TForm1::KordelinWebsite1Click(forms::TObject*) {
    allpanels();
    weblinks::openWebPage(startup::run().ResellerEdition ? startup::web::kResellerPage : startup::web::kMakerPage);
}

void TForm1::FeedbackForm1Click(forms::TObject*) {
    allpanels();
    Form52->ShowModal();
}

// The reseller edition has its own About window.
void TForm1::About1Click(forms::TObject*) {
    allpanels();
    if (startup::run().ResellerEdition)
        Form68->ShowModal();
    else
        Form5->ShowModal();
}
