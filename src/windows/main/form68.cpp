/*
 * Shows the program's version and a link in a small modal window. The shared about builder creates
 * the controls, the constructor keeps the ones it needs in fields, and wire() then attaches the
 * handlers to them.
 */
#include "windows/main/form68.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "startup/run_state.h"
#include "startup/web_addresses.h"
#include "windows/main/about_layout.h"
#include "forms/web_links.h"

TForm68* Form68 = nullptr;

TForm68::TForm68(forms::TComponent* owner) : forms::TForm(owner, "TForm68", "Form68") {
    setCaption("About Quellvane");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 360, 240);

    // Must run before wire(), which uses the stored link and button. The page given here is also
    // the one Label4Click opens, so change both together.
    const about::Controls c = about::build(*this, "Quellvane", startup::web::kResellerPage, about::Picture::Strip);
    Image1 = c.picture;
    Label4 = c.link;
    Label5 = c.name;
    Label6 = c.version;
    Button1 = c.ok;
    wire();
}

void TForm68::wire() {
    OnShow = forms::handler(this, &TForm68::FormShow);
    Label4->OnClick = forms::handler(this, &TForm68::Label4Click);
    Button1->OnClick = forms::handler(this, &TForm68::Button1Click);
}

// The version is read at each showing, so it need not be known when the window is constructed.
void TForm68::FormShow(forms::TObject*) { Label6->setCaption("Version " + startup::run().ProgramVersion); }

void TForm68::Label4Click(forms::TObject*) { weblinks::openWebPage(startup::web::kResellerPage); }

void TForm68::Button1Click(forms::TObject*) { setModalResult(forms::mrOk); }
