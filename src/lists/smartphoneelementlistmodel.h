#pragma once

#include "model/hardware/smartphonezoneconfigitem.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSharedPointer>

class Project;
class ProjectConfigElement;
class ProjectZone;

// The candidates of a phone-page item's drop-down: one of several element lists, chosen
// by an item type. Rows show the element's name and carry the element.
class SmartphoneElementListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(SmartphoneZoneConfigItem::Type type READ type WRITE setType NOTIFY typeChanged)

public:
    using ElementList = QList<QSharedPointer<ProjectConfigElement>>;
    static constexpr int ElementRole = Qt::UserRole + 1;

    SmartphoneZoneConfigItem::Type type() const { return m_type; }
    // The row of the element in the list shown; -1 when it is not there.
    int configElementIndex(QSharedPointer<ProjectConfigElement> element) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
    void setType(SmartphoneZoneConfigItem::Type type);

signals:
    void typeChanged(SmartphoneZoneConfigItem::Type type);

protected:
    SmartphoneElementListModel(Project* project, QSharedPointer<ProjectZone> zone,
                               SmartphoneZoneConfigItem::Type type, QObject* parent);

    // The list each type shows; a type without one keeps the list shown before.
    void setLists(const QHash<SmartphoneZoneConfigItem::Type, const ElementList*>& lists);
    // Whether switching between the two types keeps the rows as they are (no reset).
    virtual bool keepsRows(SmartphoneZoneConfigItem::Type from, SmartphoneZoneConfigItem::Type to) const;

    template <typename T>
    static ElementList elements(const QList<QSharedPointer<T>>& items)
    {
        return ElementList(items.cbegin(), items.cend());
    }

    Project* m_project = nullptr;
    QSharedPointer<ProjectZone> m_zone;

private:
    const ElementList* m_current = nullptr;
    SmartphoneZoneConfigItem::Type m_type;
    ElementList m_empty;
    QHash<SmartphoneZoneConfigItem::Type, const ElementList*> m_lists;
};
