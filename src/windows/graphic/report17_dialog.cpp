/*
 * Edits the kind, size, position, border, fill and caption of a shape beside a live sample. The
 * window is filled before showing, by presetNew and presetKind for a new shape or by fillFrom for
 * an existing one. FormShow then brings the sample into line, the change handlers keep it so,
 * Button1Click checks the entries, and applyTo writes them to the real shape. Each colour is held
 * in a colour dialog, a swatch and the sample at once, so code that sets one must set the others.
 */
#include "windows/graphic/report17_dialog.h"

#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/caption_placement.h"
#include "paperwork/graphic/page_geometry.h"
#include "paperwork/graphic/shape_properties.h"
#include "rtl/numbers.h"
#include "startup/job_file_check.h"
#include "windows/settings/form4.h"

namespace paperwork {

namespace {

constexpr int kLabelLeft = 8;
constexpr int kFieldLeft = 160;
constexpr int kFieldWidth = 150;
constexpr int kRow = 26;
constexpr int kPreviewLeft = 328;

// Returns the fallback explicitly when the text is no whole number, so the result does not depend
// on what a failed conversion leaves in value: "12" gives 12, "abc" gives the fallback.
int number(const std::string& text, int fallback) {
    int value = fallback;
    return rtl::TryStrToInt(text, value) ? value : fallback;
}

// A swatch is storage as well as display: applyTo reads the border, fill and font colours back
// from the brushes of Shape3, Shape4 and Shape8.
forms::TShape* swatch(const forms::layout::Builder& ui, forms::TWinControl* parent, const char* name, int left, int top,
                      forms::TColor colour) {
    auto* s = ui.place<forms::TShape>(parent, name, left, top, 40, 21);
    s->setBrush({colour, forms::TBrushStyle::bsSolid});
    return s;
}

}  // namespace

ShapePropertiesDialog::ShapePropertiesDialog(forms::TComponent* owner, std::string className, std::string name)
    : forms::TForm(owner, std::move(className), std::move(name)) {
    setCaption("Shape Properties");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 680, 480);
    buildShape();
    buildCaption();
    buildPreview();
    // The handlers are connected last, so the starting values set while building cannot run them
    // against controls that do not exist yet.
    wire();
}

void ShapePropertiesDialog::buildShape() {
    const forms::layout::Builder ui(*this);
    int top = 8;
    // Places a row's label, moves top on to the next row and returns the top of the present one
    // for the field. The first call puts the label at 12, returns 8 and leaves top at 34. The
    // other arguments of the call that uses it must not read top, since C++ does not fix the order
    // in which arguments are evaluated.
    const auto row = [&](forms::TLabel*& label, const char* name, const char* caption) {
        label = ui.label(this, name, caption, kLabelLeft, top + 4);
        top += kRow;
        return top - kRow;
    };
    std::vector<std::string> kinds;
    for (const ShapeKindName& k : kShapeKindNames) kinds.emplace_back(k.name);
    ComboBox1 =
        ui.combo(this, "ComboBox1", kFieldLeft, row(Label5, "Label5", "Shape Type:"), kFieldWidth, kinds, "Rectangle");
    // Edit2 is the width and Edit1 the height, against the order of their numbers; the labels
    // follow the same pattern.
    Edit2 = ui.edit(this, "Edit2", kFieldLeft, row(Label2, "Label2", "Width: (In Screen Pixels) *:"), 60, "100");
    Edit1 = ui.edit(this, "Edit1", kFieldLeft, row(Label1, "Label1", "Height (In Screen Pixels) *:"), 60, "50");
    Edit3 = ui.edit(this, "Edit3", kFieldLeft, row(Label3, "Label3", "Left (In Screen Pixels) *:"), 60, "0");
    Edit4 = ui.edit(this, "Edit4", kFieldLeft, row(Label4, "Label4", "Top (In Screen Pixels) *:"), 60, "0");
    // Red marks the fields meant by the "* Mandatory Fields" note, Label24.
    for (forms::TLabel* l : {Label2, Label1, Label3, Label4}) l->setFontColor(forms::clRed);
    ComboBox2 = ui.combo(this, "ComboBox2", kFieldLeft, row(Label6, "Label6", "Border Size:"), 60,
                         forms::layout::numberItems(1, 8), "2");
    Button4 = ui.button(this, "Button4", "Border Color...", kLabelLeft, top, 100);
    Shape3 = swatch(ui, this, "Shape3", kFieldLeft, top + 2, forms::clBlack);
    top += 30;
    Button6 = ui.button(this, "Button6", "Fill Color...", kLabelLeft, top, 100);
    Shape4 = swatch(ui, this, "Shape4", kFieldLeft, top + 2, forms::clWhite);
    top += 30;
    std::vector<std::string> fills;
    for (const FillStyleName& f : kFillStyleNames) fills.emplace_back(f.name);
    ComboBox3 = ui.combo(this, "ComboBox3", kFieldLeft, row(Label10, "Label10", "Style:"), kFieldWidth, fills, "Solid");
    ColorDialog2 = create<forms::TColorDialog>("ColorDialog2");
    ColorDialog3 = create<forms::TColorDialog>("ColorDialog3");
    // Matches the white of Shape4 from the start, because sampleBackground and applyTo take the
    // caption's background from this dialog and not from the swatch.
    ColorDialog3->Color = forms::clWhite;
}

void ShapePropertiesDialog::buildCaption() {
    const forms::layout::Builder ui(*this);
    // A fixed start below the shape fields, which end at 250: six rows of 26 from 8, two button
    // rows of 30 and one more row. One further row would still fit above 300, two would not.
    int top = 300;
    CheckBox1 = ui.check(this, "CheckBox1", "Include Text", kLabelLeft, top, 120);
    CheckBox1->setChecked(true);
    top += 24;
    Label9 = ui.label(this, "Label9", "Text:", kLabelLeft, top + 4);
    Edit5 = ui.edit(this, "Edit5", 80, top, 230, "Sample Text");
    top += kRow;
    Label12 = ui.label(this, "Label12", "Font:", kLabelLeft, top + 4);
    // The list stays empty here; FormShow fills it with the fonts on offer.
    ComboBox4 = ui.combo(this, "ComboBox4", 80, top, 230);
    top += kRow;
    Label13 = ui.label(this, "Label13", "Font Size:", kLabelLeft, top + 4);
    ComboBox5 = ui.combo(this, "ComboBox5", 80, top, 60,
                         {"10", "11", "12", "13", "14", "16", "18", "20", "22", "24", "26", "28", "30", "32", "34",
                          "36", "48", "56", "72"},
                         "10");
    Label7 = ui.label(this, "Label7", "Alignment:", 160, top + 4);
    ComboBox6 = ui.combo(this, "ComboBox6", 220, top, 90, {"Left", "Center", "Right"}, "Center");
    top += kRow;
    Button5 = ui.button(this, "Button5", "Font Color...", kLabelLeft, top, 100);
    Shape8 = swatch(ui, this, "Shape8", 120, top + 2, forms::clBlack);
    top += 30;
    CheckBox2 = ui.check(this, "CheckBox2", "Bold", kLabelLeft, top, 70);
    CheckBox3 = ui.check(this, "CheckBox3", "Italic", 80, top, 70);
    CheckBox4 = ui.check(this, "CheckBox4", "Underline", 152, top, 80);
    CheckBox5 = ui.check(this, "CheckBox5", "Strikeout", 236, top, 80);
    ColorDialog1 = create<forms::TColorDialog>("ColorDialog1");
}

void ShapePropertiesDialog::buildPreview() {
    const forms::layout::Builder ui(*this);
    GroupBox2 = ui.group(this, "GroupBox2", "Preview:", kPreviewLeft, 8, kShapePreviewWidth, kShapePreviewHeight);
    GroupBox2->setColor(forms::clWhite);
    Shape2 = ui.place<forms::TShape>(GroupBox2, "Shape2", 118, 75, 100, 50);
    Shape2->setPen({forms::clBlack, 2, forms::TPenStyle::psSolid, forms::TPenMode::pmCopy});
    Shape2->setBrush({forms::clWhite, forms::TBrushStyle::bsSolid});
    Label8 = ui.label(GroupBox2, "Label8", "Sample Text", 130, 94);
    Label8->setColor(forms::clWhite);
    // The sample caption paints its own background, which is why sampleBackground must follow each
    // change of the fill.
    Label8->setTransparent(false);
    Button3 = ui.button(this, "Button3", "Refresh", kPreviewLeft, 216, forms::layout::Builder::kButtonWidth);
    Button3->setFontStyle(forms::fsBold);
    Label24 = ui.label(this, "Label24", "* Mandatory Fields", kPreviewLeft, 256);
    Label24->setFontColor(forms::clRed);
    // This button has no modal result of its own: Button1Click sets it once the entries pass,
    // whereas Cancel closes the window directly.
    Button1 = ui.button(this, "Button1", "OK", 500, 420, forms::layout::Builder::kButtonWidth);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 584, 420, forms::layout::Builder::kButtonWidth);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);
}

void ShapePropertiesDialog::wire() {
    OnShow = forms::handler(this, &ShapePropertiesDialog::FormShow);
    ComboBox1->OnChange = forms::handler(this, &ShapePropertiesDialog::ComboBox1Change);
    Edit2->OnChange = forms::handler(this, &ShapePropertiesDialog::Edit2Change);
    // The sizes are taken up on leaving a field and not at each keystroke, because refresh puts up
    // a message for text it cannot use, such as a half-typed number.
    Edit1->OnExit = forms::handler(this, &ShapePropertiesDialog::Edit1Exit);
    Edit2->OnExit = forms::handler(this, &ShapePropertiesDialog::Edit2Exit);
    Edit5->OnChange = forms::handler(this, &ShapePropertiesDialog::Edit5Change);
    ComboBox4->OnChange = forms::handler(this, &ShapePropertiesDialog::ComboBox4Change);
    ComboBox5->OnChange = forms::handler(this, &ShapePropertiesDialog::ComboBox5Change);
    ComboBox6->OnChange = forms::handler(this, &ShapePropertiesDialog::ComboBox6Change);
    ComboBox2->OnChange = forms::handler(this, &ShapePropertiesDialog::ComboBox2Change);
    ComboBox3->OnChange = forms::handler(this, &ShapePropertiesDialog::ComboBox3Change);
    CheckBox1->OnClick = forms::handler(this, &ShapePropertiesDialog::CheckBox1Click);
    // One handler serves the four boxes, since it reads them all to build the style.
    for (forms::TCheckBox* c : {CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        c->OnClick = forms::handler(this, &ShapePropertiesDialog::CheckBox2Click);
    Button5->OnClick = forms::handler(this, &ShapePropertiesDialog::Button5Click);
    Button4->OnClick = forms::handler(this, &ShapePropertiesDialog::Button4Click);
    Button6->OnClick = forms::handler(this, &ShapePropertiesDialog::Button6Click);
    Button3->OnClick = forms::handler(this, &ShapePropertiesDialog::Button3Click);
    Button1->OnClick = forms::handler(this, &ShapePropertiesDialog::Button1Click);
}

// Shows the message and moves the focus when it can. Returning void lets the handlers report and
// leave in one statement.
void ShapePropertiesDialog::complain(const char* message, forms::TWinControl* focus) {
    forms::MessageDlg(message, forms::TMsgDlgType::mtError, forms::mbOK);
    // A disabled field cannot take the focus, as with Edit1 for a circle or Edit3 and Edit4 for a
    // new shape; a null focus leaves it where it is.
    if (focus && focus->CanFocus()) focus->SetFocus();
}

void ShapePropertiesDialog::FormShow(forms::TObject*) {
    // Kept and put back after the list is replaced, so that the font preset before showing
    // survives.
    const std::string font = ComboBox4->Text();
    ComboBox4->Items().Assign(fontChoices(forms::Screen->Fonts(), Form4->ComboBox29->Text()));
    ComboBox4->setText(font);
    Label8->setFontSize(number(ComboBox5->Text(), Label8->Font().Size));
    // The window caption is the only record of whether a shape is being added. A new one starts at
    // 100 by 50 at each showing, a circle at 100 by 100; an existing one keeps the sizes from
    // fillFrom.
    if (isAddingCaption(Caption())) {
        Edit1->setText(ComboBox1->Text() == "Circle" ? "100" : "50");
        Edit2->setText("100");
    }
    // The order matters: refresh sizes the sample shape, fitSample sizes its caption, and redlab
    // needs both sizes to place the caption.
    refresh();
    fitSample();
    redlab();
    CheckBox1->setChecked(!Edit5->Text().empty());
    // Called directly so that the caption fields are enabled or disabled to match even when the
    // tick has not changed.
    CheckBox1Click(CheckBox1);
}

// Resizes the sample from the width and height fields. On text that is no number, or a size the
// preview cannot hold, it shows a message and the sample keeps its former bounds.
void ShapePropertiesDialog::refresh() {
    int width = 0;
    int height = 0;
    if (!rtl::TryStrToInt(Edit2->Text(), width)) return complain("Invalid Input for Width", Edit2);
    if (!rtl::TryStrToInt(Edit1->Text(), height)) return complain("Invalid Input for Height", Edit1);
    const std::optional<forms::TRect> bounds = shapePreviewBounds(width, height);
    if (!bounds) {
        forms::MessageDlg(kShapePreviewTooLarge, forms::TMsgDlgType::mtInformation, forms::mbOK);
        return;
    }
    // Only the corner comes from the computed bounds; the size is the one entered, so the sample
    // is shown in its real size.
    Shape2->SetBounds(bounds->Left, bounds->Top, width, height);
}

// While the border size is no whole number the caption stays where it is across the sample.
void ShapePropertiesDialog::redlab() {
    int border = 0;
    const bool borderKnown = rtl::TryStrToInt(ComboBox2->Text(), border);
    // Shape2 and Label8 both lie in GroupBox2, so the position computed from this rectangle can be
    // given to the label without conversion.
    const forms::TRect sample{Shape2->Left(), Shape2->Top(), Shape2->Left() + Shape2->Width(),
                              Shape2->Top() + Shape2->Height()};
    // The empty alignment name is how an unreadable border size is passed on; Label8's present
    // left is handed over as the position to keep.
    const forms::TPoint at = shapePreviewCaptionPosition(sample, border, Label8->Width(), Label8->Height(),
                                                         borderKnown ? ComboBox6->Text() : "", Label8->Left());
    Label8->setLeft(at.X);
    Label8->setTop(at.Y);
}

// Sizes the sample caption to its measured text and leaves its corner alone. It must run after a
// change of text or font and before redlab, which places the caption by its size.
void ShapePropertiesDialog::fitSample() {
    const forms::TPoint extent = captionExtent(Label8->Font(), Label8->Caption());
    Label8->SetBounds(Label8->Left(), Label8->Top(), extent.X, extent.Y);
}

void ShapePropertiesDialog::sampleBackground() {
    // Only a solid fill gives the caption the fill colour; behind the patterned styles it stays
    // white.
    Label8->setColor(ComboBox3->Text() == "Solid" ? ColorDialog3->Color : forms::clWhite);
}

void ShapePropertiesDialog::ComboBox1Change(forms::TObject*) {
    const std::optional<forms::TShapeType> kind = shapeKindOf(ComboBox1->Text());
    if (!kind) return complain("Invalid Input for Shape Type", nullptr);
    Shape2->setShape(*kind);
    const bool circle = *kind == forms::TShapeType::stCircle;
    // A circle has one measure, so the height is closed to typing and Edit2Change feeds it from
    // the width.
    Edit1->setEnabled(!circle);
    Label1->setEnabled(!circle);
    // The present caption is read before it is replaced, so the change of kind keeps the mark by
    // which FormShow knows a new shape.
    setCaption(shapeDialogCaption(isAddingCaption(Caption()), ComboBox1->Text()));
}

void ShapePropertiesDialog::Edit2Change(forms::TObject*) {
    // For a circle, typing 80 as the width makes the height 80 too.
    if (ComboBox1->Text() == "Circle") Edit1->setText(Edit2->Text());
}

void ShapePropertiesDialog::Edit1Exit(forms::TObject*) { refresh(); }
void ShapePropertiesDialog::Edit2Exit(forms::TObject*) { refresh(); }

void ShapePropertiesDialog::Edit5Change(forms::TObject*) {
    Label8->setCaption(Edit5->Text());
    // Refitted first: a centred or right-aligned caption can only be placed once its new width is
    // known.
    fitSample();
    redlab();
}

void ShapePropertiesDialog::ComboBox4Change(forms::TObject*) {
    // Text that checkcombo refuses leaves the sample in its last accepted font.
    if (!startup::checkcombo(ComboBox4->Text(), *ComboBox4)) return complain("Invalid Input for Font", nullptr);
    Label8->setFontName(ComboBox4->Text());
    fitSample();
    redlab();
}

void ShapePropertiesDialog::ComboBox5Change(forms::TObject*) {
    int size = 0;
    if (!rtl::TryStrToInt(ComboBox5->Text(), size)) return complain("Invalid Input for Font Size", ComboBox5);
    Label8->setFontSize(size);
    fitSample();
    redlab();
}

void ShapePropertiesDialog::ComboBox6Change(forms::TObject*) {
    if (!startup::checkcombo(ComboBox6->Text(), *ComboBox6)) return complain("Invalid Input for Alignment", nullptr);
    // Alignment moves the caption but does not change its size, so no refit is needed.
    redlab();
}

void ShapePropertiesDialog::ComboBox2Change(forms::TObject*) {
    int border = 0;
    if (!rtl::TryStrToInt(ComboBox2->Text(), border)) return complain("Invalid Input for Border Size", ComboBox2);
    // The pen is copied, changed and set again so that its colour, style and mode are kept;
    // Button4Click does the same for the colour.
    forms::TPen pen = Shape2->Pen();
    pen.Width = border;
    Shape2->setPen(pen);
    // The caption's place depends on the border width, so it is worked out again.
    redlab();
}

void ShapePropertiesDialog::ComboBox3Change(forms::TObject*) {
    const std::optional<forms::TBrushStyle> fill = fillStyleOf(ComboBox3->Text());
    if (!fill) return complain("Invalid Input for Fill", nullptr);
    // Only the style changes; the colour is carried over from the sample's present brush.
    Shape2->setBrush({Shape2->Brush().Color, *fill});
    sampleBackground();
}

// Opens or closes the caption fields. Clearing the tick also empties the text, and that empty text
// is what applyTo goes by, as it does not read CheckBox1. Ticking the box again does not bring the
// old text back.
void ShapePropertiesDialog::CheckBox1Click(forms::TObject*) {
    const bool on = CheckBox1->Checked();
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{Label9, Label12, Label13, Label7, Edit5,
                                                                      ComboBox4, ComboBox5, ComboBox6, Button5, Shape8,
                                                                      CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        c->setEnabled(on);
    if (on) return;
    Edit5->setText("");
    Label8->setCaption("");
    fitSample();
}

void ShapePropertiesDialog::CheckBox2Click(forms::TObject*) {
    // captionStyle builds the same set for the real caption, so a new style must be added in both
    // places.
    Label8->setFontStyle((CheckBox2->Checked() ? forms::fsBold : 0) | (CheckBox3->Checked() ? forms::fsItalic : 0) |
                         (CheckBox4->Checked() ? forms::fsUnderline : 0) |
                         (CheckBox5->Checked() ? forms::fsStrikeOut : 0));
    fitSample();
    redlab();
}

void ShapePropertiesDialog::Button5Click(forms::TObject*) {
    // A cancelled colour dialog changes nothing. After OK the swatch must be set along with the
    // sample, since applyTo reads the font colour from Shape8.
    if (!ColorDialog1->Execute()) return;
    Shape8->setBrush({ColorDialog1->Color, forms::TBrushStyle::bsSolid});
    Label8->setFontColor(ColorDialog1->Color);
}

void ShapePropertiesDialog::Button4Click(forms::TObject*) {
    if (!ColorDialog2->Execute()) return;
    Shape3->setBrush({ColorDialog2->Color, forms::TBrushStyle::bsSolid});
    forms::TPen pen = Shape2->Pen();
    pen.Color = ColorDialog2->Color;
    Shape2->setPen(pen);
}

void ShapePropertiesDialog::Button6Click(forms::TObject*) {
    if (!ColorDialog3->Execute()) return;
    Shape4->setBrush({ColorDialog3->Color, forms::TBrushStyle::bsSolid});
    // The sample keeps its fill style and takes only the new colour; its caption background then
    // follows, if the fill is solid.
    Shape2->setBrush({ColorDialog3->Color, Shape2->Brush().Style});
    sampleBackground();
}

// The sample caption follows the resized sample.
void ShapePropertiesDialog::Button3Click(forms::TObject*) {
    refresh();
    redlab();
}

// Gathers the entries as typed, has them all checked together and closes the window with mrOk only
// when none fails.
void ShapePropertiesDialog::Button1Click(forms::TObject*) {
    ShapeEntries entries;
    // The kind must be an entry of the list itself; the other three choices are judged by
    // checkcombo.
    entries.kindListed = ComboBox1->Items().IndexOf(ComboBox1->Text()) >= 0;
    entries.fontAccepted = startup::checkcombo(ComboBox4->Text(), *ComboBox4);
    entries.alignmentAccepted = startup::checkcombo(ComboBox6->Text(), *ComboBox6);
    entries.fillAccepted = startup::checkcombo(ComboBox3->Text(), *ComboBox3);
    entries.fontSize = ComboBox5->Text();
    entries.borderSize = ComboBox2->Text();
    entries.width = Edit2->Text();
    entries.height = Edit1->Text();
    entries.left = Edit3->Text();
    entries.top = Edit4->Text();
    // Indexed by the field number of a failure, so the order here must match that numbering.
    forms::TWinControl* const fields[] = {ComboBox1, ComboBox4, ComboBox6, ComboBox3, ComboBox5,
                                          ComboBox2, Edit2,     Edit1,     Edit3,     Edit4};
    const std::vector<ShapeEntryFailure> failures = shapeEntryFailures(entries);
    // Each failure gets its own message, and the focus ends on the last field named that can take
    // it.
    for (const ShapeEntryFailure& f : failures) complain(f.message, fields[static_cast<std::size_t>(f.field)]);
    if (failures.empty()) setModalResult(forms::mrOk);
}

// Sets the kind for a shape to be added. The window caption is given its adding form here, and
// FormShow relies on that to fill in the starting size.
void ShapePropertiesDialog::presetKind(forms::TShapeType kind) {
    const std::string name = shapeKindName(kind);
    Shape2->setShape(kind);
    setCaption(shapeDialogCaption(true, name));
    ComboBox1->setText(name);
    const bool circle = kind == forms::TShapeType::stCircle;
    Edit1->setEnabled(!circle);
    Label1->setEnabled(!circle);
}

// Resets the fields and the sample to the defaults of a new shape, taking the font and its size
// from Form4. The starting height depends on the kind already in ComboBox1.
void ShapePropertiesDialog::presetNew() {
    // The position of a new shape is not open to entry; it starts at 0, 0, and fillFrom enables
    // these fields again.
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{Edit3, Edit4, Label3, Label4})
        c->setEnabled(false);
    Edit3->setText("0");
    Edit4->setText("0");
    CheckBox1->setChecked(true);
    Edit5->setText("Sample Text");
    for (forms::TCheckBox* c : {CheckBox2, CheckBox3, CheckBox4, CheckBox5}) c->setChecked(false);
    ComboBox2->setText("2");
    Shape2->setPen({forms::clBlack, 2, forms::TPenStyle::psSolid, forms::TPenMode::pmCopy});
    const std::string fontName = Form4->ComboBox29->Text();
    ComboBox4->setText(fontName);
    Label8->setFontName(fontName);
    Shape3->setBrush({forms::clBlack, forms::TBrushStyle::bsSolid});
    ColorDialog2->Color = forms::clBlack;
    Shape4->setBrush({forms::clWhite, forms::TBrushStyle::bsSolid});
    ColorDialog3->Color = forms::clWhite;
    Shape2->setBrush({forms::clWhite, forms::TBrushStyle::bsSolid});
    ComboBox3->setText("Solid");
    Shape8->setBrush({forms::clBlack, forms::TBrushStyle::bsSolid});
    Label8->setFontColor(forms::clBlack);
    ColorDialog1->Color = forms::clBlack;
    Label8->setColor(forms::clWhite);
    // The size list starts at 10, so a default of "9" is raised to "10"; other sizes pass
    // unchanged.
    const std::string size = Form4->Edit6->Text() == "9" ? "10" : Form4->Edit6->Text();
    ComboBox5->setText(size);
    int points = 10;
    // A size that is no whole number still goes into the field, but the sample keeps the size it
    // had.
    if (rtl::TryStrToInt(size, points)) Label8->setFontSize(points);
    Edit1->setText(ComboBox1->Text() == "Circle" ? "100" : "50");
    Edit2->setText("100");
}

// Loads an existing shape and its caption into the fields and the sample. The position comes from
// stored and not from the shape's own Left and Top, because applyTo hands the same two fields to
// placeAtStored.
void ShapePropertiesDialog::fillFrom(const forms::TShape& shape, const forms::TLabel& caption, forms::TPoint stored) {
    Edit3->setText(std::to_string(stored.X));
    Edit4->setText(std::to_string(stored.Y));
    Edit2->setText(std::to_string(shape.Width()));
    Edit1->setText(std::to_string(shape.Height()));
    const std::string kind = shapeKindName(shape.Shape());
    Shape2->setShape(shape.Shape());
    // The editing form of the caption keeps FormShow from replacing the sizes just loaded.
    setCaption(shapeDialogCaption(false, kind));
    ComboBox1->setText(kind);
    const bool circle = shape.Shape() == forms::TShapeType::stCircle;
    Edit1->setEnabled(!circle);
    Label1->setEnabled(!circle);
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{Edit3, Edit4, Label3, Label4})
        c->setEnabled(true);

    const forms::TPen pen = shape.Pen();
    ComboBox2->setText(std::to_string(pen.Width));
    // Only colour and width come from the shape; the sample is drawn with a solid pen in copy mode
    // whatever the shape uses.
    Shape2->setPen({pen.Color, pen.Width, forms::TPenStyle::psSolid, forms::TPenMode::pmCopy});
    Shape3->setBrush({pen.Color, forms::TBrushStyle::bsSolid});
    ColorDialog2->Color = pen.Color;
    const forms::TBrush brush = shape.Brush();
    Shape4->setBrush({brush.Color, forms::TBrushStyle::bsSolid});
    Shape2->setBrush(brush);
    ColorDialog3->Color = brush.Color;
    ComboBox3->setText(fillStyleName(brush.Style));

    Edit5->setText(caption.Caption());
    // Follows the text, since a caption is left out by being empty.
    CheckBox1->setChecked(!caption.Caption().empty());
    ComboBox6->setText(captionAlignmentName(caption.Alignment()));
    const forms::TFont font = caption.Font();
    CheckBox2->setChecked((font.Style & forms::fsBold) != 0);
    CheckBox3->setChecked((font.Style & forms::fsItalic) != 0);
    CheckBox4->setChecked((font.Style & forms::fsUnderline) != 0);
    CheckBox5->setChecked((font.Style & forms::fsStrikeOut) != 0);
    ComboBox4->setText(font.Name);
    Shape8->setBrush({font.Color, forms::TBrushStyle::bsSolid});
    ColorDialog1->Color = font.Color;
    ComboBox5->setText(std::to_string(font.Size));
    Label8->setFont(font);
    // Reads ComboBox3, so it must come after the fill style has been set above.
    Label8->setColor(ComboBox3->Text() == "Solid" ? brush.Color : forms::clWhite);
}

forms::TFontStyles ShapePropertiesDialog::captionStyle() const {
    return (CheckBox2->Checked() ? forms::fsBold : 0) | (CheckBox3->Checked() ? forms::fsItalic : 0) |
           (CheckBox5->Checked() ? forms::fsStrikeOut : 0) | (CheckBox4->Checked() ? forms::fsUnderline : 0);
}

// Text that is no whole number counts as a border of 1.
int ShapePropertiesDialog::borderSize() const { return number(ComboBox2->Text(), 1); }

// Writes the entries to the given shape and, if there is one, its caption; the dialog itself is
// not changed. Entries that cannot be read fall back to a default or to the value the target
// already has.
void ShapePropertiesDialog::applyTo(forms::TShape& shape, forms::TLabel* caption, const forms::TControl& origin) const {
    placeAtStored(origin, shape, number(Edit3->Text(), 0), number(Edit4->Text(), 0));
    const int border = borderSize();
    // The real border is drawn with pmMask, which combines its colour with what lies beneath,
    // while the sample uses pmCopy; over a ground that is not white the two can look different.
    shape.setPen({Shape3->Brush().Color, border, forms::TPenStyle::psSolid, forms::TPenMode::pmMask});
    const forms::TBrushStyle fill = fillStyleOf(ComboBox3->Text()).value_or(forms::TBrushStyle::bsSolid);
    shape.setBrush({Shape4->Brush().Color, fill});
    shape.setShape(shapeKindOf(ComboBox1->Text()).value_or(forms::TShapeType::stRectangle));
    // The corner was set by placeAtStored above and is passed back unchanged, so only the size
    // changes here.
    shape.SetBounds(shape.Left(), shape.Top(), number(Edit2->Text(), shape.Width()),
                    number(Edit1->Text(), shape.Height()));
    // The shape alone can be updated by passing null for the caption.
    if (!caption) return;
    caption->setFont(
        {ComboBox4->Text(), number(ComboBox5->Text(), caption->Font().Size), captionStyle(), Shape8->Brush().Color});
    caption->setCaption(Edit5->Text());
    // An empty caption is hidden and not removed, so a later edit can fill it again.
    caption->setVisible(!Edit5->Text().empty());
    caption->setAlignment(captionAlignmentOf(ComboBox6->Text()).value_or(forms::TAlignment::taLeftJustify));
    caption->setColor(fill == forms::TBrushStyle::bsSolid ? ColorDialog3->Color : forms::clWhite);
    // Measured only after the font and text are set, and placed only after the shape has its final
    // bounds. A shape at 40, 30 of 100 by 50 gives the rectangle 40, 30, 140, 80 in which the
    // caption is aligned.
    const forms::TPoint extent = captionExtent(caption->Font(), caption->Caption());
    const forms::TRect bounds{shape.Left(), shape.Top(), shape.Left() + shape.Width(), shape.Top() + shape.Height()};
    const forms::TPoint at = captionPosition(bounds, border, extent.X, extent.Y, caption->Alignment());
    caption->SetBounds(at.X, at.Y, extent.X, extent.Y);
}

}  // namespace paperwork
