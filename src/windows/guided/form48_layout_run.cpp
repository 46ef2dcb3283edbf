/*
 * Builds the quantity, pre-press, general, color and film steps of the guided window. Each method
 * fills one existing panel and stores the controls in TForm48 members. The quantity and pre-press
 * steps loop over local tables whose rows name the member, the control name and the caption, with
 * a running top that places each row below the last. The starting values agree with steps built
 * elsewhere in the class: the color counts match the ink rows, and one original matches the
 * outwork caption.
 */
#include "windows/guided/form48.h"

#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"

#include <string>

// Creates four quantity rows of the same shape, three for the quote runs and one for the job,
// followed by the number of originals.
void TForm48::buildRunStep() {
    Label253 = heading(Panel16, "Label253", "Quantity Details:");
    // Quote slots show the three quote runs, job slots the job run; the job row is moved up into the
    // first row's place when a job slot is loaded.
    struct Row {
        // One row of the step. Each pointer to a member is followed by the name its control is
        // given, and the two must be kept in agreement because nothing checks them.
        forms::TLabel* TForm48::*label;
        const char* labelName;
        const char* caption;
        forms::TComboBox* TForm48::*quantity;
        const char* quantityName;
        forms::TLabel* TForm48::*wastageLabel;
        const char* wastageLabelName;
        forms::TEdit* TForm48::*wastage;
        const char* wastageName;
        forms::TEdit* TForm48::*price;
        const char* priceName;
    };
    // The order fixes the place on the panel, with the job row last. The suffixes b, c and d of
    // Edit26 mark rows 2 to 4, while the price fields run Edit9, Edit10, Edit11 and then Edit8.
    const Row rows[] = {
        {&TForm48::Label64, "Label64", "QTY 1:", &TForm48::ComboBox40, "ComboBox40", &TForm48::Label70, "Label70",
         &TForm48::Edit26, "Edit26", &TForm48::Edit9, "Edit9"},
        {&TForm48::Label74, "Label74", "QTY 2:", &TForm48::ComboBox42, "ComboBox42", &TForm48::Label221, "Label221",
         &TForm48::Edit26b, "Edit26b", &TForm48::Edit10, "Edit10"},
        {&TForm48::Label101, "Label101", "QTY 3:", &TForm48::ComboBox43, "ComboBox43", &TForm48::Label222, "Label222",
         &TForm48::Edit26c, "Edit26c", &TForm48::Edit11, "Edit11"},
        {&TForm48::Label115, "Label115", "QTY:", &TForm48::ComboBox21, "ComboBox21", &TForm48::Label223, "Label223",
         &TForm48::Edit26d, "Edit26d", &TForm48::Edit8, "Edit8"},
    };
    // The rows come out at 93, 125, 157 and 189. A job row moved into the first place therefore
    // has to go up by 96 pixels, and its label, wastage and price fields with it.
    int top = 93;
    for (const Row& r : rows) {
        this->*r.label = ui_.label(Panel16, r.labelName, r.caption, 16, top + 2);
        this->*r.quantity = ui_.combo(Panel16, r.quantityName, 100, top, 120);
        this->*r.wastageLabel = ui_.label(Panel16, r.wastageLabelName, "Wastage Percent:", 240, top + 2);
        this->*r.wastage = ui_.edit(Panel16, r.wastageName, 344, top, 60);
        // The run's price is kept with the item but not asked for here.
        forms::TEdit* price = ui_.edit(Panel16, r.priceName, 424, top, 80, "0.00");
        price->setEnabled(false);
        price->setVisible(false);
        this->*r.price = price;
        top += 32;
    }
    Label254 = ui_.label(Panel16, "Label254", "No. of Originals:", 16, 239);
    // The list starts at 1, so a job with no originals cannot be picked from it.
    ComboBox64 = ui_.combo(Panel16, "ComboBox64", 124, 237, 60, forms::layout::numberItems(1, 100), "1");
}

// Stacks three blocks: hours, computer files and notes. The hours and file rows share the variable
// top, which is set again between the loops.
void TForm48::buildPrePressStep() {
    Label255 = heading(Panel12, "Label255", "Pre-Press Details:");
    struct Hours {
        forms::TLabel* TForm48::*label;
        const char* labelName;
        const char* caption;
        forms::TEdit* TForm48::*field;
        const char* fieldName;
        forms::TLabel* TForm48::*unit;
        const char* unitName;
    };
    const Hours hours[] = {
        {&TForm48::Label256, "Label256", "Computer Time *:", &TForm48::Edit15, "Edit15", &TForm48::Label260,
         "Label260"},
        {&TForm48::Label257, "Label257", "Proof Reading *:", &TForm48::Edit16, "Edit16", &TForm48::Label261,
         "Label261"},
        {&TForm48::Label258, "Label258", "Imposition *:", &TForm48::Edit17, "Edit17", &TForm48::Label262, "Label262"},
        {&TForm48::Label259, "Label259", "Miscellaneous *:", &TForm48::Edit18, "Edit18", &TForm48::Label263,
         "Label263"},
    };
    // The four rows start at 80, 106, 132 and 158. The next step of 26 would be 184, so a fifth
    // row would run into the rate note at 186.
    int top = 80;
    for (const Hours& h : hours) {
        forms::TLabel* caption = ui_.label(Panel12, h.labelName, h.caption, 16, top + 3);
        caption->setFontColor(forms::clRed);
        this->*h.label = caption;
        this->*h.field = ui_.edit(Panel12, h.fieldName, 130, top, 50, "0.0");
        this->*h.unit = ui_.label(Panel12, h.unitName, "hrs", 186, top + 3);
        top += 26;
    }
    // The rate note reads on in a second line, as the Run Details window's does, so that neither
    // part runs into the other whatever the rate and the face.
    Label98 = ui_.label(Panel12, "Label98", "Labor is calculated using your standard ", 16, 186);
    // Rewritten with the currency prefix and the pre-press rate each time the window is shown.
    Label103 = ui_.label(Panel12, "Label103", "hourly rate of ", 16, 200, 360);

    Label264 = ui_.label(Panel12, "Label264", "Computer Files:", 16, 216);
    Label264->setFontStyle(forms::fsBold);
    // Gathers all that belongs to one file slot: its number, the path label, the two buttons and
    // the dialog. Path and dialog of a slot share a table row, so a chosen file can be matched to
    // its label.
    struct Attachment {
        forms::TLabel* TForm48::*number;
        const char* numberName;
        forms::TLabel* TForm48::*path;
        const char* pathName;
        forms::TButton* TForm48::*choose;
        const char* chooseName;
        forms::TButton* TForm48::*clear;
        const char* clearName;
        forms::TOpenDialog* TForm48::*dialog;
        const char* dialogName;
    };
    const Attachment files[] = {
        {&TForm48::Label265, "Label265", &TForm48::Label184, "Label184", &TForm48::Button26, "Button26",
         &TForm48::Button31, "Button31", &TForm48::OpenDialog1, "OpenDialog1"},
        {&TForm48::Label266, "Label266", &TForm48::Label185, "Label185", &TForm48::Button27, "Button27",
         &TForm48::Button32, "Button32", &TForm48::OpenDialog2, "OpenDialog2"},
        {&TForm48::Label267, "Label267", &TForm48::Label186, "Label186", &TForm48::Button28, "Button28",
         &TForm48::Button33, "Button33", &TForm48::OpenDialog3, "OpenDialog3"},
        {&TForm48::Label268, "Label268", &TForm48::Label187, "Label187", &TForm48::Button29, "Button29",
         &TForm48::Button34, "Button34", &TForm48::OpenDialog4, "OpenDialog4"},
        {&TForm48::Label269, "Label269", &TForm48::Label188, "Label188", &TForm48::Button30, "Button30",
         &TForm48::Button35, "Button35", &TForm48::OpenDialog5, "OpenDialog5"},
    };
    top = 236;
    // Counts from 1 for the captions and goes up inside the loop, after its value is used, so that
    // the first file reads "1." and the last "5.".
    int slot = 1;
    for (const Attachment& f : files) {
        this->*f.number = ui_.label(Panel12, f.numberName, std::to_string(slot++) + ".", 16, top + 6);
        // The caption is the attached file's path; empty means no file.
        forms::TLabel* path = ui_.label(Panel12, f.pathName, "", 40, top + 6, 380);
        // Blue, underlined text and the hand cursor make the path look like a link that can be
        // clicked.
        path->setFont({"Tahoma", 8, forms::fsUnderline, forms::clBlue});
        path->setCursor(forms::TCursor::crHandPoint);
        this->*f.path = path;
        this->*f.choose = ui_.button(Panel12, f.chooseName, "File...", 428, top, 75);
        forms::TButton* clear = ui_.button(Panel12, f.clearName, "Clear", 508, top, 75);
        // Clear starts disabled because the path is empty; loading or choosing a file has to
        // enable it.
        clear->setEnabled(false);
        this->*f.clear = clear;
        // Made with create and no panel or position, since a file dialog is not a control on the
        // page. Each slot has its own, so settings of one do not affect another.
        auto* dialog = create<forms::TOpenDialog>(f.dialogName);
        dialog->Title = "Select File";
        // Descriptions and patterns alternate, separated by bars: "*.pdf" belongs to the first
        // choice and "*" to the second.
        dialog->Filter = "PDF (*.pdf)|*.pdf|All Files (*.*)|*";
        dialog->DefaultExt = "*.*";
        this->*f.dialog = dialog;
        top += 28;
    }

    Label270 = ui_.label(Panel12, "Label270", "Pre-Press Notes (limit of 255 characters):", 16, 382);
    memo1 = notes(Panel12, "memo1", 16, 398, 600, 130);
    // Set from the empty note each time the window is shown.
    Label158 = ui_.label(Panel12, "Label158", "Label158", 16, 534, 200);
}

// Both lists are created empty. ComboBox41 has to be settled before ComboBox1 is filled, and a
// change of press means that the descriptions must be looked at again.
void TForm48::buildGeneralStep() {
    Label271 = heading(Panel1, "Label271", "General details:");
    // The press comes first: the description's choices depend on it.
    Label2 = ui_.label(Panel1, "Label2", "Press/Digital Printer:", 16, 83, 150);
    ComboBox41 = ui_.combo(Panel1, "ComboBox41", 170, 80, 300);
    Label1 = ui_.label(Panel1, "Label1", "Description:", 16, 115, 150);
    ComboBox1 = ui_.combo(Panel1, "ComboBox1", 170, 112, 300);
    Edit39 = ui_.edit(Panel1, "Edit39", 170, 144, 121);
    // Edit39 stands below the description and starts hidden.
    Edit39->setVisible(false);
}

// Side 1 needs at least one color while side 2 may have none, hence the different lower limits.
// The upper limit of 6 equals the rows per side in buildInkRows; a higher one would offer inks
// that have no row.
void TForm48::buildColorsStep() {
    Label272 = heading(Panel2, "Label272", "No. of Colors:");
    Label273 = ui_.label(Panel2, "Label273", "Side 1:", 16, 83);
    spaca = ui_.combo(Panel2, "spaca", 80, 80, 60, forms::layout::numberItems(1, 6), "1");
    Label274 = ui_.label(Panel2, "Label274", "Side 2:", 16, 115);
    spacb = ui_.combo(Panel2, "spacb", 80, 112, 60, forms::layout::numberItems(0, 6), "0");
}

// Holds two blocks on one panel, film above and plates below, with rows 32 pixels apart in each.
void TForm48::buildFilmStep() {
    Label11 = heading(Panel3, "Label11", "Film Details:");
    Label67 = ui_.label(Panel3, "Label67", "Film:", 16, 83);
    ComboBox3 = ui_.combo(Panel3, "ComboBox3", 180, 80, 250);
    Label276 = ui_.label(Panel3, "Label276", "Printing Method:", 16, 115);
    ComboBox29 =
        ui_.combo(Panel3, "ComboBox29", 180, 112, 150, {"Sheetwork", "Work and Turn", "Work and Tumble"}, "Sheetwork");

    // The extra argument puts this second heading at 152, between the printing method at 112 and
    // the first plate row at 184.
    Label275 = heading(Panel3, "Label275", "Plate Details:", 152);
    Label9 = ui_.label(Panel3, "Label9", "Plate:", 16, 187);
    // An empty list is passed so that the starting text can follow it; "New Plate" is shown
    // although the list has no items yet. The two plate counts below do the same with "0".
    ComboBox31 = ui_.combo(Panel3, "ComboBox31", 180, 184, 200, {}, "New Plate");
    Label199 = ui_.label(Panel3, "Label199", "Plate Size:", 16, 219);
    ComboBox52 = ui_.combo(Panel3, "ComboBox52", 180, 216, 200);
    Label277 = ui_.label(Panel3, "Label277", "No. of New Plates:", 16, 251);
    ComboBox35 = ui_.combo(Panel3, "ComboBox35", 180, 248, 60, {}, "0");
    Label177 = ui_.label(Panel3, "Label177", "(per original)", 246, 251);
    Label278 = ui_.label(Panel3, "Label278", "No. of Existing Plates:", 16, 283);
    ComboBox47 = ui_.combo(Panel3, "ComboBox47", 180, 280, 60, {}, "0");
    Label178 = ui_.label(Panel3, "Label178", "(per original)", 246, 283);
    Label279 = ui_.label(Panel3, "Label279", "Split Run:", 16, 315);
    ComboBox23 = ui_.combo(Panel3, "ComboBox23", 180, 312, 60, {"Yes", "No"}, "No");
    Label38 = ui_.label(Panel3, "Label38", "Standing Plate Date:", 16, 347);
    Edit3 = ui_.edit(Panel3, "Edit3", 180, 344, 120);
    // Closed at the start, in keeping with "New Plate" as the starting choice.
    Edit3->setEnabled(false);
}
