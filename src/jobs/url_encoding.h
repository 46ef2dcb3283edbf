#pragma once

#include <string>

// The one encoder of every web and mail address the program builds from text: the text is taken
// as UTF-8 and every byte but letters, digits and the unreserved marks "-", "." "_" "~" becomes
// "%" and two upper-case hexadecimal digits, so that no typed character (CR, LF, "?", "&", "=",
// "%", "#") can end a value, add a query key or add a mail header.
namespace jobs {

// A path or mail-header value: a blank becomes "%20". keepAt leaves "@" as it is, for the mail
// address itself.
std::string percentEncoded(const std::string& text, bool keepAt = false);

// A value of a web form's query (application/x-www-form-urlencoded): as percentEncoded, but a
// blank becomes "+". A line break of the memo's text stays as typed, CR LF giving "%0D%0A".
std::string formValue(const std::string& text);

// The maker's feedback page with the product, version, name, e-mail and comments as the values of
// its query, in that order, each through formValue.
std::string feedbackLink(const std::string& product, const std::string& version, const std::string& name,
                         const std::string& email, const std::string& comments);

}  // namespace jobs
