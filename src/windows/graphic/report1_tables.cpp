// The designer's tables: inserting, editing and deleting a table as a whole, and the routines that
// place its rules and texts in the pools. A table is a group of ordinary line and text slots tied
// together by its registry record and, for tables 1 to 5, by its six member lists.
#include "windows/graphic/report1.h"

#include "forms/canvas.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/graphic/report14c.h"
#include "windows/graphic/report6.h"
#include "windows/graphic/report7.h"
#include "paperwork/graphic/table_geometry.h"
#include "rtl/numbers.h"
#include "windows/settings/form4.h"

#include <cmath>

namespace {

// Button4MouseDown refuses a further insert once the registry holds this many records. Only tables
// 1 to 5 have member lists, so tables 6 to 10 exist as a record alone.
constexpr std::size_t kMostTables = 10;
// EditTable1Click reads fields 0 to 27 of a record and DeleteTable1Click clears the same range, so
// a new field has to be added in both places.
constexpr int kRecordFields = 28;

void error(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtError, forms::mbOK); }

// The table whose members the helpers enter: the new table's number while inserting, else the
// table being edited.
int tableBeingBuilt() {
    // The dialog's caption is the mode switch, so both commands set it before the dialog opens. A
    // caption of Label9 that is no number gives 0, which enterMember takes as a table without
    // lists.
    if (report7->Caption() == "Insert Table") return rtl::StrToIntDef(report1->Label9->Caption(), 0);
    return report1->CurrentTableNumber;
}

// Enters element at the cursor of table k's list of the section; tables above 5 have no lists,
// but the cursor advances for them too.
void enterMember(int section, bool texts, forms::TControl* element, int& cursor) {
    const int k = tableBeingBuilt();
    // The cursor counts from 1 while the list is indexed from 0: cursor 1 fills entry 0. An
    // element past kMemberEntries is not entered, though it stays on the page.
    if (k >= 1 && k <= paperwork::kTemplateTables && cursor >= 1 && cursor <= paperwork::kMemberEntries)
        report1->TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(section, texts, k))]
                                 [static_cast<std::size_t>(cursor - 1)] = element;
    ++cursor;
}

int lineCount(const forms::TRichEdit& text) { return text.Lines().Count(); }

// Only "right" aligns right; every other word gives left. The whole text is selected first so that
// each paragraph takes the alignment, and the selection is then dropped.
void alignText(forms::TRichEdit& text, const std::string& alignment) {
    text.SelectAll();
    text.Paragraph().setAlignment(alignment == "right" ? forms::TAlignment::taRightJustify
                                                       : forms::TAlignment::taLeftJustify);
    text.select(0, 0);
}

}  // namespace

// One handler serves all three buttons; it finds the section from the active tab, not from the
// button pressed.
void Treport1::wireTables() {
    for (forms::TButton* b : {Button4, Button26, Button31})
        b->OnMouseDown = forms::handler(this, &Treport1::Button4MouseDown);
}

// Parts 1 to 3 name sections 0 to 2 directly. Any other part, such as the 4 passed by the
// commands, means the section of the active tab, with section 0 for a tab that is neither
// TabSheet2 nor TabSheet3.
int Treport1::tableSection(int part) const {
    if (part >= 1 && part <= 3) return part - 1;
    const forms::TTabSheet* tab = PageControl1->ActivePage();
    return tab == TabSheet2 ? 1 : tab == TabSheet3 ? 2 : 0;
}

forms::TColor Treport1::explode(const std::string& separator, const std::string& text, int limit) {
    return paperwork::explode(separator, text, limit);
}

// ---- Rules and texts of the table being built -----------------------------------------------

namespace {

paperwork::RuleThickness tableThickness() { return paperwork::ruleThickness(report7->ComboBox3->Text()); }

// Takes the first free line slot of the section, gives it the size, position and colour of the
// rule, and enters it in the table's list when reg is 1. With no free slot the rule is left out
// and the member cursor stays where it is.
void placeRule(Treport1& d, int part, int x1, int y1, int width, int height, int reg) {
    const paperwork::RuleThickness thickness = tableThickness();
    const int s = d.tableSection(part);
    Treport1::Section& section = d.Sections[static_cast<std::size_t>(s)];
    forms::TShape* slot = nullptr;
    // The search starts at 1, so Shape[0] is never taken for a table's rule.
    for (std::size_t k = 1; k < section.Shape.size() && !slot; ++k)
        if (paperwork::isFreeSlot(*section.Shape[k])) slot = section.Shape[k];
    if (!slot) return;
    const forms::TPoint at = paperwork::storedTablePoint(x1, y1);
    slot->SetBounds(slot->Left(), slot->Top(), width, height);
    // The rule starts thickness.h to the left of its converted point; the size has already been
    // set, at the slot's old place.
    paperwork::placeAtStored(*section.Shapeend, *slot, at.X - thickness.h, at.Y);
    const forms::TColor colour = report7->Shape7->Brush().Color;
    slot->setBrush({colour, slot->Brush().Style});
    forms::TPen pen = slot->Pen();
    // The outline takes the fill's colour, so that the rule shows as one solid bar; the rest of
    // the pen is kept.
    pen.Color = colour;
    slot->setPen(pen);
    if (reg == 1) enterMember(s, false, slot, d.RuleMemberCursor);
}

}  // namespace

// Builder distances count double on the page: x1 = 20 and x2 = 120 make a rule 200 wide. The
// height is the chosen thickness, and the second y is ignored.
void Treport1::addshapeh(int x1, int y1, int x2, int, int reg, int part) {
    placeRule(*this, part, x1, y1, 2 * (x2 - x1), tableThickness().t, reg);
}

// The upright counterpart of addshapeh: the thickness becomes the width, the doubled y distance
// the height, and the second x is ignored.
void Treport1::addshapev(int x1, int y1, int, int y2, int reg, int part) {
    placeRule(*this, part, x1, y1, tableThickness().t, 2 * (y2 - y1), reg);
}

namespace {

// The first free text slot of the section, entered in the table's list with reg 1, holding the
// text in the font and alignment; nullptr when the section has none (the builder's room check
// keeps that from happening).
forms::TRichEdit* takeText(Treport1& d, int section, int reg, const forms::TFont& font, const std::string& text,
                           const std::string& alignment) {
    Treport1::Section& s = d.Sections[static_cast<std::size_t>(section)];
    // The index is kept as well as the slot because TextAlignment runs parallel to RichEdit and
    // must be set at the same position.
    std::size_t index = 0;
    while (index < s.RichEdit.size() && !paperwork::isFreeSlot(*s.RichEdit[index])) ++index;
    if (index == s.RichEdit.size()) return nullptr;
    forms::TRichEdit* c = s.RichEdit[index];
    if (reg == 1) enterMember(section, true, c, d.TextMemberCursor);
    s.TextAlignment[index] = alignment;
    c->setFont(font);
    c->setText(text);
    // Aligning comes after the text is set, since it works on the paragraphs the slot then holds.
    alignText(*c, alignment);
    return c;
}

// Sizes and places a table text anchored at builder point (x, y): left-aligned texts start there,
// right-aligned ones end `gap` pixels left of it.
void placeText(Treport1& d, int section, forms::TRichEdit& text, int width, int x, int y, const std::string& alignment,
               int gap) {
    const int size = text.Font().Size;
    const int height = static_cast<int>(std::trunc((lineCount(text) - 1) * size * 1.6 + size + 9));
    const forms::TPoint at = paperwork::storedTablePoint(x, y);
    text.SetBounds(text.Left(), text.Top(), width, height);
    paperwork::placeAtStored(*d.Sections[static_cast<std::size_t>(section)].Shapeend, text,
                             alignment == "right" ? at.X - width - gap : at.X, at.Y);
}

}  // namespace

// Builds one header text in the dialog's header font. Nothing is placed when the section has no
// free text slot.
void Treport1::addheadtext(int x, int y, const std::string& text, int reg, int part, const std::string& alignment) {
    const int s = tableSection(part);
    forms::TRichEdit* c = takeText(*this, s, reg, report7->headerFont(), text, alignment);
    if (!c) return;
    forms::TCanvas measure;
    measure.Font = c->Font();
    // The division is between integers, so the factor rises in steps: sizes 10 to 19 count once
    // and 20 to 29 twice. A measured width of 85 gives 100 at size 12 and 200 at size 20.
    const int width = (c->Font().Size / 10) * (measure.TextWidth(text) + 15);
    placeText(*this, s, *c, width, x, y, alignment, 4);
}

// Builds one text below the header from a dialog cell, in the remaining font. Unlike a header it
// may hold several lines, so the widest one decides the width.
void Treport1::addremtext(int x, int y, const forms::TRichEdit& cell, int reg, int part, const std::string& alignment) {
    report6->Label2->setCaption("");
    const int s = tableSection(part);
    forms::TRichEdit* c = takeText(*this, s, reg, report7->remainingFont(), cell.Text(), alignment);
    if (!c) return;
    forms::TCanvas measure;
    measure.Font = c->Font();
    int widest = 10;
    for (const std::string& line : c->Lines().items()) widest = std::max(widest, measure.TextWidth(line));
    // Five percent and 15 pixels are added to the widest line: 200 gives 225. The floor of 10
    // means an empty cell still gets a width of 25.
    const int width = static_cast<int>(std::trunc(widest * 1.05)) + 15;
    placeText(*this, s, *c, width, x, y, alignment, 2);
}

// Shorthand for a right-aligned cell that is always entered in the table's member list.
void Treport1::remtextpos(int x, int y, const forms::TRichEdit& cell, int part) {
    addremtext(x, y, cell, 1, part, "right");
}

// ---- Reading a table's texts back ---------------------------------------------------------------

void Treport1::inctbno(const MemberEntries& list) {
    // Stops at the next filled entry, or at kMemberEntries when none is left. Gaps are skipped, so
    // a list of A, empty, B fills the first cell with A and the second with B.
    while (CellReadPosition < paperwork::kMemberEntries && !list[static_cast<std::size_t>(CellReadPosition)])
        ++CellReadPosition;
}

namespace {

// The element's text at the read position, or nullptr past the end or on an empty entry.
const forms::TRichEdit* entryAt(const Treport1::MemberEntries& list, int position) {
    // The bounds check is needed because the readers go on raising CellReadPosition after the list
    // has run out. An entry that is not a text also gives nullptr.
    if (position < 0 || position >= paperwork::kMemberEntries) return nullptr;
    return dynamic_cast<const forms::TRichEdit*>(list[static_cast<std::size_t>(position)]);
}

// Any choice other than "1" to "4" counts as no columns, and the loops of the two readers then do
// nothing.
int columnsOfDialog() {
    const std::string& text = report7->ComboBox2->Text();
    return text == "1" ? 1 : text == "2" ? 2 : text == "3" ? 3 : text == "4" ? 4 : 0;
}

}  // namespace

// Reads one header text per column from CellReadPosition on and leaves the position behind the
// last one, where the first row begins. Only the first line of each text is used, for both the
// edit field and its label.
void Treport1::setuptableheader(const MemberEntries& list) {
    forms::TLabel* const labels[] = {report7->Label4a, report7->Label1a, report7->Label2a, report7->Label3a};
    for (int c = 1; c <= columnsOfDialog(); ++c) {
        inctbno(list);
        if (const forms::TRichEdit* e = entryAt(list, CellReadPosition)) {
            const std::string first = e->Lines().Count() > 0 ? e->Lines()[0] : std::string();
            report7->headerEdit(c)->setText(first);
            labels[c - 1]->setCaption(first);
        }
        ++CellReadPosition;
    }
}

// Reads one row, starting where the previous read stopped. The position is not reset here, so
// successive calls yield successive rows; cells beyond the dialog's column count are not touched.
void Treport1::remmtext(const MemberEntries& list, forms::TRichEdit* c1, forms::TRichEdit* c2, forms::TRichEdit* c3,
                        forms::TRichEdit* c4) {
    forms::TRichEdit* const cells[] = {c1, c2, c3, c4};
    for (int c = 1; c <= columnsOfDialog(); ++c) {
        inctbno(list);
        if (const forms::TRichEdit* e = entryAt(list, CellReadPosition)) cells[c - 1]->setText(e->Text());
        ++CellReadPosition;
    }
}

// A list holding fewer texts than the dialog has cells leaves the rest empty, not holding the
// texts of the table last shown.
void Treport1::loadTableTexts() {
    // The span, header tick, column count and row count are taken from the dialog, and the texts
    // from TableSnapshot, so EditTable1Click must have set all of these first.
    Treport7& t = *report7;
    for (int c = 1; c <= 4; ++c) t.headerEdit(c)->setText("");
    for (forms::TRichEdit* cell : t.RichEdit) cell->setText("");
    const bool spanning = t.ComboBox1->Text() == paperwork::kSpanningTable;
    // A table across the sections has its header texts in section 0; any other keeps all its texts
    // in the section of the active tab.
    const MemberEntries& own = TableSnapshot[static_cast<std::size_t>(spanning ? 0 : tableSection(4))];
    CellReadPosition = 0;
    // Without a header the rows begin at the first filled entry. With a header, 3 columns and no
    // gaps, entries 0 to 2 are the header, 3 to 5 row 1 and 6 to 8 row 2.
    if (t.CheckBox1->Checked()) setuptableheader(own);
    const auto row = [&t, this](const MemberEntries& list, int r) {
        remmtext(list, t.cell(r, 1), t.cell(r, 2), t.cell(r, 3), t.cell(r, 4));
    };
    if (spanning) {
        // The row of a spanning table is in another list, that of section 1, so reading starts
        // again from its beginning.
        CellReadPosition = 0;
        row(TableSnapshot[1], 1);
        return;
    }
    const int rows = rtl::StrToIntDef(t.ComboBox6->Text(), 0);
    // The row count comes from a text field: one that is no number reads no rows, and one above 8
    // stops at 8.
    for (int r = 1; r <= rows && r <= 8; ++r) row(own, r);
}

// ---- The commands -------------------------------------------------------------------------------

void Treport1::Button4MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    Treport7& t = *report7;
    t.Label24->setCaption("new");
    if (ComboBox1->Text() == "Please Select...") {
        error("Please select a variable type first from the selection at the top of this dialog box");
        return;
    }
    report14c->Label4->setCaption(Treport14c::singleChoiceCaption(tableSection(4)));
    for (Section& s : Sections) {
        s.Panel1->setFontSize(8);
        s.Panel1->setColor(forms::RGB(255, 255, 170));
    }
    if (TableRegistry.size() >= kMostTables) {
        error("You cannot enter more than 10 tables");
        return;
    }
    if (report14c->ShowModal() == forms::mrCancel) return;

    // Must be set before OKroutine: with this caption tableBeingBuilt takes the new table's number
    // from Label9 instead of CurrentTableNumber.
    t.setCaption("Insert Table");
    for (forms::TRichEdit* cell : t.RichEdit) cell->setText("");
    // At x = 1000 the panel lies beyond the dialog's width of 873, which keeps it out of sight.
    t.Panel1->SetBounds(1000, 0, t.Panel1->Width(), t.Panel1->Height());
    t.CheckBox2->setChecked(true);
    t.ComboBox2->setText("4");
    const char* const heads[] = {"Details", "Run 1", "Run 2", "Run 3"};
    forms::TLabel* const labels[] = {t.Label4a, t.Label1a, t.Label2a, t.Label3a};
    for (int c = 1; c <= 4; ++c) {
        t.headerEdit(c)->setText(heads[c - 1]);
        labels[c - 1]->setCaption(heads[c - 1]);
    }
    t.Edit15->setText("174");
    t.Edit6->setText("600");
    t.Edit5->setText("100");
    t.Edit7->setText("30");
    t.Edit8->setText("200");
    t.Edit9->setText("10");
    t.Edit14->setText("120");
    // The settings' size is taken only from 10 up: "12" stays "12", while "8" or a text that is no
    // number gives "10".
    const std::string size = rtl::StrToIntDef(Form4->Edit6->Text(), 0) >= 10 ? Form4->Edit6->Text() : "10";
    t.ComboBox5->setText(size);
    t.ComboBox9->setText(size);
    t.ComboBox4->setText(Form4->ComboBox29->Text());
    t.ComboBox8->setText(Form4->ComboBox29->Text());
    for (forms::TShape* swatch : {t.Shape7, t.Shape8, t.Shape27})
        swatch->setBrush({forms::clBlack, forms::TBrushStyle::bsSolid});
    for (forms::TRichEdit* e : {t.Edit1b, t.Edit2b, t.Edit3b}) e->setEnabled(true);
    t.CheckBox1->setChecked(true);
    // Called directly so that the dialog follows the header tick even if the box was ticked
    // already.
    t.CheckBox1Click(t.CheckBox1);
    t.setWidth(873);
    if (t.ShowModal() == forms::mrOk) t.OKroutine();
    // Runs after Cancel as well as OK: for a centred table the left field is worked out again from
    // the width in Edit6.
    if (t.ComboBox7->Text() == "Center")
        t.Edit14->setText(std::to_string(paperwork::alignedTableLeft("Center", rtl::StrToIntDef(t.Edit6->Text(), 0))));
}

namespace {

// Only the exact lower-case word counts as ticked; an empty or cleared field reads as false.
bool isTrue(const std::string& field) { return field == "true"; }

}  // namespace

void Treport1::EditTable1Click(forms::TObject*) {
    const int table = CurrentTableNumber;
    // Table numbers start at 1 and record n is at index n - 1, so 0, meaning no table, ends here.
    if (table < 1 || table > static_cast<int>(TableRegistry.size())) return;
    Treport7& t = *report7;
    t.Label24->setCaption("existing");
    // Copies the text lists of all three sections for loadTableTexts. The copies hold pointers to
    // the elements, not their texts, so they must be read before those elements change. Tables
    // above 5 get empty lists and open with blank cells.
    for (int s = 0; s < paperwork::kTemplateSections; ++s)
        TableSnapshot[static_cast<std::size_t>(s)] =
            table <= paperwork::kTemplateTables
                ? TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(s, true, table))]
                : MemberEntries{};
    // Makes tableBeingBuilt return CurrentTableNumber, so that members are entered in the lists of
    // the table being edited.
    t.setCaption("Edit Table");
    t.Panel1->SetBounds(1000, 0, t.Panel1->Width(), t.Panel1->Height());

    const paperwork::TableRecord& f = TableRegistry[static_cast<std::size_t>(table - 1)];
    const std::string& span = f[0];
    const bool spanning = span == paperwork::kSpanningTable;
    // The choices are filled in before the stored span is set, as the second one depends on the
    // active tab's section.
    t.ComboBox1->Items().Assign(
        std::vector<std::string>{paperwork::kSpanningTable, Treport14c::singleSpan(tableSection(4))});
    t.ComboBox1->setText(span);
    t.CheckBox1->setChecked(isTrue(f[1]));
    t.ComboBox2->setText(f[2]);
    t.ComboBox6->setText(f[3]);
    t.ComboBox3->setText(f[4]);
    // Colours are stored in the record as text with comma-separated parts; fields 16 and 23 are
    // read the same way.
    t.Shape7->setBrush({explode(",", f[5], 3), forms::TBrushStyle::bsSolid});
    t.ComboBox7->setText(f[6]);
    t.Edit14->setText(f[7]);
    t.Edit15->setText(f[8]);
    t.Edit7->setText(f[9]);
    t.Edit8->setText(f[10]);
    t.Edit9->setText(f[11]);
    t.Edit6->setText(f[12]);
    t.Edit5->setText(f[13]);
    t.ComboBox4->setText(f[14]);
    t.ComboBox5->setText(f[15]);
    t.Shape8->setBrush({explode(",", f[16], 3), forms::TBrushStyle::bsSolid});
    forms::TCheckBox* const header[] = {t.CheckBox2, t.CheckBox3, t.CheckBox4, t.CheckBox5};
    // Four ticks lie side by side in the record: fields 17 to 20 for the header font and 24 to 27
    // for the remaining one.
    for (int k = 0; k < 4; ++k) header[k]->setChecked(isTrue(f[static_cast<std::size_t>(17 + k)]));
    t.ComboBox8->setText(f[21]);
    t.ComboBox9->setText(f[22]);
    t.Shape27->setBrush({explode(",", f[23], 3), forms::TBrushStyle::bsSolid});
    forms::TCheckBox* const remaining[] = {t.CheckBox6, t.CheckBox7, t.CheckBox8, t.CheckBox9};
    for (int k = 0; k < 4; ++k) remaining[k]->setChecked(isTrue(f[static_cast<std::size_t>(24 + k)]));

    t.showSpan(spanning, span == "Header Only" ? 0 : span == "Footer Only" ? 2 : 1);
    for (forms::TRichEdit* e : {t.Edit1b, t.Edit2b, t.Edit3b}) e->setEnabled(true);
    t.setWidth(873);
    // Has to follow the loading of the fields above, which decide how the member lists are split
    // into header and rows.
    loadTableTexts();
    // A spanning table is read back as a single row, so its row count cannot be changed.
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{t.Label16, t.Label9, t.ComboBox6})
        c->setEnabled(!spanning);
    t.CheckBox1Click(t.CheckBox1);
    if (t.ShowModal() == forms::mrOk) t.OKroutine();
}

void Treport1::DeleteTable1Click(forms::TObject*) {
    const int table = CurrentTableNumber;
    if (forms::MessageDlg("Are you sure you want to delete this table?", forms::TMsgDlgType::mtConfirmation,
                          forms::mbYesNo) != forms::mrYes)
        return;
    // Tables above 5 have no member lists, so for them no element is moved and only the steps
    // after this loop apply.
    if (table >= 1 && table <= paperwork::kTemplateTables)
        for (int s = 0; s < paperwork::kTemplateSections; ++s)
            for (const bool texts : {false, true})
                for (forms::TControl* element :
                     TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(s, texts, table))])
                    if (element) {
                        CurrentElement = element;
                        // Members are parked, not destroyed: they stay in their section's pool,
                        // where a later search for a free slot can take them again.
                        element->setTop(paperwork::kParkedTop);
                    }
    nilset("table" + std::to_string(table));
    // The record is emptied but kept in place, so that later tables keep their numbers: after
    // table 2 of 3 is deleted, table 3 is still found at index 2.
    if (table >= 1 && table <= static_cast<int>(TableRegistry.size()))
        for (int k = 0; k < kRecordFields; ++k) TableRegistry[static_cast<std::size_t>(table - 1)][k].clear();
}
