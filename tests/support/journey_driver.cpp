/*
 * Plays a user's journey through the program's Qt windows from a coroutine script. Input calls
 * such as click or type only queue an action for the event loop; the script then awaits a
 * condition, which suspends it until poll() finds the condition met, the deadline passed or an
 * unexpected message box showing. An action that cannot be carried out records a failure, which
 * the next resumption throws into the script. run() starts the script, waits for its end, closes
 * whatever is still open and reports to the test. The counts of posted and started actions and the
 * list of answered dialogs tell idle() when the input has taken effect.
 */
#include "support/journey_driver.h"

#include "forms/application.h"
#include "forms/component.h"
#include "forms/form.h"
#include "forms/grids.h"
#include "gui/widget_peer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

namespace journey {
namespace {

// Milliseconds of wall-clock time, used only to set a wait's deadline and compare against it.
qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }

// A caption as the user reads it: "&" marks the access key, "&&" stands for "&".
QString plain(QString text) {
    // The doubled ampersand is parked as a control character while the single ones are removed,
    // otherwise both halves would go. "Save && E&xit" becomes "Save & Exit" this way.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Callers that need one box take the last of this list.
QList<QMessageBox*> visibleBoxes() {
    QList<QMessageBox*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) out << box;
    return out;
}

// Tells the program's own forms from dialogs such as message boxes by object name. Forms may be
// dialogs in Qt's eyes too, so code that rejects or tracks dialogs asks here first. With no
// application object nothing counts as a form.
bool isFormWindow(const QWidget* w) {
    if (forms::Application)
        for (const forms::TForm* f : forms::Application->forms())
            if (w->objectName() == QString::fromStdString(f->Name())) return true;
    return false;
}

// Menus are passed over because a menu can be a top-level widget as well and could bear the same
// name. The result is null while the form has no window.
QWidget* windowOf(const forms::TForm& form) {
    const QString name = QString::fromStdString(form.Name());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && !qobject_cast<QMenu*>(w)) return w;
    return nullptr;
}

// A press of the mouse button in a window that is not the active one makes it active, as the
// window manager does for a person (the offscreen platform leaves that to the one who clicks).
// Pop-ups (menus, a combo box's list) are never activated.
void activateUnder(QWidget* w) {
    // Qt::Popup consists of several bits, one of them shared with ordinary windows, so the whole
    // pattern is compared; testing for a nonzero result would take every window for a pop-up.
    QWidget* window = w ? w->window() : nullptr;
    if (!window || (window->windowFlags() & Qt::Popup) == Qt::Popup || window->isActiveWindow()) return;
    QApplication::setActiveWindow(window);
}

// The widget as a failure names it: its object name, else its class in its named parent.
QString nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    // An unnamed inner widget, such as a button Qt made itself, is described through its nearest
    // named ancestor.
    const QWidget* named = w->parentWidget();
    while (named && named->objectName().isEmpty()) named = named->parentWidget();
    return QString::fromLatin1(w->metaObject()->className()) +
           (named ? QStringLiteral(" in ") + named->objectName() : QString());
}

// No modal window keeps a person's clicks and keys from the widget's window: there is none, the
// window is the modal one or belongs to it, or the window is a pop-up (menus and lists take input
// whatever is modal).
bool reachableWidget(QWidget* w) {
    QWidget* window = w ? w->window() : nullptr;
    if (!window) return false;
    if ((window->windowFlags() & Qt::Popup) == Qt::Popup) return true;
    QWindow* modal = QGuiApplication::modalWindow();
    QWindow* handle = window->windowHandle();
    // Belonging includes transient children, so a message box opened over a modal form stays
    // reachable. A window that has no native handle yet cannot be matched to the modal one and
    // counts as blocked.
    return !modal || (handle && (modal == handle || modal->isAncestorOf(handle, QWindow::IncludeTransients)));
}

// Any show, hide or activation may be what a journey waits for: the driver looks again at once.
class WakeFilter : public QObject {
public:
    explicit WakeFilter(std::function<void()> wake) : wake_(std::move(wake)) {}

protected:
    // The event is only observed: returning false lets it go on to its receiver. The filter sits
    // on the application object and so sees the events of every widget, which is why it does no
    // more than ask for another look.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::WindowActivate:
                wake_();
                break;
            default:
                break;
        }
        return false;
    }

private:
    std::function<void()> wake_;
};

}  // namespace

// Hands the wait over to the driver, which holds one wait at a time. The timeout runs from here
// and not from the moment the Until was made. When the script is suspended from within a
// resumption, wake() starts nothing, and the next tick takes the first look.
void Until::await_suspend(std::coroutine_handle<> h) {
    driver_.waiting_ = h;
    driver_.condition_ = condition_;
    driver_.waitingFor_ = what_;
    driver_.deadline_ = now() + timeoutMs_;
    driver_.boxesExpected_ = boxesExpected_;
    driver_.wake();
}

// Runs inside the script, so the exception unwinds it from its co_await. The failure is never
// reset here, which means that a script that catches it meets it again at its next wait.
void Until::await_resume() const {
    if (!driver_.failure_.isEmpty()) throw Failure(driver_.failure_.toStdString());
}

// Two timers lead to poll(): the 5 ms ticker catches conditions that change without any event the
// filter knows, and the single-shot kick gives an immediate look after a show, hide or activation.
// The folder for the screenshots is made up front because saving an image does not create it.
Driver::Driver(const QString& folder, const QString& name)
    : folder_(folder), name_(name), ticker_(new QTimer), kick_(new QTimer) {
    QDir(folder_).mkpath(name_);
    ticker_->setInterval(5);
    QObject::connect(ticker_.get(), &QTimer::timeout, [this] { poll(); });
    kick_->setSingleShot(true);
    kick_->setInterval(0);
    QObject::connect(kick_.get(), &QTimer::timeout, [this] { poll(); });
    filter_ = std::make_unique<WakeFilter>([this] { wake(); });
    qApp->installEventFilter(filter_.get());
}

// The filter is taken off while the driver's members still exist, since its callback uses them.
Driver::~Driver() { qApp->removeEventFilter(filter_.get()); }

// Runs one script to its end and turns its outcome into at most one test failure: not ending in
// time comes first, then an exception from the script, then boxes it left unanswered. The driver's
// pointer to the finished flag leads into the coroutine's promise, so it is cleared before the
// local journey goes away.
void Driver::run(const std::function<Journey(Driver&)>& script, int timeoutMs) {
    Journey journey = script(*this);
    auto handle = journey.handle();
    finished_ = &handle.promise().finished;
    ticker_->start();
    // Marks the script as running, so that a timer firing in a nested event loop does not resume
    // it a second time.
    resuming_ = true;
    handle.resume();
    resuming_ = false;
    // A finished script is not enough: the wait goes on until a look finds nothing left to close,
    // because closing one layer can bring up the next.
    const bool ended = QTest::qWaitFor([&] { return *finished_ && !closeWhatIsLeft(); }, timeoutMs);
    if (!ended) closeWhatIsLeft();
    ticker_->stop();
    finished_ = nullptr;
    if (!ended) {
        ADD_FAILURE() << report(QStringLiteral("the journey to end")).toStdString();
        return;
    }
    if (handle.promise().error) {
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const Failure& f) {
            // A Failure already carries the step and the windows at the moment it arose; other
            // exceptions are given that context below.
            ADD_FAILURE() << f.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << report(QStringLiteral("nothing: ") + e.what()).toStdString();
        }
    } else if (!leftOpen_.isEmpty()) {
        ADD_FAILURE() << "journey " << name_.toStdString() << " left a box unanswered:" << leftOpen_.toStdString();
    }
}

// Whatever the journey left open is closed, one layer a time, so that the program can be taken
// down; true while something was still open.
bool Driver::closeWhatIsLeft() {
    // A program that keeps opening boxes as fast as they are closed would never let the test end.
    if (++closings_ > 2000) qFatal("%s", qPrintable(report(QStringLiteral("the program to stop opening boxes"))));
    // Every call counts towards the limit above, including calls that find nothing open.
    bool any = false;
    for (QMessageBox* b : visibleBoxes()) {
        // Only message boxes are noted, and their text is taken before they are rejected; run()
        // reports them if the script itself succeeded. Other dialogs are closed without a word.
        leftOpen_ += QStringLiteral(" [") + b->text() + QStringLiteral("]");
        b->reject();
        any = true;
    }
    // The program's forms are left out here; a modal one is ended through the application further
    // down, so that its own loop returns in the regular way.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && !isFormWindow(d)) {
            d->reject();
            any = true;
        }
    // Every modal window's loop ends once the application is told to stop.
    if (forms::Application && !forms::Application->Terminated())
        for (const forms::TForm* f : forms::Application->forms())
            if (f->isModal() && f->Visible()) {
                forms::Application->Terminate();
                any = true;
                break;
            }
    return any;
}

// Names the current step for later reports and saves a picture of the top window. The number
// orders the pictures: the first step, if called "open", gives "01-open.png". Without a window the
// name is still set, but no number is used up.
void Driver::step(const QString& name) {
    step_ = name;
    QWidget* top = topWindow();
    if (!top) return;
    const QString file =
        QDir(folder_).filePath(name_ + QStringLiteral("/%1-%2.png").arg(++shots_, 2, 10, QLatin1Char('0')).arg(name));
    top->grab().save(file);
}

QWidget* Driver::widget(const forms::TControl& control) { return gui::widgetOf(control); }

// Looks a child widget up by object name within the form's window; null if the window or the child
// does not exist.
QWidget* Driver::widget(const forms::TForm& form, const QString& name) {
    QWidget* window = windowOf(form);
    return window ? window->findChild<QWidget*>(name) : nullptr;
}

// For calls made directly by the script, where throwing is the way to stop it. Queued actions run
// outside the script and must use fail() instead.
QWidget* Driver::required(const forms::TControl& control) {
    QWidget* w = gui::widgetOf(control);
    if (!w)
        throw Failure(report(QStringLiteral("a widget for ") + QString::fromStdString(control.Name())).toStdString());
    return w;
}

// Queues an action for the event loop and counts it. Because the lambda refers to the driver, the
// driver has to outlive everything it posted.
void Driver::post(std::function<void()> action) {
    ++posted_;
    QTimer::singleShot(0, qApp, [this, action = std::move(action)] {
        // Counted before the action runs: an action that opens a modal window does not return
        // until that window closes, and counting it afterwards would keep idle() waiting for input
        // that has long been delivered.
        ++started_;
        action();
    });
}

// The guarded pointer matters because the widget can be destroyed between the call and the action.
// In that case the click is dropped silently, as in the other input methods.
void Driver::click(QWidget* w) {
    QPointer<QWidget> target(w);
    post([this, target] {
        if (!target) return;
        if (!pressOn(target)) return;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    });
}

void Driver::wheel(QWidget* w, int notches) {
    QPointer<QWidget> target(w);
    post([this, target, notches] {
        if (!target) return;
        if (!pressOn(target)) return;
        const QPointF at(target->rect().center());
        // A notch of the wheel is 120 units in Qt, so 2 notches send 240 and -1 sends -120;
        // positive values turn the wheel away from the user. Both the local and the global
        // position are needed by the event.
        QWheelEvent turn(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &turn);
    });
}

// A plain click comes first at the same point. QTest takes a null point for the centre of the
// widget, so QPoint(0, 0) does not mean the corner here.
void Driver::doubleClick(QWidget* w, QPoint at) {
    QPointer<QWidget> target(w);
    post([this, target, at] {
        if (!target) return;
        if (!pressOn(target)) return;
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    });
}

// A widget that is not an item view throws at once in the script; the click itself is queued.
void Driver::clickRow(QWidget* list, int row) {
    auto* view = qobject_cast<QAbstractItemView*>(list);
    if (!view) throw Failure(report(QStringLiteral("a list widget")).toStdString());
    QPointer<QAbstractItemView> target(view);
    post([this, target, row] {
        if (!target) return;
        if (!pressOn(target)) return;
        const QModelIndex index = target->model()->index(row, 0);
        // Scrolling has to come before the rectangle is asked for, since that is relative to what
        // is in view. The click goes to the viewport, which is where an item view receives its
        // mouse input.
        target->scrollTo(index);
        QTest::mouseClick(target->viewport(), Qt::LeftButton, {}, target->visualRect(index).center());
    });
}

// Translates a cell of the program's grid into one of the Qt table. With one fixed row and one
// fixed column, cell (3, 2) becomes (2, 1); without a fixed column it becomes (2, 2). A second
// fixed row remains an ordinary table row, because at most one is taken off. A cell in the header
// itself would come out as -1, so callers pass cells outside it.
Driver::GridCell Driver::gridCell(const forms::TControl& grid, int row, int column) {
    const auto* g = dynamic_cast<const forms::TStringGrid*>(&grid);
    auto* table = qobject_cast<QTableView*>(required(grid));
    if (!g || !table) throw Failure(report(QStringLiteral("a grid widget")).toStdString());
    // The widget shows the control's first fixed row as its header and its first fixed column as
    // its row header; the cells below and right of them are the widget's rows and columns.
    return {table, row - std::min(g->FixedRows(), 1), column - std::min(g->FixedCols(), 1)};
}

// The translation happens at the call, so a grid without a widget stops the script there and not
// later in the queue.
void Driver::clickCell(const forms::TControl& grid, int row, int column, bool twice) {
    const GridCell cell = gridCell(grid, row, column);
    post([this, target = cell.table, row = cell.row, column = cell.column, twice] {
        if (!target) return;
        if (!pressOn(target)) return;
        const QModelIndex index = target->model()->index(row, column);
        target->scrollTo(index);
        const QPoint at = target->visualRect(index).center();
        QTest::mouseClick(target->viewport(), Qt::LeftButton, {}, at);
        if (twice) QTest::mouseDClick(target->viewport(), Qt::LeftButton, {}, at);
    });
}

// Types into a field after clicking it. An editable combo box passes the keys to its line edit,
// while a spin box takes them itself. With replace the old text is selected first, so the first
// character typed overwrites it.
void Driver::type(QWidget* w, const QString& text, bool replace) {
    QPointer<QWidget> target(w);
    post([this, target, text, replace] {
        if (!target) return;
        QWidget* field = target;
        if (auto* combo = qobject_cast<QComboBox*>(target.data()); combo && combo->lineEdit())
            field = combo->lineEdit();
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(target.data())) field = spin;
        // A person clicks into the field first; the focus moves there as it does for them.
        if (!pressOn(field)) return;
        // Clicks near the left edge at half height, which keeps clear of the arrows at the right
        // end of combo and spin boxes.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(2, field->height() / 2));
        if (replace) QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // In a multi-line editor the selection is deleted explicitly, so an empty text clears it
        // as well; typing nothing would leave the old contents selected.
        if (replace && (qobject_cast<QPlainTextEdit*>(field) || qobject_cast<QTextEdit*>(field)))
            QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    });
}

// Adds text where the caret already is. It must not click, since that would move the caret, so the
// field has to have the focus beforehand; otherwise the journey fails.
void Driver::typeAtCaret(QWidget* w, const QString& text) {
    QPointer<QWidget> target(w);
    post([this, target, text] {
        if (!target) return;
        if (!target->hasFocus()) {
            fail(report(QStringLiteral("the focus in ") + target->objectName() +
                        QStringLiteral(" to type at its caret")));
            return;
        }
        QTest::keyClicks(target, text);
    });
}

// Sends a single key without clicking or activating anything first. It therefore checks the modal
// window itself instead of going through pressOn(), which would also activate the window.
void Driver::key(QWidget* w, Qt::Key k) {
    QPointer<QWidget> target(w);
    post([this, target, k] {
        if (!target) return;
        if (!reachableWidget(target)) {
            fail(report(QStringLiteral("keys to reach ") + target->objectName() +
                        QStringLiteral(", but a modal window keeps them")));
            return;
        }
        QTest::keyClick(target, k);
    });
}

// Picks an item the way a keyboard user does. An editable box simply gets the text typed in, which
// need not be one of its items; in other boxes a missing item fails the journey.
void Driver::chooseByKeys(QWidget* w, const QString& item) {
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!combo) throw Failure(report(QStringLiteral("a combo box")).toStdString());
    if (combo->isEditable()) {
        type(combo, item);
        return;
    }
    QPointer<QComboBox> target(combo);
    post([this, target, item] {
        if (!target) return;
        const int wanted = target->findText(item);
        if (wanted < 0) {
            fail(report(QStringLiteral("the item \"") + item + QStringLiteral("\" in ") + target->objectName()));
            return;
        }
        if (!pressOn(target)) return;
        // From item 1 to item 4 the loop below presses Down three times. Its guard, the number of
        // items, ends it when the program's reaction to a change keeps moving the selection, and
        // the pointer is checked at each turn because that reaction may destroy the box.
        target->setFocus(Qt::TabFocusReason);
        // Up or Down one item at a time, each a pick of its own, as the keyboard does.
        for (int guard = target->count(); guard > 0 && target && target->currentIndex() != wanted; --guard)
            QTest::keyClick(target, target->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    });
}

// Opens the list with one queued action and picks from it with a second, so that the event loop
// can show the list in between.
void Driver::chooseFromList(QWidget* w, const QString& item) {
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!combo) throw Failure(report(QStringLiteral("a combo box")).toStdString());
    QPointer<QComboBox> target(combo);
    post([this, target] {
        // The arrow at the right end opens the list, on an editable box as on any other.
        if (!target) return;
        if (!pressOn(target)) return;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() - 6, target->height() / 2));
    });
    post([this, target, item] {
        if (!target) return;
        QAbstractItemView* view = target->view();
        const int row = target->findText(item);
        if (row < 0 || !view->isVisible()) {
            fail(report(QStringLiteral("the item \"") + item + QStringLiteral("\" in the open list of ") +
                        target->objectName()));
            // The list is closed on failure, since an open pop-up would go on taking the input.
            target->hidePopup();
            return;
        }
        const QModelIndex index = view->model()->index(row, target->modelColumn());
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        // The press makes the item current; a release right after the list opened is ignored by
        // the list, so Return confirms it, as a person who clicked too fast does.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        if (target && view->isVisible()) QTest::keyClick(view, Qt::Key_Return);
    });
}

// Walks down a menu path given as captions without access-key marks. For the path File, Export,
// PDF it clicks File in the bar, opens Export by pointing at it and clicks PDF. A path of one
// entry only clicks in the bar. A missing menu bar or an empty path throws at the call.
void Driver::menu(const forms::TForm& form, const QStringList& path) {
    QWidget* window = windowOf(form);
    QMenuBar* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    if (!bar || path.isEmpty()) throw Failure(report(QStringLiteral("a menu bar")).toStdString());
    QPointer<QMenuBar> target(bar);
    post([this, target, path] {
        if (!target) return;
        // Hidden actions are skipped, so of two entries with the same caption the visible one is
        // found.
        auto find = [](const QList<QAction*>& actions, const QString& text) -> QAction* {
            for (QAction* a : actions)
                if (a->isVisible() && plain(a->text()) == text) return a;
            return nullptr;
        };
        QAction* action = find(target->actions(), path.front());
        if (!action || !action->isEnabled()) {
            fail(report(QStringLiteral("the menu \"") + path.front() + QStringLiteral("\"")));
            return;
        }
        if (!pressOn(target)) return;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->actionGeometry(action).center());
        for (qsizetype level = 1; level < path.size(); ++level) {
            // The menu of the previous level must really be open. This also catches a path that
            // goes on below an item without a submenu.
            QMenu* open = action->menu();
            if (!open || !open->isVisible()) {
                fail(report(QStringLiteral("the menu of \"") + plain(action->text()) + QStringLiteral("\" to open")));
                return;
            }
            QAction* next = find(open->actions(), path[level]);
            if (!next || !next->isEnabled()) {
                fail(report(QStringLiteral("the enabled menu item \"") + path[level] + QStringLiteral("\"")));
                // Closes the menu so that it does not keep the input while the journey ends.
                open->close();
                return;
            }
            if (next->menu()) {
                // Pointing at a submenu opens it.
                open->setActiveAction(next);
                // Making the entry active may open its submenu only after a delay, so it is opened
                // here at the entry's top right corner if it is not showing yet.
                if (!next->menu()->isVisible())
                    next->menu()->popup(open->mapToGlobal(open->actionGeometry(next).topRight()));
            } else {
                QTest::mouseClick(open, Qt::LeftButton, {}, open->actionGeometry(next).center());
            }
            action = next;
        }
    });
}

// Tabs are compared by the caption the user reads, so a tab text with an access key matches
// without its ampersand.
void Driver::chooseTab(const forms::TControl& pageControl, const QString& caption) {
    QTabBar* bar = required(pageControl)->findChild<QTabBar*>();
    if (!bar) throw Failure(report(QStringLiteral("a tab bar")).toStdString());
    QPointer<QTabBar> target(bar);
    post([this, target, caption] {
        if (!target) return;
        for (int i = 0; i < target->count(); ++i)
            if (plain(target->tabText(i)) == caption) {
                if (!pressOn(target)) return;
                QTest::mouseClick(target, Qt::LeftButton, {}, target->tabRect(i).center());
                return;
            }
        fail(report(QStringLiteral("the tab \"") + caption + QStringLiteral("\"")));
    });
}

// Asks the window to close as its title bar would, so the program's close handling runs and may
// refuse. A form without a window is passed over; a wait on hidden() shows whether it closed.
void Driver::closeWindow(const forms::TForm& form) {
    QPointer<QWidget> window(windowOf(form));
    post([window] {
        if (window) window->close();
    });
}

// Clicks the button with this caption in the active modal widget, or in the top window if nothing
// is modal. The window is looked up when the action runs and not at the call, so the dialog may
// still be on its way when the script calls this.
void Driver::answer(const QString& buttonText) {
    post([this, buttonText] {
        QWidget* top = QApplication::activeModalWidget();
        if (!top) top = topWindow();
        if (top)
            for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
                if (b->isVisible() && plain(b->text()) == buttonText) {
                    if (!pressOn(b)) return;
                    // Noted before the click, because the click can destroy the dialog or start
                    // another loop before it returns.
                    answering(top);
                    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                    return;
                }
        fail(report(QStringLiteral("a button \"") + buttonText + QStringLiteral("\" to answer with")));
    });
}

// Dismisses a message box without choosing a button, as closing its window does. The active modal
// box is preferred; otherwise the last visible one is taken.
void Driver::closeBox() {
    post([this] {
        QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box && !visibleBoxes().isEmpty()) box = visibleBoxes().last();
        if (!box) {
            fail(report(QStringLiteral("a message box to close")));
            return;
        }
        answering(box);
        box->close();
    });
}

// Enters a path into the dialog's name field and confirms with Return. The field is found by the
// object name it has in Qt's own file dialog, so a native dialog would fail here.
void Driver::answerFileDialog(const QString& path) {
    post([this, path] {
        QFileDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) dialog = d;
        QLineEdit* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name) {
            fail(report(QStringLiteral("a file dialog with a name field")));
            return;
        }
        answering(dialog);
        name->setFocus(Qt::MouseFocusReason);
        // Selects the suggested name, so that the path replaces it and is not added to it.
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

// The condition is tried on every look and must be cheap and free of side effects on the program.
// What it waits for is worded to follow "waited in vain for" in a report.
Until Driver::until(std::function<bool()> condition, const QString& what, int timeoutMs, bool boxesAllowed) {
    return Until(*this, std::move(condition), what, timeoutMs, boxesAllowed);
}

bool Driver::boxShowing() { return !visibleBoxes().isEmpty(); }

bool Driver::fileDialogShowing() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QFileDialog*>(w) && w->isVisible()) return true;
    return false;
}

// Form windows are not tracked, because answeredStillOpen() waits for a dialog to be destroyed,
// and a form can outlive its closing.
void Driver::answering(QWidget* dialog) {
    if (dialog && !isFormWindow(dialog)) answered_ << QPointer<QWidget>(dialog);
}

// Entries drop out when the dialog object is gone, not when it is merely hidden. By then the code
// that opened the dialog has normally got its answer.
bool Driver::answeredStillOpen() {
    answered_.removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
    return !answered_.isEmpty();
}

// Waits until all posted input has started and every answered dialog is destroyed. An unexpected
// message box fails this wait.
Until Driver::idle() {
    // Shared, because the condition is copied into the driver and every copy must count on the
    // same number. The first quiet look sets it to 1 and is refused, the second makes it 2 and
    // passes, which gives events caused by the input a turn of their own.
    auto polls = std::make_shared<int>(0);
    return until(
        [this, polls] {
            if (started_ != posted_ || answeredStillOpen()) return false;
            return ++*polls > 1;
        },
        QStringLiteral("the posted input to be handled"));
}

// The same wait as idle(), except that a message box may be showing. It suits input that is
// expected to bring one up.
Until Driver::settle() {
    auto polls = std::make_shared<int>(0);
    return until(
        [this, polls] {
            if (started_ != posted_ || answeredStillOpen()) return false;
            return ++*polls > 1;
        },
        QStringLiteral("the posted input to be handled"), 10000, true);
}

// The program's own flag and the Qt window must agree, since one can change before the other. The
// form is held by address and has to outlive the wait.
Until Driver::shown(const forms::TForm& form) {
    const forms::TForm* f = &form;
    return until(
        [f] {
            QWidget* w = windowOf(*f);
            return f->Visible() && w && w->isVisible();
        },
        QStringLiteral("the window ") + QString::fromStdString(form.Name()) + QStringLiteral(" to show"));
}

// A form whose window no longer exists counts as closed, provided that its own flag says so too.
Until Driver::hidden(const forms::TForm& form) {
    const forms::TForm* f = &form;
    return until(
        [f] {
            QWidget* w = windowOf(*f);
            return !f->Visible() && (!w || !w->isVisible());
        },
        QStringLiteral("the window ") + QString::fromStdString(form.Name()) + QStringLiteral(" to close"));
}

// For windows known only by their title. The comparison is exact, and any visible top-level window
// will do.
Until Driver::windowCaption(const QString& caption) {
    return until(
        [caption] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isWindow() && w->windowTitle() == caption) return true;
            return false;
        },
        QStringLiteral("a window titled \"") + caption + QStringLiteral("\""));
}

// Marks boxes as expected, otherwise poll() would treat the box as an intruder in other waits.
Until Driver::box(int timeoutMs) {
    return Until(
        *this, [] { return !visibleBoxes().isEmpty(); }, QStringLiteral("a message box"), timeoutMs, true);
}

Until Driver::fileDialog() {
    return Until(
        *this,
        [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QFileDialog*>(w) && w->isVisible()) return true;
            return false;
        },
        QStringLiteral("a file dialog"), 10000, true);
}

// Empty when no box is showing, so a script should await box() first to tell that from a box
// without text.
std::string Driver::boxText() const {
    const QList<QMessageBox*> boxes = visibleBoxes();
    return boxes.isEmpty() ? std::string() : boxes.back()->text().toStdString();
}

// Takes the modal window, then the active one, then the last visible window that is not a menu.
// The last choice matters while no window is active. The result is null when nothing is showing.
QWidget* Driver::topWindow() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    QWidget* last = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w)) last = w;
    return last;
}

// Builds the failure text at the moment of the call, so it names the windows and boxes that were
// open then. It has to be called before anything is closed.
QString Driver::report(const QString& what) const {
    QString text = QStringLiteral("journey ") + name_ + QStringLiteral(", step \"") + step_ +
                   QStringLiteral("\": waited in vain for ") + what;
    if (QWidget* top = topWindow())
        text += QStringLiteral("; on top: \"") + top->windowTitle() + QStringLiteral("\" (") + top->objectName() +
                QStringLiteral(")");
    for (QMessageBox* b : visibleBoxes()) text += QStringLiteral("; box: \"") + b->text() + QStringLiteral("\"");
    return text;
}

// The journey is resumed from timer events only: input that it posts from inside a posted event
// would wait for that event's own dispatch to end, which a modal loop opened by it never does.
void Driver::wake() {
    // A kick that is already pending is left alone, so a burst of show and hide events leads to
    // one look. While the script is running there is nothing to wake.
    if (waiting_ && !resuming_ && !kick_->isActive()) kick_->start();
}

// Keeps the first failure only, since later ones are mostly its consequences. The script is not
// stopped here: poll() sees the text, resumes the script without asking its condition, and
// await_resume() throws.
void Driver::fail(const QString& text) {
    if (!failure_.isEmpty()) return;
    failure_ = text;
    // Said at once too: closing what the journey left open could still go wrong.
    qWarning("%s", qPrintable(text));
}

// Takes one look at the wait and resumes the script if it is over. After the script has ended,
// each tick closes what is left instead, which also ends modal loops that still block run().
void Driver::poll() {
    if (finished_ && *finished_ && !resuming_) {
        closeWhatIsLeft();
        return;
    }
    // Nothing is awaited, or the script is running further up the stack and must not be entered
    // again.
    if (!waiting_ || resuming_) return;
    if (failure_.isEmpty()) {
        // A met condition goes first, so it still counts when a box is showing or the deadline has
        // just passed. Otherwise an unexpected box is tolerated for two looks and fails the wait
        // at the third.
        if (condition_()) {
        } else if (!boxesExpected_ && started_ == posted_ && !visibleBoxes().isEmpty()) {
            // The box is still there once the journey's own input (its answer, perhaps) ran.
            if (++boxPolls_ <= 2) return;
            fail(report(waitingFor_ + QStringLiteral(" (a box showed instead)")));
        } else if (now() > deadline_) {
            fail(report(waitingFor_));
        } else {
            return;
        }
    }
    boxPolls_ = 0;
    // Cleared before resuming, because the script may reach its next wait during the call and
    // store a new handle; clearing it afterwards would lose that one.
    std::coroutine_handle<> h = std::exchange(waiting_, {});
    resuming_ = true;
    h.resume();
    resuming_ = false;
}

// Work in progress, search and charts.

namespace {

// The class is recognised by its name, which needs no header of Qt's print module.
QDialog* visiblePrintDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->inherits("QPrintDialog")) return d;
    return nullptr;
}

}  // namespace

// Takes the cell in the program's own numbering, fixed row and column included, unlike
// popupMenuAt().
void Driver::popupMenuItem(const forms::TControl& grid, int row, int column, const QString& item) {
    const GridCell cell = gridCell(grid, row, column);
    popupMenuAt(cell.table, cell.row, cell.column, item);
}

void Driver::listPopupMenuItem(const forms::TControl& list, int row, const QString& item) {
    auto* view = qobject_cast<QAbstractItemView*>(required(list));
    if (!view) throw Failure(report(QStringLiteral("a list widget")).toStdString());
    popupMenuAt(view, row, 0, item);
}

// Opens the context menu at a cell and picks an item. The pick is queued at once, because the
// action that opens the menu may not return until the menu closes; the second action then runs
// inside the menu's loop.
void Driver::popupMenuAt(QAbstractItemView* view, int row, int column, const QString& item) {
    QPointer<QAbstractItemView> target(view);
    post([this, target, row, column] {
        if (!target) return;
        if (!pressOn(target)) return;
        const QModelIndex index = target->model()->index(row, column);
        target->scrollTo(index);
        const QPoint at = target->visualRect(index).center();
        QTest::mouseClick(target->viewport(), Qt::RightButton, {}, at);
        // The window system follows the right button with a request for the context menu.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->viewport()->mapToGlobal(at));
        QApplication::sendEvent(target->viewport(), &request);
    });
    clickPopupItem(item);
}

void Driver::clickPopupItem(const QString& item) {
    // Runs inside the menu's own loop.
    post([this, item] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible())
                for (QAction* a : menu->actions())
                    if (a->isVisible() && plain(a->text()) == item) {
                        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                        return;
                    }
        fail(report(QStringLiteral("the pop-up menu item \"") + item + QStringLiteral("\"")));
    });
}

bool Driver::printDialogShowing() { return visiblePrintDialog() != nullptr; }

// Lets a script ask whether a person could use the form now; a form that is hidden or blocked by a
// modal window gives false.
bool Driver::reachable(const forms::TForm& form) {
    QWidget* w = windowOf(form);
    return w && w->isVisible() && reachableWidget(w);
}

// Gate for simulated presses. QTest delivers its events straight to the widget, so without this
// check a click that a modal window blocks for a person would go through. A blocked press fails
// the journey and returns false, upon which the caller sends nothing; a null widget returns false
// without a failure.
bool Driver::pressOn(QWidget* w) {
    if (!w) return false;
    if (!reachableWidget(w)) {
        fail(report(QStringLiteral("the window ") + w->window()->objectName() + QStringLiteral(" to take a press on ") +
                    nameOf(w) + QStringLiteral(", but a modal window keeps it")));
        return false;
    }
    activateUnder(w);
    return true;
}

// Chooses the PDF entry in Qt's print dialog, types the file name and presses Print. The fields
// are found by the object names of that dialog, and a dialog without them fails the journey.
void Driver::answerPrintDialogToFile(const QString& path) {
    post([this, path] {
        QDialog* dialog = visiblePrintDialog();
        auto* printers = dialog ? dialog->findChild<QComboBox*>(QStringLiteral("printers")) : nullptr;
        auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("filename")) : nullptr;
        // The PDF entry is expected last: of three entries it is number 2. An empty list gives -1
        // and is refused below, as is a last entry whose text does not mention PDF.
        const int toFile = printers ? printers->count() - 1 : -1;
        if (!printers || !name || toFile < 0 || !printers->itemText(toFile).contains(QStringLiteral("PDF"))) {
            fail(report(QStringLiteral("a print dialog that prints to a PDF file")));
            return;
        }
        if (!pressOn(printers)) return;
        answering(dialog);
        printers->setFocus(Qt::TabFocusReason);
        // Down alone is enough because the target is the last entry. The guard ends the loop if
        // the selection does not move.
        for (int guard = printers->count(); guard > 0 && printers->currentIndex() != toFile; --guard)
            QTest::keyClick(printers, Qt::Key_Down);
        name->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, path);
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->isVisible() && plain(b->text()) == QStringLiteral("Print")) {
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                return;
            }
        fail(report(QStringLiteral("the print dialog's \"Print\" button")));
    });
}

namespace {

QInputDialog* visibleInput() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* input = qobject_cast<QInputDialog*>(w); input && input->isVisible()) return input;
    return nullptr;
}

// Goes through the rows as displayed, from the top, so a node inside a collapsed folder is not
// found and the uppermost of several equal texts wins. An empty tree gives null.
QTreeWidgetItem* nodeShowing(QTreeWidget* tree, const QString& text) {
    for (QTreeWidgetItem* item = tree->topLevelItem(0); item; item = tree->itemBelow(item))
        if (item->text(0) == text) return item;
    return nullptr;
}

}  // namespace

// The text is looked up when the action runs, so nodes added by earlier input are found.
void Driver::clickNode(const forms::TControl& tree, const QString& text) {
    auto* view = qobject_cast<QTreeWidget*>(required(tree));
    if (!view) throw Failure(report(QStringLiteral("a tree widget")).toStdString());
    QPointer<QTreeWidget> target(view);
    post([this, target, text] {
        if (!target || !pressOn(target)) return;
        QTreeWidgetItem* item = nodeShowing(target, text);
        if (!item) {
            fail(report(QStringLiteral("the folder \"") + text + QStringLiteral("\" in the tree")));
            return;
        }
        target->scrollToItem(item);
        QTest::mouseClick(target->viewport(), Qt::LeftButton, {}, target->visualItemRect(item).center());
    });
}

// Drags a grid cell onto a tree node with press, move and release in a single action. Only the
// grid is checked for reachability, since the press falls there.
void Driver::dragCellToNode(const forms::TControl& grid, int row, int column, const forms::TControl& tree,
                            const QString& node) {
    const GridCell cell = gridCell(grid, row, column);
    auto* view = qobject_cast<QTreeWidget*>(required(tree));
    if (!view) throw Failure(report(QStringLiteral("a tree widget")).toStdString());
    QPointer<QTreeWidget> target(view);
    post([this, source = cell.table, target, row = cell.row, column = cell.column, node] {
        if (!source || !target || !pressOn(source)) return;
        QTreeWidgetItem* item = nodeShowing(target, node);
        if (!item) {
            fail(report(QStringLiteral("the folder \"") + node + QStringLiteral("\" to drop on")));
            return;
        }
        const QModelIndex index = source->model()->index(row, column);
        // Both views are scrolled before the press, so that the start and end points are measured
        // on what stays in view during the drag.
        source->scrollTo(index);
        target->scrollToItem(item);
        QWidget* from = source->viewport();
        QTest::mousePress(from, Qt::LeftButton, {}, source->visualRect(index).center());
        // The pointer moves with the button held: the window system sends the moves to the widget
        // the press began on, wherever the pointer is.
        const QPoint global = target->viewport()->mapToGlobal(target->visualItemRect(item).center());
        // The drop point in the grid's own coordinates. It usually lies outside the grid's area
        // and may be negative.
        const QPoint at = from->mapFromGlobal(global);
        QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(from, &move);
        QTest::mouseRelease(from, Qt::LeftButton, {}, at);
    });
}

// Replaces the input box's text and presses OK. The dialog is noted as answered first, so idle()
// waits until it is gone.
void Driver::answerInput(const QString& text) {
    post([this, text] {
        QInputDialog* dialog = visibleInput();
        QLineEdit* field = dialog ? dialog->findChild<QLineEdit*>() : nullptr;
        if (!field) {
            fail(report(QStringLiteral("an input box with a text field")));
            return;
        }
        if (!pressOn(field)) return;
        answering(dialog);
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(2, field->height() / 2));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->isVisible() && plain(b->text()) == QStringLiteral("OK")) {
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                return;
            }
        fail(report(QStringLiteral("the input box's \"OK\" button")));
    });
}

bool Driver::inputShowing() { return visibleInput() != nullptr; }

// The mouse.

namespace {

// The widget a control's points are counted in: a scroll box's controls lie on its viewport.
QWidget* surfaceOf(QWidget* w) {
    // Item views are scroll areas too but are kept as they are; only plain scroll areas are
    // replaced by their viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w); area && !qobject_cast<QAbstractItemView*>(w))
        return area->viewport();
    return w;
}

// A press or release as the window system delivers it. QTest's own would take the point (0, 0)
// for "the widget's centre", and a widget carried by a drag lies with its corner under the pointer.
void buttonEvent(QWidget* to, QEvent::Type type, Qt::MouseButton button, QPoint local) {
    // The set of buttons held after the event is empty for a release and holds the pressed button
    // for a press, as Qt expects.
    QMouseEvent e(type, local, to->mapToGlobal(local), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    // Marks the event as coming from the window system. It goes through notify() because
    // sendEvent() would reset that mark.
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(to, &e);
}

}  // namespace

// Finds the widget a mouse event at this point belongs to and converts the point for it. With a
// child at (30, 20), the point (35, 28) gives that child and (5, 8) in local. Where no child lies,
// the surface itself is the target.
QWidget* Driver::under(QWidget* w, QPoint at, QPoint& local) {
    w = surfaceOf(w);
    QWidget* child = w->childAt(at);
    QWidget* target = child ? child : w;
    local = target->mapFrom(w, at);
    return target;
}

// Moves the pointer to a point counted on the widget's surface. Whether this is a hover or a drag
// depends on the button that press() recorded.
void Driver::moveTo(QWidget* w, QPoint at) {
    const QPoint global = surfaceOf(w)->mapToGlobal(at);
    if (held_) {
        // The press grabbed the pointer: its widget gets the moves wherever the pointer is.
        QMouseEvent move(QEvent::MouseMove, held_->mapFromGlobal(global), global, Qt::NoButton, heldButton_,
                         Qt::NoModifier);
        QApplication::sendEvent(held_, &move);
        return;
    }
    QPoint local;
    QWidget* target = under(w, at, local);
    QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

// Checks no modal window, as it presses nothing. Between press() and release() it makes a drag
// step.
void Driver::pointTo(QWidget* w, QPoint at) {
    QPointer<QWidget> target(w);
    post([this, target, at] {
        if (target) moveTo(target, at);
    });
}

// Presses a button and keeps it held until release(). The driver tracks one button at a time, so a
// second press before the release fails the journey.
void Driver::press(QWidget* w, QPoint at, Qt::MouseButton button) {
    QPointer<QWidget> target(w);
    post([this, target, at, button] {
        if (!target || !pressOn(target)) return;
        if (held_) {
            fail(report(QStringLiteral("a press while a button is still held")));
            return;
        }
        moveTo(target, at);
        QPoint local;
        // Looked up after the move, because the program may react to the pointer by showing or
        // shifting controls.
        QWidget* on = under(target, at, local);
        // Recorded before the event is sent: if the press starts a nested loop, the queued moves
        // and the release run inside it and need to know the holder.
        held_ = on;
        heldButton_ = button;
        buttonEvent(on, QEvent::MouseButtonPress, button, local);
    });
}

// Lets go at the given point, after a last move there. The event goes to the widget that took the
// press, even when the point lies over another one.
void Driver::release(QWidget* w, QPoint at) {
    QPointer<QWidget> target(w);
    post([this, target, at] {
        if (!target) return;
        if (!held_) {
            fail(report(QStringLiteral("a held button to let go")));
            return;
        }
        moveTo(target, at);
        QPointer<QWidget> on = held_;
        const Qt::MouseButton button = heldButton_;
        // Cleared before the release is delivered, so that a dialog opened by the release can be
        // clicked while this action is still on the stack.
        held_ = nullptr;
        heldButton_ = Qt::NoButton;
        // The point is converted through global coordinates from the surface it was given on to
        // the widget that held the button.
        if (on)
            buttonEvent(on, QEvent::MouseButtonRelease, button, on->mapFromGlobal(surfaceOf(target)->mapToGlobal(at)));
    });
}

// Two separate actions, so the program can handle events between press and release.
void Driver::clickAt(QWidget* w, QPoint at, Qt::MouseButton button) {
    press(w, at, button);
    release(w, at);
}

// The counterpart of popupMenuItem() for controls without cells. The right button is pressed and
// released within one action and is not recorded as held; the item is picked by a second action,
// queued now so that it runs while the menu is open.
void Driver::popupMenuItemAt(const forms::TControl& control, QPoint at, const QString& item) {
    QPointer<QWidget> target(required(control));
    post([this, target, at] {
        if (!target || !pressOn(target)) return;
        moveTo(target, at);
        QPoint local;
        QWidget* on = under(target, at, local);
        buttonEvent(on, QEvent::MouseButtonPress, Qt::RightButton, local);
        buttonEvent(on, QEvent::MouseButtonRelease, Qt::RightButton, local);
        // The window system follows the right button with a request for the context menu.
        QContextMenuEvent request(QContextMenuEvent::Mouse, local, on->mapToGlobal(local));
        QApplication::sendEvent(on, &request);
    });
    clickPopupItem(item);
}

}  // namespace journey
