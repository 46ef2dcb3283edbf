#include "text_merge_bench.h"

#include "bench_session.h"
#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "jobs/item_slot.h"
#include "jobs/job_file.h"
#include "windows/text/form14.h"
#include "paperwork/text/merge_buffer.h"
#include "paperwork/text/merge_passes.h"
#include "paperwork/text/merge_variables.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "windows/main/form1.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

namespace {

constexpr int kTokens = 500;
constexpr std::size_t kBandBytes = 200 * 1024;

// An Individual Jobs band of some 200 KB of RTF: 500 paragraphs of formatted text, each holding one
// token, the run-level and totals names in turn, in each of their token kinds.
std::string individualJobsBand() {
    std::vector<std::string> names;
    for (const paperwork::RunMergeVariable& v : paperwork::runMergeVariables()) names.emplace_back(v.name);
    for (const paperwork::JobMergeVariable& v : paperwork::totalsMergeVariables()) names.emplace_back(v.name);
    static const char* const kOpen[] = {"||", "<<", "&&", "%%"};
    static const char* const kClose[] = {"||", ">>", "&&", "%%"};
    const std::string filler =
        "\\pard\\tx1440\\tx2880\\f0\\fs20 Item details for the customer, printed on coated silk: {\\b quantity} "
        "and price\\tab ";
    std::string band = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n";
    const std::size_t perParagraph = kBandBytes / kTokens;
    for (int i = 0; i < kTokens; ++i) {
        const int kind = i % 4;
        const std::string token = kOpen[kind] + names[static_cast<std::size_t>(i) % names.size()] + kClose[kind];
        std::string paragraph = filler;
        while (paragraph.size() + token.size() + 6 < perParagraph) paragraph += "text of the paragraph ";
        paragraph.resize(perParagraph - token.size() - 6, ' ');
        band += paragraph + token + "\\par\r\n";
    }
    return band + "}\r\n";
}

// Job 1 of the folder's twelve-slot sheet, priced, merged into a fresh copy of the band.
void BM_TextMergeIndividualJobs(benchmark::State& state, DataFolder folder) {
    try {
        Session session(folder.path, "bench");
        session.start();
        Form1->OpenDialog1->FileName = fullSheetPath(session.dataFolder());
        if (!jobs::OpenFile3()) throw std::runtime_error("cannot open " + Form1->OpenDialog1->FileName);
        const std::string band = individualJobsBand();
        const jobs::ItemSlot& slot = jobs::slotStore().slot(jobs::SlotNumber(false, 1));
        paperwork::MergeBuffer buffer;
        for (auto _ : state) {
            buffer.setText(band);
            paperwork::replaceall(buffer, "1", slot);
            paperwork::replace222(buffer);
            benchmark::DoNotOptimize(buffer.text().data());
        }
        state.counters["band_kB"] = static_cast<double>(band.size()) / 1024.0;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// A band of about 200 KB of formatted paragraphs with some job-level tokens, behind `lead`.
std::string letterBand(const std::string& lead) {
    std::string band =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\froman "
        "Times New Roman;}}\r\n" +
        lead;
    while (band.size() < kBandBytes)
        band +=
            "\\pard\\f1\\fs22 Dear <<First_Name>>, thank you for your enquiry about <<General_Description>>; "
            "we are pleased to quote as follows.\\par\r\n";
    return band + "}\r\n";
}

// The View/Edit Report window's whole merge: the Header (a 150 KB picture among 200 KB), the
// Individual Jobs band of 200 KB for each of the six ticked job items, the Footer of 200 KB, the
// join and the read of the joined document into the view.
void BM_TextMergeShow(benchmark::State& state, DataFolder folder) {
    try {
        Session session(folder.path, "bench");
        session.start();
        Form1->OpenDialog1->FileName = fullSheetPath(session.dataFolder());
        if (!jobs::OpenFile3()) throw std::runtime_error("cannot open " + Form1->OpenDialog1->FileName);
        std::string picture = "{\\pict\\pngblip\\picw100\\pich100 ";
        while (picture.size() < 150 * 1024)
            picture += "89504e470d0a1a0a0000000d4948445200000064000000640802000000ff8002\r\n";
        picture += "}";
        rtl::writeWholeFile(session.dataFolder() + "admin1a.rtf", letterBand("\\pard " + picture + "\\par\r\n"));
        rtl::writeWholeFile(session.dataFolder() + "admin1b.rtf", individualJobsBand());
        rtl::writeWholeFile(session.dataFolder() + "admin1c.rtf", letterBand("\\pard Yours Sincerely\\par\r\n"));
        startup::reportSlotTable().ReportSlotTitle[0] = "Job Sheet";
        startup::reportSlotTable().ReportSlotKind[0] = "#";
        startup::reportSlotTable().ReportVariableType[0] = "Use Job Variables";
        startup::run().CurrentReportSlot = 1;
        for (auto _ : state) {
            Form14->FormShow(nullptr);
            benchmark::DoNotOptimize(Form14->RichEdit1->document().paragraphCount());
        }
        state.counters["document_kB"] = static_cast<double>(Form14->RichEdit1->Text().size()) / 1024.0;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

void registerTextMergeBenchmarks(const std::vector<DataFolder>& folders) {
    if (folders.empty()) return;
    benchmark::RegisterBenchmark("TextMergeIndividualJobs", BM_TextMergeIndividualJobs, folders.front())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("TextMergeShow", BM_TextMergeShow, folders.front())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

}  // namespace bench
