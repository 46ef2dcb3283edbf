#pragma once

#include "forms/application.h"
#include "forms/std_controls.h"
#include "guided_fixture.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"

#include <string>
#include <vector>

// A new quote open in the guided editor on its "Ink" step, for the tests of the colour counts,
// the ink rows and the colour commands.
namespace ink_step_test {

inline forms::TEdit* guidedName(int row) {
    TForm48& f = *Form48;
    forms::TEdit* const names[] = {f.combobox4,  f.Combobox16, f.Combobox17, f.Combobox18, f.Edit76, f.Edit77,
                                   f.Combobox36, f.Combobox37, f.Combobox38, f.Combobox39, f.Edit78, f.Edit79};
    return names[row - 1];
}

inline forms::TEdit* runName(int row) {
    TForm2& f = *Form2;
    forms::TEdit* const names[] = {f.Combobox4,  f.Combobox16, f.Combobox17, f.Combobox18, f.Edit76, f.Edit77,
                                   f.Combobox36, f.Combobox37, f.Combobox38, f.Combobox39, f.Edit78, f.Edit79};
    return names[row - 1];
}

inline forms::TButton* inkButton(int row) {
    TForm48& f = *Form48;
    forms::TButton* const buttons[] = {f.Button3, f.Button4, f.Button5, f.Button6,  f.Button11, f.Button12,
                                       f.Button7, f.Button8, f.Button9, f.Button10, f.Button14, f.Button13};
    return buttons[row - 1];
}

// A new quote open in the guided editor, its Run Details twin unchanged, and a Total Cost that any
// tally's closing totals overwrite.
class InkStepTest : public guided_test::GuidedTest {
protected:
    InkStepTest() {
        openNew(true);
        // What the editor's showing sets: the live tallies price the item from the Run Details window.
        Form48->setCaption(Form2->Caption());
        Form1->GuidedEditorShown = true;
        for (const char* choice : {"RadioButton1", "RadioButton2", "RadioButton7", "RadioButton8"})
            if (static_cast<forms::TRadioButton*>(Form2->field(choice))->Checked())
                static_cast<forms::TRadioButton*>(Form48->FindComponent(choice))->setChecked(true);
        host->setAutoOk(true);
        settle();
    }

    static void settle() {
        Form2->Edit_e14->setText("planted");
        Form2->ItemChanged = false;
    }
    static bool repriced() { return Form2->Edit_e14->Text() != "planted"; }

    // The counts as the "No. of Colors" step leaves them, under a printing method, then applied.
    static void applyCounts(int side1, int side2, const std::string& method) {
        Form48->spaca->setText(std::to_string(side1));
        Form48->spacb->setText(std::to_string(side2));
        Form48->setBoth("ComboBox29", method);
        Form48->spacaa();
    }

    // Every row of both windows holds `name` and numbers of its own in all fifteen columns.
    static void fillRows(const std::string& name) {
        for (int row = 1; row <= 12; ++row) {
            guidedName(row)->setText(name);
            runName(row)->setText(name);
            for (int c = 1; c <= 15; ++c) {
                const std::string text = cellNumber(row, c);
                Form48->inkCell(row, c)->setText(text);
                Form2->inkCell(row, c)->setText(text);
            }
        }
    }

    static std::string cellNumber(int row, int column) { return std::to_string(row * 100 + column); }

    static std::vector<std::string> rowTexts(int row, bool guided) {
        std::vector<std::string> texts{(guided ? guidedName(row) : runName(row))->Text()};
        for (int c = 1; c <= 15; ++c)
            texts.push_back((guided ? Form48->inkCell(row, c) : Form2->inkCell(row, c))->Text());
        return texts;
    }

    static bool rowShown(int row) { return inkButton(row)->Visible() && guidedName(row)->Visible(); }

    // Records each run of the plates and wash-up rows as "2" or "4": each run writes its cell,
    // which is then set aside so that the next run writes it again. Run 1 has copies, so that the
    // column totals leave its cells alone.
    std::string& recordPlatesAndWashUps() {
        Form48->setBoth("ComboBox40", "1000");
        struct Hook {
            forms::TEdit* cell;
            char tag;
        };
        for (const Hook h : {Hook{Form2->Edit_e2, '2'}, Hook{Form2->Edit_e4, '4'}}) {
            h.cell->setText("-1.00");
            h.cell->OnChange = [this, h](forms::TObject*) {
                if (settingAside_) return;
                tallies_ += h.tag;
                settingAside_ = true;
                h.cell->setText("-1.00");
                settingAside_ = false;
            };
        }
        tallies_.clear();
        return tallies_;
    }

    std::string tallies_;
    bool settingAside_ = false;
};

}  // namespace ink_step_test
