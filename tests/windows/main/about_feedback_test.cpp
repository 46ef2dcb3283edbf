/*
 * Checks how text is encoded for links, which version the program reports, and what the About
 * windows and the feedback form hand to the browser. The encoding and version tests call their
 * functions directly. The window tests share a fixture that first opens a new sheet, then register
 * a handler for a modal window before clicking the menu item that shows it. The handler plays the
 * user inside the window, and the addresses collected by the host are compared afterwards.
 */
#include "forms/application.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/email_link.h"
#include "jobs/jobs_fixture.h"
#include "jobs/url_encoding.h"
#include "startup/program_version.h"
#include "startup/run_state.h"
#include "startup/web_addresses.h"
#include "windows/main/form1.h"
#include "windows/main/form5.h"
#include "windows/main/form52.h"
#include "windows/main/form68.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AddressEncoding, EveryCharacterOutsideTheUnreservedSetIsEncoded) {
    struct Case {
        std::string text;
        std::string path;  // percentEncoded
        std::string form;  // formValue
    };
    // The two encodings part only at the space: "Setup Enquiry" becomes "Setup%20Enquiry" in a
    // path and "Setup+Enquiry" in a form value. A typed "+" therefore has to become %2B, or it
    // would read back as a space.
    const Case cases[] = {
        {"", "", ""},
        {"AZaz09-._~", "AZaz09-._~", "AZaz09-._~"},
        {"Setup Enquiry", "Setup%20Enquiry", "Setup+Enquiry"},
        {"a&b=c?d#e%f+g", "a%26b%3Dc%3Fd%23e%25f%2Bg", "a%26b%3Dc%3Fd%23e%25f%2Bg"},
        {"ann@b.example", "ann%40b.example", "ann%40b.example"},
        {"x\r\ny", "x%0D%0Ay", "x%0D%0Ay"},
        // Windows-1252 text goes out as UTF-8: o with diaeresis and the euro sign.
        {"\xF6\x80", "%C3%B6%E2%82%AC", "%C3%B6%E2%82%AC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jobs::percentEncoded(c.text), c.path) << c.text;
        EXPECT_EQ(jobs::formValue(c.text), c.form) << c.text;
    }
    // With the second argument true the "@" stays as it is, which a mail address needs.
    EXPECT_EQ(jobs::percentEncoded("ann@b.example", true), "ann@b.example");
}

TEST(AddressEncoding, AMailSubjectCannotAddAHeader) {
    EXPECT_EQ(jobs::mailtoLink("a@b", "Pressvane Setup Enquiry"),
              "mailto:a@b?subject=Pressvane%20Setup%20Enquiry&body=");
    // The "&" becomes %26 and the line break %0D%0A, so "bcc=" and "Cc:" remain words of the
    // subject.
    EXPECT_EQ(jobs::mailtoLink("a@b", "x&bcc=c@d\r\nCc: e@f"),
              "mailto:a@b?subject=x%26bcc%3Dc%40d%0D%0ACc%3A%20e%40f&body=");
}

TEST(ProgramVersion, OnlyTheProgramsOwnFileCarriesTheBuildVersion) {
    EXPECT_EQ(startup::buildVersion(), "0.1.0.0");
    // An empty path would make the next check ask for the version of "", which is "".
    ASSERT_FALSE(startup::programFile().empty());
    EXPECT_EQ(startup::GetFileVersion(startup::programFile()), "0.1.0.0");
    EXPECT_EQ(startup::GetFileVersion("/"), "");
    EXPECT_EQ(startup::GetFileVersion(""), "");
    EXPECT_EQ(startup::GetFileVersion("/no/such/file"), "");
}

// The About windows and the feedback form after a new sheet has read the program's version.
class AboutFeedbackTest : public jobs_test::JobsTest {
protected:
    AboutFeedbackTest() {
        Form1->datedropdown();
        Form1->newjob();
    }
};

TEST_F(AboutFeedbackTest, AboutShowsTheEditionsWindowWithTheVersionAndItsLink) {
    struct Case {
        bool reseller;
        const char* window;
        const char* page;
    };
    const Case cases[] = {
        {false, "Form5", startup::web::kMakerPage},
        {true, "Form68", startup::web::kResellerPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        startup::run().ResellerEdition = c.reseller;
        // Fresh for each case: if the other edition's window opened, this handler would not run
        // and the text would stay empty, failing the version check.
        std::string version;
        host->onModal(c.window, [&](forms::TForm& f) {
            // Looking the controls up by name lets one handler serve both window classes.
            version = dynamic_cast<forms::TLabel*>(f.FindComponent("Label6"))->Caption();
            dynamic_cast<forms::TLabel*>(f.FindComponent("Label4"))->userClick();
            dynamic_cast<forms::TButton*>(f.FindComponent("Button1"))->userClick();
            EXPECT_EQ(f.ModalResult(), forms::mrOk);
        });
        Form1->About1->userClick();
        EXPECT_EQ(version, "Version 0.1.0.0");
        // Stops the test here, since back() on an empty list is undefined.
        ASSERT_FALSE(host->opened().empty());
        EXPECT_EQ(host->opened().back(), c.page);
    }
    EXPECT_EQ(host->opened().size(), 2u);
}

TEST_F(AboutFeedbackTest, FeedbackRefusesEmptyCommentsAndStaysOpen) {
    host->answer(forms::mrOk);
    host->onModal("Form52", [](forms::TForm& f) {
        // The refused click leaves the result at mrNone, which keeps a modal form open, so the
        // handler goes on to Button2.
        Form52->Button1->userClick();
        EXPECT_EQ(f.ModalResult(), forms::mrNone);
        Form52->Button2->userClick();
    });
    Form1->FeedbackForm1->userClick();
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{"Invalid Input for Comments."});
    EXPECT_TRUE(host->opened().empty());
}

TEST_F(AboutFeedbackTest, FeedbackOpensThePageOnceWithEachValueEncodedInItsPlace) {
    host->onModal("Form52", [](forms::TForm& f) {
        Form52->Memo1->userSetText("Great tool\r\nMore & more = better");
        Form52->Button1->userClick();
        EXPECT_EQ(f.ModalResult(), forms::mrOk);
    });
    Form1->FeedbackForm1->userClick();
    ASSERT_EQ(host->opened().size(), 1u);
    // Name and address were left blank, yet their parameters are still sent with empty values.
    EXPECT_EQ(host->opened()[0],
              std::string(startup::web::kFeedbackPage) + "?product=" + forms::Application->Title() +
                  "&version=0.1.0.0&name=&emailaddr=&comments=Great+tool%0D%0AMore+%26+more+%3D+better");
    EXPECT_EQ(forms::Application->Title(), "Pressvane");
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(host->opened()[0].rfind("https://", 0), 0u);
}

TEST_F(AboutFeedbackTest, FeedbackNameAndAddressStayInsideTheirValues) {
    host->onModal("Form52", [](forms::TForm&) {
        Form52->Edit1->userSetText("Ann & Bob");
        Form52->Edit2->userSetText("ann@b.example?x=1");
        Form52->Memo1->userSetText("ok");
        Form52->Button1->userClick();
    });
    Form1->FeedbackForm1->userClick();
    ASSERT_EQ(host->opened().size(), 1u);
    // Typed "&", "?" and "=" arrive as %26, %3F and %3D, so they cannot start another parameter.
    EXPECT_NE(host->opened()[0].find("&name=Ann+%26+Bob&emailaddr=ann%40b.example%3Fx%3D1&comments=ok"),
              std::string::npos);
}

}  // namespace
