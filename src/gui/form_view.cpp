#include "gui/form_view.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/form.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "gui/align_layout.h"
#include "gui/convert.h"
#include "gui/form_window.h"
#include "gui/menu_mirror.h"
#include "gui/peer_factory.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <utility>

namespace gui {

using forms::atBoundary;
using forms::TControl;
using forms::TWinControl;

namespace {

class EventHook : public QObject {
public:
    EventHook(QObject* watched, std::function<void(QEvent*)> f) : QObject(watched), f_(std::move(f)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        f_(e);
        return false;
    }

private:
    std::function<void(QEvent*)> f_;
};

bool containsControl(const TWinControl& parent, const TControl* c) {
    for (const TControl* child : parent.children()) {
        if (child == c) return true;
        if (auto* w = dynamic_cast<const TWinControl*>(child); w && containsControl(*w, c)) return true;
    }
    return false;
}

void collect(const TWinControl& parent, std::unordered_set<const TControl*>& out) {
    for (const TControl* child : parent.children()) {
        out.insert(child);
        if (auto* w = dynamic_cast<const TWinControl*>(child)) collect(*w, out);
    }
}

// A page of a page control fills the page area, whatever its own bounds say.
forms::TAlign alignOf(const TControl& c) {
    if (auto* sheet = dynamic_cast<const forms::TTabSheet*>(&c); sheet && sheet->PageControl())
        return forms::TAlign::alClient;
    return c.Align();
}

bool ownsComponent(const forms::TComponent& owner, const forms::TComponent* c) {
    for (int i = 0; i < owner.ComponentCount(); ++i)
        if (owner.Components(i) == c) return true;
    return false;
}

bool fixedSize(forms::TBorderStyle b) {
    return b == forms::TBorderStyle::bsDialog || b == forms::TBorderStyle::bsSingle ||
           b == forms::TBorderStyle::bsToolWindow;
}

// A dialog's frame: its title-bar buttons by its border icons (a fixed-size border has no minimise
// or maximise button), above the program's other windows while it stays on top.
Qt::WindowFlags dialogFlags(const forms::TForm& form) {
    if (form.BorderStyle() == forms::TBorderStyle::bsNone) return Qt::Dialog | Qt::FramelessWindowHint;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const forms::TBorderIcons icons = form.BorderIcons();
    if (icons & forms::biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (!fixedSize(form.BorderStyle())) {
        if (icons & forms::biMinimize) flags |= Qt::WindowMinimizeButtonHint;
        if (icons & forms::biMaximize) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (form.FormStyle() == forms::TFormStyle::fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

}  // namespace

// The form's own peer: its client area carries the form's colour and font, its window the caption.
class FormPeer : public WidgetPeer {
public:
    FormPeer(forms::TForm& form, QWidget* client, PeerSite& site, QWidget* window)
        : WidgetPeer(form, client, site, Mouse::Clicks),
          form_(form),
          window_(window),
          dialog_(!qobject_cast<QMainWindow*>(window)),
          frame_(dialogFlags(form)) {}

private:
    void push(forms::Property p) override {
        if (p == forms::Property::Text) window_->setWindowTitle(qs(form_.Caption()));
        if (p == forms::Property::Enabled) window_->setEnabled(form_.Enabled());
        if (p == forms::Property::Other) applyFrame();
    }

    // The form's pointer covers the whole window; a changed style or set of border icons changes
    // the frame, which Qt applies by showing the window again.
    void applyFrame() {
        if (form_.Cursor() == forms::TCursor::crDefault)
            window_->unsetCursor();
        else
            window_->setCursor(toQtCursor(form_.Cursor()));
        if (!dialog_ || dialogFlags(form_) == frame_) return;
        frame_ = dialogFlags(form_);
        const bool shown = window_->isVisible();
        window_->setWindowFlags(frame_);
        if (shown) window_->show();
    }
    forms::TForm& form_;
    QWidget* window_;
    bool dialog_;
    // The frame the window was given last (the view's constructor sets the first one).
    Qt::WindowFlags frame_;
};

FormView::FormView(forms::TForm& form, const PeerFactory& peers, bool mainWindow, QWidget* owner)
    : form_(form), factory_(peers), mainWindow_(mainWindow) {
    client_ = new QWidget;
    if (mainWindow) {
        auto* w = new FormMainWindow;
        w->setCentralWidget(client_);
        w->onClose = [this] { form_.userClose(); };
        w->onActivate = [this] {
            focusChosenWhileInactive();
            atBoundary([this] {
                if (form_.Visible()) form_.Activate();
            });
        };
        w->onDeactivate = [this] { leftFocus_ = form_.ActiveControl(); };
        window_ = w;
    } else {
        auto* w = new FormDialog(owner);
        auto* layout = new QVBoxLayout(w);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(client_);
        w->onClose = [this] { form_.userClose(); };
        w->onActivate = [this] {
            focusChosenWhileInactive();
            atBoundary([this] {
                if (form_.Visible()) form_.Activate();
            });
        };
        w->onDeactivate = [this] { leftFocus_ = form_.ActiveControl(); };
        w->onEscape = [this] { pressCancel(); };
        w->setWindowFlags(dialogFlags(form));
        window_ = w;
    }
    window_->setObjectName(qs(form.Name()));
    formPeer_ = new FormPeer(form, client_, *this, window_);
    new EventHook(client_, [this](QEvent* e) {
        if (e->type() == QEvent::Resize) realign(form_);
    });
    new EventHook(window_, [this](QEvent* e) {
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize) userMoved();
    });
}

FormView::~FormView() {
    forgetAll();
    delete window_.data();
}

QMenuBar* FormView::menuBar() const {
    if (mainWindow_) return static_cast<QMainWindow*>(window_.data())->menuBar();
    return dialogMenuBar_;
}

QWidget* FormView::childParentOf(TWinControl* parent) const {
    if (parent == &form_) return client_;
    auto it = peers_.find(parent);
    return it == peers_.end() ? client_ : it->second->childParent();
}

void FormView::buildChildren(TWinControl& parent) {
    QWidget* holder = childParentOf(&parent);
    for (TControl* c : parent.children()) {
        auto it = peers_.find(c);
        if (c->isParked()) {
            // A pool's parked slot has no widget: a thousand of them would cost the window's opening.
            if (it != peers_.end()) dropPeer(c);
            continue;
        }
        if (it == peers_.end()) {
            it = peers_.emplace(c, factory_.make(*c, holder, *this)).first;
        } else if (it->second->widget()->parentWidget() != holder) {
            it->second->widget()->setParent(holder);
        }
        if (auto* w = dynamic_cast<TWinControl*>(c)) buildChildren(*w);
    }
    stackGraphicsBelow(parent);
}

void FormView::chainTabOrder(TWinControl& parent) {
    // Tab moves through the windowed controls with TabStop in TabOrder; the others take the focus
    // only when clicked.
    std::vector<TWinControl*> stops;
    for (TControl* c : parent.children()) {
        auto* w = dynamic_cast<TWinControl*>(c);
        if (!w || !peers_.count(w)) continue;
        QWidget* widget = peers_.at(w)->widget();
        if (widget->focusPolicy() != Qt::NoFocus)
            widget->setFocusPolicy(w->TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
        if (w->TabStop()) stops.push_back(w);
        chainTabOrder(*w);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(peers_.at(stops[i - 1])->widget(), peers_.at(stops[i])->widget());
}

void FormView::stackGraphicsBelow(TWinControl& parent) {
    // Controls without a window of their own (labels, shapes, images) lie under their windowed
    // siblings, as the class library draws them, in the order of the parent's children. A stack
    // already in that order is left alone: each lowering makes Qt work out the siblings' overlaps
    // again.
    std::vector<QWidget*> graphics;
    for (TControl* c : parent.children())
        if (!dynamic_cast<TWinControl*>(c))
            if (auto it = peers_.find(c); it != peers_.end()) graphics.push_back(it->second->widget());
    if (graphics.empty()) return;
    QWidget* holder = childParentOf(&parent);
    size_t k = 0;
    for (QObject* o : holder->children()) {
        if (k == graphics.size() || !o->isWidgetType()) continue;
        if (o != graphics[k]) break;
        ++k;
    }
    if (k == graphics.size()) return;
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) (*it)->lower();
}

void FormView::stackGraphic(TWinControl& parent, size_t index) {
    // One windowless child's new widget among siblings already stacked: right under the next
    // windowless sibling that has a widget, else right above the last one before it, else under
    // everything.
    const auto& kids = parent.children();
    QWidget* widget = peers_.at(kids[index])->widget();
    const auto stacked = [&](size_t i) -> QWidget* {
        if (dynamic_cast<TWinControl*>(kids[i])) return nullptr;
        auto it = peers_.find(kids[i]);
        return it == peers_.end() || it->second->widget()->parentWidget() != widget->parentWidget()
                   ? nullptr
                   : it->second->widget();
    };
    for (size_t i = index + 1; i < kids.size(); ++i)
        if (QWidget* next = stacked(i)) {
            widget->stackUnder(next);
            return;
        }
    for (size_t i = index; i-- > 0;)
        if (QWidget* previous = stacked(i)) {
            // Qt keeps a parent's children in stacking order, lowest first.
            const QObjectList& order = widget->parentWidget()->children();
            auto at = std::find(order.begin(), order.end(), previous);
            for (++at; at != order.end(); ++at)
                if (*at != widget && (*at)->isWidgetType()) {
                    widget->stackUnder(static_cast<QWidget*>(*at));
                    return;
                }
            widget->raise();
            return;
        }
    widget->lower();
}

void FormView::dropGhosts() {
    std::unordered_set<const TControl*> live;
    collect(form_, live);
    for (auto it = peers_.begin(); it != peers_.end();) {
        if (live.count(it->first)) {
            ++it;
            continue;
        }
        it->second->forget();
        QWidget* w = it->second->widget();
        w->hide();
        w->deleteLater();
        it = peers_.erase(it);
    }
}

void FormView::dropPeer(const TControl* control) {
    auto it = peers_.find(control);
    if (it == peers_.end()) return;
    if (it->second->isAttached()) it->second->detach();
    QWidget* w = it->second->widget();
    w->hide();
    w->deleteLater();
    peers_.erase(it);
}

// Widgets come and go with the parkable children while the window is shown; a hidden window
// builds them when it is shown next. A publication parks or places its elements one at a time, a
// thousand and more of them under one parent: only the children that went into the parking or
// came out of it are handled, each child's widget found by the peer attached to it (every peer of
// a shown window is attached), and a new widget alone is stacked among its siblings.
void FormView::childrenChanged(TWinControl& parent) {
    if (!window_ || !window_->isVisible()) {
        for (TControl* c : parent.children())
            if (c->isParked()) dropPeer(c);
        return;
    }
    QWidget* holder = childParentOf(&parent);
    const auto& kids = parent.children();
    for (size_t i = 0; i < kids.size(); ++i) {
        TControl* c = kids[i];
        if (c->isParked()) {
            if (c->peer()) dropPeer(c);
            continue;
        }
        if (c->peer()) continue;
        auto it = peers_.find(c);
        if (it == peers_.end()) {
            it = peers_.emplace(c, factory_.make(*c, holder, *this)).first;
        } else if (it->second->widget()->parentWidget() != holder) {
            it->second->widget()->setParent(holder);
        }
        auto* w = dynamic_cast<TWinControl*>(c);
        if (w)
            buildChildren(*w);
        else
            stackGraphic(parent, i);
        if (!it->second->isAttached()) it->second->attach();
    }
}

void FormView::setOwner(QWidget* owner) {
    if (mainWindow_ || !window_ || window_->parentWidget() == owner) return;
    window_->setParent(owner, window_->windowFlags());
}

void FormView::show() {
    buildChildren(form_);
    dropGhosts();
    chainTabOrder(form_);
    for (auto& [control, peer] : peers_) peer->attach();
    formPeer_->attach();
    attachMenus();
    placeWindow();
    positionOnFirstShow();
    window_->setWindowModality(form_.isModal() ? Qt::ApplicationModal : Qt::NonModal);
    applyWindowState();
    window_->raise();
    window_->activateWindow();
    focused_ = form_.ActiveControl();
    if (auto it = peers_.find(focused_); it != peers_.end()) it->second->widget()->setFocus(Qt::OtherFocusReason);
}

void FormView::applyWindowState() {
    switch (form_.WindowState()) {
        case forms::TWindowState::wsMaximized:
            window_->showMaximized();
            break;
        case forms::TWindowState::wsMinimized:
            window_->showMinimized();
            break;
        case forms::TWindowState::wsNormal:
            if (window_->isMaximized() || window_->isMinimized() || !window_->isVisible()) window_->showNormal();
            break;
    }
}

void FormView::hide() {
    detachAll();
    window_->hide();
}

void FormView::detachAll() {
    std::unordered_set<const TControl*> live;
    collect(form_, live);
    for (auto& [control, peer] : peers_) {
        if (live.count(control))
            peer->detach();
        else
            peer->forget();
    }
    formPeer_->detach();
    if (mainMenu_) mainMenu_->detach();
    for (auto& [menu, mirror] : popups_) {
        if (ownsComponent(form_, menu))
            mirror->detach();
        else
            mirror->forget();
    }
}

void FormView::forgetAll() {
    for (auto& [control, peer] : peers_) peer->forget();
    if (formPeer_) formPeer_->forget();
    if (mainMenu_) mainMenu_->forget();
    for (auto& [menu, mirror] : popups_) mirror->forget();
}

// Runs as the window becomes active, before it hands the keys back to the widget that had them
// when it was left: when the program chose another control meanwhile (a refused value puts the
// focus back on its field while its box is up), that control takes them instead, so that the
// window's restore does not pass for a person's move of the focus.
void FormView::focusChosenWhileInactive() {
    const TControl* left = std::exchange(leftFocus_, nullptr);
    const TControl* active = form_.ActiveControl();
    if (!left || active == left || !formPeer_->isAttached()) return;
    auto it = peers_.find(active);
    if (it == peers_.end() || !it->second->isAttached()) return;
    QWidget* w = it->second->widget();
    if (!w->isVisible() || !w->isEnabled()) return;
    focused_ = active;
    w->setFocus(Qt::OtherFocusReason);
}

void FormView::syncFocus() {
    if (!formPeer_->isAttached() || !window_->isActiveWindow()) return;
    const TControl* active = form_.ActiveControl();
    if (active == focused_) return;
    focused_ = active;
    auto it = peers_.find(active);
    if (it == peers_.end() || !it->second->isAttached()) return;
    QWidget* w = it->second->widget();
    if (w->isVisible() && !w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
}

bool FormView::isLive(const TControl& control) const { return &control == &form_ || containsControl(form_, &control); }

void FormView::place(TControl& control) {
    if (&control == &form_) {
        placeWindow();
        realign(form_);
        if (window_->isVisible()) applyWindowState();
        return;
    }
    auto it = peers_.find(&control);
    if (it == peers_.end()) return;
    if (alignOf(control) != forms::TAlign::alNone && control.Parent())
        realign(*control.Parent());
    else
        it->second->widget()->setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
    if (auto* w = dynamic_cast<TWinControl*>(&control)) realign(*w);
    if (auto parent = peers_.find(control.Parent()); parent != peers_.end()) parent->second->childPlaced();
}

void FormView::visibilityChanged(TControl& control) {
    if (alignOf(control) != forms::TAlign::alNone && control.Parent()) realign(*control.Parent());
}

void FormView::realign(TWinControl& parent) {
    std::vector<TControl*> aligned;
    std::vector<AlignItem> items;
    for (TControl* c : parent.children()) {
        if (alignOf(*c) == forms::TAlign::alNone || !c->Visible() || !peers_.count(c)) continue;
        aligned.push_back(c);
        items.push_back({alignOf(*c), c->BoundsRect()});
    }
    if (aligned.empty()) return;
    QRect area = &parent == &form_ ? client_->rect() : peers_.at(&parent)->clientRect();
    const auto rects = alignControls({area.left(), area.top(), area.right() + 1, area.bottom() + 1}, items);
    for (size_t i = 0; i < aligned.size(); ++i) {
        const forms::TRect& r = rects[i];
        peers_.at(aligned[i])->widget()->setGeometry(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
        if (auto* w = dynamic_cast<TWinControl*>(aligned[i])) realign(*w);
    }
}

int FormView::menuHeight() const {
    QMenuBar* bar = menuBar();
    return bar && bar->isVisibleTo(window_) ? bar->sizeHint().height() : 0;
}

void FormView::placeWindow() {
    const QSize size(form_.Width(), form_.Height() + menuHeight());
    requestedSize_ = size;
    client_->resize(form_.Width(), form_.Height());
    if (fixedSize(form_.BorderStyle())) {
        window_->setFixedSize(size);
    } else {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window_->resize(size);
    }
    if (form_.Position() == forms::TPosition::poDesigned) {
        requestedPos_ = QPoint(form_.Left(), form_.Top());
        window_->move(requestedPos_);
    }
}

void FormView::positionOnFirstShow() {
    if (positioned_) return;
    positioned_ = true;
    QRect around;
    switch (form_.Position()) {
        case forms::TPosition::poScreenCenter:
            if (QScreen* s = QGuiApplication::primaryScreen()) around = s->availableGeometry();
            break;
        case forms::TPosition::poMainFormCenter:
        case forms::TPosition::poOwnerFormCenter:
            if (QWidget* owner = window_->parentWidget(); owner && owner->isVisible())
                around = owner->frameGeometry();
            else if (QScreen* s = QGuiApplication::primaryScreen())
                around = s->availableGeometry();
            break;
        default:
            return;
    }
    if (around.isEmpty()) return;
    requestedPos_ = around.center() - QPoint(window_->width() / 2, window_->height() / 2);
    window_->move(requestedPos_);
}

void FormView::userMoved() {
    // Only what the user (or the window manager) does to a shown window goes back to the form; the
    // echo of our own placing does not.
    if (!window_->isVisible() || !formPeer_->isAttached()) return;
    if (window_->isMinimized() || window_->isMaximized()) return;
    if (window_->size() == requestedSize_ && window_->pos() == requestedPos_) return;
    const QPoint pos = window_->pos();
    const QSize size = window_->size() - QSize(0, menuHeight());
    atBoundary([&] { form_.SetBounds(pos.x(), pos.y(), size.width(), size.height()); });
}

void FormView::attachMenus() {
    forms::TMainMenu* menu = form_.Menu();
    if (menu) {
        QMenuBar* bar = menuBar();
        if (!bar) {
            dialogMenuBar_ = new QMenuBar(window_);
            window_->layout()->setMenuBar(dialogMenuBar_);
            bar = dialogMenuBar_;
        }
        bar->show();
        if (mainMenu_ && &mainMenu_->menu() != menu) {
            mainMenu_->forget();
            bar->clear();
            delete mainMenu_;
            mainMenu_ = nullptr;
        }
        if (!mainMenu_) mainMenu_ = new MenuMirror(*menu, bar);
        mainMenu_->attach();
    } else if (QMenuBar* bar = menuBar()) {
        bar->hide();
    }
    for (int i = 0; i < form_.ComponentCount(); ++i) {
        auto* popup = dynamic_cast<forms::TPopupMenu*>(form_.Components(i));
        if (!popup) continue;
        MenuMirror*& mirror = popups_[popup];
        if (!mirror) mirror = new MenuMirror(*popup, new QMenu(window_));
        mirror->attach();
    }
}

void FormView::pressCancel() {
    std::function<forms::TButton*(TWinControl&)> find = [&](TWinControl& p) -> forms::TButton* {
        for (TControl* c : p.children()) {
            if (auto* b = dynamic_cast<forms::TButton*>(c); b && b->Cancel() && b->Showing() && b->Enabled()) return b;
            if (auto* w = dynamic_cast<TWinControl*>(c))
                if (forms::TButton* b = find(*w)) return b;
        }
        return nullptr;
    };
    if (forms::TButton* b = find(form_)) b->userClick();
}

}  // namespace gui
