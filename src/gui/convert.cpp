/*
 * Translates texts, paths, colours, fonts, cursors, alignments and dates between the program's
 * types and Qt's. The caption, memo and font functions all pass their text through qs and cp,
 * which go by way of UTF-8. The list of condensed faces is the state shared here: useNarrowFace
 * fills it, faceStretch reads it and toQFont asks faceStretch. A font made before useNarrowFace
 * has run therefore gets no stretch.
 */
#include "gui/convert.h"

#include "gui/narrow_faces.h"
#include "rtl/text.h"

#include <QFile>
#include <QFontDatabase>

namespace gui {

QString qs(const std::string& cp1252) { return QString::fromStdString(rtl::toUtf8(cp1252)); }

std::string cp(const QString& text) { return rtl::fromUtf8(text.toStdString()); }

QString qpath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string cppath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Works on the Windows-1252 bytes, where one byte is one character, so a "&" byte is never part of
// another character. "A&&&B" gives "A&B": the first two make one "&", the third is dropped as a
// mark. A lone "&" at the end is dropped too.
QString plainCaption(const std::string& caption) {
    std::string out;
    out.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            out += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            out += '&';
            ++i;
        }
    }
    return qs(out);
}

QString memoToQt(const std::string& text) {
    QString q = qs(text);
    // The pairs must go first: replacing single CRs before them would turn each CR LF into two
    // line breaks.
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return q;
}

std::string memoFromQt(const QString& text) {
    QString q = text;
    // Expects bare LF, as Qt's editors give it; a text already holding CR LF would come out with
    // CR CR LF.
    q.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return cp(q);
}

QColor toQColor(forms::TColor c) {
    if (c == forms::clDefault || c == forms::clNone) return {};
    const forms::TColor rgb = forms::ColorToRGB(c);
    return QColor(forms::GetRValue(rgb), forms::GetGValue(rgb), forms::GetBValue(rgb));
}

forms::TColor fromQColor(const QColor& c) { return forms::RGB(c.red(), c.green(), c.blue()); }

namespace {

// The narrow faces that are not installed: drawn by their stand-in at kNarrowStretch.
QStringList& condensedFaces() {
    static QStringList faces;
    return faces;
}

// A stand-in (or the default face) drawn at this stretch sets text about as wide as the narrow faces
// the windows were laid out for; at the stand-in's own width "Day Month Year" would not fit its
// 96-pixel combo box, nor "Delete Process" its button.
constexpr int kNarrowStretch = 80;

}  // namespace

QString installedNarrowFace() {
    // The order is the preference: the first installed face wins. The null string for none is a
    // value useNarrowFace accepts.
    for (const char* face : {"DejaVu Sans Condensed", "Liberation Sans Narrow", "Nimbus Sans Narrow", "Arial Narrow"})
        if (QFontDatabase::hasFamily(QString::fromLatin1(face))) return QString::fromLatin1(face);
    return {};
}

void useNarrowFace(const QString& family) {
    condensedFaces().clear();
    for (const char* narrow : {"Tahoma", "MS Sans Serif"}) {
        const QString face = QString::fromLatin1(narrow);
        QFont::removeSubstitutions(face);
        if (QFontDatabase::hasFamily(face)) continue;
        condensedFaces().append(face);
        if (!family.isEmpty()) QFont::insertSubstitution(face, family);
    }
}

int faceStretch(const QString& family) {
    return condensedFaces().contains(family, Qt::CaseInsensitive) ? kNarrowStretch : QFont::Unstretched;
}

QFont toQFont(const forms::TFont& f) {
    QFont q(qs(f.Name));
    // family() returns the name asked for, not the substitute Qt draws with, so it still matches
    // the list.
    if (faceStretch(q.family()) != QFont::Unstretched) q.setStretch(kNarrowStretch);
    // A negative size is a height in pixels, as the class library keeps it.
    if (f.Size > 0)
        q.setPointSize(f.Size);
    else if (f.Size < 0)
        q.setPixelSize(-f.Size);
    q.setBold((f.Style & forms::fsBold) != 0);
    q.setItalic((f.Style & forms::fsItalic) != 0);
    q.setUnderline((f.Style & forms::fsUnderline) != 0);
    q.setStrikeOut((f.Style & forms::fsStrikeOut) != 0);
    return q;
}

// Qt reports -1 for the unit a font was not set in, so the two size tests restore the sign
// convention: 11 pixels become -11, 11 points stay 11.
forms::TFont fromQFont(const QFont& f, const forms::TFont& base) {
    forms::TFont out = base;
    out.Name = cp(f.family());
    if (f.pointSize() > 0)
        out.Size = f.pointSize();
    else if (f.pixelSize() > 0)
        out.Size = -f.pixelSize();
    out.Style = (f.bold() ? forms::fsBold : 0) | (f.italic() ? forms::fsItalic : 0) |
                (f.underline() ? forms::fsUnderline : 0) | (f.strikeOut() ? forms::fsStrikeOut : 0);
    return out;
}

// crDefault comes out as the arrow, so a caller that wants the parent's pointer tests for it
// first, as FormPeer::applyFrame does.
Qt::CursorShape toQtCursor(forms::TCursor c) {
    switch (c) {
        case forms::TCursor::crHandPoint:
            return Qt::PointingHandCursor;
        case forms::TCursor::crHourGlass:
            return Qt::WaitCursor;
        case forms::TCursor::crIBeam:
            return Qt::IBeamCursor;
        case forms::TCursor::crCross:
            return Qt::CrossCursor;
        case forms::TCursor::crNo:
            return Qt::ForbiddenCursor;
        case forms::TCursor::crDrag:
            return Qt::DragMoveCursor;
        case forms::TCursor::crSizeWE:
            return Qt::SizeHorCursor;
        case forms::TCursor::crSizeNS:
            return Qt::SizeVerCursor;
        case forms::TCursor::crArrow:
        case forms::TCursor::crDefault:
            break;
    }
    return Qt::ArrowCursor;
}

Qt::Alignment toQtAlignment(forms::TAlignment a) {
    switch (a) {
        case forms::TAlignment::taRightJustify:
            return Qt::AlignRight;
        case forms::TAlignment::taCenter:
            return Qt::AlignHCenter;
        case forms::TAlignment::taLeftJustify:
            break;
    }
    return Qt::AlignLeft;
}

QDateTime toQDateTime(rtl::TDateTime t) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, ms = 0;
    rtl::DecodeDate(t, y, mo, d);
    rtl::DecodeTime(t, h, mi, sec, ms);
    return QDateTime(QDate(y, mo, d), QTime(h, mi, sec, ms));
}

// Needs a valid date: an invalid QDate reads as 0 for year, month and day, and those zeros would
// go to EncodeDate.
rtl::TDateTime fromQDate(const QDate& d) { return rtl::EncodeDate(d.year(), d.month(), d.day()); }

rtl::TDateTime fromQDateTime(const QDateTime& t) {
    const QTime time = t.time();
    return fromQDate(t.date()) + rtl::EncodeTime(time.hour(), time.minute(), time.second(), time.msec());
}

}  // namespace gui
