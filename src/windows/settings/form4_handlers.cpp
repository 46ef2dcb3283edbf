// The change handlers of the Settings Details window and their bindings: every change marks the
// settings changed, and the default combos that the Cost Details window shows as well are copied
// there.
#include "windows/settings/form4.h"

#include "forms/handler.h"
#include "forms/std_controls.h"
#include "rtl/text.h"
#include "startup/run_state.h"
#include "windows/settings/form9.h"

#include <string>
#include <vector>

namespace {

// The fields whose change only marks the settings changed: the single fields, the variable
// lengths (Edit11's handler serves Edit142 to Edit157 too), the coverages, margins, drill height,
// bleed, company details and the business-card size.
std::vector<std::string> plainFields() {
    // Names are collected instead of pointers because wireDetails looks each one up with
    // FindComponent, so an entry must equal the name given to the control when it was built. Edit8
    // and ComboBox32, for example, are absent because they have handlers of their own.
    std::vector<std::string> names = {"Edit1",      "Edit3",      "Edit4",      "Edit6",      "Edit7",     "Edit9",
                                      "Edit45",     "Edit46",     "Edit141",    "Edit170",    "Edit44",    "ComboBox29",
                                      "ComboBox30", "ComboBox31", "ComboBox46", "ComboBox27", "ComboBox51"};
    for (int n = 10; n <= 43; ++n) names.push_back("Edit" + rtl::IntToStr(n));
    for (int n = 137; n <= 140; ++n) names.push_back("Edit" + rtl::IntToStr(n));
    // Edit170 is already in the literal list, so it is skipped to keep each name single. Together
    // with Edit141 from that list and the loop before, Edit137 to Edit174 are covered without a
    // gap.
    for (int n = 142; n <= 174; ++n)
        if (n != 170) names.push_back("Edit" + rtl::IntToStr(n));
    return names;
}

// The default combos without a handler of their own, and the shipping page's tax choices; they
// share the press default's handler.
constexpr const char* kPressDefaultSharers[] = {
    "ComboBox1",  "ComboBox4",  "ComboBox6",  "ComboBox8",  "ComboBox9",  "ComboBox11", "ComboBox13", "ComboBox14",
    "ComboBox15", "ComboBox16", "ComboBox17", "ComboBox18", "ComboBox19", "ComboBox21", "ComboBox22", "ComboBox23",
    "ComboBox24", "ComboBox25", "ComboBox26", "ComboBox28", "ComboBox36", "ComboBox37", "ComboBox38", "ComboBox39",
    "ComboBox40", "ComboBox41", "ComboBox42", "ComboBox43", "ComboBox44", "ComboBox45"};

// The media list's Add button keeps its own exit handler.
bool sharesPressExit(const forms::TButton* b, const TForm4& f) {
    // A button counts when its parent is a group box, as with the Add, Edit and Delete buttons of
    // the list frames. Button75 lies directly on TabSheet8, so the cast gives null and it is left
    // out.
    return b != f.Button100 && dynamic_cast<const forms::TGroupBox*>(b->Parent()) != nullptr;
}

}  // namespace

// Needs the pages built first: many controls are reached through their member pointers, the rest
// by name or by walking the components, and a control created later gets no handler. The groups do
// not compete for the same event: Edit4, for instance, gets OnExit here and OnChange from the
// plain list.
void TForm4::wireDetails() {
    OnShow = forms::handler(this, &TForm4::FormShow);
    OnClose = forms::handler(this, &TForm4::FormClose);
    Button4->OnClick = forms::handler(this, &TForm4::Button4Click);
    RadioButton1->OnClick = forms::handler(this, &TForm4::RadioButton1Click);
    RadioButton2->OnClick = forms::handler(this, &TForm4::RadioButton2Click);
    RadioButton3->OnClick = forms::handler(this, &TForm4::RadioButton3Click);
    ComboBox32->OnChange = forms::handler(this, &TForm4::ComboBox32Change);
    ComboBox53->OnChange = forms::handler(this, &TForm4::ComboBox53Change);
    ComboBox47->OnChange = forms::handler(this, &TForm4::ComboBox47Change);
    Edit8->OnChange = forms::handler(this, &TForm4::Edit8Change);
    Edit4->OnExit = forms::handler(this, &TForm4::Edit4Exit);

    for (const std::string& name : plainFields()) {
        forms::TComponent* c = FindComponent(name);
        // A null result or a control of another type fails both casts and is passed over silently,
        // so a misspelt entry shows up only as a change that is not recorded.
        if (auto* e = dynamic_cast<forms::TEdit*>(c)) e->OnChange = forms::handler(this, &TForm4::settingChanged);
        if (auto* b = dynamic_cast<forms::TComboBox*>(c)) b->OnChange = forms::handler(this, &TForm4::settingChanged);
    }

    ComboBox5->OnChange = forms::handler(this, &TForm4::ComboBox5Change);
    // The shared handler ignores its sender: a change in ComboBox21, say, marks the settings
    // changed and copies the text of ComboBox5, not of ComboBox21, to Form9.
    for (const char* name : kPressDefaultSharers)
        if (auto* b = dynamic_cast<forms::TComboBox*>(FindComponent(name)))
            b->OnChange = forms::handler(this, &TForm4::ComboBox5Change);
    // Leaving a frame button counts as a change as well: while tracking() holds, moving the focus
    // off Button18 sets SettingsChanged even if nothing was edited.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* b = dynamic_cast<forms::TButton*>(Components(i)); b && sharesPressExit(b, *this))
            b->OnExit = forms::handler(this, &TForm4::ComboBox5Change);

    ComboBox33->OnChange = forms::handler(this, &TForm4::ComboBox33Change);
    ComboBox34->OnChange = forms::handler(this, &TForm4::ComboBox34Change);
    ComboBox10->OnChange = forms::handler(this, &TForm4::ComboBox10Change);
    ComboBox20->OnChange = forms::handler(this, &TForm4::ComboBox20Change);
    ComboBox12->OnChange = forms::handler(this, &TForm4::ComboBox12Change);
    ComboBox54->OnChange = forms::handler(this, &TForm4::ComboBox12Change);
    ComboBox49->OnChange = forms::handler(this, &TForm4::ComboBox49Change);
    ComboBox48->OnChange = forms::handler(this, &TForm4::ComboBox48Change);
    ComboBox2->OnChange = forms::handler(this, &TForm4::ComboBox2Change);
    ComboBox52->OnChange = forms::handler(this, &TForm4::ComboBox2Change);
    ComboBox3->OnChange = forms::handler(this, &TForm4::ComboBox3Change);
    ComboBox7->OnChange = forms::handler(this, &TForm4::ComboBox7Change);
}

// While tracking() is false a change leaves the flag as it was. The handler can set the flag but
// does not clear it.
void TForm4::settingChanged(forms::TObject*) {
    if (tracking()) startup::run().SettingsChanged = true;
}

// While tracking() is false neither the flag nor the other window is touched. A null target means
// there is no combo to update, as for ComboBox7, and then just the flag is set.
void TForm4::mirror(const forms::TComboBox* from, forms::TComboBox* into) {
    if (!tracking()) return;
    startup::run().SettingsChanged = true;
    if (into) into->setText(from->Text());
}

// Form9 must exist whenever one of these mirroring handlers runs, because the target argument is
// read through it before mirror gets to test tracking(). ComboBox7Change passes null and does not
// need it.
void TForm4::ComboBox5Change(forms::TObject*) { mirror(ComboBox5, Form9->ComboBox4); }
void TForm4::ComboBox33Change(forms::TObject*) { mirror(ComboBox33, Form9->ComboBox2); }
void TForm4::ComboBox34Change(forms::TObject*) { mirror(ComboBox34, Form9->ComboBox1); }
void TForm4::ComboBox10Change(forms::TObject*) { mirror(ComboBox10, Form9->ComboBox5); }
void TForm4::ComboBox20Change(forms::TObject*) { mirror(ComboBox20, Form9->ComboBox3); }
void TForm4::ComboBox12Change(forms::TObject*) { mirror(ComboBox12, Form9->ComboBox6); }
void TForm4::ComboBox49Change(forms::TObject*) { mirror(ComboBox49, Form9->ComboBox7); }
void TForm4::ComboBox48Change(forms::TObject*) { mirror(ComboBox48, Form9->ComboBox10); }
void TForm4::ComboBox2Change(forms::TObject*) { mirror(ComboBox2, Form9->ComboBox8); }
void TForm4::ComboBox3Change(forms::TObject*) { mirror(ComboBox3, Form9->ComboBox9); }
void TForm4::ComboBox7Change(forms::TObject*) { mirror(ComboBox7, nullptr); }
void TForm4::Edit4Exit(forms::TObject*) {}
