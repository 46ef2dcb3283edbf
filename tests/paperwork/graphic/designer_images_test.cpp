/*
 * Drives the designer's image elements through a scripted host: inserting, editing, dragging,
 * hovering, saving and reading back. The tests work on the shared forms report1 and report5, so a
 * dialog's answers and its script must be queued before the press that opens it. Pictures are
 * compared as decoded pixels, and positions as stored ones, which do not depend on how far a
 * canvas is scrolled. The save and read tests go through the real files in the data folder: one
 * template and one numbered bitmap per picture.
 */
#include "windows/graphic/report1.h"
#include "windows/graphic/report5.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "rtl/file_system.h"
#include "startup/main_window_view.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "startup/settings_load.h"
#include "startup/startup_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Section = Treport1::Section;

std::string picture(const std::string& name) { return std::string(PRESSVANE_FIXTURES) + "/pictures/" + name; }

// Reads a file through TPicture, so a saved picture can be compared with its source by pixels even
// where the two files' bytes differ.
forms::TBitmap decoded(const std::string& path) {
    forms::TPicture p;
    p.LoadFromFile(path);
    return p.Bitmap();
}

// The designer over the default shop's settings, on the first report slot the shop leaves free.
class DesignerImagesTest : public startup_test::StartupTest {
protected:
    // The settings file has to be in the data folder before settingsread2 runs, because the loop
    // then reads the menus' visibility to find a free slot. A visible menu item means the slot is
    // taken. The loop stops at 12 without looking at that slot's item, so with the first eleven
    // taken the tests would use 12 either way.
    DesignerImagesTest() {
        writeBytes(dataFolder() + "settings.dat", bytesOf(std::string(PRESSVANE_DEFAULT_DATA) + "/settings.dat"));
        startup::settingsread2();
        while (slot_ < 12 && startup::mainMenus().rep[static_cast<std::size_t>(slot_ - 1)]->Visible()) ++slot_;
        // Set before the designer is used, since the picture and template names the tests expect
        // carry this slot's number.
        startup::run().CurrentReportSlot = slot_;
        report1->loadarrays();
        host->setAutoOk(true);
    }

    Section& section(int s) { return report1->Sections[static_cast<std::size_t>(s)]; }
    // Images are counted from 1 here and from 0 in the array: image(2, 10) is Image[9] of the
    // Footer.
    forms::TImage& image(int s, int k) { return *section(s).Image[static_cast<std::size_t>(k - 1)]; }
    // j runs through all three sections, ten to a section. With slot 5, the Individual Jobs' third
    // image is "5_img13.bmp".
    std::string picturePath(int j) const {
        return dataFolder() + std::to_string(slot_) + "_img" + std::to_string(j) + ".bmp";
    }
    std::string templatePath() const { return dataFolder() + "admin_" + std::to_string(slot_) + ".dat"; }

    // Gives the image its picture's natural size, then places it by stored coordinates, measured
    // from the section's Shapeend. The picture must be loaded first, because the bounds are taken
    // from it. Without a file the picture already in the slot is kept.
    void place(int s, int k, int x, int y, const std::string& file = {}) {
        forms::TImage& c = image(s, k);
        if (!file.empty()) c.Picture().LoadFromFile(picture(file));
        c.SetBounds(0, 0, c.Picture().Width(), c.Picture().Height());
        paperwork::placeAtStored(*section(s).Shapeend, c, x, y);
    }
    // A new report, named and typed, ready to save.
    static void newReport() {
        // OKroutine is run straight after this in the tests, so the name and the type it saves
        // under must already be filled in.
        report1->NewDesign = true;
        report1->Edit1->userSetText("Logo Sheet");
        report1->ComboBox1->setText("Use Quote Variables");
    }
    // The inverse of placeAtStored: what place() puts at 100, 240 reads back as 100, 240 on a
    // scrolled canvas too.
    forms::TPoint stored(int s, int k) { return paperwork::storedPosition(*section(s).Shapeend, image(s, k)); }

    // "Insert Image..." of a section's toolbar, the dialog answered by the script.
    void insert(int s, std::function<void()> script) {
        // The page is made active first, so the new image goes to the section meant. Any s but 0
        // presses Button29; the tests pass 0 or 2.
        report1->PageControl1->setActivePageIndex(s);
        // Registered before the press below, which opens the dialog. A script that leaves the
        // dialog open, for instance after a refused OK, has it cancelled here, so ShowModal can
        // return.
        host->onModal("report5", [script = std::move(script)](forms::TForm& form) {
            script();
            if (form.ModalResult() == forms::mrNone) report5->Button2->userClick();
        });
        (s == 0 ? report1->Button17 : report1->Button29)->userMouseDown(forms::TMouseButton::mbLeft, 0, 5, 5);
    }

    int slot_ = 1;
};

TEST_F(DesignerImagesTest, ANewImageTakesTheChosenPictureAtTheOriginAndIsDraggedAtOnce) {
    host->answerFile(picture("bits24.bmp"));
    // A new image is put down by dragging, so the position fields show 0 and cannot be typed into.
    insert(0, [] {
        EXPECT_EQ(report5->Label5->Caption(), "new");
        for (forms::TControl* c :
             std::initializer_list<forms::TControl*>{report5->Edit1, report5->Edit2, report5->Label1, report5->Label2})
            EXPECT_FALSE(c->Enabled()) << c->Name();
        EXPECT_EQ(report5->Edit1->Text(), "0");
        EXPECT_EQ(report5->Edit2->Text(), "0");
        report5->Button3->userClick();
        // 5 x 3 fills the frame's width: 145 x (3 x 145 div 5).
        EXPECT_EQ(report5->Image2->Width(), 145);
        EXPECT_EQ(report5->Image2->Height(), 87);
        // The size fields give the picture's own 5 x 3, not the 145 x 87 of the preview.
        EXPECT_EQ(report5->Edit3->Text(), "5");
        EXPECT_EQ(report5->Edit4->Text(), "3");
        report5->Button1->userClick();
    });
    EXPECT_EQ(host->fileRequests().back().title, "Image File Name");
    forms::TImage& placed = image(0, 1);
    EXPECT_EQ(report1->CurrentElement, &placed);
    // OK leaves the image already being dragged, with no second press needed. It starts at stored
    // 0, 0 in its natural size.
    EXPECT_TRUE(placed.Dragging());
    EXPECT_EQ(stored(0, 1).X, 0);
    EXPECT_EQ(stored(0, 1).Y, 0);
    EXPECT_EQ(placed.Width(), 5);
    EXPECT_EQ(placed.Height(), 3);
    EXPECT_EQ(placed.Picture().Bitmap().pixels(), decoded(picture("bits24.bmp")).pixels());
}

TEST_F(DesignerImagesTest, TheFreeSlotRuleOfTenImagesPerSection) {
    // The Header is filled and the Footer left one short, which shows that the limit counts each
    // section by itself.
    for (int k = 1; k <= 10; ++k) place(0, k, 10 * k, 10, "bits8.bmp");
    for (int k = 1; k <= 9; ++k) place(2, k, 10 * k, 10, "bits8.bmp");
    // No dialog: an unscripted one would fail the test.
    std::vector<std::string> boxes =
        host->boxTextsDuring([&] { report1->Button17->userMouseDown(forms::TMouseButton::mbLeft, 0, 5, 5); });
    EXPECT_EQ(boxes, std::vector<std::string>{"You cannot enter more than 10 Images"});
    host->answerFile(picture("bits24.bmp"));
    insert(2, [] {
        report5->Button3->userClick();
        report5->Button1->userClick();
    });
    // With slots 1 to 9 taken, the tenth is still handed out.
    EXPECT_EQ(report1->CurrentElement, &image(2, 10));
    EXPECT_EQ(image(2, 10).Width(), 5);

    // Image3 deleted through its menu: the next insert takes it and replaces its picture.
    image(0, 3).userMouseDown(forms::TMouseButton::mbRight, 0, 1, 1);
    EXPECT_FALSE(image(0, 3).Dragging());
    // The right press above made the image the current element without starting a drag; the menu
    // is then opened on it before its Delete item is clicked.
    report1->PopupMenu3->userPopup(&image(0, 3), 1, 1);
    report1->DeleteImage1->userClick();
    EXPECT_TRUE(paperwork::isFreeSlot(image(0, 3)));
    host->answerFile(picture("bits24.bmp"));
    insert(0, [] {
        report5->Button3->userClick();
        report5->Button1->userClick();
    });
    // Slot 3 is the one gap in the Header, so the insert must find it rather than go on after slot
    // 10.
    EXPECT_EQ(report1->CurrentElement, &image(0, 3));
    EXPECT_EQ(image(0, 3).Picture().Bitmap().pixels(), decoded(picture("bits24.bmp")).pixels());
}

// One row per outcome of OK. A bad Top hides a bad Left, as "ab" with "x" shows, but does not hide
// the missing picture of a new image: "new" with "ab" gives two boxes and leaves the focus on the
// file button. A negative position is accepted.
TEST_F(DesignerImagesTest, OkChecksTheTopThenTheLeftAndANewImagesFile) {
    struct Case {
        const char* mode;
        const char* top;
        const char* left;
        std::vector<std::string> boxes;
        forms::TWinControl* focus;
    } cases[] = {
        {"new", "0", "0", {"No image file has been selected"}, report5->Button3},
        {"existing", "ab", "0", {"Invalid Input for Top Position"}, report5->Edit1},
        {"existing", "ab", "x", {"Invalid Input for Top Position"}, report5->Edit1},
        {"existing", "12", "x", {"Invalid Input for Left Position"}, report5->Edit2},
        {"new", "ab", "0", {"Invalid Input for Top Position", "No image file has been selected"}, report5->Button3},
        {"existing", "-12", "40", {}, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<std::string> boxes;
        int result = 0;
        host->onModal("report5", [&](forms::TForm&) {
            // The dialog tells a new image from an existing one by this caption, so setting it is
            // enough to switch the check for a chosen file on or off.
            report5->Label5->setCaption(c.mode);
            report5->Edit1->setText(c.top);
            report5->Edit2->setText(c.left);
            boxes = host->boxTextsDuring([] { report5->Button1->userClick(); });
            if (c.focus) {
                EXPECT_EQ(report5->ActiveControl(), c.focus) << c.top << c.left;
            }
            // A refused OK leaves the result at mrNone and the dialog open; cancelling it gives
            // the mrCancel expected below.
            if (report5->ModalResult() == forms::mrNone) report5->Button2->userClick();
        });
        report5->prepareNew();
        result = report5->ShowModal();
        EXPECT_EQ(boxes, c.boxes) << c.mode << " " << c.top << " " << c.left;
        EXPECT_EQ(result, c.boxes.empty() ? forms::mrOk : forms::mrCancel) << c.mode << " " << c.top;
    }
}

TEST_F(DesignerImagesTest, APictureThatDoesNotLoadLeavesTheDialogAsItWas) {
    host->answerFile(picture("bits24.bmp"));
    // The answers are used in order: the first press of the file button gets the whole picture,
    // the second the cut one.
    host->answerFile(picture("bits24-cut.bmp"));
    std::vector<std::string> boxes;
    insert(0, [&] {
        report5->Button3->userClick();
        boxes = host->boxTextsDuring([] { report5->Button3->userClick(); });
        EXPECT_EQ(report5->Edit3->Text(), "5");
        EXPECT_EQ(report5->Image2->Height(), 87);
        // Image1 keeps the picture chosen first, and OK then places that one, as the width of 5
        // below confirms.
        EXPECT_EQ(report5->Image1->Picture().Bitmap().pixels(), decoded(picture("bits24.bmp")).pixels());
        report5->Button1->userClick();
    });
    EXPECT_EQ(boxes,
              std::vector<std::string>{"There is a problem reading the Image File \"" + picture("bits24-cut.bmp") +
                                       "\".\n\nBitmap image is not valid: pixel data past the end of the file"});
    EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtWarning);
    EXPECT_EQ(image(0, 1).Width(), 5);

    // Only a damaged file chosen: nothing was chosen.
    host->answerFile(picture("bits24-cut.bmp"));
    insert(0, [&] {
        report5->Button3->userClick();
        boxes = host->boxTextsDuring([] { report5->Button1->userClick(); });
    });
    EXPECT_EQ(boxes, std::vector<std::string>{"No image file has been selected"});
    // Slot 1 went to the first insert, so slot 2 is the one a wrongly accepted picture would have
    // taken.
    EXPECT_TRUE(paperwork::isFreeSlot(image(0, 2)));
}

// The dialog shows and takes unscrolled positions, whatever the canvas's scrolling.
TEST_F(DesignerImagesTest, EditingMovesTheImageAndGivesItBackItsNaturalSize) {
    report1->PageControl1->setActivePageIndex(2);
    // Scrolled before the image is placed: stored 240 then stands at a visible Top of 40, so a
    // dialog that forgot the scrolling would show 40.
    section(2).frame->VertScrollBar().setPosition(200);
    place(2, 4, 100, 240, "bits24.bmp");
    // Stretched to 50 x 50 on purpose, keeping its place, so that the return to 5 x 3 after OK can
    // be seen.
    image(2, 4).SetBounds(image(2, 4).Left(), image(2, 4).Top(), 50, 50);
    image(2, 4).userMouseDown(forms::TMouseButton::mbRight, 0, 1, 1);
    host->onModal("report5", [](forms::TForm&) {
        EXPECT_EQ(report5->Label5->Caption(), "existing");
        EXPECT_EQ(report5->Edit2->Text(), "100");
        EXPECT_EQ(report5->Edit1->Text(), "240");
        EXPECT_EQ(report5->Edit3->Text(), "5");
        EXPECT_EQ(report5->Edit4->Text(), "3");
        EXPECT_TRUE(report5->Edit1->Enabled());
        EXPECT_TRUE(report5->Label2->Enabled());
        // Just the Top is changed; the stored X must come through the dialog still at 100.
        report5->Edit1->userSetText("260");
        report5->Button1->userClick();
    });
    report1->PopupMenu3->userPopup(&image(2, 4), 1, 1);
    report1->EditImage1->userClick();
    EXPECT_EQ(stored(2, 4).X, 100);
    EXPECT_EQ(stored(2, 4).Y, 260);
    EXPECT_EQ(image(2, 4).Width(), 5);
    EXPECT_EQ(image(2, 4).Height(), 3);
    EXPECT_EQ(image(2, 4).Picture().Bitmap().pixels(), decoded(picture("bits24.bmp")).pixels());

    // A file chosen while editing replaces the picture and its size.
    host->answerFile(picture("bits8.bmp"));
    host->onModal("report5", [](forms::TForm&) {
        report5->Button3->userClick();
        report5->Button1->userClick();
    });
    report1->EditImage1->userClick();
    EXPECT_EQ(image(2, 4).Picture().Bitmap().pixels(), decoded(picture("bits8.bmp")).pixels());
    EXPECT_EQ(image(2, 4).Width(), decoded(picture("bits8.bmp")).Width());
    // The new picture brings its own size but keeps the position set by the edit before.
    EXPECT_EQ(stored(2, 4).Y, 260);
}

// The right button has to select without dragging, because the popup menu that follows acts on the
// selected image.
TEST_F(DesignerImagesTest, TheLeftButtonDragsAndTheRightOnlySelects) {
    place(0, 2, 40, 40, "bits8.bmp");
    image(0, 2).userMouseDown(forms::TMouseButton::mbRight, 0, 1, 1);
    EXPECT_EQ(report1->CurrentElement, &image(0, 2));
    EXPECT_FALSE(image(0, 2).Dragging());
    EXPECT_EQ(image(0, 2).PopupMenu(), report1->PopupMenu3);
    image(0, 2).userMouseDown(forms::TMouseButton::mbLeft, 0, 1, 1);
    EXPECT_TRUE(image(0, 2).Dragging());
}

// The hint's outline goes right of and below the image where it fits: an image at 100, 100 gives
// 100 + 48 = 148 and 100 + 63 = 163. At top 250 it moves up, to 250 - 48 = 202, and at left 600 it
// moves left, to 600 - 246 = 354. The hint itself stands 2 pixels inside the outline both ways.
TEST_F(DesignerImagesTest, TheHintStandsBesideTheImageWhereTheCanvasHasRoom) {
    struct Case {
        int left, top;
        int outlineLeft, outlineTop, hintLeft, hintTop;
    } cases[] = {
        {100, 100, 148, 163, 150, 165},
        {100, 250, 148, 202, 150, 204},
        {600, 100, 354, 163, 356, 165},
    };
    for (int s : {0, 1}) {
        for (const Case& c : cases) {
            forms::TImage& img = image(s, 1);
            img.SetBounds(c.left, c.top, 50, 50);
            forms::TControl* hovered = section(s).Shape[0];
            // Set to another control beforehand, so the checks below can show that moving over an
            // image touches neither the hovered nor the current element.
            report1->HoveredElement = hovered;
            report1->CurrentElement = nullptr;
            img.userMouseMove(0, 3, 3);
            EXPECT_EQ(section(s).Panel2->Left(), c.outlineLeft) << c.left << "," << c.top;
            EXPECT_EQ(section(s).Panel2->Top(), c.outlineTop) << c.left << "," << c.top;
            EXPECT_EQ(section(s).Panel1->Left(), c.hintLeft) << c.left << "," << c.top;
            EXPECT_EQ(section(s).Panel1->Top(), c.hintTop) << c.left << "," << c.top;
            EXPECT_TRUE(section(s).Panel1->Visible());
            EXPECT_EQ(report1->HoveredElement, hovered);
            EXPECT_EQ(report1->CurrentElement, nullptr);
        }
    }
}

// Header image k is file k, Individual Jobs 10 + k, Footer 20 + k.
TEST_F(DesignerImagesTest, TheSaveWritesEveryPictureAndLeavesSlotsWithoutOneAlone) {
    newReport();
    place(0, 2, 400, 20, "bits24.bmp");
    place(1, 3, 10, 10, "bits8.bmp");
    place(2, 3, 30, 30, "bits4.bmp");
    image(2, 5).Picture().LoadFromFile(picture("bits1.bmp"));  // parked, and still written
    // Header slot 1 has no picture, so the save must neither overwrite nor delete this file.
    writeBytes(picturePath(1), "older");
    rtl::ForceDirectories(picturePath(24));  // nothing can be written over a folder
    writeBytes(picturePath(25), "older");
    // Footer image 4 is file 24, where the folder stands, so this write is the one that fails.
    image(2, 4).Picture().LoadFromFile(picture("bits16.bmp"));
    const auto boxes = host->boxTextsDuring([] { report1->OKroutine(); });
    EXPECT_EQ(boxes, std::vector<std::string>{"There is a problem writing the Image File"});
    // The failed picture does not cost the report its template, and file 25, next in order after
    // the failure, is still written.
    EXPECT_TRUE(rtl::FileExists(templatePath()));
    EXPECT_EQ(bytesOf(picturePath(1)), "older");
    EXPECT_EQ(decoded(picturePath(2)).pixels(), decoded(picture("bits24.bmp")).pixels());
    EXPECT_EQ(decoded(picturePath(13)).pixels(), decoded(picture("bits8.bmp")).pixels());
    EXPECT_EQ(decoded(picturePath(23)).pixels(), decoded(picture("bits4.bmp")).pixels());
    EXPECT_NE(bytesOf(picturePath(25)), "older");
    EXPECT_FALSE(rtl::FileExists(picturePath(3)));
}

TEST_F(DesignerImagesTest, TheReadLoadsThePicturesOfPlacedSlotsAndGoesOnPastABadOne) {
    // The two tops lie on either side of the limit: -1999 still counts as placed and is loaded,
    // -2000 counts as a free slot and is not.
    place(0, 1, 400, -1999, "bits24.bmp");
    place(0, 2, 400, -2000, "bits24.bmp");
    place(1, 3, 10, 10, "bits8.bmp");
    place(2, 3, 30, 30, "bits4.bmp");
    place(2, 6, 30, 80, "bits8.bmp");  // placed, its file missing
    // This text stands in for what the template holds besides images, to show that the read gets
    // through to it after a bad picture.
    section(2).RichEdit[0]->setText("after the pictures");
    section(2).RichEdit[0]->setTop(200);
    report1->writeoutput(templatePath());
    // The picture files are put there by hand after the template: 13 is a cut one, and 26, for the
    // Footer's sixth image, is left out.
    for (const auto& [j, file] : {std::pair{1, "bits24.bmp"}, std::pair{2, "bits24.bmp"},
                                  std::pair{13, "bits24-cut.bmp"}, std::pair{23, "bits4.bmp"}})
        writeBytes(picturePath(j), bytesOf(picture(file)));

    report1->loadarrays();
    section(2).RichEdit[0]->setText("");
    // An ASSERT inside the lambda leaves just the lambda; the test itself goes on to the checks
    // below.
    const auto boxes = host->boxTextsDuring([&] { ASSERT_TRUE(report1->readinput(templatePath())); });
    // The damaged file is told once; the missing file 26 raises no box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].starts_with("There is a problem reading the Image File \"" + picturePath(13) + "\".\n\n"))
        << boxes[0];
    EXPECT_EQ(image(0, 1).Picture().Bitmap().pixels(), decoded(picture("bits24.bmp")).pixels());
    EXPECT_TRUE(image(0, 2).Picture().Bitmap().Empty());
    EXPECT_TRUE(image(1, 3).Picture().Bitmap().Empty());
    EXPECT_EQ(image(2, 3).Picture().Bitmap().pixels(), decoded(picture("bits4.bmp")).pixels());
    // No picture of the report opened before stays in a slot.
    EXPECT_TRUE(image(2, 6).Picture().Bitmap().Empty());
    EXPECT_EQ(section(2).RichEdit[0]->Text(), "after the pictures");
}

TEST_F(DesignerImagesTest, ASavedReportOpensWithTheSamePictures) {
    newReport();
    // A JPEG goes in and a bitmap file comes out, so the decoded pixels must survive the change of
    // format.
    place(0, 1, 400, 20, "photo.jpg");
    place(2, 10, 5, 5, "bits32.bmp");
    // Taken before the slot is cleared, as the loaded picture is what the reopened one must match.
    const forms::TBitmap photo = image(0, 1).Picture().Bitmap();
    report1->OKroutine();
    report1->loadarrays();
    // Both slots are emptied, so the pixels found after the read can have come from the saved
    // files alone.
    image(0, 1).Picture().Clear();
    image(2, 10).Picture().Clear();
    ASSERT_TRUE(report1->readinput(templatePath()));
    EXPECT_EQ(image(0, 1).Picture().Bitmap().pixels(), photo.pixels());
    EXPECT_EQ(stored(0, 1).X, 400);
    EXPECT_EQ(stored(0, 1).Y, 20);
    EXPECT_EQ(image(0, 1).Width(), photo.Width());
    EXPECT_EQ(image(2, 10).Picture().Bitmap().pixels(), decoded(picture("bits32.bmp")).pixels());
}

}  // namespace
