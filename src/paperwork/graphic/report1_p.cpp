/*
 * Builds the preview form, a tool bar above a scrolling page, and places the page-break markers on
 * request. The markers and the page end are children of ScrollBox1 and move with its scrolling, so
 * pagebreaks works out positions from where Shapeend stands now.
 */
#include "paperwork/graphic/report1_p.h"

#include "forms/ext_controls.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

Treport1_p* report1_p = nullptr;

Treport1_p::Treport1_p(forms::TComponent* owner) : forms::TForm(owner, "Treport1_p", "report1_p") {
    setCaption("Report Editor");
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 900, 700);

    const forms::layout::Builder ui(*this);
    Panel1 = ui.place<forms::TPanel>(this, "Panel1", 0, 0, 884, 34);
    Panel1->setAlign(forms::TAlign::alTop);
    Panel1->setCaption("");
    Button1 = ui.button(Panel1, "Button1", "Close", 8, 4);
    Button1->setModalResult(forms::mrOk);
    Panel2 = ui.place<forms::TPanel>(Panel1, "Panel2", 96, 2, 400, 30);
    Panel2->setCaption("");
    // Stays disabled until buttonenabled is called with 1.
    Panel2->setEnabled(false);

    ScrollBox1 = ui.place<forms::TScrollBox>(this, "ScrollBox1", 0, 34, 884, 627);
    ScrollBox1->setAlign(forms::TAlign::alClient);
    ScrollBox1->setColor(forms::clWhite);

    // The page end is a small marker; the break markers wait off the page until pagebreaks.
    Shapeend = ui.place<forms::TShape>(ScrollBox1, "Shapeend", kPageEndLeft, kPageEndTop, 5, 5);
    Shapeend->setPen({.Color = forms::clWhite});
    forms::TShape** const markers[] = {&dashed0, &dashed1, &dashed2, &dashed3, &dashed4, &dashed5, &dashed6};
    for (int i = 0; i < 7; ++i) {
        forms::TShape* m = ui.place<forms::TShape>(ScrollBox1, "dashed" + std::to_string(i), 3000, 0, 794, 1);
        m->setPen({.Color = forms::clGray, .Style = forms::TPenStyle::psDash});
        *markers[i] = m;
    }

    Edit1 = ui.edit(Panel1, "Edit1", 504, 6, 120);
    Edit1->setVisible(false);
    ComboBox1 = ui.combo(Panel1, "ComboBox1", 632, 6, 160);
    ComboBox1->setVisible(false);
}

std::vector<forms::TShape*> Treport1_p::pageBreakMarkers() const {
    return {dashed0, dashed1, dashed2, dashed3, dashed4, dashed5, dashed6};
}

void Treport1_p::readinput(const std::string&) {}

void Treport1_p::buttonenabled(int enabled) { Panel2->setEnabled(enabled == 1); }

void Treport1_p::pagebreaks() {
    const int pageEnd = Shapeend->Top() + Shapeend->Height();
    // Scrolled down by 200, Shapeend's Top is 980 and the page's top is -200. This holds only
    // while Shapeend stands at kPageEndTop on the unscrolled page.
    const int top = Shapeend->Top() - kPageEndTop;  // the page's top, as scrolled
    int boundary = 1;
    for (forms::TShape* marker : pageBreakMarkers()) {
        const int y = top + boundary * kPageHeight;
        // Unscrolled, the page end is 1180 + 5 = 1185: the boundary at 1123 gets a marker and the
        // one at 2246 ends the loop. A boundary exactly at the page end gets none.
        if (y >= pageEnd) break;
        marker->SetBounds(Shapeend->Left() - kPageEndLeft, y, marker->Width(), marker->Height());
        marker->setVisible(true);
        ++boundary;
    }
}

void Treport1_p::OKroutine() {}
