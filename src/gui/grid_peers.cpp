#include "gui/grid_peers.h"

#include "gui/canvas_painter.h"
#include "gui/convert.h"
#include "forms/ext_controls.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidget>

namespace gui {

using forms::Property;

StringGridPeer::StringGridPeer(forms::TStringGrid& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new QTableWidget(parent), site), c_(c) {
    table()->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table()->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    for (QHeaderView* h : {table()->horizontalHeader(), table()->verticalHeader()}) {
        h->setSectionsClickable(false);
        h->setMinimumSectionSize(1);
        h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A click on a fixed cell is the grid's click, at the grid's coordinates.
        watch(h->viewport());
    }
    connect(table(), &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { userCellChanged(row, col); });
    connect(table(), &QTableWidget::itemSelectionChanged, this, [this] { userRangeChanged(); });
    connect(table(), &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (dirty_) return;
        const int col = item->column() + headerCols();
        const int row = item->row() + headerRows();
        if (fromUser([&] { c_.userEditCell(col, row, cp(item->text())); })) {
            const QSignalBlocker block(table());
            item->setText(qs(c_.Cells(col, row)));
        }
    });
    connect(table()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (!dirty_) fromUser([&] { c_.userScroll(v + c_.FixedRows(), c_.LeftCol()); });
    });
    connect(table()->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (!dirty_) fromUser([&] { c_.userScroll(c_.TopRow(), v + c_.FixedCols()); });
    });
}

QTableWidget* StringGridPeer::table() const { return static_cast<QTableWidget*>(widget()); }

int StringGridPeer::headerRows() const { return std::min(c_.FixedRows(), 1); }
int StringGridPeer::headerCols() const { return std::min(c_.FixedCols(), 1); }

void StringGridPeer::push(Property p) {
    if (p != Property::Cells && p != Property::ItemIndex && p != Property::Other) return;
    dirty_ = true;
    deferred([this] { refresh(); });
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
    t->setRowCount(c_.RowCount() - hr);
    t->setColumnCount(c_.ColCount() - hc);
    t->horizontalHeader()->setVisible(hr > 0);
    t->verticalHeader()->setVisible(hc > 0);
    if (hr > 0) t->horizontalHeader()->setFixedHeight(c_.RowHeights(0));
    if (hc > 0) t->verticalHeader()->setFixedWidth(c_.ColWidths(0));
    QStringList top, left;
    for (int col = hc; col < c_.ColCount(); ++col) top << (hr ? qs(c_.Cells(col, 0)) : QString());
    for (int row = hr; row < c_.RowCount(); ++row) left << (hc ? qs(c_.Cells(0, row)) : QString());
    t->setHorizontalHeaderLabels(top);
    t->setVerticalHeaderLabels(left);
    const QBrush fixedBrush = t->palette().button();
    const Qt::ItemFlags editable = c_.hasOption(forms::goEditing) ? Qt::ItemIsEditable : Qt::NoItemFlags;
    for (int row = hr; row < c_.RowCount(); ++row) {
        t->setRowHeight(row - hr, c_.RowHeights(row));
        for (int col = hc; col < c_.ColCount(); ++col) {
            QTableWidgetItem* item = t->item(row - hr, col - hc);
            if (!item) {
                item = new QTableWidgetItem;
                t->setItem(row - hr, col - hc, item);
            }
            const QString text = qs(c_.Cells(col, row));
            if (item->text() != text) item->setText(text);
            const bool fixed = row < c_.FixedRows() || col < c_.FixedCols();
            item->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable | editable);
            item->setBackground(fixed ? fixedBrush : QBrush());
        }
    }
    for (int col = hc; col < c_.ColCount(); ++col) t->setColumnWidth(col - hc, c_.ColWidths(col));
}

void StringGridPeer::pushSelection() {
    auto* t = table();
    const int hr = headerRows(), hc = headerCols();
    t->setCurrentCell(c_.Row() - hr, c_.Col() - hc, QItemSelectionModel::NoUpdate);
    t->clearSelection();
    const forms::TRect s = c_.Selection();
    if (s.Left >= hc && s.Top >= hr)
        t->setRangeSelected(QTableWidgetSelectionRange(s.Top - hr, s.Left - hc, s.Bottom - hr, s.Right - hc), true);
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
    const auto ranges = table()->selectedRanges();
    if (ranges.size() != 1) return;
    const QTableWidgetSelectionRange r = ranges.first();
    if (r.rowCount() * r.columnCount() <= 1) return;
    const int hr = headerRows(), hc = headerCols();
    const int curRow = table()->currentRow(), curCol = table()->currentColumn();
    // The current cell is the anchor the drag started from; the far corner is where it is now.
    const int toRow = curRow == r.topRow() ? r.bottomRow() : r.topRow();
    const int toCol = curCol == r.leftColumn() ? r.rightColumn() : r.leftColumn();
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
