#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/new_sheet_fixture.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"

namespace {

class ShippingLinkTest : public jobs_test::NewSheetTest {};

// "Click here to set this" under the delivery note: the job window steps aside and the Settings
// Details window comes up in front on its Shipping tab.
TEST_F(ShippingLinkTest, TheDeliveryNoteLinkOpensTheShippingTab) {
    Form1b->Show();
    Form4->PageControl1->setActivePage(Form4->TabSheet7);
    bool jobWindowHidden = false;
    Form1b->OnHide = [&](forms::TObject*) { jobWindowHidden = true; };
    forms::TTabSheet* page = nullptr;
    forms::TForm* front = nullptr;
    bool hiddenBeforeShowing = false;
    host->onModal("Form4", [&](forms::TForm&) {
        page = Form4->PageControl1->ActivePage();
        front = forms::Screen->ActiveForm();
        hiddenBeforeShowing = jobWindowHidden;
        Form4->Button5->userClick();
    });

    Form1b->Label83->userClick();

    EXPECT_TRUE(hiddenBeforeShowing);
    EXPECT_EQ(page, Form4->TabSheet10);
    EXPECT_EQ(front, Form4);
    EXPECT_FALSE(Form4->Visible());
}

}  // namespace
