#include "forms/component.h"
#include "forms/form.h"
#include "program/program.h"
#include "rtl/file_system.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One line a component, in creation order: class, name, parent, bounds, visible, enabled and text.
// The window's own line comes first.
std::string describe(const forms::TForm& form) {
    std::ostringstream out;
    const auto line = [&out](const forms::TComponent& c) {
        out << c.ClassName() << ' ' << (c.Name().empty() ? "-" : c.Name());
        if (const auto* control = dynamic_cast<const forms::TControl*>(&c)) {
            const forms::TWinControl* parent = control->Parent();
            out << " in " << (parent ? (parent->Name().empty() ? "-" : parent->Name()) : "none") << " at "
                << control->Left() << ',' << control->Top() << ' ' << control->Width() << 'x' << control->Height()
                << (control->Visible() ? "" : " hidden") << (control->Enabled() ? "" : " disabled") << " \""
                << control->Text() << '"';
        }
        out << '\n';
    };
    line(form);
    for (int i = 0; i < form.ComponentCount(); ++i) line(*form.Components(i));
    return out.str();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

// Reports the differing lines one by one (the first twenty), not two texts of a thousand lines.
void expectSameLines(const std::string& window, const std::string& golden, const std::string& now) {
    const std::vector<std::string> want = lines(golden), got = lines(now);
    int reported = 0;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()) && reported < 20; ++i) {
        const std::string w = i < want.size() ? want[i] : "(none)", g = i < got.size() ? got[i] : "(none)";
        if (w == g) continue;
        ADD_FAILURE() << window << " line " << i + 1 << "\n  golden: " << w << "\n  now:    " << g;
        ++reported;
    }
}

// Every window of the program, as it stands once built, against its golden description in
// tests/fixtures/window_geometry. Moving construction code must not move a control by a pixel.
// PRESSVANE_UPDATE_GOLDEN=1 rewrites the descriptions instead.
TEST(WindowGeometryTest, EveryControlOfEveryWindowKeepsItsPlaceAndText) {
    program::Program program(std::make_shared<testing_support::ScriptedHost>());
    const std::string folder = std::string(PRESSVANE_FIXTURES) + "/window_geometry/";
    const bool update = std::getenv("PRESSVANE_UPDATE_GOLDEN") != nullptr;
    int compared = 0;
    for (const forms::TForm* form : program.app().forms()) {
        const std::string path = folder + form->Name() + ".txt";
        const std::string now = describe(*form);
        if (update) {
            std::ofstream(path, std::ios::binary) << now;
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << "no golden description " << path;
        std::ostringstream golden;
        golden << in.rdbuf();
        expectSameLines(form->Name(), golden.str(), now);
        ++compared;
    }
    if (!update) {
        EXPECT_EQ(compared, static_cast<int>(program.app().forms().size()));
    }
}

}  // namespace
