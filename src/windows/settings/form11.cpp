#include "windows/settings/form11.h"

#include "forms/std_controls.h"

#include <string>
#include <vector>

TForm11* Form11 = nullptr;

TForm11::TForm11(forms::TComponent* owner) : forms::TForm(owner, "TForm11", "Form11") {
    setCaption("Add Press/Digital Printer Detail");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 905, 520);

    Label1 = create<forms::TLabel>("Label1");
    Label1->setCaption("Press/Printer *:");
    Label1->SetBounds(16, 19, 110, 13);
    Edit1 = create<forms::TEdit>("Edit1");
    Edit1->SetBounds(136, 16, 300, 21);
    Edit1->setTabOrder(0);
    Label2 = create<forms::TLabel>("Label2");
    Label2->setCaption("Printing Method *:");
    Label2->SetBounds(16, 47, 110, 13);
    ComboBox3 = create<forms::TComboBox>("ComboBox3");
    ComboBox3->SetBounds(136, 44, 300, 21);
    ComboBox3->Items().Assign(std::vector<std::string>{"Mechanical Press", "Digital Printing", "Wide Format Printing"});
    ComboBox3->setText("Mechanical Press");
    ComboBox3->setTabOrder(1);

    GroupBox2 = create<forms::TGroupBox>("GroupBox2");
    GroupBox2->setCaption("Digital Printing Options:");
    GroupBox2->SetBounds(8, 76, 440, 390);
    GroupBox1 = create<forms::TGroupBox>("GroupBox1");
    GroupBox1->setCaption("Mechanical Press Options:");
    GroupBox1->SetBounds(456, 76, 440, 390);
}
