#include "gui/grid_peers.h"

#include "gui/canvas_painter.h"
#include "gui/convert.h"
#include "forms/ext_controls.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>
#include <QTreeWidget>

#include <algorithm>

namespace gui {

using forms::Property;

// The table's view of the grid's cells. Row and column counts change only through reset(), as the
// view requires; texts, headers and flags are read from the control whenever the view asks.
class GridModel : public QAbstractTableModel {
public:
    // Owned by the peer: the view never reads through a peer that is gone.
    explicit GridModel(StringGridPeer& peer) : QAbstractTableModel(&peer), peer_(peer) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || !peer_.reachable()) return {};
        const forms::TStringGrid& g = peer_.c_;
        const int col = index.column() + peer_.headerCols(), row = index.row() + peer_.headerRows();
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                return qs(g.Cells(col, row));
            case Qt::BackgroundRole:
                if (row < g.FixedRows() || col < g.FixedCols()) return peer_.widget()->palette().button();
                return {};
            default:
                return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole || !peer_.reachable()) return {};
        const forms::TStringGrid& g = peer_.c_;
        if (o == Qt::Horizontal) return peer_.headerRows() ? qs(g.Cells(section + peer_.headerCols(), 0)) : QString();
        return peer_.headerCols() ? qs(g.Cells(0, section + peer_.headerRows())) : QString();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid() || !peer_.reachable()) return Qt::NoItemFlags;
        const forms::TStringGrid& g = peer_.c_;
        const int col = index.column() + peer_.headerCols(), row = index.row() + peer_.headerRows();
        if (row < g.FixedRows() || col < g.FixedCols()) return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable |
               (g.hasOption(forms::goEditing) ? Qt::ItemIsEditable : Qt::NoItemFlags);
    }

    // The user finished editing a cell: the control stores it (and its handler may change it).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !index.isValid() || peer_.dirty_) return false;
        const int col = index.column() + peer_.headerCols(), row = index.row() + peer_.headerRows();
        if (!peer_.fromUser([&] { peer_.c_.userEditCell(col, row, cp(value.toString())); })) return false;
        Q_EMIT dataChanged(index, index);
        return true;
    }

    // New counts: the view forgets its rows and asks again for what it shows.
    void reset(int rows, int cols) {
        beginResetModel();
        rows_ = rows;
        cols_ = cols;
        endResetModel();
    }

    // Same counts, new texts: the view repaints what is on screen. A cell being edited is left out,
    // so that a change elsewhere does not put back the text the user is typing over.
    void changed(const QModelIndex& editing) {
        if (rows_ > 0 && cols_ > 0) {
            if (!editing.isValid()) {
                Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
            } else {
                const int r = editing.row(), c = editing.column();
                if (r > 0) Q_EMIT dataChanged(index(0, 0), index(r - 1, cols_ - 1));
                if (c > 0) Q_EMIT dataChanged(index(r, 0), index(r, c - 1));
                if (c + 1 < cols_) Q_EMIT dataChanged(index(r, c + 1), index(r, cols_ - 1));
                if (r + 1 < rows_) Q_EMIT dataChanged(index(r + 1, 0), index(rows_ - 1, cols_ - 1));
            }
        }
        if (cols_ > 0) Q_EMIT headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
        if (rows_ > 0) Q_EMIT headerDataChanged(Qt::Vertical, 0, rows_ - 1);
    }

private:
    StringGridPeer& peer_;
    int rows_ = 0, cols_ = 0;
};

StringGridPeer::StringGridPeer(forms::TStringGrid& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QTableView(parent), site), c_(c) {
    model_ = new GridModel(*this);
    table()->setModel(model_);
    table()->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table()->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    // A cell shows as much of its text as its column holds, cut at the edge as the desktop's grids
    // draw it: an ellipsis would take the room of three characters from a date or a status.
    table()->setTextElideMode(Qt::ElideNone);
    for (QHeaderView* h : {table()->horizontalHeader(), table()->verticalHeader()}) {
        h->setSectionsClickable(false);
        h->setMinimumSectionSize(1);
        h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A click on a fixed cell is the grid's click, at the grid's coordinates.
        watch(h->viewport());
    }
    connect(table()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) { userCellChanged(now.row(), now.column()); });
    connect(table()->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { userRangeChanged(); });
    connect(table()->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { userScrolled(v + c_.FixedRows(), c_.LeftCol()); });
    connect(table()->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { userScrolled(c_.TopRow(), v + c_.FixedCols()); });
}

QTableView* StringGridPeer::table() const { return static_cast<QTableView*>(widget()); }

int StringGridPeer::headerRows() const { return std::min(c_.FixedRows(), 1); }
int StringGridPeer::headerCols() const { return std::min(c_.FixedCols(), 1); }

void StringGridPeer::push(Property p) {
    if (p != Property::Cells && p != Property::ItemIndex && p != Property::Other) return;
    // The table already shows the rows it scrolled to itself; the control's move to them leaves
    // nothing stale, so it does not hold back the user's input that comes with the scroll.
    if (!(scrolling_ && p == Property::ItemIndex)) dirty_ = true;
    deferred([this] { refresh(); });
}

// The table scrolls on its own before it reports a new current cell: a click on a row half in view
// or a key that moves past the last row shown. The control follows the scroll, and the cell that
// comes with it must still reach the control.
void StringGridPeer::userScrolled(int topRow, int leftCol) {
    if (dirty_) return;
    scrolling_ = true;
    fromUser([&] { c_.userScroll(topRow, leftCol); });
    scrolling_ = false;
}

void StringGridPeer::refresh() {
    const QSignalBlocker v(table()->verticalScrollBar());
    const QSignalBlocker h(table()->horizontalScrollBar());
    const QSignalBlocker m(table()->selectionModel());
    pushOptions();
    pushCells();
    pushSelection();
    dirty_ = false;
}

void StringGridPeer::pushOptions() {
    auto* t = table();
    t->setSelectionBehavior(c_.hasOption(forms::goRowSelect) ? QAbstractItemView::SelectRows
                                                             : QAbstractItemView::SelectItems);
    t->setSelectionMode(c_.hasOption(forms::goRangeSelect) && !c_.hasOption(forms::goRowSelect)
                            ? QAbstractItemView::ContiguousSelection
                            : QAbstractItemView::SingleSelection);
    t->setEditTriggers(c_.hasOption(forms::goEditing) ? QAbstractItemView::DoubleClicked |
                                                            QAbstractItemView::EditKeyPressed |
                                                            QAbstractItemView::AnyKeyPressed
                                                      : QAbstractItemView::NoEditTriggers);
    t->setShowGrid(c_.hasOption(forms::goVertLine) || c_.hasOption(forms::goHorzLine));
}

void StringGridPeer::pushCells() {
    auto* t = table();
    const int hr = headerRows(), hc = headerCols();
    const int rows = c_.RowCount() - hr, cols = c_.ColCount() - hc;
    if (rows != model_->rowCount() || cols != model_->columnCount())
        model_->reset(rows, cols);
    else
        model_->changed(t->indexWidget(t->currentIndex()) ? t->currentIndex() : QModelIndex());
    t->horizontalHeader()->setVisible(hr > 0);
    t->verticalHeader()->setVisible(hc > 0);
    if (hr > 0) t->horizontalHeader()->setFixedHeight(c_.RowHeights(0));
    if (hc > 0) t->verticalHeader()->setFixedWidth(c_.ColWidths(0));
    // Most rows keep the default height; only the others are sized one by one.
    QHeaderView* vh = t->verticalHeader();
    if (vh->defaultSectionSize() != c_.DefaultRowHeight()) vh->setDefaultSectionSize(c_.DefaultRowHeight());
    for (int row = hr; row < c_.RowCount(); ++row)
        if (vh->sectionSize(row - hr) != c_.RowHeights(row)) vh->resizeSection(row - hr, c_.RowHeights(row));
    for (int col = hc; col < c_.ColCount(); ++col)
        if (t->columnWidth(col - hc) != c_.ColWidths(col)) t->setColumnWidth(col - hc, c_.ColWidths(col));
}

void StringGridPeer::pushSelection() {
    auto* t = table();
    QItemSelectionModel* sel = t->selectionModel();
    const int hr = headerRows(), hc = headerCols();
    sel->setCurrentIndex(model_->index(c_.Row() - hr, c_.Col() - hc), QItemSelectionModel::NoUpdate);
    sel->clearSelection();
    const forms::TRect s = c_.Selection();
    if (s.Left >= hc && s.Top >= hr)
        sel->select(QItemSelection(model_->index(s.Top - hr, s.Left - hc), model_->index(s.Bottom - hr, s.Right - hc)),
                    QItemSelectionModel::Select);
    t->verticalScrollBar()->setValue(c_.TopRow() - c_.FixedRows());
    t->horizontalScrollBar()->setValue(c_.LeftCol() - c_.FixedCols());
}

void StringGridPeer::userCellChanged(int row, int col) {
    if (dirty_ || row < 0 || col < 0) return;
    if (!fromUser([&] { c_.userSelectCell(col + headerCols(), row + headerRows()); })) return;
    const QSignalBlocker v(table()->verticalScrollBar());
    const QSignalBlocker h(table()->horizontalScrollBar());
    const QSignalBlocker m(table()->selectionModel());
    const QSignalBlocker b(table());
    // The control may have refused the cell, or scrolled to show it.
    if (c_.Row() - headerRows() != row || c_.Col() - headerCols() != col) pushSelection();
}

void StringGridPeer::userRangeChanged() {
    if (dirty_ || !c_.hasOption(forms::goRangeSelect) || c_.hasOption(forms::goRowSelect)) return;
    const QItemSelection ranges = table()->selectionModel()->selection();
    if (ranges.size() != 1) return;
    const QItemSelectionRange r = ranges.first();
    if (r.height() * r.width() <= 1) return;
    const int hr = headerRows(), hc = headerCols();
    const QModelIndex current = table()->selectionModel()->currentIndex();
    const int curRow = current.row(), curCol = current.column();
    // The current cell is the anchor the drag started from; the far corner is where it is now.
    const int toRow = curRow == r.top() ? r.bottom() : r.top();
    const int toCol = curCol == r.left() ? r.right() : r.left();
    fromUser([&] { c_.userSelectRange(curCol + hc, curRow + hr, toCol + hc, toRow + hr); });
}

TreeViewPeer::TreeViewPeer(forms::TTreeView& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QTreeWidget(parent), site), c_(c) {
    tree()->setHeaderHidden(true);
    tree()->setColumnCount(1);
    connect(tree(), &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
        if (dirty_ || !item) return;
        forms::TTreeNode* node = nodeOf(item);
        if (node && fromUser([&] { c_.userSelect(node); }) && !dirty_) {
            const QSignalBlocker block(tree());
            pushSelection();
        }
    });
    connect(tree(), &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { userExpand(item, true); });
    connect(tree(), &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { userExpand(item, false); });
    connect(tree(), &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        forms::TTreeNode* node = dirty_ ? nullptr : nodeOf(item);
        if (node && fromUser([&] { c_.userEditNode(node, cp(item->text(0))); }) && !dirty_) {
            const QSignalBlocker block(tree());
            item->setText(0, qs(node->Text()));
        }
    });
}

QTreeWidget* TreeViewPeer::tree() const { return static_cast<QTreeWidget*>(widget()); }

QPoint TreeViewPeer::controlPoint(const QPoint& global) const {
    const QPoint at = tree()->viewport()->mapFromGlobal(global);
    const int x = std::clamp(at.x(), 0, std::max(c_.Width() - 1, 0));
    QTreeWidgetItem* item = tree()->itemAt(at);
    if (!item) return {x, -1};
    int row = 0;
    for (QTreeWidgetItem* above = tree()->itemAbove(item); above; above = tree()->itemAbove(above)) ++row;
    return {x, row * c_.ItemHeight() + c_.ItemHeight() / 2};
}

forms::TTreeNode* TreeViewPeer::nodeOf(QTreeWidgetItem* item) const {
    auto it = nodes_.find(item);
    return it == nodes_.end() ? nullptr : it->second;
}

void TreeViewPeer::userExpand(QTreeWidgetItem* item, bool expand) {
    forms::TTreeNode* node = dirty_ ? nullptr : nodeOf(item);
    if (!node || !fromUser([&] { c_.userExpand(node, expand); }) || dirty_) return;
    // OnExpanding or OnCollapsing may have refused.
    const QSignalBlocker block(tree());
    item->setExpanded(node->Expanded());
}

void TreeViewPeer::push(Property p) {
    if (p == Property::Other) {
        tree()->setRootIsDecorated(c_.ShowRoot() || c_.ShowButtons());
        tree()->setIndentation(c_.Indent());
        tree()->setEditTriggers(c_.ReadOnly() ? QAbstractItemView::NoEditTriggers
                                              : QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    }
    if (p != Property::Cells && p != Property::ItemIndex && p != Property::Other) return;
    dirty_ = true;
    deferred([this] { refresh(); });
}

void TreeViewPeer::refresh() {
    rebuild();
    pushSelection();
    dirty_ = false;
}

void TreeViewPeer::rebuild() {
    tree()->clear();
    items_.clear();
    nodes_.clear();
    addNodes(c_.Items().GetFirstNode(), nullptr);
}

void TreeViewPeer::addNodes(forms::TTreeNode* first, QTreeWidgetItem* parent) {
    const Qt::ItemFlags flags =
        Qt::ItemIsEnabled | Qt::ItemIsSelectable | (c_.ReadOnly() ? Qt::NoItemFlags : Qt::ItemIsEditable);
    for (forms::TTreeNode* node = first; node; node = node->getNextSibling()) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree());
        item->setText(0, qs(node->Text()));
        item->setFlags(flags);
        item->setIcon(0, iconOf(c_.Images(), node->ImageIndex()));
        items_[node] = item;
        nodes_[item] = node;
        addNodes(node->getFirstChild(), item);
        item->setExpanded(node->Expanded());
    }
}

void TreeViewPeer::pushSelection() {
    auto it = items_.find(c_.Selected());
    if (it == items_.end()) {
        tree()->setCurrentItem(nullptr);
        tree()->clearSelection();
        return;
    }
    tree()->setCurrentItem(it->second);
    tree()->scrollToItem(it->second);
}

}  // namespace gui
