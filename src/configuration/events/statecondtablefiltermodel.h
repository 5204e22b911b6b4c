#pragma once

#include <QSortFilterProxyModel>

// Shows the statuses whose name holds a text (case-sensitive) and whose condition is
// the chosen one (-1 for any).
class StateCondTableFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int stateCond READ stateCond WRITE setStateCond NOTIFY stateCondChanged)

public:
    explicit StateCondTableFilterModel(QObject* parent = nullptr);

    QString text() const { return m_text; }
    int stateCond() const { return m_stateCond; }

public slots:
    void setText(QString newText);
    void setStateCond(int newStateCond);

signals:
    void textChanged(QString text);
    void stateCondChanged(int stateCond);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_text;
    int m_stateCond = -1;
};
