// The preview's page saved as a ".rpt" file and opened again.
#include "windows/graphic/report1_p.h"

#include "forms/application.h"
#include "forms/bmp_codec.h"
#include "forms/canvas.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/handler.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/element_records.h"
#include "paperwork/graphic/page_geometry.h"
#include "paperwork/graphic/picture_file.h"
#include "paperwork/graphic/publish_layout.h"
#include "windows/graphic/report12.h"
#include "paperwork/graphic/saved_page.h"
#include "paperwork/graphic/template_words.h"
#include "rtl/errors.h"
#include "rtl/file_group.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/file_helpers.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

// Saves the preview's page as a report file with its pictures beside it, and fills the page from
// such a file again. Saving builds a model of the elements that are on the page, then writes it
// with the pictures as one group. Opening parses the whole file before the page is touched, parks
// what is there, and puts record k of a kind into element k of that kind's list, making elements
// only where the list is too short. Both ways convert positions with Shapeend as the origin, so a
// saved position does not depend on scrolling.
constexpr const char* kReportFilter = "Report Files (*.rpt)|*.rpt";

void showError(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtError, forms::mbOK); }

// Only the vertical position decides, since parking moves an element by its Top alone. It must be
// a stored position, not the control's own Top, which changes with scrolling.
bool onPage(const forms::TPoint& stored) { return paperwork::isOnPage(stored.Y); }

// Packs the four flags of a saved text into one set of bits; pageToSave takes them apart again
// with the same constants.
forms::TFontStyles styleOf(bool bold, bool italic, bool underline, bool strikeout) {
    return (bold ? forms::fsBold : 0) | (italic ? forms::fsItalic : 0) | (underline ? forms::fsUnderline : 0) |
           (strikeout ? forms::fsStrikeOut : 0);
}

// The file holds one alignment for a text, so the first paragraph speaks for all of them. A text
// without paragraphs counts as left.
std::string textAlignmentWord(forms::TRichEdit& text) {
    const forms::RichDocument& d = text.document();
    if (d.paragraphCount() == 0) return "left";
    switch (d.paragraph(0).format.alignment) {
        case forms::RichAlignment::Centre:
            return "centre";
        case forms::RichAlignment::Right:
            return "right";
        default:
            return "left";
    }
}

// The file's model of the page's elements and the pictures that go beside it, numbered by their
// image records.
struct PageToSave {
    paperwork::SavedPage page;
    // The bitmaps are still owned by the page's images, so these pointers hold only while those
    // images and their pictures stay unchanged.
    std::vector<std::pair<int, const forms::TBitmap*>> pictures;
};

// Parked elements are left out, so a record's number can differ from its element's place in the
// list.
PageToSave pageToSave(Treport1_p& w) {
    const forms::TControl& origin = *w.Shapeend;
    PageToSave out;
    paperwork::SavedPage& page = out.page;
    for (const auto& c : w.PreviewLines)
        if (onPage(paperwork::storedPosition(origin, *c))) page.lines.push_back(paperwork::lineRecordOf(origin, *c));
    for (const auto& c : w.PreviewImages) {
        const forms::TPoint at = paperwork::storedPosition(origin, *c);
        if (!onPage(at)) continue;
        // The number is taken before the record is added, so it equals the record's index. With
        // the first of three images parked, the second empty and the third filled, the records are
        // 0 and 1 and the only picture is numbered 1. An empty image still gets a record.
        if (!c->Picture().Bitmap().Empty())
            out.pictures.emplace_back(static_cast<int>(page.images.size()), &c->Picture().Bitmap());
        page.images.push_back({c->Width(), c->Height(), at.Y, at.X});
    }
    for (const auto& c : w.PreviewTexts) {
        const forms::TPoint at = paperwork::storedPosition(origin, *c);
        if (!onPage(at)) continue;
        paperwork::SavedText& x = page.texts.emplace_back();
        const forms::TFont& font = c->Font();
        x.lines = c->Lines().items();
        x.fontName = font.Name;
        x.fontSize = font.Size;
        x.top = at.Y;
        x.left = at.X;
        x.color = forms::ColorToRGB(font.Color);
        x.bold = (font.Style & forms::fsBold) != 0;
        x.italic = (font.Style & forms::fsItalic) != 0;
        x.underline = (font.Style & forms::fsUnderline) != 0;
        x.strikeout = (font.Style & forms::fsStrikeOut) != 0;
        x.alignment = textAlignmentWord(*c);
    }
    // A shape and its caption share an index, and a shape without a partner in the other list is
    // not saved.
    for (std::size_t k = 0; k < w.PreviewShapes.size() && k < w.PreviewCaptions.size(); ++k)
        if (onPage(paperwork::storedPosition(origin, *w.PreviewShapes[k])))
            page.shapes.push_back(paperwork::shapeRecordOf(origin, *w.PreviewShapes[k], *w.PreviewCaptions[k]));
    return out;
}

// Entry k of a list: the element there, or a new one made on the page, parked, set up by made
// and appended.
template <class T, class Made>
T& entry(std::vector<std::unique_ptr<T>>& list, std::size_t k, forms::TScrollBox& page, const std::string& prefix,
         Made made) {
    // With two elements in the list and k = 3, this makes numbers 3 and 4 and returns the fourth.
    // The setup runs only for new elements; a reused one keeps what it was given when made. The
    // reference stays valid while the list grows, because the list holds pointers.
    while (list.size() <= k) {
        auto c = std::make_unique<T>(nullptr, prefix + std::to_string(list.size() + 1));
        c->setParkable(true);
        c->setParent(&page);
        c->setTop(paperwork::kParkedTop);
        made(*c);
        list.push_back(std::move(c));
    }
    return *list[k];
}

template <class T>
T& entry(std::vector<std::unique_ptr<T>>& list, std::size_t k, forms::TScrollBox& page, const std::string& prefix) {
    // For elements that need no setup beyond being made and parked.
    return entry(list, k, page, prefix, [](T&) {});
}

void showProgress(int percent) {
    report12->ProgressBar1->setPosition(percent);
    // The page is filled without returning to the message loop, so the loading window is repainted
    // here or the bar would not be seen to move.
    forms::Application->ProcessPaintEvents();
}

void placeText(forms::TRichEdit& c, const paperwork::SavedText& x, const forms::TControl& origin) {
    // The font comes first because the measuring canvas copies it below. Sizes taken with another
    // font would not fit the text.
    c.setFont({x.fontName, x.fontSize, styleOf(x.bold, x.italic, x.underline, x.strikeout), x.color});
    c.Lines().Assign(x.lines);
    forms::TCanvas measure;
    measure.Font = c.Font();
    // The widest line sets the width, with 10 as the least, so an empty text still has a width.
    int widest = 10;
    for (const std::string& l : x.lines) widest = std::max(widest, measure.TextWidth(l));
    // A text of no lines is as high as one of one line.
    const int lines = std::max<int>(1, static_cast<int>(x.lines.size()));
    c.SetBounds(c.Left(), c.Top(), paperwork::publishedTextWidth(widest),
                paperwork::publishedTextHeight(x.fontSize, lines));
    // The alignment applies to the selected paragraphs, so the whole text is selected first and
    // the selection dropped afterwards. Without an alignment for the word, the text is left as it
    // is.
    if (const forms::TAlignment* a = paperwork::alignmentOf(x.alignment)) {
        c.SelectAll();
        c.Paragraph().setAlignment(*a);
        c.select(0, 0);
    }
    // Placing comes last; SetBounds above changes only the size and keeps the old corner.
    paperwork::placeAtStored(origin, c, x.left, x.top);
}

// Record k of each kind goes into entry k of its list; the page was parked before.
void placeSavedPage(Treport1_p& w, const paperwork::SavedPage& page, const std::string& path) {
    const forms::TControl& origin = *w.Shapeend;
    forms::TScrollBox& canvas = *w.Frame31;
    for (std::size_t k = 0; k < page.lines.size(); ++k) {
        const paperwork::TemplateLine& x = page.lines[k];
        forms::TShape& c = entry(w.PreviewLines, k, canvas, "Shape");
        paperwork::applyLineRecord(origin, c, x);
        forms::TPen pen = c.Pen();
        // The pen's mode is what tells a line from a shape on this page: a line left with pmMask
        // would get a shape's menu items.
        pen.Mode = forms::TPenMode::pmCopy;
        c.setPen(pen);
    }
    showProgress(10);
    showProgress(20);
    for (std::size_t k = 0; k < page.images.size(); ++k) {
        const paperwork::TemplateImage& x = page.images[k];
        forms::TImage& c =
            entry(w.PreviewImages, k, canvas, "image", [&w](forms::TImage& i) { i.setPopupMenu(w.PopupMenu3); });
        c.SetBounds(c.Left(), c.Top(), x.width, x.height);
        paperwork::placeAtStored(origin, c, x.left, x.top);
        // An image never keeps the picture of the page opened before.
        c.Picture().Clear();
        const std::string picture = paperwork::savedPicturePath(path, static_cast<int>(k));
        // An image off the page, or one whose picture file is missing, stays empty and is not an
        // error.
        if (!paperwork::isOnPage(x.top) || !startup::fileexists2(picture)) continue;
        paperwork::loadReportPicture(c.Picture(), picture);
    }
    // The bar stands at 26 after ten texts and at 89 from the 640th on, below the 90 that
    // readinput_2 sets when the page is filled.
    for (std::size_t k = 0; k < page.texts.size(); ++k) {
        forms::TRichEdit& c = entry(w.PreviewTexts, k, canvas, "Richedit", [&w](forms::TRichEdit& t) {
            t.setPopupMenu(w.PopupMenu1);
            paperwork::styleTextElement(t);
        });
        // A text recorded off the page still takes up its entry, which keeps record and list
        // numbers in step, but it stays parked and unfilled.
        if (paperwork::isOnPage(page.texts[k].top)) placeText(c, page.texts[k], origin);
        // The bar moves every tenth text, and stops short of the shapes' mark.
        if ((k + 1) % 10 == 0) showProgress(std::min(89, static_cast<int>(k + 1) / 10 + 25));
    }
    for (std::size_t k = 0; k < page.shapes.size(); ++k) {
        forms::TShape& c = entry(w.PreviewShapes, k, canvas, "Shapec");
        // The caption takes the same index as its shape, the pairing on which pageToSave relies.
        forms::TLabel& l =
            entry(w.PreviewCaptions, k, canvas, "Labelc", [&w](forms::TLabel& c) { c.setPopupMenu(w.PopupMenu5); });
        paperwork::applyShapeRecord(origin, c, l, page.shapes[k]);
        // Outline and fill combine with what lies under the shape.
        forms::TPen pen = c.Pen();
        pen.Mode = forms::TPenMode::pmMask;
        c.setPen(pen);
    }
}

}  // namespace

void Treport1_p::wireSaved() {
    SaveDialog2 = create<forms::TSaveDialog>("SaveDialog2");
    SaveDialog2->Title = "Save Report File";
    SaveDialog2->Filter = kReportFilter;
    SaveDialog2->OverwritePrompt = true;
    OpenDialog2 = create<forms::TOpenDialog>("OpenDialog2");
    OpenDialog2->Title = "Open Report File";
    OpenDialog2->Filter = kReportFilter;
    // BitBtn12Click returns whether the page was saved, which saveDocument needs; the lambda drops
    // that result for the button's event.
    BitBtn12->OnClick = [this](forms::TObject* sender) { BitBtn12Click(sender); };
    BitBtn11->OnClick = forms::handler(this, &Treport1_p::BitBtn11Click);
}

// Shows the same dialog as the button. False means the page was not saved: cancelled, refused for
// its extension, or failed while writing.
bool Treport1_p::saveDocument() { return BitBtn12Click(BitBtn12); }

// The extension is compared exactly: ".RPT" and ".rpt.txt" are refused and nothing is written.
bool Treport1_p::BitBtn12Click(forms::TObject*) {
    if (!SaveDialog2->Execute()) return false;
    const std::string path = SaveDialog2->FileName;
    if (!paperwork::hasSavedPageExtension(path)) {
        showError("Please enter a valid file name with the \".rpt\" extension");
        return false;
    }
    // An rtl::Exception from encoding, writing or clearing old pictures ends here as a message and
    // a false result.
    try {
        writeoutput2(path);
    } catch (const rtl::Exception& e) {
        showError(e.what());
        return false;
    }
    return true;
}

// The file and its pictures replace the old ones together; only then are the pictures of an
// earlier save that this one has not written removed, so a reopened image never shows a stale one.
void Treport1_p::writeoutput2(const std::string& path) {
    const PageToSave save = pageToSave(*this);
    std::vector<std::pair<std::string, std::string>> files{{path, paperwork::writeSavedPage(save.page)}};
    // Collects the picture numbers of this save, which stalePictureNames needs to tell current
    // files from leftovers.
    std::set<int> written;
    for (const auto& [k, bitmap] : save.pictures) {
        files.emplace_back(paperwork::savedPicturePath(path, k), forms::encodeBmp(*bitmap));
        written.insert(k);
    }
    rtl::atomicRewriteGroup(files);
    const std::string folder = rtl::ExtractFilePath(path);
    // A path without a folder, such as "page.rpt", lists the current folder as "."; the delete
    // below then uses the bare name, as the prefix is empty.
    for (const std::string& name :
         paperwork::stalePictureNames(path, rtl::ListFiles(folder.empty() ? "." : folder, "*"), written))
        rtl::DeleteFile(folder + name);
}

void Treport1_p::BitBtn11Click(forms::TObject*) {
    if (!OpenDialog2->Execute()) return;
    if (!readinput_2(OpenDialog2->FileName)) return;
    // The next save offers the file just opened. A cancelled or failed opening returns earlier and
    // leaves the save name and the buttons alone.
    SaveDialog2->FileName = OpenDialog2->FileName;
    buttonenabled(true);
}

bool Treport1_p::readinput_2(const std::string& path) {
    // Reading and parsing finish before anything on the page changes, so a file that cannot be
    // read or is damaged leaves the current page in place.
    paperwork::SavedPageParse read;
    try {
        read = paperwork::parseSavedPage(rtl::readWholeFile(path));
    } catch (const rtl::Exception& e) {
        showError(e.what());
        return false;
    }
    if (!read.ok) {
        showError("The file \"" + path + "\" is damaged (line " + std::to_string(read.damagedLine) +
                  ") and cannot be opened.");
        return false;
    }
    // Stored positions are those of the unscrolled page.
    Frame31->VertScrollBar().setPosition(0);
    Frame31->HorzScrollBar().setPosition(0);
    // Parking must precede the filling: elements beyond the number of records are not touched
    // afterwards, and would otherwise remain visible from the old page.
    parkElements();
    report12->ProgressBar1->setPosition(0);
    report12->Show();
    showProgress(5);
    placeSavedPage(*this, read.page, path);
    // The elements made by entry have no mouse or drag handlers yet, so this follows once they all
    // exist.
    hookElements();
    showProgress(90);
    report12->Hide();
    // The window is shared with publishing, so the bar is left at 0 for its next use.
    report12->ProgressBar1->setPosition(0);
    setCaption("Open Saved Paperwork - " + path);
    pagebreaks();
    return true;
}
