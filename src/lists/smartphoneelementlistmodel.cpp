#include "lists/smartphoneelementlistmodel.h"

#include "model/hardware/projectzone.h"
#include "model/projectconfigelement.h"

SmartphoneElementListModel::SmartphoneElementListModel(Project* project, QSharedPointer<ProjectZone> zone,
                                                       SmartphoneZoneConfigItem::Type type, QObject* parent)
    : QAbstractListModel(parent)
    , m_project(project)
    , m_zone(zone)
    , m_current(&m_empty)
    , m_type(type)
{
}

int SmartphoneElementListModel::configElementIndex(QSharedPointer<ProjectConfigElement> element) const
{
    if (!element)
        return -1;
    for (int i = 0; i < m_current->size(); ++i) {
        if (m_current->at(i).data() == element.data())
            return i;
    }
    return -1;
}

int SmartphoneElementListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_current->size();
}

QVariant SmartphoneElementListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_current->size())
        return {};
    const QSharedPointer<ProjectConfigElement>& element = m_current->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return element ? element->getName() : QString();
    case ElementRole:
        return QVariant::fromValue(element);
    default:
        return {};
    }
}

void SmartphoneElementListModel::setLists(const QHash<SmartphoneZoneConfigItem::Type, const ElementList*>& lists)
{
    m_lists = lists;
    if (const ElementList* list = m_lists.value(m_type))
        m_current = list;
}

bool SmartphoneElementListModel::keepsRows(SmartphoneZoneConfigItem::Type, SmartphoneZoneConfigItem::Type) const
{
    return false;
}

void SmartphoneElementListModel::setType(SmartphoneZoneConfigItem::Type type)
{
    if (type == m_type)
        return;
    const SmartphoneZoneConfigItem::Type previous = m_type;
    m_type = type;
    if (!keepsRows(previous, type)) {
        beginResetModel();
        if (const ElementList* list = m_lists.value(type))
            m_current = list;
        endResetModel();
    }
    emit typeChanged(type);
}
