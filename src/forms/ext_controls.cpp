/*
 * Gives a set of window controls their behaviour: pictures, drawn shapes, a scrolling container,
 * an image list, folder and file lists, and a drag bar. Setters store a value and, where the front
 * end must follow, report it through changed(); shapes and paint boxes record their drawing on a
 * canvas in paint(). Scroll bars keep a position and shift the box's children by the opposite
 * amount, so the two must move together. The folder list pushes its directory into the linked file
 * list and label before it fires its own event.
 */
#include "forms/ext_controls.h"

#include "forms/application.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/text.h"

#include <algorithm>

namespace forms {

namespace {

// An empty folder yields the bare name, so no path starts with a stray delimiter.
std::string joinPath(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : rtl::IncludeTrailingPathDelimiter(folder) + name;
}

}  // namespace

TImage::TImage(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {
    SetBounds(0, 0, 105, 105);
    // Two hooks, because a new picture may resize the control, while drawing on the existing
    // bitmap only needs its cells reported.
    picture_.OnChange = [this] { pictureChanged(); };
    picture_.Bitmap().Canvas().OnChange = [this] { changed(Property::Cells); };
}

TCanvas& TImage::Canvas() {
    TBitmap& b = picture_.Bitmap();
    // Drawing needs a surface, so an empty bitmap takes the control's current size. Once it has
    // one, later calls leave it alone.
    if (b.Empty()) b.SetSize(Width(), Height());
    return b.Canvas();
}

void TImage::setAutoSize(bool b) {
    autoSize_ = b;
    // Turning it on resizes at once; turning it off keeps the present bounds.
    if (b) pictureChanged();
}

void TImage::pictureChanged() {
    // An empty picture is skipped, as it would collapse the control to nothing.
    if (autoSize_ && !picture_.Bitmap().Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
    changed(Property::Cells);
}

TShape::TShape(TComponent* owner, std::string name) : TControl(owner, std::move(name)) { SetBounds(0, 0, 65, 65); }

void TShape::setShape(TShapeType s) {
    if (s == shape_) return;
    shape_ = s;
    // The canvas record stays as it was until paint() next runs and rebuilds it from the stored
    // values.
    changed(Property::Other);
}

void TShape::setPen(const TPen& p) {
    if (p == pen_) return;
    pen_ = p;
    changed(Property::Other);
}

void TShape::setBrush(const TBrush& b) {
    if (b == brush_) return;
    brush_ = b;
    changed(Property::Other);
}

void TShape::paint() {
    canvas_.clearRecord();
    canvas_.Pen = pen_;
    canvas_.Brush = brush_;
    // The outline is inset by half the pen so that the stroke stays inside the bounds. A 65 by 65
    // control with pen width 3 gives x = 1 and w = 63, an outline from 1 to 64.
    int x = pen_.Width / 2, y = x;
    int w = Width() - pen_.Width + 1, h = Height() - pen_.Width + 1;
    // Width 0 would leave w one larger than the control; taking one off gives the same outline as
    // width 1.
    if (pen_.Width == 0) {
        --w;
        --h;
    }
    const int side = std::min(w, h);
    const bool square = shape_ == TShapeType::stSquare || shape_ == TShapeType::stRoundSquare || shape_ == TShapeType::stCircle;
    if (square) {
        // Centres the square in the longer direction: with w = 65 and h = 41, side is 41 and x
        // moves by 12.
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = h = side;
    }
    switch (shape_) {
        case TShapeType::stRectangle:
        case TShapeType::stSquare: canvas_.Rectangle(x, y, x + w, y + h); break;
        case TShapeType::stRoundRect:
        case TShapeType::stRoundSquare: canvas_.RoundRect(x, y, x + w, y + h, side / 4, side / 4); break;
        case TShapeType::stEllipse:
        case TShapeType::stCircle: canvas_.Ellipse(x, y, x + w, y + h); break;
    }
}

TPaintBox::TPaintBox(TComponent* owner, std::string name) : TControl(owner, std::move(name)) { SetBounds(0, 0, 105, 105); }

void TPaintBox::paint() {
    atBoundary([this] {
        // Clearing first keeps repeated paints from piling up, and OnPaint starts with the
        // control's own font and colour.
        canvas_.clearRecord();
        canvas_.Font = Font();
        canvas_.Brush.Color = Color();
        fire(OnPaint);
    });
}

TBevel::TBevel(TComponent* owner, std::string name) : TControl(owner, std::move(name)) { SetBounds(0, 0, 50, 50); }

int TControlScrollBar::clientSize() const {
    return kind_ == TScrollBarKind::sbHorizontal ? box_.ClientWidth() : box_.ClientHeight();
}

// Children's positions are already shifted by the scrolling, so position_ is added back to get the
// unscrolled edge. A control now at 260, 50 wide, with position 40, reaches to 350. Without
// children the extent is 0.
int TControlScrollBar::Range() const {
    if (range_ > 0) return range_;
    int extent = 0;
    for (const TControl* c : box_.children()) {
        const int edge = kind_ == TScrollBarKind::sbHorizontal ? c->Left() + c->Width() : c->Top() + c->Height();
        extent = std::max(extent, edge + position_);
    }
    return extent;
}

void TControlScrollBar::setRange(int r) {
    range_ = std::max(r, 0);
    // Setting the position again clamps it to the new range: position 100 with client size 200 and
    // range 250 becomes 50.
    setPosition(position_);
}

bool TControlScrollBar::IsScrollBarVisible() const { return visible_ && Range() > clientSize(); }

void TControlScrollBar::setPosition(int p) {
    // The inner max keeps the upper bound from falling below 0 when the content fits; std::clamp
    // requires ordered bounds.
    p = std::clamp(p, 0, std::max(Range() - clientSize(), 0));
    const int delta = p - position_;
    if (delta == 0) return;
    position_ = p;
    if (kind_ == TScrollBarKind::sbHorizontal)
        box_.ScrollBy(-delta, 0);
    else
        box_.ScrollBy(0, -delta);
    box_.changed(Property::Value);
}

TScrollBox::TScrollBox(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, 185, 41);
    setTabStop(false);
}

bool TScrollBox::userMouseWheel(bool up, TShiftState shift, int x, int y) {
    const TMouseWheelUpDownEvent& handler = up ? OnMouseWheelUp : OnMouseWheelDown;
    bool handled = false;
    if (handler) handler(this, shift, x, y, handled);
    return handled;
}

void TScrollBox::ScrollBy(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    for (TControl* c : children()) c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
}

void TScrollBox::ScrollInView(TControl* c) {
    if (!c || c->Parent() != this) return;
    // Left is relative to the visible area. At position 40 a control at -10 needs position 30; one
    // at 190, 50 wide, in a 200 wide client needs position 80.
    if (c->Left() < 0)
        horz_.setPosition(horz_.Position() + c->Left());
    else if (c->Left() + c->Width() > ClientWidth())
        horz_.setPosition(horz_.Position() + c->Left() + c->Width() - ClientWidth());
    if (c->Top() < 0)
        vert_.setPosition(vert_.Position() + c->Top());
    else if (c->Top() + c->Height() > ClientHeight())
        vert_.setPosition(vert_.Position() + c->Top() + c->Height() - ClientHeight());
}

void TImageList::notify() {
    if (OnChange) OnChange();
}

int TImageList::Add(const TBitmap& image) {
    images_.push_back(image);
    notify();
    return Count() - 1;
}

void TImageList::Delete(int i) {
    if (i < 0 || i >= Count()) rtl::throwListIndexError(i);
    // Later images move down by one, so indexes held elsewhere above i change their meaning.
    images_.erase(images_.begin() + i);
    notify();
}

void TImageList::Clear() {
    images_.clear();
    notify();
}

const TBitmap& TImageList::Bitmaps(int i) const {
    if (i < 0 || i >= Count()) rtl::throwListIndexError(i);
    // The reference points into the vector, so do not keep it across Add, Delete or Clear.
    return images_[static_cast<size_t>(i)];
}

TFileListBox::TFileListBox(TComponent* owner, std::string name) : TListBox(owner, std::move(name)) {
    SetBounds(0, 0, 145, 97);
}

void TFileListBox::setDirectory(const std::string& d) {
    if (d == directory_) return;
    directory_ = d;
    Update();
}

void TFileListBox::setMask(const std::string& m) {
    if (m == mask_) return;
    mask_ = m;
    Update();
}

void TFileListBox::Update() {
    // Copied before the items are replaced, since the index alone may mean another file
    // afterwards.
    const std::string keep = ItemIndex() >= 0 ? Items()[ItemIndex()] : std::string();
    std::vector<std::string> names;
    size_t start = 0;
    // Splits the mask at semicolons: "*.cpp; *.h" gives "*.cpp", then "*.h" after trimming. Empty
    // parts are skipped.
    while (start <= mask_.size()) {
        size_t end = mask_.find(';', start);
        if (end == std::string::npos) end = mask_.size();
        const std::string part = rtl::Trim(mask_.substr(start, end - start));
        if (!part.empty() && !directory_.empty())
            for (auto& n : rtl::ListFiles(directory_, part)) names.push_back(std::move(n));
        start = end + 1;
    }
    // A file matching two masks is collected twice. The exact comparison on ties puts identical
    // names side by side, which std::unique needs, while names differing only in case both stay.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int c = rtl::CompareText(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    Items().Assign(names);
    setItemIndex(keep.empty() ? -1 : Items().IndexOfExact(keep));
}

std::string TFileListBox::FileName() const {
    if (ItemIndex() < 0) return {};
    return joinPath(directory_, Items()[ItemIndex()]);
}

void TFileListBox::setFileName(const std::string& path) {
    const std::string folder = rtl::ExtractFilePath(path);
    // The folder must change first, because the selection is looked up in the reloaded items. A
    // bare name searches the current folder.
    if (!folder.empty()) setDirectory(rtl::ExcludeTrailingPathDelimiter(folder));
    setItemIndex(Items().IndexOfExact(rtl::ExtractFileName(path)));
}

TDirectoryListBox::TDirectoryListBox(TComponent* owner, std::string name) : TListBox(owner, std::move(name)) {
    SetBounds(0, 0, 145, 97);
}

namespace {
// The first entry of a folder that has a parent: opening it goes one level up.
constexpr const char* kParentEntry = "..";

// "" for the root folder or a name without a folder.
std::string parentFolder(const std::string& folder) {
    const std::string trimmed = rtl::ExcludeTrailingPathDelimiter(folder);
    if (trimmed.empty() || trimmed == "/") return {};
    const std::string parent = rtl::ExtractFilePath(trimmed);
    // "/a/b" gives "/a/" and then "/a"; for "/a" the parent is "/" itself, kept whole so that the
    // root is not lost.
    return parent.size() > 1 ? rtl::ExcludeTrailingPathDelimiter(parent) : parent;
}
}  // namespace

void TDirectoryListBox::Update() {
    std::vector<std::string> entries;
    if (!directory_.empty()) {
        // The parent entry must stay first: userOpen recognises it by its name and by index 0.
        if (!parentFolder(directory_).empty()) entries.emplace_back(kParentEntry);
        for (std::string& name : rtl::ListFolders(directory_)) entries.push_back(std::move(name));
    }
    Items().Assign(entries);
}

void TDirectoryListBox::setDirectory(const std::string& d) {
    if (d == directory_) return;
    directory_ = d;
    Update();
    // The linked controls are updated before the event, so an OnChange handler finds them on the
    // new folder.
    if (fileList_) fileList_->setDirectory(d);
    if (dirLabel_) dirLabel_->setCaption(d);
    fire(OnChange);
}

void TDirectoryListBox::setFileList(TFileListBox* f) {
    // Kept as a plain pointer that setDirectory calls through, so unlink with null before the file
    // list is destroyed.
    fileList_ = f;
    if (f) f->setDirectory(directory_);
}

void TDirectoryListBox::setDirLabel(TLabel* l) {
    dirLabel_ = l;
    if (l) l->setCaption(directory_);
}

void TDirectoryListBox::userOpen(int index) {
    atBoundary([&] {
        if (index < 0 || index >= Items().Count()) return;
        const std::string& entry = Items()[index];
        // The new path is built in full before setDirectory replaces the items that entry refers
        // to.
        setDirectory(entry == kParentEntry && index == 0 ? parentFolder(directory_) : joinPath(directory_, entry));
    });
}

TSplitter::TSplitter(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {
    SetBounds(0, 0, 3, 100);
    setAlign(TAlign::alLeft);
}

// Finds the first visible sibling with the same alignment whose edge exactly meets the bar; for
// alLeft, a control at 0 and 100 wide matches a bar at 100. Other alignments give null.
TControl* TSplitter::resizedControl() const {
    if (!Parent()) return nullptr;
    for (TControl* c : Parent()->children()) {
        if (c == this || c->Align() != Align() || !c->Visible()) continue;
        switch (Align()) {
            case TAlign::alLeft:
                if (c->Left() + c->Width() == Left()) return c;
                break;
            case TAlign::alRight:
                if (c->Left() == Left() + Width()) return c;
                break;
            case TAlign::alTop:
                if (c->Top() + c->Height() == Top()) return c;
                break;
            case TAlign::alBottom:
                if (c->Top() == Top() + Height()) return c;
                break;
            default: break;
        }
    }
    return nullptr;
}

void TSplitter::userMoveBy(int delta) {
    atBoundary([&] {
        TControl* c = resizedControl();
        if (!c || delta == 0) return;
        const bool horizontal = Align() == TAlign::alLeft || Align() == TAlign::alRight;
        const bool grows = Align() == TAlign::alLeft || Align() == TAlign::alTop;
        const int size = horizontal ? c->Width() : c->Height();
        // With alLeft, width 100, minimum 30 and delta -90, next is 30 and moved is -70, so the
        // bar travels only as far as the control really shrank.
        const int next = std::max(size + (grows ? delta : -delta), minSize_);
        const int moved = grows ? next - size : size - next;
        if (moved == 0) return;
        if (Align() == TAlign::alLeft) c->setWidth(next);
        if (Align() == TAlign::alTop) c->setHeight(next);
        // Right and bottom controls keep their far edge in place, so origin and size change
        // together.
        if (Align() == TAlign::alRight) c->SetBounds(c->Left() + moved, c->Top(), next, c->Height());
        if (Align() == TAlign::alBottom) c->SetBounds(c->Left(), c->Top() + moved, c->Width(), next);
        if (horizontal)
            setLeft(Left() + moved);
        else
            setTop(Top() + moved);
        fire(OnMoved);
    });
}

}  // namespace forms
