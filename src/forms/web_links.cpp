#include "forms/web_links.h"

#include "forms/dialogs.h"
#include "rtl/file_system.h"

namespace weblinks {

namespace {

bool refused(const std::string& text) {
    forms::MessageDlg(text, forms::TMsgDlgType::mtError, forms::mbOK);
    return false;
}

}  // namespace

bool openWebPage(const std::string& url) {
    if (forms::OpenDocument(url)) return true;
    return refused("Unable to open the web page " + url + ". No web browser could be started.");
}

// The desktop's handler is started without waiting for it, so a missing file is looked for here:
// the handler would fail out of sight.
bool openHelpFile(const std::string& path) {
    if (!rtl::FileExists(path)) return refused("Unable to open the help file " + path + ". The file does not exist.");
    if (forms::OpenDocument(path)) return true;
    return refused("Unable to open the help file " + path + ". No program to show it could be started.");
}

bool openMailMessage(const std::string& mailtoLink, const std::string& address) {
    if (forms::OpenDocument(mailtoLink)) return true;
    return refused("Unable to open an e-mail message to " + address + ". No e-mail program could be started.");
}

bool openFeedbackPage(const std::string& url, const std::string& page) {
    if (forms::OpenDocument(url)) return true;
    return refused("Unable to open the feedback page " + page + ". No web browser could be started.");
}

}  // namespace weblinks
