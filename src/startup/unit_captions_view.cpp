/*
 * Gathers the unit captions of six windows into one struct of pointers, dereferencing every window
 * without a test, so all six must have been created before the call.
 */
#include "startup/unit_captions_view.h"

#include "windows/settings/form31.h"
#include "windows/settings/form35.h"
#include "windows/settings/form4.h"
#include "windows/settings/form47.h"
#include "windows/settings/form59.h"
#include "windows/settings/form60.h"

namespace startup {

UnitCaptionControls unitCaptionControls() {
    const TForm4& f = *Form4;
    // Designated initializers must follow the order of the struct's members, so reordering
    // UnitCaptionControls means reordering this list too.
    return {
        .laminationCoverage = f.Label85,
        .laminationCoverageUnit = f.Label86,
        .inkCoverage = f.Label81,
        .inkCoverageUnit = f.Label82,
        .guillotineLiftUnit = f.Label83,
        .drillLiftUnit = f.Label182,
        .marginsUnit = f.Label177,
        .bleedsUnit = f.Label203,
        .inkPricePerWeight = Form31->Label5,
        .weightsNote = Form35->Label15,
        .laminationThickness = Form47->Label1,
        .mediaRollWidth = Form59->Label2,
        .mediaRollLength = Form59->Label3,
        .weightUnit = Form60->ComboBox1,
    };
}

}  // namespace startup
