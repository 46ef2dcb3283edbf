/*
 * Encodes text byte by byte through one shared routine, whose two switches make the path and form
 * variants. The feedback link is put together from fixed keys and form-encoded values, so the only
 * bare "&" and "=" after the page address are its own.
 */
#include "jobs/url_encoding.h"

#include "rtl/text.h"
#include "startup/web_addresses.h"

#include <string>

namespace jobs {
namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string encoded(const std::string& text, bool keepAt, bool blankAsPlus) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // A character outside ASCII gives one escape per UTF-8 byte: "é" becomes "%C3%A9".
    for (const char ch : rtl::toUtf8(text)) {
        // With a signed char, a byte from 0x80 up would be negative and index outside the hex
        // table.
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c) || (keepAt && c == '@')) {
            out += ch;
        } else if (blankAsPlus && c == ' ') {
            // A typed "+" is not unreserved and becomes "%2B", so it stays distinct from a blank.
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace

std::string percentEncoded(const std::string& text, bool keepAt) { return encoded(text, keepAt, false); }

std::string formValue(const std::string& text) { return encoded(text, false, true); }

std::string feedbackLink(const std::string& product, const std::string& version, const std::string& name,
                         const std::string& email, const std::string& comments) {
    return std::string(startup::web::kFeedbackPage) + "?product=" + formValue(product) +
           "&version=" + formValue(version) + "&name=" + formValue(name) + "&emailaddr=" + formValue(email) +
           "&comments=" + formValue(comments);
}

}  // namespace jobs
