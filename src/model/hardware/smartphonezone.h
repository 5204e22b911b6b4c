#pragma once

#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/namedentity.h"

#include <QList>
#include <QSharedPointer>

class ProjectZone;

// The page the smartphone app shows for one zone: its controls in display order. The
// zone owns it.
class SmartphoneZone : public NamedEntity
{
    Q_OBJECT

public:
    using ItemList = QList<QSharedPointer<SmartphoneZoneConfigItem>>;

    explicit SmartphoneZone(ProjectZone* zone);
    ~SmartphoneZone() override;

    int getItemsCount() const { return m_items.size(); }
    QSharedPointer<SmartphoneZoneConfigItem> getItemAt(int index) const { return m_items.value(index); }
    ItemList items() const { return m_items; }
    ItemList::iterator begin() { return m_items.begin(); }
    ItemList::iterator end() { return m_items.end(); }
    ItemList::const_iterator begin() const { return m_items.begin(); }
    ItemList::const_iterator end() const { return m_items.end(); }
    int getItemIndex(QSharedPointer<SmartphoneZoneConfigItem> item) const { return m_items.indexOf(item); }

    bool hasScene(QSharedPointer<ProjectScene> scene) const;
    bool hasProgram(QSharedPointer<ProjectProgram> program) const;
    bool hasMovie(QSharedPointer<ProjectMovie> movie) const;
    // Event controls only, not those with a value.
    bool hasEvent(QSharedPointer<ProjectEvent> event) const;
    bool hasStatus(QSharedPointer<ProjectStatus> status) const;
    // Position among all items of the first Scene control of the scene; -1 when none.
    int getSceneIndex(QSharedPointer<ProjectScene> scene) const;

public slots:
    void addItem(QSharedPointer<SmartphoneZoneConfigItem> item);
    // `index` within 0 to the count; anything else is ignored.
    void insertItem(int index, QSharedPointer<SmartphoneZoneConfigItem> item);
    // An index outside the list, or an item not on the page, removes nothing and
    // announces nothing.
    void removeItem(int index);
    void removeItem(QSharedPointer<SmartphoneZoneConfigItem> item) { removeItem(getItemIndex(item)); }

signals:
    void beginInsertItem(int index);
    void endInsertItem();
    void itemAdded(int index);
    void beginRemoveItem(int index);
    void endRemoveItem();
    void itemRemoved(int index);
    void beginResetItems();
    void endResetItems();

private:
    template<typename Pred>
    int findItem(Pred pred) const;

    ItemList m_items;
};
