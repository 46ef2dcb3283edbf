/*
 * Drives forms through the Qt host and compares what the form objects say with what the widgets
 * show: geometry, parents, menus, modality, window flags, cursors, alignment and timers. Tests
 * create forms with app->CreateForm, show them, then find the window through host->viewOf or a
 * single control through widget<T>. Steps that must act while a modal window or a popup menu holds
 * control are queued with later before the blocking call, and their findings are checked after it
 * returns. AlignLayoutTest needs no form and calls gui::alignControls with plain rectangles.
 */
#include "gui/align_layout.h"
#include "gui/form_view.h"
#include "gui_fixture.h"
#include "test_forms.h"
#include "gui/menu_mirror.h"
#include "forms/timer.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>

namespace gui_testing {
namespace {

using namespace forms;

// A 400 by 300 form with a control on three sides, a memo taking what is left and a button placed
// freely inside the top panel. The alignment test derives its expected rectangles from these
// sizes.
class TAlignForm : public TForm {
public:
    explicit TAlignForm(TComponent* owner) : TForm(owner, "TAlignForm", "AlignForm") {
        SetBounds(0, 0, 400, 300);
        Top->setAlign(TAlign::alTop);
        Top->setHeight(30);
        Bottom->setAlign(TAlign::alBottom);
        Bottom->setHeight(20);
        Side->setAlign(TAlign::alLeft);
        Side->setWidth(50);
        Memo->setAlign(TAlign::alClient);
        Free->SetBounds(5, 5, 20, 20);
        // Bounds are relative to the parent, so the button's (5, 5) is measured from the corner of
        // the top panel and not of the form.
        Free->setParent(Top);
    }
    // These initialisers run after the TForm base is built and before the constructor body, so
    // create can be called here and the body can use the controls at once.
    TPanel* Top = create<TPanel>("Top");
    TPanel* Bottom = create<TPanel>("Bottom");
    TPanel* Side = create<TPanel>("Side");
    TMemo* Memo = create<TMemo>("Memo");
    TButton* Free = create<TButton>("Free");
};

class ViewTest : public GuiTest {};

// Left and Top are relative to the parent control, as QWidget::geometry is to the parent widget,
// so the two can be compared without mapping.
QRect rectOf(const TControl& c) { return QRect(c.Left(), c.Top(), c.Width(), c.Height()); }

TEST_F(ViewTest, TheMainFormComesUpAsAMainWindowWithItsControlsInPlace) {
    TControlsForm* form = nullptr;
    app->CreateForm(form);
    form->Show();
    QWidget* window = host->viewOf(*form)->window();
    ASSERT_NE(qobject_cast<QMainWindow*>(window), nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Controls");
    EXPECT_EQ(host->viewOf(*form)->client()->size(), QSize(520, 360));
    // The casts give the list one element type, which the braces need because the controls are of
    // different classes.
    for (TControl* c : {static_cast<TControl*>(form->Edit1), static_cast<TControl*>(form->ListBox1),
                        static_cast<TControl*>(form->GroupEdit), static_cast<TControl*>(form->OkButton)})
        EXPECT_EQ(widget<QWidget>(*c)->geometry(), rectOf(*c)) << c->Name();
    // A control inside a group box sits in the group box's widget.
    EXPECT_EQ(widget<QWidget>(*form->GroupEdit)->parentWidget(), widget<QWidget>(*form->GroupBox1));
    EXPECT_EQ(Screen->ActiveForm(), form);

    const QString path = QDir(PRESSVANE_GUI_OUTPUT).filePath("controls_form.png");
    ASSERT_TRUE(window->grab().save(path));
    const QImage shot(path);
    // A lower bound and not an exact size, since a grab may hold more than the client area and
    // grows with the screen's pixel ratio.
    EXPECT_GE(shot.width(), 520);
    EXPECT_GE(shot.height(), 360);
}

// Searches depth first, going into a submenu before the next sibling. The text is compared with
// its ampersand, so "&Open..." matches and "Open..." does not; null means that no action has the
// text.
QAction* findAction(QWidget* menu, const QString& text) {
    for (QAction* a : menu->actions()) {
        if (a->text() == text) return a;
        if (a->menu())
            if (QAction* found = findAction(a->menu(), text)) return found;
    }
    return nullptr;
}

TEST_F(ViewTest, TheMainWindowHasItsMenuToolAndStatusBarsAndAMenuCommandOpensAWindow) {
    TWorkForm* form = nullptr;
    TControlsForm* second = nullptr;
    app->CreateForm(form);
    app->CreateForm(second);
    // The handler is set before the form is shown and is reached later through the Qt action,
    // which ties the menu bar to the form's own item.
    form->OpenItem->OnClick = [&](TObject*) { second->Show(); };
    form->Show();
    QApplication::processEvents();
    gui::FormView* view = host->viewOf(*form);
    QMenuBar* bar = view->menuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), "&File");
    QAction* open = findAction(bar, "&Open...");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(view->client()->size(), QSize(640, 420));

    auto* tools = widget<QToolBar>(*form->ToolBar1);
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->geometry(), QRect(0, 0, 640, 29));
    EXPECT_EQ(widget<QWidget>(*form->SaveButton)->geometry(), rectOf(*form->SaveButton));
    auto* status = widget<QStatusBar>(*form->StatusBar1);
    ASSERT_NE(status, nullptr);
    // The bar ends at the bottom of the 420 pixel client area, so its top is 420 less its own
    // height.
    EXPECT_EQ(status->geometry(), QRect(0, 420 - form->StatusBar1->Height(), 640, form->StatusBar1->Height()));
    // The grid sits on its page, the page in the page area of its page control.
    QWidget* grid = widget<QTableView>(*form->Grid1);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->parentWidget(), widget<QWidget>(*form->JobSheet));
    EXPECT_EQ(grid->geometry(), rectOf(*form->Grid1));
    EXPECT_TRUE(grid->isVisible());
    EXPECT_FALSE(widget<QWidget>(*form->PriceSheet)->isVisible());

    const QString path = QDir(PRESSVANE_GUI_OUTPUT).filePath("main_window.png");
    ASSERT_TRUE(view->window()->grab().save(path));
    EXPECT_FALSE(QImage(path).isNull());

    open->trigger();
    EXPECT_TRUE(second->Visible());
    EXPECT_TRUE(host->viewOf(*second)->window()->isVisible());
    EXPECT_EQ(Screen->ActiveForm(), second);

    QAction* lines = findAction(bar, "&Grid lines");
    // Triggering the Qt action has to change both sides: the form's item becomes checked, the
    // action shows it, and the click handler has run exactly once.
    lines->trigger();
    EXPECT_TRUE(form->LinesItem->Checked());
    EXPECT_TRUE(lines->isChecked());
    EXPECT_EQ(form->events, (std::vector<std::string>{"GridLines1Click"}));

    // Items changed from code show in the menu at once.
    form->ExitItem->setEnabled(false);
    // The action is looked up afresh after the change, so the check does not depend on the menu
    // keeping the same QAction objects.
    EXPECT_FALSE(findAction(bar, "E&xit")->isEnabled());
    form->FileMenu->AddNew("&Print", "Print1");
    EXPECT_NE(findAction(bar, "&Print"), nullptr);
}

TEST_F(ViewTest, ARightClickPopsUpTheControlsMenuAndItsChoiceRunsTheItem) {
    TWorkForm* form = nullptr;
    app->CreateForm(form);
    form->Show();
    QApplication::processEvents();
    auto* grid = widget<QTableView>(*form->Grid1);
    QString shown;
    // Queued before the event is sent, because the popup has opened and closed by the time
    // sendEvent returns. Closing the menu at the end is what lets it return.
    later([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        shown = menu->actions().value(0)->text();
        menu->actions().value(0)->trigger();
        menu->close();
    });
    // The event carries the point twice, in viewport coordinates and on the screen. It goes to the
    // viewport because that is the widget under the mouse in a QTableView.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(30, 40), grid->viewport()->mapToGlobal(QPoint(30, 40)));
    QApplication::sendEvent(grid->viewport(), &click);
    EXPECT_EQ(shown, "&Copy");
    EXPECT_EQ(form->PopupMenu1->PopupComponent(), form->Grid1);
    EXPECT_EQ(form->events, (std::vector<std::string>{"Copy1Click"}));
}

TEST_F(ViewTest, ShowModalRunsUntilTheOkButtonIsClicked) {
    TControlsForm* main = nullptr;
    TControlsForm* dialog = nullptr;
    app->CreateForm(main);
    app->CreateForm(dialog);
    main->Show();
    bool wasModal = false;
    // Modality can be seen only while ShowModal is running, so it is recorded here and checked
    // afterwards. The click on OK ends the modal loop.
    later([&] {
        wasModal = host->viewOf(*dialog)->window()->isModal();
        QTest::keyClicks(widget<QLineEdit>(*dialog->Edit1), "42");
        widget<QPushButton>(*dialog->OkButton)->click();
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(dialog->Edit1->Text(), "42");
    EXPECT_FALSE(host->viewOf(*dialog)->window()->isVisible());
    // The dialog's window is parented to the main form's window, and once it has closed the main
    // form is the active one again.
    EXPECT_EQ(qobject_cast<QDialog*>(host->viewOf(*dialog)->window())->parentWidget(), host->viewOf(*main)->window());
    EXPECT_EQ(Screen->ActiveForm(), main);
}

TEST_F(ViewTest, TheCloseButtonAndEscapeAskTheForm) {
    TControlsForm* main = nullptr;
    TControlsForm* dialog = nullptr;
    app->CreateForm(main);
    app->CreateForm(dialog);
    main->Show();

    // Closing the window from its frame gives the same result as Escape below: ShowModal returns
    // mrCancel.
    later([&] { host->viewOf(*dialog)->window()->close(); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);

    later([&] { QTest::keyClick(host->viewOf(*dialog)->window(), Qt::Key_Escape); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);

    // A form that refuses to close keeps its window.
    dialog->OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
    dialog->Show();
    host->viewOf(*dialog)->window()->close();
    EXPECT_TRUE(dialog->Visible());
    EXPECT_TRUE(host->viewOf(*dialog)->window()->isVisible());
    // The refusing handler has to go first, or the second close would be turned down as well and
    // the window would stay up.
    dialog->OnCloseQuery = nullptr;
    host->viewOf(*dialog)->window()->close();
    EXPECT_FALSE(host->viewOf(*dialog)->window()->isVisible());
}

// A stay-on-top window without border icons has a title bar and no buttons on it; switching it to
// the normal style while it shows gives it its ordinary frame again, still shown. Cursors follow
// the controls and the window.
TEST_F(ViewTest, WindowStyleBorderIconsAndCursorsReachTheWindowAndWidgets) {
    TControlsForm* main = nullptr;
    TControlsForm* dialog = nullptr;
    app->CreateForm(main);
    app->CreateForm(dialog);
    main->Show();
    dialog->setFormStyle(TFormStyle::fsStayOnTop);
    dialog->setBorderIcons(0);
    dialog->Edit1->setCursor(TCursor::crHandPoint);
    dialog->Show();
    QWidget* window = host->viewOf(*dialog)->window();
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowTitleHint);
    EXPECT_EQ(widget<QWidget>(*dialog->Edit1)->cursor().shape(), Qt::PointingHandCursor);

    // Qt hides a window when its flags are changed through setWindowFlags, so the visibility check
    // below proves that it was shown again. The same window pointer is used before and after the
    // change.
    dialog->setFormStyle(TFormStyle::fsNormal);
    dialog->setBorderIcons(biSystemMenu);
    dialog->setCursor(TCursor::crHourGlass);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
    dialog->Edit1->setCursor(TCursor::crDefault);
    // The default cursor clears the widget's own cursor instead of setting an arrow, so the widget
    // takes the cursor of its parent.
    EXPECT_FALSE(widget<QWidget>(*dialog->Edit1)->testAttribute(Qt::WA_SetCursor));
    dialog->Hide();
}

TEST_F(ViewTest, AlignedControlsFillTheClientAreaAndFollowAResize) {
    TAlignForm* form = nullptr;
    app->CreateForm(form);
    form->Show();
    EXPECT_EQ(widget<QWidget>(*form->Top)->geometry(), QRect(0, 0, 400, 30));
    EXPECT_EQ(widget<QWidget>(*form->Bottom)->geometry(), QRect(0, 280, 400, 20));
    // The side panel gets the height between the bars, 300 - 30 - 20 = 250, and the memo the width
    // beside it, 400 - 50 = 350.
    EXPECT_EQ(widget<QWidget>(*form->Side)->geometry(), QRect(0, 30, 50, 250));
    EXPECT_EQ(widget<QWidget>(*form->Memo)->geometry(), QRect(50, 30, 350, 250));
    EXPECT_EQ(widget<QWidget>(*form->Free)->geometry(), QRect(5, 5, 20, 20));

    // The 100 extra pixels all go to the memo's height, 250 to 350. Hiding the side panel then
    // frees its 50 pixels, so the memo starts at 0 and is 400 wide.
    form->setHeight(400);
    EXPECT_EQ(widget<QWidget>(*form->Memo)->geometry(), QRect(50, 30, 350, 350));
    form->Side->setVisible(false);
    EXPECT_EQ(widget<QWidget>(*form->Memo)->geometry(), QRect(0, 30, 400, 350));
}

TEST(AlignLayoutTest, AlignedControlsTakeTheirSidesInTheClassLibrarysOrder) {
    using gui::AlignItem;
    const std::vector<AlignItem> items = {
        {TAlign::alClient, {0, 0, 10, 10}}, {TAlign::alTop, {0, 50, 10, 60}},  {TAlign::alTop, {0, 0, 10, 20}},
        {TAlign::alRight, {0, 0, 30, 10}},  {TAlign::alNone, {7, 8, 9, 10}},   {TAlign::alBottom, {0, 0, 10, 500}},
    };
    // Results keep the order of the input, whatever order the controls are placed in. The two top
    // controls, 20 and 10 high, use rows 0 to 30. The bottom one asks for 500 and gets the
    // remaining 270, which leaves no height, so the right and client controls come out with top
    // and bottom both at 30 but still share the width at 170.
    const auto r = gui::alignControls({0, 0, 200, 300}, items);
    EXPECT_EQ(r[2], (TRect{0, 0, 200, 20}));     // the higher top control first
    EXPECT_EQ(r[1], (TRect{0, 20, 200, 30}));
    EXPECT_EQ(r[5], (TRect{0, 30, 200, 300}));   // no taller than the room left
    EXPECT_EQ(r[3], (TRect{170, 30, 200, 30}));
    EXPECT_EQ(r[0], (TRect{0, 30, 170, 30}));
    EXPECT_EQ(r[4], (TRect{7, 8, 9, 10}));
}

TEST_F(ViewTest, TimersFireFromTheEventLoopAndTheLoopEndsWithTheMainForm) {
    TControlsForm* main = nullptr;
    app->CreateForm(main);
    auto* timer = main->create<TTimer>("Timer1");
    timer->setInterval(20);
    int ticks = 0;
    timer->OnTimer = [&](TObject*) {
        // The third tick closes the main form, which ends Run. A count of exactly 3 afterwards
        // shows that no further tick was delivered.
        if (++ticks == 3) main->Close();
    };
    app->Run();
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(app->Terminated());
    EXPECT_FALSE(host->viewOf(*main)->window()->isVisible());
}

}  // namespace
}  // namespace gui_testing
