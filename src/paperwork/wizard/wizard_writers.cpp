/*
 * Turns the wizard's answers into four RTF documents: the page header, the heading of the item
 * table, the item rows and the footer. One table frame runs through three of them: the heading
 * draws its top border and titles, the item document the rule below and the rows, and the footer
 * its bottom border, so all three must use the same table style and the "m" widths. Each document
 * is gathered in a Pieces object, and its font, size and style words depend on what was written
 * before them, so the order of the writes matters.
 */
#include "paperwork/wizard/wizard_writers.h"

#include "forms/rtf_writer.h"
#include "paperwork/wizard/wizard_lines.h"
#include "rtl/numbers.h"

#include <string_view>

namespace paperwork {

namespace {

std::string escaped(const std::string& text) { return forms::rtfEscapeText(text); }

// RTF counts font sizes in half-points, so size 10 gives "\fs20". No blank follows the number: the
// caller must write a control word or a blank before any text.
std::string sizeWord(const forms::TFont& font) { return "\\fs" + std::to_string(2 * font.Size); }

// A box that holds only blanks counts as filled, since nothing is trimmed here.
bool anyFilled(std::initializer_list<const std::string*> boxes) {
    for (const std::string* box : boxes)
        if (!box->empty()) return true;
    return false;
}

// A document under construction: pieces one after another, or as lines.
class Pieces {
public:
    Pieces& operator<<(std::string_view piece) {
        text_ += piece;
        return *this;
    }
    void line(std::string_view piece) {
        text_ += piece;
        text_ += kWizardLineEnd;
    }
    // Closes a table document: a line feed, a carriage return and "}", as a line.
    void closeTable() { line("\n\r}"); }
    // Moves the text out, so this is the last call on the object.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

// The border pieces of a style: left, fill, junction, right.
struct Border {
    const char *left, *fill, *junction, *right;
};
enum class Rule { Top, Between, Bottom };

// In the two rule styles the junction equals the fill, which gives an unbroken line. In each style
// a piece counts as one character, so a change of style leaves the width of the table as it was.
Border borderOf(WizardTableStyle style, Rule rule) {
    switch (style) {
        case WizardTableStyle::Table:
            if (rule == Rule::Top) return {kDownRight, kLightHorizontal, kDownHorizontal, kDownLeft};
            if (rule == Rule::Between) return {kVerticalRight, kLightHorizontal, kVerticalHorizontal, kVerticalLeft};
            return {kUpRight, kLightHorizontal, kUpHorizontal, kUpLeft};
        case WizardTableStyle::SingleRule:
            return {kLightHorizontal, kLightHorizontal, kLightHorizontal, kLightHorizontal};
        case WizardTableStyle::DoubleRule:
            return {kDoubleHorizontal, kDoubleHorizontal, kDoubleHorizontal, kDoubleHorizontal};
        case WizardTableStyle::None:
            break;
    }
    return {" ", " ", " ", " "};
}

// The cell pieces: left, separator and right are the same.
std::string cellPiece(WizardTableStyle style) { return style == WizardTableStyle::Table ? kLightVertical : " "; }

std::string borderLine(const WizardAnswers& answers, WizardTableStyle style, Rule rule, const std::string& selector) {
    const Border b = borderOf(style, rule);
    return rtfline(answers, b.left, b.fill, b.junction, b.right, selector);
}

void writeHeaderLines(Pieces& out, const WizardAnswers& a) {
    for (const WizardHeaderLine& l : a.headerLines) {
        if (!anyFilled({&l.leftPrefix, &l.leftVariable, &l.rightPrefix, &l.rightVariable})) continue;
        // The left half is 50 characters, measured before escaping: a prefix of 11 leaves 39 for
        // the variable and its blanks, and the right half starts at the 51st. A longer prefix or
        // value gets no blanks and pushes the right half along.
        const int leftWidth = 50 - static_cast<int>(l.leftPrefix.size());
        out.line(escaped(l.leftPrefix) + sr(l.leftVariable, leftWidth, a.shortTaxName) + escaped(l.rightPrefix) +
                 sr2(l.rightVariable, a.shortTaxName) + kWizardParagraphEnd + "\r");
    }
}

void writeTextLines(Pieces& out, const std::vector<std::string>& lines) {
    for (const std::string& l : lines) out.line(escaped(l) + kWizardParagraphEnd);
}

// The opening of the two table documents, up to the font size of the table font.
void writeTableOpening(Pieces& out, const WizardAnswers& a, const std::string& fontName) {
    out.line(kWizardDocumentStart + escaped(fontName) + ";}}");
    out << kWizardBodyStart << wizardAlignment(a.tableAlignment) << wizardStyleOn(a.tableFont) << "\\f0"
        << sizeWord(a.tableFont);
}

void writeItemRows(Pieces& out, const WizardAnswers& a) {
    const std::string cell = cellPiece(a.tableStyle);
    const auto& d = a.detailLines;
    if (rtl::StrToInt(a.runColumnCount) < 1) {
        // Without run columns two neighbouring detail lines share one row. The second is read
        // unchecked, so detailLines must hold an even number of entries.
        for (std::size_t i = 0; i < d.size(); i += 2) {
            const WizardDetailLine &odd = d[i], &even = d[i + 1];
            if (!anyFilled({&odd.prefix, &odd.variable, &even.prefix, &even.variable})) continue;
            // The "b" wraps only the labels; the "\b0" after each label leaves the values plain
            // even when the table font is bold.
            out.line(rtfline4(a, cell, cell, cell, odd.prefix, odd.variable, even.prefix, even.variable, "b", "m"));
        }
        return;
    }
    for (std::size_t i = 0; i < d.size(); ++i) {
        static const std::string kNone;
        // Only the first four detail lines have run variables; later rows pass empty names, which
        // still draw blank cells of full width so that the borders stay in line.
        const bool runs = i < 4;
        const std::string& r1 = runs ? a.runVariables[0][i] : kNone;
        const std::string& r2 = runs ? a.runVariables[1][i] : kNone;
        const std::string& r3 = runs ? a.runVariables[2][i] : kNone;
        if (!anyFilled({&d[i].prefix, &d[i].variable, &r1, &r2, &r3})) continue;
        out.line(rtfline2(a, cell, cell, cell, d[i].prefix, d[i].variable, r1, r2, r3, "", "m"));
    }
}

bool footerLineEmpty(const WizardFooterLine& l) { return !anyFilled({&l.prefix, &l.runs[0], &l.runs[1], &l.runs[2]}); }

void writeFooterTable(Pieces& out, const WizardAnswers& a) {
    const forms::TFont &f3 = a.tableFont, &f4 = a.footerTableFont;
    // Size and font are written only where they differ from the table font, which the footer
    // document must have switched on before this call.
    if (f4.Size != f3.Size) out << sizeWord(f4);
    if (f4.Name != f3.Name) out << "\\f1";
    out << wizardStyleOn(f4) << wizardAlignment(a.footerAlignment);
    out.line(borderLine(a, a.footerStyle, Rule::Top, "b"));
    const std::string cell = cellPiece(a.footerStyle);
    for (std::size_t i = 0; i < a.footerLines.size(); ++i) {
        const WizardFooterLine& l = a.footerLines[i];
        if (footerLineEmpty(l)) continue;
        // A rule stands above the last line of every run of filled lines: the total under them.
        const bool last = i + 1 == a.footerLines.size() || footerLineEmpty(a.footerLines[i + 1]);
        // Three filled lines give top border, line, line, rule, line, bottom border. The test on i
        // keeps a lone first line from getting a rule directly under the top border.
        if (i >= 1 && last) out.line(borderLine(a, a.footerStyle, Rule::Between, "b"));
        out.line(rtfline2(a, cell, cell, cell, l.prefix, "", l.runs[0], l.runs[1], l.runs[2], "", "b"));
    }
    out.line(borderLine(a, a.footerStyle, Rule::Bottom, "b"));
    out << wizardStyleOff(f4);
}

// The switch from the footer table's font to the footer text's.
void writeFooterTextFont(Pieces& out, const WizardAnswers& a) {
    // The font numbers must match the order in which writeFooterFontTable lists the fonts. If all
    // three names differ the text is \f2; if the two tables share a font it is \f1; if only the
    // footer table differs, the text goes back to \f0.
    const std::string &n3 = a.tableFont.Name, &n4 = a.footerTableFont.Name, &n5 = a.footerTextFont.Name;
    if (a.footerTable) {
        if (n5 != n4) {
            if (n4 != n3 && n5 != n3)
                out << "\\f2";
            else if (n4 == n3)
                out << "\\f1";
            else
                out << "\\f0";
        }
        if (a.footerTextFont.Size != a.footerTableFont.Size) out << sizeWord(a.footerTextFont);
        return;
    }
    // Without a footer table the text still takes its own font, named \f1 when it differs.
    if (n5 != n3) out << "\\f1";
    if (a.footerTextFont.Size != a.tableFont.Size) out << sizeWord(a.footerTextFont);
}

void writeFooterFontTable(Pieces& out, const WizardAnswers& a) {
    const std::string &n3 = a.tableFont.Name, &n4 = a.footerTableFont.Name, &n5 = a.footerTextFont.Name;
    out << kWizardDocumentStart << escaped(n3) << ";}";
    auto font = [&](const char* piece, const std::string& name) { out << piece << escaped(name) << ";}"; };
    // Each distinct name is listed once, so a third entry appears only when all three differ.
    // Without a footer table its font is left out and the text font moves up to second place.
    if (a.footerTable) {
        if (n4 != n3) font(kWizardSecondFont, n4);
        if (n5 != n4 && n5 != n3 && n4 != n3) font(kWizardThirdFont, n5);
        if (n5 != n3 && n5 != n4 && n4 == n3) font(kWizardSecondFont, n5);
    } else if (n5 != n3) {
        font(kWizardSecondFont, n5);
    }
    out << kWizardFontTableEnd;
}

}  // namespace

std::string wizardAlignment(forms::TAlignment alignment) {
    switch (alignment) {
        case forms::TAlignment::taCenter:
            return "\\qc ";
        case forms::TAlignment::taRightJustify:
            return "\\qr ";
        case forms::TAlignment::taLeftJustify:
            break;
    }
    return "\\ql ";
}

// The single blank at the end closes the last control word and is not printed: bold and italic
// give "\b\i ". A plain font returns nothing, as a lone blank could show up in the text.
std::string wizardStyleOn(const forms::TFont& font) {
    std::string out;
    if (font.Style & forms::fsBold) out += "\\b";
    if (font.Style & forms::fsItalic) out += "\\i";
    if (font.Style & forms::fsUnderline) out += "\\ul";
    if (font.Style & forms::fsStrikeOut) out += "\\cf1\\strike";
    return out.empty() ? out : out + " ";
}

// Must undo each word wizardStyleOn writes, the colour that goes with strikeout included, or the
// style would run on into what follows.
std::string wizardStyleOff(const forms::TFont& font) {
    std::string out;
    if (font.Style & forms::fsBold) out += "\\b0";
    if (font.Style & forms::fsItalic) out += "\\i0";
    if (font.Style & forms::fsUnderline) out += "\\ulnone";
    if (font.Style & forms::fsStrikeOut) out += "\\cf0\\strike0";
    return out.empty() ? out : out + " ";
}

std::string wizardHeaderDocument(const WizardAnswers& a) {
    const forms::TFont &t = a.titleFont, &l = a.lineFont;
    Pieces out;
    out << kWizardDocumentStart << escaped(t.Name) << ";}";
    if (l.Name != t.Name) out << kWizardSecondFont << escaped(l.Name) << ";}";
    out << kWizardFontTableEnd << kWizardBodyStart << wizardAlignment(a.titleAlignment);
    // The blank ends the size word when the title has no style: without it, size 12 and the title
    // "2024" would run together as "\fs242024".
    out << "\\f0" << sizeWord(t) << " " << wizardStyleOn(t);
    out << escaped(a.headerTitle) << kWizardParagraphEnd << wizardStyleOff(t) << kWizardParagraphEnd;
    if (l.Name != t.Name) out << "\\f1";
    if (l.Size != t.Size) out << sizeWord(l);
    out << wizardAlignment(a.lineAlignment) << wizardStyleOn(l);
    writeHeaderLines(out, a);
    out << "\\par ";
    // Types 1 to 4 are the quote letters and the tax invoice; the other types get no header text,
    // even if the answers hold some.
    if (a.reportType >= 1 && a.reportType <= 4) writeTextLines(out, a.headerText);
    out << wizardStyleOff(l);
    out.line("}");
    return out.take();
}

std::string wizardTableHeading(const WizardAnswers& a) {
    Pieces out;
    writeTableOpening(out, a, a.tableFont.Name);
    out.line(borderLine(a, a.tableStyle, Rule::Top, "m"));
    const std::string cell = cellPiece(a.tableStyle);
    const auto& t = a.columnTitles;
    // Bold is left to the table font: passing "b" would end each title with "\b0" and switch a
    // bold table font off after the first one.
    out.line(rtfline3(a, cell, cell, cell, t[0], t[1], t[2], t[3], "", "m"));
    out << wizardStyleOff(a.tableFont);
    out.closeTable();
    return out.take();
}

std::string wizardItemDocument(const WizardAnswers& a) {
    Pieces out;
    // The item block always names Courier New: its columns line up only in a fixed-pitch font.
    writeTableOpening(out, a, "Courier New");
    out.line(borderLine(a, a.tableStyle, Rule::Between, "m"));
    writeItemRows(out, a);
    out << wizardStyleOff(a.tableFont);
    out.closeTable();
    return out.take();
}

std::string wizardFooterDocument(const WizardAnswers& a) {
    Pieces out;
    writeFooterFontTable(out, a);
    out << kWizardBodyStart << wizardAlignment(a.tableAlignment) << "\\f0" << sizeWord(a.tableFont)
        << wizardStyleOn(a.tableFont);
    // Drawn with the item table's font, alignment and widths, before any footer font is set, so
    // that it closes the frame under the item columns.
    if (a.individual) out.line(borderLine(a, a.tableStyle, Rule::Bottom, "m"));
    out << wizardStyleOff(a.tableFont);
    out.line(std::string(kWizardParagraphEnd) + "\n\r");
    if (a.footerTable) writeFooterTable(out, a);
    // Has to follow the footer table, because it compares the text font with the one in force at
    // that point.
    writeFooterTextFont(out, a);
    // The alignment comes last because it always ends in a blank, which keeps a size word just
    // written from taking in digits at the start of the text.
    out << wizardStyleOn(a.footerTextFont) << wizardAlignment(a.footerTextAlignment);
    writeTextLines(out, a.footerText);
    out << wizardStyleOff(a.footerTextFont);
    out.closeTable();
    return out.take();
}

// The first flag set wins, so singleRule beats doubleRule if both are set; with no flag set the
// result is the full table.
WizardTableStyle wizardTableStyle(bool table, bool singleRule, bool doubleRule, bool none) {
    if (table) return WizardTableStyle::Table;
    if (singleRule) return WizardTableStyle::SingleRule;
    if (doubleRule) return WizardTableStyle::DoubleRule;
    if (none) return WizardTableStyle::None;
    return WizardTableStyle::Table;
}

}  // namespace paperwork
