#include "windows/main/form67.h"

TForm67* Form67 = nullptr;

TForm67::TForm67(forms::TComponent* owner) : forms::TForm(owner, "TForm67", "Form67") {
    setCaption("Statistics");
}
