/*
 * Collects the numbers that follow base in the names and proposes the largest plus one, or 1 when
 * there are none: with base "Scene", the names "Scene 2" and "Scene 7" give "Scene 8".
 */
#include "lists/newelementname.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>

QString proposedNewElementName(const QStringList& names, const QString& base)
{
    const QRegularExpression pattern(QRegularExpression::escape(base) + QStringLiteral("\\s*(\\d+)([^\\s]*)"));
    QList<int> numbers;
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch() && match.captured(2).isEmpty())
            numbers.append(match.captured(1).toInt());
    }
    if (numbers.isEmpty())
        return QStringLiteral("%1 1").arg(base);
    return QStringLiteral("%1 %2").arg(base).arg(*std::max_element(numbers.cbegin(), numbers.cend()) + 1);
}
