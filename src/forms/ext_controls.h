#pragma once

#include "forms/canvas.h"
#include "forms/com_controls.h"
#include "forms/component.h"
#include "forms/std_controls.h"

#include <functional>
#include <string>
#include <vector>

namespace forms {

// A picture on a window. Drawing on its Canvas draws into the picture (an empty picture first takes
// the control's size).
//
// Peer updates: Cells when the picture or its canvas record changes, Other for the display flags.
class TImage : public TControl {
public:
    TImage(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TImage"; }
    TPicture& Picture() { return picture_; }
    const TPicture& Picture() const { return picture_; }
    TCanvas& Canvas();
    // As TPicture::LoadFromFile; with AutoSize the control takes the picture's size.
    void LoadFromFile(const std::string& path) { picture_.LoadFromFile(path); }
    bool Stretch() const { return stretch_; }
    void setStretch(bool b) { stretch_ = b; changed(Property::Other); }
    bool Center() const { return center_; }
    void setCenter(bool b) { center_ = b; changed(Property::Other); }
    bool Proportional() const { return proportional_; }
    void setProportional(bool b) { proportional_ = b; changed(Property::Other); }
    bool Transparent() const { return transparent_; }
    void setTransparent(bool b) { transparent_ = b; changed(Property::Other); }
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool b);

private:
    void pictureChanged();
    TPicture picture_;
    bool stretch_ = false, center_ = false, proportional_ = false, transparent_ = false, autoSize_ = false;
};

enum class TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// A drawn shape. paint() records it on the shape's canvas, which the front end replays.
//
// Peer updates: Other for shape, pen and brush.
class TShape : public TControl {
public:
    TShape(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TShape"; }
    TShapeType Shape() const { return shape_; }
    void setShape(TShapeType s);
    const TPen& Pen() const { return pen_; }
    void setPen(const TPen& p);
    const TBrush& Brush() const { return brush_; }
    void setBrush(const TBrush& b);
    // Records the shape inside the control's bounds: the pen's width stays inside, square kinds
    // are centred on the shorter side, rounded corners are a quarter of that side.
    void paint();
    const TCanvas& Canvas() const { return canvas_; }

private:
    TShapeType shape_ = TShapeType::stRectangle;
    TPen pen_;
    TBrush brush_;
    TCanvas canvas_;
};

// A surface that its OnPaint draws on.
//
// Peer updates: Cells from Invalidate, asking the front end to call paint() and replay the record.
class TPaintBox : public TControl {
public:
    TPaintBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TPaintBox"; }
    TCanvas& Canvas() { return canvas_; }
    // Forgets the record and runs OnPaint on a fresh one, at the message boundary.
    void paint();
    void Invalidate() { changed(Property::Cells); }
    void Repaint() { Invalidate(); }

    TNotifyEvent OnPaint;

private:
    TCanvas canvas_;
};

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum class TBevelStyle { bsLowered, bsRaised };

// Peer updates: Other.
class TBevel : public TControl {
public:
    TBevel(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TBevel"; }
    TBevelShape Shape() const { return shape_; }
    void setShape(TBevelShape s) { shape_ = s; changed(Property::Other); }
    TBevelStyle Style() const { return style_; }
    void setStyle(TBevelStyle s) { style_ = s; changed(Property::Other); }

private:
    TBevelShape shape_ = TBevelShape::bsBox;
    TBevelStyle style_ = TBevelStyle::bsLowered;
};

class TScrollBox;

// One scroll bar of a scroll box. Position runs from 0 to Range minus the client size; moving it
// moves the box's controls the other way.
class TControlScrollBar {
public:
    TControlScrollBar(TScrollBox& box, TScrollBarKind kind) : box_(box), kind_(kind) {}
    int Position() const { return position_; }
    void setPosition(int p);
    // The scrolled extent: as set, or with 0 the far edge of the box's controls.
    int Range() const;
    void setRange(int r);
    int Increment() const { return increment_; }
    void setIncrement(int i) { increment_ = i; }
    bool Visible() const { return visible_; }
    void setVisible(bool b) { visible_ = b; }
    // Shown when there is something to scroll.
    bool IsScrollBarVisible() const;

private:
    int clientSize() const;
    TScrollBox& box_;
    TScrollBarKind kind_;
    int position_ = 0, range_ = 0, increment_ = 8;
    bool visible_ = true;
};

// Peer updates: Value for the scroll positions; the moved controls report Geometry.
class TScrollBox : public TWinControl {
public:
    TScrollBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TScrollBox"; }
    TControlScrollBar& HorzScrollBar() { return horz_; }
    TControlScrollBar& VertScrollBar() { return vert_; }
    const TControlScrollBar& HorzScrollBar() const { return horz_; }
    const TControlScrollBar& VertScrollBar() const { return vert_; }
    // Moves every child control by (dx, dy); the scroll positions stay.
    void ScrollBy(int dx, int dy);
    // Scrolls just enough to show the control.
    void ScrollInView(TControl* c);

    // The mouse wheel turned up or down over the box: true when a handler took it, so the box must
    // not scroll.
    TMouseWheelUpDownEvent OnMouseWheelUp, OnMouseWheelDown;
    bool userMouseWheel(bool up, TShiftState shift, int x, int y);

private:
    friend class TControlScrollBar;
    TControlScrollBar horz_{*this, TScrollBarKind::sbHorizontal};
    TControlScrollBar vert_{*this, TScrollBarKind::sbVertical};
};

// Pictures of one size for menus, tool bars and trees.
class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* owner, std::string name = {}) : TComponent(owner, std::move(name)) {}
    std::string ClassName() const override { return "TImageList"; }
    int Width() const { return width_; }
    void setWidth(int w) { width_ = w; }
    int Height() const { return height_; }
    void setHeight(int h) { height_ = h; }
    int Count() const { return static_cast<int>(images_.size()); }
    // Returns the new image's index.
    int Add(const TBitmap& image);
    void Delete(int i);
    void Clear();
    // Raises "List index out of bounds (%d)" for a bad index.
    const TBitmap& Bitmaps(int i) const;

    // Runs after every change, for the front end to rebuild its icons.
    std::function<void()> OnChange;

private:
    void notify();
    int width_ = 16, height_ = 16;
    std::vector<TBitmap> images_;
};

// The files of a folder that match a mask ("*.pjf", several separated by ";"), sorted by name
// regardless of case.
class TFileListBox : public TListBox {
public:
    TFileListBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TFileListBox"; }
    const std::string& Directory() const { return directory_; }
    void setDirectory(const std::string& d);
    const std::string& Mask() const { return mask_; }
    void setMask(const std::string& m);
    // The selected file's path, "" without a selection.
    std::string FileName() const;
    // Selects a file; a path with a folder moves to that folder first.
    void setFileName(const std::string& path);
    // Reads the folder again, keeping the selected name when it is still there.
    void Update();

private:
    std::string directory_;
    std::string mask_ = "*.*";
};

// The subfolders of a folder. Directory changes (from code or when the user opens a folder) fire
// OnChange and carry the linked file list along.
class TDirectoryListBox : public TListBox {
public:
    TDirectoryListBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TDirectoryListBox"; }
    const std::string& Directory() const { return directory_; }
    void setDirectory(const std::string& d);
    TFileListBox* FileList() const { return fileList_; }
    void setFileList(TFileListBox* f);
    TLabel* DirLabel() const { return dirLabel_; }
    void setDirLabel(TLabel* l);
    void Update();
    // The user opens the subfolder at this index (double click); the first entry "..", present
    // below the root, opens the parent folder.
    void userOpen(int index);

private:
    std::string directory_;
    TFileListBox* fileList_ = nullptr;
    TLabel* dirLabel_ = nullptr;
};

// A bar the user drags to resize the control aligned beside it.
class TSplitter : public TControl {
public:
    TSplitter(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TSplitter"; }
    int MinSize() const { return minSize_; }
    void setMinSize(int s) { minSize_ = s; }
    bool Beveled() const { return beveled_; }
    void setBeveled(bool b) { beveled_ = b; changed(Property::Other); }

    TNotifyEvent OnMoved;

    // The user drags the bar by delta pixels (right or down positive): the sibling aligned on the
    // splitter's side and touching it grows or shrinks, never below MinSize; then OnMoved.
    void userMoveBy(int delta);

private:
    TControl* resizedControl() const;
    int minSize_ = 30;
    bool beveled_ = false;
};

}  // namespace forms
