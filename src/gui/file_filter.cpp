/*
 * Splits the filter at "|" into pairs of description and patterns, and rebuilds each pair as one
 * Qt name filter.
 */
#include "gui/file_filter.h"

#include "gui/convert.h"

#include <QRegularExpression>

namespace gui {

namespace {

QString qtPatterns(const QString& patterns) {
    QStringList out;
    for (QString p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        p = p.trimmed();
        if (p == QLatin1String("*.*")) p = QStringLiteral("*");
        // Repeats are dropped after "*.*" has become "*", so "*.*;*" gives a single "*".
        if (!p.isEmpty() && !out.contains(p)) out << p;
    }
    if (out.isEmpty()) out << QStringLiteral("*");
    return out.join(QLatin1Char(' '));
}

}  // namespace

QStringList toQtNameFilters(const std::string& filter) {
    QStringList result;
    const QStringList parts = qs(filter).split(QLatin1Char('|'));
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i];
        // A closing "|" leaves an empty last part, which must not become a filter of its own.
        if (description.trimmed().isEmpty() && i + 1 >= parts.size()) break;
        const QString patterns = i + 1 < parts.size() ? parts[i + 1] : QStringLiteral("*");
        // Takes off the old pattern, which would otherwise stand beside the one appended below.
        description.remove(trailingPatterns);
        description = description.trimmed();
        const QString qtPats = qtPatterns(patterns);
        if (description.isEmpty()) description = qtPats;
        result << description + QStringLiteral(" (") + qtPats + QLatin1Char(')');
    }
    return result;
}

}  // namespace gui
