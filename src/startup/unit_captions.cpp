#include "startup/unit_captions.h"

#include "forms/std_controls.h"
#include "startup/settings_fill_lists.h"
#include "startup/settings_view.h"
#include "windows/settings/form31.h"
#include "windows/settings/form35.h"
#include "windows/settings/form4.h"
#include "windows/settings/form47.h"
#include "windows/settings/form59.h"
#include "windows/settings/form60.h"

namespace startup {

void UnitCaptionSet(bool metric) {
    TForm4& f = *Form4;
    auto pick = [metric](const char* m, const char* i) { return metric ? m : i; };
    f.Label85->setCaption("Coverage area of Lamination per");
    f.Label86->setCaption(pick("KG/Square Meters including Waste *:", "lb/Square Feet including Waste *:"));
    f.Label81->setCaption("Coverage area of Ink per");
    f.Label82->setCaption(pick("KG/Square Meters including Waste *:", "lb/Square Feet including Waste *:"));
    Form31->Label5->setCaption(pick("Cost per Kg *:", "Cost per lb *:"));
    f.Label83->setCaption(pick("(in Millimeters)", "(in Inches)"));
    f.Label182->setCaption(pick("(in Millimeters) *:", "(in Inches)"));
    f.Label177->setCaption(pick("Margins are in Millimeters", "Margins are in Inches"));
    f.Label203->setCaption(pick("Bleed Margins are in Millimeters", "Bleed Margins are in Inches"));
    setEditorUnitCaptions(metric);
    Form35->Label15->setCaption(pick("are in Kg", "are in lb"));
    Form47->Label1->setCaption(pick("Thickness (micron) *:", "Thickness (mil) *:"));
    Form59->Label2->setCaption(pick("Roll Width (mm) *:", "Roll Width (\") *:"));
    Form59->Label3->setCaption(pick("Roll Length (m) *:", "Roll Length (') *:"));
    Form60->ComboBox1->setText(pick("Kg", "lb"));
}

void applyUnitCaptionSet() { UnitCaptionSet(startup::settings().measurementSystem() == "Metric"); }

}  // namespace startup
