#include "windows/job/form1b.h"

#include "forms/handler.h"
#include "forms/std_controls.h"

TForm1b* Form1b = nullptr;

TForm1b::TForm1b(forms::TComponent* owner) : forms::TForm(owner, "TForm1b", "Form1b") {
    buildFrame();
    buildGeneralGroup();
    buildCustomerGroup();
    buildItemsGroup();
    buildDeliveryGroup();
    buildPriceGroup();
    buildMoreDetailsPage();
    buildSlotHolders();
    buildCostingPage();
    buildShippingPage();
    wire();
}

void TForm1b::wire() {
    OnCreate = forms::handler(this, &TForm1b::FormCreate);
    OnShow = forms::handler(this, &TForm1b::FormShow);
    OnCloseQuery = forms::handler(this, &TForm1b::FormCloseQuery);
    OnClose = forms::handler(this, &TForm1b::FormClose);
    BitBtn1->OnClick = forms::handler(this, &TForm1b::BitBtn1Click);

    Edit11->OnChange = forms::handler(this, &TForm1b::Edit11Change);
    Edit14->OnChange = forms::handler(this, &TForm1b::Edit14Change);
    Button27->OnClick = forms::handler(this, &TForm1b::Button27Click);
    ComboBox2->OnChange = forms::handler(this, &TForm1b::ComboBox2Change);
    ComboBox2->OnExit = forms::handler(this, &TForm1b::ComboBox2Exit);
    Edit60->OnExit = forms::handler(this, &TForm1b::Edit60Exit);
    ComboBox11->OnChange = forms::handler(this, &TForm1b::ComboBox11Change);
    ComboBox11->OnExit = forms::handler(this, &TForm1b::ComboBox11Exit);
    ComboBox18->OnChange = forms::handler(this, &TForm1b::ComboBox18Change);
    Edit10->OnChange = forms::handler(this, &TForm1b::Edit10Change);
}

// The notes are written only by the job sheet totals.
void TForm1b::FormCreate(forms::TObject*) {
    Label63->setCaption("");
    Label64->setCaption("");
}
