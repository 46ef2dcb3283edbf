/*
 * Connects the Delete buttons of the cost grids to one shared delete command. A click reaches its
 * own small handler, which passes on only the kind of list; the sender is ignored, and the command
 * works out the rest from the kind.
 */
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_delete.h"

using item_delete::Kind;

// The kind alone decides which list loses an item, so each pairing has to match the grid that the
// button belongs to. Button15, for example, passes Stock and goes with Button13 and Button14,
// which add and edit on StringGrid2.
void TForm9::Button3Click(forms::TObject*) { item_delete::fromCosts(Kind::Media); }
void TForm9::Button6Click(forms::TObject*) { item_delete::fromCosts(Kind::Press); }
void TForm9::Button12Click(forms::TObject*) { item_delete::fromCosts(Kind::Envelope); }
void TForm9::Button15Click(forms::TObject*) { item_delete::fromCosts(Kind::Stock); }
void TForm9::Button18Click(forms::TObject*) { item_delete::fromCosts(Kind::Film); }
void TForm9::Button21Click(forms::TObject*) { item_delete::fromCosts(Kind::PlateSize); }
void TForm9::Button23Click(forms::TObject*) { item_delete::fromCosts(Kind::Ink); }
void TForm9::Button26Click(forms::TObject*) { item_delete::fromCosts(Kind::Packaging); }
void TForm9::Button30Click(forms::TObject*) { item_delete::fromCosts(Kind::Delivery); }
void TForm9::Button33Click(forms::TObject*) { item_delete::fromCosts(Kind::Binding); }
void TForm9::Button36Click(forms::TObject*) { item_delete::fromCosts(Kind::Outwork); }
void TForm9::Button39Click(forms::TObject*) { item_delete::fromCosts(Kind::Lamination); }
void TForm9::Button42Click(forms::TObject*) { item_delete::fromCosts(Kind::CustomProcess); }

// The button pointers start as null and are used here without a test, so this may run only once
// the pages and lists are built; the constructor calls it last.
void TForm9::wireDeletes() {
    Button3->OnClick = forms::handler(this, &TForm9::Button3Click);
    Button6->OnClick = forms::handler(this, &TForm9::Button6Click);
    Button12->OnClick = forms::handler(this, &TForm9::Button12Click);
    Button15->OnClick = forms::handler(this, &TForm9::Button15Click);
    Button18->OnClick = forms::handler(this, &TForm9::Button18Click);
    Button21->OnClick = forms::handler(this, &TForm9::Button21Click);
    Button23->OnClick = forms::handler(this, &TForm9::Button23Click);
    Button26->OnClick = forms::handler(this, &TForm9::Button26Click);
    Button30->OnClick = forms::handler(this, &TForm9::Button30Click);
    Button33->OnClick = forms::handler(this, &TForm9::Button33Click);
    Button36->OnClick = forms::handler(this, &TForm9::Button36Click);
    Button39->OnClick = forms::handler(this, &TForm9::Button39Click);
    Button42->OnClick = forms::handler(this, &TForm9::Button42Click);
}
