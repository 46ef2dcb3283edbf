// The main window's Help menu.
#include "windows/main/form1.h"

// The help, calculator, feedback, web-site and About commands do nothing until they are in place.
void TForm1::Help2Click(forms::TObject*) {}
void TForm1::LabourCostCalculator1Click(forms::TObject*) {}
void TForm1::FeedbackForm1Click(forms::TObject*) {}
void TForm1::PressvaneWebsite1Click(forms::TObject*) {}
void TForm1::KordelinWebsite1Click(forms::TObject*) {}
void TForm1::About1Click(forms::TObject*) {}
