#include "paperwork/graphic/report1.h"

Treport1* report1 = nullptr;

Treport1::Treport1(forms::TComponent* owner) : forms::TForm(owner, "Treport1", "report1") {
    setCaption("Report Editor");
}

void Treport1::loadarrays() {}
