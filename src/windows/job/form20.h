#pragma once

#include "forms/form.h"
#include "windows/job/address_book.h"

#include <string>

namespace forms {
class TButton;
class TComboBox;
class TEdit;
class TLabel;
}  // namespace forms

// "Contact Details": adds or modifies one contact of the address book, opened by the Address Book
// window and by the main window's address list, each of which captions it "Add Contact" or
// "Modify Contact". OK checks the phone and company; OKroutine then stores the contact into the
// book grid. The settings read offers its VAT number only for the country code "sa".
class TForm20 : public forms::TForm {
public:
    explicit TForm20(forms::TComponent* owner);

    void Button1Click(forms::TObject* Sender);
    void OKroutine();

    // Opens the dialog for an addition, or for a modification of the book grid's row; opener is
    // "form21" (the book window) or "form1" (the main window's list). True when it returned OK.
    bool openForAdd(const std::string& opener);
    bool openForModify(const std::string& opener, int row);
    // The contact as typed.
    addressbook::AddressBookRecord typedContact() const;

    forms::TComboBox* ComboBox10 = nullptr;
    forms::TEdit *Edit23 = nullptr, *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit15 = nullptr,
                 *Edit20 = nullptr, *Edit21 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr;
    // The contact's VAT number, offered only for the country code "sa".
    forms::TLabel* Label7 = nullptr;
    forms::TEdit* Edit7 = nullptr;
    // Hidden: who opened the dialog, "form21" or "form1".
    forms::TLabel* Label8 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;
    // The book grid's row that a modification replaces.
    int TargetRow = 0;

private:
    void wire();
};

extern TForm20* Form20;
