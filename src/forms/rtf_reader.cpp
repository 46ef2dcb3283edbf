/*
 * Turns RTF bytes into a RichDocument in one pass. Each brace, control word, symbol or byte is
 * handled under the state on top of a group stack, whose destination decides whether content
 * becomes text, a table entry or nothing. Font and colour numbers are resolved as their words are
 * read, so those tables must come first; list bullets are settled after the last byte. Headers,
 * footers, footnotes and shapes are cut out as raw source, which can be wrapped in a small RTF
 * text and read by the same reader later.
 */
#include "forms/rtf_reader.h"

#include "forms/rtf_code_pages.h"
#include "forms/rtf_lexer.h"
#include "forms/rtf_lists.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace forms {

namespace {

// Where a group's content goes. Inner groups copy the state, so Skip covers all that is nested in
// a skipped group, and no word leads back out of it.
enum class Dest { Text, Skip, FontTable, ColorTable, Bullet, ListText };

// What a group saves and its closing brace restores.
struct GroupState {
    Dest dest = Dest::Text;
    RichCharFormat format;
    RichParaFormat para;
    int ucSkip = 1;
    // Kept beside the font's name because the code page of a text byte depends on the charset of
    // this number. The starting value matches no usual table entry, so lookups fall back to the
    // default font.
    int font = std::numeric_limits<int>::min();  // the "\f" number in force
    // Inherited by inner groups, so a picture nested in an object is counted once.
    bool inPicture = false;
};

// Which border the border words that follow describe.
enum class BorderTarget {
    // Border words that follow are read and dropped.
    None,
    ParaTop,
    ParaLeft,
    ParaBottom,
    ParaRight,
    ParaBox,
    CellTop,
    CellLeft,
    CellBottom,
    CellRight
};

struct FontEntry {
    std::string name;
    int charset = 0;
};

// Groups kept whole as the parts the rich edit does not show.
const std::map<std::string_view, RichKeptKind> kKeptGroups = {
    {"header", RichKeptKind::Header},  {"headerl", RichKeptKind::Header}, {"headerr", RichKeptKind::Header},
    {"headerf", RichKeptKind::Header}, {"footer", RichKeptKind::Footer},  {"footerl", RichKeptKind::Footer},
    {"footerr", RichKeptKind::Footer}, {"footerf", RichKeptKind::Footer}, {"footnote", RichKeptKind::Footnote},
    {"shp", RichKeptKind::Frame},
};

// Deeper groups than this share the state of the deepest one, so a file of nothing but braces
// costs no memory.
constexpr std::size_t kMaxDepth = 4096;

// Words that turn their group to Skip even without "\*". Those that are also kept groups, such as
// "footer", get this far only when keepGroup() refused them, for instance because the group never
// closes.
const std::unordered_set<std::string_view> kSkippedDestinations = {
    "stylesheet",
    "info",
    "header",
    "headerl",
    "headerr",
    "headerf",
    "footer",
    "footerl",
    "footerr",
    "footerf",
    "footnote",
    "fldinst",
    "pntext",
    "listtext",
    "listtable",
    "listoverridetable",
    "rsidtbl",
    "xmlnstbl",
    "themedata",
    "colorschememapping",
    "latentstyles",
    "datastore",
    "revtbl",
    "filetbl",
    "template",
    "annotation",
    "atnid",
    "atnauthor",
    "generator",
    "bkmkstart",
    "bkmkend",
    "nonshppict",
    "txe",
    "xe",
    "tc",
    "private",
    "userprops",
    "docvar",
    "mmathPr",
    "fchars",
    "lchars",
    "pgdsctbl",
    "author",
    "operator",
    "title",
    "subject",
    "keywords",
    "comment",
    "doccomm",
    "company",
    "nonesttables",
    "listtable",
    "listoverridetable",
    "nesttableprops",
    "shp",
};

// The state of one parse. run() moves the document out, so a Reader serves a single call, and the
// bytes behind the view must outlive it.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {
        stack_.emplace_back();
        // current_ is what intern() returned for the format in force, and text() hands it over
        // with each character. Whoever changes the top format must renew it through
        // formatChanged().
        current_ = doc_.intern(stack_.back().format);
    }

    RtfReadResult run() {
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                openGroup();
            } else if (c == '}') {
                ++pos_;
                closeGroup();
            } else if (c == '\\') {
                ++pos_;
                controlSymbolOrWord();
            } else {
                ++pos_;
                plainByte(static_cast<unsigned char>(c));
            }
        }
        // A font table cut off by the end of the source may leave an entry open.
        flushFontEntry();
        // Text after the last "\page" sits in a paragraph that no "\par" ended, so paragraphEnd()
        // never gave it the break. A "\page" right after ended text leaves endedByPar_ true, and
        // its break goes with the empty paragraph removed next.
        if (pageBreakPending_ && !endedByPar_) doc_.lastParagraphFormat().pageBreakBefore = true;
        // The last "\par" ended the last paragraph: no paragraph is left open after it.
        if (doc_.paragraphCount() > 1 && endedByPar_) doc_.removeLastParagraph();
        // List tables may follow the lists: what a list shows is known at the end.
        const RtfListKinds kinds(doc_.listSource);
        for (int i = 0; i < doc_.paragraphCount(); ++i) {
            RichParagraph& p = doc_.paragraphAt(i);
            // Zero means no "\ls" list, and such a paragraph keeps the bullet that "\pn" gave it.
            if (p.format.listOverride != 0) p.format.bullet = listBullet(kinds, p.format, p.listText);
        }
        const int length = doc_.length();
        // Positions were counted while reading, and the paragraph removed above may have left one
        // of them past the end.
        for (RichKeptPart& k : doc_.keptParts) k.position = std::min(k.position, length);
        // Kept source names fonts and colours by the file's numbers, which the writer keeps for it.
        if (!doc_.keptParts.empty() || !doc_.listSource.empty()) {
            for (const auto& [n, f] : fonts_) doc_.sourceFonts.push_back({n, f.name, f.charset});
            if (fonts_.count(defaultFont_)) doc_.sourceDefaultFont = defaultFont_;
            doc_.sourceColors = colors_;
        }
        return {std::move(doc_), pictures_};
    }

private:
    // The stack is never empty: the constructor pushes the base state, and both places that pop
    // check that another one lies beneath. A reference taken here does not survive openGroup(),
    // which may move the vector.
    GroupState& st() { return stack_.back(); }
    const GroupState& st() const { return stack_.back(); }

    void openGroup() {
        // The position of the brace itself, since pos_ is already past it. keepGroup() cuts the
        // source from here.
        groupStart_ = pos_ - 1;
        freshGroup_ = true;
        if (stack_.size() >= kMaxDepth) {
            // Beyond the limit only this count grows, and closing braces use it up before they pop
            // anything. After 4100 opening braces the stack holds 4096 states and the count is 5,
            // so the first five closing braces leave the stack alone.
            ++excessDepth_;
            return;
        }
        // The group starts with a copy of the outer state. Its words change the copy, and the pop
        // in closeGroup() brings the outer values back.
        stack_.push_back(stack_.back());
        skipAfterUnicode_ = 0;
    }

    void closeGroup() {
        skipAfterUnicode_ = 0;
        if (excessDepth_ > 0) {
            --excessDepth_;
            return;
        }
        // A surplus closing brace is ignored, so the base state stays.
        if (stack_.size() <= 1) return;
        // Saves an entry that its closing brace ends without a semicolon. It has to come before
        // the pop, while the destination still tells that this is the font table.
        if (st().dest == Dest::FontTable) flushFontEntry();
        const Dest closing = st().dest;
        stack_.pop_back();
        // Entries may be groups of their own inside the table, and closing one leads back to
        // FontTable. Only the brace of the table itself leads to another destination.
        if (closing == Dest::FontTable && st().dest != Dest::FontTable) fontTableDone();
        formatChanged();
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    // Takes the group that the word opens whole, as its source, when it is a group the rich edit
    // keeps but does not show. A group that the file never closes is read as any other.
    bool keepGroup(std::string_view w) {
        // The word must be the first in its group, with nothing but "\*" or line breaks before it.
        // In excess depth the top state belongs to an outer group as well, so it must not be
        // popped for this one.
        if (!freshGroup_ || excessDepth_ > 0 || stack_.size() < 2 || st().dest != Dest::Text) return false;
        const bool listTable = w == "listtable" || w == "listoverridetable";
        auto kept = kKeptGroups.find(w);
        if (!listTable && kept == kKeptGroups.end()) return false;
        const std::size_t end = rtfGroupEnd(in_, groupStart_);
        if (end == std::string_view::npos) return false;
        const std::string_view source = in_.substr(groupStart_, end + 1 - groupStart_);
        // Both list tables are joined in one string, because RtfListKinds needs the lists and the
        // overrides together.
        if (listTable)
            doc_.listSource += source;
        else
            doc_.keptParts.push_back({kept->second, std::string(source), length_});
        pos_ = end + 1;
        starred_ = false;
        freshGroup_ = false;
        // The jump went past the closing brace, so closeGroup() will not run for this group and
        // its state is dropped here. Its format was still the copy of the outer one, so current_
        // stays right.
        stack_.pop_back();
        return true;
    }
    static int hexValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    void controlSymbolOrWord() {
        if (pos_ >= in_.size()) return;  // a trailing backslash
        const char c = in_[pos_];
        if (!isLetter(c)) {
            ++pos_;
            // "\*" leaves the group fresh, so that "{\*\footerf" is still known as a kept group.
            if (c != '*') freshGroup_ = false;
            controlSymbol(c);
            return;
        }
        const RtfWord w = lexRtfWord(in_, pos_);
        pos_ = w.end;
        // Asked before controlWord(), which would turn the same group to Skip and lose its source.
        if (keepGroup(w.word)) return;
        freshGroup_ = false;
        controlWord(w.word, w.hasParam, w.value);
    }

    void controlSymbol(char c) {
        switch (c) {
            case '\\':
            case '{':
            case '}':
                byteChar(static_cast<unsigned char>(c));
                break;
            case '\'': {
                int v = -1;
                if (pos_ + 1 < in_.size()) {
                    const int h = hexValue(in_[pos_]), l = hexValue(in_[pos_ + 1]);
                    // "\'e9" gives 14 * 16 + 9 = 233.
                    if (h >= 0 && l >= 0) v = h * 16 + l;
                }
                // A broken escape is skipped with the two characters it should have had.
                for (int i = 0; i < 2 && pos_ < in_.size() && in_[pos_] != '\\' && in_[pos_] != '{' && in_[pos_] != '}';
                     ++i)
                    ++pos_;
                if (v >= 0) byteChar(static_cast<unsigned char>(v));
                break;
            }
            case '*':
                starred_ = true;
                // Leaves without the reset below, so the mark lasts until the next control word
                // takes it.
                return;
            case '~':
                text(0xA0);
                break;
            case '_':
                text(0x2011);
                break;
            case '\r':
            case '\n':
                // A backslash before a line end means the same as "\par".
                paragraphEnd();
                break;
            case '\t':
                text('\t');
                break;
            default:
                break;  // "\-", "\|", "\:" and the like
        }
        starred_ = false;
    }

    bool skipping() const { return st().dest == Dest::Skip; }

    void startDestination(Dest d) {
        // A table word inside a skipped group must not bring that group back to life.
        if (st().dest == Dest::Skip) return;
        st().dest = d;
    }

    void controlWord(std::string_view w, bool hasParam, int n) {
        // Takes the mark and clears it, so it applies to this word alone.
        const bool starred = std::exchange(starred_, false);
        if (w == "bin") {
            // Binary data is skipped whole: n bytes, or what is left.
            pos_ = skipRtfBinary(in_, pos_, n);
            return;
        }
        if (w == "pict" || w == "object") {
            // Counts the outermost picture or object only; its content is never read.
            if (!st().inPicture) ++pictures_;
            st().inPicture = true;
            st().dest = Dest::Skip;
            return;
        }
        if (w == "pn" && starred) {
            st().dest = skipping() ? Dest::Skip : Dest::Bullet;
            return;
        }
        if (w == "pn") {
            startDestination(Dest::Bullet);
            return;
        }
        if (w == "nonshppict") {
            // This group repeats a picture for readers that do not know "\shppict". Marking it as
            // a picture without counting keeps its "\pict" from being counted a second time.
            st().inPicture = true;
            st().dest = Dest::Skip;
            return;
        }
        if (w == "fonttbl") {
            startDestination(Dest::FontTable);
            return;
        }
        if (w == "colortbl") {
            startDestination(Dest::ColorTable);
            return;
        }
        // Returning before the test for "\*" keeps "{\*\shppict" readable, so the picture inside
        // it is counted.
        if (w == "fldrslt" || w == "field" || w == "shppict") return;  // the result is read as text
        if (w == "listtext" || w == "pntext") {
            // The number or bullet that the paragraph shows.
            if (st().dest == Dest::Text) {
                // A new list text replaces one that no paragraph has taken yet. Outside body text
                // it is dropped instead.
                st().dest = Dest::ListText;
                listText_.clear();
            } else {
                st().dest = Dest::Skip;
            }
            return;
        }
        if (starred) {
            st().dest = Dest::Skip;
            return;
        }
        if (kSkippedDestinations.count(w)) {
            st().dest = Dest::Skip;
            return;
        }
        if (w == "u") {
            unicodeChar(n);
            return;
        }
        if (skipAfterUnicode_ > 0) {
            --skipAfterUnicode_;
            return;
        }
        switch (st().dest) {
            case Dest::Skip:
                return;
            case Dest::FontTable:
                fontTableWord(w, n);
                return;
            case Dest::ColorTable:
                colorTableWord(w, n);
                return;
            case Dest::Bullet:
                // The bullet belongs to the paragraph that holds the group.
                if (w == "pnlvlblt") {
                    // Marks each state from the innermost out to the nearest Text one. The bullet
                    // thus outlives the "\pn" group and reaches the paragraph, which takes its
                    // format from that Text state.
                    for (std::size_t i = stack_.size(); i-- > 0;) {
                        stack_[i].para.bullet = true;
                        if (stack_[i].dest == Dest::Text) break;
                    }
                }
                return;
            case Dest::Text:
            case Dest::ListText:
                break;
        }
        textWord(w, hasParam, n);
    }

    // Offers the word to each family in turn, and the first that knows it returns true. The single
    // words follow, then page and special characters; a word nobody knows has no effect.
    void textWord(std::string_view w, bool hasParam, int n) {
        if (characterWord(w, hasParam, n) || paragraphWord(w, n) || tableWord(w, n) || borderWord(w, n)) return;
        if (w == "par")
            paragraphEnd();
        else if (w == "line")
            text(kRichLineBreak);
        else if (w == "tab")
            text('\t');
        else if (w == "page") {
            // A page break ends its paragraph and starts the next on a new page.
            breakWords();
            // The break waits here for the next paragraphEnd(), or for the end of run().
            pageBreakPending_ = true;
        } else if (w == "sect" || w == "column" || w == "nestrow")
            breakWords();
        else if (w == "nestcell")
            paragraphEnd();
        else if (w == "cell")
            paragraphEnd(RichMark::Cell);
        else if (w == "row")
            rowEnd();
        else if (w == "uc")
            st().ucSkip = std::clamp(n, 0, 16);
        else if (w == "deff")
            defaultFont_ = n;
        else if (w == "ansicpg")
            codePage_ = n;
        else if (w == "deflang")
            doc_.language = n;
        else if (!pageWord(w, n))
            specialChar(w);
    }

    bool characterWord(std::string_view w, bool hasParam, int n) {
        GroupState& s = st();
        RichCharFormat& f = s.format;
        // "\b" and "\b1" switch on, "\b0" switches off.
        const bool on = !hasParam || n != 0;
        auto style = [&](TFontStyle x, bool b) { f.style = b ? (f.style | x) : (f.style & ~x); };
        if (w == "plain") {
            f = defaultFormat();
            // Reset along with the format, or bytes that follow would still be decoded with the
            // charset of the old font.
            s.font = defaultFont_;
        } else if (w == "b")
            style(fsBold, on);
        else if (w == "i")
            style(fsItalic, on);
        else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulwave" || w == "ulth")
            style(fsUnderline, on);
        else if (w == "ulnone")
            style(fsUnderline, false);
        else if (w == "strike" || w == "striked")
            style(fsStrikeOut, on);
        else if (w == "f") {
            // Keeps the number for decoding bytes, while the format gets the name. A number
            // missing from the table gives the default font in both lookups.
            s.font = n;
            f.font = fontName(n);
            f.symbolFont = fontCharset(n) == 2;
        } else if (w == "fs")
            f.halfPoints = n > 0 ? std::min(n, 3276) : 24;
        else if (w == "cf")
            f.color = color(n);
        else if (w == "v")
            f.hidden = on;
        else if (w == "super")
            f.script = RichScript::Super;
        else if (w == "sub")
            f.script = RichScript::Sub;
        else if (w == "nosupersub")
            f.script = RichScript::Normal;
        else if (w == "caps")
            f.caps = on;
        else if (w == "scaps")
            f.smallCaps = on;
        else if (w == "highlight" || w == "chcbpat")
            f.highlight = color(n);
        else
            return false;
        // Needed after each change, because text() uses current_ and not the format on the stack.
        formatChanged();
        return true;
    }

    // These words change the group's state only. A paragraph takes its format when paragraphEnd()
    // runs, so the values in force at "\par" count, not those at its first character.
    bool paragraphWord(std::string_view w, int n) {
        RichParaFormat& p = st().para;
        if (w == "pard") {
            p = {};
            // A tab kind or leader left without its "\tx" must not reach the next paragraph's
            // stops.
            tabKind_ = RichTabKind::Left;
            tabLeader_ = RichTabLeader::None;
        } else if (w == "ql")
            p.alignment = RichAlignment::Left;
        else if (w == "qc")
            p.alignment = RichAlignment::Centre;
        else if (w == "qr")
            p.alignment = RichAlignment::Right;
        else if (w == "qj")
            p.alignment = RichAlignment::Justify;
        else if (w == "li")
            p.leftIndent = n;
        else if (w == "ri")
            p.rightIndent = n;
        else if (w == "fi")
            p.firstIndent = n;
        else if (w == "sb")
            p.spaceBefore = n;
        else if (w == "sa")
            p.spaceAfter = n;
        else if (w == "sl")
            p.lineSpacing = n;
        else if (w == "slmult")
            p.lineMultiple = n != 0;
        else if (w == "pagebb")
            p.pageBreakBefore = true;
        else if (w == "ls")
            p.listOverride = n;
        else if (w == "ilvl")
            p.listLevel = std::clamp(n, 0, 8);
        else if (w == "shading")
            p.shading.percent = std::clamp(n, 0, 10000);
        else if (w == "cbpat")
            p.shading.color = color(n);
        else if (w == "tqr")
            tabKind_ = RichTabKind::Right;
        else if (w == "tqc")
            tabKind_ = RichTabKind::Centre;
        else if (w == "tqdec")
            tabKind_ = RichTabKind::Decimal;
        else if (w == "tldot")
            tabLeader_ = RichTabLeader::Dots;
        else if (w == "tlmdot")
            tabLeader_ = RichTabLeader::MiddleDots;
        else if (w == "tlhyph")
            tabLeader_ = RichTabLeader::Hyphens;
        else if (w == "tlul")
            tabLeader_ = RichTabLeader::Underline;
        else if (w == "tlth")
            tabLeader_ = RichTabLeader::ThickLine;
        else if (w == "tleq")
            tabLeader_ = RichTabLeader::Equals;
        else if (w == "tx" || w == "tb") {
            // Kind and leader come before the stop they shape and hold for that one only:
            // "\tqr\tldot\tx9000\tx9500" gives a dotted right tab at 9000 and a plain left one at
            // 9500. "\tb" adds no stop but uses them up too.
            if (w == "tx" && p.tabs.size() < 64) p.tabs.push_back({n, tabKind_, tabLeader_});
            tabKind_ = RichTabKind::Left;
            tabLeader_ = RichTabLeader::None;
        } else
            return false;
        return true;
    }

    // The side of "\trpaddl", "\clpadl" and their kin: the word is the stem and one of l, t, b, r.
    template <class Padded>
    static RichPadding* padding(std::string_view w, std::string_view stem, Padded& p) {
        // The length test tells widths from units. "trpaddfl" is too long for the stem "trpadd"
        // and gives nullptr, then matches the stem "trpaddf" as the left side.
        if (w.size() != stem.size() + 1 || w.substr(0, stem.size()) != stem) return nullptr;
        switch (w.back()) {
            case 'l':
                return &p.paddingLeft;
            case 't':
                return &p.paddingTop;
            case 'b':
                return &p.paddingBottom;
            case 'r':
                return &p.paddingRight;
            default:
                return nullptr;
        }
    }

    bool tableWord(std::string_view w, int n) {
        RichCell& c = cell_;
        if (w == "intbl")
            st().para.inTable = true;
        else if (w == "itap")
            st().para.inTable = n > 0;
        else if (w == "trowd") {
            // Row and cell belong to the reader and not to the group, so a closing brace does not
            // undo them. A row without its own "\trowd" therefore reuses the definition before it.
            row_ = {};
            cell_ = {};
        } else if (w == "trql")
            row_.alignment = RichAlignment::Left;
        else if (w == "trqc")
            row_.alignment = RichAlignment::Centre;
        else if (w == "trqr")
            row_.alignment = RichAlignment::Right;
        else if (w == "trleft")
            row_.leftIndent = n;
        else if (w == "trgaph")
            row_.gap = n;
        else if (w == "trrh")
            row_.height = n;
        else if (RichPadding* pad = padding(w, "trpadd", row_))
            pad->width = n;
        else if (RichPadding* unit = padding(w, "trpaddf", row_))
            unit->unit = n;
        else if (RichPadding* cellPad = padding(w, "clpad", c))
            cellPad->width = n;
        else if (RichPadding* cellUnit = padding(w, "clpadf", c))
            cellUnit->unit = n;
        else if (w == "trhdr")
            row_.header = true;
        else if (w == "clmgf")
            c.merge = RichMerge::First;
        else if (w == "clmrg")
            c.merge = RichMerge::Continue;
        else if (w == "clvmgf")
            c.verticalMerge = RichMerge::First;
        else if (w == "clvmrg")
            c.verticalMerge = RichMerge::Continue;
        else if (w == "clvertalt")
            c.vertical = RichCellAlign::Top;
        else if (w == "clvertalc")
            c.vertical = RichCellAlign::Centre;
        else if (w == "clvertalb")
            c.vertical = RichCellAlign::Bottom;
        else if (w == "clcbpat")
            c.shading.color = color(n);
        else if (w == "clshdng")
            c.shading.percent = std::clamp(n, 0, 10000);
        else if (w == "cellx") {
            // "\cellx" ends a cell's definition: the words before it described this cell, and the
            // next cell starts from defaults. Cells past the 64th are dropped.
            c.rightEdge = n;
            if (row_.cells.size() < 64) row_.cells.push_back(c);
            cell_ = {};
            // Border words after this point would otherwise change the next cell.
            border_ = BorderTarget::None;
        } else
            return false;
        return true;
    }

    // A side word such as "\brdrt" or "\clbrdrl" picks the target, and the style, width, colour
    // and space words after it change that target until another is picked.
    bool borderWord(std::string_view w, int n) {
        // Row borders and the "between" and "bar" borders map to None. Being listed, they still
        // end the previous target, so their style and width cannot land on a paragraph or cell
        // side.
        static const std::map<std::string_view, BorderTarget> targets = {
            {"brdrt", BorderTarget::ParaTop},     {"brdrl", BorderTarget::ParaLeft},
            {"brdrb", BorderTarget::ParaBottom},  {"brdrr", BorderTarget::ParaRight},
            {"box", BorderTarget::ParaBox},       {"clbrdrt", BorderTarget::CellTop},
            {"clbrdrl", BorderTarget::CellLeft},  {"clbrdrb", BorderTarget::CellBottom},
            {"clbrdrr", BorderTarget::CellRight}, {"trbrdrt", BorderTarget::None},
            {"trbrdrl", BorderTarget::None},      {"trbrdrb", BorderTarget::None},
            {"trbrdrr", BorderTarget::None},      {"trbrdrh", BorderTarget::None},
            {"trbrdrv", BorderTarget::None},      {"brdrbtw", BorderTarget::None},
            {"brdrbar", BorderTarget::None},
        };
        static const std::map<std::string_view, RichBorderStyle> styles = {
            {"brdrs", RichBorderStyle::Single},    {"brdrth", RichBorderStyle::Thick},
            {"brdrdb", RichBorderStyle::Double},   {"brdrdot", RichBorderStyle::Dotted},
            {"brdrdash", RichBorderStyle::Dashed}, {"brdrhair", RichBorderStyle::Hairline},
            {"brdrnone", RichBorderStyle::None},   {"brdrnil", RichBorderStyle::None},
        };
        if (auto t = targets.find(w); t != targets.end()) {
            border_ = t->second;
            return true;
        }
        // Applies one change to the border picked last, or to all four paragraph sides after
        // "\box".
        auto edit = [&](auto change) {
            RichBorders& para = st().para.borders;
            switch (border_) {
                case BorderTarget::None:
                    break;
                case BorderTarget::ParaTop:
                    change(para.top);
                    break;
                case BorderTarget::ParaLeft:
                    change(para.left);
                    break;
                case BorderTarget::ParaBottom:
                    change(para.bottom);
                    break;
                case BorderTarget::ParaRight:
                    change(para.right);
                    break;
                case BorderTarget::ParaBox:
                    for (RichBorder* b : {&para.top, &para.left, &para.bottom, &para.right}) change(*b);
                    break;
                case BorderTarget::CellTop:
                    change(cell_.borders.top);
                    break;
                case BorderTarget::CellLeft:
                    change(cell_.borders.left);
                    break;
                case BorderTarget::CellBottom:
                    change(cell_.borders.bottom);
                    break;
                case BorderTarget::CellRight:
                    change(cell_.borders.right);
                    break;
            }
        };
        if (auto k = styles.find(w); k != styles.end()) {
            const RichBorderStyle style = k->second;
            edit([&](RichBorder& b) { b.style = style; });
        } else if (w == "brdrw")
            edit([&](RichBorder& b) { b.width = std::clamp(n, 0, 255); });
        else if (w == "brdrcf") {
            const TColor c = color(n);
            edit([&](RichBorder& b) { b.color = c; });
        } else if (w == "brsp")
            edit([&](RichBorder& b) { b.space = std::clamp(n, 0, 31680); });
        else
            return false;
        // Also true when no target is picked: the word was known, so no other family should see
        // it.
        return true;
    }

    // The paper and margins of the document; a section's own come second and only fill gaps.
    bool pageWord(std::string_view w, int n) {
        static const std::map<std::string_view, int RichPageSetup::*> document = {
            {"paperw", &RichPageSetup::width},     {"paperh", &RichPageSetup::height},
            {"margl", &RichPageSetup::marginLeft}, {"margr", &RichPageSetup::marginRight},
            {"margt", &RichPageSetup::marginTop},  {"margb", &RichPageSetup::marginBottom},
        };
        static const std::map<std::string_view, int RichPageSetup::*> section = {
            {"pgwsxn", &RichPageSetup::width},        {"pghsxn", &RichPageSetup::height},
            {"marglsxn", &RichPageSetup::marginLeft}, {"margrsxn", &RichPageSetup::marginRight},
            {"margtsxn", &RichPageSetup::marginTop},  {"margbsxn", &RichPageSetup::marginBottom},
        };
        // A negative size or margin counts as 0.
        const int v = std::max(n, 0);
        if (auto d = document.find(w); d != document.end()) {
            doc_.page.*(d->second) = v;
            pageGiven_ = true;
            return true;
        }
        if (auto x = section.find(w); x != section.end()) {
            // The first section to give a value fills it, as long as it is still 0. Once any
            // document word has come, all section words are ignored, while a document word
            // replaces what a section gave.
            if (!pageGiven_ && doc_.page.*(x->second) == 0) doc_.page.*(x->second) = v;
            return true;
        }
        return false;
    }

    // These words name fixed code points, so they bypass the code page and symbol font handling of
    // byteChar().
    void specialChar(std::string_view w) {
        if (w == "emdash")
            text(0x2014);
        else if (w == "endash")
            text(0x2013);
        else if (w == "bullet")
            text(0x2022);
        else if (w == "lquote")
            text(0x2018);
        else if (w == "rquote")
            text(0x2019);
        else if (w == "ldblquote")
            text(0x201C);
        else if (w == "rdblquote")
            text(0x201D);
        else if (w == "chftn" && st().dest == Dest::Text) {
            // The footnote's reference mark outside the footnote: kept with it, in its own group.
            doc_.keptParts.push_back({RichKeptKind::Footnote, "{\\super\\chftn}", length_});
        }
    }

    void fontTableWord(std::string_view w, int n) {
        if (w == "f") {
            // Entries may follow each other without groups or semicolons, so a new number first
            // stores the entry before it.
            flushFontEntry();
            fontNumber_ = n;
            fontName_.clear();
            fontCharset_ = 0;
        } else if (w == "fcharset") {
            fontCharset_ = n;
        }
    }

    void colorTableWord(std::string_view w, int n) {
        const int v = std::clamp(n, 0, 255);
        if (w == "red")
            red_ = v, colorSet_ = true;
        else if (w == "green")
            green_ = v, colorSet_ = true;
        else if (w == "blue")
            blue_ = v, colorSet_ = true;
    }

    // Number 0 gives the default colour whatever the table holds, and so does a number outside the
    // table.
    TColor color(int n) const {
        return (n > 0 && n < static_cast<int>(colors_.size())) ? colors_[static_cast<std::size_t>(n)] : clDefault;
    }

    void flushFontEntry() {
        if (fontNumber_ == kNoFont) return;
        std::string name = fontName_;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        while (!name.empty() && name.front() == ' ') name.erase(name.begin());
        // The first entry for a number wins. One without a name is dropped, so its number falls
        // back to the default font.
        if (!name.empty() && !fonts_.count(fontNumber_)) fonts_[fontNumber_] = {name, fontCharset_};
        // Marks that no entry is open. The semicolon and the closing brace both flush, and the
        // second call then does nothing.
        fontNumber_ = kNoFont;
        fontName_.clear();
    }

    void fontTableDone() {
        // Text without a font word is in the default font, which is known from here on.
        for (GroupState& s : stack_) {
            s.format.font = fontName(defaultFont_);
            s.format.symbolFont = fontCharset(defaultFont_) == 2;
        }
        formatChanged();
    }

    RichCharFormat defaultFormat() const {
        RichCharFormat f;
        f.font = fontName(defaultFont_);
        f.symbolFont = fontCharset(defaultFont_) == 2;
        return f;
    }

    // An unknown number gives the default font's entry, and nullptr when the table lacks that one
    // too.
    const FontEntry* font(int n) const {
        auto it = fonts_.find(n);
        if (it != fonts_.end()) return &it->second;
        auto def = fonts_.find(defaultFont_);
        return def != fonts_.end() ? &def->second : nullptr;
    }
    std::string fontName(int n) const {
        const FontEntry* f = font(n);
        // Without any matching entry, the name is the one a fresh RichCharFormat carries.
        return f ? f->name : RichCharFormat{}.font;
    }
    int fontCharset(int n) const {
        const FontEntry* f = font(n);
        return f ? f->charset : 0;
    }

    void formatChanged() { current_ = doc_.intern(st().format); }

    void unicodeChar(int n) {
        skipAfterUnicode_ = st().ucSkip;
        const std::int64_t v = n < 0 ? std::int64_t{n} + 65536 : n;
        const char32_t u = v >= 0 && v <= 0xFFFF ? static_cast<char32_t>(v) : 0xFFFD;
        if (u >= 0xD800 && u <= 0xDBFF) {
            highSurrogate_ = u;
            return;
        }
        if (u >= 0xDC00 && u <= 0xDFFF) {
            if (highSurrogate_) text(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (u - 0xDC00));
            highSurrogate_ = 0;
            return;
        }
        // A high half followed by an ordinary character is dropped.
        highSurrogate_ = 0;
        // A symbol font's own characters come as U+F0xx: the picture it names.
        if (st().format.symbolFont && u >= 0xF020 && u <= 0xF0FF) {
            // U+F0B7 becomes byte B7, the same lookup that a plain byte of this font gets.
            text(symbolChar(st().format.font, static_cast<unsigned char>(u - 0xF000)));
            return;
        }
        text(u);
    }

    void plainByte(unsigned char c) {
        // Line breaks in the source are layout, not text. Leaving first means they neither use up
        // a fallback character nor end the freshness of a group, so a destination word may stand
        // on the next line.
        if (c == '\r' || c == '\n') return;
        freshGroup_ = false;
        if (skipAfterUnicode_ > 0) {
            --skipAfterUnicode_;
            return;
        }
        // Name bytes are taken only while an entry is open, so anything between a semicolon and
        // the next "\f" is ignored.
        if (st().dest == Dest::FontTable) {
            if (c == ';')
                flushFontEntry();
            else if (fontNumber_ != kNoFont && c >= 0x20)
                fontName_ += static_cast<char>(c);
            return;
        }
        if (st().dest == Dest::ColorTable) {
            if (c == ';') {
                // The flag tells black, "\red0\green0\blue0;", from an empty entry, which means
                // the default colour. Each semicolon adds one entry, so positions match the file's
                // colour numbers.
                colors_.push_back(colorSet_ ? RGB(red_, green_, blue_) : clDefault);
                red_ = green_ = blue_ = 0;
                colorSet_ = false;
            }
            return;
        }
        if (c == '\t') {
            text('\t');
            return;
        }
        if (c < 0x20) return;
        byteChar(c);
    }

    // A byte of text in the code page of its font (or of the document), or a symbol font's picture.
    void byteChar(unsigned char c) {
        // Escapes like "\'97" come here without passing plainByte(), so they are counted here. A
        // plain byte arrives with the count already at zero.
        if (skipAfterUnicode_ > 0) {
            --skipAfterUnicode_;
            return;
        }
        if (st().dest == Dest::FontTable) {
            // Escaped bytes join the name as they are, and an escaped semicolon does not end it.
            if (fontNumber_ != kNoFont) fontName_ += static_cast<char>(c);
            return;
        }
        if (st().dest != Dest::Text && st().dest != Dest::ListText) return;
        if (st().format.symbolFont) {
            text(symbolChar(st().format.font, c));
            return;
        }
        // Bytes below 0x80 are taken as ASCII whatever the code page.
        if (c < 0x80) {
            text(c);
            return;
        }
        // The charset of the font decides the code page, and the document's "\ansicpg" is used
        // only when the charset gives none.
        const int charsetPage = codePageOfCharset(fontCharset(st().font));
        const int page = charsetPage ? charsetPage : codePage_;
        const char32_t u = page == 1252 ? cp1252ToCodePoint(c) : codePageChar(page, c);
        // A byte for which the page has no character shows as U+FFFD.
        text(u ? u : 0xFFFD);
    }

    // The last gate for each character that becomes text, list text or part of a font name. The
    // counters and flags below must change together with each append: kept parts take their
    // position from length_, and paragraph ends rely on the flags.
    void text(char32_t c) {
        freshGroup_ = false;
        if (st().dest == Dest::FontTable) {
            if (fontNumber_ != kNoFont) {
                // Font names are held as single bytes, so a character without a cp1252 byte
                // becomes a question mark.
                const int b = codePointToCp1252(c);
                fontName_ += b ? static_cast<char>(b) : '?';
            }
            return;
        }
        // Control characters have no place in the text (the writer drops them too).
        if ((c < 0x20 && c != '\t') || c == 0x7F) return;
        if (st().dest == Dest::ListText) {
            if (listText_.size() < 64) listText_ += c;
            return;
        }
        if (st().dest != Dest::Text) return;
        doc_.append(c, current_);
        ++length_;
        paragraphHasText_ = true;
        endedByPar_ = false;
    }

    // Ends the paragraph when it holds anything, so the words either side never join.
    void breakWords() {
        // A "\page" or "\sect" right after "\par" therefore adds no empty paragraph.
        if (paragraphHasText_ || !listText_.empty()) paragraphEnd();
    }

    // The document always has one open paragraph at its end. This gives it its format, list text
    // and mark, then appends the next open one.
    void paragraphEnd(RichMark mark = RichMark::Paragraph) {
        if (st().dest != Dest::Text) return;
        RichParagraph& p = doc_.lastParagraph();
        p.format = st().para;
        // A cell mark proves the table, even when "\intbl" is absent.
        if (mark != RichMark::Paragraph) p.format.inTable = true;
        if (pageBreakPending_) p.format.pageBreakBefore = true;
        pageBreakPending_ = false;
        // Word processors may pad the number with blanks; its place is the paragraph's indents.
        const std::size_t shown = listText_.find_first_not_of(U' ');
        // A list text "  1." is stored as "1.", and one of blanks only as empty.
        p.listText = shown == std::u32string::npos ? std::u32string() : listText_.substr(shown);
        listText_.clear();
        p.mark = mark;
        doc_.appendParagraph(st().para);
        // A paragraph mark takes one position, like a character.
        ++length_;
        paragraphHasText_ = false;
        endedByPar_ = true;
    }

    // A row mark ends the row's last cell: a "\row" right after its "\cell" moves onto that cell.
    void rowEnd() {
        if (st().dest != Dest::Text) return;
        // Text after the last "\cell" is closed as a cell of its own, so that the row mark has a
        // cell to move onto.
        if (paragraphHasText_) paragraphEnd(RichMark::Cell);
        // The last paragraph is the open one, so the one ended most recently is second from the
        // end.
        const int last = doc_.paragraphCount() - 2;
        // Without a cell just before it the word is ignored. This also covers a repeated "\row",
        // as the mark is then Row already.
        if (last < 0 || doc_.paragraph(last).mark != RichMark::Cell) return;
        RichParagraph& p = doc_.paragraphAt(last);
        p.mark = RichMark::Row;
        p.row = row_;
    }

    // A word processor's list paragraph is a bullet when its list level says so; the old numbering
    // words ("\pn") say it themselves.
    static bool listBullet(const RtfListKinds& kinds, const RichParaFormat& f, const std::u32string& shown) {
        // The list tables decide when they define the level; only otherwise is the shown text
        // judged.
        if (const int* kind = kinds.kind(f.listOverride, f.listLevel)) return *kind == kRtfBulletLevel;
        if (shown.empty()) return false;
        const char32_t c = shown.front();
        // Digits, letters (accented ones up to U+024F) and the Roman numeral signs mean numbering,
        // as does an opening bracket: "1." and "(a)" are numbers, while "•" and "-" are bullets.
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= 0xC0 && c <= 0x24F) || (c >= 0x2160 && c <= 0x217F);
        return !alnum && c != '(' && c != '[';
    }

    static constexpr int kNoFont = std::numeric_limits<int>::min();

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<GroupState> stack_;
    std::size_t excessDepth_ = 0;
    // Has meaning only while freshGroup_ is true; inner groups overwrite it.
    std::size_t groupStart_ = 0;
    bool freshGroup_ = false;
    RichDocument doc_;
    // Characters and paragraph marks added so far, which is the position a kept part gets.
    int length_ = 0;
    std::uint32_t current_ = 0;
    std::map<int, FontEntry> fonts_;
    int defaultFont_ = 0;
    int codePage_ = 1252;
    int fontNumber_ = kNoFont;
    std::string fontName_;
    int fontCharset_ = 0;
    // The index is the file's colour number.
    std::vector<TColor> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;
    int skipAfterUnicode_ = 0;
    char32_t highSurrogate_ = 0;
    bool starred_ = false;
    bool paragraphHasText_ = false;
    // False at the start and after each character, true after a paragraph end. It tells whether
    // the open last paragraph is only the remainder of a final "\par".
    bool endedByPar_ = false;
    bool pageBreakPending_ = false;
    bool pageGiven_ = false;
    std::u32string listText_;
    RichTabKind tabKind_ = RichTabKind::Left;
    RichTabLeader tabLeader_ = RichTabLeader::None;
    RichRow row_;
    RichCell cell_;
    BorderTarget border_ = BorderTarget::None;
    int pictures_ = 0;
};

}  // namespace

bool looksLikeRtf(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) ++i;
    // i is at most the size, so substr() cannot throw, and input that is too short simply compares
    // unequal.
    return bytes.substr(i, 5) == "{\\rtf";
}

RtfReadResult readRtf(std::string_view bytes) {
    // Other bytes are taken as plain cp1252 text, with no pictures.
    if (!looksLikeRtf(bytes)) return {RichDocument::fromCp1252(std::string(bytes)), 0};
    return Reader(bytes).run();
}

RichDocument readKeptPart(const RichDocument& owner, const RichKeptPart& part) {
    // The group without its destination word ("{\footer", "{\*\headerf ") stands in a body of its
    // own, after the owner's tables, so its font and colour numbers mean what they meant there.
    const std::string_view s = part.source;
    std::size_t i = s.find('{');
    // Without an opening brace there is no group to read, and the result is an empty document.
    if (i == std::string_view::npos) return {};
    auto blanks = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\r' || s[i] == '\n')) ++i;
    };
    ++i;
    blanks();
    if (s.substr(i, 2) == "\\*") i += 2;
    blanks();
    if (i < s.size() && s[i] == '\\') {
        ++i;
        while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
        if (i < s.size() && s[i] == '-') ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        // One blank after the word belongs to it, as in the lexer: "{\footer Page 1}" leaves "Page
        // 1}".
        if (i < s.size() && s[i] == ' ') ++i;
    }
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff" + std::to_string(owner.sourceDefaultFont) + "{\\fonttbl";
    for (const RichSourceFont& f : owner.sourceFonts) {
        rtf += "{\\f" + std::to_string(f.number) + "\\fnil\\fcharset" + std::to_string(f.charset) + " ";
        for (char c : f.name) {
            const unsigned char b = static_cast<unsigned char>(c);
            // A semicolon, backslash or brace in a name would end the entry or start a token, so
            // it is written as an escape, as are bytes outside printable ASCII: a semicolon
            // becomes "\'3b". The reader appends such bytes to the name unchanged.
            if (b >= 0x20 && b < 0x80 && c != ';' && c != '\\' && c != '{' && c != '}') {
                rtf += c;
            } else {
                static const char* const hex = "0123456789abcdef";
                rtf += "\\'";
                rtf += hex[b >> 4];
                rtf += hex[b & 15];
            }
        }
        rtf += ";}";
    }
    rtf += "}{\\colortbl ;";
    // The lone semicolon above is entry 0, so the loop starts at 1 and the numbers stay as they
    // were.
    for (std::size_t k = 1; k < owner.sourceColors.size(); ++k) {
        const TColor c = owner.sourceColors[k];
        if (c != clDefault)
            rtf += "\\red" + std::to_string(GetRValue(c)) + "\\green" + std::to_string(GetGValue(c)) + "\\blue" +
                   std::to_string(GetBValue(c));
        // An entry without components reads back as the default colour and still takes its place
        // in the numbering.
        rtf += ';';
    }
    rtf += "}\\pard{";
    // The rest of the source still ends with its own closing brace, which closes the group opened
    // just above. The brace added next closes the whole text.
    rtf += s.substr(i);
    rtf += "}";
    RichDocument d = readRtf(rtf).document;
    // A part that ends with its paragraph mark has no empty line after it.
    const RichParagraph& last = d.paragraph(d.paragraphCount() - 1);
    if (d.paragraphCount() > 1 && last.text.empty()) d.removeLastParagraph();
    return d;
}

}  // namespace forms
