#pragma once

#include "forms/form.h"

// "Feedback Form": a message from the user to the program's maker; a stand-in with no controls yet.
class TForm52 : public forms::TForm {
public:
    explicit TForm52(forms::TComponent* owner);
};

extern TForm52* Form52;
