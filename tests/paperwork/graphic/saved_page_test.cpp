/*
 * Checks the saved form of a preview page, first as a text format and then through the preview's
 * open, save and close commands. The format tests write a SavedPage to bytes, parse them back and
 * compare, or cut the bytes short and expect the number of the damaged line. The window tests put
 * a file in the data folder, queue the file dialog's answer and click the command, then look at
 * the preview's lists or at the bytes written. Pictures are kept in numbered bitmap files beside
 * the page, so saving and opening have to keep those numbers in step with the records.
 */
#include "paperwork/graphic/saved_page.h"
#include "forms/canvas.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/jobs_fixture.h"
#include "windows/graphic/report12.h"
#include "windows/graphic/report1_p.h"
#include "rtl/file_system.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using paperwork::SavedPage;
using paperwork::SavedText;

// The sections come in a fixed order: lines, pictures, texts, shapes. "//shapes" opens the lines
// and "//shapesvar" the shapes, and the space after the slashes is there in two markers and absent
// in the others.
const std::string kEmptyPage = "//shapes\r\n// image\r\n// richedits\r\n//shapesvar\r\n//finish\r\n";

std::string crlf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
}

// Unlike a template text, a saved one holds its finished left edge and no anchor.
SavedText text(std::vector<std::string> lines, int top, int left, const std::string& alignment = "left") {
    SavedText x;
    x.lines = std::move(lines);
    x.fontName = "Arial";
    x.fontSize = 10;
    x.top = top;
    x.left = left;
    x.alignment = alignment;
    return x;
}

// The fields get values of their own, with three different bytes in the colours, so that a lost or
// swapped field shows up on reading back. The caption is placed 20 below and 10 to the right of
// the shape's corner.
paperwork::TemplateShape shape(int top, const std::string& caption) {
    paperwork::TemplateShape x;
    x.width = 120;
    x.height = 60;
    x.top = top;
    x.left = 300;
    x.kind = "stRoundRect";
    x.penWidth = 2;
    x.brushStyle = "bsClear";
    x.penColor = forms::RGB(1, 2, 3);
    x.brushColor = forms::RGB(200, 100, 50);
    x.caption = caption;
    x.captionFontName = "Arial";
    x.captionFontSize = 12;
    x.captionColor = forms::RGB(255, 0, 0);
    x.captionBackground = forms::RGB(200, 100, 50);
    x.captionAlignment = "centre";
    x.bold = true;
    x.captionWidth = 100;
    x.captionHeight = 20;
    x.captionTop = top + 20;
    x.captionLeft = 310;
    return x;
}

// A page of every kind: a line, a picture, texts that look like markers, a text of no lines, and
// shapes with and without a caption.
SavedPage everyKind() {
    SavedPage page;
    page.lines.push_back({200, 2, 100, 50, forms::RGB(10, 20, 30)});
    page.images.push_back({40, 30, 150, 60});
    page.texts.push_back(text({"//shapesvar", "#richedit lines end",
                               "\x7F"
                               "kept",
                               "Corner Bakery"},
                              200, 70));
    // A text with no lines still has its place and font, so it has to survive as a record of its
    // own.
    page.texts.push_back(text({}, 260, 70));
    page.texts.push_back(text({"Total", "1,250.00"}, 300, 400, "right"));
    page.shapes.push_back(shape(500, "Paid"));
    page.shapes.push_back(shape(700, ""));
    return page;
}

// --- The file ---

TEST(SavedPageFile, AnEmptyPageIsTheFiveMarkers) {
    // With nothing to save the sections are still written, each as its bare marker, so the parser
    // can rely on finding them in order.
    EXPECT_EQ(paperwork::writeSavedPage(SavedPage{}), kEmptyPage);
    const paperwork::SavedPageParse read = paperwork::parseSavedPage(kEmptyPage);
    ASSERT_TRUE(read.ok);
    EXPECT_TRUE(read.page.lines.empty() && read.page.images.empty() && read.page.texts.empty() &&
                read.page.shapes.empty());
}

// Text lines equal to a marker travel escaped, so they can neither end a text nor the texts.
TEST(SavedPageFile, TextsThatLookLikeMarkersReadBackAsTheyWere) {
    const std::string bytes = paperwork::writeSavedPage(everyKind());
    // A line equal to a marker gets one 0x7F in front. A line that already starts with 0x7F gets
    // one more, so the reader can take one off without having to guess: two before "kept" in the
    // file mean one on the page.
    EXPECT_NE(bytes.find("// richedits\r\n\x7F//shapesvar\r\n\x7F#richedit lines end\r\n\x7F\x7F"
                         "kept\r\n"),
              std::string::npos);
    // The text of no lines is its end mark right after the previous record's "#".
    EXPECT_NE(bytes.find("left\r\n#\r\n#richedit lines end\r\nArial\r\n"), std::string::npos);
    const paperwork::SavedPageParse read = paperwork::parseSavedPage(bytes);
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.page.texts.size(), 3u);
    EXPECT_EQ(read.page.texts[0].lines, everyKind().texts[0].lines);
    EXPECT_TRUE(read.page.texts[1].lines.empty());
    EXPECT_EQ(read.page.texts[2].left, 400);
    EXPECT_EQ(read.page.shapes.size(), 2u);
    EXPECT_EQ(read.page.shapes[0].captionBackground, forms::RGB(200, 100, 50));
    // Writing the parsed page again and comparing bytes covers the fields that are not checked one
    // by one above.
    EXPECT_EQ(paperwork::writeSavedPage(read.page), bytes);
}

// A file written before the escape: its lines read as they stand, and such a line still cuts.
TEST(SavedPageFile, AnOlderFileReadsAsBefore) {
    const std::string older = crlf({"//shapes",
                                    "// image",
                                    "// richedits",
                                    "Dear Sir",
                                    "#richedit lines end",
                                    "Arial",
                                    "10",
                                    "5",
                                    "6",
                                    "0",
                                    "0",
                                    "0",
                                    "false",
                                    "false",
                                    "false",
                                    "false",
                                    "left",
                                    "#",
                                    "//shapesvar",
                                    "//finish"});
    const paperwork::SavedPageParse read = paperwork::parseSavedPage(older);
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.page.texts.size(), 1u);
    EXPECT_EQ(read.page.texts[0].lines, std::vector<std::string>{"Dear Sir"});
    // Nothing in this page needs the escape, so writing it back gives the same bytes as the older
    // file.
    EXPECT_EQ(paperwork::writeSavedPage(read.page), older);
}

TEST(SavedPageFile, ADamagedFileNamesItsLine) {
    const std::string good = paperwork::writeSavedPage(everyKind());
    const std::size_t textsAt = good.find("// richedits");
    // The search includes the break before the marker, because the first text holds the same words
    // behind a 0x7F. Adding 2 steps over that break, so the part kept ends with a whole line.
    const std::size_t shapesAt = good.find("\r\n//shapesvar\r\n") + 2;
    struct Case {
        const char* what;
        std::string bytes;
        int line;
    } cases[] = {
        {"empty", "", 1},
        {"no marker after the lines", "//shapes\r\n", 2},
        {"a width that is no number", crlf({"//shapes", "wide", "2", "3", "4", "0", "0", "0", "#", "// image"}), 2},
        {"cut inside a line record", crlf({"//shapes", "1", "2", "3"}), 5},
        {"pictures never closed", crlf({"//shapes", "// image", "1", "2", "3", "4", "#"}), 8},
        {"cut inside a text", good.substr(0, textsAt) + crlf({"// richedits", "Dear Sir", "Yours"}), 19},
        {"texts never closed", good.substr(0, shapesAt), 65},
        {"cut inside a shape", good.substr(0, shapesAt) + crlf({"//shapesvar", "10", "20"}), 68},
    };
    for (const Case& c : cases) {
        const paperwork::SavedPageParse read = paperwork::parseSavedPage(c.bytes);
        EXPECT_FALSE(read.ok) << c.what;
        EXPECT_EQ(read.damagedLine, c.line) << c.what;
    }
}

// The shapes, the last section, end at "//finish", at a blank line or where the file ends.
TEST(SavedPageFile, TheShapesEndAtFinishABlankLineOrTheEndOfTheFile) {
    const std::string good = paperwork::writeSavedPage(everyKind());
    const std::string withoutFinish = good.substr(0, good.size() - std::string("//finish\r\n").size());
    // The third variant has a line of two spaces, which counts as blank, and the word after it is
    // not read as part of a shape.
    for (const std::string& bytes : {good, withoutFinish, withoutFinish + "  \r\nrest\r\n"}) {
        const paperwork::SavedPageParse read = paperwork::parseSavedPage(bytes);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.page.shapes.size(), 2u);
    }
}

TEST(SavedPageFile, NamesOfTheFileAndItsPictures) {
    // The extension is compared exactly and at the very end of the path, so capitals fail, and a
    // folder named old.rpt does not help a file without an extension. A bare ".rpt" passes.
    for (const char* good : {"Order.rpt", "/shop/old.jobs/Order.rpt", ".rpt"})
        EXPECT_TRUE(paperwork::hasSavedPageExtension(good)) << good;
    for (const char* bad : {"Order.RPT", "Order.rpt.txt", "Order", "Order.rp", "/shop/old.rpt/Order"})
        EXPECT_FALSE(paperwork::hasSavedPageExtension(bad)) << bad;
    // The number goes between the page's name and ".bmp", with the ".rpt" taken off first.
    EXPECT_EQ(paperwork::savedPicturePath("/shop/Order.rpt", 3), "/shop/Order_img3.bmp");
    // Only this file's own picture names, numbers written plainly, and not kept.
    const std::vector<std::string> folder{"Order_img0.bmp", "Order_img1.bmp", "Order_img12.bmp",    "Order_img01.bmp",
                                          "order_img1.bmp", "Order_img1.BMP", "Order_img1.bmp.bak", "Order_img.bmp",
                                          "Order_imgx.bmp", "Other_img1.bmp", "Order.rpt"};
    // The last argument lists the numbers in use: 0 is kept, and 5 has no file, which does no
    // harm. Names with a leading zero, other capitals, a further extension or no number are left
    // alone, because saving does not write such names and they may belong to the user.
    EXPECT_EQ(paperwork::stalePictureNames("/shop/Order.rpt", folder, {0, 5}),
              (std::vector<std::string>{"Order_img1.bmp", "Order_img12.bmp"}));
}

// --- The preview's save and open commands ---

class SavedPageWindowTest : public jobs_test::JobsTest {
protected:
    SavedPageWindowTest() { host->setAutoOk(true); }

    std::string path(const std::string& name = "Order.rpt") const { return dataFolder() + name; }

    // Opens the bytes as a saved page through the open command.
    void open(const std::string& bytes, const std::string& name = "Order.rpt") {
        // The file has to exist and the dialog's answer has to be queued before the click, which
        // asks for the name and reads the file in one go.
        writeBytes(path(name), bytes);
        host->answerFile(path(name));
        report1_p->BitBtn11Click(report1_p->BitBtn11);
    }

    // Returns what the command returns: true when the page was written, false when the name was
    // refused.
    bool save(const std::string& name = "Order.rpt") {
        host->answerFile(path(name));
        return report1_p->BitBtn12Click(report1_p->BitBtn12);
    }

    // Makes a picture of one colour, 3 high. Its width and colour are what tests later recognise
    // it by, after it has been given another number.
    static void writePicture(const std::string& file, int width, forms::TColor colour) {
        forms::TBitmap b(width, 3);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < 3; ++y) b.setPixel(x, y, colour);
        forms::TPicture p;
        p.Assign(b);
        p.SaveToFile(file);
    }

    // Returns the tops in list order and leaves out parked elements, which stay in the list.
    static std::vector<int> onPage(const auto& list) {
        std::vector<int> tops;
        for (const auto& c : list)
            if (c->Top() > -2000) tops.push_back(c->Top());
        return tops;
    }
};

TEST_F(SavedPageWindowTest, ASavedPageOpensAndSavesToTheSameBytes) {
    SavedPage page = everyKind();
    page.texts[0].lines[2] = "kept";  // a text on the page holds no control characters
    const std::string bytes = paperwork::writeSavedPage(page);
    // The tools are switched off first, so finding them on afterwards shows that opening the file
    // did it.
    report1_p->buttonenabled(false);
    open(bytes);

    EXPECT_EQ(report1_p->Caption(), "Open Saved Paperwork - " + path());
    EXPECT_TRUE(report1_p->BitBtn12->Enabled());
    EXPECT_TRUE(report1_p->ToolButtons[0]->Enabled());
    EXPECT_FALSE(report12->Visible());
    ASSERT_EQ(report1_p->PreviewTexts.size(), 3u);
    const forms::TRichEdit& right = *report1_p->PreviewTexts[2];
    // The saved left is used as it stands. The text is aligned right, but the box is not shifted
    // by its width again, as it is when a template is published.
    EXPECT_EQ(right.Left(), 400);
    EXPECT_EQ(right.Top(), 300);
    EXPECT_EQ(right.Height(), 34);  // Trunc(1 x 10 x 1.6 + 10 + 8)
    EXPECT_EQ(report1_p->PreviewTexts[0]->Lines().items(), page.texts[0].lines);
    EXPECT_EQ(report1_p->PreviewTexts[1]->Text(), "");
    EXPECT_EQ(report1_p->PreviewLines[0]->Pen().Color, forms::RGB(10, 20, 30));
    const forms::TShape& s = *report1_p->PreviewShapes[0];
    EXPECT_EQ(s.Shape(), forms::TShapeType::stRoundRect);
    EXPECT_EQ(s.Pen().Mode, forms::TPenMode::pmMask);
    EXPECT_EQ(s.Brush().Style, forms::TBrushStyle::bsClear);
    EXPECT_TRUE(report1_p->PreviewCaptions[0]->Visible());
    // The caption control is still made, so that a shape and its caption share an index in their
    // two lists.
    EXPECT_FALSE(report1_p->PreviewCaptions[1]->Visible());  // its caption is empty
    EXPECT_EQ(report1_p->PreviewCaptions[0]->Name(), "Labelc1");
    EXPECT_EQ(report1_p->PreviewCaptions[0]->PopupMenu(), report1_p->PopupMenu5);
    EXPECT_EQ(report1_p->PreviewTexts[2]->PopupMenu(), report1_p->PopupMenu1);
    // Opening a file also offers its path as the name for the next save.
    EXPECT_EQ(report1_p->SaveDialog2->FileName, path());

    // Saving what was opened gives the file back; the save dialog asks before replacing it.
    ASSERT_TRUE(save("Again.rpt"));
    EXPECT_EQ(bytesOf(path("Again.rpt")), bytes);
    ASSERT_FALSE(host->fileRequests().empty());
    EXPECT_EQ(host->fileRequests().back().title, "Save Report File");
    EXPECT_TRUE(host->fileRequests().back().overwritePrompt);
}

TEST_F(SavedPageWindowTest, ANameWithoutTheExactExtensionIsRefusedAndNothingIsWritten) {
    // One name has the extension in capitals and the other has it in the middle; neither is
    // corrected for the user.
    for (const char* name : {"Order.RPT", "Order.rpt.txt"}) {
        const std::vector<std::string> boxes = host->boxTextsDuring([&] { EXPECT_FALSE(save(name)); });
        EXPECT_EQ(boxes, std::vector<std::string>{"Please enter a valid file name with the \".rpt\" extension"});
        EXPECT_FALSE(rtl::FileExists(path(name))) << name;
    }
    // An empty answer stands for a cancelled dialog, which counts as not saved.
    host->answerFile("");
    EXPECT_FALSE(report1_p->saveDocument());  // cancelled
    EXPECT_TRUE(save());
    EXPECT_EQ(bytesOf(path()), kEmptyPage);
}

// A deleted element is not saved; pictures are numbered by the records written, and a picture an
// earlier save left under a number not written now is removed.
TEST_F(SavedPageWindowTest, ParkedElementsAreLeftOutAndStalePicturesRemoved) {
    SavedPage page;
    // The widths 10 and 20 tell the two pictures apart once the numbers have moved.
    page.images = {{10, 3, 100, 10}, {20, 3, 200, 10}};
    page.texts = {text({"gone"}, 50, 10), text({"kept"}, 80, 10)};
    writePicture(path("Order_img0.bmp"), 10, forms::clRed);
    writePicture(path("Order_img1.bmp"), 20, forms::clBlue);
    open(paperwork::writeSavedPage(page));
    // Parking is how an element is deleted from the page: its list entry stays, and saving goes by
    // its top.
    report1_p->PreviewImages[0]->setTop(paperwork::kParkedTop);
    report1_p->PreviewTexts[0]->setTop(paperwork::kParkedTop);
    writeBytes(path("Order_img7.bmp"), "older");
    writeBytes(path("Other_img1.bmp"), "someone else's");

    ASSERT_TRUE(save());
    const paperwork::SavedPageParse read = paperwork::parseSavedPage(bytesOf(path()));
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.page.images.size(), 1u);
    // The second picture is now the first record, so its bitmap has to go to Order_img0.bmp. The
    // old Order_img1.bmp and Order_img7.bmp no longer match a record and are removed.
    EXPECT_EQ(read.page.images[0].width, 20);
    ASSERT_EQ(read.page.texts.size(), 1u);
    EXPECT_EQ(read.page.texts[0].lines, std::vector<std::string>{"kept"});
    EXPECT_FALSE(rtl::FileExists(path("Order_img1.bmp")));
    EXPECT_FALSE(rtl::FileExists(path("Order_img7.bmp")));
    EXPECT_TRUE(rtl::FileExists(path("Other_img1.bmp")));

    open(bytesOf(path()));
    // Reopening shows that file and record were renumbered together: record 0 loads the blue
    // picture, 20 wide, and not the red one that had this number before.
    EXPECT_EQ(report1_p->PreviewImages[0]->Picture().Width(), 20);
    EXPECT_EQ(report1_p->PreviewImages[0]->Picture().Bitmap().Pixel(0, 0), forms::clBlue);
    EXPECT_EQ(onPage(report1_p->PreviewImages), std::vector<int>{200});
}

// A job text merged onto the page may hold any control byte (a Ctrl-Z would end the file on
// reading, a CR a line): each is left out of the saved texts and captions, the tab aside, and the
// page reopens whole with every element after it.
TEST_F(SavedPageWindowTest, APageWithEveryControlByteInItsMergedTextsReopensWhole) {
    std::string controls;
    // Starts at 1, so character c stands at index c - 1. The NUL is left for the file model at the
    // end of the test.
    for (int c = 1; c < 0x20; ++c) controls += static_cast<char>(c);
    SavedPage page = everyKind();
    page.texts[0].lines[2] = "kept";
    open(paperwork::writeSavedPage(page));
    forms::TRichEdit& merged = *report1_p->PreviewTexts[0];
    const int at = merged.FindText("Corner Bakery", 0, -1, forms::stMatchCase);
    ASSERT_GE(at, 0);
    // "Corner Bakery" is 13 characters long, so the whole phrase is replaced.
    merged.select(at, 13);
    merged.setSelText("Corner" + controls + "Bakery");  // as the merge types a job's text over a token
    report1_p->PreviewCaptions[0]->setCaption("Paid" + controls + "in full");

    ASSERT_TRUE(save());
    const paperwork::SavedPageParse read = paperwork::parseSavedPage(bytesOf(path()));
    ASSERT_TRUE(read.ok) << read.damagedLine;
    ASSERT_EQ(read.page.texts.size(), 3u);
    std::string joined;
    // The break characters among the controls may split the text on the page, so the lines are
    // joined, with a bar to show where each one ended.
    for (const std::string& line : read.page.texts[0].lines) joined += line + "|";
    // The tab is character 9 and so at index 8. Taking the parts before and after it gives the
    // characters that must be gone.
    EXPECT_EQ(joined.find_first_of(controls.substr(0, 8) + controls.substr(9)), std::string::npos) << joined;
    EXPECT_NE(joined.find("Corner"), std::string::npos) << joined;
    EXPECT_NE(joined.find("Bakery|"), std::string::npos) << joined;
    // The elements after the merged text are checked too, because a control byte that ended the
    // file or a line early would damage them first.
    EXPECT_EQ(read.page.texts[2].lines, (std::vector<std::string>{"Total", "1,250.00"}));
    ASSERT_EQ(read.page.shapes.size(), 2u);
    EXPECT_EQ(read.page.shapes[0].caption, "Paid\tin full");
    EXPECT_EQ(read.page.shapes[1].top, 700);

    // The file model alone: every control byte in a text line and a caption, the NUL among them.
    SavedPage model = everyKind();
    // The NUL is built by length, since a plain literal would stop at it. Of the 32 characters
    // before "end" the tab alone is left, and with the line breaks dropped too, the text stays one
    // line.
    model.texts[2].lines = {std::string(1, '\0') + controls + "end"};
    model.shapes[0].caption = controls + "Paid";
    const paperwork::SavedPageParse again = paperwork::parseSavedPage(paperwork::writeSavedPage(model));
    ASSERT_TRUE(again.ok) << again.damagedLine;
    EXPECT_EQ(again.page.texts[2].lines, std::vector<std::string>{"\tend"});
    EXPECT_EQ(again.page.texts[2].left, 400);
    EXPECT_EQ(again.page.shapes[0].caption, "\tPaid");
    EXPECT_EQ(again.page.shapes.size(), 2u);
}

TEST_F(SavedPageWindowTest, OpeningReplacesThePageFromItsTop) {
    SavedPage big;
    // Lines at 2000 and below reach the second page, so there is something to scroll and a second
    // marker to take away.
    for (int k = 0; k < 3; ++k) big.lines.push_back({100, 2, 2000 + k * 10, 20, forms::clBlack});
    big.images = {{20, 3, 100, 10}};
    writePicture(path("Big_img0.bmp"), 20, forms::clRed);
    open(paperwork::writeSavedPage(big), "Big.rpt");
    ASSERT_EQ(report1_p->PreviewImages[0]->Picture().Width(), 20);

    // Scrolled down, and the second file's picture moved away: its image shows none, quietly.
    report1_p->Frame31->VertScrollBar().setPosition(1500);
    SavedPage small;
    small.lines.push_back({100, 2, 300, 20, forms::clBlack});
    small.images = {{20, 3, 100, 10}};
    // No Small_img0.bmp exists. Opening must say nothing about it, and must also clear the red
    // picture that the reused image control still holds.
    const std::vector<std::string> boxes =
        host->boxTextsDuring([&] { open(paperwork::writeSavedPage(small), "Small.rpt"); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(report1_p->Frame31->VertScrollBar().Position(), 0);
    EXPECT_EQ(onPage(report1_p->PreviewLines), std::vector<int>{300});
    EXPECT_EQ(report1_p->PreviewLines.size(), 3u);  // the others stay, parked
    EXPECT_TRUE(report1_p->PreviewImages[0]->Picture().Bitmap().Empty());
    std::vector<int> markers;
    for (forms::TControl* m : report1_p->pageBreakMarkers())
        if (m->Left() == 0) markers.push_back(m->Top());
    EXPECT_EQ(markers, std::vector<int>{1180});

    // A system colour is saved as the colour it shows, and opens as that colour.
    report1_p->PreviewLines[0]->setBrush({forms::clBtnFace, forms::TBrushStyle::bsSolid});
    ASSERT_TRUE(save("Small.rpt"));
    open(bytesOf(path("Small.rpt")), "Small.rpt");
    EXPECT_EQ(report1_p->PreviewLines[0]->Brush().Color, forms::ColorToRGB(forms::clBtnFace));
    EXPECT_NE(forms::ColorToRGB(forms::clBtnFace), forms::clBtnFace);
}

TEST_F(SavedPageWindowTest, ADamagedFileIsToldAndThePageStaysAsItWas) {
    SavedPage page;
    page.texts = {text({"Corner Bakery"}, 80, 10)};
    open(paperwork::writeSavedPage(page));
    const std::string caption = report1_p->Caption();
    // Switched off so that a failed open which still turned the tools on would be noticed.
    report1_p->buttonenabled(false);

    const std::string cut = crlf({"//shapes", "// image", "// richedits", "Dear Sir"});
    const std::vector<std::string> boxes = host->boxTextsDuring([&] { open(cut, "Cut.rpt"); });
    EXPECT_EQ(boxes, std::vector<std::string>{"The file \"" + path("Cut.rpt") +
                                              "\" is damaged (line 5) and cannot be "
                                              "opened."});
    EXPECT_EQ(onPage(report1_p->PreviewTexts), std::vector<int>{80});
    EXPECT_EQ(report1_p->PreviewTexts[0]->Text(), "Corner Bakery");
    EXPECT_EQ(report1_p->Caption(), caption);
    EXPECT_FALSE(report1_p->BitBtn12->Enabled());
    // The save name must stay with the page that is still shown; otherwise the next save would
    // offer the damaged file's name for it.
    EXPECT_EQ(report1_p->SaveDialog2->FileName, path());
}

// "Open Saved Paperwork" shows the preview empty with only the open button; opening a file there
// brings the page in and the tools.
TEST_F(SavedPageWindowTest, TheEmptyPreviewOfTheMainMenuOpensAFile) {
    SavedPage page;
    page.texts = {text({"Corner Bakery"}, 80, 10)};
    writeBytes(path(), paperwork::writeSavedPage(page));
    std::vector<std::string> seen;
    // The steps are noted in order and compared once the preview has closed, so a preview that did
    // not show at all fails as well, with an empty list.
    host->onModal("report1_p", [&](forms::TForm& f) {
        seen.push_back(report1_p->Caption());
        seen.push_back(report1_p->BitBtn12->Enabled() ? "tools" : "no tools");
        // The answer is queued before the click because the button opens the file at once, while
        // the preview stays up.
        host->answerFile(path());
        report1_p->BitBtn11->Click();
        seen.push_back(report1_p->Caption());
        seen.push_back(report1_p->BitBtn12->Enabled() ? "tools" : "no tools");
        seen.push_back(report1_p->PreviewTexts[0]->Text());
        f.setModalResult(forms::mrOk);
    });
    Form1->GraphicBasedPaperwork1Click(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"Open Saved Paperwork", "no tools", "Open Saved Paperwork - " + path(),
                                              "tools", "Corner Bakery"}));
}

// "Close" after an edit, answered No, saves through the same command, and stays open when that
// saved nothing.
TEST_F(SavedPageWindowTest, CloseSavesWhenAskedAndStaysWhenTheSaveIsRefused) {
    report1_p->PreviewUnchanged = false;
    report1_p->setModalResult(forms::mrNone);
    // The question is whether to exit without saving, so No means save first. The name ends in
    // .txt, the save is refused, and the preview must stay open or the edits would be lost.
    host->answer(forms::mrNo);
    host->answerFile(path("Order.txt"));
    report1_p->Button21Click(report1_p->Button21);
    EXPECT_EQ(report1_p->ModalResult(), forms::mrNone);

    host->answer(forms::mrNo);
    host->answerFile(path());
    report1_p->Button21Click(report1_p->Button21);
    // With a valid name the save goes through, and only then does the same command close the
    // preview.
    EXPECT_EQ(report1_p->ModalResult(), forms::mrOk);
    EXPECT_EQ(bytesOf(path()), kEmptyPage);
}

}  // namespace
