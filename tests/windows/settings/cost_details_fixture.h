#pragma once

#include "settings_details_fixture.h"
#include "windows/settings/form9.h"

#include <functional>
#include <string>

namespace settings_test {

// The default data folder; the Cost Details window opens through the main menu and a test scripts
// what the user does while it is shown.
class CostDetailsTest : public SettingsDetailsTest {
protected:
    void whileCostsShown(std::function<void(TForm9&)> script) {
        host->onModal("Form9", [script = std::move(script)](forms::TForm& f) { script(dynamic_cast<TForm9&>(f)); });
    }
    static void pressCostsCancel(TForm9& f) { f.setModalResult(forms::mrCancel); }
    bool asked(const std::string& text) const {
        for (const std::string& t : newBoxTexts())
            if (t == text) return true;
        return false;
    }
};

}  // namespace settings_test
