#pragma once

#include <QAbstractListModel>
#include <QVector>

// The fixed groups of event triggers offered above the event list.
class ProjectEventFilterTypeModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Type {
        All = 0,
        DmxInput = 1,
        DigitalInput = 2,
        ExternalDigitalInput = 3,
        AnalogInput = 4,
        ExternalAnalogInput = 5,
        Time = 6,
        Internal = 7,
        Range = 8,
        Modbus = 9,
        Controller = 10
    };
    Q_ENUM(Type)

    enum Roles { TypeRole = Qt::UserRole + 1 };
    Q_ENUM(Roles)

    explicit ProjectEventFilterTypeModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    static QString typeText(Type type);
    // Whether a trigger of the event type belongs to the group.
    static bool accepts(Type group, int eventType);

private:
    QVector<Type> m_types;
};
