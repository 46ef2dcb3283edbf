#pragma once

#include <array>
#include <string>
#include <vector>

// Address books as comma-separated text, to and from spreadsheet programs. A line holds one
// contact's twelve fields in the order of addressbook.dat's records: title, first name, surname,
// company, address lines 1 to 4, phone, fax, e-mail, VAT number.
namespace jobs {

constexpr int kCsvContactFields = 12;
// The fields as the import and export windows list them; a refusal names its field by these.
constexpr std::array<const char*, kCsvContactFields> kCsvFieldNames = {
    "Title",          "First Name",     "Surname", "Company Name", "Address Line 1", "Address Line 2",
    "Address Line 3", "Address Line 4", "Phone",   "Fax",          "Email",          "VAT Registration No."};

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

// Reads an import file's bytes by the shared CSV rules (rtl/csv_fields.h: a quote opens a quoted
// value only at a field's start, UTF-8 files are converted); fields after the twelfth are ignored.
// Reading stops at the first line of four characters or fewer (an empty line too). A line whose
// quote is not closed, or whose field holds a character the program cannot store, is refused with
// its line and field and ends the reading. The phone loses its blanks and "+" signs and must then
// be a whole number of the digits 0 to 9 that fits 64 bits; the company may not hold any of
// < > ' , " : | \ / ? *.
CsvImport readAddressBookCsv(const std::string& bytes);

// The address book's rules on a contact's phone and company, shared with the contact dialog.
// A phone's digits once its blanks and "+" signs are gone: one whole number of the digits 0 to 9
// that fits a signed 64-bit integer.
bool isPhoneDigits(const std::string& digits);
std::string phoneDigits(const std::string& phone);
bool companyHasBadCharacter(const std::string& company);

}  // namespace jobs
