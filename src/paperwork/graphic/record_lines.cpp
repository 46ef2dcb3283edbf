/*
 * Turns values and whole line, image and shape records into text lines and back. The records carry
 * no field names, so each read function takes its lines in exactly the order its write partner
 * puts them out, and a change to one needs the same change in the other. RecordReader counts every
 * line it takes, which lets DamagedRecord name the place where reading stopped.
 */
#include "paperwork/graphic/record_lines.h"

#include "rtl/numbers.h"

namespace paperwork {

namespace {

constexpr char kTextEscape = '\x7F';

}  // namespace

// The end of the file is tested before the count goes up, so the error names the missing line:
// after 8 lines, a ninth read throws 9.
std::string RecordReader::text() {
    if (reader_.eof()) throw DamagedRecord{line_ + 1};
    ++line_;
    return reader_.readLine();
}

void RecordReader::skip() {
    if (reader_.eof()) throw DamagedRecord{line_ + 1};
    ++line_;
    reader_.skipLine();
}

int RecordReader::number() { return numberOf(text()); }

// Reports line_ without adding one, because the line was counted when it was read; convert it
// before reading another.
int RecordReader::numberOf(const std::string& line) const {
    int value = 0;
    if (!rtl::TryStrToInt(line, value)) throw DamagedRecord{line_};
    return value;
}

// Three separate statements fix the order R, G, B; as arguments of one call they could be
// evaluated in any order.
forms::TColor RecordReader::color() {
    const int r = number();
    const int g = number();
    const int b = number();
    return RGBToColor(r, g, b);
}

std::string unescapeTextLine(std::string line) {
    // Takes off one escape only, so a text that itself starts with 0x7F, written with two, comes
    // back with one.
    if (!line.empty() && line[0] == kTextEscape) line.erase(0, 1);
    return line;
}

// The low byte of a TColor is red, so $0000FF goes out as 255, 0, 0.
void RecordWriter::color(forms::TColor c) {
    number(GetByte(c, 0));
    number(GetByte(c, 8));
    number(GetByte(c, 16));
}

void RecordWriter::textLine(const std::string& s, bool isMarker) {
    if (isMarker || (!s.empty() && s[0] == kTextEscape)) bytes_.push_back(kTextEscape);
    line(s);
}

void readLineRecord(RecordReader& in, const std::string& width, TemplateLine& x) {
    x.width = in.numberOf(width);
    x.height = in.number();
    x.top = in.number();
    x.left = in.number();
    x.color = in.color();
    in.skip();
}

void writeLineRecord(RecordWriter& out, const TemplateLine& x) {
    out.number(x.width);
    out.number(x.height);
    out.number(x.top);
    out.number(x.left);
    out.color(x.color);
    out.line("#");
}

void readImageRecord(RecordReader& in, const std::string& width, TemplateImage& x) {
    x.width = in.numberOf(width);
    x.height = in.number();
    x.top = in.number();
    x.left = in.number();
    in.skip();
}

void writeImageRecord(RecordWriter& out, const TemplateImage& x) {
    out.number(x.width);
    out.number(x.height);
    out.number(x.top);
    out.number(x.left);
    out.line("#");
}

void readShapeRecord(RecordReader& in, const std::string& width, TemplateShape& x) {
    x.width = in.numberOf(width);
    x.height = in.number();
    x.top = in.number();
    x.left = in.number();
    x.kind = in.text();
    x.penWidth = in.number();
    x.brushStyle = in.text();
    x.penColor = in.color();
    x.brushColor = in.color();
    x.caption = in.text();
    x.captionFontName = in.text();
    x.captionFontSize = in.number();
    x.captionColor = in.color();
    x.captionBackground = in.color();
    x.captionAlignment = in.text();
    in.skip();  // the caption size once more
    x.bold = in.flag();
    x.italic = in.flag();
    x.underline = in.flag();
    x.strikeout = in.flag();
    x.captionWidth = in.number();
    x.captionHeight = in.number();
    x.captionTop = in.number();
    x.captionLeft = in.number();
    in.skip();
}

void writeShapeRecord(RecordWriter& out, const TemplateShape& x) {
    out.number(x.width);
    out.number(x.height);
    out.number(x.top);
    out.number(x.left);
    out.line(x.kind);
    out.number(x.penWidth);
    out.line(x.brushStyle);
    out.color(x.penColor);
    out.color(x.brushColor);
    out.line(x.caption);
    out.line(x.captionFontName);
    out.number(x.captionFontSize);
    out.color(x.captionColor);
    out.color(x.captionBackground);
    out.line(x.captionAlignment);
    // Fills the line that readShapeRecord skips; without it the style flags would be read one line
    // off.
    out.number(x.captionFontSize);
    out.flag(x.bold);
    out.flag(x.italic);
    out.flag(x.underline);
    out.flag(x.strikeout);
    out.number(x.captionWidth);
    out.number(x.captionHeight);
    out.number(x.captionTop);
    out.number(x.captionLeft);
    out.line("#");
}

}  // namespace paperwork
