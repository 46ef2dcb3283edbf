#pragma once

#include "forms/form.h"

#include <string>

namespace forms {
class TButton;
class TCheckBox;
class TColorDialog;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TShape;
class TWinControl;
}  // namespace forms

// "Shape Properties": adds and edits a captioned shape of the designer. The shape buttons of the
// section toolbars (Treport1::launchshape) and the shape items of the canvas and caption menus
// (Treport1::EditRectangle1Click) fill it and show it modally; after OK they call OKroutine, which
// writes it into the designer's CurrentElement and its caption. A live preview shows the shape and
// its caption as they will look. The caption tells the mode: "Add <kind>" or "Edit <kind>".
class Treport17 : public forms::TForm {
public:
    explicit Treport17(forms::TComponent* owner);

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
    // Applies the dialog to the designer's CurrentElement (a pool shape of the active section) and
    // its caption label, which is placed on the shape.
    void OKroutine();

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

extern Treport17* report17;
