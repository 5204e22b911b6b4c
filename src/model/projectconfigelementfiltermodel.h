#pragma once

#include <QRegExp>
#include <QSortFilterProxyModel>

// Filters an element list by the text of its rows, with the syntax, case sensitivity
// and exact-match setting of the preferences. Rows keep the source order.
class ProjectConfigElementFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)

public:
    explicit ProjectConfigElementFilterModel(QObject* parent = nullptr);

    QString filterText() const { return m_filterText; }

    // Whether a name passes a filter pattern under the preferences' current rules; an
    // empty filter passes every name, an invalid pattern none.
    static bool nameMatches(const QString& name, const QString& filter);

    QModelIndexList mapIndexListToSource(const QModelIndexList& indexes) const;
    QModelIndexList mapIndexListFromSource(const QModelIndexList& indexes) const;

public slots:
    void setFilterText(const QString& text);

signals:
    void filterTextChanged(QString text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private slots:
    void filterParametersChanged();

private:
    static bool matches(const QRegExp& regExp, bool exactMatch, const QString& text);

    bool m_exactMatch = false;
    QString m_filterText;
    QRegExp m_regExp;
};
