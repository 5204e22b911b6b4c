#pragma once

#include "model/touchpanel/tptimerdata.h"

#include <QAbstractListModel>
#include <QList>

// One selectable row per minute, hour, day, month or weekday of a timer schedule, for the
// buttons of the timer editor. The selection moves into and out of a TpTimerData.
class BaseTimeModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        SelectedRole = Qt::UserRole + 1
    };
    Q_ENUM(Roles)

    BaseTimeModel(int rows, int firstValue, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the model's set of the schedule by the selected rows.
    Q_INVOKABLE virtual void updateTimerData(TpTimerData& schedule) = 0;
    // Selects the rows that the schedule's set holds.
    Q_INVOKABLE virtual void updateFromTimerData(TpTimerData& schedule) = 0;

    // The values of the selected rows, ascending.
    Q_INVOKABLE QList<int> dataList() const;

    QList<bool> selection() const { return m_selected; }

protected:
    virtual QString rowText(int row) const;
    // Replaces the selection and tells the views about every row.
    void setSelection(const QList<bool>& selected);

    QList<bool> m_selected;
    int m_firstValue = 0;
};
