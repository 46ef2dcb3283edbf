#pragma once

#include "forms/form.h"
#include "jobs/date_keys.h"

#include <cstdint>
#include <string_view>

namespace forms {
class TButton;
}  // namespace forms

// "Work In Progress": the quotes and jobs in progress; a stand-in with no controls yet.
class TForm6 : public forms::TForm {
public:
    explicit TForm6(forms::TComponent* owner);

    // The date keys of the job lists (jobs/date_keys.h); timestamp3 reads a date text in the order
    // of the date-format setting.
    static jobs::DateKey timestamp(std::uint16_t hour, std::uint16_t minute, std::uint16_t day, std::uint16_t month,
                                   std::uint16_t year);
    static jobs::DateKey timestamp3(std::string_view text);
    static jobs::DateKey timestamp2(std::string_view text);

    // "OK": enabled by every command that takes joblist.lok.
    forms::TButton* Button4 = nullptr;
};

extern TForm6* Form6;
