#include "forms/rtf_writer.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace forms {

namespace {

void appendInt(std::string& out, long long v) { out += std::to_string(v); }

void appendHex(std::string& out, int b) {
    static const char digits[] = "0123456789abcdef";
    out += "\\'";
    out += digits[(b >> 4) & 15];
    out += digits[b & 15];
}

void appendUnicodeWord(std::string& out, char32_t unit) {
    out += "\\u";
    appendInt(out, static_cast<std::int16_t>(static_cast<std::uint16_t>(unit)));
    out += '?';
}

// One character of run text.
void appendChar(std::string& out, char32_t c) {
    if (c == '\\' || c == '{' || c == '}') {
        out += '\\';
        out += static_cast<char>(c);
    } else if (c == '\t') {
        out += "\\tab ";
    } else if (c == kRichLineBreak) {
        out += "\\line ";
    } else if (c < 0x20 || c == 0x7F) {
        // Control characters have no place in the text.
    } else if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (const int b = codePointToCp1252(c); b != 0 && !(b >= 0x80 && b < 0xA0 && c < 0xA0)) {
        appendHex(out, b);
    } else if (c >= 0x10000 && c <= 0x10FFFF) {
        const char32_t v = c - 0x10000;
        appendUnicodeWord(out, 0xD800 + (v >> 10));
        appendUnicodeWord(out, 0xDC00 + (v & 0x3FF));
    } else if (c < 0x10000) {
        appendUnicodeWord(out, c);
    }
}

void appendParaWords(std::string& out, const RichParaFormat& p) {
    switch (p.alignment) {
        case RichAlignment::Left:
            break;
        case RichAlignment::Centre:
            out += "\\qc";
            break;
        case RichAlignment::Right:
            out += "\\qr";
            break;
        case RichAlignment::Justify:
            out += "\\qj";
            break;
    }
    auto word = [&](const char* w, int v) {
        if (v == 0) return;
        out += w;
        appendInt(out, v);
    };
    word("\\fi", p.firstIndent);
    word("\\li", p.leftIndent);
    word("\\ri", p.rightIndent);
    for (int t : p.tabs) {
        out += "\\tx";
        appendInt(out, t);
    }
    if (p.bullet) out += "{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}";
}

class Numbering {
public:
    int number(const std::string& key) {
        auto it = std::find(keys_.begin(), keys_.end(), key);
        if (it != keys_.end()) return static_cast<int>(it - keys_.begin());
        keys_.push_back(key);
        return static_cast<int>(keys_.size() - 1);
    }
    const std::vector<std::string>& keys() const { return keys_; }

private:
    std::vector<std::string> keys_;
};

std::string escapeName(const std::string& name) {
    std::string out;
    for (char c : name) {
        const unsigned char b = static_cast<unsigned char>(c);
        // ";" would end the entry; control characters and bytes from 0x7F keep their byte.
        if (c == ';' || b < 0x20 || b >= 0x7F)
            appendHex(out, b);
        else
            appendChar(out, b);
    }
    return out;
}

}  // namespace

std::string writeRtf(const RichDocument& d) {
    // Fonts and colours are numbered by first use in the text.
    Numbering fonts;
    std::vector<TColor> colors;
    std::vector<int> fontOf;
    std::vector<int> colorOf;
    auto formatIndexes = [&](std::uint32_t f) {
        if (fontOf.size() <= f) {
            fontOf.resize(f + 1, -1);
            colorOf.resize(f + 1, -1);
        }
        if (fontOf[f] < 0) {
            const RichCharFormat& cf = d.format(f);
            fontOf[f] = fonts.number(cf.font);
            colorOf[f] = 0;
            if (cf.color != clDefault) {
                const TColor rgb = ColorToRGB(cf.color) & 0xFFFFFF;
                auto it = std::find(colors.begin(), colors.end(), rgb);
                if (it == colors.end()) it = colors.insert(colors.end(), rgb);
                colorOf[f] = static_cast<int>(it - colors.begin()) + 1;
            }
        }
    };
    for (int p = 0; p < d.paragraphCount(); ++p)
        for (std::uint32_t f : d.paragraph(p).formats) formatIndexes(f);
    if (fonts.keys().empty()) fonts.number(RichCharFormat{}.font);

    std::string out;
    out.reserve(static_cast<std::size_t>(d.length()) * 2 + 256);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl";
    for (std::size_t i = 0; i < fonts.keys().size(); ++i) {
        out += "{\\f";
        appendInt(out, static_cast<long long>(i));
        out += "\\fnil\\fcharset0 ";
        out += escapeName(fonts.keys()[i]);
        out += ";}";
    }
    out += "}\r\n";
    if (!colors.empty()) {
        out += "{\\colortbl ;";
        for (TColor c : colors) {
            out += "\\red";
            appendInt(out, GetRValue(c));
            out += "\\green";
            appendInt(out, GetGValue(c));
            out += "\\blue";
            appendInt(out, GetBValue(c));
            out += ';';
        }
        out += "}\r\n";
    }
    out += "{\\*\\generator Pressvane;}\\viewkind4\\uc1\\pard";

    RichParaFormat previous;
    for (int p = 0; p < d.paragraphCount(); ++p) {
        const RichParagraph& para = d.paragraph(p);
        if (!(para.format == previous)) {
            if (p > 0) out += "\\pard";
            appendParaWords(out, para.format);
            previous = para.format;
        }
        std::size_t i = 0;
        while (i < para.text.size()) {
            const std::uint32_t f = para.formats[i];
            const RichCharFormat& cf = d.format(f);
            out += "{\\f";
            appendInt(out, fontOf[f]);
            out += "\\fs";
            appendInt(out, cf.halfPoints);
            if (cf.style & fsBold) out += "\\b";
            if (cf.style & fsItalic) out += "\\i";
            if (cf.style & fsUnderline) out += "\\ul";
            if (cf.style & fsStrikeOut) out += "\\strike";
            if (colorOf[f] > 0) {
                out += "\\cf";
                appendInt(out, colorOf[f]);
            }
            out += ' ';
            for (; i < para.text.size() && para.formats[i] == f; ++i) appendChar(out, para.text[i]);
            out += '}';
        }
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

std::string rtfEscapeText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\\line ";
            continue;
        }
        const unsigned char b = static_cast<unsigned char>(c);
        if (b >= 0x80)
            appendHex(out, b);
        else
            appendChar(out, b);
    }
    return out;
}

}  // namespace forms
