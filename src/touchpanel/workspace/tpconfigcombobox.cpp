/*
 * Translates between the row index of the combo box and the configuration stored in that row under
 * ConfigRole. An index change is passed on as a configuration change, with index -1 standing for
 * null.
 */
#include "touchpanel/workspace/tpconfigcombobox.h"

#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"

TpConfigComboBox::TpConfigComboBox(QWidget* parent)
    : NvComboBox(parent)
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TpConfigComboBox::onCurrentIndexChanged);
}

QSharedPointer<TpConfig> TpConfigComboBox::currentConfig() const
{
    if (currentIndex() < 0)
        return {};
    return currentData(TouchpanelConfigListModel::ConfigRole).value<QSharedPointer<TpConfig>>();
}

void TpConfigComboBox::setCurrentConfig(QSharedPointer<TpConfig> config)
{
    // Stays -1 for null or for a configuration in no row, which clears the selection.
    int found = -1;
    for (int row = 0; row < count(); ++row) {
        if (config && itemData(row, TouchpanelConfigListModel::ConfigRole).value<QSharedPointer<TpConfig>>() == config) {
            found = row;
            break;
        }
    }
    setCurrentIndex(found);
}

void TpConfigComboBox::onCurrentIndexChanged(int) { emit currentConfigChanged(currentConfig()); }
