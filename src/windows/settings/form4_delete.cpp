/*
 * Connects thirteen delete buttons of the settings window to one shared routine. Each click
 * handler ignores its sender and calls item_delete::fromSettings with a fixed Kind, so what gets
 * deleted from depends on which button was wired to which handler. wireDeletes makes those
 * bindings, and a click reaches none of these handlers through OnClick until it has run.
 */
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "windows/settings/form4.h"
#include "windows/settings/item_delete.h"

using item_delete::Kind;

void TForm4::Button3Click(forms::TObject*) { item_delete::fromSettings(Kind::Stock); }
void TForm4::Button38Click(forms::TObject*) { item_delete::fromSettings(Kind::Envelope); }
void TForm4::Button102Click(forms::TObject*) { item_delete::fromSettings(Kind::Media); }
void TForm4::Button62Click(forms::TObject*) { item_delete::fromSettings(Kind::Ink); }
void TForm4::Button20Click(forms::TObject*) { item_delete::fromSettings(Kind::Press); }
void TForm4::Button78Click(forms::TObject*) { item_delete::fromSettings(Kind::Film); }
void TForm4::Button81Click(forms::TObject*) { item_delete::fromSettings(Kind::PlateSize); }
void TForm4::Button14Click(forms::TObject*) { item_delete::fromSettings(Kind::Packaging); }
void TForm4::Button11Click(forms::TObject*) { item_delete::fromSettings(Kind::Delivery); }
void TForm4::Button86Click(forms::TObject*) { item_delete::fromSettings(Kind::Outwork); }
void TForm4::Button89Click(forms::TObject*) { item_delete::fromSettings(Kind::Binding); }
// The Kind has to match the list frame that holds the button: Button95 sits in GroupBox36 beside
// ListBox30, the lamination list that is left visible, so it passes Kind::Lamination.
void TForm4::Button95Click(forms::TObject*) { item_delete::fromSettings(Kind::Lamination); }
void TForm4::Button98Click(forms::TObject*) { item_delete::fromSettings(Kind::CustomProcess); }

// The page builders must have filled these button pointers first, since each line dereferences
// one. Only OnClick is set, which leaves OnExit to the handler that wireDetails binds.
void TForm4::wireDeletes() {
    Button3->OnClick = forms::handler(this, &TForm4::Button3Click);
    Button38->OnClick = forms::handler(this, &TForm4::Button38Click);
    Button102->OnClick = forms::handler(this, &TForm4::Button102Click);
    Button62->OnClick = forms::handler(this, &TForm4::Button62Click);
    Button20->OnClick = forms::handler(this, &TForm4::Button20Click);
    Button78->OnClick = forms::handler(this, &TForm4::Button78Click);
    Button81->OnClick = forms::handler(this, &TForm4::Button81Click);
    Button14->OnClick = forms::handler(this, &TForm4::Button14Click);
    Button11->OnClick = forms::handler(this, &TForm4::Button11Click);
    Button86->OnClick = forms::handler(this, &TForm4::Button86Click);
    Button89->OnClick = forms::handler(this, &TForm4::Button89Click);
    Button95->OnClick = forms::handler(this, &TForm4::Button95Click);
    Button98->OnClick = forms::handler(this, &TForm4::Button98Click);
}
