#include "windows/settings/form11.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm11* Form11 = nullptr;

TForm11::TForm11(forms::TComponent* owner) : forms::TForm(owner, "TForm11", "Form11") {
    setCaption("Add Press/Digital Printer Detail");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 905, 520);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Press/Printer *:", 16, 19, 110);
    Edit1 = ui.edit(this, "Edit1", 136, 16, 300);
    Edit1->setTabOrder(0);
    Label2 = ui.label(this, "Label2", "Printing Method *:", 16, 47, 110);
    ComboBox3 = ui.combo(this, "ComboBox3", 136, 44, 300,
                         {"Mechanical Press", "Digital Printing", "Wide Format Printing"}, "Mechanical Press");
    ComboBox3->setTabOrder(1);

    GroupBox2 = ui.group(this, "GroupBox2", "Digital Printing Options:", 8, 76, 440, 390);
    GroupBox1 = ui.group(this, "GroupBox1", "Mechanical Press Options:", 456, 76, 440, 390);
}
