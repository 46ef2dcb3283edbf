/*
 * Switches the unit wording of the settings windows between metric and imperial. One call fetches
 * the controls from the view, then each text is set from a pair of literals, and the editor
 * captions are handed on to setEditorUnitCaptions. Only wording changes here; no entered number is
 * converted.
 */
#include "startup/unit_captions.h"

#include "forms/std_controls.h"
#include "startup/settings_fill_lists.h"
#include "startup/settings_view.h"
#include "startup/unit_captions_view.h"

namespace startup {

void UnitCaptionSet(bool metric) {
    const UnitCaptionControls c = unitCaptionControls();
    // The metric text is the first argument and the imperial one the second; swapping them
    // compiles without a warning.
    auto pick = [metric](const char* m, const char* i) { return metric ? m : i; };
    c.laminationCoverage->setCaption("Coverage area of Lamination per");
    c.laminationCoverageUnit->setCaption(
        pick("KG/Square Meters including Waste *:", "lb/Square Feet including Waste *:"));
    c.inkCoverage->setCaption("Coverage area of Ink per");
    c.inkCoverageUnit->setCaption(pick("KG/Square Meters including Waste *:", "lb/Square Feet including Waste *:"));
    c.inkPricePerWeight->setCaption(pick("Cost per Kg *:", "Cost per lb *:"));
    c.guillotineLiftUnit->setCaption(pick("(in Millimeters)", "(in Inches)"));
    c.drillLiftUnit->setCaption(pick("(in Millimeters) *:", "(in Inches)"));
    c.marginsUnit->setCaption(pick("Margins are in Millimeters", "Margins are in Inches"));
    c.bleedsUnit->setCaption(pick("Bleed Margins are in Millimeters", "Bleed Margins are in Inches"));
    setEditorUnitCaptions(metric);
    c.weightsNote->setCaption(pick("are in Kg", "are in lb"));
    c.laminationThickness->setCaption(pick("Thickness (micron) *:", "Thickness (mil) *:"));
    c.mediaRollWidth->setCaption(pick("Roll Width (mm) *:", "Roll Width (\") *:"));
    c.mediaRollLength->setCaption(pick("Roll Length (m) *:", "Roll Length (') *:"));
    c.weightUnit->setText(pick("Kg", "lb"));
}

// The comparison is exact: "metric" in lower case or an empty choice gives the imperial texts.
void applyUnitCaptionSet() { UnitCaptionSet(startup::settings().measurementSystem() == "Metric"); }

}  // namespace startup
