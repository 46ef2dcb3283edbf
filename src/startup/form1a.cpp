/*
 * Defines the global form pointer, initially null, and forwards the form's fixfile to the startup
 * function.
 */
#include "startup/form1a.h"

#include "startup/file_helpers.h"

TForm1a* Form1a = nullptr;

TForm1a::TForm1a(forms::TComponent* owner) : forms::TForm(owner, "TForm1a", "Form1a") {
    setCaption("Form1a");
}

void TForm1a::fixfile(const std::string& path) { startup::fixfile(path); }
