/*
 * Lays out the image dialog, loads a picture into it and writes the result onto an image of a
 * page. One of the two prepare methods runs before the dialog is shown; Button3Click may then
 * replace the picture, and Button1Click closes with OK once its checks pass. Image1 holds the
 * working picture, and showPicture derives the thumbnail and the hidden size fields from it, which
 * applyTo later reads back. chosenFile_ and the hidden Label5 carry the state the OK check depends
 * on.
 */
#include "windows/graphic/report5_dialog.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/picture_fit.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "paperwork/graphic/page_geometry.h"
#include "paperwork/graphic/picture_file.h"
#include "rtl/errors.h"
#include "rtl/numbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace paperwork {

namespace {

constexpr int kThumbLeft = 229;
constexpr int kThumbTop = 9;
constexpr int kRowStep = 46;

// An entered position plus the origin's offset, kept inside the range of a coordinate.
int offsetBy(int entered, int offset) {
    // The sum is made in 64 bits, as an int sum could overflow before the clamp: 2147483647
    // entered with an offset of 5 stays 2147483647.
    const std::int64_t at = std::int64_t{entered} + offset;
    return static_cast<int>(
        std::clamp<std::int64_t>(at, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool isWholeNumber(const std::string& text) {
    int value = 0;
    return rtl::TryStrToInt(text, value);
}

// Meant for text that has passed isWholeNumber or was written by the dialog itself, since a failed
// conversion is not reported.
int numberIn(const forms::TEdit& edit) {
    int value = 0;
    rtl::TryStrToInt(edit.Text(), value);
    return value;
}

}  // namespace

ImagePropertiesDialog::ImagePropertiesDialog(forms::TComponent* owner, std::string className, std::string name,
                                             const ImageDialogStyle& style)
    : forms::TForm(owner, std::move(className), std::move(name)), style_(style) {
    setCaption("Image Properties");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 382, 182);

    const forms::layout::Builder ui(*this);
    // The flag is passed once as it is and once negated, so both rows are built exactly once. With
    // topRowFirst false, row 0 is the left position and row 1 the top position.
    buildPositionRow(style.topRowFirst, 0);
    buildPositionRow(!style.topRowFirst, 1);
    Button3 = ui.button(this, "Button3", "File...", 8, 108);
    // The frame is one pixel larger than the thumbnail on each side, hence the minus 1 and plus 2.
    Shape1 = ui.place<forms::TShape>(this, "Shape1", kThumbLeft - 1, kThumbTop - 1, forms::kThumbnailWidth + 2,
                                     forms::kThumbnailHeight + 2);
    Shape1->setBrush({forms::clWhite, forms::TBrushStyle::bsSolid});
    Image2 =
        ui.place<forms::TImage>(this, "Image2", kThumbLeft, kThumbTop, forms::kThumbnailWidth, forms::kThumbnailHeight);
    Image2->setStretch(true);
    // Placed at 400 on a form 382 wide, so the full picture is held but not seen.
    Image1 = ui.place<forms::TImage>(this, "Image1", 400, 0, 100, 100);
    Edit3 = ui.edit(this, "Edit3", 100, 28, 48);
    Edit4 = ui.edit(this, "Edit4", 100, 74, 48);
    Label5 = ui.label(this, "Label5", "new", 100, 112);
    // These three store state rather than show it: the picture's size and the mode, read back by
    // applyTo and Button1Click.
    forms::setVisible({Edit3, Edit4, Label5}, false);
    Button1 = ui.button(this, "Button1", "OK", 216, 146);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 298, 146);
    Button2->setCancel(true);
    // Cancel closes through its own modal result; OK has none here, because Button1Click must run
    // its checks first.
    Button2->setModalResult(forms::mrCancel);

    OpenDialog1 = create<forms::TOpenDialog>("OpenDialog1");
    OpenDialog1->Title = "Image File Name";
    OpenDialog1->Filter = "Picture Files (*.bmp;*.jpg;*.jpeg)|*.bmp;*.jpg;*.jpeg|Bitmap Files (*.bmp)|*.bmp";
    wire();
}

void ImagePropertiesDialog::buildPositionRow(bool top, int row) {
    const forms::layout::Builder ui(*this);
    // Row 0 starts at 12 and row 1 at 58, which puts their fields at 28 and 74.
    const int y = 12 + kRowStep * row;
    if (top) {
        Label1 = ui.label(this, "Label1", "Top Position (in screen pixels):", 8, y);
        Edit1 = ui.edit(this, "Edit1", 8, y + 16, 60, "0");
    } else {
        Label2 = ui.label(this, "Label2", "Left Position (in screen pixels):", 8, y);
        Edit2 = ui.edit(this, "Edit2", 8, y + 16, 60, "0");
    }
}

void ImagePropertiesDialog::wire() {
    Button3->OnClick = forms::handler(this, &ImagePropertiesDialog::Button3Click);
    Button1->OnClick = forms::handler(this, &ImagePropertiesDialog::Button1Click);
}

void ImagePropertiesDialog::prepareNew() {
    Label5->setCaption("new");
    chosenFile_.clear();
    OpenDialog1->FileName.clear();
    forms::setEnabled({Edit1, Edit2, Label1, Label2}, false);
    Edit1->setText("0");
    Edit2->setText("0");
    Image1->Picture().Clear();
    Image2->Picture().Clear();
}

void ImagePropertiesDialog::prepareExisting(const forms::TImage& image, int storedLeft, int storedTop) {
    Label5->setCaption("existing");
    chosenFile_.clear();
    OpenDialog1->FileName.clear();
    Image1->setStretch(false);
    // The picture goes into Image1 first, because showPicture takes everything it shows from
    // there.
    Image1->Picture().Assign(image.Picture());
    showPicture();
    Edit2->setText(std::to_string(storedLeft));
    Edit1->setText(std::to_string(storedTop));
    forms::setEnabled({Edit1, Edit2, Label1, Label2}, true);
}

// The picture loads whole before anything changes, so a damaged file leaves the picture, the
// thumbnail and the fields as they were.
void ImagePropertiesDialog::Button3Click(forms::TObject*) {
    if (!OpenDialog1->Execute()) return;
    // Stretching is off during the load; the former setting is kept so that a failed load can put
    // it back.
    const bool stretched = Image1->Stretch();
    Image1->setStretch(false);
    if (!loadReportPicture(Image1->Picture(), OpenDialog1->FileName)) {
        Image1->setStretch(stretched);
        // The file dialog now holds the name that failed to load. Going back to chosenFile_ keeps
        // the name in step with the picture still shown.
        OpenDialog1->FileName = chosenFile_;
        return;
    }
    chosenFile_ = OpenDialog1->FileName;
    showPicture();
}

void ImagePropertiesDialog::showPicture() {
    const forms::TPicture& picture = Image1->Picture();
    const int width = picture.Width();
    const int height = picture.Height();
    Image2->Picture().Assign(picture);
    const forms::ThumbnailSize thumb = forms::fitThumbnail(width, height);
    // The thumbnail keeps its corner and changes size with the picture, so it may fill less than
    // the frame.
    Image2->SetBounds(Image2->Left(), Image2->Top(), thumb.width, thumb.height);
    Edit3->setText(std::to_string(width));
    Edit4->setText(std::to_string(height));
    // Image1 takes the natural size before stretching is switched on, so the picture is held at
    // its own scale.
    Image1->SetBounds(Image1->Left(), Image1->Top(), width, height);
    Image1->setStretch(true);
}

// The file rule is checked whatever the positions gave, so a new image without a file is told even
// after a position message; the position messages stop at the first.
void ImagePropertiesDialog::Button1Click(forms::TObject*) {
    bool ok = true;
    if (!isWholeNumber(Edit1->Text())) {
        forms::errorBox("Invalid Input for Top Position");
        Edit1->SetFocus();
        ok = false;
    } else if (!isWholeNumber(Edit2->Text())) {
        forms::errorBox("Invalid Input for Left Position");
        Edit2->SetFocus();
        ok = false;
    }
    // An existing image already has a picture, so the missing file matters in mode "new" alone.
    if (chosenFile_.empty() && Label5->Caption() == "new") {
        forms::errorBox(style_.noFileMessage);
        Button3->SetFocus();
        ok = false;
    }
    if (ok) setModalResult(forms::mrOk);
}

int ImagePropertiesDialog::enteredLeft() const { return numberIn(*Edit2); }
int ImagePropertiesDialog::enteredTop() const { return numberIn(*Edit1); }
int ImagePropertiesDialog::enteredWidth() const { return numberIn(*Edit3); }
int ImagePropertiesDialog::enteredHeight() const { return numberIn(*Edit4); }

void ImagePropertiesDialog::applyTo(forms::TImage& image, const forms::TControl& origin) const {
    // The marker's distance from its home position is added to the entered value. If it stands 30
    // pixels left of kOriginLeft, an entered 100 becomes 70 on the canvas.
    image.SetBounds(offsetBy(enteredLeft(), origin.Left() - paperwork::kOriginLeft),
                    offsetBy(enteredTop(), origin.Top() - paperwork::kOriginTop),
                    enteredWidth(), enteredHeight());
    image.Picture().Assign(Image1->Picture());
}

}  // namespace paperwork
