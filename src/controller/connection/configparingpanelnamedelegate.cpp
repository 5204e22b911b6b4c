/*
 * Adapts the search list's name cell to the pairing table, whose model has its own role number for
 * the remote marker.
 */
#include "controller/connection/configparingpanelnamedelegate.h"

#include "controller/connection/touchpanelsendconfigmodel.h"

ConfigParingPanelNameDelegate::ConfigParingPanelNameDelegate(QObject* parent) : DriverSearchNameDelegate(parent) {}

QString ConfigParingPanelNameDelegate::displayText(const QModelIndex& index) const
{
    return index.data(Qt::DisplayRole).toString();
}

int ConfigParingPanelNameDelegate::remoteRole() const { return TouchpanelSendConfigModel::RemoteRole; }
