#include "program_fixture.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"
#include "windows/run/form49.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gui_testing {
namespace {

using SpinBoxesTest = ProgramTest;

struct Pair {
    forms::TForm* form;
    forms::TSpinEdit* spin;
    forms::TScrollBar* bar;
};

QSpinBox* spinBox(const Pair& p) { return dynamic_cast<QSpinBox*>(gui::widgetOf(*p.spin)); }
QScrollBar* scrollBar(const Pair& p) { return dynamic_cast<QScrollBar*>(gui::widgetOf(*p.bar)); }

// The control, its scroll bar and the thumb on screen all read `value`.
void expectEverywhere(const Pair& p, int value, const char* how) {
    SCOPED_TRACE(p.form->Name() + "." + p.spin->Name() + ", " + how);
    EXPECT_EQ(p.spin->Value(), value);
    EXPECT_EQ(p.bar->Position(), value);
    EXPECT_EQ(spinBox(p)->findChild<QLineEdit*>()->text().toStdString(), std::to_string(value));
    EXPECT_EQ(scrollBar(p)->value(), value);
    EXPECT_EQ(scrollBar(p)->sliderPosition(), value);
}

// Every coverage box of the program, as a person meets it: typed digits, the arrow keys and the
// scroll bar all reach the control's value, its handlers (which move the paired scroll bar) and
// the thumb, which sits at the start for 0.
TEST_F(SpinBoxesTest, TypingArrowsAndTheScrollBarAllSetTheCoverage) {
    start();
    Form1->New1Click(nullptr);
    QApplication::processEvents();
    jobs::loadSlot(1);
    Form2->ComboBox41->setText("Digital Colour Press");
    Form2->digenab();
    // The ink dialog takes a coverage for a predefined colour.
    Form32->RadioButton2->setChecked(true);
    for (forms::TForm* f : std::vector<forms::TForm*>{Form2, Form48, Form32, Form49}) f->Show();
    QApplication::processEvents();

    const std::vector<Pair> pairs = {
        {Form2, Form2->SpinEdit1, Form2->ScrollBar1},    {Form48, Form48->SpinEdit1, Form48->ScrollBar1},
        {Form32, Form32->SpinEdit1, Form32->ScrollBar1}, {Form49, Form49->SpinEdit1, Form49->ScrollBar1},
        {Form49, Form49->SpinEdit2, Form49->ScrollBar2}, {Form49, Form49->SpinEdit3, Form49->ScrollBar3},
        {Form49, Form49->SpinEdit4, Form49->ScrollBar4},
    };
    for (const Pair& p : pairs) {
        ASSERT_NE(spinBox(p), nullptr) << p.spin->Name();
        ASSERT_NE(scrollBar(p), nullptr) << p.bar->Name();
        p.spin->setValue(10);
        QLineEdit* edit = spinBox(p)->findChild<QLineEdit*>();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "25");
        expectEverywhere(p, 25, "typed");
        QTest::keyClick(edit, Qt::Key_Up);
        expectEverywhere(p, 26, "arrow up");
        scrollBar(p)->triggerAction(QAbstractSlider::SliderToMinimum);
        expectEverywhere(p, 0, "scroll bar to its start");
        scrollBar(p)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        expectEverywhere(p, 1, "scroll bar step");
    }
    // The guided editor's coverage is its twin's: the Run Details window prices what was typed.
    QLineEdit* guided = spinBox({Form48, Form48->SpinEdit1, Form48->ScrollBar1})->findChild<QLineEdit*>();
    guided->selectAll();
    QTest::keyClicks(guided, "25");
    EXPECT_EQ(Form2->SpinEdit1->Value(), 25);
    EXPECT_EQ(Form2->ScrollBar1->Position(), 25);

    for (forms::TForm* f : std::vector<forms::TForm*>{Form49, Form32, Form48, Form2}) f->Hide();
}

}  // namespace
}  // namespace gui_testing
