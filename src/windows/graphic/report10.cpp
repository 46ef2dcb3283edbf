/*
 * Builds a fixed-size window that sets three ways of writing a variable beside the result each
 * gives. The constructor lays out one row per way, with the design text in Panel1 and the
 * published text in Panel2, and puts in plain amounts as a start. FormShow then rewrites each
 * amount with the text of Form4's Edit141 in front, so Form4 must exist before the window is
 * shown.
 */
#include "windows/graphic/report10.h"

#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "windows/settings/form4.h"

Treport10* report10 = nullptr;

namespace {

// Row tops in form coordinates. The panels start at 32, so labels inside them subtract 32: the
// rows at 40, 92 and 144 become 8, 60 and 112 within a panel.
constexpr int kRowTop[] = {40, 92, 144};
// Left edges of the column text. Each panel starts 8 further left and its labels sit 8 inside it,
// so 240 + 8 lines up with the heading at 248.
constexpr int kPreparedLeft = 248;
constexpr int kPublishedLeft = 528;
constexpr int kColumnWidth = 264;

}  // namespace

Treport10::Treport10(forms::TComponent* owner) : forms::TForm(owner, "Treport10", "report10") {
    setCaption("Variable Type");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 802, 266);
    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Variable Type", 8, 12);
    Label2 = ui.label(this, "Label2", "What this looks like in the report being prepared:", kPreparedLeft, 12);
    Label3 = ui.label(this, "Label3", "What this looks like in the published report:", kPublishedLeft, 12);
    for (forms::TLabel* l : {Label1, Label2, Label3}) l->setFontStyle(forms::fsBold);

    Label4 = ui.label(this, "Label4", "Normal (Variable Value Only)", 8, kRowTop[0], 232);
    Label5 = ui.label(this, "Label5",
                      "Include Option and Value only if not \"No\",\r\n"
                      "\"N.A.\", \"0\", \"0.0\", \"0.00\" or \"None\"",
                      8, kRowTop[1], 232);
    // The caption contains a line break, so the label needs the height of two lines.
    Label5->setHeight(2 * forms::layout::Builder::kLabelHeight);
    Label6 = ui.label(this, "Label6",
                      "Include Value only if there is no applicable\r\n"
                      "Quantity for this amount",
                      8, kRowTop[2], 232);
    Label6->setHeight(2 * forms::layout::Builder::kLabelHeight);

    Panel1 = ui.place<forms::TPanel>(this, "Panel1", kPreparedLeft - 8, 32, kColumnWidth, 160);
    Panel2 = ui.place<forms::TPanel>(this, "Panel2", kPublishedLeft - 8, 32, kColumnWidth, 160);
    for (forms::TPanel* p : {Panel1, Panel2}) {
        p->setColor(forms::clWhite);
        p->setBevelOuter(forms::TBevelCut::bvNone);
    }
    Label7 = ui.label(Panel1, "Label7", "<<Total_Quote_1_Price_excluding_tax>>", 8, kRowTop[0] - 32, 248);
    // A label shows "&&" as one "&": the token's four ampersands are written twice.
    Label8 = ui.label(Panel1, "Label8", "&&&&Total_Quote_1_Price_excluding_tax&&&&", 8, kRowTop[1] - 32, 248);
    Label9 = ui.label(Panel1, "Label9", "[[Total_Quote_1_Price_excluding_tax]]", 8, kRowTop[2] - 32, 248);
    Label10 = ui.label(Panel2, "Label10", "104.60", 8, kRowTop[0] - 32, 248);
    Label11 = ui.label(Panel2, "Label11", "Total Quote 1 Price excluding tax: 104.60", 8, kRowTop[1] - 32, 248);
    Label12 = ui.label(Panel2, "Label12", "104.60", 8, kRowTop[2] - 32, 248);

    Label13 = ui.label(this, "Label13", "Please note this is displayed using a variable amount of 104.60", 8, 204, 600);
    Label13->setFontStyle(forms::fsBold);
    Button2 = ui.button(this, "Button2", "Close", 712, 230, forms::layout::Builder::kButtonWidth);
    Button2->setModalResult(forms::mrCancel);
    Button2->setCancel(true);
    OnShow = forms::handler(this, &Treport10::FormShow);
}

void Treport10::FormShow(forms::TObject*) {
    // Plain joining: "$" in Edit141 gives "$104.60", and an empty field leaves "104.60".
    const std::string amount = Form4->Edit141->Text() + "104.60";
    Label10->setCaption(amount);
    // This wording and that of Label13 also stand in the constructor, so a change of text must be
    // made in both places.
    Label11->setCaption("Total Quote 1 Price excluding tax: " + amount);
    Label12->setCaption(amount);
    Label13->setCaption("Please note this is displayed using a variable amount of " + amount);
}
