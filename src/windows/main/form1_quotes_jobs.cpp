// The main window's Quotes, Jobs and Search menus.
#include "windows/main/form1.h"

#include "jobs/item_store.h"
#include "windows/job/form1b.h"

// Each edit command opens its own slot in the Run Details window over the job window; the add,
// delete and copy commands are the job window's buttons.
void TForm1::AddQuote1Click(forms::TObject*) {
    allpanels();
    Form1b->Button15Click(nullptr);
}
void TForm1::Quote11Click(forms::TObject*) { jobs::editItem(1); }
void TForm1::Quote21Click(forms::TObject*) { jobs::editItem(2); }
void TForm1::Quote31Click(forms::TObject*) { jobs::editItem(3); }
void TForm1::Quote41Click(forms::TObject*) { jobs::editItem(4); }
void TForm1::Quote51Click(forms::TObject*) { jobs::editItem(5); }
void TForm1::Quote61Click(forms::TObject*) { jobs::editItem(6); }
void TForm1::DeleteQuote1Click(forms::TObject*) {
    allpanels();
    Form1b->Button23Click(nullptr);
}
void TForm1::ConvertQuotestoJobs1Click(forms::TObject*) {
    allpanels();
    Form1b->Button14Click(nullptr);
}
void TForm1::AddJob1Click(forms::TObject*) {
    allpanels();
    Form1b->Button24Click(nullptr);
}
void TForm1::Job11Click(forms::TObject*) { jobs::editItem(7); }
void TForm1::Job21Click(forms::TObject*) { jobs::editItem(8); }
void TForm1::Job31Click(forms::TObject*) { jobs::editItem(9); }
void TForm1::Job41Click(forms::TObject*) { jobs::editItem(10); }
void TForm1::Job51Click(forms::TObject*) { jobs::editItem(11); }
void TForm1::Job61Click(forms::TObject*) { jobs::editItem(12); }
void TForm1::DeleteJob1Click(forms::TObject*) {
    allpanels();
    Form1b->Button26Click(nullptr);
}

