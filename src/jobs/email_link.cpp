#include "jobs/email_link.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/url_encoding.h"
#include "windows/job/form1b.h"
#include "windows/main/web_links.h"

#include <string>

namespace jobs {

std::string mailtoLink(const std::string& address, const std::string& subject) {
    return "mailto:" + percentEncoded(address, true) + "?subject=" + percentEncoded(subject) + "&body=";
}

void email() {
    const std::string address = Form1b->Edit6->Text();
    if (address.find('@') != std::string::npos) {
        weblinks::openMailMessage(mailtoLink(address), address);
        return;
    }
    forms::MessageDlg("Please enter a valid Email Address", forms::TMsgDlgType::mtError, forms::mbOK);
    Form1b->PageControl1->setActivePage(Form1b->TabSheet1);
    Form1b->Edit6->SetFocus();
}

}  // namespace jobs
