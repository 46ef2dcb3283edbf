#pragma once

#include <array>

namespace forms {
class TComboBox;
class TEdit;
class TRichEdit;
class TUpDown;
}  // namespace forms

// The text report editor as the settings read reaches it: its three bands (header, individual
// jobs, footer), each an editor under its font name box, font size box and size arrows. The
// values stay in the controls; the view only names them.
namespace startup {

struct TextReportBand {
    forms::TComboBox* fontName;
    forms::TEdit* fontSize;
    forms::TUpDown* upDown;
    forms::TRichEdit* editor;
};

// Header (FontName, FontSize, UpDown1, Editor), individual jobs (FontName1, FontSize1, UpDown2,
// Editor1) and footer (FontName2, FontSize2, UpDown3, Editor2), in that order.
std::array<TextReportBand, 3> textReportBands();

// The View/Edit Report window (TForm14): its font name box (Fontname) and its editor (RichEdit1).
struct ReportEditWindow {
    forms::TComboBox* fontName;
    forms::TRichEdit* editor;
};
ReportEditWindow reportEditWindow();

}  // namespace startup
