#pragma once

#include "costing/sheet_layout.h"
#include "forms/form.h"

#include <string>

namespace forms {
class TButton;
class TLabel;
class TPaintBox;
class TShape;
}  // namespace forms

// The sheet layout picture, opened by the "Details..." buttons beside the automatic quantities of
// the item editors' Stock page: to scale, how many printed sheets come out of a stock sheet
// (caption kStockCaption) or how many final-size pieces out of a printed sheet less its bleeds
// (kPrintedCaption), with dimension lines and the count. Every input is read from the Run Details
// window, whichever editor opened it; the window changes no data.
//
// The window draws on PaintBox1, which fills its client area behind the labels and whose OnPaint
// is FormPaint; Shape1 (the shadow) and Shape2 (the sheet) are hidden and only lend their bounds.
class TForm53 : public forms::TForm {
public:
    explicit TForm53(forms::TComponent* owner);

    static constexpr const char* kStockCaption = "Stock Sheet / Printed Sheet Layout";
    static constexpr const char* kPrintedCaption = "Printed Sheet / Finished Product Layout";

    forms::TPaintBox* PaintBox1 = nullptr;
    forms::TShape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr, *Shape5 = nullptr;
    // Label1 to Label4 are the dimensions, each as large as its caption; Label5 and Label6 the
    // legend, Label10 "Bleed", Label8 the count, Label7 the explanation, Label9 the units note.
    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
                  *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    forms::TButton* Button1 = nullptr;

    // Every opener: the caption chooses the picture; shown modally, OKroutine on OK.
    void openWith(const std::string& caption);
    void FormShow(forms::TObject* Sender);
    void FormPaint(forms::TObject* Sender);
    // One dimension: "t1" outer width, "t2" piece width, "t3" outer height, "t4" piece height.
    void topdim(const std::string& name);
    void sidedim(const std::string& name);
    void OKroutine();

    // The layout of the last showing, which every repaint draws.
    const costing::SheetLayout& layout() const { return layout_; }
    // Pieces drawn one by one up to this many; a larger block, or pieces narrower or lower than
    // two pixels, is drawn as one grey area of the same size.
    static constexpr long long kMaxDrawnPieces = 2500;

private:
    void wire();
    void fitCaption(forms::TLabel* label, const std::string& caption);

    costing::SheetLayout layout_;
    bool printedMode_ = false;
    long double scale_ = 0;
    // The first piece: left, top, right and bottom in pixels.
    int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
};

extern TForm53* Form53;
