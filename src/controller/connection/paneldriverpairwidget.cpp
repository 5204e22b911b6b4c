#include "controller/connection/paneldriverpairwidget.h"

#include "controller/connection/touchpanelsendconfigmodel.h"
#include "controller/connection/touchpanelsendconfigtableview.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

PanelDriverPairWidget::PanelDriverPairWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelDriverPairWidget"));
    resize(741, 334);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_panelLabel = new QLabel(this);
    m_panelLabel->setObjectName(QStringLiteral("panelLabel"));
    m_tableView = new TouchPanelSendConfigTableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    layout->addWidget(m_panelLabel);
    layout->addWidget(m_tableView);

    m_model = new TouchpanelSendConfigModel(m_tableView);
    m_tableView->setModel(m_model);
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    QHeaderView* header = m_tableView->horizontalHeader();
    header->setDefaultSectionSize(80);
    const QHeaderView::ResizeMode modes[] = {QHeaderView::Stretch, QHeaderView::Fixed,   QHeaderView::Stretch,
                                             QHeaderView::Stretch, QHeaderView::Stretch, QHeaderView::Stretch,
                                             QHeaderView::Stretch, QHeaderView::Stretch, QHeaderView::Fixed};
    for (int column = 0; column < 9; ++column)
        header->setSectionResizeMode(column, modes[column]);
    // "Remember" as wide as in the controllers table above it; a new device list resets
    // the header's sections.
    const auto widenRemember = [header] { header->resizeSection(TouchpanelSendConfigModel::RememberColumn, 100); };
    widenRemember();
    connect(m_model, &QAbstractItemModel::modelReset, header, widenRemember);
    m_tableView->setColumnHidden(TouchpanelSendConfigModel::SerialNumberColumn, true);
    m_tableView->setColumnHidden(TouchpanelSendConfigModel::UserColumn, true);
    retranslateUi();
}

void PanelDriverPairWidget::setDrivers(const QList<DriverInfoTableItem*>& drivers) { m_model->setDrivers(drivers); }

void PanelDriverPairWidget::setDrivers(const QList<QSharedPointer<DriverInfoTableItem>>& drivers)
{
    m_model->setDrivers(drivers);
}

void PanelDriverPairWidget::setConnectWithSourceModel(QAbstractItemModel* model)
{
    m_model->setConnectWidthSourceModel(model);
}

void PanelDriverPairWidget::setPanelConfigSourceModel(QAbstractItemModel* model)
{
    m_model->setPanelConfigSourceModel(model);
}

void PanelDriverPairWidget::onDeviceTypeChanged(int type) { m_model->setEnableConnectWith(type == -1); }

void PanelDriverPairWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void PanelDriverPairWidget::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_panelLabel->setText(tr("Panels"));
}
