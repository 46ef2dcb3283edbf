#include "jobs/email_link.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "rtl/text.h"
#include "windows/job/form1b.h"

#include <string>

namespace jobs {
namespace {

bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '@';
}

std::string percentEncoded(const std::string& bytes) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (keptAsIs(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace

std::string mailtoLink(const std::string& address) {
    return "mailto:" + percentEncoded(rtl::toUtf8(address)) + "?subject=&body=";
}

void email() {
    const std::string address = Form1b->Edit6->Text();
    if (address.find('@') != std::string::npos) {
        forms::OpenDocument(mailtoLink(address));
        return;
    }
    forms::MessageDlg("Please enter a valid Email Address", forms::TMsgDlgType::mtError, forms::mbOK);
    Form1b->PageControl1->setActivePage(Form1b->TabSheet1);
    Form1b->Edit6->SetFocus();
}

}  // namespace jobs
