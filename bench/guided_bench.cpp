#include "guided_bench.h"

#include "bench_session.h"
#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "jobs/job_file.h"
#include "windows/guided/form48.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// Quote 1 of the folder's twelve-slot sheet loaded into the Run Details window and open in the
// guided editor, which is the active form and holds the item's run fields, under automatic costing.
void openQuote1InGuidedEditor(Session& session) {
    Form1->OpenDialog1->FileName = fullSheetPath(session.dataFolder());
    if (!jobs::OpenFile3()) throw std::runtime_error("cannot open " + Form1->OpenDialog1->FileName);
    jobs::loadSlot(1);
    Form48->setCaption(Form2->Caption());
    Form1->GuidedEditorShown = true;
    for (const char* name : {"ComboBox40", "ComboBox42", "ComboBox43", "ComboBox21", "Edit26", "Edit26b", "Edit26c",
                             "Edit26d"})
        if (auto* field = dynamic_cast<forms::TControl*>(Form48->FindComponent(name)))
            if (forms::TControl* twin = Form48->twin(*field)) field->setText(twin->Text());
    // Priced, as a new item is: under manual costing the timed path would end in the note's box.
    Form2->RadioButton1->setChecked(true);
    Form48->RadioButton1->setChecked(true);
    forms::Screen->setActiveForm(Form48);
    session.host().clearBoxes();
}

template <class Body>
void inGuidedEditor(benchmark::State& state, const DataFolder& folder, Body body) {
    try {
        Session session(folder.path, "bench");
        session.start();
        openQuote1InGuidedEditor(session);
        for (auto _ : state) body();
        if (!session.host().boxTexts().empty())
            state.SkipWithError(("a box came up: " + session.host().boxTexts().front()).c_str());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// One keystroke in QTY 1: the check, the twin, the 22 rows in key order and the captions.
void BM_GuidedQuantityKeystroke(benchmark::State& state, DataFolder folder) {
    bool flip = false;
    inGuidedEditor(state, folder,
                   [&] { Form48->ComboBox40->userSetText((flip = !flip) ? "1250" : "1000"); });
}

// Leaving a wastage field with all four valid: four checks, four copies, four times the 22 rows.
void BM_GuidedWastageExit(benchmark::State& state, DataFolder folder) {
    bool flip = false;
    inGuidedEditor(state, folder, [&] {
        Form48->Edit26->setText((flip = !flip) ? "7.5" : "5");
        Form48->Edit26Exit(Form48->Edit26);
    });
}

}  // namespace

void registerGuidedBenchmarks(const std::vector<DataFolder>& folders) {
    if (folders.empty()) return;
    benchmark::RegisterBenchmark("GuidedQuantityKeystroke", BM_GuidedQuantityKeystroke, folders.front())
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("GuidedWastageExit", BM_GuidedWastageExit, folders.front())
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
}

}  // namespace bench
