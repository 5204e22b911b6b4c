/*
 * Declares a list model over the lines handed in at construction. The interface has no method to
 * add or remove lines; later changes come in as time texts through updateFromTimerData() or as the
 * two section-wide flags.
 */
#pragma once

#include "model/touchpanel/tptimerdisplaymodelitem.h"

#include <QAbstractListModel>
#include <QList>

// One section of a timer display: its lines, shown or hidden, clickable or not.
class TpTimerDisplaySectionModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY editableChanged)

public:
    // Numbered upwards from Qt::UserRole + 1, which keeps them clear of the roles Qt reserves:
    // TimeRole is Qt::UserRole + 3.
    enum Roles {
        LabelRole = Qt::UserRole + 1,
        SubsectionRole,
        TimeRole
    };
    Q_ENUM(Roles)

    TpTimerDisplaySectionModel(const QList<TpTimerDisplayModelItem>& items, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    bool enabled() const { return m_enabled; }
    bool editable() const { return m_editable; }

public slots:
    void setEnabled(bool enabled);
    void setEditable(bool editable);
    // Writes the time texts of every line and tells the views which changed.
    void updateFromTimerData(TpTimerData schedule);

signals:
    void enabledChanged(bool enabled);
    void editableChanged(bool editable);

private:
    QList<TpTimerDisplayModelItem> m_items;
    // Both flags belong to the section as a whole, not to a single line, and their initial value
    // is true.
    bool m_enabled = true;
    bool m_editable = true;
};

// Lets a pointer to the model be carried in a QVariant.
Q_DECLARE_METATYPE(TpTimerDisplaySectionModel*)
