/*
 * Edits a rich document held in doc_, while the memo's Text is a Windows-1252 copy derived from
 * it. syncedText_ holds the Text that doc_ last matched; reconcile() compares the two and rebuilds
 * doc_ when code has set Text directly, so operations that use doc_ or the selection call it
 * before reading them. An edit then takes an undo snapshot, changes doc_ and the selection, and
 * calls publish() to pass the text to the memo and its peer. The attribute classes follow the same
 * path as friends of the editor, and user input enters through the user... methods, which also
 * group keystrokes into undo steps.
 */
#include "forms/rich_edit.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/rtf_reader.h"
#include "forms/rtf_writer.h"
#include "rtl/errors.h"
#include "rtl/text_file.h"

#include <algorithm>

namespace forms {

namespace {

// Snapshots hold whole documents, so the list is bounded; at 100 steps the oldest gives way to the
// new one.
constexpr std::size_t kUndoDepth = 100;
const char* const kPicturesDropped = "Pictures and embedded objects in this file are not shown and will not be saved.";
// showKeptPartsNote also searches for this text to recognise an earlier note, so the wording must
// stay unlikely in other status texts.
const char* const kKeptNoteEnd = " are kept but not shown.";

// Offsets in the result are not document positions, because a paragraph mark takes two bytes here
// and one position there. With paragraphs "ab" and "cd", the "c" is at position 3 but at byte 4.
std::string documentText(const RichDocument& d) {
    std::string out;
    for (int p = 0; p < d.paragraphCount(); ++p) {
        if (p) out += "\r\n";
        for (char32_t c : d.paragraph(p).text) {
            if (c == kRichLineBreak) {
                out += '\v';
                continue;
            }
            const int b = codePointToCp1252(c);
            // A result of 0 means the code page lacks the character, except for NUL itself, which
            // really maps to 0.
            out += (b == 0 && c != 0) ? '?' : static_cast<char>(b);
        }
    }
    return out;
}

Host& theHost() { return Application->host(); }

// What an edit changed: `removed` characters at `at` gave way to `inserted` others.
struct Change {
    // Both counts at 0 mean equal texts; both above 0 mean a replacement.
    int at = 0, removed = 0, inserted = 0;
};

// The change from one text to the next. Where the same character repeats (a second "l" typed into
// "hello"), the place is the one the caret after the edit names: an insertion ends there, a
// deletion begins there.
Change changeBetween(const std::u32string& was, const std::u32string& now, int caret) {
    const std::size_t shorter = std::min(was.size(), now.size());
    std::size_t head = 0;
    while (head < shorter && was[head] == now[head]) ++head;
    // The tail may not reach into the head, or a repeated character would be counted twice and the
    // lengths below could go negative.
    std::size_t tail = 0;
    while (tail < shorter - head && was[was.size() - 1 - tail] == now[now.size() - 1 - tail]) ++tail;
    Change c{static_cast<int>(head), static_cast<int>(was.size() - head - tail),
             static_cast<int>(now.size() - head - tail)};
    if (c.removed > 0 && c.inserted > 0) return c;
    // Typing "l" at position 2 of "hello" gives "helllo" with the caret at 3. The scan finds the
    // insertion at 4, as both l's match first; the caret gives 3 - 1 = 2.
    const int at = c.inserted > 0 ? caret - c.inserted : caret;
    if (at < 0 || at >= c.at) return c;
    const auto from = static_cast<std::size_t>(at);
    // The text before `at` is already known to match, since `at` lies before the common head's
    // end. Comparing the rest ("llo" with "llo" in the example) proves that the same change at
    // `at` gives the same result.
    if (was.compare(from + static_cast<std::size_t>(c.removed), std::u32string::npos, now,
                    from + static_cast<std::size_t>(c.inserted)) == 0)
        c.at = at;
    return c;
}

}  // namespace

RichCharFormat TTextAttributes::get() const {
    if (!selection_) return edit_.defaultFormat();
    if (edit_.SelLength() == 0) return edit_.typingFormat();
    // charFormatAt is asked for the place after a character, so the first selected one is at
    // SelStart + 1.
    return edit_.document().charFormatAt(edit_.SelStart() + 1);
}

template <class F>
void TTextAttributes::edit(F&& f) {
    if (!selection_) {
        // Starting from the current default keeps the attributes that f does not touch. Once
        // defaultSet_ is true, later changes of the control's Font no longer reach the default.
        edit_.defaultFormat_ = edit_.defaultFormat();
        edit_.defaultSet_ = true;
        f(edit_.defaultFormat_);
        return;
    }
    // The private fields are read directly below, so text set from code has to be taken in first.
    edit_.reconcile();
    if (edit_.selLength_ == 0) {
        // With nothing selected the attributes wait for the text typed next at the caret.
        RichCharFormat c = edit_.typingFormat();
        f(c);
        edit_.caretFormat_ = c;
        edit_.hasCaretFormat_ = true;
        return;
    }
    // The snapshot must precede the change. The text stays the same here, so publish(true) is what
    // makes OnChange fire.
    edit_.remember();
    edit_.doc_.editCharFormats(edit_.selStart_, edit_.selLength_, f);
    edit_.publish(true);
}

void TTextAttributes::setName(const std::string& n) {
    edit([&](RichCharFormat& f) { f.font = n; });
}
void TTextAttributes::setSize(int points) {
    // Sizes are stored in half points: 12 becomes 24, and 0 is raised to 1 point, stored as 2.
    edit([&](RichCharFormat& f) { f.halfPoints = std::clamp(points, 1, 1638) * 2; });
}
void TTextAttributes::setStyle(TFontStyles s) {
    edit([&](RichCharFormat& f) { f.style = s; });
}
void TTextAttributes::setColor(TColor c) {
    edit([&](RichCharFormat& f) { f.color = c; });
}

RichParaFormat TParaAttributes::get() const { return edit_.document().paraFormatAt(edit_.SelStart()); }

// There is no waiting format as for characters: an empty selection is passed on as it is and the
// edit takes an undo step.
template <class F>
void TParaAttributes::edit(F&& f) {
    edit_.reconcile();
    edit_.remember();
    edit_.doc_.editParaFormats(edit_.selStart_, edit_.selLength_, f);
    edit_.publish(true);
}

TAlignment TParaAttributes::Alignment() const {
    switch (get().alignment) {
        case RichAlignment::Centre:
            return TAlignment::taCenter;
        case RichAlignment::Right:
            return TAlignment::taRightJustify;
        // Any alignment besides centre and right reads as left here, so writing this value back
        // can lose the exact one; alignment() returns it unchanged.
        default:
            return TAlignment::taLeftJustify;
    }
}

void TParaAttributes::setAlignment(TAlignment a) {
    setRichAlignment(a == TAlignment::taCenter         ? RichAlignment::Centre
                     : a == TAlignment::taRightJustify ? RichAlignment::Right
                                                       : RichAlignment::Left);
}

void TParaAttributes::setRichAlignment(RichAlignment a) {
    edit([&](RichParaFormat& p) { p.alignment = a; });
}
void TParaAttributes::setNumbering(TNumberingStyle n) {
    edit([&](RichParaFormat& p) { p.bullet = n == TNumberingStyle::nsBullet; });
}
void TParaAttributes::setFirstIndent(int points) {
    // Indents and tab stops are stored in twentieths of a point: 36 points become 720.
    edit([&](RichParaFormat& p) { p.firstIndent = points * 20; });
}
void TParaAttributes::setLeftIndent(int points) {
    edit([&](RichParaFormat& p) { p.leftIndent = points * 20; });
}
void TParaAttributes::setRightIndent(int points) {
    edit([&](RichParaFormat& p) { p.rightIndent = points * 20; });
}

int TParaAttributes::Tab(int i) const {
    const RichParaFormat p = get();
    if (i < 0 || i >= static_cast<int>(p.tabs.size()))
        throw rtl::EListError("List index out of bounds (" + std::to_string(i) + ")");
    // The division drops fractions of a point, so a stored 730 reads as 36.
    return p.tabs[static_cast<std::size_t>(i)] / 20;
}

void TParaAttributes::setTab(int i, int points) {
    // The limit is 32 and not the present count, because setting a stop past the end extends the
    // list. Checking before edit() means a bad index leaves no undo step.
    if (i < 0 || i >= 32) throw rtl::EListError("List index out of bounds (" + std::to_string(i) + ")");
    edit([&](RichParaFormat& p) {
        // Missing stops before i are filled with 0. With one stop present, setTab(3, 72) leaves
        // four: the old one, 0, 0 and 1440. The padding is worked out separately for each
        // paragraph edited.
        if (static_cast<int>(p.tabs.size()) <= i) p.tabs.resize(static_cast<std::size_t>(i) + 1, 0);
        p.tabs[static_cast<std::size_t>(i)] = points * 20;
    });
}

void TParaAttributes::setTabCount(int n) {
    // A count out of range is brought into it and does not raise an error, unlike an index in
    // setTab; 40 becomes 32.
    n = std::clamp(n, 0, 32);
    edit([&](RichParaFormat& p) { p.tabs.resize(static_cast<std::size_t>(n), 0); });
}

TRichEdit::TRichEdit(TComponent* owner, std::string name) : TMemo(owner, std::move(name)) {}

void TRichEdit::LoadFromFile(const std::string& path) {
    // Reading comes first, so a file that cannot be read leaves the present contents alone.
    const std::string bytes = rtl::readWholeFile(path);
    if (plainText_) {
        // doc_ is not touched here; the next reconcile() finds Text changed and rebuilds it.
        Lines().setText(bytes);
        return;
    }
    loadRtf(bytes);
}

void TRichEdit::loadRtf(std::string_view bytes) {
    RtfReadResult r = readRtf(bytes);
    setDocument(r.document);
    if (r.droppedPictures > 0) ShowMessage(kPicturesDropped);
}

void TRichEdit::SaveToFile(const std::string& path) {
    if (plainText_) {
        Lines().SaveToFile(path);
        return;
    }
    // The RTF is complete before the file is rewritten, so a failure while producing it does not
    // touch the old file.
    const std::string rtf = writeRtf(document(), writeOptions_);
    rtl::atomicRewrite(path, [&](rtl::TextFileWriter& w) { w.write(rtf); });
}

const RichDocument& TRichEdit::document() {
    reconcile();
    return doc_;
}

// A difference between Text and syncedText_ means that code changed the text behind the document.
// The rebuild gives all of it the default format, and the run and the waiting caret format are
// dropped because they refer to places in the old document. The selection is clamped without
// firing OnSelectionChange.
void TRichEdit::reconcile() {
    if (Text() == syncedText_) return;
    run_ = {};
    doc_ = RichDocument::fromCp1252(Text(), defaultFormat());
    syncedText_ = Text();
    hasCaretFormat_ = false;
    clampSelection();
}

void TRichEdit::publish(bool fireChange) {
    std::string t = documentText(doc_);
    // This must be set before setText: an OnChange handler that asks for SelStart runs
    // reconcile(), which would otherwise see a mismatch and replace doc_ with plain paragraphs.
    syncedText_ = t;
    if (t != Text()) {
        TMemo::setText(t);  // the peer hears of it, and OnChange fires
        // Reading the text back keeps a difference in how the memo stores it from looking like
        // text set by code.
        syncedText_ = Text();
        return;
    }
    // Reached when only formats changed, or characters that give the same Windows-1252 text.
    // setText is not called then, so the peer has to be told here.
    changed(Property::Text);
    if (fireChange) fire(OnChange);
}

RichCharFormat TRichEdit::defaultFormat() const {
    if (defaultSet_) return defaultFormat_;
    const TFont& f = Font();
    // The control's colour is a system colour: the text keeps the automatic one.
    return {f.Name, std::clamp(f.Size, 1, 1638) * 2, f.Style, clDefault};
}

void TRichEdit::setDocument(const RichDocument& d) {
    doc_ = d;
    // A load cannot be undone, since the old snapshots belong to another document.
    undo_.clear();
    run_ = {};
    hasCaretFormat_ = false;
    selStart_ = selLength_ = 0;
    const std::string before = Text();
    publish(false);
    // publish(false) fires OnChange through setText when the text differs, so firing again here is
    // limited to equal texts and a load gives one event.
    if (Text() == before) fire(OnChange);  // a load is a change even when the text is the same
    selectionChanged();
}

// Call this before changing doc_ or the selection, as both are stored as they stand. Resetting
// run_ makes the next typed character start a step of its own.
void TRichEdit::remember() {
    if (undo_.size() >= kUndoDepth) undo_.erase(undo_.begin());
    undo_.push_back({doc_, selStart_, selLength_});
    run_ = {};
}

// Call this while doc_ still holds the text before the edit. Typing "abc" at 5 stores one snapshot
// for "a" and sets run_.at to 6; "b" at 6 and "c" at 7 only move it on, so one Undo removes all
// three.
void TRichEdit::rememberUserEdit(int at, int removed, int inserted) {
    using Kind = Run::Kind;
    const bool typed = inserted == 1;
    const bool deleted = inserted == 0 && removed > 0;
    // ClearUndo empties the list but leaves run_ alone, so an empty list must start a new step
    // even when the run would continue.
    if (!undo_.empty() && typed && removed == 0 && run_.kind == Kind::Typing && at == run_.at) {
        run_.at = at + 1;
        return;
    }
    // Backspace deletes in front of the run's place, Delete at it: the step selects all it took.
    if (!undo_.empty() && deleted && run_.kind == Kind::Deleting && (at == run_.at || at + removed == run_.at)) {
        // The snapshot keeps the text from before the run, so its selection grows in that text. In
        // "abcdef" with the caret at 5, Backspace stores start 4, length 1; a second gives 3 and
        // 2; Delete at 3 then gives 3 and 3. Undo selects "def".
        Snapshot& step = undo_.back();
        if (at < run_.at) step.selStart = at;
        step.selLength += removed;
        run_.at = at;
        return;
    }
    if (undo_.size() >= kUndoDepth) undo_.erase(undo_.begin());
    undo_.push_back({doc_, at, removed});
    run_ = typed ? Run{Kind::Typing, at + 1} : deleted ? Run{Kind::Deleting, at} : Run{};
}

void TRichEdit::clampSelection() {
    const int len = doc_.length();
    selStart_ = std::clamp(selStart_, 0, len);
    // The start is clamped first because the room for the length depends on it: in 10 characters,
    // start 8 with length 5 becomes length 2.
    selLength_ = std::clamp(selLength_, 0, len - selStart_);
}

void TRichEdit::selectionChanged() {
    // The peer learns of a new selection through the ItemIndex property.
    changed(Property::ItemIndex);
    fire(OnSelectionChange);
}

int TRichEdit::SelStart() {
    reconcile();
    return selStart_;
}

int TRichEdit::SelLength() {
    reconcile();
    return selLength_;
}

// This collapses the selection, so set the start before the length.
void TRichEdit::setSelStart(int i) { select(i, 0); }

void TRichEdit::setSelLength(int n) { select(SelStart(), n); }

void TRichEdit::select(int start, int length) {
    reconcile();
    const int oldStart = selStart_, oldLength = selLength_;
    selStart_ = start;
    selLength_ = length;
    // Clamping before the comparisons means a request past the end that lands on the present
    // selection fires nothing.
    clampSelection();
    // Attributes waiting at the caret belong to that place; selecting the same start again keeps
    // them.
    if (selStart_ != oldStart) hasCaretFormat_ = false;
    if (selStart_ != oldStart || selLength_ != oldLength) selectionChanged();
}

std::string TRichEdit::SelText() {
    reconcile();
    return documentText(doc_.copy(selStart_, selLength_));
}

// Attributes set at the caret win; otherwise typing continues the format found at the caret, and
// an empty document has just the default to offer.
RichCharFormat TRichEdit::typingFormat() {
    if (hasCaretFormat_) return caretFormat_;
    if (doc_.length() == 0) return defaultFormat();
    return doc_.charFormatAt(selStart_);
}

void TRichEdit::setSelText(const std::string& s) { insertText(s, false); }

void TRichEdit::insertText(const std::string& s, bool byUser) {
    reconcile();
    // The new text takes the attributes of the first character it replaces, or the caret's.
    const RichCharFormat f = selLength_ > 0 ? doc_.charFormatAt(selStart_ + 1) : typingFormat();
    RichDocument piece = RichDocument::fromCp1252(s, f);
    // Read before replaceSelection erases anything, so the new paragraphs match the one where the
    // selection starts.
    const RichParaFormat here = doc_.paraFormatAt(selStart_);
    for (int p = 0; p < piece.paragraphCount(); ++p) piece.paragraphFormat(p) = here;
    replaceSelection(piece, byUser);
}

// An empty piece deletes the selection. The undo step is stored first, and the new caret is in
// place before publish(), because its OnChange handlers may read the selection.
void TRichEdit::replaceSelection(const RichDocument& piece, bool byUser) {
    if (byUser)
        rememberUserEdit(selStart_, selLength_, piece.length());
    else
        remember();
    doc_.erase(selStart_, selLength_);
    selStart_ = doc_.insert(selStart_, piece);
    selLength_ = 0;
    hasCaretFormat_ = false;
    publish(true);
    selectionChanged();
}

void TRichEdit::SelectAll() {
    if (plainText_) {
        TMemo::SelectAll();
        return;
    }
    reconcile();
    select(0, doc_.length());
}

void TRichEdit::Clear() {
    if (plainText_) {
        TMemo::Clear();
        return;
    }
    reconcile();
    // Unlike setDocument, clearing can be undone.
    remember();
    doc_ = RichDocument();
    selStart_ = selLength_ = 0;
    hasCaretFormat_ = false;
    publish(true);
    selectionChanged();
}

int TRichEdit::FindText(const std::string& text, int start, int length, TSearchTypes options) {
    reconcile();
    // The sum is taken in 64 bits, so a start of 10 with the largest int as length does not
    // overflow and is cut to the document's end. A negative length searches to the end.
    const long long end = length < 0 ? doc_.length() : static_cast<long long>(start) + length;
    return doc_.find(cp1252ToUnicode(text), start, static_cast<int>(std::min<long long>(end, doc_.length())),
                     (options & stMatchCase) != 0, (options & stWholeWord) != 0);
}

void TRichEdit::CopyToClipboard() {
    reconcile();
    // With nothing selected the clipboard keeps what it had.
    if (selLength_ <= 0) return;
    const RichDocument piece = doc_.copy(selStart_, selLength_);
    theHost().setClipboardRtf(writeRtf(piece), documentText(piece));
}

void TRichEdit::CutToClipboard() {
    reconcile();
    if (selLength_ <= 0 || ReadOnly()) return;
    // Copying leaves the selection in place for replaceSelection to remove.
    CopyToClipboard();
    replaceSelection(RichDocument());
}

void TRichEdit::PasteFromClipboard() {
    reconcile();
    if (ReadOnly()) return;
    const std::string rtf = theHost().clipboardRtf();
    if (!rtf.empty() && looksLikeRtf(rtf)) {
        RichDocument piece = readRtf(rtf).document;
        // One paragraph of RTF carries no paragraph mark: the paragraph it lands in keeps its format.
        if (piece.paragraphCount() == 1) piece.paragraphFormat(0) = doc_.paraFormatAt(selStart_);
        replaceSelection(piece);
        return;
    }
    const std::string text = theHost().clipboardText();
    if (text.empty()) return;
    // Plain text takes the attributes at the selection, whereas RTF above brings its own character
    // formats.
    setSelText(text);
}

// The present document is discarded, so there is no redo. The snapshot replaces doc_ whole, which
// is why no reconcile() is needed first.
void TRichEdit::Undo() {
    if (undo_.empty()) return;
    Snapshot s = std::move(undo_.back());
    undo_.pop_back();
    doc_ = std::move(s.doc);
    selStart_ = s.selStart;
    selLength_ = s.selLength;
    clampSelection();
    run_ = {};
    hasCaretFormat_ = false;
    publish(true);
    selectionChanged();
}

void TRichEdit::Print(const std::string& title) { printRichText(document(), title, printCopies_, printMargins_); }

void TRichEdit::setFormatMargins(int left, int right) {
    formatLeft_ = std::max(left, 0);
    formatRight_ = std::max(right, 0);
    changed(Property::Other);
}

void TRichEdit::setLineStepTenths(int tenths) {
    lineStepTenths_ = std::max(tenths, 0);
    changed(Property::Other);
}

void TRichEdit::userType(const std::string& text) {
    atBoundary([&] {
        for (char c : text) {
            // The key handler may replace the character or swallow it by returning 0, and it runs
            // even when the editor is read-only.
            const char key = userKeyPress(c);
            if (key == 0 || ReadOnly()) continue;
            setModified(true);
            if (key == '\b') {
                reconcile();
                // With no selection, Backspace first selects the character before the caret, so
                // both cases become the removal of a selection.
                if (selLength_ == 0 && selStart_ > 0) select(selStart_ - 1, 1);
                replaceSelection(RichDocument(), true);
            } else {
                const char typed = key == '\n' ? '\r' : key;
                // A line break adds two characters to the text.
                const std::size_t grows = typed == '\r' ? 2 : 1;
                // The limit counts bytes of Text, less the selection about to be replaced; 0 means
                // no limit. With a limit of 10 and 9 bytes present, a letter fits but a line break
                // would make 11 and is skipped.
                if (MaxLength() > 0 && Text().size() - SelText().size() + grows > static_cast<std::size_t>(MaxLength()))
                    continue;
                insertText(std::string(1, typed), true);
            }
        }
    });
}

void TRichEdit::userSetDocument(const RichDocument& d, int selStart, int selLength) {
    atBoundary([&] {
        reconcile();
        if (MaxLength() > 0 && !(d == doc_)) {
            // An edit that would grow the text past its limit is not taken; the peer shows the kept
            // document again.
            const std::size_t next = documentText(d).size();
            // Text already over the limit can still be shortened: with a limit of 10, going from
            // 12 to 11 is taken and to 13 is not.
            if (next > static_cast<std::size_t>(MaxLength()) && next > Text().size()) {
                changed(Property::Text);
                return;
            }
        }
        if (!(d == doc_)) {
            // The end of the new selection serves as the caret that settles where a repeated
            // character was typed or deleted.
            const Change c = changeBetween(doc_.flatText(), d.flatText(), selStart + selLength);
            if (c.removed == 0 && c.inserted == 0) {
                remember();  // formats only: the selection they apply to
            } else {
                rememberUserEdit(c.at, c.removed, c.inserted);
            }
            doc_ = d;
            setModified(true);
            selStart_ = selStart;
            selLength_ = selLength;
            clampSelection();
            publish(true);
            selectionChanged();
            return;
        }
        select(selStart, selLength);
    });
}

// After a character typed at 5, run_.at is 6: a report of the caret at 6 lets the run go on, while
// 5 or a selection ends it.
void TRichEdit::userSelect(int start, int length) {
    atBoundary([&] {
        // The caret put elsewhere ends the run of typing or deleting.
        if (length != 0 || start != run_.at) run_ = {};
        select(start, length);
    });
}

// Kinds appear once each, in the table's order, however many parts there are: two headers and a
// footnote give "headers and footnotes".
std::string keptPartsNote(const RichDocument& document) {
    struct Kind {
        RichKeptKind kind;
        const char* name;
    };
    static constexpr Kind kKinds[] = {{RichKeptKind::Header, "headers"},
                                      {RichKeptKind::Footer, "footers"},
                                      {RichKeptKind::Frame, "text frames"},
                                      {RichKeptKind::Footnote, "footnotes"}};
    std::vector<std::string> names;
    for (const Kind& k : kKinds)
        if (std::any_of(document.keptParts.begin(), document.keptParts.end(),
                        [&](const RichKeptPart& p) { return p.kind == k.kind; }))
            names.push_back(k.name);
    if (names.empty()) return {};
    std::string list = names.front();
    // The last name is joined with "and", those between with commas: "headers, footers and
    // footnotes".
    for (std::size_t i = 1; i < names.size(); ++i) list += (i + 1 == names.size() ? " and " : ", ") + names[i];
    return "This document's " + list + kKeptNoteEnd;
}

void showKeptPartsNote(TRichEdit& edit, TStatusBar& status) {
    const std::string note = keptPartsNote(edit.document());
    const bool panels = status.Panels().Count() > 0;
    // The text is read from the same place the note is written to, the first panel if there is
    // one.
    const std::string shown = panels ? status.Panels()[0]->Text() : status.SimpleText();
    // An earlier note goes; other texts of the status line stay.
    if (note.empty() && shown.find(kKeptNoteEnd) == std::string::npos) return;
    if (panels) {
        status.Panels()[0]->setText(note);
    } else {
        status.setSimplePanel(true);
        status.setSimpleText(note);
    }
}

void printRichText(const RichDocument& document, const std::string& title, int copies, const PageMargins& margins) {
    // The host reports failure as text, and an empty string means success. A count below 1 prints
    // one copy.
    const std::string failure = theHost().printRichText(document, title, std::max(copies, 1), margins);
    if (failure.empty()) return;
    // This message stands as a sentence of its own, so it is raised without the prefix that other
    // reasons get.
    if (failure == kNoRoomOnPage) throw rtl::Exception(kNoRoomOnPage);
    throw rtl::Exception(kCouldNotPrint + failure);
}

}  // namespace forms
