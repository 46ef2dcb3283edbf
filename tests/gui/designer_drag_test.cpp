#include "program_fixture.h"

#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "gui/widget_peer.h"
#include "windows/graphic/report1.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace gui_testing {
namespace {

using DesignerDragTest = ProgramTest;

// The pointer's events as the window system sends them: with a button held, to the widget the
// press began on; with none, to the widget under the pointer.
class Hand {
public:
    explicit Hand(QWidget* canvas) : canvas_(canvas) {}
    QWidget* under(QPoint at, QPoint& local) const {
        QWidget* child = canvas_->childAt(at);
        QWidget* w = child ? child : canvas_;
        local = w->mapFrom(canvas_, at);
        return w;
    }
    void press(QPoint at) {
        QPoint local;
        grab_ = under(at, local);
        QTest::mousePress(grab_, Qt::LeftButton, {}, local);
    }
    void move(QPoint at) {
        const QPoint global = canvas_->mapToGlobal(at);
        QPoint local;
        QWidget* to = grab_ ? grab_.data() : under(at, local);
        QMouseEvent e(QEvent::MouseMove, to->mapFromGlobal(global), global, Qt::NoButton,
                      grab_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
    }
    void release(QPoint at) {
        move(at);
        QWidget* on = grab_;
        grab_ = nullptr;
        QTest::mouseRelease(on, Qt::LeftButton, {}, on->mapFromGlobal(canvas_->mapToGlobal(at)));
    }

private:
    QWidget* canvas_;
    QPointer<QWidget> grab_;
};

// A text of the Header canvas carried by the drag session: it follows the pointer over its own
// widget, no control hears the moves meanwhile, a release over another element leaves it where
// the canvas last put it, and a drag begun from code with no button held drops at the next click.
TEST_F(DesignerDragTest, ATextFollowsThePointerAndDropsWhereTheCanvasLastPutIt) {
    start();
    report1->loadarrays();
    report1->NewDesign = true;
    Treport1::Section& header = report1->Sections[0];
    forms::TRichEdit& text = *header.RichEdit[0];
    forms::TShape& line = *header.Shape[4];
    // What a text's own press does: it becomes current and is dragged at once.
    text.OnMouseDown = [&](forms::TObject*, forms::TMouseButton button, forms::TShiftState, int, int) {
        report1->CurrentElement = &text;
        if (button == forms::TMouseButton::mbLeft) text.BeginDrag(true);
    };
    int heard = 0;
    const auto counting = [&heard](forms::TMouseMoveEvent& event) {
        event = [&heard, original = event](forms::TObject* s, forms::TShiftState shift, int x, int y) {
            ++heard;
            if (original) original(s, shift, x, y);
        };
    };
    counting(report1->Frame22->OnMouseMove);
    counting(text.OnMouseMove);
    counting(line.OnMouseMove);
    int canvasClicks = 0;
    report1->Frame22->OnClick = [&canvasClicks](forms::TObject*) { ++canvasClicks; };

    std::vector<int> followed, kept, dropped;
    int heardDuringDrags = -1;
    bool draggingAfter = true;
    whenShown(*report1, [&] {
        text.SetBounds(100, 100, 80, 20);
        line.SetBounds(300, 300, 100, 4);
        QApplication::processEvents();
        auto* area = qobject_cast<QAbstractScrollArea*>(gui::widgetOf(*report1->Frame22));
        Hand hand(area->viewport());
        hand.press({105, 105});
        const int before = heard;
        hand.move({120, 108});
        hand.move({135, 110});  // right and down, still over the text's own widget
        followed = {text.Left(), text.Top()};
        hand.move({310, 301});  // over the line: nothing reaches the canvas
        hand.release({310, 301});
        kept = {text.Left(), text.Top()};

        text.BeginDrag(true);
        hand.move({200, 200});
        hand.move({220, 210});
        QPoint local;
        QWidget* w = hand.under({220, 210}, local);
        QTest::mouseClick(w, Qt::LeftButton, {}, local);
        dropped = {text.Left(), text.Top()};
        heardDuringDrags = heard - before;
        draggingAfter = text.Dragging();
        report1->setModalResult(forms::mrCancel);
    });
    report1->ShowModal();

    EXPECT_EQ(followed, (std::vector<int>{135, 110}));
    EXPECT_EQ(kept, (std::vector<int>{135, 110}));
    EXPECT_EQ(dropped, (std::vector<int>{220, 210}));
    EXPECT_EQ(heardDuringDrags, 0);
    EXPECT_EQ(canvasClicks, 0) << "the click that drops reaches no control";
    EXPECT_FALSE(draggingAfter);
}

}  // namespace
}  // namespace gui_testing
