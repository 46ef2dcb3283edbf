/*
 * Copies lines and captioned shapes from live controls into plain records and back. Places go
 * through storedPosition and placeAtStored relative to the origin marker, and kinds, fills and
 * alignments are held as words. The apply functions start from the control's current brush and
 * pen, so a property the record does not hold survives.
 */
#include "paperwork/graphic/element_records.h"

#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/page_geometry.h"
#include "paperwork/graphic/template_words.h"

namespace paperwork {

namespace {

// Packs the record's four flags into one style mask; shapeRecordOf takes the mask apart again bit
// by bit.
forms::TFontStyles styleOf(bool bold, bool italic, bool underline, bool strikeout) {
    return (bold ? forms::fsBold : 0) | (italic ? forms::fsItalic : 0) | (underline ? forms::fsUnderline : 0) |
           (strikeout ? forms::fsStrikeOut : 0);
}

}  // namespace

TemplateLine lineRecordOf(const forms::TControl& origin, const forms::TShape& line) {
    const forms::TPoint at = storedPosition(origin, line);
    // The record is filled by position, with top before left. The colour comes from the brush
    // alone, while applyLineRecord writes it to both brush and pen.
    return {line.Width(), line.Height(), at.Y, at.X, forms::ColorToRGB(line.Brush().Color)};
}

void applyLineRecord(const forms::TControl& origin, forms::TShape& line, const TemplateLine& x) {
    placeAtStored(origin, line, x.left, x.top, x.width, x.height);
    line.setBrush({x.color, line.Brush().Style});
    forms::TPen pen = line.Pen();
    pen.Color = x.color;
    line.setPen(pen);
}

TemplateShape shapeRecordOf(const forms::TControl& origin, const forms::TShape& c, const forms::TLabel& l) {
    const forms::TPoint at = storedPosition(origin, c);
    const forms::TPoint labelAt = storedPosition(origin, l);
    TemplateShape x;
    x.width = c.Width();
    x.height = c.Height();
    x.top = at.Y;
    x.left = at.X;
    x.kind = shapeWord(c.Shape());
    x.penWidth = c.Pen().Width;
    x.brushStyle = brushWord(c.Brush().Style);
    x.penColor = forms::ColorToRGB(c.Pen().Color);
    x.brushColor = forms::ColorToRGB(c.Brush().Color);
    x.caption = l.Caption();
    x.captionFontName = l.Font().Name;
    x.captionFontSize = l.Font().Size;
    x.captionColor = forms::ColorToRGB(l.Font().Color);
    x.captionBackground = forms::ColorToRGB(l.Color());
    x.captionAlignment = alignmentWord(l.Alignment());
    x.bold = (l.Font().Style & forms::fsBold) != 0;
    x.italic = (l.Font().Style & forms::fsItalic) != 0;
    x.underline = (l.Font().Style & forms::fsUnderline) != 0;
    x.strikeout = (l.Font().Style & forms::fsStrikeOut) != 0;
    x.captionWidth = l.Width();
    x.captionHeight = l.Height();
    x.captionTop = labelAt.Y;
    x.captionLeft = labelAt.X;
    return x;
}

void applyShapeRecord(const forms::TControl& origin, forms::TShape& c, forms::TLabel& l, const TemplateShape& x) {
    placeAtStored(origin, c, x.left, x.top, x.width, x.height);
    // The word is turned into a kind and back; only a known word survives the round trip
    // unchanged. Without this test an unknown word would set whatever kind shapeTypeOf falls back
    // to. The fill word below is tested the same way.
    if (shapeWord(shapeTypeOf(x.kind)) == x.kind) c.setShape(shapeTypeOf(x.kind));
    forms::TBrush brush = c.Brush();
    if (brushWord(brushStyleOf(x.brushStyle)) == x.brushStyle) brush.Style = brushStyleOf(x.brushStyle);
    brush.Color = x.brushColor;
    c.setBrush(brush);
    forms::TPen pen = c.Pen();
    pen.Width = x.penWidth;
    pen.Color = x.penColor;
    c.setPen(pen);
    l.setCaption(x.caption);
    l.setVisible(!x.caption.empty());
    l.setFont(
        {x.captionFontName, x.captionFontSize, styleOf(x.bold, x.italic, x.underline, x.strikeout), x.captionColor});
    l.setColor(x.captionBackground);
    // A null pointer stands for an unknown alignment word.
    if (const forms::TAlignment* a = alignmentOf(x.captionAlignment)) l.setAlignment(*a);
    // The stored box is applied after the text and font, so the record has the last say on the
    // caption's size and place.
    placeAtStored(origin, l, x.captionLeft, x.captionTop, x.captionWidth, x.captionHeight);
}

}  // namespace paperwork
