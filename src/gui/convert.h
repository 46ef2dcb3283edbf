#pragma once

#include "forms/types.h"
#include "rtl/date_time.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QString>

#include <string>

// Conversions at the boundary between the program (Windows-1252 texts, class-library colours and
// fonts) and Qt. Nothing else in the front end converts texts.
namespace gui {

QString qs(const std::string& cp1252);
// A character Windows-1252 cannot hold becomes "?".
std::string cp(const QString& text);

// File names pass to the file system byte for byte, as src/rtl does, so a name the user picks in
// a dialog opens the same file whatever its bytes are.
QString qpath(const std::string& path);
std::string cppath(const QString& path);

// A caption shown by a widget that does not take "&" as a mnemonic: "&&" shows one "&", a single
// "&" marks the next character and is dropped.
QString plainCaption(const std::string& caption);

// Memo texts keep CR LF between lines; Qt's editors use LF.
QString memoToQt(const std::string& text);
std::string memoFromQt(const QString& text);

// clDefault and clNone have no colour: the result is invalid and the widget keeps its own.
QColor toQColor(forms::TColor c);
forms::TColor fromQColor(const QColor& c);

QFont toQFont(const forms::TFont& f);
// The stretch a face is drawn at, as toQFont draws it: a narrow face's stand-in condensed, every
// other face at its own width (QFont::Unstretched). A text that states it takes no stretch from its
// window's font, so it is as wide on screen as on paper.
int faceStretch(const QString& family);
// Keeps the colour of base, which a font dialog does not choose.
forms::TFont fromQFont(const QFont& f, const forms::TFont& base);

Qt::Alignment toQtAlignment(forms::TAlignment a);

// The pointer shape of a cursor; crDefault has none (the widget follows its parent).
Qt::CursorShape toQtCursor(forms::TCursor c);

QDateTime toQDateTime(rtl::TDateTime t);
rtl::TDateTime fromQDateTime(const QDateTime& t);
rtl::TDateTime fromQDate(const QDate& d);

}  // namespace gui
