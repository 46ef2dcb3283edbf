#pragma once

#include "forms/ext_controls.h"
#include "forms/form.h"
#include "forms/types.h"

#include <string>

namespace forms {
class TButton;
class TCheckBox;
class TColorDialog;
class TComboBox;
class TControl;
class TEdit;
class TGroupBox;
class TLabel;
class TShape;
class TWinControl;
}  // namespace forms

namespace paperwork {

// "Shape Properties": adds and edits a captioned shape of a graphic page. The designer's Treport17
// and the preview's Treport17p are this dialog: their openers preset it (presetKind and presetNew
// for a new shape, fillFrom for an existing one), show it modally and after OK call the window's
// OKroutine. A live preview shows the shape and its caption as they will look. The caption tells
// the mode: "Add <kind>" or "Edit <kind>".
class ShapePropertiesDialog : public forms::TForm {
public:
    ShapePropertiesDialog(forms::TComponent* owner, std::string className, std::string name);

    void FormShow(forms::TObject* Sender);
    void ComboBox1Change(forms::TObject* Sender);
    void Edit2Change(forms::TObject* Sender);
    void Edit1Exit(forms::TObject* Sender);
    void Edit2Exit(forms::TObject* Sender);
    void Edit5Change(forms::TObject* Sender);
    void ComboBox4Change(forms::TObject* Sender);
    void ComboBox5Change(forms::TObject* Sender);
    void ComboBox6Change(forms::TObject* Sender);
    void ComboBox2Change(forms::TObject* Sender);
    void ComboBox3Change(forms::TObject* Sender);
    void CheckBox1Click(forms::TObject* Sender);
    void CheckBox2Click(forms::TObject* Sender);
    void Button5Click(forms::TObject* Sender);
    void Button4Click(forms::TObject* Sender);
    void Button6Click(forms::TObject* Sender);
    void Button3Click(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);
    // Sizes and centres the sample shape from the width and height fields, after their checks.
    void refresh();
    // Places the sample caption on the sample shape by the alignment.
    void redlab();
    // The shape buttons' presets: the kind, its caption "Add <kind>" and the height field (fixed for
    // a circle); then the fields of a new shape: at the origin, 100 x 50 (a circle 100 x 100), a
    // border of 2, black on white, "Sample Text" in the settings' default report font and size.
    void presetKind(forms::TShapeType kind);
    void presetNew();
    // The fields of an existing shape and its caption; stored is its position from the origin.
    void fillFrom(const forms::TShape& shape, const forms::TLabel& caption, forms::TPoint stored);
    // Writes the dialog into a shape and its caption (none: the shape alone), placed from the origin
    // marker; the caption stands on the shape by its alignment.
    void applyTo(forms::TShape& shape, forms::TLabel* caption, const forms::TControl& origin) const;
    // The caption's style by the four style boxes, and the border size (1 while it is no number).
    forms::TFontStyles captionStyle() const;
    int borderSize() const;

    forms::TLabel* Label5 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;  // the kind
    forms::TLabel* Label2 = nullptr;
    forms::TEdit* Edit2 = nullptr;  // width
    forms::TLabel* Label1 = nullptr;
    forms::TEdit* Edit1 = nullptr;  // height
    forms::TLabel* Label3 = nullptr;
    forms::TEdit* Edit3 = nullptr;  // left, from the section's origin
    forms::TLabel* Label4 = nullptr;
    forms::TEdit* Edit4 = nullptr;  // top, from the section's origin
    forms::TLabel* Label6 = nullptr;
    forms::TComboBox* ComboBox2 = nullptr;  // border size
    forms::TButton* Button4 = nullptr;      // "Border Color..."
    forms::TShape* Shape3 = nullptr;
    forms::TButton* Button6 = nullptr;  // "Fill Color..."
    forms::TShape* Shape4 = nullptr;
    forms::TLabel* Label10 = nullptr;
    forms::TComboBox* ComboBox3 = nullptr;  // fill style
    forms::TCheckBox* CheckBox1 = nullptr;  // "Include Text"
    forms::TLabel* Label9 = nullptr;
    forms::TEdit* Edit5 = nullptr;  // the caption
    forms::TLabel* Label12 = nullptr;
    forms::TComboBox* ComboBox4 = nullptr;  // its font
    forms::TLabel* Label13 = nullptr;
    forms::TComboBox* ComboBox5 = nullptr;  // its size
    forms::TLabel* Label7 = nullptr;
    forms::TComboBox* ComboBox6 = nullptr;  // its alignment
    forms::TButton* Button5 = nullptr;      // "Font Color..."
    forms::TShape* Shape8 = nullptr;
    forms::TCheckBox *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr, *CheckBox5 = nullptr;
    forms::TGroupBox* GroupBox2 = nullptr;  // "Preview:"
    forms::TShape* Shape2 = nullptr;        // the sample shape
    forms::TLabel* Label8 = nullptr;        // the sample caption
    forms::TLabel* Label24 = nullptr;
    forms::TButton* Button3 = nullptr;  // "Refresh"
    forms::TButton* Button1 = nullptr;
    forms::TButton* Button2 = nullptr;
    forms::TColorDialog* ColorDialog1 = nullptr;  // caption colour
    forms::TColorDialog* ColorDialog2 = nullptr;  // border colour
    forms::TColorDialog* ColorDialog3 = nullptr;  // fill colour

private:
    void buildShape();
    void buildCaption();
    void buildPreview();
    void wire();
    // The sample caption takes the size of its text.
    void fitSample();
    // The sample caption's background: the fill colour for a solid fill, else white.
    void sampleBackground();
    static void complain(const char* message, forms::TWinControl* focus);
};

}  // namespace paperwork
