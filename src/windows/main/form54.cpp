#include "windows/main/form54.h"

TForm54* Form54 = nullptr;

TForm54::TForm54(forms::TComponent* owner) : forms::TForm(owner, "TForm54", "Form54") {
    setCaption("Regenerate Quote/Job List");
}
