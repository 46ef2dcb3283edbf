/*
 * Works out where a publication's sections, copies and texts go, in screen pixels, along with page
 * counts, picture paths and tests on captions and tokens. sectionHeights comes first: copyOffset
 * and footerOffset turn its result into vertical offsets, both asking pageBreakLayout which rule
 * holds. The functions keep no state between calls.
 */
#include "paperwork/graphic/publish_layout.h"

#include "rtl/numbers.h"

#include <algorithm>
#include <cmath>

namespace paperwork {

namespace {

constexpr int kSpanField = 0, kTopField = 8, kLeftDimension1Field = 9, kLeftDimension2Field = 10;

// A table field that holds no whole number counts as 0: a table never stops a publication.
int field(const TableRecord& r, int index) { return rtl::StrToIntDef(r[static_cast<std::size_t>(index)], 0); }

void raiseByElements(const TemplateSection& s, int& height) {
    const auto raise = [&height](int top, int h) {
        if (isOnPage(top)) height = std::max(height, top + h);
    };
    for (const TemplateLine& x : s.lines) raise(x.top, x.height);
    for (const TemplateImage& x : s.images) raise(x.top, x.height);
    for (const TemplateText& x : s.texts) {
        const int lines = static_cast<int>(x.lines.size());
        // Size 10 with 3 lines reaches 32 + 10 + 9 = 51 below its top. The lines are the
        // template's, before the merge.
        raise(x.top, static_cast<int>(std::trunc(1.6 * x.fontSize * (lines - 1) + x.fontSize + 9)));
    }
    for (const TemplateShape& x : s.shapes) raise(x.top, x.height);
}

}  // namespace

// The tables are those of the file being published, not the designer's registry, which holds
// whichever template the designer loaded last.
SectionHeights sectionHeights(const GraphicTemplate& t) {
    int header = 0, jobs = 0;
    for (const TableRecord& r : t.tables) {
        const std::string& span = r[kSpanField];
        const int top = field(r, kTopField);
        if (span == "Spanning the Header, Individual Jobs & the Footer") {
            header = std::max(header, top + field(r, kLeftDimension1Field));
            // The table's top is left out here: it is a position in the Header, not in this
            // section.
            jobs = std::max(jobs, field(r, kLeftDimension2Field));
        } else if (span == "Header Only") {
            header = std::max(header, top + field(r, kLeftDimension2Field));
        } else if (span == "Individual Jobs Only") {
            jobs = std::max(jobs, top + field(r, kLeftDimension2Field));
        }
    }
    raiseByElements(t.sections[0], header);
    raiseByElements(t.sections[1], jobs);

    SectionHeights h;
    h.pageBreakHeader = t.pageBreakHeader;
    h.pageBreakJobs = t.pageBreakJobs;
    // Kept beside the final heights because a page break replaces those with a full sheet, while
    // pageBreakLayout compares the measured content.
    h.headerContent = header - 4;
    h.jobsContent = jobs - 4;
    h.header = h.pageBreakHeader ? kPrintPageHeight : header - 4;
    h.jobs = h.pageBreakJobs ? kPrintPageHeight : jobs - 4;
    return h;
}

bool pageBreakLayout(const SectionHeights& h) {
    return h.pageBreakJobs && h.headerContent + h.jobsContent < kScreenPageStep;
}

int copyOffset(const SectionHeights& h, int k) {
    if (k <= 1) return h.header;
    // With a Header of 300, copy 2 starts at 1198 under the page-break layout; without page
    // breaks, jobs 200 high put it at 500.
    return pageBreakLayout(h) ? (k - 1) * h.jobs : h.header + (k - 1) * h.jobs;
}

// Without a copy the Footer follows the Header: the page-break rule would put it a copy's height
// above the page, where no sheet prints it.
int footerOffset(const SectionHeights& h, int copies) {
    // From 2 copies on, the Footer gets the last copy's offset and so shares its sheet: 3 copies
    // put both at 2396.
    if (pageBreakLayout(h)) return copies >= 1 ? (copies - 1) * h.jobs : h.header;
    return h.header + copies * h.jobs;
}

int textLineStep(int size) { return static_cast<int>(std::trunc(size * kTextLineStepTenths / 10.0)); }

int publishedTextHeight(int size, int lines) {
    return static_cast<int>(std::trunc(size + (lines - 1) * size * 1.6 + 8));
}

// A widest line of 100 gives 105 + 15 = 120; the least possible is 25.
int publishedTextWidth(int widest) { return static_cast<int>(std::trunc(std::max(widest, 10) * 1.05)) + 15; }

// With x at 400 and width 120, centre gives 340 and right 280; other words count as left.
int publishedTextLeft(int anchor, int width, const std::string& alignment, int originLeft) {
    const int x = anchor + originLeft - kOriginLeft;
    if (alignment == "centre") return x - width / 2;
    if (alignment == "right") return x - width;
    return x;
}

int pageCount(int bottom) { return bottom / kScreenPageStep + 1; }

bool isChartCaption(std::string_view caption) {
    return caption.starts_with("Top 10") || caption.starts_with("Total Monthly Sales") ||
           caption.starts_with("Total Sales per Year");
}

bool holdsLeftoverToken(std::string_view line) {
    for (const std::string_view token : {"<<", "[[", "%%", "&&"})
        if (line.find(token) != std::string_view::npos) return true;
    return false;
}

// Each section's pictures keep the designer's slot numbers: 1-10, 11-20, 21-30.
std::string slotPicturePath(const std::string& dataFolder, int slot, int section, int k) {
    // Slot 7's third Footer picture is 7_img23.bmp. The folder is joined as given, so it must end
    // with its separator.
    return dataFolder + std::to_string(slot) + "_img" + std::to_string(section * kTemplateImages + k) + ".bmp";
}

}  // namespace paperwork
