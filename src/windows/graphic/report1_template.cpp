// The designer's template both ways: the model built from the pools and the pools filled from a
// model, the read and the write of the file, the fitting of a text to its content, and the upkeep
// of the tables' member lists.
#include "windows/graphic/report1.h"

#include "forms/application.h"
#include "forms/canvas.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/element_records.h"
#include "windows/graphic/report12.h"
#include "paperwork/graphic/template_words.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using paperwork::GraphicTemplate;

// Mirrors the four mask tests in templateFromPools; a flag added on one side only would be lost
// between a save and a load.
forms::TFontStyles styleOf(bool bold, bool italic, bool underline, bool strikeout) {
    return (bold ? forms::fsBold : 0) | (italic ? forms::fsItalic : 0) | (underline ? forms::fsUnderline : 0) |
           (strikeout ? forms::fsStrikeOut : 0);
}

// The slot number a member entry names within its kind ("Shape<k>", "RichEdit<k>"), 0 for none.
int slotNumber(const forms::TControl* c, const std::string& prefix) {
    // The rest of the name has to be digits to its end: with the prefix "Shape", "Shape12" gives
    // 12, while "Shapec3" gives 0 at its "c" and a bare "Shape" gives 0 by its length.
    if (!c) return 0;
    const std::string& name = c->Name();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    int k = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        k = k * 10 + (name[i] - '0');
    }
    return k;
}

// A load runs in one call without returning to the message loop, so the bar is painted here by
// hand; otherwise it would not be seen to move.
void showLoading(int percent) {
    report12->ProgressBar1->setPosition(percent);
    forms::Application->ProcessPaintEvents();
}

}  // namespace

// ---- Model and pools ----------------------------------------------------------------------------

GraphicTemplate Treport1::templateFromPools() const {
    GraphicTemplate t;
    t.tables = TableRegistry;
    for (int list = 0; list < paperwork::kMemberLists; ++list) {
        // Lists come in tens, one ten for each section: a last digit of 0 to 4 means shapes, 5 to
        // 9 texts. List 17 is thus a text list of section 1. applyTemplate decodes the index the
        // same way.
        const bool texts = (list % 10) >= 5;
        for (int e = 0; e < paperwork::kMemberEntries; ++e)
            t.members[static_cast<std::size_t>(list)][static_cast<std::size_t>(e)] =
                slotNumber(TableMemberLists[static_cast<std::size_t>(list)][static_cast<std::size_t>(e)],
                           texts ? "RichEdit" : "Shape");
    }
    for (std::size_t s = 0; s < Sections.size(); ++s) {
        const Section& from = Sections[s];
        paperwork::TemplateSection& to = t.sections[s];
        // Positions are stored through the section's Shapeend; applyTemplate has to use the same
        // control as origin or the elements would shift.
        const forms::TControl& origin = *from.Shapeend;
        for (std::size_t k = 0; k < to.lines.size(); ++k) to.lines[k] = paperwork::lineRecordOf(origin, *from.Shape[k]);
        for (std::size_t k = 0; k < to.images.size(); ++k) {
            const forms::TImage& c = *from.Image[k];
            const forms::TPoint at = paperwork::storedPosition(origin, c);
            to.images[k] = {c.Width(), c.Height(), at.Y, at.X};
        }
        for (std::size_t k = 0; k < to.texts.size(); ++k) {
            const forms::TRichEdit& c = *from.RichEdit[k];
            paperwork::TemplateText& x = to.texts[k];
            const forms::TPoint at = paperwork::storedPosition(origin, c);
            x.lines = c.Lines().items();
            x.fontName = c.Font().Name;
            x.fontSize = c.Font().Size;
            x.top = at.Y;
            x.alignment = from.TextAlignment[k];
            // The anchor is the point that stays put when the width changes: the left edge, the
            // middle or the right edge. With X 100 and width 60 it is 100, 130 or 160.
            // applyTemplate works Left out from it after refitting, as the width itself is not put
            // in the record.
            x.anchor = at.X + (x.alignment == "centre" ? c.Width() / 2 : x.alignment == "right" ? c.Width() : 0);
            x.color = forms::ColorToRGB(c.Font().Color);
            x.bold = (c.Font().Style & forms::fsBold) != 0;
            x.italic = (c.Font().Style & forms::fsItalic) != 0;
            x.underline = (c.Font().Style & forms::fsUnderline) != 0;
            x.strikeout = (c.Font().Style & forms::fsStrikeOut) != 0;
        }
        for (std::size_t k = 0; k < to.shapes.size(); ++k)
            to.shapes[k] = paperwork::shapeRecordOf(origin, *from.Shapec[k], *from.Labelc[k]);
    }
    t.pageBreakHeader = CheckBox1->Checked();
    t.pageBreakJobs = CheckBox2->Checked();
    return t;
}

// Every record is applied, parked ones too, so that saving what was read writes the same file.
// A text takes its font first, then its lines (fitted in that font), then Left from its anchor.
void Treport1::applyTemplate(const GraphicTemplate& t) {
    TableRegistry = t.tables;
    Label9->setCaption(std::to_string(t.tables.size()));
    for (int list = 0; list < paperwork::kMemberLists; ++list) {
        const Section& section = Sections[static_cast<std::size_t>(list / 10)];
        const bool texts = (list % 10) >= 5;
        for (int e = 0; e < paperwork::kMemberEntries; ++e) {
            const int k = t.members[static_cast<std::size_t>(list)][static_cast<std::size_t>(e)];
            forms::TControl* entry = nullptr;
            // Slot numbers count from 1 and the pool from 0, so 3 means element 2; k has to lie
            // within the pool's size. 0 stays a null entry.
            if (k > 0)
                entry = texts ? static_cast<forms::TControl*>(section.RichEdit[static_cast<std::size_t>(k - 1)])
                              : section.Shape[static_cast<std::size_t>(k - 1)];
            TableMemberLists[static_cast<std::size_t>(list)][static_cast<std::size_t>(e)] = entry;
        }
    }
    for (std::size_t s = 0; s < Sections.size(); ++s) {
        Section& to = Sections[s];
        const paperwork::TemplateSection& from = t.sections[s];
        const forms::TControl& origin = *to.Shapeend;
        for (std::size_t k = 0; k < from.lines.size(); ++k)
            paperwork::applyLineRecord(origin, *to.Shape[k], from.lines[k]);
        for (std::size_t k = 0; k < from.images.size(); ++k) {
            const paperwork::TemplateImage& x = from.images[k];
            paperwork::placeAtStored(origin, *to.Image[k], x.left, x.top, x.width, x.height);
        }
        for (std::size_t k = 0; k < from.texts.size(); ++k) {
            const paperwork::TemplateText& x = from.texts[k];
            forms::TRichEdit& c = *to.RichEdit[k];
            c.setFont({x.fontName, x.fontSize, styleOf(x.bold, x.italic, x.underline, x.strikeout), x.color});
            c.Lines().Assign(x.lines);
            fitText(c);
            c.setTop(paperwork::canvasTop(x.top, origin.Top()));
            // An alignment word that is not known leaves the slot its former word and the Left
            // that fitText gave it.
            if (const forms::TAlignment* a = paperwork::alignmentOf(x.alignment)) {
                to.TextAlignment[k] = x.alignment;
                // Paragraph formatting works on the selection, so all the text is selected first
                // and the selection dropped afterwards. A left-aligned text that already reports
                // so skips this.
                if (*a != forms::TAlignment::taLeftJustify || c.Paragraph().Alignment() != *a) {
                    c.SelectAll();
                    c.Paragraph().setAlignment(*a);
                    c.select(0, 0);
                }
                // Undoes the anchor: with anchor 130 and a fitted width of 70, a centred text
                // shifts by 35 to 95, so its middle stays at 130 even if the font measures
                // differently from when it was saved.
                const int shift = *a == forms::TAlignment::taCenter         ? c.Width() / 2
                                  : *a == forms::TAlignment::taRightJustify ? c.Width()
                                                                            : 0;
                c.setLeft(paperwork::canvasLeft(x.anchor - shift, origin.Left()));
            }
        }
        for (std::size_t k = 0; k < from.shapes.size(); ++k)
            paperwork::applyShapeRecord(origin, *to.Shapec[k], *to.Labelc[k], from.shapes[k]);
    }
    CheckBox1->setChecked(t.pageBreakHeader);
    CheckBox2->setChecked(t.pageBreakJobs);
}

// ---- Reading and writing ------------------------------------------------------------------------

bool Treport1::readinput(const std::string& path) {
    // A missing file is no failure to the caller: after the message the designer starts empty and
    // the answer is true. False means that the file was there but could not be read or parsed;
    // applyTemplate has not run then, so the pools keep what they held.
    if (!rtl::FileExists(path)) {
        forms::MessageDlg("The report file \"" + path + "\" does not exist.", forms::TMsgDlgType::mtError, forms::mbOK);
        startEmpty();
        return true;
    }
    report12->Show();
    // The destructor runs on each way out below, exceptions included, so the loading window cannot
    // stay open. The error branches still hide it themselves, because the destructor would run
    // only after the message box had closed.
    struct HideLoading {
        ~HideLoading() {
            report12->Hide();
            report12->ProgressBar1->setPosition(0);
        }
    } hideLoading;
    showLoading(0);
    std::string bytes;
    try {
        bytes = rtl::readWholeFile(path);
    } catch (const rtl::Exception& e) {
        report12->Hide();
        forms::MessageDlg(e.what(), forms::TMsgDlgType::mtError, forms::mbOK);
        return false;
    }
    paperwork::TemplateParse read = paperwork::parseGraphicTemplate(std::move(bytes));
    if (!read.ok) {
        report12->Hide();
        forms::MessageDlg("The report template \"" + path + "\" is damaged (line " + std::to_string(read.damagedLine) +
                              ") and cannot be opened.",
                          forms::TMsgDlgType::mtError, forms::mbOK);
        return false;
    }
    showLoading(25);
    applyTemplate(read.model);
    readSlotPictures(startup::run().CurrentReportSlot);
    showLoading(90);
    renumberTables();
    return true;
}

// The bytes are complete before the write begins, so a failure while building them leaves the old
// file alone. Errors of the write itself are not caught here and reach the caller.
void Treport1::writeoutput(const std::string& path) {
    const std::string bytes = paperwork::writeGraphicTemplate(templateFromPools());
    rtl::writeWholeFile(path, bytes);
}

// ---- Fitting a text to its content ---------------------------------------------------------------

void Treport1::Frame22RichEdit1Change(forms::TObject* Sender) {
    if (auto* text = dynamic_cast<forms::TRichEdit*>(Sender)) fitText(*text);
}

// Resizes the control around its lines and moves Left so that the aligned edge or middle stays
// where it was. It reads the font, the lines and the slot's alignment word, so a change to any of
// them shows only after another call.
void Treport1::fitText(forms::TRichEdit& text) {
    const int left0 = text.Left();
    const int width0 = text.Width();
    forms::TCanvas measure;
    measure.Font = text.Font();
    int widest = 10;
    for (const std::string& line : text.Lines().items()) widest = std::max(widest, measure.TextWidth(line));
    // A twentieth and 15 more leave a margin beside the widest line. Widest 200 at size 12 gives
    // 210 + 15 = 225, times 12 / 10 = 1 in whole numbers, so 225 wide; size 20 doubles it to 450.
    const int a = static_cast<int>(std::trunc(widest * 1.05)) + 15;
    const int size = text.Font().Size;
    const int width = (size / 10) * a;
    std::string alignment = "left";
    for (const Section& s : Sections)
        if (s.frame == text.Parent())
            for (std::size_t k = 0; k < s.RichEdit.size(); ++k)
                if (s.RichEdit[k] == &text) alignment = s.TextAlignment[k];
    int left = left0;
    // With Left 100 and the width growing from 60 to 80, a centred text moves to 90 and keeps its
    // middle at 130; a right-aligned one moves to 80 and keeps its right edge at 160.
    if (alignment == "centre") left = left0 + (width0 - width) / 2;
    if (alignment == "right") left = width0 + left0 - width;
    const int lines = std::max(1, text.Lines().Count());
    // Three lines at size 10 give 2 * 10 * 1.6 + 10 + 9 = 51; an empty text counts as one line and
    // gets 19.
    const int height = static_cast<int>(std::trunc((lines - 1) * size * 1.6 + size + 9));
    text.SetBounds(left, text.Top(), width, height);
}

// ---- The tables' member lists --------------------------------------------------------------------

bool Treport1::listcheck(const MemberEntries& list, int) {
    // The count that callers pass is not used; the list's own length bounds the search.
    return std::any_of(list.begin(), list.end(), [](const forms::TControl* c) { return c != nullptr; });
}

namespace {

void copyKeeping(std::array<Treport1::MemberEntries, paperwork::kMemberLists>& lists,
                 const Treport1::MemberEntries& source, const std::string& name, bool texts,
                 const std::string& kindName) {
    // The source may be one of the lists about to be written, so it is copied first. Entries whose
    // name lacks the kind's word are then blanked, which keeps texts out of the shape lists and
    // shapes out of the text lists.
    Treport1::MemberEntries copy = source;
    for (forms::TControl*& c : copy)
        if (c && c->Name().find(kindName) == std::string::npos) c = nullptr;
    for (int list = 0; list < paperwork::kMemberLists; ++list)
        if (((list % 10) >= 5) == texts && paperwork::memberListName(list) == name)
            lists[static_cast<std::size_t>(list)] = copy;
}

}  // namespace

// The first list is not used: the name picks the target, and a name that no list of this kind has
// changes nothing.
void Treport1::listcopy(const MemberEntries&, const MemberEntries& source, const std::string& name) {
    copyKeeping(TableMemberLists, source, name, false, "Shape");
}

void Treport1::listcopy2(const MemberEntries&, const MemberEntries& source, const std::string& name) {
    copyKeeping(TableMemberLists, source, name, true, "RichEdit");
}

// Clears the table's lists of both kinds in all sections, given a name such as "table3"; another
// name does nothing. Only the references go; the controls stay where they are.
void Treport1::nilset(const std::string& table) {
    for (int t = 1; t <= paperwork::kTemplateTables; ++t) {
        if (table != "table" + std::to_string(t)) continue;
        for (int s = 0; s < paperwork::kTemplateSections; ++s)
            for (const bool texts : {false, true})
                TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(s, texts, t))].fill(nullptr);
    }
}

// A deleted table leaves its number's lists empty; the tables still in use move down, in order,
// so that table k matches the k-th record of the registry again.
void Treport1::renumberTables() {
    // With tables 1, 3 and 4 in use, 3 moves to 2 and 4 to 3. A table counts as used when any
    // section holds a member of it, of either kind.
    std::vector<int> used;
    for (int t = 1; t <= paperwork::kTemplateTables; ++t) {
        bool any = false;
        for (int s = 0; s < paperwork::kTemplateSections; ++s)
            for (const bool texts : {false, true})
                any = any ||
                      listcheck(TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(s, texts, t))],
                                paperwork::kMemberEntries);
        if (any) used.push_back(t);
    }
    // Going upwards, a target lies below its source and was either empty or has itself been moved
    // already, so no members are overwritten before they are copied.
    for (std::size_t k = 0; k < used.size(); ++k) {
        const int from = used[k];
        const int to = static_cast<int>(k) + 1;
        if (from == to) continue;
        for (int s = 0; s < paperwork::kTemplateSections; ++s) {
            const MemberEntries rules =
                TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(s, false, from))];
            const MemberEntries texts =
                TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(s, true, from))];
            listcopy(rules, rules, paperwork::memberListName(paperwork::memberListIndex(s, false, to)));
            listcopy2(texts, texts, paperwork::memberListName(paperwork::memberListIndex(s, true, to)));
        }
    }
    // The last sources still hold their members after the moves; in the example table 4 repeats
    // table 3 and is cleared here.
    for (int t = static_cast<int>(used.size()) + 1; t <= paperwork::kTemplateTables; ++t)
        nilset("table" + std::to_string(t));
}
