/*
 * Builds the report window: a font box above the document view and a status bar below, with
 * FormShow hooked to the form's showing.
 */
#include "paperwork/text/form14.h"

#include "forms/com_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"

TForm14* Form14 = nullptr;

TForm14::TForm14(forms::TComponent* owner) : forms::TForm(owner, "TForm14", "Form14") {
    setCaption("View/Edit Report");
    const forms::layout::Builder ui(*this);
    Fontname = ui.combo(this, "Fontname", 8, 4, 160);
    RichEdit1 = ui.place<forms::TRichEdit>(this, "RichEdit1", 8, 32, 831, 600);
    StatusBar1 = ui.place<forms::TStatusBar>(this, "StatusBar1", 0, 460, 640, 20);
    // The alignment, not the position given above, keeps the bar at the form's lower edge.
    StatusBar1->setAlign(forms::TAlign::alBottom);
    OnShow = forms::handler(this, &TForm14::FormShow);
}
