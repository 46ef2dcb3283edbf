#pragma once

#include "forms/form.h"

#include <string>

namespace forms {
class TButton;
class TControl;
class TEdit;
class TImage;
class TLabel;
class TOpenDialog;
class TShape;
}  // namespace forms

namespace paperwork {

// What sets the designer's "Image Properties" apart from the preview's: which position row stands
// on top, and the words of the missing-file message.
struct ImageDialogStyle {
    bool topRowFirst = false;
    const char* noFileMessage = "";
};

// "Image Properties", the dialog of a picture on a graphic page, shown modally by "Insert Image..."
// (mode "new": a file must be chosen, the position fields fixed at "0") and by "Edit Image..."
// (mode "existing": the file is optional, the position editable). The opener presets the fields and
// after OK calls the window's OKroutine. Positions are unscrolled canvas pixels from the page's
// origin. The designer's Treport5 and the preview's Treport5p are this dialog.
class ImagePropertiesDialog : public forms::TForm {
public:
    ImagePropertiesDialog(forms::TComponent* owner, std::string className, std::string name,
                          const ImageDialogStyle& style);

    // "File...": loads the chosen picture into Image1 and its thumbnail; a file that does not load
    // is told and changes nothing.
    void Button3Click(forms::TObject* Sender);
    // The checks of "OK"; closes the dialog with OK when they pass.
    void Button1Click(forms::TObject* Sender);

    // Prepares the dialog for a new image: no file, the pictures empty, the position "0" and fixed.
    void prepareNew();
    // Prepares the dialog for an existing image: its picture, natural size and position.
    void prepareExisting(const forms::TImage& image, int storedLeft, int storedTop);
    // Gives the image the entered position (from the origin marker), the picture's size and a copy
    // of the picture.
    void applyTo(forms::TImage& image, const forms::TControl& origin) const;
    // The entered fields as numbers: Edit2 left, Edit1 top, Edit3 width, Edit4 height.
    int enteredLeft() const;
    int enteredTop() const;
    int enteredWidth() const;
    int enteredHeight() const;

    forms::TLabel* Label2 = nullptr;  // "Left Position (in screen pixels):"
    forms::TEdit* Edit2 = nullptr;
    forms::TLabel* Label1 = nullptr;  // "Top Position (in screen pixels):"
    forms::TEdit* Edit1 = nullptr;
    forms::TButton* Button3 = nullptr;
    forms::TShape* Shape1 = nullptr;  // the thumbnail's frame
    forms::TImage* Image2 = nullptr;  // the thumbnail, stretched
    forms::TImage* Image1 = nullptr;  // the full picture, outside the visible area
    // The picture's natural width and height, and the mode "new" or "existing"; all hidden.
    forms::TEdit* Edit3 = nullptr;
    forms::TEdit* Edit4 = nullptr;
    forms::TLabel* Label5 = nullptr;
    forms::TButton* Button1 = nullptr;
    forms::TButton* Button2 = nullptr;
    forms::TOpenDialog* OpenDialog1 = nullptr;

private:
    void buildPositionRow(bool top, int row);
    void wire();
    // Image1 and the thumbnail show the picture now in Image1; Edit3 and Edit4 take its size.
    void showPicture();
    ImageDialogStyle style_;
    // The file chosen in this showing, "" while none has loaded.
    std::string chosenFile_;
};

}  // namespace paperwork
