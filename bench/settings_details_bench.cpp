#include "settings_details_bench.h"

#include "bench_session.h"
#include "forms/application.h"
#include "forms/std_controls.h"
#include "windows/settings/form4.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace bench {

namespace {

template <class Body>
void inSession(benchmark::State& state, const DataFolder& folder, Body body) {
    try {
        Session session(folder.path, "bench");
        session.start();
        session.host().clearBoxes();
        for (auto _ : state) body();
        if (!session.host().boxTexts().empty())
            state.SkipWithError(("a box came up: " + session.host().boxTexts().front()).c_str());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// What the "General..." item does before the window waits for the user: the read under the lock
// and the showing.
void BM_SettingsDetailsOpen(benchmark::State& state, DataFolder folder) {
    inSession(state, folder, [] {
        Form4->Label198->setCaption("tab7");
        Form4->readSettingsForEditing();
        Form4->Show();
        Form4->Hide();
    });
}

// OK on the shown window: the default user is one of the user list's, as the check wants.
void BM_SettingsDetailsOk(benchmark::State& state, DataFolder folder) {
    inSession(state, folder, [] {
        Form4->readSettingsForEditing();
        Form4->ComboBox25->setText(Form4->ListBox10->Items()[0]);
        Form4->Button4->Click();
        if (Form4->ModalResult() != forms::mrOk) throw std::runtime_error("the settings check failed");
        Form4->OKroutine();
    });
}

}  // namespace

void registerSettingsDetailsBenchmarks(const std::vector<DataFolder>& folders) {
    if (folders.empty()) return;
    benchmark::RegisterBenchmark("SettingsDetailsOpen", BM_SettingsDetailsOpen, folders.front())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SettingsDetailsOk", BM_SettingsDetailsOk, folders.front())
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
