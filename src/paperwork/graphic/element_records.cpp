#include "paperwork/graphic/element_records.h"

#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/publish_layout.h"
#include "paperwork/graphic/template_words.h"

namespace paperwork {

namespace {

forms::TPoint storedAt(const forms::TControl& origin, const forms::TControl& c) {
    return {c.Left() - origin.Left() + kOriginLeft, c.Top() - origin.Top() + kOriginTop};
}

void place(const forms::TControl& origin, forms::TControl& c, int width, int height, int x, int y) {
    c.SetBounds(x + origin.Left() - kOriginLeft, y + origin.Top() - kOriginTop, width, height);
}

forms::TFontStyles styleOf(bool bold, bool italic, bool underline, bool strikeout) {
    return (bold ? forms::fsBold : 0) | (italic ? forms::fsItalic : 0) | (underline ? forms::fsUnderline : 0) |
           (strikeout ? forms::fsStrikeOut : 0);
}

}  // namespace

TemplateLine lineRecordOf(const forms::TControl& origin, const forms::TShape& line) {
    const forms::TPoint at = storedAt(origin, line);
    return {line.Width(), line.Height(), at.Y, at.X, forms::ColorToRGB(line.Brush().Color)};
}

void applyLineRecord(const forms::TControl& origin, forms::TShape& line, const TemplateLine& x) {
    place(origin, line, x.width, x.height, x.left, x.top);
    line.setBrush({x.color, line.Brush().Style});
    forms::TPen pen = line.Pen();
    pen.Color = x.color;
    line.setPen(pen);
}

TemplateShape shapeRecordOf(const forms::TControl& origin, const forms::TShape& c, const forms::TLabel& l) {
    const forms::TPoint at = storedAt(origin, c);
    const forms::TPoint labelAt = storedAt(origin, l);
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
    place(origin, c, x.width, x.height, x.left, x.top);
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
    if (const forms::TAlignment* a = alignmentOf(x.captionAlignment)) l.setAlignment(*a);
    place(origin, l, x.captionWidth, x.captionHeight, x.captionLeft, x.captionTop);
}

}  // namespace paperwork
