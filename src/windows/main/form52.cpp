/*
 * Gathers a comment and optional contact details and passes them on through the web browser. The
 * constructor lays out the fields and wires the send button; Button1Click checks the comment, has
 * jobs::feedbackLink build the address and opens it. The form closes with mrOk only if the opening
 * succeeded.
 */
#include "windows/main/form52.h"

#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "jobs/url_encoding.h"
#include "startup/run_state.h"
#include "startup/web_addresses.h"
#include "forms/web_links.h"

TForm52* Form52 = nullptr;

TForm52::TForm52(forms::TComponent* owner) : forms::TForm(owner, "TForm52", "Form52") {
    setCaption("Feedback Form");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 520, 356);

    const forms::layout::Builder ui(*this);
    constexpr int kTextWidth = 480, kFieldLeft = 130, kFieldWidth = 366;
    Label1 = ui.label(this, "Label1",
                      "If you've tried this software, we'd love to hear from you. Anything you like, dislike or", 16,
                      16, kTextWidth);
    Label2 =
        ui.label(this, "Label2", "features you'd love to see, please fill in the details below:", 16, 32, kTextWidth);
    Label3 = ui.label(this, "Label3", "Name (Optional):", 16, 0);
    Edit1 = ui.edit(this, "Edit1", kFieldLeft, 60, kFieldWidth);
    // The caption was created at top 0 with no width of its own; labelRow places it against its
    // edit, using the same row top of 60 that the edit was given.
    forms::layout::labelRow(Label3, Edit1, 60, 16, kFieldLeft);
    Label4 = ui.label(this, "Label4", "Email: (Optional):", 16, 0);
    Edit2 = ui.edit(this, "Edit2", kFieldLeft, 90, kFieldWidth);
    forms::layout::labelRow(Label4, Edit2, 90, 16, kFieldLeft);
    Label5 = ui.label(this, "Label5", "Comments*:", 16, 124);
    Label5->setFontColor(forms::clRed);
    Memo1 = ui.place<forms::TMemo>(this, "Memo1", kFieldLeft, 122, kFieldWidth, 160);
    Memo1->setScrollBars(forms::TScrollStyle::ssVertical);
    Memo1->setWordWrap(true);
    Label6 = ui.label(this, "Label6", "* Mandatory Fields", kFieldLeft, 290);
    Button1 = ui.button(this, "Button1", "Send Comments", 296, 314, 110);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 421, 314);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);
    // The tab order follows the form from top to bottom, whatever order the controls are created
    // in.
    Edit1->setTabOrder(0);
    Edit2->setTabOrder(1);
    Memo1->setTabOrder(2);
    Button1->setTabOrder(3);
    Button2->setTabOrder(4);
    wire();
}

// Only the send button needs a handler, as it may refuse to close; Button2 ends the window through
// its mrCancel.
void TForm52::wire() { Button1->OnClick = forms::handler(this, &TForm52::Button1Click); }

// A page that cannot be opened is told, and the form stays open with the user's comments.
void TForm52::Button1Click(forms::TObject*) {
    // Only a completely empty memo is refused: a single space or line break counts as a comment.
    // Name and e-mail are not checked at all.
    if (Memo1->Text().empty()) {
        forms::MessageDlg("Invalid Input for Comments.", forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    // The application title and program version travel with the user's text, so the receiver can
    // tell which program the comment is about.
    const std::string link = jobs::feedbackLink(forms::Application->Title(), startup::run().ProgramVersion,
                                                Edit1->Text(), Edit2->Text(), Memo1->Text());
    // The result decides whether the window closes: on false no modal result is set, so the typed
    // text is still there for another try.
    if (weblinks::openFeedbackPage(link, startup::web::kFeedbackPage)) setModalResult(forms::mrOk);
}
