#pragma once

#include "forms/form.h"

// "Edit Report": chooses the report to create or modify; a stand-in with its caption only.
class TForm57 : public forms::TForm {
public:
    explicit TForm57(forms::TComponent* owner);
};

extern TForm57* Form57;
