#include "windows/job/form10.h"

TForm10* Form10 = nullptr;

TForm10::TForm10(forms::TComponent* owner) : forms::TForm(owner, "TForm10", "Form10") {
    setCaption("Copy Quote Details Across to Job Sheets");
}
