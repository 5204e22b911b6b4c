#include "controller/connection/remotedevicesmanagerdialog.h"

#include "connection/driverinfomodel.h"
#include "connection/driverinfotableitem.h"
#include "connection/remotedriverinfomodel.h"
#include "controller/connection/driversearchinfodelegate.h"
#include "controller/connection/driversearchnamedelegate.h"
#include "controller/connection/editremotedevicedialog.h"
#include "controller/connection/newremotedevicedialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>

RemoteDevicesManagerDialog::RemoteDevicesManagerDialog(DriverInfoModel* model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setObjectName(QStringLiteral("RemoteDevicesManagerDialog"));
    resize(650, 300);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    verticalLayout->addLayout(horizontalLayout);
    m_tableView = new QTableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    horizontalLayout->addWidget(m_tableView);
    auto* buttons = new QVBoxLayout;
    buttons->setObjectName(QStringLiteral("verticalLayout_2"));
    horizontalLayout->addLayout(buttons);
    auto makeButton = [this, buttons](const char* name) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    m_addButton = makeButton("addButton");
    m_editButton = makeButton("editButton");
    m_removeButton = makeButton("removeButton");
    buttons->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_closeButton = makeButton("closeButton");

    m_remoteModel = new RemoteDriverInfoModel(this);
    m_remoteModel->setSourceModel(model);
    m_tableView->setItemDelegateForColumn(DriverInfoModel::NameColumn, new DriverSearchNameDelegate(m_tableView));
    m_tableView->setItemDelegateForColumn(DriverInfoModel::InfoColumn, new DriverSearchInfoDelegate(m_tableView));
    m_tableView->setModel(m_remoteModel);
    m_tableView->hideColumn(DriverInfoModel::SerialNumberColumn);
    for (int column = DriverInfoModel::MacColumn; column <= DriverInfoModel::RememberColumn; ++column)
        m_tableView->hideColumn(column);
    QHeaderView* header = m_tableView->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(DriverInfoModel::InfoColumn, QHeaderView::ResizeToContents);
    m_tableView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);

    connect(m_addButton, &QPushButton::clicked, this, &RemoteDevicesManagerDialog::addDriver);
    connect(m_editButton, &QPushButton::clicked, this, &RemoteDevicesManagerDialog::editDriver);
    connect(m_removeButton, &QPushButton::clicked, this, &RemoteDevicesManagerDialog::removeDriver);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    retranslateUi();
}

RemoteDevicesManagerDialog::~RemoteDevicesManagerDialog() = default;

void RemoteDevicesManagerDialog::addDriver()
{
    DriverInfoTableItem item;
    item.setRemote(true);
    NewRemoteDeviceDialog dialog(&item, m_model, nullptr);
    dialog.exec();
}

void RemoteDevicesManagerDialog::editDriver()
{
    const QModelIndex current = m_tableView->currentIndex();
    if (!current.isValid())
        return;
    auto* item = current.data(DriverInfoModel::DeviceRole).value<DriverInfoTableItem*>();
    if (!item)
        return;
    EditRemoteDeviceDialog dialog(item, m_model, nullptr);
    dialog.exec();
}

void RemoteDevicesManagerDialog::removeDriver()
{
    const QModelIndex current = m_tableView->currentIndex();
    if (!current.isValid())
        return;
    const QModelIndex source = m_remoteModel->mapToSource(m_remoteModel->index(current.row(), 0));
    if (source.isValid())
        m_model->removeRemoteDriverAt(source.row());
}

void RemoteDevicesManagerDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RemoteDevicesManagerDialog::retranslateUi()
{
    setWindowTitle(tr("Manage Remote"));
    m_addButton->setText(tr("Add"));
    m_editButton->setText(tr("Edit"));
    m_removeButton->setText(tr("Remove"));
    m_closeButton->setText(tr("Close"));
}
