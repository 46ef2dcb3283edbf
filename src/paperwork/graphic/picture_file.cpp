/*
 * Loads a picture and turns an rtl::Exception into a warning and a false result, so that callers
 * need no handler for it.
 */
#include "paperwork/graphic/picture_file.h"

#include "forms/canvas.h"
#include "forms/dialogs.h"
#include "rtl/errors.h"

namespace paperwork {

std::string pictureProblemMessage(const std::string& path, const std::string& reason) {
    return "There is a problem reading the Image File \"" + path + "\".\n\n" + reason;
}

bool loadReportPicture(forms::TPicture& picture, const std::string& path) {
    try {
        picture.LoadFromFile(path);
        return true;
    } catch (const rtl::Exception& e) {
        // An exception of another type passes on to the caller.
        forms::MessageDlg(pictureProblemMessage(path, e.what()), forms::TMsgDlgType::mtWarning, forms::mbOK);
        return false;
    }
}

}  // namespace paperwork
