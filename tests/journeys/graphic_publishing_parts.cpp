#include "graphic_publishing_parts.h"

#include "journey_parts.h"

#include "forms/std_controls.h"
#include "paperwork/graphic/graphic_template.h"
#include "paperwork/graphic/report1.h"
#include "paperwork/text/report15.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

namespace journeys {

using journey::Driver;
using journey::Journey;

const char* const kBakeryQuoteTitle = "Bakery Quote";

namespace {

const ItemInputs kMenus{
    "Letterheads", "Offset Press SRA2 (4 Colour)", "Gloss Art 250gsm SRA3 (320x450mm)", {"750", "1500", "3000"}, "2"};

// A note that a command may show first, answered.
Journey answerIfAsked(Driver& d, const QString& button) {
    co_await d.settle();
    if (Driver::boxShowing()) {
        d.answer(button);
        co_await d.settle();
    }
}

// The design, as the designer's own model holds it.
paperwork::GraphicTemplate bakeryDesign() {
    paperwork::GraphicTemplate t;
    for (auto& s : t.sections) {
        for (auto& x : s.lines) x.top = -3000;
        for (auto& x : s.images) x.top = -3000;
        for (auto& x : s.texts) x.top = -3000;
        for (auto& x : s.shapes) x.top = x.captionTop = -3000;
    }
    const auto text = [](const std::string& line, int top) {
        paperwork::TemplateText x;
        x.lines = {line};
        x.fontName = "Arial";
        x.fontSize = 12;
        x.top = top;
        x.anchor = 100;
        return x;
    };
    t.sections[0].texts[0] = text("<<Company_Name>>", 40);
    t.sections[1].texts[0] = text("<<QTY_1>>", 10);
    t.sections[2].lines[1] = {400, 2, 20, 100, forms::clBlack};
    return t;
}

}  // namespace

Journey graphicQuoteReport(Driver& d) {
    co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));
    co_await openFromList(d, "Corner Bakery");
    d.click(*Form1b->Button15);
    co_await enterItem(d, kMenus);
    co_await d.shown(*Form1b);
    for (forms::TCheckBox* box : {Form1b->CheckBox6, Form1b->CheckBox7})
        if (!box->Checked()) d.click(*box);
    co_await d.idle();
    d.step("two quotes");

    d.menu(*Form1, {"Reports", "Add a Report", "Create Using Graphic Interface (Recommended)"});
    co_await answerIfAsked(d, "OK");
    co_await d.shown(*Report15);
    d.click(*Report15->Button1);
    co_await d.shown(*report1);
    d.chooseFromList(Driver::widget(*report1->ComboBox1), "Use Quote Variables");
    d.type(*report1->Edit1, kBakeryQuoteTitle);
    co_await d.idle();
    // The canvases' mouse work is other journeys' business: the design goes in through the
    // designer's model.
    report1->applyTemplate(bakeryDesign());
    co_await d.idle();
    d.step("designed");
}

}  // namespace journeys
