#include "windows/main/form1.h"

#include "forms/std_controls.h"
#include "windows/job/form1b.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

namespace {

constexpr const char* kUnlessStated = "% unless otherwise stated";

}  // namespace

// In the tax mode "Not Applicable" no price is said to include or exclude tax.
void TForm1::clearTaxCaptions() {
    if (!Form4->RadioButton3->Checked()) return;
    for (forms::TLabel* label : {Form4->Label148, Form9->Label7, Form1b->Label55, Form1b->Label56, Form1b->Label57,
                                 Form1b->Label58, Form1b->Label59, Form1b->Label60, Form1b->Label61})
        label->setCaption("");
}

// The price captions of the job window and the tax notes of four windows, from the tax settings.
void TForm1::applyTaxTexts() {
    if (!Form4->RadioButton3->Checked()) {
        const std::string price = "Incl. (" + Form4->Edit8->Text() + ")";
        for (forms::TLabel* label : {Form1b->Label58, Form1b->Label59, Form1b->Label60, Form1b->Label61})
            label->setCaption(price);
    }
    writeTaxNotes();
}

// The seven tax notes as the new-sheet set-up writes them, with the default tax rate; a tax mode
// of none of the three leaves them as they are.
void TForm1::writeTaxNotes() {
    std::string lead;
    if (Form4->RadioButton1->Checked())
        lead = "Please note all prices include ";
    else if (Form4->RadioButton2->Checked())
        lead = "Please note all prices exclude ";
    else if (!Form4->RadioButton3->Checked())
        return;
    const bool none = lead.empty();
    const std::string longName = Form4->Edit7->Text(), shortName = Form4->Edit8->Text();
    const std::string rate = Form4->Edit9->Text();
    const std::string whole = none ? "" : lead + longName + " (" + shortName + ") at " + rate + kUnlessStated;
    for (forms::TLabel* label : {Form4->Label148, Form9->Label7, Form1b->Label57}) label->setCaption(whole);
    Form2->Label248->setCaption(none ? "" : lead + longName + " (" + shortName + ")");
    Form2->Label121->setCaption(none ? "" : "at " + rate + kUnlessStated);
    Form1b->Label55->setCaption(none ? "" : lead + longName);
    Form1b->Label56->setCaption(none ? "" : "(" + shortName + ") at " + rate + kUnlessStated);
}
