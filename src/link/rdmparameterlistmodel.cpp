#include "link/rdmparameterlistmodel.h"

#include <QMetaEnum>

RdmParameterListModel::RdmParameterListModel(QObject* parent)
    : RdmAnnouncingModel<QAbstractListModel>(parent)
{
    m_parameters = {{Rdm::DEVICE_INFO, tr("DEVICE_INFO")},
                    {Rdm::SUPPORTED_PARAMETERS, tr("SUPPORTED_PARAMETERS")},
                    {Rdm::SOFTWARE_VERSION_LABEL, tr("SOFTWARE_VERSION_LABEL")}};
}

QString RdmParameterListModel::parameterName(quint16 pid)
{
    const char* key = QMetaEnum::fromType<Rdm::RdmCategories>().valueToKey(pid);
    return key ? QString::fromLatin1(key) : QString();
}

int RdmParameterListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_parameters.size();
}

QVariant RdmParameterListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= m_parameters.size())
        return QVariant();
    return m_parameters.at(index.row()).description;
}

Qt::ItemFlags RdmParameterListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? QAbstractListModel::flags(index) : Qt::NoItemFlags;
}

void RdmParameterListModel::setParameters(const QList<Rdm::RdmCategories>& ids)
{
    beginResetModel();
    m_parameters.clear();
    for (Rdm::RdmCategories id : ids)
        m_parameters.append({quint16(id), parameterName(quint16(id))});
    endResetModel();
}

void RdmParameterListModel::setDescription(ushort pid, const QString& text)
{
    for (int row = 0; row < m_parameters.size(); ++row) {
        if (m_parameters.at(row).pid != pid)
            continue;
        m_parameters[row].description = text;
        emit dataChanged(index(row), index(row));
        return;
    }
}

void RdmParameterListModel::clear()
{
    beginResetModel();
    m_parameters.clear();
    endResetModel();
}
