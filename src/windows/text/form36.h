#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TEdit;
class TLabel;
}  // namespace forms

// "Page Margins": edits the four page margins of the paperwork (the Settings Details window's
// Edit137..Edit140, left, right, top, bottom), texts in millimetres or inches by the measurement
// system. The View/Edit Report window, the main window's "Page Margins..." and the graphic
// preview all open it through openPageMargins().
class TForm36 : public forms::TForm {
public:
    explicit TForm36(forms::TComponent* owner);

    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    forms::TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    // The unit line, set on opening by the measurement system.
    forms::TLabel* Label5 = nullptr;
    forms::TLabel* Label6 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    // OK: the four texts must read wholly as numbers; the first that does not is named in an error
    // box and the window stays open.
    void Button1Click(forms::TObject* Sender);
    // Stores the four texts exactly as typed and saves the settings. True when they were written.
    bool OKroutine();

    // Every opener: the stored margins and the unit line, the modal showing, OKroutine after OK.
    // True when the margins were stored.
    bool openPageMargins();

private:
    void wire();
};

extern TForm36* Form36;
