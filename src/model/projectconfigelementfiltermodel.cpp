/*
 * Accepts or rejects the rows of a source list by matching their display text against one regular
 * expression. The pattern comes from setFilterText, the matching rules from the preferences; a
 * change of either is stored first and then invalidates the filter, so that filterAcceptsRow
 * judges the rows by the new state. nameMatches applies the same test to a single name without a
 * model.
 */
#include "model/projectconfigelementfiltermodel.h"

#include "core/preferences.h"

ProjectConfigElementFilterModel::ProjectConfigElementFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    connect(Preferences::getInstance(), &Preferences::namedEntityFilterChanged, this,
            &ProjectConfigElementFilterModel::filterParametersChanged);
    // The signal reports later changes only, so the present preferences are read once here.
    filterParametersChanged();
}

void ProjectConfigElementFilterModel::filterParametersChanged()
{
    const Preferences* preferences = Preferences::getInstance();
    m_exactMatch = preferences->getNamedEntityFilterExactMatch();
    m_regExp.setCaseSensitivity(preferences->getNamedEntityFilterCaseSensitivity());
    m_regExp.setPatternSyntax(preferences->getNamedEntityFilterPatternSyntax());
    invalidateFilter();
}

void ProjectConfigElementFilterModel::setFilterText(const QString& text)
{
    if (text == m_filterText)
        return;
    m_filterText = text;
    m_regExp.setPattern(text);
    invalidateFilter();
    emit filterTextChanged(text);
}

bool ProjectConfigElementFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (m_filterText.isEmpty() || !sourceModel())
        return true;
    // Only column 0 is tested, and the row is looked up at the top level whatever the parent,
    // which suits flat lists.
    const QString text = sourceModel()->data(sourceModel()->index(sourceRow, 0), Qt::DisplayRole).toString();
    return matches(m_regExp, m_exactMatch, text);
}

bool ProjectConfigElementFilterModel::matches(const QRegExp& regExp, bool exactMatch, const QString& text)
{
    if (exactMatch)
        return regExp.exactMatch(text);
    // Without exact match the pattern may occur anywhere: as a plain string, "ab" is found in
    // "cab" at index 1, while exactMatch must cover the whole text.
    return regExp.indexIn(text, 0, QRegExp::CaretAtZero) != -1;
}

bool ProjectConfigElementFilterModel::nameMatches(const QString& name, const QString& filter)
{
    if (filter.isEmpty())
        return true;
    const Preferences* preferences = Preferences::getInstance();
    const QRegExp regExp(filter, preferences->getNamedEntityFilterCaseSensitivity(),
                         preferences->getNamedEntityFilterPatternSyntax());
    return matches(regExp, preferences->getNamedEntityFilterExactMatch(), name);
}

QModelIndexList ProjectConfigElementFilterModel::mapIndexListToSource(const QModelIndexList& indexes) const
{
    QModelIndexList result;
    result.reserve(indexes.size());
    for (const QModelIndex& index : indexes)
        result.append(mapToSource(index));
    return result;
}

QModelIndexList ProjectConfigElementFilterModel::mapIndexListFromSource(const QModelIndexList& indexes) const
{
    // A source row that the filter hides maps to an invalid index. It stays in the list, so
    // position i of the result still belongs to position i of the input.
    QModelIndexList result;
    result.reserve(indexes.size());
    for (const QModelIndex& index : indexes)
        result.append(mapFromSource(index));
    return result;
}
