#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TEdit;
class TLabel;
}  // namespace forms

// "Missing information for this software", shown by start-up while path.dat names a data folder
// that does not exist: asks for the user's name and the data folder. OK closes it with mrOk once
// both are given; the user may instead end the program ("Exit Program" or the close box give
// mrCancel).
class TForm69 : public forms::TForm {
public:
    explicit TForm69(forms::TComponent* owner);

    forms::TLabel* Label1;
    forms::TLabel* Label2;
    forms::TLabel* Label3;
    forms::TLabel* Label4;
    forms::TLabel* Label5;
    forms::TLabel* Label6;
    forms::TLabel* Label7;
    forms::TEdit* Edit1;
    forms::TEdit* Edit2;
    forms::TButton* Button1;
    forms::TButton* Button2;

    void Button1Click(forms::TObject* Sender);

private:
    void wire();
};

extern TForm69* Form69;
