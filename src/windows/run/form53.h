#pragma once

#include "forms/form.h"

// A stand-in with neither a caption of its own nor controls yet; nothing opens it.
class TForm53 : public forms::TForm {
public:
    explicit TForm53(forms::TComponent* owner);
};

extern TForm53* Form53;
