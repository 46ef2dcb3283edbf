/*
 * Converts a template between its bytes and the model strictly by position: the reader takes
 * tables, member lists, elements and the two flags in the order the writer puts them out. The file
 * stores no counts for members or elements; the fixed array sizes drive both sides, so a changed
 * size or order must change in reader and writer together. One RecordReader carries the place in
 * the file through the whole parse, and a DamagedRecord raised at any depth ends it.
 */
#include "paperwork/graphic/graphic_template.h"

#include "paperwork/graphic/record_lines.h"

#include <utility>

namespace paperwork {

namespace {

const char* const kLineHeadings[] = {"//shapes", "//shapes2", "//shapes3"};
const char* const kImageHeadings[] = {"// image", "// image2", "// image3"};
const char* const kTextHeadings[] = {"// richedits", "// richedits2", "// richedits3"};
const char* const kShapeHeadings[] = {"//shapesvar", "//shapesvar2", "//shapesvar3"};

// "Shape<k>" or "RichEdit<k>" with k in 1..count, spelt exactly as the designer names its slots;
// anything else is none (0).
int memberSlot(const std::string& name, std::string_view prefix, int count) {
    // A bare prefix is refused here, so digits holds at least one character when its first is
    // looked at below.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::string digits = name.substr(prefix.size());
    // Three digits at most keep k below 1000, so it cannot overflow. "Shape0" and "Shape07" both
    // give 0.
    if (digits.size() > 3 || digits[0] == '0') return 0;
    int k = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        k = k * 10 + (c - '0');
    }
    // With a count of 100, "Shape100" gives 100 and "Shape101" gives 0, which the writer puts out
    // as "nil".
    return k <= count ? k : 0;
}

void readTables(RecordReader& in, GraphicTemplate& t) {
    // The first field is read ahead because the closing "#" stands in the place where another
    // record would begin.
    for (std::string first = in.text(); first != "#"; first = in.text()) {
        TableRecord record;
        record[0] = std::move(first);
        // All 36 fields are taken, the eight blank ones too; with the end mark that makes the 37
        // lines of a record.
        for (int f = 1; f < kTableFields; ++f) record[static_cast<std::size_t>(f)] = in.text();
        in.skip();  // the end mark
        t.tables.push_back(std::move(record));
    }
}

void readMembers(RecordReader& in, GraphicTemplate& t) {
    for (int list = 0; list < kMemberLists; ++list) {
        // The lists run in tens, one ten a section, five of rules and then five of texts. List 17
        // holds the texts of table 3 in section 1.
        const bool texts = (list % 10) >= 5;
        in.skip();
        for (int& entry : t.members[static_cast<std::size_t>(list)])
            entry = texts ? memberSlot(in.text(), "RichEdit", kTemplateTexts)
                          : memberSlot(in.text(), "Shape", kTemplateLines);
    }
}

void readElements(RecordReader& in, GraphicTemplate& t) {
    // Each kind runs through all three sections before the next kind begins, so these four loops
    // cannot be joined into one loop over the sections.
    for (TemplateSection& s : t.sections) {
        in.skip();
        for (TemplateLine& x : s.lines) readLineRecord(in, in.text(), x);
    }
    for (TemplateSection& s : t.sections) {
        in.skip();
        for (TemplateImage& x : s.images) readImageRecord(in, in.text(), x);
    }
    for (TemplateSection& s : t.sections) {
        in.skip();
        for (TemplateText& x : s.texts) readTextRecord(in, in.text(), x, &TemplateText::anchor);
    }
    for (TemplateSection& s : t.sections) {
        in.skip();
        for (TemplateShape& x : s.shapes) readShapeRecord(in, in.text(), x);
    }
}

}  // namespace

// Undoes memberListIndex: index 27 is section 2, texts, table 3, and gives "table3a_3". The first
// section has no number, so index 2 gives "table3".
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
    // Keeps the shift within 0 to 31, since shifting a 32-bit value further is undefined.
    shift &= 31;
    // The unsigned cast keeps a negative colour from spreading its sign bit on the way down. For
    // 0x00C08040 a shift of 8 gives 0x80, that is 128.
    return static_cast<int>((static_cast<std::uint32_t>(value) & (255u << shift)) >> shift);
}

// The masks wrap a channel instead of clamping it: 256 counts as 0 and -1 as 255. The channels 1,
// 2, 3 give 1 + 512 + 196608 = 197121.
forms::TColor RGBToColor(int r, int g, int b) { return (r & 255) + 256 * (g & 255) + 65536 * (b & 255); }

TemplateParse parseGraphicTemplate(std::string bytes) {
    TemplateParse result;
    try {
        RecordReader in(std::move(bytes));
        readTables(in, result.model);
        readMembers(in, result.model);
        readElements(in, result.model);
        result.model.pageBreakHeader = in.flag();
        result.model.pageBreakJobs = in.flag();
        result.ok = true;
    } catch (const DamagedRecord& d) {
        result.damagedLine = d.line;
        // Drops what was read before the damage, so a failed parse never hands back a half-filled
        // model.
        result.model = GraphicTemplate{};
    }
    return result;
}

std::string writeGraphicTemplate(const GraphicTemplate& t) {
    RecordWriter out;
    for (const TableRecord& record : t.tables) {
        // A skipped table leaves no gap in the file, so the tables after it move up one place when
        // read back.
        if (record[0].empty()) continue;
        for (int f = 0; f < 28; ++f) out.line(record[static_cast<std::size_t>(f)]);
        // These blank lines keep readTables in step; whatever the model holds in the last eight
        // fields is not saved.
        for (int f = 28; f < kTableFields; ++f) out.line("");
        out.line("#end of table data");
    }
    out.line("#");
    for (int list = 0; list < kMemberLists; ++list) {
        const bool texts = (list % 10) >= 5;
        out.line("// " + memberListName(list));
        // "nil" lacks either prefix, so memberSlot turns it back into 0 on reading.
        for (const int k : t.members[static_cast<std::size_t>(list)])
            out.line(k == 0 ? std::string("nil") : std::string(texts ? "RichEdit" : "Shape") + std::to_string(k));
    }
    for (int s = 0; s < kTemplateSections; ++s) {
        out.line(kLineHeadings[s]);
        for (const TemplateLine& x : t.sections[static_cast<std::size_t>(s)].lines) writeLineRecord(out, x);
    }
    for (int s = 0; s < kTemplateSections; ++s) {
        out.line(kImageHeadings[s]);
        for (const TemplateImage& x : t.sections[static_cast<std::size_t>(s)].images) writeImageRecord(out, x);
    }
    for (int s = 0; s < kTemplateSections; ++s) {
        out.line(kTextHeadings[s]);
        for (const TemplateText& x : t.sections[static_cast<std::size_t>(s)].texts)
            writeTextRecord(out, x, &TemplateText::anchor, [](std::string_view line) { return line == kTextEndMark; });
    }
    for (int s = 0; s < kTemplateSections; ++s) {
        out.line(kShapeHeadings[s]);
        for (const TemplateShape& x : t.sections[static_cast<std::size_t>(s)].shapes) writeShapeRecord(out, x);
    }
    out.flag(t.pageBreakHeader);
    out.flag(t.pageBreakJobs);
    return out.take();
}

}  // namespace paperwork
