#include "windows/settings/form9.h"

#include "forms/com_controls.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

namespace {

// Single costs sit in two-field groups: the label block at kLabelLeft, the field at kFieldLeft.
constexpr int kLabelLeft = 8;
constexpr int kFieldLeft = 120;
constexpr int kFirstRow = 20;
constexpr int kSecondRow = 48;

}  // namespace

void TForm9::buildPages() {
    PageControl1 = create<forms::TPageControl>("PageControl1");
    PageControl1->SetBounds(8, 8, 684, 480);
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
    Label2 = caption("Label2", this, "Please note that all costs should include all labor, material and service costs",
                     8, 494);
    Label7 = caption("Label7", this, "", 8, 510);
    Label7->SetBounds(8, 510, 600, 13);
    Label24 = caption("Label24", this, "For Shipping Costs, please refer to the Settings Dialog Box", 8, 526);
    Label45 = caption("Label45", this, "* Mandatory Fields", 8, 542);
    Label45->setFontColor(forms::clRed);

    Button27 = create<forms::TButton>("Button27");
    Button27->setCaption("Labor Calculator...");
    Button27->SetBounds(406, 566, 120, 25);
    Button7 = create<forms::TButton>("Button7");
    Button7->setCaption("OK");
    Button7->SetBounds(534, 566, 75, 25);
    Button7->setDefault(true);
    Button8 = create<forms::TButton>("Button8");
    Button8->setCaption("Cancel");
    Button8->SetBounds(617, 566, 75, 25);
    Button8->setCancel(true);
    Button8->setModalResult(forms::mrCancel);
}

void TForm9::buildInkAndPlateCosts() {
    Edit26 = costEdit("Edit26", TabSheet2, 322, 8, 230, {"Existing Plates (Includes cost of ", "Searching): "});

    Label10 = caption("Label10", TabSheet7, "Mixing Ink Cost for Hard Mix*", 8, 12);
    Edit10 = create<forms::TEdit>("Edit10");
    Edit10->setParent(TabSheet7);
    Edit10->SetBounds(200, 8, 80, 21);
    Edit24 = costEdit("Edit24", TabSheet7, 36, 8, 200, {"Mixing Ink Cost for Easy Mix:*"});
}

void TForm9::buildGeneralCosts() {
    Label23 = caption("Label23", TabSheet4, "Loading Plate *:", 8, 12);
    Edit23 = create<forms::TEdit>("Edit23");
    Edit23->setParent(TabSheet4);
    Edit23->SetBounds(230, 8, 80, 21);
    // The field stands 185 pixels right of its two-line label, as the Digivane layout keeps it.
    Label18 = caption("Label18", TabSheet4, "Hourly Charge Out Rate for Pre-Press", 340, 6);
    Label3 = caption("Label3", TabSheet4, "and the Labor Cost Calculator only*:", 340, 19);
    Label18->setWidth(180);
    Label3->setWidth(180);
    Edit7 = create<forms::TEdit>("Edit7");
    Edit7->setParent(TabSheet4);
    Edit7->SetBounds(525, 8, 80, 21);

    GroupBox5 = group("GroupBox5", TabSheet4, "Numbering:", 8, 40, 320, 78);
    Edit13 = costEdit("Edit13", GroupBox5, kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost", "per Machine *:"});
    Edit14 = costEdit("Edit14", GroupBox5, kSecondRow, kLabelLeft, kFieldLeft, {"Cost per 1000", "Press Run *:"});

    auto* perforation = group("PerforationGroup", TabSheet4, "Perforation:", 340, 40, 320, 78);
    Edit11 = costEdit("Edit11", perforation, kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost *:"});
    Edit12 = costEdit("Edit12", perforation, kSecondRow, kLabelLeft, kFieldLeft, {"Cost per 1000", "Press Run *:"});

    auto* crease = group("CreaseGroup", TabSheet4, "Crease:", 8, 122, 320, 78);
    Edit8 = costEdit("Edit8", crease, kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost *:"});
    Edit9 = costEdit("Edit9", crease, kSecondRow, kLabelLeft, kFieldLeft, {"Cost per 1000", "Press Run *:"});

    auto* embossing = group("EmbossingGroup", TabSheet4, "Embossing:", 340, 122, 320, 78);
    Edit18 = costEdit("Edit18", embossing, kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost *:"});
    Edit19 = costEdit("Edit19", embossing, kSecondRow, kLabelLeft, kFieldLeft, {"Cost per 1000", "Press Run *:"});
}

void TForm9::buildFinishCosts() {
    auto* collating = group("CollatingGroup", TabSheet5, "Collating:", 8, 4, 216, 118);
    Edit16 = costEdit("Edit16", collating, kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost *:"});
    Edit17 = costEdit("Edit17", collating, kSecondRow, kLabelLeft, kFieldLeft, {"Cost per 1000 *:"});
    caption("CollatingNote1", collating, "Collating cost per 1000 is for", 8, 74);
    caption("CollatingNote2", collating, "1000 sets of paper through", 8, 87);
    caption("CollatingNote3", collating, "the collating machine.", 8, 100);

    auto* drilling = group("DrillingGroup", TabSheet5, "Drilling:", 230, 4, 216, 78);
    Edit15 = costEdit("Edit15", drilling, kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost *:"});
    Edit20 = costEdit("Edit20", drilling, kSecondRow, kLabelLeft, kFieldLeft, {"Cost per Drill *:"});

    auto* folding = group("FoldingGroup", TabSheet5, "Folding:", 452, 4, 216, 78);
    Edit21 = costEdit("Edit21", folding, kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost *:"});
    Edit22 = costEdit("Edit22", folding, kSecondRow, kLabelLeft, kFieldLeft, {"Cost per 1000 *:"});

    auto* guillotining = group("GuillotiningGroup", TabSheet5, "Guillotining:", 8, 126, 216, 78);
    Edit1 = costEdit("Edit1", guillotining, kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost *:"});
    Edit32 = costEdit("Edit32", guillotining, kSecondRow, kLabelLeft, kFieldLeft, {"Cost per cut *:"});

    auto* corners = group("RoundCornersGroup", TabSheet5, "Round Corners:", 230, 86, 216, 78);
    Edit4 = costEdit("Edit4", corners, kFirstRow, kLabelLeft, kFieldLeft, {"Setup Cost *:"});
    Edit5 = costEdit("Edit5", corners, kSecondRow, kLabelLeft, kFieldLeft, {"Cost per 1000 *:"});

    GroupBox23 = group("GroupBox23", TabSheet5, "Wide Format Guillotining/Cutting:", 452, 86, 216, 50);
    Edit28 = costEdit("Edit28", GroupBox23, kFirstRow, kLabelLeft, kFieldLeft, {"Hourly Cost *:"});

    // The UV gloss rate is kept in costs.dat but no longer offered.
    Edit6 = costEdit("Edit6", TabSheet5, 140, 460, 560, {"UV Gloss Cost", "per KG *:"});
    Edit6->setVisible(false);
    for (const char* name : {"Edit6Caption1", "Edit6Caption2"})
        static_cast<forms::TControl*>(FindComponent(name))->setVisible(false);
}
