/*
 * Drives the graphic report designer through the life of its pictures: insert, place, replace,
 * refuse, save and reopen. One journey coroutine does the clicking and typing, waiting after each
 * action for the window, box or field that shows it took effect. The header's image slot is
 * followed from a small bitmap to a photo, while the footer's goes through a refused file and then
 * a CMYK logo. The files written on "OK" are then compared with pictures decoded independently of
 * the designer, and the report is opened again from them.
 */
#include "journey_fixture.h"

#include "forms/canvas.h"
#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/graphic_template.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report5.h"
#include "windows/text/report15.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "support/jpeg_writer.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

#include <string>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

// PRESSVANE_FIXTURES has to be a string literal macro, since it is joined to "/pictures/" at
// compile time.
QString picture(const char* name) { return QStringLiteral(PRESSVANE_FIXTURES "/pictures/") + name; }

// Reads a picture through the same TPicture loader for the expected and the stored side, so two
// results can be compared pixel by pixel.
forms::TBitmap decoded(const std::string& path) {
    forms::TPicture p;
    p.LoadFromFile(path);
    return p.Bitmap();
}

// The sample-job or sample-quote note a report command shows while no job sheet is open.
Journey answerNote(Driver& d) {
    co_await d.settle();
    if (Driver::boxShowing()) {
        d.answer("OK");
        co_await d.until([] { return !Driver::boxShowing(); }, "the note to close");
    }
}

// "File..." of Image Properties, the path typed into the file dialog.
Journey chooseFile(Driver& d, const QString& path) {
    d.click(*report5->Button3);
    co_await d.fileDialog();
    d.answerFileDialog(path);
    // Returns once the dialog is gone, which does not mean the picture has been read. Callers
    // therefore wait for Edit3, the width field, to show the width they expect.
    co_await d.until([] { return !Driver::fileDialogShowing(); }, "the file dialog to close", 10000, true);
}

class DesignerImagesTest : public JourneyTest {};

TEST_F(DesignerImagesTest, ALogoIsInsertedPlacedChangedAndSavedBesideTheTemplate) {
    startProgram();
    std::string dat;
    int slot = 0;
    forms::TImage* logo = nullptr;
    // Decoded before the journey starts, because its size and pixels are what the dialog, the
    // saved file and the reopened report are measured against.
    const forms::TBitmap photo = decoded(picture("photo.jpg").toStdString());
    const std::string cmykLogo = dataFolder() + "logo-cmyk.jpg";
    // The file must exist before the journey types its path into the file dialog further down.
    rtl::writeWholeFile(cmykLogo, testing_support::fourChannelJpeg(testing_support::kLogoInks, JCS_CMYK, true));
    auto d = driver("designer_images");
    d.run([&](Driver& d) -> Journey {
        d.menu(*Form1, {"Reports", "Add a Report", "Create Using Graphic Interface (Recommended)"});
        co_await answerNote(d);
        co_await d.shown(*Report15);
        d.click(*Report15->Button1);
        co_await d.shown(*report1);
        // Read only once the designer is open. The slot number names every file checked later:
        // slot 7 would give admin_7.dat, 7_img1.bmp and 7_img21.bmp.
        slot = startup::run().CurrentReportSlot;
        dat = dataFolder() + "admin_" + std::to_string(slot) + ".dat";
        d.chooseFromList(Driver::widget(*report1->ComboBox1), "Use Quote Variables");
        // This name comes back as the menu entry "Logo Sheet..." when the report is reopened at
        // the end.
        d.type(*report1->Edit1, "Logo Sheet");
        co_await d.idle();

        // Header: a 24-bit bitmap, its thumbnail shown.
        d.clickAt(*report1->Button17, QPoint(20, 10));
        co_await d.shown(*report5);
        // Edit1 holds the top position. It is locked for a new image, which the pointer will
        // place, and open once an existing image is edited.
        EXPECT_FALSE(report5->Edit1->Enabled());
        co_await chooseFile(d, picture("bits24.bmp"));
        co_await d.until([] { return report5->Edit3->Text() == "5"; }, "the picture to load");
        EXPECT_EQ(report5->Image2->Width(), 145);
        d.step("image properties");
        d.click(*report5->Button1);
        co_await d.hidden(*report5);
        // The pointer is kept to the end of the journey: after the designer is closed and
        // reopened, the same control is examined again.
        logo = report1->Sections[0].Image[0];
        EXPECT_TRUE(logo->Dragging());

        // The new image follows the pointer until a click drops it.
        d.pointTo(*report1->Frame22, QPoint(300, 60));
        // The last move already ends where the click falls, so the image is at left 400, top 20
        // when it is dropped.
        d.pointTo(*report1->Frame22, QPoint(400, 20));
        d.clickAt(*report1->Frame22, QPoint(400, 20));
        co_await d.idle();
        d.step("placed");
        EXPECT_FALSE(logo->Dragging());

        // The image is only 5 pixels wide at this point, so the right click has to land close to
        // its corner.
        d.popupMenuItemAt(*logo, QPoint(2, 1), "Edit Image...");
        co_await d.shown(*report5);
        EXPECT_EQ(report5->Label5->Caption(), "existing");
        EXPECT_TRUE(report5->Edit1->Enabled());
        co_await chooseFile(d, picture("photo.jpg"));
        co_await d.until([&] { return report5->Edit3->Text() == std::to_string(photo.Width()); }, "the photo to load");
        // Choosing another picture changes the size but keeps the place: Edit2 is still the left
        // and Edit1 the top from the drop.
        EXPECT_EQ(report5->Edit2->Text(), "400");
        EXPECT_EQ(report5->Edit1->Text(), "20");
        d.step("photo chosen");
        d.click(*report5->Button1);
        co_await d.hidden(*report5);
        co_await d.idle();
        d.step("photo placed");

        // Footer: a damaged bitmap is refused and the insert cancelled.
        d.chooseTab(*report1->PageControl1, "Footer");
        co_await d.idle();
        d.clickAt(*report1->Button29, QPoint(20, 10));
        co_await d.shown(*report5);
        // The steps of chooseFile without its closing wait, since what must come next here is the
        // message box.
        d.click(*report5->Button3);
        co_await d.fileDialog();
        d.answerFileDialog(picture("bits24-cut.bmp"));
        co_await d.box();
        EXPECT_TRUE(d.boxText().starts_with("There is a problem reading the Image File \"" +
                                            picture("bits24-cut.bmp").toStdString() + "\"."))
            << d.boxText();
        d.answer("OK");
        co_await d.until([] { return !Driver::boxShowing(); }, "the warning to close");
        d.click(*report5->Button2);
        co_await d.hidden(*report5);
        // Cancelling has to give the slot back; the CMYK logo inserted next is expected in this
        // same first footer slot.
        EXPECT_TRUE(paperwork::isFreeSlot(*report1->Sections[2].Image[0]));

        // Footer: the shop's logo as saved for print, CMYK with the Adobe marker, reads in colour.
        d.clickAt(*report1->Button29, QPoint(20, 10));
        co_await d.shown(*report5);
        co_await chooseFile(d, QString::fromStdString(cmykLogo));
        // 32 is the width of two colour fields of 16 pixels, the layout sampled after saving.
        co_await d.until([] { return report5->Edit3->Text() == "32"; }, "the CMYK logo to load");
        d.step("cmyk logo chosen");
        d.click(*report5->Button1);
        co_await d.hidden(*report5);
        d.pointTo(*report1->Frame24, QPoint(500, 60));
        d.clickAt(*report1->Frame24, QPoint(500, 60));
        co_await d.idle();
        d.step("cmyk logo placed");

        d.click(*report1->Button21);
        co_await d.hidden(*report1);
        // The designer being hidden is not taken as proof of saving; the template file itself is
        // awaited before anything is read back.
        co_await d.until([&] { return rtl::FileExists(dat); }, "the template to be written");
        co_await d.idle();
        const std::string logoFile = dataFolder() + std::to_string(slot) + "_img1.bmp";
        // Exact equality is possible because a bitmap file stores the decoded pixels without loss.
        // It also shows that the photo replaced the first bitmap in the slot.
        EXPECT_TRUE(decoded(logoFile).pixels() == photo.pixels()) << logoFile << " is not the photo";
        // Kept, as every picture, as a 24-bit bitmap of the colours its inks print.
        const forms::TBitmap kept = decoded(dataFolder() + std::to_string(slot) + "_img21.bmp");
        // Both sides come from the same decoder, so this proves only that saving changed nothing.
        // Whether the colours are right is settled by the loop below.
        EXPECT_TRUE(kept.pixels() == decoded(cmykLogo).pixels());
        for (std::size_t k = 0; k < 4; ++k) {
            // Samples the middle of each field in a grid of two by two, away from the edges where
            // JPEG blurs. For k = 3 that is x = 1 * 16 + 8 = 24 and y = 1 * 8 + 4 = 12. The
            // tolerance of 4 allows for the lossy coding.
            const forms::TColor got = kept.Pixel(static_cast<int>(k % 2) * 16 + 8, static_cast<int>(k / 2) * 8 + 4);
            const auto& want = testing_support::kLogoColours[k];
            EXPECT_NEAR(forms::GetRValue(got), want[0], 4) << k;
            EXPECT_NEAR(forms::GetGValue(got), want[1], 4) << k;
            EXPECT_NEAR(forms::GetBValue(got), want[2], 4) << k;
        }
        const paperwork::TemplateParse saved = paperwork::parseGraphicTemplate(rtl::readWholeFile(dat));
        EXPECT_TRUE(saved.ok);
        const paperwork::TemplateImage& record = saved.model.sections[0].images[0];
        EXPECT_EQ(record.left, 400);
        EXPECT_EQ(record.top, 20);
        EXPECT_EQ(record.width, photo.Width());
        EXPECT_EQ(record.height, photo.Height());

        // The report opened again shows its logo.
        logo->Picture().Clear();
        d.menu(*Form1, {"Reports", "Modify a Report", "Logo Sheet..."});
        co_await answerNote(d);
        co_await d.shown(*report1);
        co_await d.idle();
        EXPECT_TRUE(logo->Picture().Bitmap().pixels() == photo.pixels());
        d.step("header with logo");
        d.click(*report1->Button22);
        co_await d.hidden(*report1);
    });
}

}  // namespace
}  // namespace journeys
