// The main window's Settings menu: the settings and cost editors and the next job number.
#include "windows/main/form1.h"

#include "forms/form.h"
#include "windows/main/form29.h"

void TForm1::NextAvailableNumber1Click(forms::TObject*) {
    allpanels();
    if (Form29->ShowModal() == forms::mrOk) Form29->OKroutine();
}

// The settings and cost editors do nothing until they are in place.
void TForm1::General1Click(forms::TObject*) {}
void TForm1::System1Click(forms::TObject*) {}
void TForm1::Run2Click(forms::TObject*) {}
void TForm1::Stock3Click(forms::TObject*) {}
void TForm1::Bleed1Click(forms::TObject*) {}
void TForm1::DocketBooks2Click(forms::TObject*) {}
void TForm1::Ink2Click(forms::TObject*) {}
void TForm1::CustomProcesses1Click(forms::TObject*) {}
void TForm1::Finish2Click(forms::TObject*) {}
void TForm1::PackagingandDelivery1Click(forms::TObject*) {}
void TForm1::Shipping1Click(forms::TObject*) {}
void TForm1::System2Click(forms::TObject*) {}
void TForm1::VariableLengths1Click(forms::TObject*) {}
void TForm1::Film1Click(forms::TObject*) {}
void TForm1::Plates1Click(forms::TObject*) {}
void TForm1::Stock1Click(forms::TObject*) {}
void TForm1::Ink1Click(forms::TObject*) {}
void TForm1::Printing1Click(forms::TObject*) {}
void TForm1::PressDigitalPrinters1Click(forms::TObject*) {}
void TForm1::Finishing11Click(forms::TObject*) {}
void TForm1::Finishing1Click(forms::TObject*) {}
void TForm1::Packaging1Click(forms::TObject*) {}
void TForm1::Film1oClick(forms::TObject*) {}
