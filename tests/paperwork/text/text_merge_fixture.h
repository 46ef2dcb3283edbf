#pragma once

#include "forms/std_controls.h"
#include "paperwork/text/merge_buffer.h"
#include "program/program.h"
#include "support/scripted_host.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace paperwork_test {

// A fresh program with every window. Every "Variable Lengths" field holds 20 and the country code
// is "uk" until a test says otherwise.
class TextMergeTest : public ::testing::Test {
protected:
    TextMergeTest() {
        for (int n = 10; n <= 43; ++n) setLength(n, "20");
        for (int n = 142; n <= 157; ++n) setLength(n, "20");
        setCountry("uk");
    }

    static forms::TEdit* lengthField(int n) {
        return dynamic_cast<forms::TEdit*>(Form4->FindComponent("Edit" + std::to_string(n)));
    }
    static void setLength(int n, const std::string& text) { lengthField(n)->setText(text); }
    static void setCountry(const std::string& code) { Form1b->Label7->setCaption(code); }

    // The text after `merge` ran over a buffer holding `text`.
    template <class Merge>
    static std::string merged(const std::string& text, Merge&& merge) {
        paperwork::MergeBuffer buffer(text);
        merge(buffer);
        return buffer.text();
    }

    std::shared_ptr<testing_support::ScriptedHost> host = std::make_shared<testing_support::ScriptedHost>();
    program::Program program{host};
};

}  // namespace paperwork_test
