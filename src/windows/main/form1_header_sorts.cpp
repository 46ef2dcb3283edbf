// The job list's column headers: a click sorts the grid by the header's column, each header in its
// own direction.
#include "windows/main/form1.h"
#include "windows/main/header_sorts.h"

// Each click handler passes the grid, the shared HeaderSortFlags and its own zero-based column
// number to sortByHeader, so the handlers differ in that number alone. The numbers must match the
// header table in buildJobList, where Panel1 heads column 0; moving a column means changing both
// places. Panel names jump from 9 to 14 while the columns run on, so Panel9 sorts column 8,
// Panel14 column 9 and Panel17 column 12.
void TForm1::Panel1Click(forms::TObject*) { headersort::sortByHeader(*StringGrid1, HeaderSortFlags, 0); }
void TForm1::Panel2Click(forms::TObject*) { headersort::sortByHeader(*StringGrid1, HeaderSortFlags, 1); }
void TForm1::Panel3Click(forms::TObject*) { headersort::sortByHeader(*StringGrid1, HeaderSortFlags, 2); }
void TForm1::Panel4Click(forms::TObject*) { headersort::sortByHeader(*StringGrid1, HeaderSortFlags, 3); }
void TForm1::Panel5Click(forms::TObject*) { headersort::sortByHeader(*StringGrid1, HeaderSortFlags, 4); }
void TForm1::Panel6Click(forms::TObject*) { headersort::sortByHeader(*StringGrid1, HeaderSortFlags, 5); }
void TForm1::Panel7Click(forms::TObject*) { headersort::sortByHeader(*StringGrid1, HeaderSortFlags, 6); }
void TForm1::Panel8Click(forms::TObject*) { headersort::sortByHeader(*StringGrid1, HeaderSortFlags, 7); }
void TForm1::Panel9Click(forms::TObject*) { headersort::sortByHeader(*StringGrid1, HeaderSortFlags, 8); }
void TForm1::Panel14Click(forms::TObject*) { headersort::sortByHeader(*StringGrid1, HeaderSortFlags, 9); }
void TForm1::Panel15Click(forms::TObject*) { headersort::sortByHeader(*StringGrid1, HeaderSortFlags, 10); }
void TForm1::Panel16Click(forms::TObject*) { headersort::sortByHeader(*StringGrid1, HeaderSortFlags, 11); }
void TForm1::Panel17Click(forms::TObject*) { headersort::sortByHeader(*StringGrid1, HeaderSortFlags, 12); }
