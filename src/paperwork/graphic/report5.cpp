/*
 * Collects a picture and a position for one image of the report design, then applies them.
 * prepareNew or prepareExisting resets the dialog before it is shown, Button3Click may load
 * another picture, Button1Click validates, and OKroutine copies the result to report1's
 * CurrentElement. Image1 carries the picture through these steps, while hidden controls hold its
 * size and the mode text. chosenFile_ is filled only after a successful load, which is how a new
 * image without a file is recognised at OK.
 */
#include "paperwork/graphic/report5.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/picture_fit.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "paperwork/graphic/report1.h"
#include "rtl/errors.h"
#include "rtl/numbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

Treport5* report5 = nullptr;

namespace {

constexpr int kThumbLeft = 229;
constexpr int kThumbTop = 9;

// An entered position plus the origin's offset, kept inside the range of a coordinate.
int offsetBy(int entered, int offset) {
    // The sum is made in 64 bits because 2147483647 plus 100 would overflow an int; here it is
    // clamped back to 2147483647.
    const std::int64_t at = std::int64_t{entered} + offset;
    return static_cast<int>(
        std::clamp<std::int64_t>(at, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool isWholeNumber(const std::string& text) {
    int value = 0;
    return rtl::TryStrToInt(text, value);
}

}  // namespace

Treport5::Treport5(forms::TComponent* owner) : forms::TForm(owner, "Treport5", "report5") {
    setCaption("Image Properties");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 382, 182);

    const forms::layout::Builder ui(*this);
    Label2 = ui.label(this, "Label2", "Left Position (in screen pixels):", 8, 12);
    Edit2 = ui.edit(this, "Edit2", 8, 28, 60, "0");
    Label1 = ui.label(this, "Label1", "Top Position (in screen pixels):", 8, 58);
    Edit1 = ui.edit(this, "Edit1", 8, 74, 60, "0");
    Button3 = ui.button(this, "Button3", "File...", 8, 108);
    // The frame starts one pixel left of and above the thumbnail and is two pixels larger, which
    // leaves a one-pixel border around it at full size.
    Shape1 = ui.place<forms::TShape>(this, "Shape1", kThumbLeft - 1, kThumbTop - 1, forms::kThumbnailWidth + 2,
                                     forms::kThumbnailHeight + 2);
    Shape1->setBrush({forms::clWhite, forms::TBrushStyle::bsSolid});
    Image2 =
        ui.place<forms::TImage>(this, "Image2", kThumbLeft, kThumbTop, forms::kThumbnailWidth, forms::kThumbnailHeight);
    Image2->setStretch(true);
    Image1 = ui.place<forms::TImage>(this, "Image1", 400, 0, 100, 100);
    Edit3 = ui.edit(this, "Edit3", 100, 28, 48);
    Edit4 = ui.edit(this, "Edit4", 100, 74, 48);
    Label5 = ui.label(this, "Label5", "new", 100, 112);
    forms::setVisible({Edit3, Edit4, Label5}, false);
    Button1 = ui.button(this, "Button1", "OK", 216, 146);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 298, 146);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);

    OpenDialog1 = create<forms::TOpenDialog>("OpenDialog1");
    OpenDialog1->Title = "Image File Name";
    OpenDialog1->Filter = "Picture Files (*.bmp;*.jpg;*.jpeg)|*.bmp;*.jpg;*.jpeg|Bitmap Files (*.bmp)|*.bmp";
    wire();
}

void Treport5::wire() {
    Button3->OnClick = forms::handler(this, &Treport5::Button3Click);
    Button1->OnClick = forms::handler(this, &Treport5::Button1Click);
}

// Both the kept name and the dialog's file name are cleared, so a file picked in an earlier
// showing cannot pass as this image's choice.
void Treport5::prepareNew() {
    Label5->setCaption("new");
    chosenFile_.clear();
    OpenDialog1->FileName.clear();
    forms::setEnabled({Edit1, Edit2, Label1, Label2}, false);
    Edit1->setText("0");
    Edit2->setText("0");
    Image1->Picture().Clear();
    Image2->Picture().Clear();
}

// The design's image is read here and not written; its picture and bounds change when OKroutine
// runs, so a cancel leaves it as it was.
void Treport5::prepareExisting(const forms::TImage& image, int storedLeft, int storedTop) {
    Label5->setCaption("existing");
    chosenFile_.clear();
    OpenDialog1->FileName.clear();
    // Stretching stays off while the picture changes; showPicture turns it on again once the
    // control has the picture's size.
    Image1->setStretch(false);
    Image1->Picture().Assign(image.Picture());
    showPicture();
    Edit2->setText(std::to_string(storedLeft));
    Edit1->setText(std::to_string(storedTop));
    forms::setEnabled({Edit1, Edit2, Label1, Label2}, true);
}

// The picture loads whole before anything changes, so a damaged file leaves the picture, the
// thumbnail and the fields as they were.
void Treport5::Button3Click(forms::TObject*) {
    if (!OpenDialog1->Execute()) return;
    const bool stretched = Image1->Stretch();
    Image1->setStretch(false);
    try {
        Image1->Picture().LoadFromFile(OpenDialog1->FileName);
    } catch (const rtl::Exception&) {
        Image1->setStretch(stretched);
        // The file dialog may still hold the rejected name; going back to the last loaded file
        // keeps FileName and chosenFile_ the same.
        OpenDialog1->FileName = chosenFile_;
        forms::MessageDlg("There is a problem reading the Image File", forms::TMsgDlgType::mtWarning, forms::mbOK);
        return;
    }
    chosenFile_ = OpenDialog1->FileName;
    showPicture();
}

void Treport5::showPicture() {
    const forms::TPicture& picture = Image1->Picture();
    const int width = picture.Width();
    const int height = picture.Height();
    Image2->Picture().Assign(picture);
    const forms::ThumbnailSize thumb = forms::fitThumbnail(width, height);
    // The bounds are set anew for the picture just loaded, since Image2 stretches its content to
    // whatever size it has.
    Image2->SetBounds(Image2->Left(), Image2->Top(), thumb.width, thumb.height);
    Edit3->setText(std::to_string(width));
    Edit4->setText(std::to_string(height));
    Image1->SetBounds(Image1->Left(), Image1->Top(), width, height);
    Image1->setStretch(true);
}

// The file rule is checked whatever the positions gave, so a new image without a file is told even
// after a position message; the position messages stop at the first.
void Treport5::Button1Click(forms::TObject*) {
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
    // In mode "existing" the picture already stands in Image1, so an empty chosenFile_ is
    // accepted.
    if (chosenFile_.empty() && Label5->Caption() == "new") {
        forms::errorBox("No image file has been selected");
        Button3->SetFocus();
        ok = false;
    }
    if (ok) setModalResult(forms::mrOk);
}

void Treport5::OKroutine() {
    auto* image = dynamic_cast<forms::TImage*>(report1->CurrentElement);
    if (!image) return;
    const forms::TControl& origin = *report1->activeSection().Shapeend;
    int left = 0, top = 0, width = 0, height = 0;
    rtl::TryStrToInt(Edit2->Text(), left);
    rtl::TryStrToInt(Edit1->Text(), top);
    rtl::TryStrToInt(Edit3->Text(), width);
    rtl::TryStrToInt(Edit4->Text(), height);
    // With origin.Left() at 250 the offset is -30, so an entered 100 becomes 70. Width and height
    // come from the hidden fields, so the image takes the picture's natural size.
    image->SetBounds(offsetBy(left, origin.Left() - 280), offsetBy(top, origin.Top() - 1180), width, height);
    image->Picture().Assign(Image1->Picture());
}
