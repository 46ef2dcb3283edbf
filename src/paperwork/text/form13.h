#pragma once

#include "forms/form.h"

// "Insert Variable": picks a merge variable for the text report editor; a stand-in with its caption
// only.
class TForm13 : public forms::TForm {
public:
    explicit TForm13(forms::TComponent* owner);

    // Inserts the chosen variable's token into the editor named by InsertVariableTarget.
    void OKroutine();
};

extern TForm13* Form13;
