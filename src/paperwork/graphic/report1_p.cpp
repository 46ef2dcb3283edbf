#include "paperwork/graphic/report1_p.h"

Treport1_p* report1_p = nullptr;

Treport1_p::Treport1_p(forms::TComponent* owner) : forms::TForm(owner, "Treport1_p", "report1_p") {
    setCaption("Report Editor");
}
