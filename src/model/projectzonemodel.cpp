#include "model/projectzonemodel.h"

namespace {
ConfigElementListTraits projectZoneModelTraits()
{
    ConfigElementListTraits traits;
    traits.toolTipRole = false;
    return traits;
}
} // namespace

ProjectZoneModel::ProjectZoneModel(QObject* parent)
    : TypedConfigElementListModel(parent, projectZoneModelTraits())
{
}

QVariant ProjectZoneModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    switch (role) {
    case Qt::ForegroundRole: {
        const QVariant current = currentMark(m_items.at(index.row()).data());
        if (current.isValid() && current.toBool())
            return activeZoneColor();
        return {};
    }
    case PointerRole:
        return QVariant::fromValue(m_items.at(index.row()));
    default:
        return TypedConfigElementListModel::data(index, role);
    }
}

bool ProjectZoneModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return false;
    if (data(index, role) == value)
        return false;
    if (role == Qt::DisplayRole) {
        if (const QSharedPointer<ProjectZone>& zone = m_items.at(index.row()))
            zone->setName(value.toString());
    }
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags ProjectZoneModel::flags(const QModelIndex& index) const
{
    return ProjectConfigElementListModel::flags(index);
}

bool ProjectZoneModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (count < 1 || row < 0 || row > m_items.size() || parent.isValid())
        return false;
    beginInsertRows(parent, row, row + count - 1);
    for (int position = row; position < row + count; ++position)
        m_items.insert(position, QSharedPointer<ProjectZone>(new ProjectZone(nullptr)));
    endInsertRows();
    return true;
}

bool ProjectZoneModel::removeRows(int, int, const QModelIndex&)
{
    return false;
}

void ProjectZoneModel::onActiveElementChanged(QSharedPointer<ProjectConfigElement>)
{
    announceAllRows({IsCurrentRole});
}

const QString& ProjectZoneModel::mimeFormat()
{
    return NvMimeData::m_zoneMimeType;
}

void ProjectZoneModel::writeMime(NvMimeData* mime, const List& items)
{
    mime->setZones(items);
}

ProjectZoneModel::List ProjectZoneModel::readMime(const NvMimeData* mime)
{
    return mime->zones();
}

ProjectZoneModel* ProjectZoneModel::modelOf(Project* project)
{
    return project ? project->zoneModel() : nullptr;
}
