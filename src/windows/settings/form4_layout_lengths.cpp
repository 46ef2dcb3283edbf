/*
 * Builds the page of maximum text lengths from one table instead of a call for each field.
 * buildVariableLengthsPage walks the table, turns column and row into coordinates, creates the
 * edit and its label, ties them together and stores both in the TForm4 members the entry names.
 * Afterwards it adjusts the one caption that takes two lines and hides two fields. Those last
 * steps use members filled by the loop, so they have to stay behind it.
 */
#include "windows/settings/form4.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"

namespace {

// One variable length: its edit, the label beside it, its caption and its place (column 0..2 of the
// page, row from the top).
struct LengthField {
    // A pointer to member and not an address, so the table can be constant and exist without a
    // form; the loop applies it to the current object with this->*.
    forms::TEdit* TForm4::*edit;
    forms::TLabel* TForm4::*label;
    // Forms the component name, so 156 gives Edit156, and has to agree with the member in the same
    // entry. plainFields covers 10 to 43 and 142 to 157, which takes in all the entries; a field
    // numbered outside its names would not mark the settings changed.
    int number;
    // Kept apart because it has no fixed distance from the edit's number: Edit12 goes with
    // Label44, 32 higher, but Edit156 with Label175, 19 higher.
    int labelNumber;
    const char* caption;
    int column;
    int row;
};

// The page's three columns from top to bottom, then the two hidden fields.
const LengthField kLengthFields[] = {
    {&TForm4::Edit156, &TForm4::Label175, 156, 175, "Job *:", 0, 0},
    {&TForm4::Edit155, &TForm4::Label174, 155, 174, "Job No. *:", 0, 1},
    {&TForm4::Edit154, &TForm4::Label173, 154, 173, "Invoice No. *:", 0, 2},
    {&TForm4::Edit153, &TForm4::Label172, 153, 172, "Job Status *:", 0, 3},
    {&TForm4::Edit152, &TForm4::Label171, 152, 171, "First Name *:", 0, 4},
    {&TForm4::Edit151, &TForm4::Label170, 151, 170, "Surname *:", 0, 5},
    {&TForm4::Edit150, &TForm4::Label169, 150, 169, "Company Name *:", 0, 6},
    {&TForm4::Edit149, &TForm4::Label168, 149, 168, "Address Lines 1-4 *:", 0, 7},
    {&TForm4::Edit148, &TForm4::Label167, 148, 167, "Phone *:", 0, 8},
    {&TForm4::Edit147, &TForm4::Label166, 147, 166, "Fax *:", 0, 9},
    {&TForm4::Edit146, &TForm4::Label165, 146, 165, "Email *:", 0, 10},
    {&TForm4::Edit157, &TForm4::Label176, 157, 176, "Customer VAT No *:", 0, 11},
    {&TForm4::Edit145, &TForm4::Label164, 145, 164, "Time to Print *:", 0, 12},
    {&TForm4::Edit12, &TForm4::Label44, 12, 44, "Keep Samples Details *:", 0, 13},
    {&TForm4::Edit31, &TForm4::Label63, 31, 63, "Payment *:", 0, 14},
    {&TForm4::Edit32, &TForm4::Label64, 32, 64, "Initiated By *:", 0, 15},
    {&TForm4::Edit142, &TForm4::Label160, 142, 160, "Finish & Delivery*:", 1, 0},
    {&TForm4::Edit143, &TForm4::Label161, 143, 161, "Notes *:", 1, 1},
    {&TForm4::Edit13, &TForm4::Label45, 13, 45, "Press/Digital Printer *:", 1, 2},
    {&TForm4::Edit33, &TForm4::Label65, 33, 65, "Description *:", 1, 3},
    {&TForm4::Edit14, &TForm4::Label46, 14, 46, "Plate *:", 1, 4},
    {&TForm4::Edit17, &TForm4::Label49, 17, 49, "Plate Size *:", 1, 5},
    {&TForm4::Edit15, &TForm4::Label47, 15, 47, "No. of Plates Details *:", 1, 6},
    {&TForm4::Edit20, &TForm4::Label52, 20, 52, "Standing Plate Date *:", 1, 7},
    {&TForm4::Edit34, &TForm4::Label66, 34, 66, "Details (Job or Quote)*:", 1, 8},
    {&TForm4::Edit35, &TForm4::Label67, 35, 67, "Film *:", 1, 9},
    {&TForm4::Edit19, &TForm4::Label51, 19, 51, "Printing Method *:", 1, 10},
    {&TForm4::Edit38, &TForm4::Label70, 38, 70, "Numbered From *:", 1, 11},
    {&TForm4::Edit39, &TForm4::Label71, 39, 71, "Position of Number *:", 1, 12},
    {&TForm4::Edit16, &TForm4::Label48, 16, 48, "Run Details *:", 1, 13},
    {&TForm4::Edit36, &TForm4::Label68, 36, 68, "All Costs *:", 1, 14},
    {&TForm4::Edit43, &TForm4::Label75, 43, 75, "Crease Position*:", 1, 15},
    {&TForm4::Edit22, &TForm4::Label54, 22, 54, "Stock/Envelope Stock *:", 2, 0},
    {&TForm4::Edit18, &TForm4::Label50, 18, 50, "No. Out of Sheet Details *:", 2, 1},
    {&TForm4::Edit24, &TForm4::Label56, 24, 56, "Size of Paper Details *:", 2, 2},
    {&TForm4::Edit25, &TForm4::Label57, 25, 57, "Binding and Embossing Details *:", 2, 3},
    {&TForm4::Edit26, &TForm4::Label58, 26, 58, "Perforate Position *:", 2, 4},
    {&TForm4::Edit27, &TForm4::Label59, 27, 59, "Ink Details *:", 2, 5},
    {&TForm4::Edit28, &TForm4::Label60, 28, 60, "Drill Bit Size *:", 2, 6},
    {&TForm4::Edit41, &TForm4::Label73, 41, 73, "Drill Position *:", 2, 7},
    {&TForm4::Edit42, &TForm4::Label74, 42, 74, "Lamination *:", 2, 8},
    {&TForm4::Edit30, &TForm4::Label62, 30, 62, "Leaves per Pad Details *:", 2, 9},
    {&TForm4::Edit144, &TForm4::Label162, 144, 162, "Outwork Companies *:", 2, 10},
    {&TForm4::Edit10, &TForm4::Label42, 10, 42, "Packaging *:", 2, 11},
    {&TForm4::Edit21, &TForm4::Label53, 21, 53, "Outwork Company", 2, 12},
    {&TForm4::Edit23, &TForm4::Label55, 23, 55, "Color Details (Docket Book)*:", 2, 13},
    {&TForm4::Edit40, &TForm4::Label72, 40, 72, "Type of Paper (Docket Books) *:", 2, 14},
    {&TForm4::Edit11, &TForm4::Label43, 11, 43, "Delivery Cost *:", 2, 15},
    {&TForm4::Edit29, &TForm4::Label61, 29, 61, "Lamination Gloss/Matt *:", 0, 16},
    {&TForm4::Edit37, &TForm4::Label69, 37, 69, "Position of Perforation:", 1, 16},
};

}  // namespace

void TForm4::buildVariableLengthsPage() {
    plainLabel(TabSheet9,
               "This is an Advanced Setting for the Maximum Expected Length in Characters, of most Variables for the "
               "text based reports:",
               8, 12);
    for (const LengthField& f : kLengthFields) {
        // Columns are 264 wide and rows 24 high. Edit24, in column 2 and row 2, gets its label at
        // 8 + 528 = 536 and its top at 40 + 48 = 88, so the edit lands at 680, 88 and the label's
        // top at 92.
        const int labelLeft = 8 + 264 * f.column;
        const int top = 40 + 24 * f.row;
        forms::TEdit* e = ui_.edit(TabSheet9, "Edit" + std::to_string(f.number), labelLeft + 144, top, 40);
        forms::TLabel* l = ui_.label(TabSheet9, "Label" + std::to_string(f.labelNumber), f.caption, labelLeft, top + 4);
        l->setFocusControl(e);
        this->*f.edit = e;
        this->*f.label = l;
    }
    // Second caption line for Edit21, which has no table entry of its own. Label53 is at 332 after
    // the loop, so this line starts at 345; then both move up by 4, to 328 and 341, which centres
    // the pair better on the edit. Moving Label53 before this line reads its top would shift the
    // new label twice.
    Label163 = ui_.label(TabSheet9, "Label163", "Operations *:", Label53->Left(), Label53->Top() + 13);
    Label163->setFocusControl(Edit21);
    Label53->setTop(Label53->Top() - 4);
    Label163->setTop(Label163->Top() - 4);
    // The two fields in row 16 are hidden after creation instead of being left out of the table,
    // so Edit29 and Edit37 remain valid pointers and can still be found by name.
    hideWithCaption(Edit29);
    hideWithCaption(Edit37);
}
