/*
 * Gives other parts of the program one object through which to reach shared startup routines.
 * Apart from the constructor and res, the methods hold no logic: each passes its arguments
 * unchanged to the startup function of the same name and returns that function's answer. The list
 * boxes are only created here and are filled elsewhere.
 */
#include "windows/main/form1a.h"

#include "forms/layout.h"
#include "forms/std_controls.h"
#include "startup/digital_edition.h"
#include "startup/file_helpers.h"
#include "startup/job_file_check.h"
#include "startup/settings_scans.h"
#include "windows/main/form1.h"
#include "windows/main/form18.h"
#include "windows/settings/form4.h"

#include <string>

TForm1a* Form1a = nullptr;

TForm1a::TForm1a(forms::TComponent* owner) : forms::TForm(owner, "TForm1a", "Form1a") {
    setCaption("Form1a");
    const forms::layout::Builder ui(*this);
    // Addresses of the members, so that the loop can assign them: i = 2 creates ListBox4 at left 8
    // + 128 * 2 = 264.
    forms::TListBox** modeLists[] = {&ListBox2, &ListBox3, &ListBox4, &ListBox5};
    for (int i = 0; i < 4; ++i)
        *modeLists[i] = ui.place<forms::TListBox>(this, "ListBox" + std::to_string(i + 2), 8 + 128 * i, 8, 121, 97);
}

void TForm1a::res() {
    // ShowModal returns only when the welcome window closes, so the header panels are laid out
    // after that. WelcomeShown is read here but not set.
    if (Form4->ComboBox31->Text() == "Yes" && !Form1->WelcomeShown) Form18->ShowModal();
    Form1->layHeaderPanels();
}

// The startup:: prefix is essential here and in the methods below: the bare name would find the
// member itself and recurse without end.
void TForm1a::fixfile(const std::string& path) { startup::fixfile(path); }

void TForm1a::rdsetup() { startup::rdsetup(); }

bool TForm1a::checkcombo(const std::string& text, const forms::TComboBox& combo) {
    return startup::checkcombo(text, combo);
}

bool TForm1a::checklist(const std::string& value, const std::string& kind, const forms::TComboBox& combo) {
    return startup::checklist(value, kind, combo);
}

bool TForm1a::insettings(int lineNumber, const forms::TListBox& list, int index) {
    return startup::insettings(lineNumber, list, index);
}

bool TForm1a::insettings4(int lineNumber, const forms::TListBox& list, int index) {
    return startup::insettings4(lineNumber, list, index);
}

bool TForm1a::insettings3(int lineNumber, const forms::TListBox& list, int index) {
    return startup::insettings3(lineNumber, list, index);
}

bool TForm1a::insettingsonly(int lineNumber, const forms::TListBox& list, int index) {
    return startup::insettingsonly(lineNumber, list, index);
}
