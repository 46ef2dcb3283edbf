#pragma once

#include "forms/form.h"
#include "jobs/item_slot.h"
#include "paperwork/text/merge_buffer.h"

#include <string>

namespace paperwork {
struct RtfJoinParts;
}

namespace forms {
class TComboBox;
class TRichEdit;
class TStatusBar;
}  // namespace forms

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

    // The merge of the report slot into the document, at every showing (form14_merge.cpp).
    void FormShow(forms::TObject* Sender);
    // True after a merge, Open File and Save File; the user's work in the document clears it.
    bool DocumentUnchanged = true;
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
};

extern TForm14* Form14;
