#pragma once

#include "gui/widget_peer.h"
#include "forms/grids.h"
#include "forms/tree_view.h"

#include <unordered_map>

class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace gui {

class GridModel;

// A string grid as a table view over a model that reads the control's cells when the view paints
// them, so a grid of a hundred thousand rows costs no more to show than the rows on screen. The
// first fixed row and column are the table's headers, so that they stay in place when the grid
// scrolls; further fixed rows and columns are grey cells. A grid's cells, selection and options
// reach the table together, once per return to the event loop.
class StringGridPeer : public WidgetPeer {
public:
    StringGridPeer(forms::TStringGrid& c, QWidget* parent, PeerSite& site);
    bool dragsItems() const override { return true; }

private:
    friend class GridModel;
    void push(forms::Property p) override;
    forms::TColor defaultColor() const override { return forms::clWindow; }
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    void refresh();
    void pushCells();
    void pushOptions();
    void pushSelection();
    void userCellChanged(int row, int col);
    void userRangeChanged();
    void userScrolled(int topRow, int leftCol);
    // Table rows and columns past the header ones.
    int headerRows() const;
    int headerCols() const;
    QTableView* table() const;
    forms::TStringGrid& c_;
    GridModel* model_ = nullptr;
    bool dirty_ = false;
    bool scrolling_ = false;
};

// A tree view as a tree widget; the nodes are rebuilt together once per return to the event loop.
class TreeViewPeer : public WidgetPeer {
public:
    TreeViewPeer(forms::TTreeView& c, QWidget* parent, PeerSite& site);
    // The control finds a node by its row among the shown nodes (GetNodeAt): the point of the row
    // the screen shows under the pointer, whatever height Qt gives its rows.
    QPoint controlPoint(const QPoint& global) const override;
    bool dragsItems() const override { return true; }

private:
    void push(forms::Property p) override;
    forms::TColor defaultColor() const override { return forms::clWindow; }
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    void refresh();
    void rebuild();
    void addNodes(forms::TTreeNode* first, QTreeWidgetItem* parent);
    void pushSelection();
    forms::TTreeNode* nodeOf(QTreeWidgetItem* item) const;
    void userExpand(QTreeWidgetItem* item, bool expand);
    QTreeWidget* tree() const;
    forms::TTreeView& c_;
    std::unordered_map<const forms::TTreeNode*, QTreeWidgetItem*> items_;
    std::unordered_map<const QTreeWidgetItem*, forms::TTreeNode*> nodes_;
    bool dirty_ = false;
};

}  // namespace gui
