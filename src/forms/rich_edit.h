#pragma once

#include "forms/std_controls.h"

#include <string>

namespace forms {

// A rich-text memo. In plain-text mode it loads and saves text files: loading splits the text at
// CR LF, lone CR and lone LF alike, and saving ends every line with CR LF, so a load and a save
// repair a file's line ends. Rich text comes with the paperwork.
class TRichEdit : public TMemo {
public:
    TRichEdit(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TRichEdit"; }

    bool PlainText() const { return plainText_; }
    void setPlainText(bool b) { plainText_ = b; }

    // Replaces the text with the file's; EInOutError when it cannot be read.
    void LoadFromFile(const std::string& path);
    // Writes every line followed by CR LF, atomically.
    void SaveToFile(const std::string& path) const;

private:
    bool plainText_ = false;
};

}  // namespace forms
