#pragma once

#include "forms/form.h"
#include "rtl/text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace testing_support {

// Every component of a window has its own name (ignoring case, as the windows' code does), and
// every control has a size and lies inside its parent's client area. Returns the number of
// controls, so that a test can tell a window that lost its controls.
inline int expectSoundControls(const forms::TForm& form) {
    std::set<std::string> names;
    int controls = 0;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        forms::TComponent* c = form.Components(i);
        if (!c->Name().empty()) {
            EXPECT_TRUE(names.insert(rtl::UpperCase(c->Name())).second) << "duplicate name " << c->Name();
        }
        auto* control = dynamic_cast<forms::TControl*>(c);
        if (!control) continue;
        ++controls;
        const std::string what = control->ClassName() + " '" + control->Name() + "' (" + control->Caption() + ")";
        EXPECT_GT(control->Width(), 0) << what;
        EXPECT_GT(control->Height(), 0) << what;
        const forms::TWinControl* parent = control->Parent();
        if (!parent) {
            ADD_FAILURE() << what << " has no parent";
            continue;
        }
        EXPECT_GE(control->Left(), 0) << what;
        EXPECT_GE(control->Top(), 0) << what;
        EXPECT_LE(control->Left() + control->Width(), parent->ClientWidth()) << what;
        EXPECT_LE(control->Top() + control->Height(), parent->ClientHeight()) << what;
    }
    return controls;
}

}  // namespace testing_support
