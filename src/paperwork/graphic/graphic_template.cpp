#include "paperwork/graphic/graphic_template.h"

#include "rtl/numbers.h"
#include "rtl/text_file.h"

#include <utility>

namespace paperwork {

namespace {

constexpr std::string_view kTextEnd = "#richedit lines end";
constexpr char kTextEscape = '\x7F';

const char* const kLineHeadings[] = {"//shapes", "//shapes2", "//shapes3"};
const char* const kImageHeadings[] = {"// image", "// image2", "// image3"};
const char* const kTextHeadings[] = {"// richedits", "// richedits2", "// richedits3"};
const char* const kShapeHeadings[] = {"//shapesvar", "//shapesvar2", "//shapesvar3"};

// Thrown inside the parser at the first line that is missing or not a whole number.
struct Damaged {
    int line;
};

// The file's lines with their numbers; a line past the end of the file is damage, not "".
class LineCursor {
public:
    explicit LineCursor(std::string bytes) : reader_(rtl::TextFileReader::fromContent(std::move(bytes))) {}
    std::string text() {
        if (reader_.eof()) throw Damaged{line_ + 1};
        ++line_;
        return reader_.readLine();
    }
    void skip() {
        if (reader_.eof()) throw Damaged{line_ + 1};
        ++line_;
        reader_.skipLine();
    }
    int number() {
        const std::string s = text();
        int value = 0;
        if (!rtl::TryStrToInt(s, value)) throw Damaged{line_};
        return value;
    }
    bool flag() { return text() == "true"; }
    forms::TColor color() {
        const int r = number();
        const int g = number();
        const int b = number();
        return RGBToColor(r, g, b);
    }

private:
    rtl::TextFileReader reader_;
    int line_ = 0;
};

// "Shape<k>" or "RichEdit<k>" with k in 1..count, spelt exactly as the designer names its slots;
// anything else is none (0).
int memberSlot(const std::string& name, std::string_view prefix, int count) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::string digits = name.substr(prefix.size());
    if (digits.size() > 3 || digits[0] == '0') return 0;
    int k = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        k = k * 10 + (c - '0');
    }
    return k <= count ? k : 0;
}

void readTables(LineCursor& in, GraphicTemplate& t) {
    for (std::string first = in.text(); first != "#"; first = in.text()) {
        TableRecord record;
        record[0] = std::move(first);
        for (int f = 1; f < kTableFields; ++f) record[static_cast<std::size_t>(f)] = in.text();
        in.skip();  // the end mark
        t.tables.push_back(std::move(record));
    }
}

void readMembers(LineCursor& in, GraphicTemplate& t) {
    for (int list = 0; list < kMemberLists; ++list) {
        const bool texts = (list % 10) >= 5;
        in.skip();
        for (int& entry : t.members[static_cast<std::size_t>(list)])
            entry = texts ? memberSlot(in.text(), "RichEdit", kTemplateTexts)
                          : memberSlot(in.text(), "Shape", kTemplateLines);
    }
}

void readText(LineCursor& in, TemplateText& x) {
    x.lines.clear();
    for (std::string line = in.text(); line != kTextEnd; line = in.text()) {
        if (!line.empty() && line[0] == kTextEscape) line.erase(0, 1);
        x.lines.push_back(std::move(line));
    }
    x.fontName = in.text();
    x.fontSize = in.number();
    x.top = in.number();
    x.anchor = in.number();
    x.color = in.color();
    x.bold = in.flag();
    x.italic = in.flag();
    x.underline = in.flag();
    x.strikeout = in.flag();
    x.alignment = in.text();
    in.skip();
}

void readShape(LineCursor& in, TemplateShape& x) {
    x.width = in.number();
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

void readElements(LineCursor& in, GraphicTemplate& t) {
    for (TemplateSection& s : t.sections) {
        in.skip();
        for (TemplateLine& x : s.lines) {
            x.width = in.number();
            x.height = in.number();
            x.top = in.number();
            x.left = in.number();
            x.color = in.color();
            in.skip();
        }
    }
    for (TemplateSection& s : t.sections) {
        in.skip();
        for (TemplateImage& x : s.images) {
            x.width = in.number();
            x.height = in.number();
            x.top = in.number();
            x.left = in.number();
            in.skip();
        }
    }
    for (TemplateSection& s : t.sections) {
        in.skip();
        for (TemplateText& x : s.texts) readText(in, x);
    }
    for (TemplateSection& s : t.sections) {
        in.skip();
        for (TemplateShape& x : s.shapes) readShape(in, x);
    }
}

class Out {
public:
    void line(std::string_view s) {
        bytes_.append(s);
        bytes_.append("\r\n");
    }
    void number(int v) { line(std::to_string(v)); }
    void flag(bool b) { line(b ? "true" : "false"); }
    void color(forms::TColor c) {
        number(GetByte(c, 0));
        number(GetByte(c, 8));
        number(GetByte(c, 16));
    }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

void writeText(Out& out, const TemplateText& x) {
    for (const std::string& line : x.lines) {
        if (line == kTextEnd || (!line.empty() && line[0] == kTextEscape))
            out.line(std::string(1, kTextEscape) + line);
        else
            out.line(line);
    }
    out.line(kTextEnd);
    out.line(x.fontName);
    out.number(x.fontSize);
    out.number(x.top);
    out.number(x.anchor);
    out.color(x.color);
    out.flag(x.bold);
    out.flag(x.italic);
    out.flag(x.underline);
    out.flag(x.strikeout);
    out.line(x.alignment);
    out.line("#");
}

void writeShape(Out& out, const TemplateShape& x) {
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

}  // namespace

std::string memberListName(int index) {
    const int section = index / 10;
    const bool texts = (index % 10) >= 5;
    const int table = index % 5 + 1;
    std::string name = "table" + std::to_string(table);
    if (texts) name += "a";
    if (section > 0) name += "_" + std::to_string(section + 1);
    return name;
}

int GetByte(forms::TColor value, int shift) {
    shift &= 31;
    return static_cast<int>((static_cast<std::uint32_t>(value) & (255u << shift)) >> shift);
}

forms::TColor RGBToColor(int r, int g, int b) { return (r & 255) + 256 * (g & 255) + 65536 * (b & 255); }

TemplateParse parseGraphicTemplate(std::string bytes) {
    TemplateParse result;
    try {
        LineCursor in(std::move(bytes));
        readTables(in, result.model);
        readMembers(in, result.model);
        readElements(in, result.model);
        result.model.pageBreakHeader = in.flag();
        result.model.pageBreakJobs = in.flag();
        result.ok = true;
    } catch (const Damaged& d) {
        result.damagedLine = d.line;
        result.model = GraphicTemplate{};
    }
    return result;
}

std::string writeGraphicTemplate(const GraphicTemplate& t) {
    Out out;
    for (const TableRecord& record : t.tables) {
        if (record[0].empty()) continue;
        for (int f = 0; f < 28; ++f) out.line(record[static_cast<std::size_t>(f)]);
        for (int f = 28; f < kTableFields; ++f) out.line("");
        out.line("#end of table data");
    }
    out.line("#");
    for (int list = 0; list < kMemberLists; ++list) {
        const bool texts = (list % 10) >= 5;
        out.line("// " + memberListName(list));
        for (const int k : t.members[static_cast<std::size_t>(list)])
            out.line(k == 0 ? std::string("nil") : std::string(texts ? "RichEdit" : "Shape") + std::to_string(k));
    }
    for (int s = 0; s < kTemplateSections; ++s) {
        out.line(kLineHeadings[s]);
        for (const TemplateLine& x : t.sections[static_cast<std::size_t>(s)].lines) {
            out.number(x.width);
            out.number(x.height);
            out.number(x.top);
            out.number(x.left);
            out.color(x.color);
            out.line("#");
        }
    }
    for (int s = 0; s < kTemplateSections; ++s) {
        out.line(kImageHeadings[s]);
        for (const TemplateImage& x : t.sections[static_cast<std::size_t>(s)].images) {
            out.number(x.width);
            out.number(x.height);
            out.number(x.top);
            out.number(x.left);
            out.line("#");
        }
    }
    for (int s = 0; s < kTemplateSections; ++s) {
        out.line(kTextHeadings[s]);
        for (const TemplateText& x : t.sections[static_cast<std::size_t>(s)].texts) writeText(out, x);
    }
    for (int s = 0; s < kTemplateSections; ++s) {
        out.line(kShapeHeadings[s]);
        for (const TemplateShape& x : t.sections[static_cast<std::size_t>(s)].shapes) writeShape(out, x);
    }
    out.flag(t.pageBreakHeader);
    out.flag(t.pageBreakJobs);
    return out.take();
}

}  // namespace paperwork
