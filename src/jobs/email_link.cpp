/*
 * Builds the mail link for the job sheet's address and opens it, or sends the user back to the
 * address box.
 */
#include "jobs/email_link.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "jobs/url_encoding.h"
#include "forms/web_links.h"

#include <string>

namespace jobs {

std::string mailtoLink(const std::string& address, const std::string& subject) {
    return "mailto:" + percentEncoded(address, true) + "?subject=" + percentEncoded(subject) + "&body=";
}

void email() {
    const std::string address = SheetView::email().Text();
    if (address.find('@') != std::string::npos) {
        weblinks::openMailMessage(mailtoLink(address), address);
        return;
    }
    forms::MessageDlg("Please enter a valid Email Address", forms::TMsgDlgType::mtError, forms::mbOK);
    // The page is brought up before the box takes the focus, so that the box is on the visible
    // page by then.
    SheetView::showPage(SheetView::generalPage());
    SheetView::email().SetFocus();
}

}  // namespace jobs
