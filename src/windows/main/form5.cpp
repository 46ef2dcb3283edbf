/*
 * Shows the product name, version and web link in a modal window. The shared about::build creates
 * the controls, and the form keeps pointers to those it needs later.
 */
#include "windows/main/form5.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "startup/run_state.h"
#include "startup/web_addresses.h"
#include "windows/main/about_layout.h"
#include "forms/web_links.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(forms::TComponent* owner) : forms::TForm(owner, "TForm5", "Form5") {
    setCaption("About this Software");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 360, 240);

    // The members are null until they are copied from this result, so wire, which uses Label4 and
    // Button1, has to come last.
    const about::Controls c = about::build(*this, "Pressvane", startup::web::kMakerPage, about::Picture::Square);
    Image1 = c.picture;
    Label4 = c.link;
    Label5 = c.name;
    Label6 = c.version;
    Button1 = c.ok;
    wire();
}

void TForm5::wire() {
    OnShow = forms::handler(this, &TForm5::FormShow);
    Label4->OnClick = forms::handler(this, &TForm5::Label4Click);
    Button1->OnClick = forms::handler(this, &TForm5::Button1Click);
}

// Filled in at each showing, so the label follows the ProgramVersion held in the run state at that
// moment.
void TForm5::FormShow(forms::TObject*) { Label6->setCaption("Version " + startup::run().ProgramVersion); }

void TForm5::Label4Click(forms::TObject*) { weblinks::openWebPage(startup::web::kMakerPage); }

void TForm5::Button1Click(forms::TObject*) { setModalResult(forms::mrOk); }
