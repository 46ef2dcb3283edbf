#pragma once

#include <QAbstractItemView>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

class QComboBox;
class QMessageBox;
class QTimer;
class QWidget;

namespace forms {
class TControl;
class TForm;
}  // namespace forms

// A person at the screen, played through the real Qt widgets of the running program.
//
// A journey is a coroutine: every action (a click, keys typed, a menu command) is posted to the
// event loop and returns at once, and every wait suspends the journey until its condition holds.
// The journey is resumed from a timer of whichever event loop runs innermost at that moment, so a
// modal window or box opened by a click never stands on the journey's own stack: the journey goes
// on inside the modal loop, answers it, and the click returns when the window closes.
//
// Waits are bounded; a wait that runs out, or a box that shows up while the journey waits for
// something else, ends the journey with the step, the window on top and the texts of every box.
namespace journey {

class Driver;

// The failure that ends a journey; its text says what went wrong and where.
struct Failure : std::exception {
    explicit Failure(std::string text) : what_(std::move(text)) {}
    const char* what() const noexcept override { return what_.c_str(); }
    std::string what_;
};

// The coroutine type of a journey, and of a part of one: a journey awaits its parts, whose
// failures end it too. Started by Driver::run, which spins the event loop until the journey ends.
class Journey {
public:
    struct promise_type {
        std::exception_ptr error;
        bool finished = false;
        std::coroutine_handle<> continuation;
        Journey get_return_object() { return Journey{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                h.promise().finished = true;
                if (h.promise().continuation) return h.promise().continuation;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    explicit Journey(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Journey(Journey&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Journey(const Journey&) = delete;
    ~Journey() {
        if (handle_) handle_.destroy();
    }
    std::coroutine_handle<promise_type> handle() const { return handle_; }

    // Awaiting a part runs it to its end, then goes on.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        handle_.promise().continuation = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    std::coroutine_handle<promise_type> handle_;
};

// What a journey awaits: a condition, re-checked as the program handles its events.
class Until {
public:
    Until(Driver& driver, std::function<bool()> condition, QString what, int timeoutMs, bool boxesExpected)
        : driver_(driver),
          condition_(std::move(condition)),
          what_(std::move(what)),
          timeoutMs_(timeoutMs),
          boxesExpected_(boxesExpected) {}
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const;

private:
    Driver& driver_;
    std::function<bool()> condition_;
    QString what_;
    int timeoutMs_;
    bool boxesExpected_;
};

class Driver {
public:
    // Screenshots go to folder/<name>/NN-step.png.
    Driver(const QString& folder, const QString& name);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Starts the journey and runs the event loop until it ends; a failure, a box still showing at
    // the end or a journey that never ends is reported through GoogleTest.
    void run(const std::function<Journey(Driver&)>& script, int timeoutMs = 120000);

    // Names the step the journey is in and photographs the window on top.
    void step(const QString& name);
    QString currentStep() const { return step_; }

    // The widget of a control, or of the control named name in the form's window.
    static QWidget* widget(const forms::TControl& control);
    static QWidget* widget(const forms::TForm& form, const QString& name);

    // Actions, posted to the event loop in order. A press in a window that is not the active one
    // makes it active first, as the window manager does.
    void click(QWidget* w);
    void click(const forms::TControl& control) { click(required(control)); }
    void doubleClick(QWidget* w, QPoint at);
    // Clicks a row of a list (any item view: a list box, a grid's first column).
    void clickRow(QWidget* list, int row);
    // Clicks the centre of the control's cell, row and column as the control counts them (the
    // widget shows the fixed row as its header, so the widget's rows start one lower).
    void clickCell(const forms::TControl& grid, int row, int column, bool twice = false);
    // Focuses the widget, selects what it holds and types text into it (a line edit, an editable
    // combo box's field, a spin box, a plain text memo); replace=false types after what is there.
    void type(QWidget* w, const QString& text, bool replace = true);
    void type(const forms::TControl& control, const QString& text, bool replace = true) {
        type(required(control), text, replace);
    }
    // Text typed where the caret already stands, as a person goes on typing after a click in an
    // editor; the widget must hold the focus.
    void typeAtCaret(QWidget* w, const QString& text);
    // The mouse wheel turned over the widget by notches (positive: away from the user) with the
    // pointer resting on it; the focus stays where it was, as a wheel over a field does.
    void wheel(QWidget* w, int notches);
    void wheel(const forms::TControl& control, int notches) { wheel(required(control), notches); }
    // Keys typed into the widget as they are (Tab, Return...).
    void key(QWidget* w, Qt::Key key);
    // A combo box item chosen with the keyboard: the focus on the box, Home, then Down until the
    // item shows; on an editable box the item's text is typed instead.
    void chooseByKeys(QWidget* combo, const QString& item);
    // A combo box item chosen by opening its pop-up list and clicking the item.
    void chooseFromList(QWidget* combo, const QString& item);
    // The menu command at the path in the window's menu bar, opened and clicked as a mouse does.
    void menu(const forms::TForm& form, const QStringList& path);
    // Clicks the tab of that caption on the page control's tab bar.
    void chooseTab(const forms::TControl& pageControl, const QString& caption);
    // The window manager's close button of the form's window.
    void closeWindow(const forms::TForm& form);
    // Presses the button with that text on the box or dialog on top.
    void answer(const QString& buttonText);
    // The window manager's close button of the message box on top: a question left unanswered.
    void closeBox();
    // Types the file name into the file dialog on top and accepts it.
    void answerFileDialog(const QString& path);

    // Waits. Each fails the journey when it runs out, and (except those for boxes) when a box shows.
    // boxesAllowed: a box showing meanwhile does not end the wait (the condition may look for it).
    Until until(std::function<bool()> condition, const QString& what, int timeoutMs = 10000, bool boxesAllowed = false);
    static bool boxShowing();
    static bool fileDialogShowing();
    // Every posted action has started and the event queue was handled once more.
    Until idle();
    // As idle(), but a box may be what the input brought up.
    Until settle();
    Until shown(const forms::TForm& form);
    Until hidden(const forms::TForm& form);
    Until windowCaption(const QString& caption);
    // A message box on top; its text is then in boxText().
    Until box(int timeoutMs = 10000);
    Until fileDialog();
    std::string boxText() const;

    // The top window, for checks and failure reports.
    static QWidget* topWindow();
    // Which step, which window on top, the texts of every box showing.
    QString report(const QString& what) const;

    // Work in progress, search and charts: the print dialog answered into a PDF file, a grid
    // cell's pop-up menu.
    // Chooses "Print to File (PDF)" as the printer of the print dialog on top by keys, types the
    // path into its file name field and clicks "Print".
    void answerPrintDialogToFile(const QString& path);
    static bool printDialogShowing();
    // A right click on the control's cell (as the control counts rows and columns) opens its
    // pop-up menu; the item of that caption is clicked.
    void popupMenuItem(const forms::TControl& grid, int row, int column, const QString& item);
    // The form's window is on screen and no modal window keeps a person's clicks from it.
    static bool reachable(const forms::TForm& form);

    // Address book: a right click on the row of a list (as the list counts its items) opens its
    // pop-up menu; the item of that caption is clicked.
    void listPopupMenuItem(const forms::TControl& list, int row, const QString& item);

    // Folders and files: the folder tree, a row dragged onto a folder, an input box.
    // Clicks the node of the tree that shows the text.
    void clickNode(const forms::TControl& tree, const QString& text);
    // Presses the control's cell (as the control counts rows and columns), carries it with the
    // button held onto the tree node that shows the text and lets go there.
    void dragCellToNode(const forms::TControl& grid, int row, int column, const forms::TControl& tree,
                        const QString& node);
    // Types the text into the input box on top and presses its "OK".
    void answerInput(const QString& text);
    static bool inputShowing();

    // The mouse, as a hand moves it: the pointer moved to a point of a widget, a button pressed there
    // and held while the pointer crosses other widgets, then let go. Points are in the widget's own
    // coordinates; a scroll box's points are those of the area its controls lie on.
    // Moves the pointer to the point. With a button held the window system sends the move to the
    // widget the press began on; with none, to the widget under the point.
    void pointTo(QWidget* w, QPoint at);
    void pointTo(const forms::TControl& control, QPoint at) { pointTo(required(control), at); }
    // Moves the pointer there and presses the button, which stays held until release.
    void press(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void press(const forms::TControl& control, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        press(required(control), at, button);
    }
    // Moves the pointer there with the button held and lets it go.
    void release(QWidget* w, QPoint at);
    void release(const forms::TControl& control, QPoint at) { release(required(control), at); }
    // A press and a release at one point.
    void clickAt(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void clickAt(const forms::TControl& control, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        clickAt(required(control), at, button);
    }
    // Moves the pointer to the point of the control's widget, clicks the right button there and
    // clicks the item of that caption on the pop-up menu that opens (the menu of whichever control
    // takes the request: the one under the point or, without a menu of its own, its parent).
    void popupMenuItemAt(const forms::TControl& control, QPoint at, const QString& item);

private:
    friend class Until;
    QWidget* required(const forms::TControl& control);
    void post(std::function<void()> action);
    void poll();
    void wake();
    void fail(const QString& text);
    // Before a press or keys: fails the journey when a modal window keeps a person from the
    // widget's window, else makes that window active as the window manager does.
    bool pressOn(QWidget* w);
    // A box or dialog (not a form's window) is being answered: idle() and settle() wait until the
    // call that showed it has returned.
    void answering(QWidget* dialog);
    bool answeredStillOpen();
    // A grid control's table widget and the widget's row and column of the control's cell.
    struct GridCell {
        QPointer<QTableView> table;
        int row;
        int column;
    };
    GridCell gridCell(const forms::TControl& grid, int row, int column);
    // A right click on the view's cell opens its pop-up menu; the item of that caption is clicked.
    void popupMenuAt(QAbstractItemView* view, int row, int column, const QString& item);
    bool closeWhatIsLeft();
    // Clicks the item of that caption on the pop-up menu showing.
    void clickPopupItem(const QString& item);
    // The mouse's own parts, run inside posted actions: the move to a global point and the widget
    // that takes a press at a point of w (the deepest one showing there).
    void moveTo(QWidget* w, QPoint at);
    static QWidget* under(QWidget* w, QPoint at, QPoint& local);

    QString folder_;
    QString name_;
    QString step_;
    int shots_ = 0;
    std::unique_ptr<QTimer> ticker_;
    std::unique_ptr<QTimer> kick_;
    std::coroutine_handle<> waiting_;
    std::function<bool()> condition_;
    QString waitingFor_;
    qint64 deadline_ = 0;
    bool boxesExpected_ = false;
    bool resuming_ = false;
    QString failure_;
    // Boxes and dialogs the journey answered: each lives until the program's call that showed it
    // returns, and whatever that call does next (another box) comes only after that.
    QList<QPointer<QWidget>> answered_;
    qint64 posted_ = 0;
    qint64 started_ = 0;
    std::unique_ptr<QObject> filter_;
    const bool* finished_ = nullptr;
    QString leftOpen_;
    int closings_ = 0;
    int boxPolls_ = 0;
    // The widget a held button was pressed on, and the button.
    QPointer<QWidget> held_;
    Qt::MouseButton heldButton_ = Qt::NoButton;
};

}  // namespace journey
