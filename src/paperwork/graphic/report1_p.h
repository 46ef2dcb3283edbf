#pragma once

#include "forms/form.h"
#include "forms/types.h"

#include <string>
#include <vector>

namespace forms {
class TButton;
class TComboBox;
class TControl;
class TEdit;
class TImage;
class TLabel;
class TMemo;
class TPanel;
class TScrollBox;
class TShape;
}  // namespace forms

// "Report Editor": the preview in which graphic reports and charts are viewed and printed, shown
// modally. Its page is a canvas inside a scrolling frame; every element on it (lines, shapes,
// pictures, text boxes with their frames, labels) is created at run time and kept in a pool, so
// that a report or a chart adds elements and later showings move, reuse or edit them. The sales
// charts draw themselves here from labels and rectangles.
class Treport1_p : public forms::TForm {
public:
    explicit Treport1_p(forms::TComponent* owner);

    // The bar above the page: the button that closes the preview (with OK) and the editing tool
    // bar Panel2.
    forms::TPanel *Panel1 = nullptr, *Panel2 = nullptr;
    forms::TButton* Button1 = nullptr;
    // The canvas frame: its scroll bars scroll the page.
    forms::TScrollBox* ScrollBox1 = nullptr;
    // The page-end marker, standing at page position (kPageEndLeft, kPageEndTop); labels are
    // placed relative to it.
    forms::TShape* Shapeend = nullptr;
    // The page-break markers; pagebreaks shows one at each page boundary above the page end.
    forms::TShape *dashed0 = nullptr, *dashed1 = nullptr, *dashed2 = nullptr, *dashed3 = nullptr, *dashed4 = nullptr,
                  *dashed5 = nullptr, *dashed6 = nullptr;

    // The element pools, in the order the elements were made.
    std::vector<forms::TShape*> Lines, Shapes, TextBoxFrames;
    std::vector<forms::TImage*> Images;
    std::vector<forms::TMemo*> TextBoxes;
    std::vector<forms::TLabel*> ChartLabels;
    // The chart labels and chart shapes drawn since the program started; they only grow, so a
    // second chart makes new elements rather than taking over the first one's.
    int ChartLabelCount = 0, ChartShapeCount = 0;

    static constexpr int kPageEndLeft = 280, kPageEndTop = 1180;
    // The page height in preview pixels (A4 at 96 pixels per inch).
    static constexpr int kPageHeight = 1123;

    // 1 enables the editing tool bar, anything else disables it.
    void buttonenabled(int enabled);
    // Puts a break marker at each page boundary above the page end; the others stay off the page.
    void pagebreaks();
    // Runs after the preview closes with OK; it keeps nothing yet.
    void OKroutine();
    std::vector<forms::TShape*> pageBreakMarkers() const;

    // Sales bar charts (report1_p_chart.cpp). Values are number texts, drawn as given behind the
    // currency prefix; mode 0 writes the names under the bars, mode 1 in a legend.
    void drawbargraph(const std::string& title, const std::vector<std::string>& values,
                      const std::vector<std::string>& names, int count, int mode);
    void drawlabel(int x, int y, int size, forms::TColor colour, const std::string& fontName, const std::string& text);
    void drawlabelbold(int x, int y, int size, forms::TColor colour, const std::string& fontName,
                       const std::string& text);
    void drawshape2(int left, int top, int width, int height, forms::TColor colour, bool hatched);
    void stepdraw(int x, int y, int width, long long value, int size, const std::string& fontName);
    void drawbar(int left, int bottom, int height, forms::TColor colour);
    void drawshadow(int left, int bottom, int height);
    void drawbarpair(int left, int bottom, int height, forms::TColor colour);
    void drawlegendbox(int left, int top, forms::TColor colour);
    void drawlegendpair(int left, int top, int size, forms::TColor colour, forms::TColor textColour,
                        const std::string& fontName, const std::string& text);

    // The report being previewed: its name and variable type, kept hidden, taken from the designer
    // by the paperwork commands; the element picked for editing, none after a new report is
    // brought in.
    forms::TEdit* Edit1 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;
    forms::TControl* CurrentElement = nullptr;
    // Brings in the graphic template at the path, merged with the open job sheet, and shows it;
    // nothing is read yet.
    void readinput(const std::string& path);

private:
    // The chart element at the running count: the pool's element there, or a new one appended.
    forms::TLabel* nextChartLabel();
    forms::TShape* nextChartShape();
};

extern Treport1_p* report1_p;
