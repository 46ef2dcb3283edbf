#pragma once

namespace forms {
class TComboBox;
class TLabel;
}  // namespace forms

// The captions that name a unit of the measurement system, in the Settings Details window and the
// settings dialogs. The captions stay in their controls; this names them.
namespace startup {

struct UnitCaptionControls {
    // Settings Details: the coverage areas of lamination and of ink, each a caption over its unit
    // line (Label85 and Label86, Label81 and Label82); the guillotine's lift (Label83), the drill's
    // lift (Label182), the page margins (Label177) and the bleed margins (Label203).
    forms::TLabel *laminationCoverage, *laminationCoverageUnit, *inkCoverage, *inkCoverageUnit;
    forms::TLabel *guillotineLiftUnit, *drillLiftUnit, *marginsUnit, *bleedsUnit;
    // The ink dialog's price per weight (TForm31 Label5), the weights window's note (TForm35
    // Label15), the lamination roll dialog's thickness (TForm47 Label1), the media dialog's roll
    // width and length (TForm59 Label2, Label3) and the weight unit choice of TForm60 (ComboBox1).
    forms::TLabel *inkPricePerWeight, *weightsNote, *laminationThickness, *mediaRollWidth, *mediaRollLength;
    forms::TComboBox* weightUnit;
};
UnitCaptionControls unitCaptionControls();

}  // namespace startup
