#pragma once

#include "forms/types.h"
#include "paperwork/graphic/graphic_template.h"

#include <set>
#include <string>
#include <vector>

// A preview page saved as a ".rpt" file, as a plain model, with the pure parser and writer between
// its bytes and the model.
//
// The file, one value a line, every line ended by CR LF: "//shapes" and a line record per line
// element (Width, Height, Top, Left, fill colour, "#"); "// image" and an image record per picture
// (Width, Height, Top, Left, "#"); "// richedits" and a text record per text (its lines,
// "#richedit lines end", font name, size, Top, Left, colour, bold, italic, underline, strikeout,
// alignment, "#"); "//shapesvar" and the 33-line record of each shape with its caption; "//finish".
// Positions are those of the unscrolled page with the origin marker at
// (kOriginLeft, kOriginTop) of page_geometry.h. A text's Left
// is its left edge whatever its alignment (the template's text record holds an anchor instead).
//
// A text line equal to a marker, or starting with the escape byte 0x7F, is written with one 0x7F
// before it, and the reader takes one leading 0x7F off every text line; files written before the
// escape read as they did, the escape byte aside. Control bytes other than the tab (a CR would end
// the line, a Ctrl-Z the file) are left out of texts and captions when the page is written.
//
// The picture of image record k is the bitmap "<file less its last four characters>_img<k>.bmp"
// beside the file.
namespace paperwork {

struct SavedText {
    std::vector<std::string> lines;
    std::string fontName;
    int fontSize = 0;
    int top = 0;
    int left = 0;
    forms::TColor color = forms::clBlack;
    bool bold = false, italic = false, underline = false, strikeout = false;
    // "left", "centre" or "right"; any other word is kept as read.
    std::string alignment = "left";
};

struct SavedPage {
    std::vector<TemplateLine> lines;
    std::vector<TemplateImage> images;
    std::vector<SavedText> texts;
    std::vector<TemplateShape> shapes;
};

// The model, or the line (1-based) where a number is missing or not a whole number, or where the
// file ends inside a record or before the lines, pictures or texts are closed by the next marker.
// The shapes end at "//finish", at a blank line or at the end of the file.
struct SavedPageParse {
    bool ok = false;
    int damagedLine = 0;
    SavedPage page;
};

SavedPageParse parseSavedPage(std::string bytes);
std::string writeSavedPage(const SavedPage& page);

// The name's extension, from its last ".", is exactly ".rpt".
bool hasSavedPageExtension(const std::string& path);
// The picture file of image record k of the saved file at path.
std::string savedPicturePath(const std::string& path, int k);
// Of the file names of the saved file's folder, the picture files of that saved file
// ("<name>_img<k>.bmp", k written as a plain decimal number) whose k is not in kept.
std::vector<std::string> stalePictureNames(const std::string& path, const std::vector<std::string>& folderNames,
                                           const std::set<int>& kept);

}  // namespace paperwork
