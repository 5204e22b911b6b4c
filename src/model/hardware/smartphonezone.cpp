/*
 * Keeps the ordered controls of a zone's smartphone page and answers whether an element already
 * has a control there. The lookups share one linear search that matches on control type and
 * element object. Changes go through insertItem() and removeItem(), which wrap the list change in
 * begin and end signals so that a view can follow it.
 */
#include "model/hardware/smartphonezone.h"

#include "model/hardware/projectzone.h"

SmartphoneZone::SmartphoneZone(ProjectZone* zone)
    : NamedEntity(zone)
{
    setName(QString());
}

SmartphoneZone::~SmartphoneZone() = default;

// Returns the first match in display order, or -1. Null entries are skipped, so predicates may
// dereference their item freely.
template<typename Pred>
int SmartphoneZone::findItem(Pred pred) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i) && pred(*m_items.at(i)))
            return i;
    }
    return -1;
}

bool SmartphoneZone::hasScene(QSharedPointer<ProjectScene> scene) const
{
    return getSceneIndex(scene) >= 0;
}

bool SmartphoneZone::hasProgram(QSharedPointer<ProjectProgram> program) const
{
    return findItem([&](const SmartphoneZoneConfigItem& item) {
               return item.getType() == SmartphoneZoneConfigItem::Program && item.getProjectProgram() == program;
           })
           >= 0;
}

bool SmartphoneZone::hasMovie(QSharedPointer<ProjectMovie> movie) const
{
    return findItem([&](const SmartphoneZoneConfigItem& item) {
               return item.getType() == SmartphoneZoneConfigItem::Movie && item.getProjectMovie() == movie;
           })
           >= 0;
}

bool SmartphoneZone::hasEvent(QSharedPointer<ProjectEvent> event) const
{
    return findItem([&](const SmartphoneZoneConfigItem& item) {
               return item.getType() == SmartphoneZoneConfigItem::Event && item.getProjectEvent() == event;
           })
           >= 0;
}

bool SmartphoneZone::hasStatus(QSharedPointer<ProjectStatus> status) const
{
    return findItem([&](const SmartphoneZoneConfigItem& item) {
               return item.getType() == SmartphoneZoneConfigItem::Status && item.getProjectStatus() == status;
           })
           >= 0;
}

// The index counts controls of other types too: with a program at 0 and the scene at 1, the result
// is 1.
int SmartphoneZone::getSceneIndex(QSharedPointer<ProjectScene> scene) const
{
    return findItem([&](const SmartphoneZoneConfigItem& item) {
        return item.getType() == SmartphoneZoneConfigItem::Scene && item.getProjectScene() == scene;
    });
}

void SmartphoneZone::addItem(QSharedPointer<SmartphoneZoneConfigItem> item)
{
    insertItem(m_items.size(), item);
}

void SmartphoneZone::insertItem(int index, QSharedPointer<SmartphoneZoneConfigItem> item)
{
    // An index equal to the size is valid and appends, which addItem() relies on.
    if (index < 0 || index > m_items.size())
        return;
    // Directly connected listeners still see the old list here and the new one from
    // endInsertItem() on.
    emit beginInsertItem(index);
    m_items.insert(index, item);
    emit endInsertItem();
    emit itemAdded(index);
}

void SmartphoneZone::removeItem(int index)
{
    // Also stops the -1 that getItemIndex() yields for an item not on the page.
    if (index < 0 || index >= m_items.size())
        return;
    emit beginRemoveItem(index);
    m_items.removeAt(index);
    emit endRemoveItem();
    emit itemRemoved(index);
}

// Signal argument types name classes only declared in the header.
#include "moc_smartphonezone.cpp"
