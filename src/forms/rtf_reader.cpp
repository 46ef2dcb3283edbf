#include "forms/rtf_reader.h"

#include <algorithm>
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

enum class Dest { Text, Skip, FontTable, ColorTable, Bullet };

// What a group saves and its closing brace restores.
struct GroupState {
    Dest dest = Dest::Text;
    RichCharFormat format;
    RichParaFormat para;
    int ucSkip = 1;
    bool inPicture = false;
    bool inTable = false;
};

// Deeper groups than this share the state of the deepest one, so a file of nothing but braces
// costs no memory.
constexpr std::size_t kMaxDepth = 4096;

const std::unordered_set<std::string_view> kSkippedDestinations = {
    "stylesheet",   "info",       "header",    "headerl",
    "headerr",      "headerf",    "footer",    "footerl",
    "footerr",      "footerf",    "footnote",  "fldinst",
    "pntext",       "listtext",   "listtable", "listoverridetable",
    "rsidtbl",      "xmlnstbl",   "themedata", "colorschememapping",
    "latentstyles", "datastore",  "revtbl",    "filetbl",
    "template",     "annotation", "atnid",     "atnauthor",
    "generator",    "bkmkstart",  "bkmkend",   "nonshppict",
    "txe",          "xe",         "tc",        "private",
    "userprops",    "docvar",     "mmathPr",   "fchars",
    "lchars",       "pgdsctbl",   "author",    "operator",
    "title",        "subject",    "keywords",  "comment",
    "doccomm",      "company",
};

class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {
        stack_.emplace_back();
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
        flushFontEntry();
        // The last "\par" ended the last paragraph: no paragraph is left open after it.
        if (doc_.paragraphCount() > 1 && endedByPar_) doc_.removeLastParagraph();
        return {std::move(doc_), pictures_};
    }

private:
    GroupState& st() { return stack_.back(); }
    const GroupState& st() const { return stack_.back(); }

    void openGroup() {
        if (stack_.size() >= kMaxDepth) {
            ++excessDepth_;
            return;
        }
        stack_.push_back(stack_.back());
        skipAfterUnicode_ = 0;
    }

    void closeGroup() {
        skipAfterUnicode_ = 0;
        if (excessDepth_ > 0) {
            --excessDepth_;
            return;
        }
        if (stack_.size() <= 1) return;
        if (st().dest == Dest::FontTable) flushFontEntry();
        const Dest closing = st().dest;
        stack_.pop_back();
        if (closing == Dest::FontTable && st().dest != Dest::FontTable) fontTableDone();
        formatChanged();
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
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
            controlSymbol(c);
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_]) && pos_ - start < 32) ++pos_;
        std::string_view word = in_.substr(start, pos_ - start);
        bool hasParam = false;
        bool negative = false;
        std::int64_t value = 0;
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && in_[pos_ + 1] >= '0' &&
            in_[pos_ + 1] <= '9') {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && in_[pos_] >= '0' && in_[pos_] <= '9') {
            hasParam = true;
            if (value < (std::int64_t{1} << 40)) value = value * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        if (negative) value = -value;
        value = std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max());
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        controlWord(word, hasParam, static_cast<int>(value));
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
                return;
            case '~':
                text(0xA0);
                break;
            case '_':
                text(0x2011);
                break;
            case '\r':
            case '\n':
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
        if (st().dest == Dest::Skip) return;
        st().dest = d;
    }

    void controlWord(std::string_view w, bool hasParam, int n) {
        const bool starred = std::exchange(starred_, false);
        if (w == "bin") {
            // Binary data is skipped whole: n bytes, or what is left.
            const std::size_t len = n > 0 ? static_cast<std::size_t>(n) : 0;
            pos_ += std::min(len, in_.size() - pos_);
            return;
        }
        if (w == "pict" || w == "object" || w == "shp") {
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
        if (w == "fldrslt" || w == "field" || w == "shppict") return;  // the result is read as text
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
                    for (std::size_t i = stack_.size(); i-- > 0;) {
                        stack_[i].para.bullet = true;
                        if (stack_[i].dest == Dest::Text) break;
                    }
                }
                return;
            case Dest::Text:
                break;
        }
        textWord(w, hasParam, n);
    }

    void textWord(std::string_view w, bool hasParam, int n) {
        GroupState& s = st();
        const bool on = !hasParam || n != 0;
        auto style = [&](TFontStyle f, bool b) {
            s.format.style = b ? (s.format.style | f) : (s.format.style & ~f);
            formatChanged();
        };
        if (w == "par")
            paragraphEnd();
        else if (w == "line")
            text(kRichLineBreak);
        else if (w == "tab")
            text('\t');
        else if (w == "page")
            paragraphEnd();
        else if (w == "cell")
            ++pendingCells_;
        else if (w == "row") {
            pendingCells_ = 0;
            paragraphEnd(true);
        } else if (w == "intbl")
            s.inTable = true;
        else if (w == "pard") {
            s.para = {};
            s.inTable = false;
        } else if (w == "plain") {
            s.format = defaultFormat();
            formatChanged();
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
            s.format.font = fontName(n);
            formatChanged();
        } else if (w == "fs") {
            s.format.halfPoints = n > 0 ? std::min(n, 3276) : 24;
            formatChanged();
        } else if (w == "cf") {
            s.format.color =
                (n > 0 && n < static_cast<int>(colors_.size())) ? colors_[static_cast<std::size_t>(n)] : clDefault;
            formatChanged();
        } else if (w == "ql")
            s.para.alignment = RichAlignment::Left;
        else if (w == "qc")
            s.para.alignment = RichAlignment::Centre;
        else if (w == "qr")
            s.para.alignment = RichAlignment::Right;
        else if (w == "qj")
            s.para.alignment = RichAlignment::Justify;
        else if (w == "li")
            s.para.leftIndent = n;
        else if (w == "ri")
            s.para.rightIndent = n;
        else if (w == "fi")
            s.para.firstIndent = n;
        else if (w == "tx") {
            if (s.para.tabs.size() < 64) s.para.tabs.push_back(n);
        } else if (w == "ls")
            s.para.bullet = n > 0;
        else if (w == "uc")
            s.ucSkip = std::clamp(n, 0, 16);
        else if (w == "deff")
            defaultFont_ = n;
        else if (w == "emdash")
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
    }

    void fontTableWord(std::string_view w, int n) {
        if (w == "f") {
            flushFontEntry();
            fontNumber_ = n;
            fontName_.clear();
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

    void flushFontEntry() {
        if (fontNumber_ == kNoFont) return;
        std::string name = fontName_;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        while (!name.empty() && name.front() == ' ') name.erase(name.begin());
        if (!name.empty() && !fonts_.count(fontNumber_)) fonts_[fontNumber_] = name;
        fontNumber_ = kNoFont;
        fontName_.clear();
    }

    void fontTableDone() {
        // Text without a font word is in the default font, which is known from here on.
        for (GroupState& s : stack_) s.format.font = fontName(defaultFont_);
        formatChanged();
    }

    RichCharFormat defaultFormat() const {
        RichCharFormat f;
        f.font = fontName(defaultFont_);
        return f;
    }

    std::string fontName(int n) const {
        auto it = fonts_.find(n);
        if (it != fonts_.end()) return it->second;
        auto def = fonts_.find(defaultFont_);
        return def != fonts_.end() ? def->second : RichCharFormat{}.font;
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
        highSurrogate_ = 0;
        text(u);
    }

    void plainByte(unsigned char c) {
        if (c == '\r' || c == '\n') return;
        if (skipAfterUnicode_ > 0) {
            --skipAfterUnicode_;
            return;
        }
        if (st().dest == Dest::FontTable) {
            if (c == ';')
                flushFontEntry();
            else if (fontNumber_ != kNoFont && c >= 0x20)
                fontName_ += static_cast<char>(c);
            return;
        }
        if (st().dest == Dest::ColorTable) {
            if (c == ';') {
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

    void byteChar(unsigned char c) {
        if (skipAfterUnicode_ > 0) {
            --skipAfterUnicode_;
            return;
        }
        if (st().dest == Dest::FontTable) {
            if (fontNumber_ != kNoFont) fontName_ += static_cast<char>(c);
            return;
        }
        text(cp1252ToCodePoint(c));
    }

    void text(char32_t c) {
        if (st().dest == Dest::FontTable) {
            if (fontNumber_ != kNoFont) {
                const int b = codePointToCp1252(c);
                fontName_ += b ? static_cast<char>(b) : '?';
            }
            return;
        }
        if (st().dest != Dest::Text) return;
        // Control characters have no place in the text (the writer drops them too).
        if ((c < 0x20 && c != '\t') || c == 0x7F) return;
        if (pendingCells_ > 0) {
            for (; pendingCells_ > 0; --pendingCells_) doc_.append('\t', current_);
        }
        doc_.append(c, current_);
        pendingText_ = true;
        endedByPar_ = false;
    }

    void paragraphEnd(bool rowEnd = false) {
        if (st().dest != Dest::Text) return;
        // Paragraphs inside a table cell stay in the row's one paragraph.
        if (!rowEnd && st().inTable && pendingCells_ >= 0 && rowOpen()) {
            text(' ');
            return;
        }
        doc_.lastParagraphFormat() = st().para;
        doc_.appendParagraph(st().para);
        pendingCells_ = 0;
        pendingText_ = false;
        endedByPar_ = true;
    }

    bool rowOpen() const { return pendingCells_ > 0 || pendingText_; }

    static constexpr int kNoFont = std::numeric_limits<int>::min();

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<GroupState> stack_;
    std::size_t excessDepth_ = 0;
    RichDocument doc_;
    std::uint32_t current_ = 0;
    std::map<int, std::string> fonts_;
    int defaultFont_ = 0;
    int fontNumber_ = kNoFont;
    std::string fontName_;
    std::vector<TColor> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;
    int skipAfterUnicode_ = 0;
    char32_t highSurrogate_ = 0;
    bool starred_ = false;
    int pendingCells_ = 0;
    bool pendingText_ = false;
    bool endedByPar_ = false;
    int pictures_ = 0;
};

}  // namespace

bool looksLikeRtf(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) ++i;
    return bytes.substr(i, 5) == "{\\rtf";
}

RtfReadResult readRtf(std::string_view bytes) {
    if (!looksLikeRtf(bytes)) return {RichDocument::fromCp1252(std::string(bytes)), 0};
    return Reader(bytes).run();
}

}  // namespace forms
