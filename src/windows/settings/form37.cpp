#include "windows/settings/form37.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm37* Form37 = nullptr;

TForm37::TForm37(forms::TComponent* owner) : forms::TForm(owner, "TForm37", "Form37") {
    setCaption("Form37");
    const forms::layout::Builder ui(*this);
    ComboBox1 = ui.combo(this, "ComboBox1", 16, 40, 200);
    ComboBox2 = ui.combo(this, "ComboBox2", 16, 68, 200);
    ComboBox3 = ui.combo(this, "ComboBox3", 16, 96, 200);
    ComboBox4 = ui.combo(this, "ComboBox4", 16, 124, 200);
    ComboBox5 = ui.combo(this, "ComboBox5", 16, 152, 200);
}
