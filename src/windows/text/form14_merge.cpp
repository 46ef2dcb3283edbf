// The View/Edit Report window's show handler: the merge of the report slot with the open job
// sheet, and the substitution and join routines it works with.
#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "windows/text/form14.h"
#include "paperwork/text/merge_passes.h"
#include "paperwork/text/rich_toolbar.h"
#include "paperwork/text/rtf_join.h"
#include "paperwork/text/text_merge.h"
#include "paperwork/text/token_substitution.h"
#include "paperwork/text/variable_lengths.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"

#include <utility>

namespace {

// The window's tool buttons and save dialog, by name; the window's layout builds them.
template <class T>
T* part(TForm14& window, const std::string& name) {
    // Gives null both when no component has that name and when it is of another type, so callers
    // test the result.
    return dynamic_cast<T*>(window.FindComponent(name));
}

// An unknown name is passed over without an error.
void enableButton(TForm14& window, const std::string& name, bool enabled) {
    if (auto* button = part<forms::TToolButton>(window, name)) button->setEnabled(enabled);
}

// Collects what the merge needs from the run state, the slot table and the job sheet. Slots count
// from 1, so slot 3 reads table entry 2; a slot outside the table makes at() throw, which FormShow
// catches because it calls this inside its try block.
paperwork::TextMergeJob mergeJob(int slot) {
    paperwork::TextMergeJob job;
    job.dataFolder = startup::run().DataFolder;
    job.slot = slot;
    job.quoteReport =
        startup::reportSlotTable().ReportVariableType.at(static_cast<std::size_t>(slot - 1)) == "Use Quote Variables";
    // Items count from 1 but the tick arrays from 0: item 1 goes to index 0. The flag given to
    // SlotNumber tells quote items (true) from job items (false).
    for (int k = 1; k <= jobs::kItemsPerKind; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        job.quoteTicked[i] = jobs::SheetView::item(jobs::SlotNumber(true, k)).includeBox->Checked();
        job.jobTicked[i] = jobs::SheetView::item(jobs::SlotNumber(false, k)).includeBox->Checked();
    }
    job.firstNameEmpty = jobs::SheetView::firstName().Text().empty();
    return job;
}

}  // namespace

// Empties the view, runs the merge with the form's own substitution routines as passes, then shows
// the joined document. On failure it shows what the merge had reached and marks the document as
// changed.
void TForm14::FormShow(forms::TObject* /*Sender*/) {
    DocumentUnchanged = true;
    const int slot = startup::run().CurrentReportSlot;
    // With no slot the document stays as it is, and the flag set above counts it as untouched.
    if (slot == 0) return;

    // Plain mode, so that header source put into the view after a failure appears as raw text.
    // showJoined switches back to formatted mode.
    RichEdit1->setPlainText(true);
    enableButton(*this, "ToolButton18", false);
    enableButton(*this, "ToolButton19", false);
    enableButton(*this, "ToolButton21", false);
    enableButton(*this, "ToolButton23", true);
    RichEdit1->Clear();

    // The routines of the form work on MergeText, not on a parameter. Each pass therefore moves
    // the buffer into that member, runs its routine and moves the result back, without copying the
    // text.
    const paperwork::TextMergePasses passes{
        [this](paperwork::MergeBuffer& buffer) {
            MergeText = std::move(buffer);
            replacejob();
            buffer = std::move(MergeText);
        },
        [this](paperwork::MergeBuffer& buffer, const std::string& section, int k, bool quote) {
            MergeText = std::move(buffer);
            // The section name, item number and quote flag come from the merge; the last two pick
            // the item slot whose values are filled in.
            replaceall(section, jobs::slotStore().slot(jobs::SlotNumber(quote, k)));
            buffer = std::move(MergeText);
        },
        [this](paperwork::MergeBuffer& buffer) {
            MergeText = std::move(buffer);
            replace222();
            buffer = std::move(MergeText);
        },
    };
    // Declared outside the try block so that the handler can still read how far the merge got.
    paperwork::TextMergeView view;
    try {
        paperwork::runTextMerge(mergeJob(slot), passes, view);
    } catch (const forms::HostFailure&) {
        // Leaves this method at once, without the recovery below.
        throw;
    } catch (const std::exception& e) {
        // The window opens all the same, on what the document view held when the step failed.
        if (view.holds == paperwork::TextMergeView::Holds::HeaderSource) RichEdit1->setText(view.text);
        // Joined text is RTF and needs the formatted view, while header source stays in plain
        // mode. If the merge had reached neither, the view stays empty.
        if (view.holds == paperwork::TextMergeView::Holds::Joined) showJoined(view.text);
        // What the window shows is not the finished letter: leaving asks, so a part typed into it
        // is not lost unasked.
        DocumentUnchanged = false;
        // Reports the error and returns, so the save titles and the leftover check below are
        // skipped for an unfinished letter.
        forms::Application->HandleException(e);
        return;
    }
    showJoined(view.text);

    // With the caption set in the constructor this gives "Save View/Edit Report". Open File
    // replaces the caption with a file name, which would then appear here at the next showing.
    const std::string saveTitle = "Save " + Caption();
    if (auto* dialog = part<forms::TSaveDialog>(*this, "SaveDialog1")) dialog->Title = saveTitle;
    if (auto* button = part<forms::TToolButton>(*this, "ToolButton53")) button->setHint(saveTitle);

    // Looks at the text in the view after loading, and only warns: the document stays open for the
    // user to edit.
    if (paperwork::hasLeftoverTokens(RichEdit1->Text())) {
        forms::MessageDlg(paperwork::kLeftoverWarning, forms::TMsgDlgType::mtWarning, forms::mbOK);
    }
    RichEdit1->setSelStart(0);
    RichEdit1->SetFocus();
    // Has to come last, because loading the document and moving the caret can raise the selection
    // handler, which clears the flag.
    DocumentUnchanged = true;
}

// The joined document in the view, its fonts in the font box and its unshown parts told.
void TForm14::showJoined(const std::string& rtf) {
    // Formatted mode must be on before the RTF is loaded, as FormShow has left the view in plain
    // mode.
    RichEdit1->setPlainText(false);
    RichEdit1->loadRtf(rtf);
    toolbar_->listFonts(RichEdit1->Font().Name);
    forms::showKeptPartsNote(*RichEdit1, *StatusBar1);
}

// This and the following forwarders apply the paperwork function of the same name to MergeText, so
// they have meaning only while a pass has its buffer in there.
void TForm14::replacejob() { paperwork::replacejob(MergeText); }
void TForm14::replaceall(const std::string& section, jobs::ItemSlot slot) {
    paperwork::replaceall(MergeText, section, std::move(slot));
}
void TForm14::replace222() { paperwork::replace222(MergeText); }
void TForm14::stringreplace10(const std::string& name, const std::string& value) {
    paperwork::stringreplace10(MergeText, name, value);
}
void TForm14::StringReplace2(const std::string& token, const std::string& value) {
    paperwork::StringReplace2(MergeText, token, value);
}
void TForm14::StringReplace3(const std::string& token, const std::string& value) {
    paperwork::StringReplace3(MergeText, token, value);
}
void TForm14::StringReplace4(const std::string& token, const std::string& value, const std::string& kind) {
    paperwork::StringReplace4(MergeText, token, value, kind);
}
void TForm14::StringReplace5(const std::string& token, const std::string& value) {
    paperwork::StringReplace5(MergeText, token, value);
}
void TForm14::StringReplace6(const std::string& token, const std::string& value) {
    paperwork::StringReplace6(MergeText, token, value);
}
void TForm14::StringReplace7(const std::string& token, const std::string& value, const std::string& kind) {
    paperwork::StringReplace7(MergeText, token, value, kind);
}
// The paperwork:: prefix is essential here and in testtyp: without it the member would call itself
// without end.
int TForm14::getspaceno(const std::string& token) { return paperwork::getspaceno(token); }
bool TForm14::testtyp(const std::string& token) { return paperwork::testtyp(token); }

// Joins before clearing, so a join that throws leaves the document as it was. Unlike showJoined,
// it does not refresh the font list or the status line.
void TForm14::rtfmerge2(paperwork::RtfJoinParts parts) {
    const std::string joined = paperwork::rtfJoin(std::move(parts));
    RichEdit1->Clear();
    RichEdit1->setPlainText(false);
    RichEdit1->loadRtf(joined);
}
