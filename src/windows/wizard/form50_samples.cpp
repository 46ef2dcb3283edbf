// The sample report drawn on most pages: a page with its sections, the header title, the
// Individual Details table and the footer table with as many run columns as the report will have,
// in the chosen table styles, the part the page edits highlighted.
#include "windows/wizard/form50.h"

#include "forms/canvas.h"
#include "forms/ext_controls.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "windows/wizard/form50_pages.h"

#include <algorithm>
#include <string>

namespace {

constexpr forms::TColor kHighlight = forms::RGB(255, 255, 170);
// Places in the page's panel: the centred title is laid around 443, the left one starts at 360 and
// the right one ends at 532. This kTitleTop is not wizard::kTitleTop, which places the page's own
// title.
constexpr int kTitleCentre = 443, kTitleLeft = 360, kTitleRight = 532, kTitleTop = 53;
constexpr int kBlockLeft = 376, kBlockWidth = 145, kFooterLeft = 392, kFooterWidth = 114;
// A footer drawing that is none of the styles: the table hidden.
constexpr int kNoDrawing = 3;
// Far to the right of the page: where a removed run-column stack waits.
constexpr int kAway = 1000;

// Decides which sections of the sheet get a coloured bar: the Structure page has all three, the
// other kinds one. The cells of the footer table are built for Footer alone.
enum class Kind { Structure, Header, Individual, Footer };

// One row per page that has a sample. The rest of the file picks samples by comparing the step, so
// a changed code has to be changed in those comparisons too. A page without a row, such as F3,
// gets no drawing.
struct SamplePage {
    const char* step;
    forms::TPanel* TForm50::*page;
    Kind kind;
    // The title variants: left, centred, right (none on the Structure page).
    const char *left, *centre, *right;
};

const SamplePage kSamplePages[] = {
    {"Structure", &TForm50::Panel10, Kind::Structure, nullptr, nullptr, nullptr},
    {"H1", &TForm50::Panel9, Kind::Header, "Label67a", "Label67", "Label67b"},
    {"H2", &TForm50::Panel11, Kind::Header, "Label92", "Label85", "Label93"},
    {"H3", &TForm50::Panel12, Kind::Header, "Label122", "Label117", "Label123"},
    {"H4", &TForm50::Panel13, Kind::Header, "Label158", "Label153", "Label159"},
    {"H5", &TForm50::Panel15, Kind::Header, "Label192", "Label184", "Label193"},
    {"I1", &TForm50::Panel18, Kind::Individual, "Label214", "Label208", "Label215"},
    {"I2", &TForm50::Panel19, Kind::Individual, "Label228", "Label224", "Label229"},
    {"I3", &TForm50::Panel20, Kind::Individual, "Label249", "Label245", "Label250"},
    {"I4", &TForm50::Panel21, Kind::Individual, "Label280", "Label276", "Label281"},
    {"I5", &TForm50::Panel22, Kind::Individual, "Label305", "Label299", "Label306"},
    {"F1", &TForm50::Panel25, Kind::Footer, "Label330", "Label326", "Label331"},
    {"F2", &TForm50::Panel26, Kind::Footer, "Label347", "Label343", "Label348"},
    {"F4", &TForm50::Panel28, Kind::Footer, "Label392", "Label387", "Label393"},
    {"F5", &TForm50::Panel29, Kind::Footer, "Label413", "Label408", "Label414"},
};

// True for the pages whose detail block follows the style chosen on I1. The footer pages are among
// them because their sample shows the block too; the Structure and header pages keep plain cells.
bool showsStyles(const std::string& step) {
    for (const char* s : {"I1", "I2", "I3", "I4", "I5", "F1", "F2", "F4", "F5"})
        if (step == s) return true;
    return false;
}

// A band of a style drawing: its first and last row, and which rows of the table it lies in.
enum class Row { Header, Items, All };
// Both rows are inclusive, so the height is bottom - top + 1: 145 to 151 makes a shape 7 high.
struct Band {
    int top, bottom;
    Row row;
};

// Lines and bands per style: horizontal line, double lines, none.
const std::vector<int> kBlockLines[3] = {{144, 152, 208, 265}, {144, 146, 152, 154, 208, 210, 263, 265}, {}};
// paintHighlights looks up the row of a band here by its index in blockBands, so the shapes must
// be made in this order. In the first style the bands fill the gaps between the lines at 144, 152,
// 208 and 265.
const std::vector<Band> kBlockBands[3] = {{{145, 151, Row::Header}, {153, 207, Row::Items}, {209, 264, Row::Items}},
                                          {{145, 145, Row::Header},
                                           {147, 151, Row::Header},
                                           {153, 153, Row::Items},
                                           {155, 208, Row::Items},
                                           {209, 209, Row::Items},
                                           {211, 262, Row::Items},
                                           {264, 264, Row::Items}},
                                          {{144, 264, Row::All}}};
const std::vector<int> kFooterLines[3] = {{272, 303, 311}, {272, 274, 304, 306, 314, 316}, {}};
const std::vector<Band> kFooterBands[3] = {
    {{273, 303, Row::All}, {304, 310, Row::All}},
    {{273, 273, Row::All}, {275, 303, Row::All}, {305, 305, Row::All}, {307, 313, Row::All}, {315, 315, Row::All}},
    {{272, 313, Row::All}}};

void paint(forms::TShape& s, forms::TColor fill, forms::TColor outline) {
    forms::TBrush b = s.Brush();
    b.Color = fill;
    s.setBrush(b);
    forms::TPen p = s.Pen();
    p.Color = outline;
    s.setPen(p);
}

// When on, fill and outline have the same colour and the shape shows no border; when off, it is a
// white cell with a black edge, which draws the table's grid.
void highlight(forms::TShape& s, bool on) {
    if (on)
        paint(s, kHighlight, kHighlight);
    else
        paint(s, forms::clWhite, forms::clBlack);
}

void highlight(forms::TLabel& l, bool on) {
    l.setTransparent(!on);
    l.setColor(on ? kHighlight : forms::clWhite);
}

// Measures with the font and caption the label has now, so both must be set before a title is
// placed.
int textWidth(const forms::TLabel& label) {
    forms::TCanvas measure;
    measure.Font = label.Font();
    return measure.TextWidth(label.Caption());
}

// The height the label's font takes, so that a large title is not cut.
int textHeight(const forms::TLabel& label) {
    forms::TCanvas measure;
    measure.Font = label.Font();
    return std::max(13, measure.TextHeight("Hg"));
}

}  // namespace

// Creates the drawings, one SampleReport per row, and keeps them in samples_, over which the other
// methods loop. The pages have to exist, as their panels are read here. Shapes are placed from
// back to front, so the order of the calls decides what covers what.
void TForm50::buildSamples() {
    const forms::layout::Builder ui(*this);
    for (const SamplePage& sp : kSamplePages) {
        SampleReport s;
        s.step = sp.step;
        s.page = this->*sp.page;
        forms::TPanel* p = s.page;
        const auto shape = [&](int left, int top, int width, int height) {
            return ui.place<forms::TShape>(p, nullptr, left, top, width, height);
        };
        const auto small = [&](const char* text, int left, int top) {
            forms::TLabel* l = ui.label(p, nullptr, text, left, top);
            l->setFont({"MS Sans Serif", 6, 0, forms::clBlack});
            l->setTransparent(true);
            return l;
        };
        // The shadow comes first, and the sheet covers it except for 8 pixels on the right, 541 to
        // 549, and 8 below, 337 to 345.
        s.shadow = shape(364, 56, 185, 289);
        paint(*s.shadow, forms::clGray, forms::clGray);
        s.sheet = shape(352, 48, 189, 289);

        const std::string step = sp.step;
        const bool structure = sp.kind == Kind::Structure;
        const std::array<bool, 3> sections{structure || sp.kind == Kind::Header,
                                           structure || sp.kind == Kind::Individual,
                                           structure || sp.kind == Kind::Footer};
        const int footerCaptionTop = step == "F1" || step == "F4" || step == "F5" ? 296 : 288;
        const std::array<std::array<int, 2>, 3> barRows{{{48, 89}, {144, 120}, {272, 64}}};
        const std::array<forms::TColor, 3> barColours{forms::clRed, forms::clNavy, forms::clRed};
        const std::array<const char*, 3> captionTexts{"Header", "Individual Details", "Footer"};
        const std::array<std::array<int, 2>, 3> captionPlaces{{{288, 88}, {232, 192}, {288, footerCaptionTop}}};
        for (std::size_t k = 0; k < 3; ++k) {
            if (!sections[k]) continue;
            s.bars[k] = shape(344, barRows[k][0], 4, barRows[k][1]);
            paint(*s.bars[k], barColours[k], barColours[k]);
            if (step == "I3") continue;
            s.captions[k] = ui.label(p, nullptr, captionTexts[k], captionPlaces[k][0], captionPlaces[k][1]);
            s.captions[k]->setFont({"Tahoma", 8, forms::fsBold, barColours[k]});
        }

        // The header: its highlight strip behind the texts, the title variants and the texts.
        const std::array<std::pair<const char*, forms::TRect>, 5> strips{{{"H1", {353, 49, 540, 71}},
                                                                          {"H2", {353, 71, 449, 115}},
                                                                          {"H3", {449, 71, 533, 115}},
                                                                          {"H4", {353, 114, 540, 143}},
                                                                          {"H5", {353, 70, 540, 143}}}};
        // A page has at most one strip, and paintHighlights tests for it. The corners are turned
        // into a size: the strip of H2 from 353 to 449 is 96 wide.
        for (const auto& [code, r] : strips)
            if (step == code) s.headerStrip = shape(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
        // The Structure page has one title, Label11, and no variants. The title methods recognise
        // it by its null titleCentre and skip it, so Label11 has to be updated separately.
        if (structure) {
            Label11 = ui.label(p, "Label11", "Sample Report", kTitleLeft, kTitleTop);
            Label11->setTransparent(true);
        } else {
            s.titleLeft = ui.label(p, sp.left, "Sample Report", kTitleLeft, kTitleTop);
            s.titleCentre = ui.label(p, sp.centre, "Sample Report", kTitleLeft, kTitleTop);
            s.titleRight = ui.label(p, sp.right, "Sample Report", kTitleLeft, kTitleTop);
            for (forms::TLabel* l : {s.titleLeft, s.titleCentre, s.titleRight}) l->setTransparent(true);
        }
        // paintHighlights addresses these texts by index: 0 and 1 are the left hand, 2 and 3 the
        // right hand, 4 the header text.
        s.headerTexts = {small("Left Hand", 360, 72), small("Header Details", 360, 85), small("Right Hand", 456, 72),
                         small("Header Details", 456, 85), small("Header Text Details", 376, 120)};

        // The Individual Details block.
        s.rows = {shape(kBlockLeft, 144, kBlockWidth, 9), shape(kBlockLeft, 152, kBlockWidth, 57),
                  shape(kBlockLeft, 208, kBlockWidth, 57)};
        // The block is layered: full-width rows at the back, detail cells of 105 over their left
        // part, run stacks in front. Each cell reaches one pixel into the next, 144 + 9 = 153
        // against 152, so neighbours share a border line.
        s.detailCells = {shape(kBlockLeft, 144, 105, 9), shape(kBlockLeft, 152, 105, 57),
                         shape(kBlockLeft, 208, 105, 57)};
        for (std::size_t k = 0; k < 2; ++k)
            s.stacks[k] = {shape(462, 144, 20, 9), shape(462, 152, 20, 57), shape(462, 208, 20, 57)};
        // The style drawings of a table: per style its bands, then its 1-pixel black lines.
        const auto styleDrawings = [&](int left, int width, const std::vector<Band>* bands,
                                       const std::vector<int>* lines, auto& bandShapes, auto& lineShapes) {
            // The lines of a style are placed after its bands, since some share a row with one,
            // such as 303 in the first footer style, and the line has to lie on top.
            for (std::size_t style = 0; style < 3; ++style) {
                for (const Band& b : bands[style])
                    bandShapes[style].push_back(shape(left, b.top, width, b.bottom - b.top + 1));
                for (int y : lines[style]) {
                    forms::TShape* line = shape(left, y, width, 1);
                    paint(*line, forms::clBlack, forms::clBlack);
                    lineShapes[style].push_back(line);
                }
            }
        };
        if (showsStyles(step))
            styleDrawings(kBlockLeft, kBlockWidth, kBlockBands, kBlockLines, s.blockBands, s.blockLines);

        // The footer.
        if (sp.kind == Kind::Footer) {
            if (step == "F5") s.footerStrip = shape(353, 316, 187, 20);
            s.footerDetail = {shape(kFooterLeft, 272, 89, 33), shape(kFooterLeft, 304, 89, 9)};
            // The run cells wait at kAway until layoutFooterTable gives them their place. Samples
            // of the other kinds have no footer cells, so code that touches these tests
            // footerDetail[0] or the cell first.
            for (std::size_t r = 0; r < 3; ++r) s.footerRuns[r] = {shape(kAway, 272, 20, 33), shape(kAway, 304, 20, 9)};
            styleDrawings(kFooterLeft, kFooterWidth, kFooterBands, kFooterLines, s.footerBands, s.footerLines);
            s.footerCaption = small("Footer Text", 376, 320);
        } else {
            s.footerCaption = small("Footer Text Details", 376, 280);
        }
        samples_.push_back(std::move(s));
    }
}

// ---- Titles ---------------------------------------------------------------------------------------

void TForm50::centreLabel(forms::TLabel& label) {
    const int width = textWidth(label);
    label.SetBounds(kTitleCentre - width / 2, label.Top(), width, textHeight(label));
}

// Places the three variants of each sample by their current text and font. The right one is set
// back from 532 by its width, so a width of 80 starts at 452. It has to be called after a change
// of caption or font.
void TForm50::centreTitles() {
    for (SampleReport& s : samples_) {
        if (!s.titleCentre) continue;
        centreLabel(*s.titleCentre);
        const int leftWidth = textWidth(*s.titleLeft);
        s.titleLeft->SetBounds(kTitleLeft, kTitleTop, leftWidth, textHeight(*s.titleLeft));
        const int rightWidth = textWidth(*s.titleRight);
        s.titleRight->SetBounds(kTitleRight - rightWidth, kTitleTop, rightWidth, textHeight(*s.titleRight));
    }
}

// Carries the typed title into the three variants, hidden ones included, so that switching the
// justification needs no further copy. Their widths change with the text, hence the new placing.
void TForm50::Edit4Change(forms::TObject*) {
    for (SampleReport& s : samples_)
        if (s.titleCentre)
            for (forms::TLabel* l : {s.titleLeft, s.titleCentre, s.titleRight}) l->setCaption(Edit4->Text());
    centreTitles();
}

// 0 is left, 1 centre and 2 right; another value hides all three.
void TForm50::showTitleVariant(int variant) {
    for (SampleReport& s : samples_) {
        if (!s.titleCentre) continue;
        s.titleLeft->setVisible(variant == 0);
        s.titleCentre->setVisible(variant == 1);
        s.titleRight->setVisible(variant == 2);
    }
    centreTitles();
}

void TForm50::RadioButton4Click(forms::TObject*) { showTitleVariant(0); }
void TForm50::RadioButton5Click(forms::TObject*) { showTitleVariant(1); }
void TForm50::RadioButton6Click(forms::TObject*) { showTitleVariant(2); }

void TForm50::setTitleFont(const forms::TFont& font) {
    forms::TFont shown = font;
    // The samples show the title 2 points smaller than chosen, 12 for 14. The change is made on a
    // copy, so the caller's font stays as it is.
    shown.Size = font.Size - 2;
    for (SampleReport& s : samples_)
        if (s.titleCentre)
            for (forms::TLabel* l : {s.titleLeft, s.titleCentre, s.titleRight}) l->setFont(shown);
    Label11->setFont(shown);
    // centreTitles skips the Structure page, so its Label11 is centred here.
    centreLabel(*Label11);
    centreTitles();
}

void TForm50::followTitlePlace() {
    // The pointer is used without a test, so kSamplePages must keep its H1 row with a centred
    // title.
    const SampleReport* h1 = sampleReport("H1");
    for (SampleReport& s : samples_)
        if (s.step == "H2") s.titleCentre->setLeft(h1->titleCentre->Left());
}

// ---- Run columns -----------------------------------------------------------------------------------

void TForm50::layoutBlock(SampleReport& s) {
    const std::string n = RunColumnCount();
    if (n != "0" && n != "1" && n != "2" && n != "3") return;
    const auto place = [](std::array<forms::TShape*, 3>& stack, int left, int width) {
        for (forms::TShape* cell : stack) cell->SetBounds(left, cell->Top(), width, cell->Height());
    };
    // Two stacks do for three runs, as the right end of the full-width row behind serves as the
    // last column. Three runs stand at 462, at 481 and, as the bare row, from 501 to 521; for two
    // the stack is 30 wide and the row shows from 492. For one or none both stacks are moved away.
    if (n == "3") {
        place(s.stacks[0], 462, 20);
        place(s.stacks[1], 481, 20);
    } else if (n == "2") {
        place(s.stacks[0], 462, 30);
        place(s.stacks[1], kAway, 20);
    } else {
        place(s.stacks[0], kAway, 20);
        place(s.stacks[1], kAway, 20);
    }
    // With no run columns the detail cell is hidden and the row behind it shows across the whole
    // width. On pages with style drawings the cells belong to the "Table" style alone, which is a
    // negative blockStyle_.
    const bool cells = !showsStyles(s.step) || blockStyle_ < 0;
    for (forms::TShape* cell : s.detailCells) cell->setVisible(cells && n != "0");
}

void TForm50::layoutFooterTable(SampleReport& s) {
    if (!s.footerDetail[0]) return;
    const std::string n = RunColumnCount();
    struct Layout {
        int detail;
        std::array<int, 3> runs;
        int runWidth;
    };
    Layout l{};
    // Neighbours overlap by one pixel to share a border: for three runs the detail cell ends at
    // 392 + 54 = 446 and the first run starts at 445. Unused runs go to kAway. A count of 0
    // returns without a change, because RadioButton19Click lays out that case itself.
    if (n == "3")
        l = {54, {445, 464, 483}, 20};
    else if (n == "2")
        l = {64, {455, 479, kAway}, 25};
    else if (n == "1")
        l = {84, {475, kAway, kAway}, 20};
    else
        return;
    for (forms::TShape* cell : s.footerDetail) cell->SetBounds(kFooterLeft, cell->Top(), l.detail, cell->Height());
    for (std::size_t r = 0; r < 3; ++r)
        for (forms::TShape* cell : s.footerRuns[r]) {
            cell->SetBounds(l.runs[r], cell->Top(), l.runWidth, cell->Height());
            cell->setVisible(CheckBox4->Checked() && footerStyle_ < 0);
        }
}

void TForm50::layoutBlocks(const std::vector<std::string>& steps) {
    for (SampleReport& s : samples_)
        for (const std::string& step : steps)
            if (s.step == step) layoutBlock(s);
}

void TForm50::panel10p() {
    layoutBlocks({"Structure", "I1", "I4", "I5", "F1", "F2", "F4", "F5"});
    for (SampleReport& s : samples_) layoutFooterTable(s);
}
void TForm50::panel11p() { layoutBlocks({"H2"}); }
void TForm50::panel12p() { layoutBlocks({"H3"}); }
void TForm50::panel13p() { layoutBlocks({"H4"}); }
void TForm50::panel15p() { layoutBlocks({"H5"}); }
void TForm50::panel18p() { layoutBlocks({"I1", "I4", "I5", "F1", "F2", "F4", "F5"}); }
void TForm50::panel19p() { layoutBlocks({"I2"}); }
void TForm50::panel20p() { layoutBlocks({"I3"}); }

// ---- Highlights and the start's drawing ------------------------------------------------------------

void TForm50::paintHighlights() {
    for (SampleReport& s : samples_) {
        const std::string& step = s.step;
        if (s.headerStrip) highlight(*s.headerStrip, true);
        const bool h1 = step == "H1", h2 = step == "H2", h3 = step == "H3", h4 = step == "H4", h5 = step == "H5";
        if (s.titleCentre)
            for (forms::TLabel* l : {s.titleLeft, s.titleCentre, s.titleRight}) highlight(*l, h1);
        // In the order of headerTexts. H5 concerns the font of the header items together and so
        // lights all five.
        const std::array<bool, 5> texts{h2 || h5, h2 || h5, h3 || h5, h3 || h5, h4 || h5};
        for (std::size_t i = 0; i < 5; ++i) highlight(*s.headerTexts[i], texts[i]);

        const bool whole = step == "I1" || step == "I5";
        const bool headerRow = whole || step == "I2";
        const bool itemRows = whole || step == "I3" || step == "I4";
        highlight(*s.rows[0], headerRow);
        // On I4 the rows behind are lit as well, since their right end stands for the last run
        // column; the detail cells, kept white, cover the left part.
        highlight(*s.rows[1], whole || step == "I4");
        highlight(*s.rows[2], whole || step == "I4");
        highlight(*s.detailCells[0], headerRow);
        highlight(*s.detailCells[1], whole || step == "I3");
        highlight(*s.detailCells[2], whole || step == "I3");
        for (auto& stack : s.stacks) {
            highlight(*stack[0], headerRow);
            highlight(*stack[1], whole || step == "I4");
            highlight(*stack[2], whole || step == "I4");
        }
        for (std::size_t style = 0; style < 3; ++style)
            for (std::size_t b = 0; b < s.blockBands[style].size(); ++b) {
                // The bands run across the whole table and cannot show details and runs apart, so
                // I3 and I4 both light the item rows. The single band of the style without lines
                // lights for the header row or the items.
                const Row row = kBlockBands[style][b].row;
                const bool on = row == Row::Header ? headerRow : row == Row::Items ? itemRows : headerRow || itemRows;
                highlight(*s.blockBands[style][b], on);
            }

        const bool footerTable = step == "F1" || step == "F2" || step == "F4";
        for (forms::TShape* cell : s.footerDetail)
            if (cell) highlight(*cell, footerTable);
        for (auto& run : s.footerRuns)
            for (forms::TShape* cell : run)
                if (cell) highlight(*cell, footerTable);
        for (auto& bands : s.footerBands)
            for (forms::TShape* band : bands) highlight(*band, footerTable);
        if (s.footerStrip) {
            highlight(*s.footerStrip, true);
            highlight(*s.footerCaption, true);
        }
    }
}

// The whole body of the I3 page's block in the highlight colour (a job sheet, or no run columns),
// or back to the page's own highlight.
void TForm50::highlightI3Body(bool whole) {
    for (SampleReport& s : samples_)
        if (s.step == "I3") {
            // On I3 the detail cells are lit already, so lighting the two rows behind them colours
            // the rest of the body. The header row is left as it is.
            highlight(*s.rows[1], whole);
            highlight(*s.rows[2], whole);
        }
}

void TForm50::showBlockStyle(int style) {
    // Remembered for layoutBlock, which must not bring back detail cells that a style has hidden.
    blockStyle_ = style;
    for (SampleReport& s : samples_) {
        if (!showsStyles(s.step)) continue;
        for (int k = 0; k < 3; ++k) {
            for (forms::TShape* b : s.blockBands[k]) b->setVisible(k == style);
            for (forms::TShape* l : s.blockLines[k]) l->setVisible(k == style);
        }
        const bool cells = style < 0;
        for (forms::TShape* row : s.rows) row->setVisible(cells);
        for (auto& stack : s.stacks)
            for (forms::TShape* cell : stack) cell->setVisible(cells);
        for (forms::TShape* cell : s.detailCells) cell->setVisible(cells && RunColumnCount() != "0");
    }
}

void TForm50::showFooterStyle(int style) {
    // hideFooterTable leaves footerStyle_ as it is, so it still names the last style chosen while
    // the table is hidden.
    footerStyle_ = style;
    showFooterDrawing(style);
}

// kNoDrawing equals neither a style index, 0 to 2, nor -1, so showFooterDrawing hides cells, bands
// and lines alike.
void TForm50::hideFooterTable() { showFooterDrawing(kNoDrawing); }

// The footer table of the footer pages in one style ("Table" -1, else 0 to 2), or none at all.
void TForm50::showFooterDrawing(int style) {
    for (SampleReport& s : samples_) {
        if (!s.footerDetail[0]) continue;
        for (int k = 0; k < 3; ++k) {
            for (forms::TShape* b : s.footerBands[k]) b->setVisible(k == style);
            for (forms::TShape* l : s.footerLines[k]) l->setVisible(k == style);
        }
        for (forms::TShape* cell : s.footerDetail) cell->setVisible(style == -1);
        for (auto& run : s.footerRuns)
            for (forms::TShape* cell : run) cell->setVisible(style == -1);
    }
}

// The drawing every opening starts from: highlights painted, the style drawings hidden, the
// "Table" drawings shown, the centred title shown. The I3 page's whole-body highlight of an
// earlier run is taken back too, so a run with run columns does not keep it.
void TForm50::restoreSamples() {
    paintHighlights();
    showBlockStyle(-1);
    showTitleVariant(1);
}

// ---- The table-style options -------------------------------------------------------------------------

void TForm50::RadioButton12Click(forms::TObject*) { showBlockStyle(-1); }
void TForm50::RadioButton13Click(forms::TObject*) { showBlockStyle(0); }
// The styles follow the order on the page, not the button numbers: 15 is the double lines, style
// 1, and 14 is "None", style 2.
void TForm50::RadioButton15Click(forms::TObject*) { showBlockStyle(1); }
void TForm50::RadioButton14Click(forms::TObject*) { showBlockStyle(2); }

// "Table": the footer table as cells, the detail cell across the whole table for no run columns,
// then laid out for the run columns.
void TForm50::RadioButton19Click(forms::TObject*) {
    // This must come first: it sets footerStyle_, which layoutFooterTable reads through panel10p,
    // and it shows the run cells that the case without run columns then hides again.
    showFooterStyle(-1);
    if (RunColumnCount() == "0")
        for (SampleReport& s : samples_) {
            if (!s.footerDetail[0]) continue;
            for (forms::TShape* cell : s.footerDetail)
                cell->SetBounds(kFooterLeft, cell->Top(), kFooterWidth, cell->Height());
            for (auto& run : s.footerRuns)
                for (forms::TShape* cell : run) cell->setVisible(false);
        }
    // For a count of 0 layoutFooterTable returns early, so the full-width cell set above stays.
    panel10p();
}
void TForm50::RadioButton20Click(forms::TObject*) { showFooterStyle(0); }
void TForm50::RadioButton22Click(forms::TObject*) { showFooterStyle(1); }
void TForm50::RadioButton21Click(forms::TObject*) { showFooterStyle(2); }

// Ticked: the style options enabled and the chosen style drawn; cleared: the options disabled and
// the footer table gone from the drawings. The step indicator is rebuilt for the page on show.
void TForm50::CheckBox4Click(forms::TObject*) {
    const bool on = CheckBox4->Checked();
    GroupBox7->setEnabled(on);
    for (forms::TRadioButton* b : {RadioButton19, RadioButton20, RadioButton21, RadioButton22}) b->setEnabled(on);
    if (on) {
        if (RadioButton19->Checked()) RadioButton19Click(RadioButton19);
        if (RadioButton20->Checked()) RadioButton20Click(RadioButton20);
        if (RadioButton21->Checked()) RadioButton21Click(RadioButton21);
        if (RadioButton22->Checked()) RadioButton22Click(RadioButton22);
    } else {
        hideFooterTable();
    }
    const std::string step = currentStep();
    // With no current step, F1, the page of this check box, is used.
    sell(step.empty() ? "F1" : step);
}
