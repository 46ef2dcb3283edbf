/*
 * Turns a graphic template into new controls on the preview's canvas. publishPage runs one
 * Publisher, which measures the section heights once and then makes lines, pictures, texts and
 * shapes with captions, in that order, adding each to the caller's lists as soon as it is made.
 * Vertical offsets come from those heights and the number of copies, and positions follow the
 * origin marker. Texts are filled and merged before they are measured and placed, because their
 * width and left edge depend on the merged words. A flag raised while measuring becomes the
 * result.
 */
#include "paperwork/graphic/publish.h"

#include "forms/canvas.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "paperwork/graphic/graphic_merge.h"
#include "paperwork/graphic/picture_file.h"
#include "paperwork/graphic/template_words.h"
#include "rtl/errors.h"
#include "startup/file_helpers.h"

#include <algorithm>

namespace paperwork {

const char* const kLeftoverTokenWarning =
    "A possible error has occurred, though the report can still be displayed. The most likely cause is a stock item "
    "which has been deleted from the available selection.\n\r\n\rIf you have used two left arrow keys or two vertical "
    "lines  ( << or || ) in your quote/job, please ignore this message.";

// The kind picks which set of slots is counted. The result tells how many are ticked, not which:
// slots 1 and 4 give 2.
int copyCount(const std::string& reportKind) {
    const bool quote = reportKind == kQuoteVariables;
    if (!quote && reportKind != kJobVariables) return 0;
    int count = 0;
    for (int k = 1; k <= jobs::kItemsPerKind; ++k)
        if (jobs::slotPresent(jobs::SlotNumber(quote, k))) ++count;
    return count;
}

namespace {

// These index the template's sections and also choose the picture numbers in slotPicturePath, so
// they cannot be renumbered freely.
constexpr int kHeader = 0, kJobs = 1, kFooter = 2;

forms::TFontStyles styleOf(bool bold, bool italic, bool underline, bool strikeout) {
    return (bold ? forms::fsBold : 0) | (italic ? forms::fsItalic : 0) | (underline ? forms::fsUnderline : 0) |
           (strikeout ? forms::fsStrikeOut : 0);
}

// One publication: the offsets of the sections and the elements made so far.
class Publisher {
public:
    // The arguments are held by reference and must outlive run(). The heights are worked out once
    // here, so all passes share the same offsets.
    Publisher(const GraphicTemplate& t, const PublishTarget& target, const PublishJob& job, PreviewElementLists& made)
        : t_(t), target_(target), job_(job), made_(made), heights_(sectionHeights(t)) {}

    bool run() {
        progress(5);
        for (const int s : {kHeader, kJobs, kFooter})
            placeRecords(s, t_.sections[static_cast<std::size_t>(s)].lines,
                         [this](const TemplateLine& x, int offset) { line(x, offset); });
        progress(15);
        images();
        texts();
        int record = 0;
        for (const int s : {kHeader, kJobs, kFooter})
            placeRecords(s, t_.sections[static_cast<std::size_t>(s)].shapes,
                         [this, &record](const TemplateShape& x, int offset) {
                             shape(x, offset);
                             // Counts placed shapes, copies included: the 4th reports 81, and from
                             // the 80th on it stays at 100.
                             progress(std::min(100, ++record / 4 + 80));
                         });
        return leftover_;
    }

private:
    void progress(int p) const {
        if (job_.progress) job_.progress(p);
    }

    int offsetOf(int section, int copy) const {
        if (section == kHeader) return 0;
        if (section == kFooter) return footerOffset(heights_, job_.copies);
        return copyOffset(heights_, copy);
    }

    // Each record in use, placed once in the Header and the Footer and once per copy in Individual
    // Jobs, the copies of one record one after another before the next record.
    template <class Records, class Make>
    void placeRecords(int s, const Records& records, Make make) {
        for (const auto& x : records) {
            // A parked record makes no control, so it uses up no name or list index either.
            if (!isOnPage(x.top)) continue;
            if (s != kJobs) {
                make(x, offsetOf(s, 0));
                continue;
            }
            for (int k = 1; k <= job_.copies; ++k) make(x, offsetOf(kJobs, k));
        }
    }

    // The name carries the list's next number, from 1 for an empty list. The list owns the
    // control; the returned pointer stays good while the list grows, since only the unique_ptr
    // moves.
    template <class T>
    T* make(std::vector<std::unique_ptr<T>>& list, const std::string& prefix) {
        auto c = std::make_unique<T>(nullptr, prefix + std::to_string(list.size() + 1));
        c->setParkable(true);
        c->setParent(&target_.canvas);
        list.push_back(std::move(c));
        return list.back().get();
    }

    // Shifts a template position by as much as the origin marker is off its standard place: with
    // the marker 20 below kOriginTop, top 100 and offset 500 land at 620.
    void place(forms::TControl& c, int width, int height, int left, int top, int offset) const {
        c.SetBounds(left + target_.origin.Left() - kOriginLeft, top + offset + target_.origin.Top() - kOriginTop, width,
                    height);
    }

    void line(const TemplateLine& x, int offset) {
        forms::TShape* c = make(made_.PreviewLines, "Shape");
        place(*c, x.width, x.height, x.left, x.top, offset);
        // Printing reads this brush colour to decide whether the line belongs to its grey first
        // pass.
        c->setBrush({x.color, forms::TBrushStyle::bsSolid});
        c->setPen({.Color = x.color});
    }

    void images() {
        struct Placed {
            forms::TImage* image;
            std::string path;
        };
        std::vector<Placed> placed;
        // Individual Jobs pictures are not published: the section offers no image to place.
        for (const int s : {kHeader, kFooter}) {
            const TemplateSection& section = t_.sections[static_cast<std::size_t>(s)];
            for (std::size_t k = 0; k < section.images.size(); ++k) {
                const TemplateImage& x = section.images[k];
                if (!isOnPage(x.top)) continue;
                forms::TImage* c = make(made_.PreviewImages, "image");
                c->setPopupMenu(target_.imageMenu);
                place(*c, x.width, x.height, x.left, x.top, offsetOf(s, 0));
                // The picture number is the record's position in its section, parked records
                // counted: with the second one parked, the third still reads number 3.
                placed.push_back({c, slotPicturePath(job_.dataFolder, job_.slot, s, static_cast<int>(k) + 1)});
            }
        }
        // Files are read only after all the images are made and placed, so a failing load cannot
        // leave a later image out of the list.
        for (const Placed& p : placed) {
            if (!startup::fileexists2(p.path)) continue;
            loadReportPicture(p.image->Picture(), p.path);
        }
    }

    // The lines still hold the template's tokens on return, and no bounds are set: the caller
    // merges first and then calls finishText.
    forms::TRichEdit* newText(const TemplateText& x) {
        forms::TRichEdit* c = make(made_.PreviewTexts, "Richedit");
        c->setPopupMenu(target_.textMenu);
        styleTextElement(*c);
        c->setFont({x.fontName, x.fontSize, styleOf(x.bold, x.italic, x.underline, x.strikeout), x.color});
        c->Lines().Assign(x.lines);
        return c;
    }

    // Measured in its own font after the merge; its anchor is the left edge, centre or right edge.
    void finishText(forms::TRichEdit& c, const TemplateText& x, int offset) {
        forms::TCanvas measure;
        measure.Font = c.Font();
        int widest = 10;
        const std::vector<std::string> merged = c.Lines().items();
        for (const std::string& l : merged) {
            widest = std::max(widest, measure.TextWidth(l));
            // One token in one line is enough for the whole publication; the flag is not lowered
            // again.
            if (holdsLeftoverToken(l)) leftover_ = true;
        }
        const int width = publishedTextWidth(widest);
        // Rows are counted after the merge, and no rows count as one, so size 10 never gets less
        // than 18.
        const int height = publishedTextHeight(x.fontSize, std::max<int>(1, static_cast<int>(merged.size())));
        if (const forms::TAlignment* a = alignmentOf(x.alignment)) {
            if (*a != forms::TAlignment::taLeftJustify) {
                // Paragraph formatting applies to the selection, so the whole text is selected
                // first and the selection dropped afterwards. Printing reads the alignment back
                // from the first paragraph.
                c.SelectAll();
                c.Paragraph().setAlignment(*a);
                c.select(0, 0);
            }
        }
        c.SetBounds(publishedTextLeft(x.anchor, width, x.alignment, target_.origin.Left()),
                    x.top + offset + target_.origin.Top() - kOriginTop, width, height);
    }

    void texts() {
        int record = 0;
        for (const int s : {kHeader, kJobs, kFooter}) {
            for (const TemplateText& x : t_.sections[static_cast<std::size_t>(s)].texts) {
                ++record;
                // Counts template records, parked ones too but not their copies: the 10th reports
                // 21.
                if (record % 10 == 0) progress(record / 10 + 20);
                if (!isOnPage(x.top)) continue;
                if (s != kJobs) {
                    forms::TRichEdit* c = newText(x);
                    replace1(*c, job_.reportKind);
                    finishText(*c, x, offsetOf(s, 0));
                    continue;
                }
                // Every copy is made and merged first, then measured and placed in copy order.
                std::vector<forms::TRichEdit*> copies;
                for (int k = 1; k <= job_.copies; ++k) {
                    forms::TRichEdit* c = newText(x);
                    // Unlike replace1 for the Header and Footer, this merge is also given the
                    // copy's number, which ties the text to one item.
                    re_replace(*c, job_.reportKind, k);
                    copies.push_back(c);
                }
                for (int k = 1; k <= job_.copies; ++k)
                    finishText(*copies[static_cast<std::size_t>(k - 1)], x, offsetOf(kJobs, k));
            }
        }
    }

    // Shape and caption are made as a pair, even when the caption is blank, because printing finds
    // a shape's caption by the same index. Leaving one out would shift the later captions onto the
    // wrong shapes.
    void shape(const TemplateShape& x, int offset) {
        forms::TShape* c = make(made_.PreviewShapes, "Shapec");
        forms::TLabel* l = make(made_.PreviewCaptions, "Labelc");
        l->setPopupMenu(target_.captionMenu);
        place(*c, x.width, x.height, x.left, x.top, offset);
        c->setShape(shapeTypeOf(x.kind));
        c->setPen({.Color = x.penColor, .Width = x.penWidth, .Mode = forms::TPenMode::pmMask});
        c->setBrush({x.brushColor, brushStyleOf(x.brushStyle)});
        l->setCaption(x.caption);
        l->setVisible(x.caption.find_first_not_of(' ') != std::string::npos);
        l->setFont({x.captionFontName, x.captionFontSize, styleOf(x.bold, x.italic, x.underline, x.strikeout),
                    x.captionColor});
        l->setColor(x.captionBackground);
        if (const forms::TAlignment* a = alignmentOf(x.captionAlignment)) l->setAlignment(*a);
        // The caption has its own box in the template; sharing the shape's offset keeps the two
        // together from copy to copy.
        place(*l, x.captionWidth, x.captionHeight, x.captionLeft, x.captionTop, offset);
    }

    const GraphicTemplate& t_;
    const PublishTarget& target_;
    const PublishJob& job_;
    PreviewElementLists& made_;
    SectionHeights heights_;
    bool leftover_ = false;
};

}  // namespace

bool publishPage(const GraphicTemplate& t, const PublishTarget& target, const PublishJob& job,
                 PreviewElementLists& made) {
    return Publisher(t, target, job, made).run();
}

}  // namespace paperwork
