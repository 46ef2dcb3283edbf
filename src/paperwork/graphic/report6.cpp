#include "paperwork/graphic/report6.h"

#include "forms/layout.h"
#include "paperwork/graphic/report1.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"

Treport6* report6 = nullptr;

Treport6::Treport6(forms::TComponent* owner) : forms::TForm(owner, "Treport6", "report6") {
    setCaption("Text Properties");
    const forms::layout::Builder ui(*this);
    Editor = ui.place<forms::TRichEdit>(this, "Editor", 8, 8, 360, 120);
    ComboBox3 = ui.combo(this, "ComboBox3", 8, 136, 240);
    RadioButton1 = ui.place<forms::TRadioButton>(this, "RadioButton1", 8, 164, 300, 17);
    RadioButton1->setCaption("Normal (Variable Value Only)");
    RadioButton1->setChecked(true);
    RadioButton2 = ui.place<forms::TRadioButton>(this, "RadioButton2", 8, 184, 300, 17);
    RadioButton3 = ui.place<forms::TRadioButton>(this, "RadioButton3", 8, 204, 300, 17);
    RadioButton3->setCaption("Include Value only if run quantity is greater than 0");
    Label2 = ui.place<forms::TLabel>(this, "Label2", 300, 8, 60, 13);
    Label2->setVisible(false);
}

void Treport6::prepareForCell(const std::string& cellName, const forms::TRichEdit& cell, const forms::TFont&, bool) {
    Label2->setCaption(cellName);
    Editor->setText(cell.Text());
}

void Treport6::OKroutine() {
    if (Label2->Caption().empty()) return;
    if (auto* cell = dynamic_cast<forms::TRichEdit*>(report1 ? report1->CurrentElement : nullptr))
        cell->setText(Editor->Text());
    Editor->setText("");
}
