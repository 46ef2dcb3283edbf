/*
 * Checks the RTF the wizard writes for the header, table heading, items and footer of a report.
 * Most tests take a type's preset answers, change a few fields and compare either exact RTF
 * fragments or the table's outline as a short string from tableShape(). The last test covers the
 * full output of the six types against stored files, including the templates that wizardFinish()
 * saves. A change to a writer therefore usually shows up twice: in the narrow test that names the
 * rule and in the stored files.
 */
#include "paperwork/wizard/wizard_writers_fixture.h"

#include "forms/rtf_reader.h"
#include "forms/rtf_writer.h"
#include "paperwork/wizard/wizard_finish.h"
#include "paperwork/wizard/wizard_lines.h"
#include "paperwork/wizard/wizard_writers.h"
#include "rtl/errors.h"

#include <cstdlib>

namespace paperwork_test {
namespace {

using namespace paperwork;

// Breaks off where the name of font \f0 belongs. A test appends the name, ";}" and either further
// font entries or the brace that closes the font table, then kBody.
const std::string kStart = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 ";
const std::string kBody = "{\\*\\generator Pressvane;}\\viewkind4\\uc1\\pard";

forms::TFont font(const std::string& name, int size, forms::TFontStyles style = 0) {
    forms::TFont f;
    f.Name = name;
    f.Size = size;
    f.Style = style;
    return f;
}

// The table lines of a document: T top, S between, B bottom, R a row of the "Table" style, r a row
// of the other styles, "-" and "=" the single and double rules.
std::string tableShape(const std::string& doc) {
    // Table lines end in \par followed by LF CR, while other paragraphs end in \par and CR LF.
    // Splitting on the first form finds the table lines; text after the last such ending is
    // ignored.
    std::string shape;
    std::size_t from = 0;
    // The terminator is six characters long: the four of \par, then LF and CR.
    for (std::size_t end = doc.find("\\par\n\r", from); end != std::string::npos;
         from = end + 6, end = doc.find("\\par\n\r", from)) {
        std::string line = doc.substr(from, end - from);
        // Ordinary paragraphs and line breaks before the table line are still in the piece, so
        // just the part after the last CR LF is kept.
        const std::size_t crlf = line.rfind("\r\n");
        if (crlf != std::string::npos) line = line.substr(crlf + 2);
        if (line.empty()) continue;  // an empty paragraph
        // Stays '?' when no mark is found, so an unexpected line spoils the comparison instead of
        // vanishing.
        char kind = '?';
        // The order decides: corners and junctions are tested before plain strokes, so a border
        // made of a corner and horizontal strokes counts by its corner. Text tokens come last and
        // mark a row without vertical strokes.
        if (line.find(kDownRight) != std::string::npos)
            kind = 'T';
        else if (line.find(kVerticalRight) != std::string::npos)
            kind = 'S';
        else if (line.find(kUpRight) != std::string::npos)
            kind = 'B';
        else if (line.find(kLightVertical) != std::string::npos)
            kind = 'R';
        else if (line.find(kLightHorizontal) != std::string::npos)
            kind = '-';
        else if (line.find(kDoubleHorizontal) != std::string::npos)
            kind = '=';
        else if (line.find("<<") != std::string::npos || line.find("||") != std::string::npos)
            kind = 'r';
        shape += kind;
    }
    return shape;
}

class WizardWritersTest : public WizardAnswersTest {};

TEST_F(WizardWritersTest, HeaderWithOneFontWritesOneEntryAndOnlyTheFilledLines) {
    WizardAnswers a = presetAnswers(1);
    // Equal title and line fonts need one font table entry and no switch between them. RTF counts
    // sizes in half points, so 10 becomes \fs20.
    a.titleFont = a.lineFont = font("Courier New", 10);
    a.headerTitle = "Sample";
    // Empties the preset lines; a line without content writes nothing, not even an empty
    // paragraph.
    a.headerLines = {};
    a.headerLines[2].rightVariable = "Date";  // only a right variable: the 50 blanks of the left half
    a.headerText = {"Dear <<First_Name>>"};
    EXPECT_EQ(wizardHeaderDocument(a), kStart + "Courier New;}}" + kBody + "\\qc \\f0\\fs20 Sample\\par\\par\\ql " +
                                           std::string(50, ' ') +
                                           "<<Date>>\\par\r\r\n\\par Dear <<First_Name>>\\par\r\n}\r\n");
}

TEST_F(WizardWritersTest, HeaderWithTwoFontsSwitchesFontAndSizeForTheLines) {
    WizardAnswers a = presetAnswers(1);
    a.titleAlignment = forms::TAlignment::taRightJustify;
    // The title keeps its preset Arial 12 bold, so it is written with \f0\fs24 and the lines
    // switch to \f1\fs20.
    a.lineFont = font("Courier New", 10, forms::fsItalic | forms::fsStrikeOut);
    const std::string doc = wizardHeaderDocument(a);
    // rfind with position 0 matches at the start of the document only, which makes this a prefix
    // test.
    EXPECT_EQ(doc.rfind(kStart + "Arial;}{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}}" + kBody +
                            "\\qr \\f0\\fs24 \\b Printing Quote\\par\\b0 \\par\\f1\\fs20\\ql \\i\\cf1\\strike ",
                        0),
              0u);
    EXPECT_NE(doc.find("\\i0\\cf0\\strike0 }\r\n"), std::string::npos);
    // "Tel: " and the phone's padded token, then the right half's prefix.
    EXPECT_NE(doc.find("Tel: ||Phone||"), std::string::npos);
}

TEST_F(WizardWritersTest, HeaderTextIsWrittenForQuoteLettersAndTheTaxInvoiceOnly) {
    for (int type = 1; type <= 6; ++type) {
        WizardAnswers a = presetAnswers(type);
        // Set for all six types, so for types 5 and 6 it is the writer that leaves the text out,
        // not an empty answer.
        a.headerText = {"Our terms apply."};
        EXPECT_EQ(wizardHeaderDocument(a).find("Our terms apply.") != std::string::npos, type <= 4) << type;
    }
}

TEST_F(WizardWritersTest, TypedTextKeepsTheDocumentStructure) {
    WizardAnswers a = presetAnswers(3);
    // Braces and backslashes are RTF syntax. Written unescaped they would open groups or control
    // words, and the text read back would differ from what was typed.
    a.headerTitle = "A{B}\\C";
    // The pound sign as a single byte of code page 1252, which must come back from the reader as
    // U+00A3.
    a.headerLines[0].leftPrefix = "\xa3";
    a.titleFont = font("Courier New", 10);
    const std::string doc = wizardHeaderDocument(a);
    EXPECT_NE(doc.find("A\\{B\\}\\\\C\\par"), std::string::npos);
    const forms::RichDocument read = forms::readRtf(doc).document;
    const std::u32string text = read.flatText();
    EXPECT_EQ(text.rfind(U"A{B}\\C", 0), 0u);
    EXPECT_NE(text.find(U"\u00a3||First_Name_&_Surname||"), std::u32string::npos);
    EXPECT_NE(text.find(U"Dear <<First_Name>>"), std::u32string::npos);
}

TEST_F(WizardWritersTest, ItemsWithoutRunColumnsArePairRowsOfFilledPairs) {
    WizardAnswers a = presetAnswers(5);
    // Size 9 is taken over as \fs18, although the font name is not.
    a.tableFont = font("Arial", 9);
    const std::string doc = wizardItemDocument(a);
    // The item block names Courier New whatever the table font is.
    EXPECT_EQ(doc.rfind(kStart + "Courier New;}}\r\n" + kBody + "\\ql \\f0\\fs18", 0), 0u);
    // One double rule, then the ten detail lines in five rows of two. With the first two lines
    // emptied, four rows remain.
    EXPECT_EQ(tableShape(doc), "=rrrrr");
    EXPECT_NE(doc.find(" \\b Job Description: \\b0  <<Description>> \\b Digital Printer: \\b0  "
                       "<<Press/Digital_Printer>> \\par\n\r"),
              std::string::npos);
    a.detailLines[0] = a.detailLines[1] = {};
    EXPECT_EQ(tableShape(wizardItemDocument(a)), "=rrrr");
    // The count is text that must convert to a number; anything else throws instead of being read
    // as zero.
    a.runColumnCount = "none";
    EXPECT_THROW(wizardItemDocument(a), rtl::EConvertError);
}

TEST_F(WizardWritersTest, ItemsWithRunColumnsAreOneRowPerFilledLine) {
    WizardAnswers a = presetAnswers(2);
    // A separator under the heading, then one row for each of the five preset lines.
    EXPECT_EQ(tableShape(wizardItemDocument(a)), "SRRRRR");
    a.detailLines[1] = {};  // line 2 keeps nothing, no run variable either
    a.detailLines[6] = {"Notes:", ""};
    EXPECT_EQ(tableShape(wizardItemDocument(a)), "SRRRRR");
    EXPECT_EQ(tableShape(wizardTableHeading(a)), "TR");
}

TEST_F(WizardWritersTest, FooterTableRulesStandAboveTheLastLineOfEveryRun) {
    WizardAnswers a = presetAnswers(1);
    // The first B closes the item table and T opens the footer table. Its seven filled lines are
    // adjacent, so they form one run with a separator above the seventh.
    EXPECT_EQ(tableShape(wizardFooterDocument(a)), "BTRRRRRRSRB");
    a.footerLines[4] = a.footerLines[5] = {};
    EXPECT_EQ(tableShape(wizardFooterDocument(a)), "BTRRRSRSRB");
    a.footerStyle = WizardTableStyle::SingleRule;
    a.footerLines[8] = {"Balance:", {"Total Quote 1 Price", "", ""}};
    EXPECT_EQ(tableShape(wizardFooterDocument(a)), "B-rrr-r-r-r-");
}

TEST_F(WizardWritersTest, FooterWithoutIndividualJobsStartsWithTheEmptyParagraph) {
    WizardAnswers a = presetAnswers(4);
    // Without an item table there is no bottom border to write, so the opening corner comes
    // straight after the empty paragraph.
    a.individual = false;
    const std::string doc = wizardFooterDocument(a);
    EXPECT_NE(doc.find(kBody + "\\ql \\f0\\fs20\\par\n\r\r\n\\ql " + kDownRight), std::string::npos);
}

TEST_F(WizardWritersTest, FooterFontsFollowTheThreeFontNames) {
    struct Case {
        // The names of the table font, the footer table font and the footer text font, in that
        // order.
        const char *f3, *f4, *f5;
        bool table;
        // Includes the brace that closes the font table, so a lone "}" means no second font was
        // added.
        std::string fonts;   // the font table after \f0's entry
        std::string toText;  // the switch before the footer text's alignment
    } cases[] = {
        {"Courier New", "Courier New", "Courier New", true, "}", "\\ql "},
        {"Courier New", "Arial", "Courier New", true, "{\\f1\\fmodern\\fprq1\\fcharset0 Arial;}}", "\\f0\\ql "},
        {"Courier New", "Arial", "Tahoma", true,
         "{\\f1\\fmodern\\fprq1\\fcharset0 Arial;}{\\f2\\fmodern\\fprq1\\fcharset0 Tahoma;}}", "\\f2\\ql "},
        {"Courier New", "Courier New", "Tahoma", true, "{\\f1\\fmodern\\fprq1\\fcharset0 Tahoma;}}", "\\f1\\ql "},
        {"Courier New", "Arial", "Arial", true, "{\\f1\\fmodern\\fprq1\\fcharset0 Arial;}}", "\\ql "},
        // Without a footer table the text still takes its own font.
        {"Courier New", "Arial", "Tahoma", false, "{\\f1\\fmodern\\fprq1\\fcharset0 Tahoma;}}", "\\f1\\ql "},
        {"Courier New", "Arial", "Courier New", false, "}", "\\ql "},
    };
    // A name gets one entry, numbered in order of first use. The text switches fonts only if its
    // font differs from the one in force: after an Arial footer table Arial text needs no switch,
    // while Courier New has to go back to \f0.
    for (const Case& c : cases) {
        WizardAnswers a = presetAnswers(1);
        a.tableFont = font(c.f3, 10);
        a.footerTableFont = font(c.f4, 10);
        a.footerTextFont = font(c.f5, 10);
        a.footerTable = c.table;
        a.footerText = {"Thanks"};
        const std::string doc = wizardFooterDocument(a);
        EXPECT_EQ(doc.rfind(kStart + c.f3 + ";}" + c.fonts + kBody, 0), 0u) << c.f3 << c.f4 << c.f5 << c.table;
        EXPECT_NE(doc.find(c.toText + "Thanks\\par\r\n"), std::string::npos) << c.f3 << c.f4 << c.f5 << c.table;
    }
    WizardAnswers a = presetAnswers(1);
    a.footerTable = false;
    // Same name but another size: the text gets \fs24 without a font switch.
    a.footerTextFont = font("Courier New", 12);
    a.footerText = {"Thanks"};
    EXPECT_NE(wizardFooterDocument(a).find("\\par\n\r\r\n\\fs24\\ql Thanks"), std::string::npos);
}

// Each report type's presets, written: the four sections and the three templates Finish saves in
// slot 10, byte for byte. PRESSVANE_UPDATE_GOLDEN=1 rewrites the expected files.
TEST_F(WizardWritersTest, EveryReportTypeWritesItsGoldenSectionsAndTemplates) {
    // Being set is enough; the variable's value is not looked at.
    const bool update = std::getenv("PRESSVANE_UPDATE_GOLDEN") != nullptr;
    host->setAutoOk(true);
    for (int type = 1; type <= 6; ++type) {
        const WizardAnswers a = presetAnswers(type);
        const std::string folder = std::string(PRESSVANE_FIXTURES) + "/wizard/type" + std::to_string(type) + "/";
        const std::string header = wizardHeaderDocument(a), heading = wizardTableHeading(a),
                          items = wizardItemDocument(a), footer = wizardFooterDocument(a);
        auto edited = [](const std::string& rtf) { return forms::writeRtf(forms::readRtf(rtf).document); };
        // Set again for each type, so the six runs save into slot 10 one after another, and its
        // files must be read back before the next run.
        startup::run().CurrentReportSlot = 10;
        // Finish gets the sections as an editor would save them, whereas the first four stored
        // files hold the writers' raw output. The heading goes in unedited, as in builtSections().
        ASSERT_EQ(wizardFinish(a, {edited(header), heading, edited(items), edited(footer)}), 10);
        const std::pair<std::string, std::string> files[] = {
            {"adminatemp1.rtf", header},
            {"adminatemp2.rtf", heading},
            {"adminbtemp.rtf", items},
            {"adminctemp1.rtf", footer},
            {"admin10a.rtf", bytesOf(bandPath(10, 'a'))},
            {"admin10b.rtf", bytesOf(bandPath(10, 'b'))},
            {"admin10c.rtf", bytesOf(bandPath(10, 'c'))},
        };
        for (const auto& [name, bytes] : files) {
            if (update) {
                rtl::ForceDirectories(folder);
                // In this mode nothing is compared, so an update run passes whatever the writers
                // produce, and the rewritten files need to be looked at.
                rtl::writeWholeFile(folder + name, bytes);
            } else {
                EXPECT_EQ(bytes, rtl::readWholeFile(folder + name)) << "type " << type << " " << name;
            }
        }
    }
}

}  // namespace
}  // namespace paperwork_test
