#include "forms/std_controls.h"
#include "fuzz_support.h"
#include "rtl/numbers.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The fields of one input, one a line, as settings.dat and a job file can bring them: the flags
// (the first byte's bits: imperial units, a wide-format printer, a stock in the list, a media in
// the list, a press in the list, single cuts), then the description, the stock size, the size
// through the press, the final size, the four bleeds, the media width and length, the printer's
// packed record, the pages, the imposition and the cuts of the printed sheet. Missing lines are
// empty.
constexpr std::size_t kFields = 15;

std::vector<std::string> fieldsOf(const std::string& bytes) {
    std::vector<std::string> fields(kFields);
    std::size_t field = 0, start = 0;
    for (std::size_t i = 0; i <= bytes.size() && field < fields.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\n') {
            fields[field++] = bytes.substr(start, i - start);
            start = i + 1;
        }
    }
    return fields;
}

constexpr std::array<const char*, 4> kQuantities = {"ComboBox20", "ComboBox49", "ComboBox46", "ComboBox51"};
constexpr const char* kUntouched = "untouched";

// Each quantity is as it was, or a whole number: at least 1 for the two counts, at least 0 for the
// two cut counts; the same in both windows.
void checkQuantities() {
    for (std::size_t k = 0; k < kQuantities.size(); ++k) {
        const std::string own = dynamic_cast<forms::TControl*>(Form48->FindComponent(kQuantities[k]))->Text();
        if (Form2->field(kQuantities[k])->Text() != own) fuzz::fail("a quantity differs between the windows");
        if (own == kUntouched) continue;
        std::int64_t value = 0;
        if (!rtl::TryStrToInt64(own, value)) fuzz::fail("a quantity is no whole number: " + own);
        if (value < (k < 2 ? 1 : 0)) fuzz::fail("a quantity is out of range: " + own);
    }
}

void setQuantities(const std::string& text) {
    for (const char* name : kQuantities) Form48->setBoth(name, text);
}

}  // namespace

// The guided editor's size check, number out, imposition and media check over sizes, bleeds,
// stock sizes, media and printer records from the fuzzer. Nothing may crash or divide by zero,
// and the number out leaves its four quantities as they were or sets them to whole numbers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Environment::get();
    const std::vector<std::string> f = fieldsOf(fuzz::bytesOf(data, size));
    const unsigned flags = f[0].empty() ? 0u : static_cast<unsigned char>(f[0][0]);
    fuzz::expectingReportedErrors([&] {
        Form4->ComboBox32->setText(flags & 1u ? "Imperial" : "Metric");
        const char* press =
            flags & 16u ? (flags & 2u ? "Wide Format Printer" : "Offset Press SRA2 (4 Colour)") : "Gone Press";
        Form48->setBoth("ComboBox41", press);
        Form48->setBoth("ComboBox1", f[1]);
        Form4->ListBox1c->Items().Clear();
        Form4->ListBox1c->Items().Add(f[2]);
        Form48->ComboBox2->Items().Clear();
        Form48->ComboBox2->Items().Add("Fuzz Stock");
        Form48->setBoth("ComboBox2", flags & 4u ? "Fuzz Stock" : "Gone Stock");
        Form48->ComboBox22->setText(f[3]);
        Form48->ComboBox48->setText(f[4]);
        Form48->setBoth("Edit171", f[5]);
        Form48->setBoth("Edit172", f[6]);
        Form48->setBoth("Edit173", f[7]);
        Form48->setBoth("Edit174", f[8]);
        Form4->ListBox32b->Items().Clear();
        Form4->ListBox32b->Items().Add(f[9]);
        Form4->ListBox32c->Items().Clear();
        Form4->ListBox32c->Items().Add(f[10]);
        for (forms::TComboBox* media : {Form48->ComboBox70, Form2->ComboBox70}) {
            media->Items().Clear();
            media->Items().Add("Fuzz Media");
        }
        Form48->setBoth("ComboBox70", flags & 8u ? "Fuzz Media" : "Gone Media");
        Form4->ListBox6d->Items().setStrings(2, f[11]);
        Form48->Edit28->setText(f[12]);
        Form48->ComboBox57->setText(f[13]);
        Form48->setBoth("ComboBox50", flags & 32u ? "Single" : "Double");
    });

    setQuantities(kUntouched);
    fuzz::expectingReportedErrors([] { Form48->nout1(); });
    checkQuantities();
    setQuantities(kUntouched);
    fuzz::expectingReportedErrors([] { Form48->ComboBox22Change(Form48->ComboBox22); });
    fuzz::expectingReportedErrors([] { Form48->ComboBox48Change(Form48->ComboBox48); });
    checkQuantities();

    Form48->setBoth("ComboBox51", f[14]);
    fuzz::expectingReportedErrors([] { Form48->ComboBox57Change(Form48->ComboBox57); });
    fuzz::expectingReportedErrors([] { Form48->mediacheck(); });
    fuzz::expectingReportedErrors([] { Form48->ComboBox70Change(Form48->ComboBox70); });
    fuzz::expectingReportedErrors([] { Form48->nout2(); });
    return 0;
}
