// The main window's Help menu.
#include "windows/main/form1.h"
#include "windows/run/form38.h"

// The labour calculator, with the tag that lets it save the hourly rate for every user.
void TForm1::LabourCostCalculator1Click(forms::TObject*) {
    allpanels();
    Form38->openWithTag("other");
}

// The help, feedback, web-site and About commands do nothing until they are in place.
void TForm1::Help2Click(forms::TObject*) {}
void TForm1::FeedbackForm1Click(forms::TObject*) {}
void TForm1::PressvaneWebsite1Click(forms::TObject*) {}
void TForm1::KordelinWebsite1Click(forms::TObject*) {}
void TForm1::About1Click(forms::TObject*) {}
