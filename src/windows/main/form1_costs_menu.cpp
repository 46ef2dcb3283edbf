// The main window's "Edit Costs" items and the "Costs" tool panel, each on its page of the Cost
// Details window.
#include "windows/main/form1.h"

#include "startup/path_file.h"
#include "windows/settings/form9.h"

void TForm1::Film1Click(forms::TObject*) { openCostDetails(Form9->TabSheet1); }
void TForm1::Plates1Click(forms::TObject*) { openCostDetails(Form9->TabSheet2); }
void TForm1::Stock1Click(forms::TObject*) { openCostDetails(Form9->TabSheet3); }
void TForm1::Ink1Click(forms::TObject*) { openCostDetails(Form9->TabSheet7); }
void TForm1::Printing1Click(forms::TObject*) { openCostDetails(Form9->TabSheet4); }
void TForm1::PressDigitalPrinters1Click(forms::TObject*) { openCostDetails(Form9->TabSheet6); }
void TForm1::Finishing11Click(forms::TObject*) { openCostDetails(Form9->TabSheet5); }
void TForm1::Finishing1Click(forms::TObject*) { openCostDetails(Form9->TabSheet8); }
void TForm1::Packaging1Click(forms::TObject*) { openCostDetails(Form9->TabSheet9); }

// The Digivane edition has no film, so its costs open on the stock.
void TForm1::Film1oClick(forms::TObject*) {
    openCostDetails(startup::DigitalEdition() ? Form9->TabSheet3 : Form9->TabSheet1);
}
