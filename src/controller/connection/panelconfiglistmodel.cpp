#include "controller/connection/panelconfiglistmodel.h"

#include "model/project.h"
#include "model/projectmanager.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"

PanelConfigListModel::PanelConfigListModel(QObject* parent) : QAbstractListModel(parent)
{
    beginResetModel();
    updateModel();
    endResetModel();
}

void PanelConfigListModel::updateModel() { m_project = ProjectManager::getInstance()->currentProject(); }

int PanelConfigListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    if (!m_project)
        return 1;
    return m_project->getTpConfigModel()->rowCount() + 1;
}

QVariant PanelConfigListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !m_project || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    if (index.row() == 0)
        return tr("None");
    TouchpanelConfigListModel* configs = m_project->getTpConfigModel();
    return configs->data(configs->index(index.row() - 1, 0), Qt::DisplayRole);
}
