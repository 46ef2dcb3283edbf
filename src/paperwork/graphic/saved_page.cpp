/*
 * Converts between the bytes of a saved page and its model, and works out the names of the bitmaps
 * that go with it. Reading and writing walk the sections in the same fixed order through shared
 * record functions, so a change to a section or its marker has to be made on both sides. Writing
 * first drops control bytes and escapes text lines that look like markers, which lets the reader
 * find the end of a section by comparing lines.
 */
#include "paperwork/graphic/saved_page.h"

#include "paperwork/graphic/record_lines.h"
#include "rtl/file_system.h"
#include "rtl/text.h"

#include <algorithm>
#include <string_view>

namespace paperwork {

namespace {

constexpr std::string_view kLinesMarker = "//shapes";
constexpr std::string_view kImagesMarker = "// image";
constexpr std::string_view kTextsMarker = "// richedits";
constexpr std::string_view kShapesMarker = "//shapesvar";
constexpr std::string_view kFinishMarker = "//finish";

// Whole lines are compared, since "//shapes" is also the start of "//shapesvar". The text-end mark
// counts too: a text line equal to it would otherwise close the line list of its record early.
bool isMarker(std::string_view line) {
    return line == kTextEndMark || line == kLinesMarker || line == kImagesMarker || line == kTextsMarker ||
           line == kShapesMarker || line == kFinishMarker;
}

bool endsShapes(const std::string& line) { return line == kFinishMarker || rtl::TrimView(line).empty(); }

// A line of the file cannot hold a CR (it ends the line) nor a Ctrl-Z (it ends the file), and a
// merged job text may bring either with the other control bytes; all but the tab are left out of
// texts and captions, so the page reads back whole.
std::string withoutControlBytes(const std::string& s) {
    std::string kept;
    kept.reserve(s.size());
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') kept += c;
    return kept;
}

bool holdsControlBytes(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
}

// The page as the file can hold it; a page with nothing to leave out is written as it stands.
const SavedPage& storable(const SavedPage& page, SavedPage& cleaned) {
    // The result refers either to page or to cleaned, so both must outlive its use. Testing first
    // spares a copy of the whole model when there is nothing to remove.
    const auto textHolds = [](const SavedText& t) { return std::any_of(t.lines.begin(), t.lines.end(), holdsControlBytes); };
    const auto shapeHolds = [](const TemplateShape& x) { return holdsControlBytes(x.caption); };
    if (std::none_of(page.texts.begin(), page.texts.end(), textHolds) &&
        std::none_of(page.shapes.begin(), page.shapes.end(), shapeHolds))
        return page;
    cleaned = page;
    for (SavedText& t : cleaned.texts)
        for (std::string& line : t.lines) line = withoutControlBytes(line);
    for (TemplateShape& x : cleaned.shapes) x.caption = withoutControlBytes(x.caption);
    return cleaned;
}

}  // namespace

// Damage inside a record or a missing marker arrives as a DamagedRecord exception, which is turned
// into a line number here while ok stays false.
SavedPageParse parseSavedPage(std::string bytes) {
    SavedPageParse result;
    try {
        RecordReader in(std::move(bytes));
        in.skip();  // "//shapes", never examined
        std::string current = in.text();
        // Each record's first line is looked at for the marker that ends its section.
        for (; current != kImagesMarker; current = in.text())
            readLineRecord(in, current, result.page.lines.emplace_back());
        for (current = in.text(); current != kTextsMarker; current = in.text())
            readImageRecord(in, current, result.page.images.emplace_back());
        // Moving current away is harmless because the loop's step assigns it again before the next
        // comparison. The member pointer tells the shared reader which field takes the horizontal
        // position.
        for (current = in.text(); current != kShapesMarker; current = in.text())
            readTextRecord(in, std::move(current), result.page.texts.emplace_back(), &SavedText::left);
        while (!in.atEnd()) {
            current = in.text();
            if (endsShapes(current)) break;
            readShapeRecord(in, current, result.page.shapes.emplace_back());
        }
        result.ok = true;
    } catch (const DamagedRecord& d) {
        result.damagedLine = d.line;
        // Records read before the damage are dropped, so a failed parse returns an empty page and
        // not half of one.
        result.page = SavedPage{};
    }
    return result;
}

std::string writeSavedPage(const SavedPage& whole) {
    SavedPage cleaned;
    const SavedPage& page = storable(whole, cleaned);
    RecordWriter out;
    // Only an estimate to save regrowth; texts and shapes weigh more because their records have
    // more lines.
    out.reserve(64 * (page.lines.size() + page.images.size() + 2 * page.texts.size() + 4 * page.shapes.size()) + 64);
    out.line(kLinesMarker);
    for (const TemplateLine& x : page.lines) writeLineRecord(out, x);
    out.line(kImagesMarker);
    for (const TemplateImage& x : page.images) writeImageRecord(out, x);
    out.line(kTextsMarker);
    for (const SavedText& x : page.texts) writeTextRecord(out, x, &SavedText::left, isMarker);
    out.line(kShapesMarker);
    for (const TemplateShape& x : page.shapes) writeShapeRecord(out, x);
    out.line(kFinishMarker);
    return out.take();
}

bool hasSavedPageExtension(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    return dot != std::string::npos && path.compare(dot, std::string::npos, ".rpt") == 0;
}

// For "jobs/page.rpt" and 3 this gives "jobs/page_img3.bmp". The four characters are cut without a
// look at them, and a shorter path is cut to nothing.
std::string savedPicturePath(const std::string& path, int k) {
    return path.substr(0, path.size() - std::min<std::size_t>(4, path.size())) + "_img" + std::to_string(k) + ".bmp";
}

std::vector<std::string> stalePictureNames(const std::string& path, const std::vector<std::string>& folderNames,
                                           const std::set<int>& kept) {
    const std::string name = rtl::ExtractFileName(path);
    const std::string prefix = name.substr(0, name.size() - std::min<std::size_t>(4, name.size())) + "_img";
    std::vector<std::string> stale;
    for (const std::string& n : folderNames) {
        // The prefix ends in "_img", which cannot overlap ".bmp", so a name passing both tests is
        // long enough for the subtraction below.
        if (!n.starts_with(prefix) || !n.ends_with(".bmp")) continue;
        const std::string digits = n.substr(prefix.size(), n.size() - prefix.size() - 4);
        // Nine digits at most keep std::stoi within int. A leading zero is refused because
        // savedPicturePath never writes one: "page_img03.bmp" is left alone, "page_img0.bmp" is
        // considered.
        if (digits.empty() || digits.size() > 9 || (digits[0] == '0' && digits.size() > 1) ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        if (!kept.contains(std::stoi(digits))) stale.push_back(n);
    }
    return stale;
}

}  // namespace paperwork
