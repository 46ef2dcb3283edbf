#pragma once

#include <string>

// A new e-mail message to the customer of the open job sheet.
namespace jobs {

// "mailto:" + the address + "?subject=&body=", the address's characters as UTF-8 with every byte
// but letters, digits, "-", ".", "_", "~" and "@" percent-encoded, so that no text in the address
// (CR, LF, "?", "&", "%") can add a header or a recipient.
std::string mailtoLink(const std::string& address);

// Opens the link to TForm1b.Edit6's address through the host. An address without "@" (the empty
// one included) shows "Please enter a valid Email Address" instead, then selects the job window's
// "General" page and focuses Edit6.
void email();

}  // namespace jobs
