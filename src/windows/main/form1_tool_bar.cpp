// The tool bar of the main window: the panels' hover look, the pointer's position and the tool-only commands.
#include "windows/main/form1.h"

#include "forms/std_controls.h"
#include "windows/text/form57.h"
#include "windows/text/form58.h"

#include <algorithm>

void TForm1::allpanels() {
    for (forms::TPanel* p : toolPanels_)
        if (p->BevelOuter() != forms::TBevelCut::bvNone) p->setBevelOuter(forms::TBevelCut::bvNone);
}

// Shared by the thirteen tool panels and their pictures and captions: the panel under the pointer
// is the only one lowered.
void TForm1::Panel8_bMouseMove(forms::TObject* Sender, forms::TShiftState, int, int) {
    allpanels();
    auto* control = dynamic_cast<forms::TControl*>(Sender);
    if (!control) return;
    auto it = std::find(toolPanels_.begin(), toolPanels_.end(), control);
    if (it == toolPanels_.end()) it = std::find(toolPanels_.begin(), toolPanels_.end(), control->Parent());
    if (it != toolPanels_.end()) (*it)->setBevelOuter(forms::TBevelCut::bvLowered);
}

void TForm1::FormMouseMove(forms::TObject*, forms::TShiftState, int, int) { allpanels(); }

void TForm1::ToolBar2MouseMove(forms::TObject*, forms::TShiftState, int, int) {
    allpanels();
    LastPointerY = -1;
}

void TForm1::Label88MouseMove(forms::TObject*, forms::TShiftState, int, int) {
    allpanels();
    LastPointerY = -1;
}

void TForm1::Panel13MouseMove(forms::TObject*, forms::TShiftState, int, int Y) { LastPointerY = Y; }

void TForm1::StringGrid1MouseMove(forms::TObject*, forms::TShiftState, int, int Y) { LastPointerY = Y; }

// "Print Report" and "Setup Reports": the choosers of the report slots.
void TForm1::Panel4_bClick(forms::TObject*) {
    if (Form58->ShowModal() == forms::mrOk) Form58->OKroutine();
}

void TForm1::Panel3_bClick(forms::TObject*) {
    if (Form57->ShowModal() == forms::mrOk) Form57->OKroutine();
}
