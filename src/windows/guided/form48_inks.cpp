// The guided editor's colour counts, ink rows, ink buttons and wash-ups. Every value written here
// into a field with a twin goes into the twin too: the Run Details window holds the item, and a
// colour name that changes there runs that window's own colour handler (which re-prices printing
// and press set-up).
#include "windows/guided/form48.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "rtl/numbers.h"
#include "windows/guided/form48_ink_rows.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"

#include <algorithm>
#include <array>
#include <string>

namespace guided_inks {

InkRow inkRow(const TForm48& f, int row) {
    const InkRow rows[] = {
        {f.Label10, f.combobox4, f.Button3},  {f.Label24, f.Combobox16, f.Button4},
        {f.Label25, f.Combobox17, f.Button5}, {f.Label26, f.Combobox18, f.Button6},
        {f.Label79, f.Edit76, f.Button11},    {f.Label80, f.Edit77, f.Button12},
        {f.Label43, f.Combobox36, f.Button7}, {f.Label46, f.Combobox37, f.Button8},
        {f.Label47, f.Combobox38, f.Button9}, {f.Label48, f.Combobox39, f.Button10},
        {f.Label85, f.Edit78, f.Button14},    {f.Label82, f.Edit79, f.Button13},
    };
    return rows[row - 1];
}

}  // namespace guided_inks

namespace {

using guided_inks::inkRow;

// The colour commands stand where the first unused ink row of the longer side would stand.
int commandsTopFor(int inks) { return 125 + 32 * inks; }

bool isOneOfItems(const forms::TComboBox& box) { return box.Items().IndexOfExact(box.Text()) >= 0; }

void showRow(const TForm48& f, int row, bool shown) {
    const guided_inks::InkRow r = inkRow(f, row);
    r.label->setVisible(shown);
    r.name->setVisible(shown);
    r.button->setVisible(shown);
}

// An unused ink: no colour and no run costs on both windows; its colour details (columns 5 to 15)
// stay for when the ink is used again.
void clearRow(TForm48& f, int row) {
    forms::TEdit& name = *inkRow(f, row).name;
    name.setText("N.A.");
    f.copyToTwin(name);
    for (int column = 1; column <= 4; ++column) {
        f.inkCell(row, column)->setText("0.00");
        Form2->inkCell(row, column)->setText("0.00");
    }
    showRow(f, row, false);
}

void setCommandsTop(const TForm48& f, int top) {
    for (forms::TButton* b : {f.Button16, f.Button19, f.Button20}) b->setTop(top);
}

// Only ever moves the commands down.
void lowerCommandsTo(const TForm48& f, int top) {
    if (f.Button19->Top() < top) setCommandsTop(f, top);
}

// The wash-up block and the ink notes follow the colour commands.
void placeWashUps(const TForm48& f) {
    f.Bevel1->setTop(f.Button19->Top() + 40);
    const int heading = f.Bevel1->Top() + 12;
    f.Label148->setTop(heading);
    for (forms::TLabel* l : {f.Label100, f.Label180, f.Label181, f.Label104}) l->setTop(heading + 26);
    for (forms::TComboBox* c : {f.ComboBox44, f.ComboBox45}) c->setTop(heading + 24);
    const int notes = heading + 76;
    f.memo6->setTop(notes);
    f.Label167->setTop(notes + 2);
    f.Label174->setTop(notes + 20);
    f.Label168->setTop(notes + 64);
    f.Bevel3->setTop(notes - 14);
}

// Side 2 has its own rows only under "Sheetwork"; otherwise side 1's inks print both sides.
void showSide2Row(const TForm48& f, int row, bool sheetwork) {
    showRow(f, row, sheetwork);
    for (forms::TControl* c : {static_cast<forms::TControl*>(f.Button16), static_cast<forms::TControl*>(f.Button20),
                               static_cast<forms::TControl*>(f.Label50)})
        c->setVisible(sheetwork);
    f.Label49->setCaption(sheetwork ? "Side 1" : "Both Sides");
}

void setNewPlates(TForm48& f, int side1, int side2, bool sheetwork) {
    f.setBoth("ComboBox35", std::to_string(sheetwork ? side1 + side2 : std::max(side1, side2)));
}

// The printing method is read once: the rows, the side heading and the plates follow the method
// as it stood on entry, and a new method set at the end takes effect at the next run.
void applyColourCounts(TForm48& f, bool setMethod) {
    // A count its own handler refused must not reach the conversion; the step's check on Next
    // stops on it.
    if (!isOneOfItems(*f.spaca) || !isOneOfItems(*f.spacb)) return;
    const int side1 = rtl::StrToInt(f.spaca->Text());
    const int side2 = rtl::StrToInt(f.spacb->Text());
    const bool sheetwork = f.ComboBox29->Text() == "Sheetwork";

    f.Button19->setEnabled(side1 >= 4);
    f.Button20->setEnabled(side2 >= 4);
    for (int k = 1; k <= 6; ++k) {
        if (side1 >= k) {
            setCommandsTop(f, commandsTopFor(k));
            showRow(f, k, true);
        } else {
            clearRow(f, k);
        }
    }
    setNewPlates(f, side1, side2, sheetwork);
    TForm48::reprice({"2", "4"});
    placeWashUps(f);

    f.Button20->setEnabled(side2 >= 4);
    if (side2 < 1) {
        f.Button16->setEnabled(false);
        f.Label50->setEnabled(false);
        clearRow(f, 7);
        f.setBoth("ComboBox5", "Single Sided");
    } else {
        lowerCommandsTo(f, commandsTopFor(1));
        f.Button16->setEnabled(true);
        f.Label50->setEnabled(true);
        showSide2Row(f, 7, sheetwork);
        f.setBoth("ComboBox5", "Double Sided");
    }
    for (int n = 2; n <= 6; ++n) {
        if (side2 >= n) {
            lowerCommandsTo(f, commandsTopFor(n));
            showSide2Row(f, n + 6, sheetwork);
        } else {
            clearRow(f, n + 6);
        }
    }
    setNewPlates(f, side1, side2, sheetwork);
    placeWashUps(f);

    if (setMethod) {
        // Equal counts on both sides can share one set of plates.
        const bool equal = f.spaca->Text() == f.spacb->Text();
        f.setBoth("ComboBox29", equal ? "Work and Turn" : "Sheetwork");
        f.ComboBox29->setEnabled(equal);
    }
    TForm48::reprice({"2", "4"});
}

// A text its own handler refused counts as no wash-ups in the other field's warning.
long long washUps(const forms::TComboBox& box) {
    int value = 0;
    return rtl::TryStrToInt(box.Text(), value) ? value : 0;
}

void washUpChanged(TForm48& f, forms::TComboBox& field, const char* invalid) {
    Form2->ItemChanged = true;
    if (!jobs::isWholeNumber(field.Text())) {
        field.SetFocus();
        forms::errorBox(invalid);
        return;
    }
    if (washUps(*f.ComboBox44) + washUps(*f.ComboBox45) > f.diffinkcount())
        forms::MessageDlg("Please note the number of wash ups is greater than the no. of colors.",
                          forms::TMsgDlgType::mtWarning, forms::mbOK);
    f.copyToTwin(field);
    TForm48::reprice({"4"});
    jobs::ManualCostingNote(f);
}

}  // namespace

void TForm48::wireInks() {
    spaca->OnChange = forms::handler(this, &TForm48::spacaChange);
    spacb->OnChange = forms::handler(this, &TForm48::spacbChange);
    for (int row = 1; row <= 12; ++row)
        inkRow(*this, row).button->OnClick = forms::handler(this, &TForm48::Button3Click);
    ComboBox44->OnChange = forms::handler(this, &TForm48::ComboBox44Change);
    ComboBox45->OnChange = forms::handler(this, &TForm48::ComboBox45Change);
    Button19->OnClick = forms::handler(this, &TForm48::Button19Click);
    Button20->OnClick = forms::handler(this, &TForm48::Button20Click);
    Button16->OnClick = forms::handler(this, &TForm48::Button16Click);
    Button18->OnClick = forms::handler(this, &TForm48::Button18Click);
}

void TForm48::spacaa() { applyColourCounts(*this, true); }

void TForm48::spacaaa(forms::TObject*) { applyColourCounts(*this, false); }

void TForm48::spacaChange(forms::TObject*) {
    if (!jobs::hasListSelection(*spaca)) return forms::errorBox("Invalid Input for No. of colors - Side 1");
    spacaa();
}

void TForm48::spacbChange(forms::TObject*) {
    if (!jobs::hasListSelection(*spacb)) return forms::errorBox("Invalid Input for No. of colors - Side 2");
    spacaa();
}

void TForm48::Button3Click(forms::TObject* Sender) {
    for (int row = 1; row <= 12; ++row) {
        const guided_inks::InkRow r = inkRow(*this, row);
        if (r.button != Sender) continue;
        // The caption alone tells the dialog's OK which rows to write.
        const std::string side = row > 6 ? "Side 2" : ComboBox29->Text() == "Sheetwork" ? "Side 1" : "Both Sides";
        const std::string caption = "Ink " + std::to_string((row - 1) % 6 + 1) + ", " + side + " Details";
        std::array<forms::TEdit*, 15> cells{};
        for (int c = 1; c <= 15; ++c) cells[static_cast<std::size_t>(c - 1)] = inkCell(row, c);
        // Every writer stores the coverage as a whole number; any other text opens as no coverage,
        // like an empty cell, rather than stopping the button.
        forms::TEdit noCoverage(nullptr);
        const std::string& coverage = cells[5]->Text();
        if (!coverage.empty() && !jobs::isWholeNumber(coverage)) cells[5] = &noCoverage;
        Form32->openInkRow(caption, *r.name, cells);
        return;
    }
}

int TForm48::diffinkcount() {
    ComboBox63->Items().Clear();
    for (int row = 1; row <= 12; ++row) diffinkcount2(inkRow(*this, row).name->Text());
    return ComboBox63->Items().Count();
}

// Names are told apart exactly: letter case and blanks count.
void TForm48::diffinkcount2(const std::string& colour) {
    if (colour.empty() || colour == "N.A.") return;
    if (ComboBox63->Items().IndexOfExact(colour) < 0) ComboBox63->Items().Add(colour);
}

void TForm48::ComboBox44Change(forms::TObject*) {
    washUpChanged(*this, *ComboBox44, "Invalid Input for Light Color Wash up");
}

void TForm48::ComboBox45Change(forms::TObject*) {
    washUpChanged(*this, *ComboBox45, "Invalid Input for Dark Color Wash up");
}
