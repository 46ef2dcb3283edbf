// The main window's Settings menu: the settings editor and the next job number (the cost items are
// in form1_costs_menu.cpp).
#include "windows/main/form1.h"

#include "forms/form.h"
#include "windows/main/form29.h"
#include "windows/settings/form4.h"

void TForm1::NextAvailableNumber1Click(forms::TObject*) {
    allpanels();
    if (Form29->ShowModal() == forms::mrOk) Form29->OKroutine();
}

// The settings items, each on its page of the Settings Details window ("Stock..." serves the
// guided editor's "Create New Stock..." as well).
void TForm1::General1Click(forms::TObject*) { openSettingsDetails(Form4->TabSheet7, true); }
void TForm1::System1Click(forms::TObject*) { openSettingsDetails(Form4->TabSheet8, false); }
void TForm1::Run2Click(forms::TObject*) { openSettingsDetails(Form4->TabSheet2, false); }
void TForm1::Stock3Click(forms::TObject*) { openSettingsDetails(Form4->TabSheet3, false); }
void TForm1::Bleed1Click(forms::TObject*) { openSettingsDetails(Form4->TabSheet12, false); }
void TForm1::DocketBooks2Click(forms::TObject*) { openSettingsDetails(Form4->TabSheet4, false); }
void TForm1::Ink2Click(forms::TObject*) { openSettingsDetails(Form4->TabSheet5, false); }
void TForm1::CustomProcesses1Click(forms::TObject*) { openSettingsDetails(Form4->TabSheet11, false); }
void TForm1::Finish2Click(forms::TObject*) { openSettingsDetails(Form4->TabSheet6, false); }
void TForm1::PackagingandDelivery1Click(forms::TObject*) { openSettingsDetails(Form4->TabSheet1, false); }
void TForm1::Shipping1Click(forms::TObject*) { openSettingsDetails(Form4->TabSheet10, false); }
void TForm1::System2Click(forms::TObject*) { openSettingsDetails(Form4->TabSheet8, false); }
void TForm1::VariableLengths1Click(forms::TObject*) { openSettingsDetails(Form4->TabSheet9, false); }
