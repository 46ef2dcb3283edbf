#pragma once

#include "forms/form.h"

// "Folder Location": the folder picker of the Settings Details window's files location; a stand-in
// with its caption only.
class TForm22 : public forms::TForm {
public:
    explicit TForm22(forms::TComponent* owner);
};

extern TForm22* Form22;
