#pragma once

#include "forms/form.h"
#include "jobs/item_slot.h"
#include "paperwork/text/merge_buffer.h"

#include <memory>
#include <string>

namespace paperwork {
struct RtfJoinParts;
}

namespace forms {
class TButton;
class TComboBox;
class TEdit;
class TMenuItem;
class TOpenDialog;
class TPopupMenu;
class TPrintDialog;
class TPrinterSetupDialog;
class TRichEdit;
class TSaveDialog;
class TStatusBar;
class TToolBar;
class TToolButton;
class TUpDown;
}  // namespace forms

namespace paperwork {
class RichToolbar;
}

// "View/Edit Report": a text report in a document view under a font box; the settings read gives
// both the report font.
class TForm14 : public forms::TForm {
public:
    explicit TForm14(forms::TComponent* owner);

    // The font name box of the tool bar and the report's document view.
    forms::TComboBox* Fontname = nullptr;
    forms::TRichEdit* RichEdit1 = nullptr;
    // The status line under the document: what a loaded document keeps but does not show.
    forms::TStatusBar* StatusBar1 = nullptr;

    // The window itself: tool bar, buttons, pop-up, dialogs and the commands behind them.
    ~TForm14() override;
    forms::TToolBar* ToolBar3 = nullptr;
    forms::TToolButton *ToolButton54 = nullptr, *ToolButton53 = nullptr, *ToolButton52 = nullptr,
                       *ToolButton1 = nullptr, *ToolButton18 = nullptr, *ToolButton19 = nullptr,
                       *ToolButton23 = nullptr, *ToolButton21 = nullptr, *ToolButton2 = nullptr;
    forms::TToolButton *BoldButton = nullptr, *ItalicButton = nullptr, *UnderlineButton = nullptr;
    forms::TToolButton *LeftAlign = nullptr, *CenterAlign = nullptr, *RightAlign = nullptr, *BulletsButton = nullptr;
    forms::TEdit* FontSize = nullptr;
    forms::TUpDown* UpDown1 = nullptr;
    // "Print...", "Page Margins...", "Close" (mrOk) and the invisible "Close" (mrCancel).
    forms::TButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    forms::TPopupMenu* PopupMenu1 = nullptr;
    forms::TMenuItem *Clear1 = nullptr, *CutToClipboard1 = nullptr, *CopyToClipboard1 = nullptr,
                     *PasteFromClipboard1 = nullptr;
    forms::TOpenDialog* OpenDialog1 = nullptr;
    forms::TSaveDialog* SaveDialog1 = nullptr;
    forms::TPrintDialog* PrintDialog1 = nullptr;
    forms::TPrinterSetupDialog* PrinterSetupDialog1 = nullptr;

    // True while the document has not been touched since it was merged, opened or saved.
    bool DocumentUnchanged = true;
    // The slot title of file names and print jobs; kept while the program runs.
    std::string ShortReportTitle;

    // Run by the opener after the window closed: ask before leaving unsaved edits, again until the
    // user saves or answers Yes.
    void OKroutine();
    void Cancelroutine();

    void ToolButton54Click(forms::TObject* Sender);  // Open File
    void ToolButton53Click(forms::TObject* Sender);  // Save File
    void ToolButton52Click(forms::TObject* Sender);  // Print, "Print..."
    void Button2Click(forms::TObject* Sender);       // Page Margins
    void ToolButton2Click(forms::TObject* Sender);   // Insert Table Element
    void ToolButton18Click(forms::TObject* Sender);
    void ToolButton19Click(forms::TObject* Sender);
    void ToolButton23Click(forms::TObject* Sender);
    void ToolButton21Click(forms::TObject* Sender);
    void Clear1Click(forms::TObject* Sender);
    void FontnameChange(forms::TObject* Sender);
    void FontSizeChange(forms::TObject* Sender);
    void BoldButtonClick(forms::TObject* Sender);
    void ItalicButtonClick(forms::TObject* Sender);
    void UnderlineButtonClick(forms::TObject* Sender);
    void AlignButtonClick(forms::TObject* Sender);
    void BulletsButtonClick(forms::TObject* Sender);
    void RichEdit1SelectionChange(forms::TObject* Sender);
    void RichEdit1Change(forms::TObject* Sender);
    void RichEdit1KeyPress(forms::TObject* Sender, char& Key);
    void RichEdit1MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    void FormPaint(forms::TObject* Sender);

    paperwork::RichToolbar& toolbar() { return *toolbar_; }

    // The merge of the report slot into the document, at every showing (form14_merge.cpp).
    void FormShow(forms::TObject* Sender);
    // The text being merged, as the substitution routines below see it.
    paperwork::MergeBuffer MergeText;
    void replacejob();
    void replaceall(const std::string& section, jobs::ItemSlot slot);
    void replace222();
    void stringreplace10(const std::string& name, const std::string& value);
    void StringReplace2(const std::string& token, const std::string& value);
    void StringReplace3(const std::string& token, const std::string& value);
    void StringReplace4(const std::string& token, const std::string& value, const std::string& kind);
    void StringReplace5(const std::string& token, const std::string& value);
    void StringReplace6(const std::string& token, const std::string& value);
    void StringReplace7(const std::string& token, const std::string& value, const std::string& kind);
    int getspaceno(const std::string& token);
    bool testtyp(const std::string& token);
    // Joins the merged Header, the ticked Individual Jobs copies and the Footer into RichEdit1.
    void rtfmerge2(paperwork::RtfJoinParts parts);

private:
    void buildToolBar();
    void buildButtons();
    void wire();
    void exitQuestion();
    // The slot's title into ShortReportTitle (slot 0 keeps the last one).
    void takeSlotTitle();
    void showJoined(const std::string& rtf);
    std::unique_ptr<paperwork::RichToolbar> toolbar_;
};

extern TForm14* Form14;
