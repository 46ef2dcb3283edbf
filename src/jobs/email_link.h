#pragma once

#include <string>

// A new e-mail message to the customer of the open job sheet.
namespace jobs {

// "mailto:" + the address + "?subject=" + the subject + "&body=", both percent-encoded
// (jobs/url_encoding.h; the address keeps its "@"), so that no text in the address or the subject
// (CR, LF, "?", "&", "%", a blank) can add a header or a recipient or cut the link short.
std::string mailtoLink(const std::string& address, const std::string& subject = {});

// Opens the link to TForm1b.Edit6's address through the host. An address without "@" (the empty
// one included) shows "Please enter a valid Email Address" instead, then selects the job window's
// "General" page and focuses Edit6.
void email();

}  // namespace jobs
