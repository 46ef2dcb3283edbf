#pragma once

#include <string>

// The grammage of sheet stock and wide-format media and the weight of one envelope, for shipping
// by weight. Each lookup finds the last entry of its settings list named exactly so; a name found
// nowhere takes the list's first entry. They read the Settings Details window at every call and
// change nothing.
namespace costing {

// Grams per square metre of a stock (TForm4.ListBox1 with ListBox1e) and of a wide-format media
// (ListBox32 with ListBox32e). An empty list, or a list whose gsm column is shorter, gives 0; a
// gsm that is not a number throws rtl::EConvertError.
double getdensity(const std::string& stock);
double getdensity2(const std::string& media);

// Kilograms of one envelope (TForm4.ListBox12 with its size code ListBox12a), by the size code's
// fixed weight; an unknown code, or an empty list, weighs 0.
double getenvweight(const std::string& envelope);
// The fixed weight of a size code ("DL" weighs 0.0059048 kg); 0 for a code not in the table.
double envelopeSizeWeight(const std::string& sizeCode);

}  // namespace costing
