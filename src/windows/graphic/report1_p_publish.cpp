// Publishing into the preview: the template read once, its page built by the publisher, the
// loading window shown meanwhile, the page shown.
#include "windows/graphic/report1_p.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/publish.h"
#include "windows/graphic/report12.h"
#include "rtl/errors.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "windows/job/form1b.h"

#include <optional>

namespace {

void showProgress(int percent) {
    report12->ProgressBar1->setPosition(percent);
    forms::Application->ProcessPaintEvents();
}

void showError(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtError, forms::mbOK); }

// The template's model, or the message already told.
std::optional<paperwork::GraphicTemplate> readTemplate(const std::string& path) {
    std::string bytes;
    try {
        bytes = rtl::readWholeFile(path);
    } catch (const rtl::Exception& e) {
        showError(e.what());
        return std::nullopt;
    }
    paperwork::TemplateParse read = paperwork::parseGraphicTemplate(std::move(bytes));
    if (!read.ok) {
        showError("The report template \"" + path + "\" is damaged (line " + std::to_string(read.damagedLine) +
                  ") and cannot be opened.");
        return std::nullopt;
    }
    return std::move(read.model);
}

}  // namespace

paperwork::PageBreaks Treport1_p::tellPageBreaks(const paperwork::GraphicTemplate& t) {
    const paperwork::PageBreaks flags{t.pageBreakHeader, t.pageBreakJobs};
    if (OnPageBreaks) OnPageBreaks(flags);
    return flags;
}

// The current, hovered and placed elements are kept across a publication only while they are
// still elements of the page; a placement whose line is gone has ended.
void Treport1_p::forgetDestroyedElement() {
    if (!holds(CurrentElement)) CurrentElement = nullptr;
    if (!holds(HoveredElement)) HoveredElement = nullptr;
    if (!holds(LastHoveredElement)) LastHoveredElement = nullptr;
    if (!holds(NewLine)) {
        NewLine = nullptr;
        LineSizingState = 0;
    }
}

std::optional<paperwork::PageBreaks> Treport1_p::readinput3(const std::string& path) {
    const std::optional<paperwork::GraphicTemplate> t = readTemplate(path);
    if (!t) return std::nullopt;
    return tellPageBreaks(*t);
}

// A template that cannot be read, or a merge that stops on a value, ends the publication with its
// message: what was made is parked and the page is not shown.
std::optional<paperwork::PageBreaks> Treport1_p::readinput(const std::string& path) {
    Form1b->checkb();
    report12->setFormStyle(forms::TFormStyle::fsStayOnTop);
    parkElements();
    report12->Show();
    struct HideLoading {
        ~HideLoading() {
            report12->setFormStyle(forms::TFormStyle::fsNormal);
            report12->Hide();
            report12->ProgressBar1->setPosition(0);
        }
    };
    bool leftover = false;
    paperwork::PageBreaks flags;
    {
        const HideLoading hideLoading;
        const std::optional<paperwork::GraphicTemplate> t = readTemplate(path);
        if (!t) return std::nullopt;
        tellPageBreaks(*t);
        const paperwork::PublishTarget target{*Frame31, *Shapeend, PopupMenu1, PopupMenu3, PopupMenu5};
        const paperwork::PublishJob job{ComboBox1->Text(), paperwork::copyCount(ComboBox1->Text()),
                                        startup::run().DataFolder, startup::run().CurrentReportSlot, showProgress};
        paperwork::PreviewElementLists made;
        try {
            leftover = paperwork::publishPage(*t, target, job, made);
        } catch (const rtl::Exception& e) {
            paperwork::rebuildLists(*this, std::move(made));
            forgetDestroyedElement();
            parkElements();
            report12->Hide();
            showError(e.what());
            return std::nullopt;
        }
        paperwork::rebuildLists(*this, std::move(made));
        hookElements();
        flags = tellPageBreaks(*t);
        forgetDestroyedElement();
    }
    pagebreaks();
    if (leftover) forms::MessageDlg(paperwork::kLeftoverTokenWarning, forms::TMsgDlgType::mtWarning, forms::mbOK);
    if (ShowModal() == forms::mrOk) OKroutine();
    return flags;
}
