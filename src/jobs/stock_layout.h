#pragma once

#include <optional>
#include <string>

// What the settings say about the stock and press of the open item: the size a wide-format roll
// gives the sheet through the printer, and the impressions per hour that a press and a stock allow.
// Lists are read as the Settings Details window holds them (TForm4).
namespace jobs {

// A wide-format medium's roll as stored: its length (TForm4.ListBox32c, metres, or feet under
// imperial settings) and its width (TForm4.ListBox32b, millimetres or inches).
struct MediaRoll {
    std::string length;
    std::string width;
};
// The roll of the medium at that row of the media list; nullopt when either column has no such row.
std::optional<MediaRoll> mediaRoll(int mediaIndex);

// The sheet a roll gives through the printer: the whole part of the length in millimetres (x 1000)
// or inches (x 12), "x", the width as stored, then "mm" or the inch mark: "1500x610mm" for a
// 1.5 m roll 610 mm wide, "1800x24\"" for 150 ft by 24 inches. A length that is not a number
// throws rtl::EConvertError.
std::string MediaSizeText(const MediaRoll& roll, bool metric);
// The final size a wide-format item starts with: 3000 mm or 36 inches along the roll, by the
// width as stored.
std::string defaultFinalSize(const MediaRoll& roll, bool metric);

// The maximum impressions per hour of the press at that row (TForm4.ListBox6a), as stored. A row
// the column does not hold raises the list's own "List index out of bounds" error.
std::string pressMaximum(int pressIndex);
// The maximum impressions per hour of the item's stock, as stored: for "Envelopes" and "Fancy
// Envelopes" the envelope stock's (TForm4.ListBox12e, by ComboBox28), for every other description
// the sheet stock's (TForm4.ListBox1d, by ComboBox2); the last entry of the name, the first when
// none is. A row the column does not hold raises "List index out of bounds".
std::string stockMaximum(const std::string& description, const std::string& sheetStock,
                         const std::string& envelopeStock);
// The impressions set are strictly above the maximum; both texts are read as numbers, and one that
// is not throws rtl::EConvertError ("'abc' is not a valid floating point value").
bool impressionsAbove(const std::string& impressions, const std::string& maximum);

}  // namespace jobs
