#include "forms/rich_edit.h"

#include "rtl/text_file.h"

namespace forms {

TRichEdit::TRichEdit(TComponent* owner, std::string name) : TMemo(owner, std::move(name)) {}

void TRichEdit::LoadFromFile(const std::string& path) { Lines().setText(rtl::readWholeFile(path)); }

void TRichEdit::SaveToFile(const std::string& path) const { Lines().SaveToFile(path); }

}  // namespace forms
