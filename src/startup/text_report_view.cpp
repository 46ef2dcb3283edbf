/*
 * Hands out the current control pointers of Form3b's three bands and of Form14, fetched anew at
 * each call, so both windows must exist before the calls.
 */
#include "startup/text_report_view.h"

#include "windows/text/form14.h"
#include "windows/text/form3b.h"

namespace startup {

std::array<TextReportBand, 3> textReportBands() {
    return {{
        {Form3b->FontName, Form3b->FontSize, Form3b->UpDown1, Form3b->Editor},
        {Form3b->FontName1, Form3b->FontSize1, Form3b->UpDown2, Form3b->Editor1},
        {Form3b->FontName2, Form3b->FontSize2, Form3b->UpDown3, Form3b->Editor2},
    }};
}

ReportEditWindow reportEditWindow() { return {Form14->Fontname, Form14->RichEdit1}; }

}  // namespace startup
