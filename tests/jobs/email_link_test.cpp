/*
 * Checks how an address becomes a mail link and what the e-mail action does with it. The first
 * test calls mailtoLink directly; the other two type into Form1b's Edit6, run jobs::email() and
 * read from the host what was opened or asked.
 */
#include "jobs/email_link.h"
#include "forms/com_controls.h"
#include "jobs_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using EmailLinkTest = jobs_test::JobsTest;

TEST(EmailLink, EveryCharacterThatCouldAddAHeaderIsEncoded) {
    struct Case {
        std::string address;
        std::string link;
    };
    // The at sign stays plain. A percent sign is itself encoded, so x%20 becomes x%2520, and the
    // single byte F6 goes out as its UTF-8 pair, %C3%B6.
    const Case cases[] = {
        {"ann.smith@acme.example", "mailto:ann.smith@acme.example?subject=&body="},
        {"@", "mailto:@?subject=&body="},
        {" ann@acme.example ", "mailto:%20ann@acme.example%20?subject=&body="},
        {"a@b?bcc=c@d", "mailto:a@b%3Fbcc%3Dc@d?subject=&body="},
        {"a@b\r\nBcc: c@d", "mailto:a@b%0D%0ABcc%3A%20c@d?subject=&body="},
        {"a@b&body=x%20", "mailto:a@b%26body%3Dx%2520?subject=&body="},
        {"Z\xF6"
         "e@b",
         "mailto:Z%C3%B6e@b?subject=&body="},
    };
    for (const Case& c : cases) EXPECT_EQ(jobs::mailtoLink(c.address), c.link) << c.address;
}

TEST_F(EmailLinkTest, AnAddressIsOpenedThroughTheHost) {
    Form1b->Edit6->setText("ann@acme.example");
    jobs::email();
    ASSERT_EQ(host->opened().size(), 1u);
    EXPECT_EQ(host->opened()[0], "mailto:ann@acme.example?subject=&body=");
    EXPECT_TRUE(newBoxTexts().empty());
}

TEST_F(EmailLinkTest, AnAddressWithoutAtSignIsRefusedOnTheGeneralPage) {
    for (const char* address : {"", "ann.acme.example"}) {
        Form1b->Edit6->setText(address);
        // Starts on another page, so the check for TabSheet1 proves that the refusal switched
        // back.
        Form1b->PageControl1->setActivePage(Form1b->TabSheet3);
        host->answer(forms::mrOk);
        jobs::email();
        EXPECT_EQ(host->boxes().back().request.text, "Please enter a valid Email Address");
        EXPECT_EQ(Form1b->PageControl1->ActivePage(), Form1b->TabSheet1);
        EXPECT_EQ(Form1b->ActiveControl(), Form1b->Edit6);
    }
    EXPECT_TRUE(host->opened().empty());
}

}  // namespace
