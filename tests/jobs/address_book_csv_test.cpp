/*
 * Checks that address book CSV text is read into contacts of twelve fields and written back
 * without loss. The reading tests cover quoting, character sets, short lines and the error
 * messages, where one error is enough to refuse every contact. The writing tests cover quoting and
 * the apostrophe put before values that look like formulas. The last two tests join both
 * directions, once directly and once through a simulated spreadsheet that drops quotes.
 */
#include "jobs/address_book_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jobs::CsvContact;
using jobs::readAddressBookCsv;

// Shared by the expected messages below, so the wording of the rule is held in one place.
const std::string kCompanyRule = std::string("No < > ' , ") + "\"" + " : | \\ / ? * characters allowed";

// One input line and the single field of it that is compared, with the value that field should
// have.
struct FieldCase {
    const char* name;
    std::string line;
    int field;  // zero-based
    std::string value;
};

// One line each, read on its own; the line's phone is valid unless the case is about it.
TEST(AddressBookCsvRead, FieldsOfOneLine) {
    // Field 8 is the phone, 10 the e-mail and 11 the VAT number. The raw strings use the delimiter
    // x because a value such as "'=SUM(A1)" holds a bracket followed by a quote, which would end a
    // plain raw string early.
    const FieldCase cases[] = {
        {"quoted comma kept", R"x("Mr","Jo","Smith","Acme","1, High St","","","","0123","","","")x", 4, "1, High St"},
        {"doubled double quote", R"x("Mr","Jo","The ""Big"" One","Acme","","","","","0123","","","")x", 2,
         "The \"Big\" One"},
        {"bare fields", "Mr,Jo,Smith,Acme,a1,a2,a3,a4,0123,fx,e,v", 11, "v"},
        {"single quoted", "'Mr','Jo','Smith','Acme',a1,a2,a3,a4,0123,fx,e,v", 2, "Smith"},
        {"phone loses blanks and plus", R"x("","Jo","Bo","","","","","","+64 21 555 0101","","","")x", 8,
         "64215550101"},
        {"short line leaves e-mail empty", "Mr,Jo,Smith,Acme,a1,a2,a3,a4,0123,fx", 10, ""},
        {"formula apostrophe removed", R"x("Mr","'=SUM(A1)","Smith","Acme","","","","","0123","","","")x", 1,
         "=SUM(A1)"},
        {"fields past twelve ignored", "Mr,Jo,Smith,Acme,a1,a2,a3,a4,0123,fx,e,v,x13,x14", 11, "v"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        const jobs::CsvImport got = readAddressBookCsv(c.line + "\r\n");
        // The first error is printed only if there is one, so that a failure without errors does
        // not read past the end of an empty list.
        ASSERT_TRUE(got.ok()) << (got.errors.empty() ? "" : got.errors[0].message);
        ASSERT_EQ(got.contacts.size(), 1u);
        EXPECT_EQ(got.contacts[0][static_cast<std::size_t>(c.field)], c.value);
    }
}

// As a spreadsheet saves a customer list: UTF-8 with or without its byte-order mark, apostrophes
// in bare values, quotes inside values doubled.
TEST(AddressBookCsvRead, ASpreadsheetsFileReadsAsTheShopTypedIt) {
    // The literal is broken before the digits 5 and 6 because a hex escape takes every hex digit
    // that follows, and \xA3 joined to 5 would be read as one number.
    const std::string file =
        "\xEF\xBB\xBFMs,Zo\xC3\xAB,O'Brien,,\"\"\"Rose\"\" Cottage\",O'Neill's Print,,,0123,,,\r\n"
        "Mr,Jo,D'Arcy,,Flat 2,\"Costs \xC2\xA3"
        "5, \xE2\x82\xAC"
        "6\",,,0456,,,\r\n";
    const auto got = readAddressBookCsv(file);
    ASSERT_TRUE(got.ok()) << got.errors[0].message;
    ASSERT_EQ(got.contacts.size(), 2u);
    // The reader turns UTF-8 into one byte per character: C3 AB becomes EB here, and below C2 A3
    // becomes A3 and E2 82 AC becomes 80. The byte-order mark is gone from the first field.
    EXPECT_EQ(got.contacts[0], (CsvContact{"Ms", "Zo\xEB", "O'Brien", "", "\"Rose\" Cottage", "O'Neill's Print", "", "",
                                           "0123", "", "", ""}));
    EXPECT_EQ(got.contacts[1][2], "D'Arcy");
    EXPECT_EQ(got.contacts[1][5],
              "Costs \xA3"
              "5, \x80"
              "6");
    // The same letters in the program's own Windows-1252 are taken as they are.
    const auto windows = readAddressBookCsv("Ms,Zo\xEB,O'Brien,,,,,,0123,,,\r\n");
    ASSERT_TRUE(windows.ok());
    EXPECT_EQ(windows.contacts[0][1], "Zo\xEB");
}

TEST(AddressBookCsvRead, ATenFieldLineDoesNotKeepThePreviousLinesEmailAndVat) {
    // The second line stops after ten fields, so fields 10 and 11 must be empty and not carry
    // "mail" and "vat" over. Lines ended by LF alone are accepted too.
    const auto got =
        readAddressBookCsv("Mr,Jo,Smith,Acme,a1,a2,a3,a4,0123,fx,mail,vat\nMs,Al,Bo,,b1,b2,b3,b4,0456,fx\n");
    ASSERT_EQ(got.contacts.size(), 2u);
    EXPECT_EQ(got.contacts[0][10], "mail");
    EXPECT_EQ(got.contacts[1][10], "");
    EXPECT_EQ(got.contacts[1][11], "");
}

TEST(AddressBookCsvRead, AShortFirstLineImportsNothingAndSucceeds) {
    // Nothing at all, a blank first line and a first line without commas each give an empty import
    // with no error, even where a full line follows.
    for (const char* bytes : {"", "\r\nMr,Jo,Smith,Acme,,,,,0123,,,\r\n", "abcd\nMr,Jo,Smith,Acme,,,,,0123,,,"}) {
        const auto got = readAddressBookCsv(bytes);
        EXPECT_TRUE(got.ok());
        EXPECT_TRUE(got.contacts.empty());
    }
    // A short line later ends the reading there.
    EXPECT_EQ(readAddressBookCsv("Mr,Jo,Smith,Acme,,,,,0123\r\n\r\nMs,Al,Bo,,,,,,0456\r\n").contacts.size(), 1u);
}

// A whole file and the complete list of messages it should give, in order.
struct ErrorCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> messages;
};

// Errors refuse the whole file: no contacts come back with them.
TEST(AddressBookCsvRead, ErrorsNameTheirLineAndRefuseTheFile) {
    const std::string good = "Mr,Jo,Smith,Acme,,,,,0123,,,\r\n";
    const ErrorCase cases[] = {
        {"empty phone on line 1",
         "Mr,Jo,Smith,Acme,,,,,,,,\r\n" + good,
         {"Invalid input for Phone on Line 1 - this must contain a Value"}},
        {"hyphen on line 2",
         good + "Mr,Jo,Smith,Acme,,,,,12-34,,,\r\n",
         {"Invalid Input for Phone on Line 2 -  only Numbers [0-9] allowed"}},
        {"twenty digits",
         "Mr,Jo,Smith,Acme,,,,,12345678901234567890,,,\r\n",
         {"Invalid Input for Phone on Line 1 -  only Numbers [0-9] allowed"}},
        {"only the first phone error",
         "Mr,Jo,Smith,Acme,,,,,x,,,\r\nMr,Jo,Smith,Acme,,,,,y,,,\r\n",
         {"Invalid Input for Phone on Line 1 -  only Numbers [0-9] allowed"}},
        {"company on the last line",
         good + "Mr,Jo,Smith,Acme|Co,,,,,0123,,,",
         {"Invalid Input for Company on Line 2 - " + kCompanyRule +
          "\n\rPlease change this entry and import the address again"}},
        {"apostrophe in the company keeps its own rule",
         "Mr,Jo,Smith,O'Neill's Print,,,,,0123,,,\r\n",
         {"Invalid Input for Company on Line 1 - " + kCompanyRule +
          "\n\rPlease change this entry and import the address again"}},
        {"quote left open",
         good + "Mr,Jo,Smith,Acme,\"1 High St,Leeds,,,0123,,,\r\n",
         {"Invalid Input for Address Line 1 on Line 2 - the quote that opens this value is not closed on its "
          "line\n\rPlease change this entry and import the address again"}},
        {"a character the program cannot store",
         good + "Mr,\xE6\x98\x8E Li,Smith,Acme,,,,,0123,,,\r\n",
         {"Invalid Input for First Name on Line 2 - \"? Li\" holds a character that cannot be stored\n\rPlease "
          "change this entry and import the address again"}},
        {"reading goes on after a phone error",
         "Mr,Jo,Smith,Acme,,,,,x,,,\r\n" + good + "Mr,Jo,Smith,A:B,,,,,0123,,,\r\n",
         {"Invalid Input for Phone on Line 1 -  only Numbers [0-9] allowed",
          "Invalid Input for Company on Line 3 - " + kCompanyRule +
              "\n\rPlease change this entry and import the address again"}},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = readAddressBookCsv(c.bytes);
        std::vector<std::string> messages;
        for (const auto& e : got.errors) messages.push_back(e.message);
        // Comparing the whole list also catches extra messages and a wrong order.
        EXPECT_EQ(messages, c.messages);
        EXPECT_TRUE(got.contacts.empty());
    }
}

TEST(AddressBookCsvRead, PhoneDigitsFitSixtyFourBits) {
    // 9223372036854775807 is the largest signed 64-bit value. It passes, also with leading zeros,
    // which add length but no value, and the next number up fails. An empty text and a minus sign
    // fail as well.
    EXPECT_TRUE(jobs::isPhoneDigits("9223372036854775807"));
    EXPECT_TRUE(jobs::isPhoneDigits("0009223372036854775807"));
    EXPECT_FALSE(jobs::isPhoneDigits("9223372036854775808"));
    EXPECT_FALSE(jobs::isPhoneDigits(""));
    EXPECT_FALSE(jobs::isPhoneDigits("-1"));
}

TEST(AddressBookCsvWrite, EveryFieldQuotedInnerQuotesDoubledFormulasDisarmed) {
    const CsvContact c = {"t", "f", "s \"q\"", "c", "a1", "a2", "a3", "a4", "p", "fx", "e", "v"};
    EXPECT_EQ(jobs::addressBookCsvLine(c), R"x("t","f","s ""q""","c","a1","a2","a3","a4","p","fx","e","v")x");
    // Values beginning with =, +, - or @ get an apostrophe in front. The phone is the exception
    // and keeps its plus sign bare, while the same sign in the next field is guarded.
    const CsvContact formulas = {"=1+1", "+x", "-y", "@z", "", "", "", "", "+64 21 555", "+44-1", "", ""};
    EXPECT_EQ(jobs::addressBookCsvLine(formulas),
              R"x("'=1+1","'+x","'-y","'@z","","","","","+64 21 555","'+44-1","","")x");
}

// What the export writes reads back as the same contacts, the phone without blanks and "+".
TEST(AddressBookCsvWrite, ExportThenImportGivesTheSameContacts) {
    const std::vector<CsvContact> contacts = {
        {"Mr", "John", "O'Neil", "Smith & Sons Ltd.", "1, High St", "Leeds", "", "", "+44 113 496", "=fax", "a@b.c",
         "-v"},
        {"", "Al", "Bo \"the\" Great", "", "\"Rose\" Cottage", "'quoted'", "C:\\", "", "555", "", "", "@vat"},
    };
    std::string text;
    for (const CsvContact& c : contacts) text += jobs::addressBookCsvLine(c) + "\r\n";
    const auto got = readAddressBookCsv(text);
    ASSERT_TRUE(got.ok()) << got.errors[0].message;
    std::vector<CsvContact> expected = contacts;
    // The phone is the one field that changes on the way: "+44 113 496" loses its plus sign and
    // blanks. The others, among them a value wrapped in apostrophes and one ending in a backslash,
    // must come back unchanged.
    expected[0][8] = "44113496";
    EXPECT_EQ(got.contacts, expected);
}

// The export opened in a spreadsheet and saved again: the double quotes go where no comma or quote
// needs them, the guards before formula-like values stay as bare apostrophes, and every contact
// comes back whole. A value quoted with apostrophes still reads as before, a formula-like one too.
TEST(AddressBookCsvWrite, TheExportSavedAgainByASpreadsheetComesBackWhole) {
    const std::vector<CsvContact> contacts = {
        {"Mr", "=John", "-Smith", "+Acme", "@home", "Leeds", "", "", "0123", "-fax", "=a@b.c", "+v"},
        {"Ms", "Jo", "O'Neil", "", "1, High St", "", "", "", "555", "", "", "@vat"},
    };
    std::string saved;
    for (const CsvContact& c : contacts) {
        std::string line = jobs::addressBookCsvLine(c);
        std::string bare;  // the quotes a spreadsheet drops: those around a value with no comma
        for (std::size_t i = 0; i < line.size(); ++i) {
            // A quote is an outer one if it stands at either end of the line or next to a comma.
            // The end tests come first, so the neighbours are not read outside the line.
            const bool edge = line[i] == '"' && (i == 0 || i + 1 == line.size() || line[i - 1] == ',' ||
                                                 line[i + 1] == ',');
            if (!edge) bare += line[i];
        }
        // The first contact has no comma in its values and is saved without quotes. The second has
        // "1, High St" in field 4 and keeps its line as exported, since dropping the quotes would
        // split that value.
        saved += (c[4].find(',') == std::string::npos ? bare : line) + "\r\n";
    }
    // Confirms that the simulated file really holds bare guarded values before the reader is tried
    // on it.
    ASSERT_NE(saved.find("Mr,'=John,'-Smith,'+Acme,'@home,Leeds"), std::string::npos) << saved;
    const auto got = readAddressBookCsv(saved);
    ASSERT_TRUE(got.ok()) << got.errors[0].message;
    EXPECT_EQ(got.contacts, contacts);

    // Values in apostrophes that begin like a formula, one holding a comma, stay whole.
    const auto quoted = readAddressBookCsv("'Mr','Jo, Al', '-Smith',Acme,'+1, High St',a2,a3,a4,0123,fx,e,v\r\n");
    ASSERT_TRUE(quoted.ok()) << quoted.errors[0].message;
    EXPECT_EQ(quoted.contacts[0], (CsvContact{"Mr", "Jo, Al", "-Smith", "Acme", "+1, High St", "a2", "a3", "a4", "0123",
                                              "fx", "e", "v"}));
}

}  // namespace
