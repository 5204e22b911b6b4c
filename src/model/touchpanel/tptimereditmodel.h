#pragma once

#include "model/touchpanel/tptimeredititem.h"

#include <QAbstractListModel>
#include <QVector>

// Checkable rows of one unit of a schedule (hours, minutes, weekdays, days, months or
// the year), switched by the mode. Holds its own flags; no schedule is attached.
class TpTimerEditModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(TpTimerEditItem::EditType mode READ mode WRITE setMode NOTIFY modeChanged)

public:
    enum Roles {
        CheckedRole = Qt::UserRole + 1
    };
    Q_ENUM(Roles)

    explicit TpTimerEditModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    TpTimerEditItem::EditType mode() const { return m_mode; }
    int year() const { return m_year; }
    bool useYear() const { return m_useYear; }

public slots:
    void setMode(TpTimerEditItem::EditType mode);

signals:
    void modeChanged(TpTimerEditItem::EditType mode);

private:
    // The flags of the current mode; null for the year and for unknown modes.
    const QVector<bool>* flagsOfMode() const;
    QVector<bool>* flagsOfMode();

    QVector<bool> m_minutes = QVector<bool>(60, false);
    QVector<bool> m_hours = QVector<bool>(24, false);
    QVector<bool> m_daysOfMonth = QVector<bool>(31, false);
    QVector<bool> m_daysOfWeek = QVector<bool>(7, false);
    QVector<bool> m_months = QVector<bool>(12, true);
    int m_year = 2022;
    bool m_useYear = false;
    TpTimerEditItem::EditType m_mode = TpTimerEditItem::Minutes;
};
