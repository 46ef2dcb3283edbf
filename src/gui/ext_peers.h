#pragma once

#include "gui/std_peers.h"
#include "gui/widget_peer.h"
#include "forms/ext_controls.h"

#include <QWidget>

#include <functional>

class QAbstractScrollArea;

// Peers of the drawn controls (image, shape, paint box, bevel, splitter), the scroll box and the
// folder list.
namespace gui {

// A widget whose paint event hands its painter to the peer.
class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(QWidget* parent) : QWidget(parent) {}
    std::function<void(QPainter&)> onPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The pointer's moves over an image or a shape are its own; its parent never hears them.
    void mouseMoveEvent(QMouseEvent* event) override;
};

class ImagePeer : public WidgetPeer {
public:
    ImagePeer(forms::TImage& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    void paint(QPainter& painter);
    forms::TImage& c_;
};

class ShapePeer : public WidgetPeer {
public:
    ShapePeer(forms::TShape& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    forms::TShape& c_;
};

// OnPaint runs when Qt paints the box, on a fresh record that is then replayed.
class PaintBoxPeer : public WidgetPeer {
public:
    PaintBoxPeer(forms::TPaintBox& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    forms::TPaintBox& c_;
};

class BevelPeer : public WidgetPeer {
public:
    BevelPeer(forms::TBevel& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    void paint(QPainter& painter);
    forms::TBevel& c_;
};

// The box moves its controls itself when it scrolls; the scroll bars only show and set its
// positions.
class ScrollBoxPeer : public WidgetPeer {
public:
    ScrollBoxPeer(forms::TScrollBox& c, QWidget* parent, PeerSite& site);
    QWidget* childParent() const override;
    QRect clientRect() const override;
    void childPlaced() override;
    // The box's controls and its mouse points count from the corner of the area they lie on.
    QWidget* pointOrigin() const override { return childParent(); }

private:
    void push(forms::Property p) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void pushBars();
    QAbstractScrollArea* area() const;
    forms::TScrollBox& c_;
};

class SplitterPeer : public WidgetPeer {
public:
    SplitterPeer(forms::TSplitter& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool horizontal() const;
    forms::TSplitter& c_;
    int pressedAt_ = -1;
};

// A folder list opens a folder on a double click.
class DirectoryListBoxPeer : public ListBoxPeer {
public:
    DirectoryListBoxPeer(forms::TDirectoryListBox& c, QWidget* parent, PeerSite& site);
};

}  // namespace gui
