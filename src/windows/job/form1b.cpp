#include "windows/job/form1b.h"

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
    OnCreate = [this](forms::TObject* sender) { FormCreate(sender); };
    BitBtn1->OnClick = [this](forms::TObject* sender) { BitBtn1Click(sender); };
    OnShow = [this](forms::TObject* sender) { FormShow(sender); };
    OnCloseQuery = [this](forms::TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
    OnClose = [this](forms::TObject* sender, forms::TCloseAction& action) { FormClose(sender, action); };
}

// The notes are written only by the job sheet totals.
void TForm1b::FormCreate(forms::TObject*) {
    Label63->setCaption("");
    Label64->setCaption("");
}
