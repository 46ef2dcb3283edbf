/*
 * Builds the designer's form with four controls at fixed places. The constructor does not assign
 * the global report1, and loadarrays and OKroutine have empty bodies, so calling them changes
 * nothing.
 */
#include "paperwork/graphic/report1.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

Treport1* report1 = nullptr;

Treport1::Treport1(forms::TComponent* owner) : forms::TForm(owner, "Treport1", "report1") {
    setCaption("Report Editor");
    const forms::layout::Builder ui(*this);
    Edit1 = ui.edit(this, "Edit1", 8, 8, 200);
    ComboBox1 = ui.combo(this, "ComboBox1", 216, 8, 160);
    CheckBox1 = ui.check(this, "CheckBox1", "Include page break at bottom", 8, 40, 200);
    Button36 = ui.button(this, "Button36", "Preview...", 216, 40, 90);
}

void Treport1::loadarrays() {}

void Treport1::OKroutine() {}
