#pragma once

#include "forms/form.h"

#include <string>

namespace forms {
class TButton;
class TEdit;
class TImage;
class TLabel;
class TOpenDialog;
class TShape;
}  // namespace forms

// "Image Properties": the designer's image dialog, shown modally by "Insert Image..." (mode "new":
// a file must be chosen, the position fields fixed at "0") and by "Edit Image..." (mode
// "existing": the file is optional, the position editable). The opener presets the fields, and
// after OK calls OKroutine, which applies the dialog to the designer's CurrentElement. Positions
// are unscrolled canvas pixels of the active section.
class Treport5 : public forms::TForm {
public:
    explicit Treport5(forms::TComponent* owner);

    // "File...": loads the chosen picture into Image1 and its thumbnail; a file that does not load
    // is told and changes nothing.
    void Button3Click(forms::TObject* Sender);
    // The checks of "OK"; closes the dialog with OK when they pass.
    void Button1Click(forms::TObject* Sender);
    // Applies position, size and picture to the designer's CurrentElement, a pool image.
    void OKroutine();

    // Prepares the dialog for a new image: no file, the pictures empty, the position "0" and fixed.
    void prepareNew();
    // Prepares the dialog for an existing image: its picture, natural size and position.
    void prepareExisting(const forms::TImage& image, int storedLeft, int storedTop);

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
    void wire();
    // Image1 and the thumbnail show the picture now in Image1; Edit3 and Edit4 take its size.
    void showPicture();
    // The file chosen in this showing, "" while none has loaded.
    std::string chosenFile_;
};

extern Treport5* report5;
