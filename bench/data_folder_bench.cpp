#include "data_folder_bench.h"

#include "bench_session.h"
#include "costing/job_columns.h"
#include "costing/rate_reprice.h"
#include "costing/tallies.h"
#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "jobs/item_slot.h"
#include "jobs/item_store.h"
#include "jobs/job_file.h"
#include "jobs/job_file_layout.h"
#include "jobs/save_commands.h"
#include "rtl/text_file.h"
#include "startup/apply_settings.h"
#include "startup/settings_file.h"
#include "startup/settings_load.h"
#include "startup/settings_scans.h"
#include "windows/guided/form48.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"
#include "windows/run/form53.h"
#include "windows/settings/form4.h"
#include "windows/settings/form63.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace bench {

namespace {

constexpr int kRecordLines = 10;

// The stored paths of joblist3.dat's records, in file order.
std::vector<std::string> recordPaths(const std::string& dataFolder) {
    rtl::TextFileReader in = rtl::TextFileReader::fromContent(rtl::readWholeFile(dataFolder + "joblist3.dat"));
    std::vector<std::string> paths;
    for (int line = 1; !in.eof(); ++line) {
        const std::string text = in.readLine();
        if (line % kRecordLines == 0) paths.push_back(text.substr(0, text.find("||")));
    }
    return paths;
}

// A session started on the folder, the whole start-up done, no box met.
class Started {
public:
    explicit Started(const DataFolder& folder) : session_(folder.path, "bench") { session_.start(); }
    const std::string& dataFolder() const { return session_.dataFolder(); }
    Session& session() { return session_; }

    void open(const std::string& path) {
        Form1->OpenDialog1->FileName = path;
        if (jobs::OpenFile3()) return;
        const auto& boxes = session_.host().boxTexts();
        throw std::runtime_error("cannot open " + path + (boxes.empty() ? std::string() : ": " + boxes.back()));
    }
    // An error for the benchmark when some box or modal window came up: its figure would time
    // a path that users do not take.
    bool clean(benchmark::State& state) {
        if (session_.host().boxTexts().empty()) return true;
        state.SkipWithError(("a box came up: " + session_.host().boxTexts().front()).c_str());
        return false;
    }
    // As clean, where the measured command shows the modal window `form` each round: only that
    // window may have come up.
    bool cleanBut(benchmark::State& state, const std::string& form) {
        const std::vector<std::string>& boxes = session_.host().boxTexts();
        const std::string shown = "modal window: " + form;
        if (std::all_of(boxes.begin(), boxes.end(), [&](const std::string& b) { return b == shown; }))
            session_.host().clearBoxes();
        return clean(state);
    }

private:
    Session session_;
};

void guarded(benchmark::State& state, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void BM_Startup(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Session session(folder.path, "bench");
        session.endProgram();
        for (auto _ : state) {
            session.newProgram();
            session.start();
            state.PauseTiming();
            session.endProgram();
            state.ResumeTiming();
        }
        if (!session.host().boxTexts().empty())
            state.SkipWithError(("a box came up: " + session.host().boxTexts().front()).c_str());
    });
}

// The job list read into the index of every record and the grid of the selected folder.
void BM_JobListRead(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        for (auto _ : state) Form1->joblistread3();
        s.clean(state);
    });
}

// A refresh-timer tick with nothing changed: two file stamps compared.
void BM_IdleTimerTick(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        Form1->WelcomeShown = true;
        Form1->LastPointerY = -1;
        Form1->Timer1Timer(nullptr);
        for (auto _ : state) Form1->Timer1Timer(nullptr);
        s.clean(state);
    });
}

void BM_SettingsReadApply(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        for (auto _ : state) {
            startup::settingsread();
            startup::applysettings();
        }
        s.clean(state);
    });
}

void BM_SettingsWrite(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        for (auto _ : state) startup::settingswrite();
        s.clean(state);
    });
}

void BM_JobFileOpen(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        const std::string path = fullSheetPath(s.dataFolder());
        for (auto _ : state) s.open(path);
        s.clean(state);
    });
}

void BM_JobFileSave(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        const std::string path = fullSheetPath(s.dataFolder());
        s.open(path);
        for (auto _ : state) {
            Form1->SaveDialog1->FileName = path;
            if (!jobs::savefile()) throw std::runtime_error("the save did not take its locks");
        }
        s.clean(state);
    });
}

void BM_RepriceSheet(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        s.open(fullSheetPath(s.dataFolder()));
        for (auto _ : state) costing::etall();
        s.clean(state);
    });
}

// The item of slot 1 open in the Run Details window, as its editor holds it.
void openSlot1InEditor() {
    const jobs::ItemSlot& slot = jobs::slotStore().slot(1);
    for (const std::string& field : jobs::ItemSlot::fieldNames())
        if (auto* control = dynamic_cast<forms::TControl*>(Form2->FindComponent(field)))
            control->setText(slot.text(field));
    Form2->setCaption(jobs::SlotTitle(1));
    Form1->RunEditorShown = true;
    // The cost cells of the other kind's quantity columns are not stored with a quote item:
    // the editor shows them as zero.
    for (int i = 0; i < Form2->ComponentCount(); ++i)
        if (auto* cell = dynamic_cast<forms::TEdit*>(Form2->Components(i)))
            if (cell->Text().empty() && cell->Name().rfind("Edit_c", 0) == 0) cell->setText("0.00");
}

// Each iteration changes the open item's first quantity and re-prices as the editor does.
void BM_EditorFieldChange(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        s.open(fullSheetPath(s.dataFolder()));
        openSlot1InEditor();
        auto* quantity = dynamic_cast<forms::TControl*>(Form2->FindComponent("ComboBox40"));
        if (!quantity) throw std::logic_error("Form2 has no ComboBox40");
        bool flip = false;
        for (auto _ : state) {
            quantity->setText((flip = !flip) ? "1250" : "1000");
            costing::est_tallytot2();
        }
        s.clean(state);
    });
}

// Each iteration changes the wastage of the open item's first run and leaves the field: its exit
// check and the 22 rows in key order (mode "l").
void BM_WastageExit(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        s.open(fullSheetPath(s.dataFolder()));
        openSlot1InEditor();
        bool flip = false;
        for (auto _ : state) {
            Form2->Edit26->setText((flip = !flip) ? "7.5" : "5");
            Form2->fieldExit(Form2->Edit26);
        }
        s.clean(state);
    });
}

// Quote 1 of the open twelve-slot sheet loaded into the Run Details window, as "Edit..." does
// before it shows the window: the fields, the layout and the re-pricing of every slot.
void BM_SlotLoad(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        s.open(fullSheetPath(s.dataFolder()));
        for (auto _ : state) jobs::loadSlot(1);
        s.clean(state);
    });
}

// "Ink 1..." of the Run Details window holding Quote 1 of the open sheet: the dialog loaded from
// the row, laid out and shown (the unattended host closes it), then its OK routine: the row
// written into both editors and the item's ink and printing rows re-priced.
void BM_InkRowOk(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        s.open(fullSheetPath(s.dataFolder()));
        jobs::loadSlot(1);
        Form2->Button3->setEnabled(true);
        for (auto _ : state) {
            Form2->Button3->userClick();
            Form32->OKroutine();
        }
        s.cleanBut(state, "Form32");
    });
}

// Quote 1 of the open twelve-slot sheet stored back from the Run Details window, as OK does: the
// slot's fields and job window entries, the outwork shipping lines rebuilt and priced, and the
// totals twice. The outwork companies of the settings are spread over the slots' outwork fields
// and the job window's eight lines, so that every line is in use and priced.
void BM_ItemStore(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        s.open(fullSheetPath(s.dataFolder()));
        const forms::TStringList& companies = Form4->ListBox27->Items();
        if (companies.Count() == 0) throw std::runtime_error("the settings hold no outwork company");
        const char* const outworkFields[] = {"ComboBox10", "ComboBox53", "ComboBox54"};
        for (int line = 0; line < costing::kOutworkLines; ++line) {
            const std::string& company = companies[line % companies.Count()];
            jobs::slotStore().slot(line / 3 + 1).setText(outworkFields[line % 3], company);
            costing::outworkLine(line + 1).company->setText(company);
        }
        jobs::loadSlot(1);
        for (auto _ : state) jobs::form2exitroutine();
        s.clean(state);
    });
}

// A new press chosen in the Run Details window holding Quote 1 of the open sheet, as the press
// change does after its questions: the Stock page laid out in both editors, the printing modes
// listed and the item re-priced. The press goes back and forth between the last wide-format
// printer and the last mechanical press of the list, so both look-ups walk the whole list; the
// settings' media are grown to 100 rolls in memory, the wide-format printer on the last of them.
void BM_PressChange(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        s.open(fullSheetPath(s.dataFolder()));
        jobs::loadSlot(1);
        Form1->RunEditorShown = true;
        TForm4& settings = *Form4;
        forms::TListBox* const media[] = {settings.ListBox32,  settings.ListBox32a, settings.ListBox32b,
                                          settings.ListBox32c, settings.ListBox32d, settings.ListBox32e};
        for (int k = settings.ListBox32->Items().Count(); k < 100; ++k) {
            for (forms::TListBox* column : media) column->Items().Add(column->Items()[0]);
            settings.ListBox32->Items().setStrings(k, "Roll " + std::to_string(k));
            Form2->ComboBox70->Items().Add("Roll " + std::to_string(k));
        }
        Form2->ComboBox70->setText("Roll 99");
        const forms::TStringList& types = settings.ListBox6e->Items();
        std::string wide, mechanical;
        for (int i = 0; i < types.Count(); ++i)
            (types[i] == "Wide Format Printing" ? wide : mechanical) = settings.ListBox6->Items()[i];
        if (wide.empty() || mechanical.empty()) throw std::runtime_error("the settings lack a press kind");
        bool flip = false;
        for (auto _ : state) {
            Form2->ComboBox41->setText((flip = !flip) ? wide : mechanical);
            Form2->branch();
            Form2->widprintmodefill();
            costing::est_tallytot2();
        }
        s.clean(state);
    });
}

// Quote 1 of the open twelve-slot sheet, loaded untimed, then shown in the Run Details window (the
// host closes it at once) and cancelled, as "Edit..." and Cancel do.
void BM_SlotShowCancel(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        s.open(fullSheetPath(s.dataFolder()));
        for (auto _ : state) {
            state.PauseTiming();
            jobs::loadSlot(1);
            state.ResumeTiming();
            Form2->ShowModal();
            Form2->Cancelroutine();
        }
        s.cleanBut(state, "Form2");
    });
}

// OK pressed in the Run Details window holding Quote 1 of the open twelve-slot sheet, loaded and
// shown untimed: the whole item checked (`form2check`), then stored back with its re-pricing and
// the sheet's totals (`OKroutine`).
void BM_RunDetailsOk(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        s.open(fullSheetPath(s.dataFolder()));
        for (auto _ : state) {
            state.PauseTiming();
            jobs::loadSlot(1);
            Form2->ShowModal();
            state.ResumeTiming();
            Form2->Button1Click(nullptr);
            Form2->OKroutine();
        }
        s.cleanBut(state, "Form2");
    });
}

// "Yes" to re-pricing after a new labour rate, on the open twelve-slot sheet: the item editors'
// choices refilled and every stored item re-priced with the sheet's totals.
void BM_LabourRateReprice(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        s.open(fullSheetPath(s.dataFolder()));
        for (auto _ : state) costing::repriceForNewRate();
        s.clean(state);
    });
}

// Quote 1 of the open twelve-slot sheet opened in the guided editor as "Add..." opens it: the
// loader, the new item's defaults and the editor's showing (the copy-in, the totals, the layout
// of its steps and the trail).
void BM_GuidedAddShow(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        s.open(fullSheetPath(s.dataFolder()));
        for (auto _ : state) {
            jobs::loadSlot(1);
            Form1->presets48();
            Form48->FormShow(Form48);
        }
        s.clean(state);
    });
}

// The job window's eight shipping lines rebuilt from the open twelve-slot sheet, whose slots name
// eight outwork companies between them.
void BM_ShippingRefresh(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        s.open(fullSheetPath(s.dataFolder()));
        for (int slot = 1; slot <= jobs::kSlotCount; ++slot) {
            jobs::ItemSlot& item = jobs::slotStore().slot(slot);
            item.setFlag(jobs::isQuoteSlot(slot) ? "RadioButton1" : "RadioButton7", true);
            item.setText("ComboBox10", "Outwork " + std::to_string(slot % 8 + 1));
            item.setText("ComboBox53", "Outwork " + std::to_string((slot + 3) % 8 + 1));
            item.setText("ComboBox54", "N.A.");
        }
        for (auto _ : state) Form2->outship_refresh();
        s.clean(state);
    });
}

// A description chosen in the Run Details window holding Quote 1 of the open sheet: the stock
// layout, the automatic quantities, every row re-priced and the docket rows laid out. The
// description goes back and forth between a booklet and docket books, so both layouts run.
void BM_DescriptionChange(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        s.open(fullSheetPath(s.dataFolder()));
        jobs::loadSlot(1);
        Form1->RunEditorShown = true;
        bool flip = false;
        for (auto _ : state) {
            Form2->ComboBox1->setText((flip = !flip) ? "Booklet" : "Docket Books");
            Form2->ComboBox1Change(Form2->ComboBox1);
        }
        s.clean(state);
    });
}

// A description chosen in the guided editor holding Quote 1 of the open sheet, as the user types
// it: the book defaults, the sheet layout of the stock and finishing steps, the number out, seven
// rows re-priced, the step trail and the docket rows laid out. "Booklet" and "Booklets" take turns
// so that every iteration is a change and both are laid out as books.
void BM_GuidedDescriptionChange(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        s.open(fullSheetPath(s.dataFolder()));
        jobs::loadSlot(1);
        for (const std::string& field : jobs::ItemSlot::fieldNames()) {
            auto* own = dynamic_cast<forms::TControl*>(Form48->FindComponent(field));
            forms::TControl* twin = Form2->field(field);
            if (own != nullptr && twin != nullptr && dynamic_cast<forms::TComboBox*>(own) != nullptr)
                own->setText(twin->Text());
        }
        Form48->setCaption(jobs::SlotTitle(1));
        // Costed automatically, so that the rows are written and no note comes up.
        Form2->RadioButton1->setChecked(true);
        Form48->RadioButton1->setChecked(true);
        Form1->GuidedEditorShown = true;
        forms::Screen->setActiveForm(Form48);
        bool flip = false;
        for (auto _ : state) Form48->ComboBox1->userSetText((flip = !flip) ? "Booklet" : "Booklets");
        s.clean(state);
    });
}

// The sheet layout picture of 1.6 million pieces (10 x 10 mm on 1600 x 100000 mm media): shown and
// painted once, as its "Details..." button shows it.
void BM_SheetLayoutShowPaint(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        Form2->ComboBox2->Items().Clear();
        Form2->ComboBox2->Items().Add("Bench Media");
        Form4->ListBox1c->Items().Clear();
        Form4->ListBox1c->Items().Add("1600x100000mm");
        Form2->ComboBox2->setText("Bench Media");
        Form2->ComboBox22->setText("10x10mm");
        Form53->setCaption(TForm53::kStockCaption);
        for (auto _ : state) {
            Form53->FormShow(Form53);
            Form53->PaintBox1->paint();
        }
        if (Form53->layout().count != 1600000) state.SkipWithError("the layout does not count 1.6 million pieces");
        s.clean(state);
    });
}

// The press of quote slot 1 of the first job, looked for in every job file of the list.
void BM_SettingsScan(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        Started s(folder);
        s.open(fullSheetPath(s.dataFolder()));
        const std::string press = jobs::slotStore().slot(1).text("ComboBox41");
        const int index = Form4->ListBox6->Items().IndexOf(press);
        if (index < 0) throw std::runtime_error("the press " + press + " is not in the settings");
        const int line = jobs::fileLineOf(1, "ComboBox41");
        bool used = false;
        for (auto _ : state) used = startup::insettings(line, *Form4->ListBox6, index);
        state.counters["jobs_using"] = Form63->StringGrid1->RowCount() - 1;
        if (!used) state.SkipWithError("the scan found no job using the press");
        s.clean(state);
    });
}

// The floor of the scan: the bytes of the same job files read whole, from a warm cache.
void BM_ScanReadFloor(benchmark::State& state, DataFolder folder) {
    guarded(state, [&] {
        std::vector<std::string> paths;
        for (const std::string& stored : recordPaths(folder.path))
            paths.push_back(folder.path + std::filesystem::path(stored).filename().string());
        std::size_t bytes = 0;
        for (auto _ : state) {
            bytes = 0;
            for (const std::string& path : paths) bytes += rtl::readWholeFile(path).size();
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    });
}

}  // namespace

std::string fullSheetPath(const std::string& dataFolder) {
    const std::vector<std::string> paths = recordPaths(dataFolder);
    if (paths.empty()) throw std::runtime_error(dataFolder + "joblist3.dat holds no record");
    return dataFolder + std::filesystem::path(paths.front()).filename().string();
}

std::vector<DataFolder> dataFoldersUnder(const std::string& root) {
    std::vector<DataFolder> folders;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || name.rfind("jobs-", 0) != 0) continue;
        folders.push_back({withSlash(entry.path().string()), std::stoi(name.substr(5))});
    }
    std::sort(folders.begin(), folders.end(), [](const DataFolder& a, const DataFolder& b) { return a.jobs < b.jobs; });
    return folders;
}

void registerDataFolderBenchmarks(const std::vector<DataFolder>& folders, int scanLimit) {
    using Body = void (*)(benchmark::State&, DataFolder);
    const auto each = [&](const char* name, Body body, bool scan) {
        for (const DataFolder& folder : folders) {
            if (scan && folder.jobs > scanLimit) continue;
            benchmark::RegisterBenchmark((std::string(name) + "/jobs:" + std::to_string(folder.jobs)).c_str(), body,
                                         folder)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    };
    each("Startup", BM_Startup, false);
    each("JobFileOpen", BM_JobFileOpen, false);
    each("JobFileSave", BM_JobFileSave, false);
    each("SettingsScan", BM_SettingsScan, true);
    each("ScanReadFloor", BM_ScanReadFloor, true);
    each("JobListRead", BM_JobListRead, false);
    if (folders.empty()) return;
    // Settings and pricing do not depend on the number of jobs: the smallest folder serves.
    for (const auto& [name, body] : {std::pair<const char*, Body>{"SettingsReadApply", BM_SettingsReadApply},
                                     {"IdleTimerTick", BM_IdleTimerTick},
                                     {"SettingsWrite", BM_SettingsWrite},
                                     {"RepriceSheet_etall", BM_RepriceSheet},
                                     {"EditorFieldChange_l", BM_EditorFieldChange},
                                     {"WastageExit", BM_WastageExit},
                                     {"SlotLoad", BM_SlotLoad},
                                     {"ItemStore", BM_ItemStore},
                                     {"InkRowOk", BM_InkRowOk},
                                     {"PressChange", BM_PressChange},
                                     {"SlotShowCancel", BM_SlotShowCancel},
                                     {"RunDetailsOk", BM_RunDetailsOk},
                                     {"LabourRateReprice", BM_LabourRateReprice},
                                     {"GuidedAddShow", BM_GuidedAddShow},
                                     {"ShippingRefresh", BM_ShippingRefresh},
                                     {"DescriptionChange", BM_DescriptionChange},
                                     {"GuidedDescriptionChange", BM_GuidedDescriptionChange},
                                     {"SheetLayoutShowPaint", BM_SheetLayoutShowPaint}})
        benchmark::RegisterBenchmark(name, body, folders.front())->Unit(benchmark::kMicrosecond)->UseRealTime();
}

long sessionPeakKb(const DataFolder& folder, int scanLimit) {
    {
        Started s(folder);
        const std::string path = fullSheetPath(s.dataFolder());
        s.open(path);
        costing::etall();
        Form1->SaveDialog1->FileName = path;
        jobs::savefile();
        if (folder.jobs <= scanLimit) startup::insettings(jobs::fileLineOf(1, "ComboBox41"), *Form4->ListBox6, 1);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace bench
