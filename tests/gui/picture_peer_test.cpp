/*
 * Writes a six-pixel bitmap to a file through a picture object, loads that file into an image
 * control on a form, and compares the pixels the control's widget paints with the original
 * colours. The fixture installs the picture loader before each test and clears it afterwards, so
 * the file must be loaded between those two steps.
 */
#include "forms/canvas.h"
#include "forms/ext_controls.h"
#include "forms/form.h"
#include "forms/picture_codec.h"
#include "gui_fixture.h"
#include "support/temp_folder.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace gui_testing {
namespace {

class TPictureForm : public forms::TForm {
public:
    explicit TPictureForm(forms::TComponent* owner) : TForm(owner, "TPictureForm", "PictureForm") {
        SetBounds(40, 30, 200, 120);
        Image1->SetBounds(0, 0, 40, 20);
    }
    forms::TImage* Image1 = create<forms::TImage>("Image1");
};

class PicturePeerTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        forms::TPicture::setLoader(forms::loadPictureFile);
    }
    void TearDown() override {
        forms::TPicture::setLoader(nullptr);
        GuiTest::TearDown();
    }
    testing_support::TempFolder folder;
};

// A picture file decoded by the program's codecs is what the image's widget paints, pixel for
// pixel, rather than Qt's own reading of the file.
TEST_F(PicturePeerTest, ADecodedBitmapIsWhatTheImageShows) {
    forms::TBitmap picture(3, 2);
    const forms::TColor colours[] = {forms::clRed,   forms::RGB(10, 200, 30), forms::clBlue, forms::RGB(250, 128, 7),
                                     forms::clBlack, forms::clWhite};
    // The index runs row by row: i = 4 gives column 1, row 1, so black lands in the middle of the
    // lower row.
    for (int i = 0; i < 6; ++i) picture.setPixel(i % 3, i / 3, colours[i]);
    forms::TPicture source;
    source.Assign(picture);
    const std::string path = folder / "logo.bmp";
    source.SaveToFile(path);

    TPictureForm* form = nullptr;
    app->CreateForm(form);
    form->Image1->LoadFromFile(path);
    form->Show();
    // The control is 40 by 20 but the picture 3 by 2, so the comparison needs it drawn unscaled
    // from the top left corner.
    const QImage shown = widget<QWidget>(*form->Image1)->grab().toImage();
    for (int i = 0; i < 6; ++i) {
        const QColor c = shown.pixelColor(i % 3, i / 3);
        EXPECT_EQ(forms::RGB(c.red(), c.green(), c.blue()), colours[i]) << i;
    }
}

}  // namespace
}  // namespace gui_testing
