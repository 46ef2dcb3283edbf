/*
 * Builds and tears down the program's whole set of windows around one application object. The
 * constructor resets the state of an earlier run, sets the title and the picture loader, and only
 * then creates the windows; from there on code reaches each window through a shared instance
 * pointer. The destructor ends the application first and nulls those pointers second. Creation and
 * clearing are two hand-kept lists with the same names in the same order, so a window added to one
 * belongs in the other too. Because the pointers are shared, two Programs alive at once would
 * overwrite each other's windows.
 */
#include "program/program.h"

#include "forms/canvas.h"
#include "forms/picture_codec.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_number.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report10.h"
#include "windows/graphic/report12.h"
#include "windows/graphic/report14.h"
#include "windows/graphic/report14c.h"
#include "windows/graphic/report16.h"
#include "windows/graphic/report17.h"
#include "windows/graphic/report17p.h"
#include "windows/graphic/report1_p.h"
#include "windows/graphic/report1a.h"
#include "windows/graphic/report3.h"
#include "windows/graphic/report4.h"
#include "windows/graphic/report4p.h"
#include "windows/graphic/report5.h"
#include "windows/graphic/report5p.h"
#include "windows/graphic/report6.h"
#include "windows/graphic/report6p.h"
#include "windows/graphic/report7.h"
#include "windows/text/form13.h"
#include "windows/text/form14.h"
#include "windows/text/form15.h"
#include "windows/text/form30.h"
#include "windows/text/form36.h"
#include "windows/text/form3b.h"
#include "windows/text/form57.h"
#include "windows/text/form58.h"
#include "windows/text/report15.h"
#include "windows/wizard/form13a.h"
#include "windows/wizard/form50.h"
#include "startup/run_state.h"
#include "windows/guided/form48.h"
#include "windows/job/form10.h"
#include "windows/job/form19.h"
#include "windows/job/form1b.h"
#include "windows/job/form1c.h"
#include "windows/job/form1d.h"
#include "windows/job/form20.h"
#include "windows/job/form21.h"
#include "windows/job/form23.h"
#include "windows/job/form24.h"
#include "windows/job/form25.h"
#include "windows/main/form1.h"
#include "windows/main/form18.h"
#include "windows/main/form1a.h"
#include "windows/main/form26a.h"
#include "windows/main/form29.h"
#include "windows/main/form39.h"
#include "windows/main/form40.h"
#include "windows/main/form5.h"
#include "windows/main/form52.h"
#include "windows/main/form54.h"
#include "windows/main/form55.h"
#include "windows/main/form56.h"
#include "windows/main/form6.h"
#include "windows/main/form64.h"
#include "windows/main/form65.h"
#include "windows/main/form66.h"
#include "windows/main/form67.h"
#include "windows/main/form68.h"
#include "windows/main/form69.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"
#include "windows/run/form38.h"
#include "windows/run/form49.h"
#include "windows/run/form51.h"
#include "windows/run/form53.h"
#include "windows/settings/form11.h"
#include "windows/settings/form12.h"
#include "windows/settings/form22.h"
#include "windows/settings/form25a.h"
#include "windows/settings/form26.h"
#include "windows/settings/form27.h"
#include "windows/settings/form28.h"
#include "windows/settings/form31.h"
#include "windows/settings/form33.h"
#include "windows/settings/form34.h"
#include "windows/settings/form35.h"
#include "windows/settings/form37.h"
#include "windows/settings/form3a.h"
#include "windows/settings/form4.h"
#include "windows/settings/form41.h"
#include "windows/settings/form42.h"
#include "windows/settings/form43.h"
#include "windows/settings/form44.h"
#include "windows/settings/form46.h"
#include "windows/settings/form47.h"
#include "windows/settings/form59.h"
#include "windows/settings/form60.h"
#include "windows/settings/form61.h"
#include "windows/settings/form62.h"
#include "windows/settings/form63.h"
#include "windows/settings/form7.h"
#include "windows/settings/form9.h"
namespace program {

namespace {

// Each call fills the instance pointer it is given, so a window's pointer is of use only after its
// own line has run. Code that runs while a window is being created can count on the windows above
// it, not on those below; check for such uses before moving a line.
void createWindows(forms::TApplication& app) {
    // Must stay first, because the first window created is the main one.
    app.CreateForm(Form1);
    app.CreateForm(Form4);
    app.CreateForm(Form5);
    app.CreateForm(Form6);
    app.CreateForm(Form7);
    // The order is not numeric: Form2 comes after Form7, and Form3a after Form10. Sorting the list
    // would change which windows exist when a later one is created.
    app.CreateForm(Form2);
    app.CreateForm(Form9);
    app.CreateForm(Form10);
    app.CreateForm(Form3a);
    app.CreateForm(Form11);
    app.CreateForm(Form12);
    app.CreateForm(Form3b);
    app.CreateForm(Form13);
    app.CreateForm(Form14);
    app.CreateForm(Form15);
    app.CreateForm(Form18);
    app.CreateForm(Form19);
    app.CreateForm(Form20);
    app.CreateForm(Form21);
    app.CreateForm(Form22);
    app.CreateForm(Form23);
    app.CreateForm(Form24);
    app.CreateForm(Form25);
    app.CreateForm(Form26);
    app.CreateForm(Form27);
    app.CreateForm(Form28);
    app.CreateForm(Form29);
    app.CreateForm(Form30);
    app.CreateForm(Form31);
    app.CreateForm(Form32);
    app.CreateForm(Form33);
    app.CreateForm(Form34);
    app.CreateForm(Form35);
    app.CreateForm(Form36);
    app.CreateForm(Form37);
    app.CreateForm(Form38);
    app.CreateForm(Form39);
    app.CreateForm(Form40);
    app.CreateForm(Form41);
    app.CreateForm(Form42);
    app.CreateForm(Form1a);
    app.CreateForm(Form43);
    app.CreateForm(Form44);
    app.CreateForm(Form46);
    app.CreateForm(Form47);
    app.CreateForm(Form48);
    app.CreateForm(Form49);
    app.CreateForm(Form50);
    app.CreateForm(Form13a);
    app.CreateForm(Form1b);
    app.CreateForm(Form51);
    app.CreateForm(Form52);
    app.CreateForm(Form53);
    app.CreateForm(Form54);
    app.CreateForm(Form55);
    app.CreateForm(Form26a);
    // The report windows start here, after the bulk of the forms, but the groups are not strictly
    // apart: more forms and four more reports follow report1_p.
    app.CreateForm(report1);
    app.CreateForm(report3);
    app.CreateForm(report4);
    app.CreateForm(report5);
    app.CreateForm(report6);
    app.CreateForm(report7);
    app.CreateForm(report10);
    app.CreateForm(report14);
    app.CreateForm(report12);
    app.CreateForm(report14c);
    app.CreateForm(report1a);
    // The one report pointer spelled with a capital R; the name is case-sensitive here and in
    // clearInstances.
    app.CreateForm(Report15);
    app.CreateForm(report16);
    app.CreateForm(report17);
    app.CreateForm(report1_p);
    app.CreateForm(Form1c);
    // The one form pointer spelled with a small f, in both lists.
    app.CreateForm(form1d);
    app.CreateForm(Form25a);
    app.CreateForm(Form56);
    app.CreateForm(report6p);
    app.CreateForm(report5p);
    app.CreateForm(report17p);
    app.CreateForm(report4p);
    app.CreateForm(Form57);
    app.CreateForm(Form58);
    app.CreateForm(Form59);
    app.CreateForm(Form60);
    app.CreateForm(Form61);
    app.CreateForm(Form62);
    app.CreateForm(Form63);
    app.CreateForm(Form64);
    app.CreateForm(Form65);
    app.CreateForm(Form66);
    app.CreateForm(Form67);
    app.CreateForm(Form68);
    app.CreateForm(Form69);
    // Publishing sets the designer's "Include page break at bottom" boxes from the template it
    // publishes; the preview hands the flags out and the designer's boxes take them here, so that
    // neither window reaches the other.
    report1_p->OnPageBreaks = [](paperwork::PageBreaks flags) {
        // The handler captures nothing and reads report1 when it is called, so it finds the
        // designer's current window. It may run only between the creation of report1 and
        // clearInstances, which nulls the pointer. The two flags are set independently: with
        // header true and jobs false, CheckBox1 ends up checked and CheckBox2 unchecked, whatever
        // they showed before.
        report1->CheckBox1->setChecked(flags.header);
        report1->CheckBox2->setChecked(flags.jobs);
    };
}

// Only forgets the windows and deletes nothing, so it must follow the end of the application. A
// pointer missing from this list would keep its old address after the Program is gone, and a test
// for null would then take a destroyed window for a living one.
void clearInstances() {
    // The order of these assignments has no effect; it follows createWindows so that the two lists
    // can be compared line by line.
    Form1 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form2 = nullptr;
    Form9 = nullptr;
    Form10 = nullptr;
    Form3a = nullptr;
    Form11 = nullptr;
    Form12 = nullptr;
    Form3b = nullptr;
    Form13 = nullptr;
    Form14 = nullptr;
    Form15 = nullptr;
    Form18 = nullptr;
    Form19 = nullptr;
    Form20 = nullptr;
    Form21 = nullptr;
    Form22 = nullptr;
    Form23 = nullptr;
    Form24 = nullptr;
    Form25 = nullptr;
    Form26 = nullptr;
    Form27 = nullptr;
    Form28 = nullptr;
    Form29 = nullptr;
    Form30 = nullptr;
    Form31 = nullptr;
    Form32 = nullptr;
    Form33 = nullptr;
    Form34 = nullptr;
    Form35 = nullptr;
    Form36 = nullptr;
    Form37 = nullptr;
    Form38 = nullptr;
    Form39 = nullptr;
    Form40 = nullptr;
    Form41 = nullptr;
    Form42 = nullptr;
    Form1a = nullptr;
    Form43 = nullptr;
    Form44 = nullptr;
    Form46 = nullptr;
    Form47 = nullptr;
    Form48 = nullptr;
    Form49 = nullptr;
    Form50 = nullptr;
    Form13a = nullptr;
    Form1b = nullptr;
    Form51 = nullptr;
    Form52 = nullptr;
    Form53 = nullptr;
    Form54 = nullptr;
    Form55 = nullptr;
    Form26a = nullptr;
    // The handler set on report1_p needs no clearing of its own, as it belongs to that window and
    // the next Program sets it afresh on the new one.
    report1 = nullptr;
    report3 = nullptr;
    report4 = nullptr;
    report5 = nullptr;
    report6 = nullptr;
    report7 = nullptr;
    report10 = nullptr;
    report14 = nullptr;
    report12 = nullptr;
    report14c = nullptr;
    report1a = nullptr;
    Report15 = nullptr;
    report16 = nullptr;
    report17 = nullptr;
    report1_p = nullptr;
    Form1c = nullptr;
    form1d = nullptr;
    Form25a = nullptr;
    Form56 = nullptr;
    report6p = nullptr;
    report5p = nullptr;
    report17p = nullptr;
    report4p = nullptr;
    Form57 = nullptr;
    Form58 = nullptr;
    Form59 = nullptr;
    Form60 = nullptr;
    Form61 = nullptr;
    Form62 = nullptr;
    Form63 = nullptr;
    Form64 = nullptr;
    Form65 = nullptr;
    Form66 = nullptr;
    Form67 = nullptr;
    Form68 = nullptr;
    Form69 = nullptr;
}

}  // namespace

// The host is moved into the application, which exists before the body runs; the parameter is
// empty from then on, so code in the body must not use it.
Program::Program(std::shared_ptr<forms::Host> host) : app_(std::make_unique<forms::TApplication>(std::move(host))) {
    // Run state and job sheet live outside the Program and outlast it, so a second Program in the
    // same process would otherwise start with what the first one left. Both resets come before the
    // windows, whose creation may read that state.
    startup::resetRunState();
    jobs::resetJobSheet();
    // A new run hands out job numbers until the Next Available Number window holds them back.
    jobs::AutoIncrementAllowed() = true;
    // Set before createWindows, so the title is in place for anything that asks for it during
    // creation.
    app_->setTitle("Pressvane");
    // Pictures are decoded by the program's own codecs, in the front end and headless alike.
    forms::TPicture::setLoader(forms::loadPictureFile);
    // Comes last because it relies on all the steps above: a picture loaded while a window is
    // created already goes through the loader just set.
    createWindows(*app_);
}

Program::~Program() {
    // Reset by hand because members are destroyed only after the destructor's body, which would be
    // after clearInstances. This way, code that runs while the windows close can still follow the
    // instance pointers.
    app_.reset();
    // From here until the next Program is constructed, the instance pointers are null.
    clearInstances();
}

// Blocks until the application's loop ends. Returning does not clear the instance pointers; that
// waits for the destructor.
void Program::run() { app_->Run(); }

}  // namespace program
