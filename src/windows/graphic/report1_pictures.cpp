// The report's pictures: image slot k of section s is the file <N>_img<j>.bmp beside the template,
// j = 10 (s - 1) + k, so 1..10 Header, 11..20 Individual Jobs, 21..30 Footer.
#include "windows/graphic/report1.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "paperwork/graphic/picture_file.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "startup/run_state.h"

namespace {

std::string picturePath(int slot, std::size_t section, std::size_t k) {
    return startup::run().DataFolder + std::to_string(slot) + "_img" + std::to_string(10 * section + k + 1) + ".bmp";
}

void warn(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtWarning, forms::mbOK); }

}  // namespace

// Each picture replaces its file in one step; a slot without a picture leaves an older file alone.
void Treport1::writeSlotPictures(int slot) {
    for (std::size_t s = 0; s < Sections.size(); ++s)
        for (std::size_t k = 0; k < Sections[s].Image.size(); ++k) {
            const forms::TPicture& picture = Sections[s].Image[k]->Picture();
            if (picture.Bitmap().Empty()) continue;
            try {
                picture.SaveToFile(picturePath(slot, s, k));
            } catch (const rtl::Exception&) {
                warn("There is a problem writing the Image File");
            }
        }
}

// Every slot starts without a picture, so that a picture of the report opened before never stands
// in this one's slots, nor is saved as one of its files.
void Treport1::readSlotPictures(int slot) {
    for (std::size_t s = 0; s < Sections.size(); ++s)
        for (std::size_t k = 0; k < Sections[s].Image.size(); ++k) {
            forms::TImage& image = *Sections[s].Image[k];
            image.Picture().Clear();
            const std::string path = picturePath(slot, s, k);
            const bool placed = paperwork::isOnPage(paperwork::storedPosition(*Sections[s].Shapeend, image).Y);
            if (!placed || !rtl::FileExists(path)) continue;
            paperwork::loadReportPicture(image.Picture(), path);
        }
}
