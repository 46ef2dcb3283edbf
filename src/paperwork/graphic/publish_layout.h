#pragma once

#include "paperwork/graphic/graphic_template.h"
#include "paperwork/graphic/page_geometry.h"

#include <string>
#include <string_view>

// Where the sections of a published graphic report stand on the preview's page: the Header once at
// the top, the Individual Jobs section once per included item, the Footer after them. All values
// are screen pixels of the unscrolled page, whose pages are kScreenPageStep apart.
namespace paperwork {

constexpr int kScreenPageWidth = 831;
// The step a page-break flag gives a section: a printed page, a little more than a screen page.
constexpr int kPrintPageHeight = 1198;

// The template's two "Include page break at bottom" flags, Header and Individual Jobs, as publishing
// hands them out.
struct PageBreaks {
    bool header = false, jobs = false;
};

struct SectionHeights {
    int header = 0;         // H: the first copy's offset
    int jobs = 0;           // J: one copy to the next
    int headerContent = 0;  // H', before the page-break flag
    int jobsContent = 0;    // J'
    bool pageBreakHeader = false, pageBreakJobs = false;
};

// The heights from the template's own table records and its Header and Individual Jobs elements.
SectionHeights sectionHeights(const GraphicTemplate& t);

// True when each copy starts a printed page of its own and the Footer joins the last copy's page.
bool pageBreakLayout(const SectionHeights& h);
// The offset of Individual Jobs copy k (1-based) and of the Footer after copies copies.
int copyOffset(const SectionHeights& h, int k);
int footerOffset(const SectionHeights& h, int copies);

// The lines of a text stand Trunc(size x 1.6) screen pixels apart, size its point size, on the
// preview's page as on paper; kTextLineStepTenths is that step in tenths of the size.
constexpr int kTextLineStepTenths = 16;
int textLineStep(int size);
// A text's lines stand from its left edge, about a point 3 pixels left of its centre, or up to 6
// pixels short of its right edge, as the alignment says.
constexpr int kTextRightInset = 6;

// The height of a published text of lines lines in a font of size points.
int publishedTextHeight(int size, int lines);
// The width of a published text whose widest line measures widest pixels.
int publishedTextWidth(int widest);
// A published text's Left from its stored anchor, its width and alignment, with the page origin's
// Left on the scrolled canvas.
int publishedTextLeft(int anchor, int width, const std::string& alignment, int originLeft);

// The page count of a page whose lowest element ends at bottom.
int pageCount(int bottom);

// A caption of one of the statistics charts, which the preview shows without open and save.
bool isChartCaption(std::string_view caption);

// A merged line that still holds the start of a token.
bool holdsLeftoverToken(std::string_view line);

// The picture file of image k (1-based) of section s (0 Header, 1 Individual Jobs, 2 Footer).
std::string slotPicturePath(const std::string& dataFolder, int slot, int section, int k);

}  // namespace paperwork
