/*
 * Asks whether a changed sheet is saved and hands the answer on as text in Label2. Yes and No
 * store their text and then close the job window, whose FormCloseQuery reads it while Close is
 * still running; Cancel stores its text without closing anything.
 */
#include "windows/job/form1d.h"

#include "forms/canvas.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "windows/job/form1b.h"

Tform1d* form1d = nullptr;

namespace {

// The question mark of a confirmation: white on a blue disc.
void drawQuestionIcon(forms::TImage& image) {
    // The white square goes first, so the corners outside the disc stay white.
    forms::TCanvas& canvas = image.Canvas();
    canvas.Brush.Color = forms::clWhite;
    canvas.Pen.Color = forms::clWhite;
    canvas.Rectangle(0, 0, 32, 32);
    canvas.Brush.Color = forms::clBlue;
    canvas.Pen.Color = forms::clNavy;
    canvas.Ellipse(1, 1, 31, 31);
    // With a clear brush the text is drawn without a filled box behind it, leaving the blue
    // visible around the question mark.
    canvas.Brush.Style = forms::TBrushStyle::bsClear;
    canvas.Font = {"Tahoma", 16, forms::fsBold, forms::clWhite};
    canvas.TextOut(10, 3, "?");
}

}  // namespace

Tform1d::Tform1d(forms::TComponent* owner) : forms::TForm(owner, "Tform1d", "form1d") {
    setCaption("Confirm");
    SetBounds(0, 0, 330, 120);
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);

    Image1 = ui_.place<forms::TImage>(this, "Image1", 16, 16, 32, 32);
    drawQuestionIcon(*Image1);
    Label1 = ui_.label(this, "Label1", "Do you want to save the file?", 64, 26);

    Button1 = ui_.button(this, "Button1", "Yes", 72, 64);
    Button2 = ui_.button(this, "Button2", "No", 156, 64);
    Button3 = ui_.button(this, "Button3", "Cancel", 240, 64);
    Button1->setModalResult(forms::mrYes);
    Button2->setModalResult(forms::mrNo);
    Button3->setModalResult(forms::mrCancel);

    Label2 = ui_.label(this, "Label2", "", 8, 100, 100);
    Label2->setVisible(false);
    wire();
}

void Tform1d::wire() {
    OnShow = forms::handler(this, &Tform1d::FormShow);
    Button1->OnClick = forms::handler(this, &Tform1d::Button1Click);
    Button2->OnClick = forms::handler(this, &Tform1d::Button2Click);
    Button3->OnClick = forms::handler(this, &Tform1d::Button3Click);
}

// The job window hid itself before the prompt opened; it shows again beside it.
void Tform1d::FormShow(forms::TObject*) { Form1b->Show(); }

void Tform1d::Button1Click(forms::TObject*) {
    // Must be set before Close: sheetMayGo would meet an empty caption and ask its own question.
    // The text has to equal kAnswerSave exactly, as other nonempty text refuses the close.
    Label2->setCaption("form1dsave");
    Form1b->Close();
}

void Tform1d::Button2Click(forms::TObject*) {
    // sheetMayGo returns true for this text without calling saveroutine, so the sheet closes with
    // its changes unsaved.
    Label2->setCaption("form1dno");
    Form1b->Close();
}

void Tform1d::Button3Click(forms::TObject*) { Label2->setCaption("form1dcancel"); }
