#pragma once

#include "forms/types.h"
#include "paperwork/graphic/graphic_template.h"
#include "rtl/text_file.h"

#include <string>
#include <string_view>
#include <utility>

// The line-per-value records that a graphic template and a saved page share: whole numbers as the
// class library converts them ("$10" is 16), flags where only "true" is true, colours as three
// lines R, G, B, the line, image, text and shape records. Text lines that would read as a marker
// are escaped with one leading byte 0x7F. A record's first line is handed to its reader, since the
// saved page's reader looks there for the end of a section first.
namespace paperwork {

constexpr std::string_view kTextEndMark = "#richedit lines end";

// Thrown by RecordReader at the first line that is missing or not a whole number; line is 1-based.
struct DamagedRecord {
    int line;
};

// The file's lines with their numbers; a line past the end of the file is damage, not "".
class RecordReader {
public:
    explicit RecordReader(std::string bytes) : reader_(rtl::TextFileReader::fromContent(std::move(bytes))) {}
    bool atEnd() const { return reader_.eof(); }
    std::string text();
    void skip();
    int number();
    // The line just read as a whole number.
    int numberOf(const std::string& line) const;
    bool flag() { return text() == "true"; }
    forms::TColor color();

private:
    rtl::TextFileReader reader_;
    int line_ = 0;
};

class RecordWriter {
public:
    void line(std::string_view s) {
        bytes_.append(s);
        bytes_.append("\r\n");
    }
    void number(int v) { line(std::to_string(v)); }
    void flag(bool b) { line(b ? "true" : "false"); }
    void color(forms::TColor c);
    // A text line; escaped when it is a marker or starts with the escape byte.
    void textLine(const std::string& s, bool isMarker);
    std::string take() { return std::move(bytes_); }
    void reserve(std::size_t n) { bytes_.reserve(n); }

private:
    std::string bytes_;
};

// A text line as read, its one escape byte taken off: compare with the markers before this.
std::string unescapeTextLine(std::string line);

// Line (8 lines), image (5) and shape with caption (33) records, the end mark "#" included; width
// is the record's first line, already read.
void readLineRecord(RecordReader& in, const std::string& width, TemplateLine& x);
void writeLineRecord(RecordWriter& out, const TemplateLine& x);
void readImageRecord(RecordReader& in, const std::string& width, TemplateImage& x);
void writeImageRecord(RecordWriter& out, const TemplateImage& x);
void readShapeRecord(RecordReader& in, const std::string& width, TemplateShape& x);
void writeShapeRecord(RecordWriter& out, const TemplateShape& x);

// A text record: its lines up to the end mark (first is the first of them, already read), font
// name and size, Top, the horizontal place (edge: a template's anchor, a saved page's left edge),
// colour, the four style flags, the alignment word and "#".
template <class Text>
void readTextRecord(RecordReader& in, std::string first, Text& x, int Text::*edge) {
    x.lines.clear();
    for (std::string line = std::move(first); line != kTextEndMark; line = in.text())
        x.lines.push_back(unescapeTextLine(std::move(line)));
    x.fontName = in.text();
    x.fontSize = in.number();
    x.top = in.number();
    x.*edge = in.number();
    x.color = in.color();
    x.bold = in.flag();
    x.italic = in.flag();
    x.underline = in.flag();
    x.strikeout = in.flag();
    x.alignment = in.text();
    in.skip();
}

// isMarker tells the text lines that must be escaped.
template <class Text, class IsMarker>
void writeTextRecord(RecordWriter& out, const Text& x, int Text::*edge, IsMarker isMarker) {
    for (const std::string& line : x.lines) out.textLine(line, isMarker(line));
    out.line(kTextEndMark);
    out.line(x.fontName);
    out.number(x.fontSize);
    out.number(x.top);
    out.number(x.*edge);
    out.color(x.color);
    out.flag(x.bold);
    out.flag(x.italic);
    out.flag(x.underline);
    out.flag(x.strikeout);
    out.line(x.alignment);
    out.line("#");
}

}  // namespace paperwork
