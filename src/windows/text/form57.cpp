/*
 * Shows a dialog of fifteen radio buttons, three for creating a report and twelve for modifying a
 * slot, and runs the main window command behind the chosen one. The constructor builds the window
 * in its taller layout; FormShow then refreshes the slots from the Reports menu, fits the layout
 * to the reports setting and moves a choice that has become hidden. OKroutine maps the checked
 * button to a command of Form1 and does not look at visibility, so it depends on FormShow having
 * run before.
 */
#include "windows/text/form57.h"

#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "paperwork/text/slot_choices.h"
#include "startup/main_window_view.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

#include <vector>

TForm57* Form57 = nullptr;

namespace {

// The two layouts: with text reports the create frame holds three choices, otherwise one, and
// everything below it moves up by two choices' height.
struct Layout {
    // The tops are measured in the window, not in a frame. The first slot choice lies 16 below the
    // top of its frame in both layouts.
    int createFrameHeight, slotFrameTop, firstSlotTop, bevelTop, windowHeight;
};
// The two rows differ by 32 in each value, which is two choices at a spacing of 16: the frame
// shrinks from 73 to 41 and the bevel moves from 336 to 304. A change to one row needs the same
// change in the other.
constexpr Layout kTextAndGraphic{73, 112, 128, 336, 411};
constexpr Layout kGraphicOnly{41, 80, 96, 304, 379};

}  // namespace

TForm57::TForm57(forms::TComponent* owner) : forms::TForm(owner, "TForm57", "Form57") {
    setCaption("Edit Report");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    SetBounds(0, 0, 290, kTextAndGraphic.windowHeight);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Which Report would you line to edit:", 8, 10);
    RadioGroup2 = ui.group(this, "RadioGroup2", "Create New Report:", 8, 32, 266, kTextAndGraphic.createFrameHeight);
    RadioGroup1 = ui.group(this, "RadioGroup1", "Available Reports:", 8, kTextAndGraphic.slotFrameTop, 266, 217);
    // The choices are created after the frames, so they lie over them.
    const struct {
        forms::TRadioButton* TForm57::*member;
        const char* name;
        const char* caption;
        int top;
    } creates[] = {{&TForm57::RadioButton13, "RadioButton13", "Graphic Based (Recommended)", 48},
                   {&TForm57::RadioButton14, "RadioButton14", "Text Based using Wizard", 64},
                   {&TForm57::RadioButton15, "RadioButton15", "Text Based Manually", 80}};
    for (const auto& c : creates) {
        this->*c.member = ui.place<forms::TRadioButton>(this, c.name, 16, c.top, 250, 17);
        (this->*c.member)->setCaption(c.caption);
    }
    // Index i stands for slot i + 1, the order OKroutine's command table uses.
    RadioButton = paperwork::makeSlotChoices(ui, this, kTextAndGraphic.firstSlotTop);
    const paperwork::ChooserButtons buttons = paperwork::makeChooserButtons(ui, this, kTextAndGraphic.bevelTop);
    Bevel1 = buttons.bevel;
    Button1 = buttons.ok;
    Button2 = buttons.close;
    // This choice is visible in both layouts, which is why FormShow can fall back on it.
    RadioButton13->setChecked(true);
    wire();
}

void TForm57::wire() { OnShow = forms::handler(this, &TForm57::FormShow); }

// Sets absolute positions rather than shifting by a difference, so it can run at each showing, in
// either direction, without drifting.
void TForm57::layOut(bool textReports) {
    const Layout& l = textReports ? kTextAndGraphic : kGraphicOnly;
    RadioButton14->setVisible(textReports);
    RadioButton15->setVisible(textReports);
    RadioGroup2->setHeight(l.createFrameHeight);
    RadioGroup1->setTop(l.slotFrameTop);
    paperwork::placeSlotChoices(RadioButton, l.firstSlotTop);
    paperwork::placeChooserButtons({Bevel1, Button1, Button2}, l.bevelTop);
    setHeight(l.windowHeight);
}

void TForm57::FormShow(forms::TObject*) {
    Form1->allpanels();
    paperwork::showSlotChoices(RadioButton, startup::mainMenus().rep);
    // The text is compared exactly; another setting, or an empty one, gives the layout without
    // text reports. Both this and the slot refresh come before the check below, which reads the
    // visibility they set.
    layOut(Form4->ComboBox53->Text() == "Graphic & Text Based Reports");
    // A choice left on a slot that has since become free, or on a create choice the reports
    // setting now hides, would run a command the window does not offer.
    std::vector<forms::TRadioButton*> choices(RadioButton.begin(), RadioButton.end());
    // RadioButton13 is left out because it is not hidden by either layout.
    choices.insert(choices.end(), {RadioButton14, RadioButton15});
    for (forms::TRadioButton* choice : choices)
        if (choice->Checked() && !choice->Visible()) RadioButton13->setChecked(true);
}

void TForm57::OKroutine() {
    using Command = void (TForm1::*)(forms::TObject*);
    static constexpr std::array<Command, 12> modify = {&TForm1::rep1Click,  &TForm1::rep2Click,  &TForm1::rep3Click,
                                                       &TForm1::rep4Click,  &TForm1::rep5Click,  &TForm1::rep6Click,
                                                       &TForm1::rep7Click,  &TForm1::rep8Click,  &TForm1::rep9Click,
                                                       &TForm1::rep10Click, &TForm1::rep11Click, &TForm1::rep12Click};
    // The slots are tried first, and the return ends the search at the checked one. With
    // RadioButton[4] checked, i is 4 and rep5Click runs.
    for (std::size_t i = 0; i < RadioButton.size(); ++i)
        if (RadioButton[i]->Checked()) return (Form1->*modify[i])(this);
    if (RadioButton13->Checked()) return Form1->CreateUsingGraphicInterfaceRecommended1Click(this);
    if (RadioButton14->Checked()) return Form1->CreateUsingWizard1Click(this);
    if (RadioButton15->Checked()) Form1->CreateManually1Click(this);
}
