/*
 * Constructs the job sheet window and connects its controls to their handlers. The constructor
 * runs the build steps group by group and calls wire() last, because wire() assigns through
 * control pointers that are null until those steps have set them. Most handler bodies sit in
 * sibling files by topic, and many controls share one handler.
 */
#include "windows/job/form1b.h"

#include "forms/com_controls.h"
#include "forms/handler.h"
#include "forms/std_controls.h"

#include <initializer_list>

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
    // FormCreate is reached through this assignment, so OnCreate takes effect only when it is
    // raised after this point in construction.
    OnCreate = forms::handler(this, &TForm1b::FormCreate);
    OnShow = forms::handler(this, &TForm1b::FormShow);
    OnCloseQuery = forms::handler(this, &TForm1b::FormCloseQuery);
    OnClose = forms::handler(this, &TForm1b::FormClose);
    BitBtn1->OnClick = forms::handler(this, &TForm1b::BitBtn1Click);

    Edit11->OnChange = forms::handler(this, &TForm1b::Edit11Change);
    Edit14->OnChange = forms::handler(this, &TForm1b::Edit14Change);
    Button27->OnClick = forms::handler(this, &TForm1b::Button27Click);
    ComboBox2->OnChange = forms::handler(this, &TForm1b::ComboBox2Change);
    // ComboBox2Change only fills in the cost and opens or closes the related fields; the totals
    // run when the list is left, so both events are needed.
    ComboBox2->OnExit = forms::handler(this, &TForm1b::ComboBox2Exit);
    Edit60->OnExit = forms::handler(this, &TForm1b::Edit60Exit);
    ComboBox11->OnChange = forms::handler(this, &TForm1b::ComboBox11Change);
    ComboBox11->OnExit = forms::handler(this, &TForm1b::ComboBox11Exit);
    ComboBox18->OnChange = forms::handler(this, &TForm1b::ComboBox18Change);
    Edit10->OnChange = forms::handler(this, &TForm1b::Edit10Change);

    // FormShow also calls PageControl1Change directly, so the handler must work without a page
    // change by the user.
    PageControl1->OnChange = forms::handler(this, &TForm1b::PageControl1Change);
    Button29->OnClick = forms::handler(this, &TForm1b::Button29Click);
    // Keys and picks of the user mark the sheet changed.
    for (forms::TWinControl* c : std::initializer_list<forms::TWinControl*>{
             Edit11, Edit14, Edit12, Edit13, Edit1, Edit2, Edit3, Edit15, Edit20, Edit21, Edit4, Edit5, Edit6, Edit85,
             Edit8, Edit60, Edit22, Edit50, Edit30, Edit31, Edit32, Edit33, Edit34, Edit35, Edit44, Edit45, ComboBox4,
             ComboBox5, ComboBox2, ComboBox11, ComboBox7, ComboBox9, ComboBox6, ComboBox8, ComboBox3, ComboBox18,
             Edit10, Memo2})
        c->OnKeyPress = forms::handler(this, &TForm1b::Edit11KeyPress);
    // ComboBox10 and Edit23 are kept out of the loop above because their handlers also set the
    // window to stay on top.
    ComboBox10->OnKeyPress = forms::handler(this, &TForm1b::ComboBox10KeyPress);
    Edit23->OnKeyPress = forms::handler(this, &TForm1b::Edit23KeyPress);
    // A pick with the mouse sends no key press, so the lists need OnClick as well. Edit10 belongs
    // here because it is a TComboBox despite its name.
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{ComboBox2, ComboBox11, ComboBox4, ComboBox5,
                                                                      ComboBox7, ComboBox9, ComboBox6, ComboBox8,
                                                                      ComboBox3, ComboBox18, Edit10})
        c->OnClick = forms::handler(this, &TForm1b::ComboBox4Click);
    ComboBox10->OnClick = forms::handler(this, &TForm1b::ComboBox10Click);

    // The outwork shipping lines.
    for (const OutworkLineRow& line : outworkLineRows()) {
        (this->*line.company)->OnChange = forms::handler(this, &TForm1b::ComboBox1Change);
        // Eight rows of four costs make 32 fields on one pair of handlers. The rows hold pointers
        // to members, which this-> resolves to the controls of this window.
        for (forms::TEdit* TForm1b::*cost : line.costs) {
            (this->*cost)->OnChange = forms::handler(this, &TForm1b::Edit61Change);
            (this->*cost)->OnExit = forms::handler(this, &TForm1b::Edit61Exit);
        }
    }

    // The adjustments and discounts of jobs::totalsInputs().
    for (forms::TEdit* input : {Edit30, Edit31, Edit32, Edit33, Edit34, Edit35, Edit44, Edit45})
        input->OnExit = forms::handler(this, &TForm1b::Edit30Exit);
    Edit22->OnExit = forms::handler(this, &TForm1b::Edit22Exit);
    Button10->OnClick = forms::handler(this, &TForm1b::Button10Click);
    Button9->OnClick = forms::handler(this, &TForm1b::Button9Click);
    Label68->OnClick = forms::handler(this, &TForm1b::Label68Click);
    // The first six boxes belong to quote items and the last six to job items.
    for (forms::TCheckBox* box : {CheckBox6, CheckBox7, CheckBox8, CheckBox9, CheckBox10, CheckBox11, CheckBox1,
                                  CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox12})
        box->OnClick = forms::handler(this, &TForm1b::CheckBox6Click);

    // Button8 and the seven item list buttons get no OnClick above, so their clicks depend on
    // these calls.
    wireItems();
    wireCustomer();
    wireShippingLink();
}

// The notes are written only by the job sheet totals.
void TForm1b::FormCreate(forms::TObject*) {
    // This happens once per window, not at each showing.
    Label63->setCaption("");
    Label64->setCaption("");
}
