#pragma once

#include <QFrame>

namespace gui {

// A panel: a frame with its bevel and a caption drawn inside at the panel's alignment.
class CaptionFrame : public QFrame {
public:
    explicit CaptionFrame(QWidget* parent) : QFrame(parent) {}
    void setCaption(const QString& text, Qt::Alignment alignment);
    const QString& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};

}  // namespace gui
