#pragma once

#include "paperwork/graphic/graphic_template.h"

namespace forms {
class TControl;
class TLabel;
class TShape;
}  // namespace forms

// Lines and captioned shapes of a canvas as the records a template or a saved page holds, and
// back. Positions go through the canvas's origin marker: a record holds the unscrolled position
// with the origin at (kOriginLeft, kOriginTop) of page_geometry.h. Colours are saved as the colour shown, a system colour by its
// RGB value.
namespace paperwork {

TemplateLine lineRecordOf(const forms::TControl& origin, const forms::TShape& line);
// Size, place and colour (fill and outline); the rest of the control stays as it was.
void applyLineRecord(const forms::TControl& origin, forms::TShape& line, const TemplateLine& x);

TemplateShape shapeRecordOf(const forms::TControl& origin, const forms::TShape& shape, const forms::TLabel& caption);
// A kind or fill word other than the known ones leaves the shape's kind or fill pattern as it was;
// an alignment word likewise the caption's; the caption is shown exactly when its text is not
// empty. The outline's mix stays as it was.
void applyShapeRecord(const forms::TControl& origin, forms::TShape& shape, forms::TLabel& caption,
                      const TemplateShape& x);

}  // namespace paperwork
