/*
 * Shows the welcome window through a scripted host and checks its captions, visibility and
 * positions. Tests first set what the window draws on: settings controls on Form4, the country
 * code in Form1b's Label7, the run state and an edition marker file. They then call show(), which
 * runs the test's clicks while the window is up and closes it. The controls keep their last state,
 * so expectations can follow the close. Several tests show the same window repeatedly, so every
 * showing has to work from current settings and not from what the last one left.
 */
#include "windows/main/form18.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/jobs_fixture.h"
#include "startup/run_state.h"
#include "startup/settings_load.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/main/form1a.h"
#include "windows/main/form29.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

enum class Edition { Pressvane, Digivane, Quellvane };

// The welcome window over a new installation's settings, preset for New Zealand.
class WelcomeTest : public jobs_test::JobsTest {
protected:
    // The stray blanks matter: the greeting test expects them gone, so " $ " has to appear as '$'
    // and "15 " as 15%.
    WelcomeTest() {
        Form1b->Label7->setCaption("nz");
        Form4->Edit141->setText(" $ ");
        Form4->Edit7->setText("Goods and Services Tax ");
        Form4->Edit8->setText(" GST");
        Form4->Edit9->setText("15 ");
        Form4->ComboBox32->setText("Metric");
    }

    // Quellvane runs with the digital marker as well as its own flag.
    void runAs(Edition edition) {
        // The marker is written but not removed here, so a test that runs several editions has to
        // start with Pressvane. The reseller flag, by contrast, is assigned on every call and goes
        // back to false by itself.
        if (edition != Edition::Pressvane) writeBytes(configFolder() + "/sys-dll2689.dat", "");
        startup::run().ResellerEdition = edition == Edition::Quellvane;
    }

    // Shows the window modally; the script runs on it while it is up, then it is closed.
    void show(const std::function<void()>& whileShown = {}) {
        // The script must be registered before ShowModal, which returns only once the window has
        // closed.
        host->onModal("Form18", [whileShown](forms::TForm& f) {
            if (whileShown) whileShown();
            // A script that has already set a modal result is left alone; otherwise Button2 closes
            // the window, so its close handling runs as it would for a user.
            if (f.ModalResult() == forms::mrNone) Form18->Button2->userClick();
        });
        Form18->ShowModal();
    }

    // These four go together for the codes "uss" and "uks". The reseller edition differs: it keeps
    // Label30 and hides the other three.
    static std::vector<forms::TLabel*> hiddenLines() {
        return {Form18->Label30, Form18->Label31, Form18->Label33, Form18->Label34};
    }
};

TEST_F(WelcomeTest, TheGreetingNamesTheEditionAndTheTrimmedPresets) {
    struct Case {
        Edition edition;
        const char* greeting;
    };
    const Case cases[] = {
        {Edition::Pressvane, "Thank you for downloading Pressvane. This version has been preset for New Zealand"},
        {Edition::Digivane, "Thank you for downloading Digivane. This version has been preset for New Zealand"},
        {Edition::Quellvane, "Thank you for downloading Quellvane. This version has been preset for New Zealand"},
    };
    for (const Case& c : cases) {
        runAs(c.edition);
        show();
        EXPECT_EQ(Form18->Label29->Caption(), c.greeting);
        EXPECT_EQ(Form18->Label30->Caption(),
                  "with a currency prefix of '$' and Goods and Services Tax (GST) set at 15%.");
    }
}

TEST_F(WelcomeTest, EveryCountryCodeNamesItsCountry) {
    // "al" gives a date format phrase in place of a country, and the unknown code "xx" falls back
    // to United States. No edition is set, so the greeting names Pressvane.
    const std::pair<const char*, const char*> cases[] = {
        {"uk", "United Kingdom"}, {"ca", "Canada"},         {"sa", "South Africa"},
        {"au", "Australia"},      {"nz", "New Zealand"},    {"al", "the Year/Month/Day format date and"},
        {"us", "United States"},  {"uss", "United States"}, {"xx", "United States"},
    };
    for (const auto& [code, country] : cases) {
        Form1b->Label7->setCaption(code);
        show();
        EXPECT_EQ(Form18->Label29->Caption(),
                  std::string("Thank you for downloading Pressvane. This version has been preset for ") + country);
    }
}

TEST_F(WelcomeTest, TheUnitsLineOffersTheOtherSystem) {
    Form4->ComboBox32->setText("Imperial");
    show();
    EXPECT_EQ(Form18->Label31->Caption(),
              "Please note this copy is setup for Imperial Units. If you need a version with Metric Units, please "
              "download a Metric");
    // Swapping the setting must swap both names and also the article before the last word: "a
    // Metric", but "an Imperial".
    Form4->ComboBox32->setText("Metric");
    show();
    EXPECT_EQ(Form18->Label31->Caption(),
              "Please note this copy is setup for Metric Units. If you need a version with Imperial Units, please "
              "download an Imperial");
}

TEST_F(WelcomeTest, ReportLinksShowTheTitlesOfThePrintItems) {
    forms::TMenuItem* items[] = {Form1->pep1, Form1->pep2, Form1->pep3, Form1->pep4,  Form1->pep5,  Form1->pep6,
                                 Form1->pep7, Form1->pep8, Form1->pep9, Form1->pep10, Form1->pep11, Form1->pep12};
    // With all twelve items hidden, the count reads "none" and the first link is empty, since
    // nothing stands between "Print/Edit " and "...".
    for (forms::TMenuItem* item : items) {
        item->setCaption("Print/Edit ...");
        item->setVisible(false);
    }
    show();
    EXPECT_EQ(Form18->Label6->Caption(), "There are none different reports already setup");
    EXPECT_EQ(Form18->Label8->Caption(), "");

    const char* titles[] = {"Quote", "Job Sheet", "Invoice"};
    // A link shows the item's caption without its prefix and dots: "Print/Edit Job Sheet..."
    // becomes "Job Sheet". Three visible items make the count read "three", in words.
    for (int i = 0; i < 3; ++i) {
        items[i]->setCaption(std::string("Print/Edit ") + titles[i] + "...");
        items[i]->setVisible(true);
    }
    show();
    EXPECT_EQ(Form18->Label6->Caption(), "There are three different reports already setup");
    EXPECT_EQ(Form18->Label8->Caption(), "Quote");
    EXPECT_EQ(Form18->Label15->Caption(), "Job Sheet");
    EXPECT_EQ(Form18->Label10->Caption(), "Invoice");
    EXPECT_TRUE(Form18->Label32->Visible());
}

TEST_F(WelcomeTest, TheDigitalEditionHasNoLinksForSlotsSevenAndEight) {
    runAs(Edition::Digivane);
    show();
    EXPECT_FALSE(Form18->Label28->Visible());
    EXPECT_FALSE(Form18->Label32->Visible());
    EXPECT_TRUE(Form18->Label9->Visible());
}

TEST_F(WelcomeTest, TheResellerEditionHasItsOwnHeadingStripAndSupportAddress) {
    runAs(Edition::Quellvane);
    // The click has to happen inside the script, while the window is up; the mail address it
    // opened is checked afterwards from the host's record.
    show([] { Form18->Label25->userClick(); });
    EXPECT_EQ(Form18->Caption(), "Welcome to  Quellvane");
    EXPECT_EQ(Form18->Label1->Caption(), "Welcome to  Quellvane");
    for (forms::TControl* c : {Form18->Label31, Form18->Label33, Form18->Label34}) EXPECT_FALSE(c->Visible());
    EXPECT_TRUE(Form18->Label30->Visible());
    EXPECT_TRUE(Form18->Image1->Visible());
    // Positions are absolute here, so they must hold whatever layout the window had before.
    EXPECT_EQ(Form18->Label1->Top(), 50);
    EXPECT_EQ(Form18->Label29->Top(), 80);
    EXPECT_EQ(Form18->Label30->Top(), 96);
    EXPECT_EQ(Form18->Label25->Caption(), Form18->supportAddress());
    ASSERT_EQ(host->opened().size(), 1u);
    EXPECT_EQ(host->opened()[0],
              "mailto:" + Form18->supportAddress() + "?subject=%20Quellvane%20Setup%20Enquiry&body=");
}

TEST_F(WelcomeTest, TheSupportMailNamesTheEditionInItsSubject) {
    struct Case {
        Edition edition;
        const char* subject;
    };
    const Case cases[] = {
        {Edition::Pressvane, "Pressvane%20Setup%20Enquiry"},
        {Edition::Digivane, "Digivane%20Setup%20Enquiry"},
        {Edition::Quellvane, "%20Quellvane%20Setup%20Enquiry"},
    };
    // The host's record grows over the three rounds, so comparing the whole list also proves that
    // each click opened exactly one message. The address is read inside the loop, under the
    // edition of that round.
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        runAs(c.edition);
        show([] { Form18->Label25->userClick(); });
        expected.push_back("mailto:" + Form18->supportAddress() + "?subject=" + c.subject + "&body=");
    }
    EXPECT_EQ(host->opened(), expected);
}

TEST_F(WelcomeTest, CountriesWithoutPresetLinesCloseUpTheWindowOnce) {
    show();
    // The full layout is measured after a first showing with "nz", which keeps the preset lines.
    const int height = Form18->Height();
    const int memoTop = Form18->Memo1->Top(), buttonTop = Form18->Button2->Top(), boxTop = Form18->Shape2->Top();
    const int greetingTop = Form18->Label29->Top(), linkTop = Form18->Label26->Top();
    // Three showings in a row must each end 32 below the full height. If the window closed up from
    // its current layout, the second would be at 64 and the third at 96.
    for (const char* code : {"uss", "uks", "uss"}) {
        SCOPED_TRACE(code);
        Form1b->Label7->setCaption(code);
        show();
        for (forms::TLabel* l : hiddenLines()) EXPECT_FALSE(l->Visible());
        EXPECT_EQ(Form18->Height(), height - 32);
        EXPECT_EQ(Form18->Memo1->Top(), memoTop - 32);
        EXPECT_EQ(Form18->Button2->Top(), buttonTop - 32);
        EXPECT_EQ(Form18->Shape2->Top(), boxTop - 32);
        EXPECT_EQ(Form18->Label26->Top(), linkTop - 32);
        EXPECT_EQ(Form18->Label29->Top(), greetingTop);
    }
    // "us" gets the same greeting as "uss" but keeps its lines, so the window has to open up again
    // to its full height.
    Form1b->Label7->setCaption("us");
    show();
    for (forms::TLabel* l : hiddenLines()) EXPECT_TRUE(l->Visible());
    EXPECT_EQ(Form18->Height(), height);
    EXPECT_EQ(Form18->Memo1->Top(), memoTop);
}

TEST_F(WelcomeTest, OnlyALargeScreenFontIsWarnedOf) {
    for (int dpi : {96, 100}) {
        startup::run().ScreenDpi = dpi;
        show();
    }
    EXPECT_TRUE(newBoxTexts().empty());
    startup::run().ScreenDpi = 120;
    // The answer is queued first because the warning box comes up during show() and needs a reply
    // before the window can go on.
    host->answer(forms::mrOk);
    show();
    ASSERT_EQ(newBoxTexts().size(), 1u);
    const std::string text = newBoxTexts()[0];
    const std::string first =
        "The font size on your computer is currently set to 120dpi which will cause problems with the display of "
        "this software product.\n\r\n\r";
    EXPECT_EQ(text.substr(0, first.size()), first);
    EXPECT_NE(text.find("display scaling"), std::string::npos);
    EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtError);
}

TEST_F(WelcomeTest, CloseStoresDontShowAgainOnlyWhenTicked) {
    Form4->ComboBox31->setText("Yes");
    show();
    startup::settingsread();
    EXPECT_EQ(Form4->ComboBox31->Text(), "Yes");

    show([] { Form18->CheckBox1->userToggle(); });
    EXPECT_EQ(Form4->ComboBox31->Text(), "No");
    // Putting "Yes" back by hand and reading the settings again shows that "No" was really stored
    // and not just placed in the control.
    Form4->ComboBox31->setText("Yes");
    startup::settingsread();
    EXPECT_EQ(Form4->ComboBox31->Text(), "No");
}

TEST_F(WelcomeTest, TheRefreshShowsTheWindowOncePerRunAndThePointerOverItCounts) {
    Form4->ComboBox31->setText("Yes");
    Form1->WelcomeShown = false;
    show([] { Form18->userMouseMove(0, 10, 20); });
    EXPECT_EQ(Form1->LastPointerY, 100);
    EXPECT_TRUE(Form1->WelcomeShown);
    Form1a->res();  // would fail on the unscripted window if it showed again
    EXPECT_TRUE(host->allAnswersUsed());
}

TEST_F(WelcomeTest, NextJobNumberLinkChecksThroughItsWindow) {
    // This answers the message box that Button1 raises for "12a". The window then stays open with
    // mrNone, so Button2 is needed to close it and let the outer script finish.
    host->answer(forms::mrOk);
    host->onModal("Form29", [](forms::TForm& f) {
        Form29->Edit1->userSetText("12a");
        Form29->Button1->userClick();
        EXPECT_EQ(f.ModalResult(), forms::mrNone);
        Form29->Button2->userClick();
    });
    show([] { Form18->Label14->userClick(); });
    ASSERT_EQ(newBoxTexts().size(), 1u);
    EXPECT_EQ(newBoxTexts()[0], "Invalid Input for Next Available Number, this must contain numbers only");
}

// "Import Address Book" opens the address book import window; Cancel there imports nothing.
TEST_F(WelcomeTest, TheImportLinkOpensTheAddressBookImport) {
    // The flag proves that the window's script ran; without it, a link that did nothing would pass
    // too.
    bool opened = false;
    host->onModal("Form25", [&](forms::TForm& f) {
        opened = true;
        f.setModalResult(forms::mrCancel);
    });
    show([] { Form18->Label13->userClick(); });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(newBoxTexts().empty());
}

TEST_F(WelcomeTest, TheLinksShowTheHandCursorAndTheProductLinkOpensItsPage) {
    for (forms::TLabel* l : {Form18->Label13, Form18->Label14, Form18->Label8, Form18->Label32, Form18->Label12,
                             Form18->Label25, Form18->Label34})
        EXPECT_EQ(l->Cursor(), forms::TCursor::crHandPoint) << l->Name();
    show([] { Form18->Label34->userClick(); });
    ASSERT_EQ(host->opened().size(), 1u);
    EXPECT_EQ(host->opened()[0], Form18->Label34->Caption());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(host->opened()[0].rfind("https://", 0), 0u);
}

}  // namespace
