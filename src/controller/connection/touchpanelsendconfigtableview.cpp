#include "controller/connection/touchpanelsendconfigtableview.h"

#include "controller/connection/configparingcleardelegate.h"
#include "controller/connection/deviceinfocopymenu.h"
#include "controller/connection/configparingconnectwithdelegate.h"
#include "controller/connection/configparingpanelconfigdelegate.h"
#include "controller/connection/configparingpanelinfodelegate.h"
#include "controller/connection/configparingpanelnamedelegate.h"
#include "controller/connection/configparingpassworddelegate.h"
#include "controller/connection/configparingrememberdelegate.h"
#include "controller/connection/configparinguserdelegate.h"
#include "controller/connection/touchpanelsendconfigmodel.h"

#include <QContextMenuEvent>

TouchPanelSendConfigTableView::TouchPanelSendConfigTableView(QWidget* parent)
    : QTableView(parent), m_configDelegate(new ConfigParingPanelConfigDelegate),
      m_clearDelegate(new ConfigParingClearDelegate), m_connectWithDelegate(new ConfigParingConnectWithDelegate),
      m_userDelegate(new ConfigParingUserDelegate), m_passwordDelegate(new ConfigParingPasswordDelegate)
{
    setItemDelegateForColumn(TouchpanelSendConfigModel::NameColumn, new ConfigParingPanelNameDelegate(this));
    setItemDelegateForColumn(TouchpanelSendConfigModel::InfoColumn, new ConfigParingPanelInfoDelegate(this));
    setItemDelegateForColumn(TouchpanelSendConfigModel::ConfigurationColumn, m_configDelegate);
    setItemDelegateForColumn(TouchpanelSendConfigModel::ClearColumn, m_clearDelegate);
    setItemDelegateForColumn(TouchpanelSendConfigModel::ConnectWithColumn, m_connectWithDelegate);
    setItemDelegateForColumn(TouchpanelSendConfigModel::UserColumn, m_userDelegate);
    setItemDelegateForColumn(TouchpanelSendConfigModel::PasswordColumn, m_passwordDelegate);
    setItemDelegateForColumn(TouchpanelSendConfigModel::RememberColumn, new ConfigParingRememberDelegate(this));
}

TouchPanelSendConfigTableView::~TouchPanelSendConfigTableView()
{
    // The open editors go first, while their delegates still exist.
    setModel(nullptr);
    delete m_configDelegate;
    delete m_clearDelegate;
    delete m_connectWithDelegate;
    delete m_userDelegate;
    delete m_passwordDelegate;
}

void TouchPanelSendConfigTableView::openEditors(int row, const QModelIndex& parent)
{
    for (int column = TouchpanelSendConfigModel::ConfigurationColumn;
         column <= TouchpanelSendConfigModel::RememberColumn; ++column)
        openPersistentEditor(model()->index(row, column, parent));
}

void TouchPanelSendConfigTableView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTableView::rowsInserted(parent, start, end);
    for (int row = start; row <= end; ++row)
        openEditors(row, parent);
}

void TouchPanelSendConfigTableView::reset()
{
    QTableView::reset();
    if (!model())
        return;
    for (int row = 0; row < model()->rowCount(); ++row)
        openEditors(row);
}

void TouchPanelSendConfigTableView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || index.column() != TouchpanelSendConfigModel::InfoColumn)
        return;
    DeviceInfoCopyMenu::exec(this, event->globalPos(), index.data(Qt::ToolTipRole).toString(),
                             index.data(TouchpanelSendConfigModel::SerialNumberRole).toString(),
                             index.data(TouchpanelSendConfigModel::IpAddressRole).toString());
}
