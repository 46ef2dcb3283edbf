// The main window's Quotes, Jobs and Search menus.
#include "windows/main/form1.h"

// The item, work-in-progress, export and search commands do nothing until those are in place.
void TForm1::AddQuote1Click(forms::TObject*) {}
void TForm1::Quote11Click(forms::TObject*) {}
void TForm1::Quote21Click(forms::TObject*) {}
void TForm1::Quote31Click(forms::TObject*) {}
void TForm1::Quote41Click(forms::TObject*) {}
void TForm1::Quote51Click(forms::TObject*) {}
void TForm1::Quote61Click(forms::TObject*) {}
void TForm1::DeleteQuote1Click(forms::TObject*) {}
void TForm1::ConvertQuotestoJobs1Click(forms::TObject*) {}
void TForm1::AddJob1Click(forms::TObject*) {}
void TForm1::Job11Click(forms::TObject*) {}
void TForm1::Job21Click(forms::TObject*) {}
void TForm1::Job31Click(forms::TObject*) {}
void TForm1::Job41Click(forms::TObject*) {}
void TForm1::Job51Click(forms::TObject*) {}
void TForm1::Job61Click(forms::TObject*) {}
void TForm1::DeleteJob1Click(forms::TObject*) {}
void TForm1::JobsPending1Click(forms::TObject*) {}
void TForm1::ExportjobdetailsClick(forms::TObject*) {}

void TForm1::SearchQuotesJobs2Click(forms::TObject*) {}
