#include "windows/main/form1.h"

#include "forms/std_controls.h"
#include "startup/apply_settings.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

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

// The seven tax notes as the new-sheet set-up writes them, with the default tax rate.
void TForm1::writeTaxNotes() { startup::writeTaxNotes(Form4->Edit9->Text()); }
