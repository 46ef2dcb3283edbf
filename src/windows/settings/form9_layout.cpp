/*
 * Builds the fixed parts of the cost settings window: nine pages, the notes and buttons under
 * them, and the single cost fields, which are kept in members of the form. buildPages has to run
 * before the cost methods, because the page members it fills are the parents of what they place.
 * Positions are pixels relative to the parent, so neighbours must be moved together.
 * buildCostLists puts the costed lists on the same pages, in the space left free here.
 */
#include "windows/settings/form9.h"

#include "forms/com_controls.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

namespace {

// Single costs sit in two-field groups: the label block at kLabelLeft, the field at kFieldLeft.
constexpr int kLabelLeft = 8;
constexpr int kFieldLeft = 120;
// Rows are 28 pixels apart; in a 78 pixel group the second one leaves 30 pixels for its field and
// the bottom margin.
constexpr int kFirstRow = 20;
constexpr int kSecondRow = 48;

}  // namespace

void TForm9::buildPages() {
    // The control ends at 8 + 480 = 488 and the footer starts at 494, so a taller control means
    // moving the whole footer.
    PageControl1 = ui_.place<forms::TPageControl>(this, "PageControl1", 8, 8, 684, 480);
    forms::layout::addPages(*this, PageControl1,
                            {
                                {TabSheet1, "TabSheet1", "Film"},
                                {TabSheet2, "TabSheet2", "Plates"},
                                {TabSheet3, "TabSheet3", "Stock"},
                                {TabSheet4, "TabSheet4", "General and Printing"},
                                {TabSheet5, "TabSheet5", "Finish 1"},
                                {TabSheet6, "TabSheet6", "Press/Digital Printers"},
                                {TabSheet7, "TabSheet7", "Ink"},
                                {TabSheet8, "TabSheet8", "Finish 2"},
                                {TabSheet9, "TabSheet9", "Pack and Delivery"},
                            });
}

void TForm9::buildFooter() {
    Label2 = ui_.label(this, "Label2",
                       "Please note that all costs should include all labor, material and service costs", 8, 494);
    // Left empty here: FormShow puts the tax note in it, and the 600 pixel width reserves room for
    // that text.
    Label7 = ui_.label(this, "Label7", "", 8, 510, 600);
    Label24 = ui_.label(this, "Label24", "For Shipping Costs, please refer to the Settings Dialog Box", 8, 526);
    Label45 = ui_.label(this, "Label45", "* Mandatory Fields", 8, 542);
    Label45->setFontColor(forms::clRed);

    Button27 = ui_.button(this, "Button27", "Labor Calculator...", 406, 566, 120);
    // No modal result is set for OK here; its action comes from Button7Click, connected in
    // wireCostDetails.
    Button7 = ui_.button(this, "Button7", "OK", 534, 566);
    Button7->setDefault(true);
    Button8 = ui_.button(this, "Button8", "Cancel", 617, 566);
    Button8->setCancel(true);
    // Closing with mrCancel makes ShowModal return something other than mrOk, which sends
    // showCostDetails into Cancelroutine.
    Button8->setModalResult(forms::mrCancel);
}

void TForm9::buildInkAndPlateCosts() {
    // The plate list group starts at 8 on this page with a 220 pixel grid, so top 322 depends on
    // that group's height.
    Edit26 = costEdit(TabSheet2, "Edit26", 322, 8, 230, {"Existing Plates (Includes cost of ", "Searching): "});

    // Both mixing costs have to end above the ink list group, whose top is 68; a third row 28
    // pixels further down would run into it.
    Label10 = ui_.label(TabSheet7, "Label10", "Mixing Ink Cost for Hard Mix*", 8, 12);
    Edit10 = ui_.edit(TabSheet7, "Edit10", 200, 8, 80);
    Edit24 = costEdit(TabSheet7, "Edit24", 36, 8, 200, {"Mixing Ink Cost for Easy Mix:*"});
}

void TForm9::buildGeneralCosts() {
    Label23 = ui_.label(TabSheet4, "Label23", "Loading Plate *:", 8, 12);
    Edit23 = ui_.edit(TabSheet4, "Edit23", 230, 8, 80);
    // The field stands 185 pixels right of its two-line label, as the Digivane layout keeps it.
    Label18 = ui_.label(TabSheet4, "Label18", "Hourly Charge Out Rate for Pre-Press", 340, 6, 180);
    Label3 = ui_.label(TabSheet4, "Label3", "and the Labor Cost Calculator only*:", 340, 19, 180);
    Edit7 = ui_.edit(TabSheet4, "Edit7", 525, 8, 80);

    // Groups stand in two columns at 8 and 340. A 78 pixel group at 40 ends at 118, the next row
    // runs from 122 to 200, and the custom process list follows at 206.
    GroupBox5 = ui_.group(TabSheet4, "GroupBox5", "Numbering:", 8, 40, 320, 78);
    Edit13 = costEdit(GroupBox5, "Edit13", kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost", "per Machine *:"});
    Edit14 = costEdit(GroupBox5, "Edit14", kSecondRow, kLabelLeft, kFieldLeft, {"Cost per 1000", "Press Run *:"});

    auto* perforation = ui_.group(TabSheet4, "PerforationGroup", "Perforation:", 340, 40, 320, 78);
    Edit11 = costEdit(perforation, "Edit11", kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost *:"});
    Edit12 = costEdit(perforation, "Edit12", kSecondRow, kLabelLeft, kFieldLeft, {"Cost per 1000", "Press Run *:"});

    auto* crease = ui_.group(TabSheet4, "CreaseGroup", "Crease:", 8, 122, 320, 78);
    Edit8 = costEdit(crease, "Edit8", kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost *:"});
    Edit9 = costEdit(crease, "Edit9", kSecondRow, kLabelLeft, kFieldLeft, {"Cost per 1000", "Press Run *:"});

    auto* embossing = ui_.group(TabSheet4, "EmbossingGroup", "Embossing:", 340, 122, 320, 78);
    Edit18 = costEdit(embossing, "Edit18", kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost *:"});
    Edit19 = costEdit(embossing, "Edit19", kSecondRow, kLabelLeft, kFieldLeft, {"Cost per 1000", "Press Run *:"});
}

void TForm9::buildFinishCosts() {
    // 40 pixels taller than its neighbours to hold the three note lines at 74, 87 and 100; the
    // group under it therefore starts at 126 instead of 86.
    auto* collating = ui_.group(TabSheet5, "CollatingGroup", "Collating:", 8, 4, 216, 118);
    Edit16 = costEdit(collating, "Edit16", kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost *:"});
    Edit17 = costEdit(collating, "Edit17", kSecondRow, kLabelLeft, kFieldLeft, {"Cost per 1000 *:"});
    ui_.label(collating, "CollatingNote1", "Collating cost per 1000 is for", 8, 74);
    ui_.label(collating, "CollatingNote2", "1000 sets of paper through", 8, 87);
    ui_.label(collating, "CollatingNote3", "the collating machine.", 8, 100);

    auto* drilling = ui_.group(TabSheet5, "DrillingGroup", "Drilling:", 230, 4, 216, 78);
    Edit15 = costEdit(drilling, "Edit15", kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost *:"});
    Edit20 = costEdit(drilling, "Edit20", kSecondRow, kLabelLeft, kFieldLeft, {"Cost per Drill *:"});

    auto* folding = ui_.group(TabSheet5, "FoldingGroup", "Folding:", 452, 4, 216, 78);
    Edit21 = costEdit(folding, "Edit21", kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost *:"});
    Edit22 = costEdit(folding, "Edit22", kSecondRow, kLabelLeft, kFieldLeft, {"Cost per 1000 *:"});

    auto* guillotining = ui_.group(TabSheet5, "GuillotiningGroup", "Guillotining:", 8, 126, 216, 78);
    Edit1 = costEdit(guillotining, "Edit1", kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost *:"});
    Edit32 = costEdit(guillotining, "Edit32", kSecondRow, kLabelLeft, kFieldLeft, {"Cost per cut *:"});

    auto* corners = ui_.group(TabSheet5, "RoundCornersGroup", "Round Corners:", 230, 86, 216, 78);
    Edit4 = costEdit(corners, "Edit4", kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost *:"});
    Edit5 = costEdit(corners, "Edit5", kSecondRow, kLabelLeft, kFieldLeft, {"Cost per 1000 *:"});

    GroupBox23 = ui_.group(TabSheet5, "GroupBox23", "Wide Format Guillotining/Cutting:", 452, 86, 216, 50);
    Edit28 = costEdit(GroupBox23, "Edit28", kFirstRow, kLabelLeft, kFieldLeft, {"Hourly Cost *:"});

    // The UV gloss rate is kept in costs.dat but no longer offered.
    Edit6 = costEdit(TabSheet5, "Edit6", 140, 460, 560, {"UV Gloss Cost", "per KG *:"});
    // The hidden field must still be created, because singleCosts returns it and wireCostDetails
    // sets handlers on every field in that list.
    Edit6->setVisible(false);
    // costEdit names its caption labels after the field, numbered from 1. The found component is
    // used directly, so the names here must match the number of caption lines passed above.
    for (const char* name : {"Edit6Caption1", "Edit6Caption2"})
        static_cast<forms::TControl*>(FindComponent(name))->setVisible(false);
}
