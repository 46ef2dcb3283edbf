#pragma once

#include <QStringList>

#include <string>

namespace gui {

// Turns the class library's filter ("PDF (*.pdf)|*.pdf|All Files (*.*)|*") into Qt's name filters
// ("PDF (*.pdf)", "All Files (*)"): the patterns after each "|" are the ones that count, so they
// replace any pattern written into the description; "*.*" matches every file, as on the desktop the
// filters were written for. An empty filter gives an empty list.
QStringList toQtNameFilters(const std::string& filter);

}  // namespace gui
