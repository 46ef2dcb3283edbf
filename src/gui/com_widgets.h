#pragma once

#include <QFrame>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>

#include <functional>

// Widgets that hand every decision to the control they show.
namespace gui {

// A spin box whose arrows ask the control instead of stepping on their own.
class SpinBox : public QSpinBox {
public:
    explicit SpinBox(QWidget* parent) : QSpinBox(parent) {}
    QLineEdit* edit() const { return lineEdit(); }
    std::function<void(int steps)> onStep;
    void stepBy(int steps) override {
        if (onStep) onStep(steps);
    }

protected:
    StepEnabled stepEnabled() const override {
        return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
    }
};

// Two arrow buttons, up and down (or right and left).
class ArrowPair : public QWidget {
public:
    explicit ArrowPair(QWidget* parent);
    QToolButton* up() const { return up_; }
    QToolButton* down() const { return down_; }
    void setVertical(bool v);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    bool vertical_ = true;
};

// Tabs over a framed page area; the pages are the widget's own children, placed by their
// controls in pageArea().
class PageWidget : public QWidget {
public:
    explicit PageWidget(QWidget* parent);
    QTabBar* tabs() const { return tabs_; }
    QRect pageArea() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* tabs_;
    QFrame* frame_;
};

}  // namespace gui
