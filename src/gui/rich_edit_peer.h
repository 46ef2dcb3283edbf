#pragma once

#include "forms/rich_document.h"
#include "gui/widget_peer.h"

#include <QTextEdit>

namespace forms {
class TRichEdit;
}

namespace gui {

// The editor widget of a rich edit in Rich Text mode. Copy puts "text/rtf" (our writer) and
// "text/plain" on the clipboard; paste and drop take "text/rtf" through our reader, else plain
// text, never HTML or images. Its own pop-up menu offers Cut, Copy, Paste and Select All.
class RichTextEdit : public QTextEdit {
public:
    explicit RichTextEdit(QWidget* parent);
    void setFormatMargins(int left, int right) { setViewportMargins(left, 0, right, 0); }

protected:
    // Cut, Copy, Paste and Select All, for a control without a menu of its own.
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

// The peer of a rich edit in Rich Text mode: the control's document is shown in a QTextDocument;
// an edit of the user is read back into the control, which decides what fires. While shown, the
// widget's own undo steps back through the user's edits.
class RichEditPeer : public WidgetPeer {
public:
    RichEditPeer(forms::TRichEdit& c, QWidget* parent, PeerSite& site);
    RichTextEdit* editor() const;

private:
    void push(forms::Property p) override;
    forms::TColor defaultColor() const override { return forms::clWindow; }
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    void readBack();
    void pushSelection();
    // Lays the lines out at the control's fixed step (LineStepTenths), or back at their fonts'.
    void applyLineStep();

    forms::TRichEdit& c_;
    forms::RichDocument shown_;
    bool editPending_ = false;
    bool stepped_ = false;  // the shown document's lines stand at the fixed step appliedStep_
    qreal appliedStep_ = 0;
};

}  // namespace gui
