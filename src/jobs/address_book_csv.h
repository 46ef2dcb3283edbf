#pragma once

#include <array>
#include <string>
#include <vector>

// Address books as comma-separated text, to and from spreadsheet programs. A line holds one
// contact's twelve fields in the order of addressbook.dat's records: title, first name, surname,
// company, address lines 1 to 4, phone, fax, e-mail, VAT number.
namespace jobs {

constexpr int kCsvContactFields = 12;
// The reader holds at most this many fields of a line; those after the twelfth are ignored.
constexpr int kCsvHeldFields = 20;

using CsvContact = std::array<std::string, kCsvContactFields>;

// The export form of one contact, without its line end: every field in double quotes with its
// inner double quotes doubled, joined by commas. A field that a spreadsheet would take for a
// formula (it begins with "=", "+", "-" or "@") gets an apostrophe in front, inside its quotes;
// a phone or fax of digits, blanks and "+" alone is written as it is. The reader takes that
// apostrophe off again.
std::string addressBookCsvLine(const CsvContact& contact);

struct CsvImportError {
    int line = 0;  // 1 for the file's first line
    std::string message;
};

// What an import file yields: the contacts of its lines, or the errors that refuse the whole file
// (then no contacts at all). Of bad phones only the first is reported and reading goes on; a bad
// company is reported and ends the reading there.
struct CsvImport {
    std::vector<CsvContact> contacts;
    std::vector<CsvImportError> errors;
    bool ok() const { return errors.empty(); }
};

// Reads an import file's bytes. Lines end at CR LF, CR or LF; reading stops at the first line of
// four characters or fewer (an empty line too). Fields may be bare, double-quoted or
// single-quoted, with quote characters doubled or escaped by a backslash; a bare field with an
// apostrophe opens a single-quoted field there. The phone loses its blanks and "+" signs and must
// then be a whole number of the digits 0 to 9 that fits 64 bits; the company may not hold any of
// < > ' , " : | \ / ? *.
CsvImport readAddressBookCsv(const std::string& bytes);

// The splitter alone, after the quote pre-pass: the held fields of one line (never more than 20).
std::vector<std::string> splitAddressBookCsvLine(const std::string& line);

// The address book's rules on a contact's phone and company, shared with the contact dialog.
// A phone's digits once its blanks and "+" signs are gone: one whole number of the digits 0 to 9
// that fits a signed 64-bit integer.
bool isPhoneDigits(const std::string& digits);
std::string phoneDigits(const std::string& phone);
bool companyHasBadCharacter(const std::string& company);

}  // namespace jobs
