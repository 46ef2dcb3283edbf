/*
 * Sets up small, consistent cost lists and scripts the dialogs that edit them. The constructor
 * fills Form4's parallel columns, builds the cost tables from them and only then clears the
 * changed flag. A test queues a script with fillAndOk, triggers the opener, reads the messages
 * through boxesSince and finishes with expectSettledLists. The columns of one list belong together
 * by index, so an entry added to one of them needs a partner in the others.
 */
#pragma once

#include "forms/grids.h"
#include "forms/std_controls.h"
#include "list_items.h"
#include "settings_details_fixture.h"
#include "startup/cost_tables.h"
#include "startup/run_state.h"
#include "startup/startup_fixture.h"
#include "windows/settings/form27.h"
#include "windows/settings/form37.h"
#include "windows/settings/form4.h"
#include "windows/settings/form46.h"
#include "windows/settings/form9.h"

#include <functional>
#include <string>
#include <vector>

namespace cost_dialogs_test {

using settings_test::gridRow;
using settings_test::items;
using settings_test::Items;

// A few items in each of the film, plate size, delivery, packaging, binding, custom process,
// outwork and lamination lists, as a settings read leaves them: the lists with their columns, both
// windows' default combos and the Cost Details grids; the dialogs' size and job choices filled.
class CostDialogsTest : public startup_test::StartupTest {
protected:
    CostDialogsTest() {
        TForm4& f = *Form4;
        f.ComboBox32->setText("Metric");
        f.ListBox13->Items().Assign(Items{"A4 (210x297mm)", "SRA3 (320x450mm)"});
        // Both dialogs take their sizes from the same list, so a size chosen in them is also one
        // of Form4's.
        Form27->ComboBox2->Items().Assign(f.ListBox13->Items());
        Form46->ComboBox2->Items().Assign(f.ListBox13->Items());
        for (forms::TComboBox* job : Form37->jobs())
            job->Items().Assign(Items{"N.A.", "Business Cards", "Letterheads"});
        // A film's name is its type, a space and its size: row 1 joins "Cheap Film" and "SRA3
        // (320x450mm)" into "Cheap Film SRA3 (320x450mm)".
        f.ListBox25->Items().Assign(Items{"Film A4 (210x297mm)", "Cheap Film SRA3 (320x450mm)"});
        f.ListBox25a->Items().Assign(Items{"Film", "Cheap Film"});
        f.ListBox25b->Items().Assign(Items{"A4 (210x297mm)", "SRA3 (320x450mm)"});
        f.ListBox25c->Items().Assign(Items{"10.00", "6.00"});
        f.ComboBox33->setText("Cheap Film SRA3 (320x450mm)");
        // A plate's name is its size, with " CTP" added where ListBox26d says "Yes": row 0 stays
        // "A4 (210x297mm)", row 1 becomes "SRA3 (320x450mm) CTP".
        f.ListBox26->Items().Assign(Items{"A4 (210x297mm)", "SRA3 (320x450mm) CTP"});
        f.ListBox26a->Items().Assign(Items{"A4 (210x297mm)", "SRA3 (320x450mm)"});
        f.ListBox26b->Items().Assign(Items{"4.00", "9.00"});
        f.ListBox26d->Items().Assign(Items{"No", "Yes"});
        f.ComboBox34->setText("SRA3 (320x450mm) CTP");
        f.ListBox3->Items().Assign(Items{"Ship by Courier", "Other", "Van"});
        f.ListBox3a->Items().Assign(Items{"0.00", "0.00", "15.00"});
        f.ComboBox3->setText("Van");
        f.ListBox4->Items().Assign(Items{"Carton"});
        f.ListBox4a->Items().Assign(Items{"1.20"});
        // The one packaging item needs one entry in all of its columns, so these five hold "N.A."
        // and the five below "0" in the same row.
        for (forms::TListBox* c : {f.ListBox4b, f.ListBox4d, f.ListBox4f, f.ListBox4h, f.ListBox4j})
            c->Items().Assign(Items{"N.A."});
        for (forms::TListBox* c : {f.ListBox4c, f.ListBox4e, f.ListBox4g, f.ListBox4i, f.ListBox4k})
            c->Items().Assign(Items{"0"});
        f.ListBox4l->Items().Assign(Items{"400"});
        f.ComboBox2->setText("Carton");
        f.ListBox28->Items().Assign(Items{"Perfect Bound"});
        f.ListBox28a->Items().Assign(Items{"20.00"});
        f.ListBox28b->Items().Assign(Items{"0.2500"});
        f.ComboBox49->setText("Perfect Bound");
        f.ListBox31->Items().Assign(Items{"N.A.", "Foil"});
        f.ListBox31a->Items().Assign(Items{"0.00", "30.00"});
        f.ListBox31b->Items().Assign(Items{"0.0000", "0.0100"});
        f.ComboBox52->setText("N.A.");
        // Outwork is the list whose combo, ComboBox48, gets no text here; it only receives its
        // items in the loop below.
        f.ListBox27->Items().Assign(Items{"N.A.", "Binders Ltd"});
        f.ListBox27a->Items().Assign(Items{"Other Delivery", "Other Delivery"});
        f.ListBox27b->Items().Assign(Items{"0.00", "12.00"});
        f.ListBox27c->Items().Assign(Items{"N.A.", "Please Select..."});
        f.ListBox27d->Items().Assign(Items{"One Way", "Return (There and Back)"});
        // A lamination's name is put together from its columns: 320 wide, 1500 long, 30 thick and
        // "Matt" give "320mm x 1500m, 30micron thick, Matt". Row 0 is the "N.A." entry in the name
        // and its text columns, with a cost of 0.00.
        f.ListBox30->Items().Assign(Items{"N.A.", "320mm x 1500m, 30micron thick, Matt"});
        f.ListBox30a->Items().Assign(Items{"N.A.", "320"});
        f.ListBox30b->Items().Assign(Items{"N.A.", "30"});
        f.ListBox30c->Items().Assign(Items{"N.A.", "1500"});
        f.ListBox30d->Items().Assign(Items{"0.00", "80.00"});
        f.ListBox30e->Items().Assign(Items{"N.A.", "Matt"});
        f.ComboBox51->setText("320mm x 1500m, 30micron thick, Matt");
        f.ComboBox35->setText("Weight");
        // The tables are built from the lists, so this has to come after the last list is filled.
        startup::buildCostTables();
        // Offers in Form4's default combos exactly the names of the list behind them, in the same
        // order.
        for (auto [combo, list] : {std::pair{f.ComboBox33, f.ListBox25},
                                   {f.ComboBox34, f.ListBox26},
                                   {f.ComboBox3, f.ListBox3},
                                   {f.ComboBox2, f.ListBox4},
                                   {f.ComboBox49, f.ListBox28},
                                   {f.ComboBox52, f.ListBox31},
                                   {f.ComboBox48, f.ListBox27},
                                   {f.ComboBox51, f.ListBox30}})
            combo->Items().Assign(list->Items());
        host->setAutoOk(true);
        // Cleared last, so that a set flag in expectSettledLists comes from the dialog under test
        // and not from this setup.
        startup::run().SettingsChanged = false;
    }

    // Opens a dialog through its opener; the script fills it, presses its OK and, when the dialog
    // stays open, its Cancel.
    void fillAndOk(const std::string& form, forms::TButton* ok, forms::TButton* cancel, std::function<void()> fill) {
        // This only queues the script; it runs once the form is shown modally, so call it before
        // pressing the opener. With an empty fill, OK is pressed on the fields as the opener left
        // them. A modal result still at mrNone after OK means the dialog refused, and Cancel then
        // closes it.
        host->onModal(form, [ok, cancel, fill](forms::TForm& d) {
            if (fill) fill();
            ok->Click();
            if (d.ModalResult() == forms::mrNone) cancel->Click();
        });
    }
    // Pass the number of boxes counted before the step being tested. If none has come up since,
    // the result is empty.
    Items boxesSince(std::size_t first) const {
        Items out;
        for (std::size_t i = first; i < host->boxes().size(); ++i) out.push_back(host->boxes()[i].request.text);
        return out;
    }
    // What every accepted dialog leaves: the window marked changed, every column as long as its list.
    static void expectSettledLists() {
        EXPECT_TRUE(startup::run().SettingsChanged);
        // The comparison is with an empty list rather than a plain true or false, so a failure
        // shows which columns are uneven.
        EXPECT_EQ(settings_test::unevenParallelColumns(), Items{});
    }
};

}  // namespace cost_dialogs_test
