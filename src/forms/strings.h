#pragma once

#include <functional>
#include <string>
#include <vector>

namespace forms {

// A list of texts as the class library keeps them: the items of list and combo boxes and the
// lines of memos. Index errors raise "List index out of bounds (%d)".
class TStringList {
public:
    TStringList() = default;
    TStringList(std::initializer_list<std::string> items) : items_(items) {}

    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Strings(int i) const;
    const std::string& operator[](int i) const { return Strings(i); }
    void setStrings(int i, const std::string& s);

    int Add(const std::string& s);
    void Insert(int i, const std::string& s);
    void Delete(int i);
    void Clear();
    void Exchange(int i, int j);
    void Move(int from, int to);
    // First index of s, ignoring case as the class library's lists do; -1 when absent.
    int IndexOf(const std::string& s) const;
    // First index of exactly s; -1 when absent.
    int IndexOfExact(const std::string& s) const;
    void Assign(const TStringList& other);
    void Assign(const std::vector<std::string>& items);
    // Sorts ignoring case (the class library's AnsiCompareText order).
    void Sort();
    void CustomSort(const std::function<bool(const std::string&, const std::string&)>& less);

    // Every item followed by CR LF.
    std::string Text() const;
    // Splits at CR LF, lone CR or lone LF.
    void setText(const std::string& s);
    std::string CommaText() const;
    void setCommaText(const std::string& s);

    // By the data-file line rule; each line written with CR LF.
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const;

    const std::vector<std::string>& items() const { return items_; }
    bool operator==(const TStringList& o) const { return items_ == o.items_; }

    void BeginUpdate() { ++updating_; }
    void EndUpdate();
    // Runs after every change (once at EndUpdate while updating).
    std::function<void()> OnChange;

private:
    void notify();
    std::vector<std::string> items_;
    int updating_ = 0;
    bool pending_ = false;
};

using TStrings = TStringList;

}  // namespace forms
