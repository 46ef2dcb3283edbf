#pragma once

#include "forms/page_margins.h"
#include "forms/rich_document.h"
#include "forms/rtf_writer.h"
#include "forms/std_controls.h"

#include <string>
#include <string_view>
#include <vector>

namespace forms {

class TRichEdit;
class TStatusBar;

enum TSearchType : int { stWholeWord = 1, stMatchCase = 2 };
using TSearchTypes = int;
enum class TNumberingStyle { nsNone, nsBullet };

// The attributes of the selection (or, with nothing selected, of the text typed next at the
// caret), or the editor's default attributes. Size is in whole points.
class TTextAttributes {
public:
    TTextAttributes(TRichEdit& edit, bool selection) : edit_(edit), selection_(selection) {}
    std::string Name() const { return get().font; }
    void setName(const std::string& n);
    int Size() const { return get().halfPoints / 2; }
    void setSize(int points);
    TFontStyles Style() const { return get().style; }
    void setStyle(TFontStyles s);
    TColor Color() const { return get().color; }
    void setColor(TColor c);

private:
    RichCharFormat get() const;
    template <class F>
    void edit(F&& f);
    TRichEdit& edit_;
    bool selection_;
};

// The paragraph attributes of the paragraphs the selection touches; indents and tab stops are in
// points.
class TParaAttributes {
public:
    explicit TParaAttributes(TRichEdit& edit) : edit_(edit) {}
    TAlignment Alignment() const;
    void setAlignment(TAlignment a);
    RichAlignment alignment() const { return get().alignment; }
    void setRichAlignment(RichAlignment a);
    TNumberingStyle Numbering() const { return get().bullet ? TNumberingStyle::nsBullet : TNumberingStyle::nsNone; }
    void setNumbering(TNumberingStyle n);
    int FirstIndent() const { return get().firstIndent / 20; }
    void setFirstIndent(int points);
    int LeftIndent() const { return get().leftIndent / 20; }
    void setLeftIndent(int points);
    int RightIndent() const { return get().rightIndent / 20; }
    void setRightIndent(int points);
    int Tab(int i) const;
    void setTab(int i, int points);
    int TabCount() const { return static_cast<int>(get().tabs.size()); }
    void setTabCount(int n);

private:
    RichParaFormat get() const;
    template <class F>
    void edit(F&& f);
    TRichEdit& edit_;
};

// A rich-text editor. In plain-text mode it loads and saves text files as a memo: loading splits
// the text at CR LF, lone CR and lone LF alike, and saving ends every line with CR LF, so a load
// and a save repair a file's line ends.
//
// In Rich Text mode the document is the value: Text is its Windows-1252 text ("?" for characters
// it cannot hold) with paragraphs joined by CR LF, and positions (SelStart, SelLength, FindText)
// count one per character and one per paragraph mark, so they are never derived from Text.
// Text or lines set from code replace the document with plain paragraphs. A change of the text
// from code fires OnChange as a memo does, and every load fires it; unlike the other controls, a
// selection set from code fires OnSelectionChange, and so do loads and clears.
class TRichEdit : public TMemo {
public:
    TRichEdit(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TRichEdit"; }

    bool PlainText() const { return plainText_; }
    void setPlainText(bool b) { plainText_ = b; }

    // Plain mode: the file's text. Rich mode: RTF, or a file of other bytes as plain text; a file
    // with pictures or embedded objects tells the user they are dropped. EInOutError when the file
    // cannot be read.
    void LoadFromFile(const std::string& path);
    // The document from RTF bytes held in memory, as a Rich Text load of a file reads them.
    void loadRtf(std::string_view bytes);
    // Plain mode: every line followed by CR LF. Rich mode: RTF. Atomic either way.
    void SaveToFile(const std::string& path);

    // The document; the peer and the printing read it, our windows edit it through the
    // operations below.
    const RichDocument& document();
    // Replaces the document (as a load does: OnChange, OnSelectionChange, the caret at the start).
    void setDocument(const RichDocument& d);
    // The document holds parts the editor does not show (headers, footers, text frames,
    // footnotes); they are kept and saved unchanged.
    bool holdsKeptParts() { return document().holdsKeptParts(); }

    int SelStart();
    void setSelStart(int i);
    int SelLength();
    void setSelLength(int n);
    // Selects a range at once: OnSelectionChange fires once.
    void select(int start, int length);
    std::string SelText();
    // Replaces the selection; the caret lands after the inserted text.
    void setSelText(const std::string& s);
    void SelectAll();
    void Clear();

    TTextAttributes& SelAttributes() { return selAttributes_; }
    TTextAttributes& DefAttributes() { return defAttributes_; }
    TParaAttributes& Paragraph() { return paragraph_; }

    // The first match of text inside [start, start + length) on SelStart's scale, or -1.
    int FindText(const std::string& text, int start, int length, TSearchTypes options);

    void CutToClipboard();
    void CopyToClipboard();
    // "text/rtf" through our reader when the clipboard has it, else its plain text.
    void PasteFromClipboard();
    bool CanUndo() const { return !undo_.empty(); }
    void Undo();
    void ClearUndo() { undo_.clear(); }

    // The document's paper margins, as the settings hold them; copies from the printer.
    const PageMargins& printMargins() const { return printMargins_; }
    void setPrintMargins(const PageMargins& m) { printMargins_ = m; }
    int printCopies() const { return printCopies_; }
    void setPrintCopies(int n) { printCopies_ = n; }
    // Prints the document; see printRichText.
    void Print(const std::string& title);
    // What SaveToFile writes from the settings (paper, margins, language) rather than from the
    // document; the caller reads them through its view.
    const RtfWriteOptions& writeOptions() const { return writeOptions_; }
    void setWriteOptions(const RtfWriteOptions& o) { writeOptions_ = o; }

    // Side margins of the formatting rectangle, in pixels inside the control.
    int FormatLeftMargin() const { return formatLeft_; }
    int FormatRightMargin() const { return formatRight_; }
    void setFormatMargins(int left, int right);
    // Lines at a fixed step, in tenths of the font's point size: each line stands
    // Trunc(Font.Size x tenths / 10) pixels below the one before, the first at the top of the
    // formatting rectangle with no margin above it, whatever the spacing of its fonts. 0 (the
    // default): lines follow their fonts' own spacing.
    int LineStepTenths() const { return lineStepTenths_; }
    void setLineStepTenths(int tenths);
    bool HideSelection() const { return hideSelection_; }
    void setHideSelection(bool b) {
        hideSelection_ = b;
        changed(Property::Other);
    }

    // The user types text at the caret: OnKeyPress for each character, then the insert.
    void userType(const std::string& text);
    // The user edited the document in the front end; the caret and selection come with it.
    void userSetDocument(const RichDocument& d, int selStart, int selLength);
    // The user moved the caret or the selection.
    void userSelect(int start, int length);

    TNotifyEvent OnSelectionChange;

private:
    friend class TTextAttributes;
    friend class TParaAttributes;

    // Brings the document up to date with text or lines set from code.
    void reconcile();
    // The document changed: store its text and tell the peer; OnChange when asked.
    void publish(bool fireChange);
    // Keeps the document for Undo before an edit from code; it ends a run of the user's typing.
    void remember();
    // Keeps it before an edit of the user that takes `removed` characters at `at` and puts
    // `inserted` in their place: a run of typing, or of deleting, is one step of Undo, which puts
    // the caret back where the run began (or selects what it deleted).
    void rememberUserEdit(int at, int removed, int inserted);
    void insertText(const std::string& s, bool byUser);
    void replaceSelection(const RichDocument& piece, bool byUser = false);
    void selectionChanged();
    void clampSelection();
    RichCharFormat typingFormat();
    // DefAttributes: the control's font until set on their own.
    RichCharFormat defaultFormat() const;

    bool plainText_ = false;
    RichDocument doc_;
    std::string syncedText_;
    int selStart_ = 0, selLength_ = 0;
    bool hasCaretFormat_ = false;
    RichCharFormat caretFormat_;
    RichCharFormat defaultFormat_;
    bool defaultSet_ = false;
    struct Snapshot {
        RichDocument doc;
        int selStart, selLength;
    };
    std::vector<Snapshot> undo_;
    // The user's run of typing or deleting that the last step of Undo holds, and where it goes on:
    // typing at the caret after the last typed character, deleting at the first deleted place.
    struct Run {
        enum class Kind { None, Typing, Deleting } kind = Kind::None;
        int at = 0;
    };
    Run run_;
    TTextAttributes selAttributes_{*this, true};
    TTextAttributes defAttributes_{*this, false};
    TParaAttributes paragraph_{*this};
    PageMargins printMargins_;
    RtfWriteOptions writeOptions_;
    int printCopies_ = 1;
    int formatLeft_ = 0, formatRight_ = 0;
    bool hideSelection_ = true;
    int lineStepTenths_ = 0;
};

// The status line's note for a document with parts the editor does not show, naming their kinds
// ("This document's headers and footers are kept but not shown."), or "" when it has none.
std::string keptPartsNote(const RichDocument& document);
// A window that has shown a loaded document tells the user once, in its status line, what the
// document keeps unshown: the note goes into the first panel, or the simple text of a bar without
// panels; a document without such parts takes an earlier note away.
void showKeptPartsNote(TRichEdit& edit, TStatusBar& status);

// Prints a rich document through the host, copies once (the printer's count, never repeated on
// top of it). Raises "The page margins leave no room to print on this paper." when the margins
// leave no room, and "The document could not be printed: " with the reason when printing fails.
void printRichText(const RichDocument& document, const std::string& title, int copies, const PageMargins& margins);

}  // namespace forms
