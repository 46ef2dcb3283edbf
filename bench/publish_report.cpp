/*
 * Builds a report template in memory by filling the fixed arrays of its three sections, so the
 * publishing benchmarks read no template file. An entry that is not meant to show is given a top
 * of -3000 and stays in its array.
 */
#include "publish_report.h"

#include "forms/types.h"

#include <cstddef>

namespace bench {

paperwork::GraphicTemplate reportForPublishing() {
    paperwork::GraphicTemplate t;
    for (int s = 0; s < 3; ++s) {
        paperwork::TemplateSection& section = t.sections[static_cast<std::size_t>(s)];
        for (int k = 0; k < 100; ++k)
            section.lines[static_cast<std::size_t>(k)] = {300, 2, k < 20 ? 10 + 8 * k : -3000, 40,
                                                          forms::RGB(0, 0, 128)};
        for (int k = 0; k < 200; ++k) {
            paperwork::TemplateText& x = section.texts[static_cast<std::size_t>(k)];
            const bool placed = s == 1 || k < 100;
            x.lines = {s == 1 ? "<<Description>> <<QTY>> <<Individual_Job_Price>>"
                              : "<<Company_Name>> <<Job_No.>> <<Date>>"};
            x.fontName = "Arial";
            x.fontSize = 10;
            // Section 1 folds its 200 texts onto 40 tops, 10 to 88, so texts 0 and 40 share both
            // top and anchor; the others run from 10 to 208.
            x.top = placed ? 10 + (s == 1 ? k % 40 : k) * 2 : -3000;
            x.anchor = 100 + (k % 5) * 100;
            x.alignment = k % 3 == 0 ? "left" : k % 3 == 1 ? "centre" : "right";
        }
        for (auto& x : section.images) x.top = -3000;
        for (auto& x : section.shapes) x.top = x.captionTop = -3000;
    }
    return t;
}

}  // namespace bench
