#pragma once

#include "forms/form.h"

// "Export Jobs Details": the choices of an export of job details; a stand-in with no controls yet.
class TForm39 : public forms::TForm {
public:
    explicit TForm39(forms::TComponent* owner);
};

extern TForm39* Form39;
