// The designer's images: inserting one from a toolbar, pressing, hovering, editing and deleting it.
#include "windows/graphic/report1.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "paperwork/graphic/hover_hint.h"
#include "windows/graphic/report5.h"

#include <algorithm>

namespace {

// The hint is placed against the Header canvas's size on every canvas alike.
constexpr int kCanvasWidth = 841;
constexpr int kCanvasHeight = 418;

// The canvas section that owns a pool control.
Treport1::Section* sectionOf(Treport1& designer, const forms::TControl& c) {
    for (Treport1::Section& s : designer.Sections)
        if (s.frame == c.Parent()) return &s;
    return nullptr;
}

}  // namespace

void Treport1::wireImages() {
    PopupMenu3 = create<forms::TPopupMenu>("PopupMenu3");
    EditImage1 = create<forms::TMenuItem>("EditImage1");
    EditImage1->setCaption("Edit Image...");
    DeleteImage1 = create<forms::TMenuItem>("DeleteImage1");
    DeleteImage1->setCaption("Delete Image");
    PopupMenu3->Items()->Add(EditImage1);
    PopupMenu3->Items()->Add(DeleteImage1);
    EditImage1->OnClick = forms::handler(this, &Treport1::EditImage1Click);
    DeleteImage1->OnClick = forms::handler(this, &Treport1::DeleteImage1Click);
    // The Individual Jobs button stays hidden and unbound: an image there would never be published.
    for (forms::TButton* b : {Button17, Button29}) b->OnMouseDown = forms::handler(this, &Treport1::Button17MouseDown);
    for (Section& section : Sections)
        for (forms::TImage* image : section.Image) {
            image->setPopupMenu(PopupMenu3);
            image->OnMouseDown = forms::handler(this, &Treport1::Frame22Image10MouseDown);
            image->OnMouseMove = forms::handler(this, &Treport1::Frame22Image1MouseMove);
        }
}

// A new image takes the first free slot of the active section and stands at the section's origin
// until the drag that starts on OK drops it.
void Treport1::Button17MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    report5->prepareNew();
    Section& section = activeSection();
    const auto free = std::find_if(section.Image.begin(), section.Image.end(),
                                   [](const forms::TImage* c) { return paperwork::isFreeSlot(*c); });
    if (free == section.Image.end()) {
        forms::errorBox("You cannot enter more than 10 Images");
        return;
    }
    CurrentElement = *free;
    if (report5->ShowModal() != forms::mrOk) return;
    report5->OKroutine();
    (*free)->BeginDrag(true);
}

// The right button's menu is the image's own PopupMenu3, which pops up after this press.
void Treport1::Frame22Image10MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState, int,
                                       int) {
    auto* image = dynamic_cast<forms::TImage*>(Sender);
    if (!image) return;
    CurrentElement = image;
    if (Button == forms::TMouseButton::mbLeft) image->BeginDrag(true);
}

void Treport1::Frame22Image1MouseMove(forms::TObject* Sender, forms::TShiftState, int, int) {
    auto* image = dynamic_cast<forms::TImage*>(Sender);
    if (!image) return;
    Section* section = sectionOf(*this, *image);
    if (!section) return;
    forms::TPanel& hint = *section->Panel1;
    forms::TPanel& outline = *section->Panel2;
    hint.setFontSize(8);
    hint.setColor(forms::RGB(255, 255, 170));
    const forms::TPoint at = paperwork::pictureHintOutline(image->BoundsRect(), {outline.Width(), outline.Height()},
                                                           {kCanvasWidth, kCanvasHeight});
    outline.setLeft(at.X);
    outline.setTop(at.Y);
    hint.setLeft(at.X + 2);
    hint.setTop(at.Y + 2);
    hint.setVisible(true);
}

void Treport1::EditImage1Click(forms::TObject*) {
    auto* image = dynamic_cast<forms::TImage*>(CurrentElement);
    if (!image) return;
    const forms::TPoint at = paperwork::storedPosition(*activeSection().Shapeend, *image);
    report5->prepareExisting(*image, at.X, at.Y);
    if (report5->ShowModal() == forms::mrOk) report5->OKroutine();
}

// Parking frees the slot; the picture stays until an insert takes the slot again.
void Treport1::DeleteImage1Click(forms::TObject*) {
    if (auto* image = dynamic_cast<forms::TImage*>(CurrentElement)) image->setTop(paperwork::kParkedTop);
}
