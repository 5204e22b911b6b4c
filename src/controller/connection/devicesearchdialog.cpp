#include "controller/connection/devicesearchdialog.h"

#include "connection/currentdriverinfomodel.h"
#include "connection/driverinfomodel.h"
#include "connection/driverinfotableitem.h"
#include "connection/touchpanelinfomodel.h"
#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driverloginwidget.h"
#include "link/driverdatabase.h"
#include "link/linksecrets.h"
#include "widgets/nvbutton.h"
#include "widgets/widgetutils.h"

#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>

DeviceSearchDialog::DeviceSearchDialog(QWidget* parent) : DriversSearchDialogBase(parent)
{
    WidgetUtils::keepLeastWidth(this, 450);
    m_loginWidget = new DriverLoginWidget(this);
    setLoginEnabled(false);
    m_driversLabel = new QLabel(this);
    m_panelsLabel = new QLabel(this);
    m_searchStatusLabel = new QLabel(this);
    m_searchStatusLabel->setObjectName(QStringLiteral("searchStatusLabel"));
    m_searchStatusLabel->setWordWrap(true);
    m_searchStatusLabel->hide();
    m_panelsTable = new DriverInfoTableView(this);
    m_panelsTable->setObjectName(QStringLiteral("panelsTable"));
    m_panelsTable->setModel(m_panelsModel);
    m_panelsTable->showColumnsForSearching();
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    m_leftLayout->addWidget(m_searchStatusLabel);
    m_leftLayout->addWidget(m_driversLabel);
    m_leftLayout->addWidget(m_driversTable);
    m_leftLayout->addWidget(m_panelsLabel);
    m_leftLayout->addWidget(m_panelsTable);
    m_leftLayout->addWidget(line);
    m_leftLayout->addWidget(m_loginWidget, 0, Qt::AlignHCenter);

    connect(m_loginButton, &QPushButton::clicked, this, &DeviceSearchDialog::onLoginClicked);
    connect(m_loginWidget, &DriverLoginWidget::defaultButtonClicked, this, &DeviceSearchDialog::onDefaultClicked);
    for (DriverInfoTableView* table : {m_driversTable, m_panelsTable})
        connect(table, &DriverInfoTableView::currentRowChanged, this, &DeviceSearchDialog::currentRowChanged);
    for (DriverInfoTableView* table : {m_driversTable, m_panelsTable})
        connect(table, &DriverInfoTableView::currentRowChanged, this, &DeviceSearchDialog::currentRowChanged_2);
    // A controller added after the search (with "Manage remote") makes the note that
    // nothing answered wrong.
    for (QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(m_driversModel),
                                      static_cast<QAbstractItemModel*>(m_panelsModel)})
        connect(model, &QAbstractItemModel::rowsInserted, this, &DeviceSearchDialog::hideNothingFoundNote);
    retranslateUi();
}

void DeviceSearchDialog::search()
{
    m_searchStatusLabel->setText(tr("Searching…"));
    m_searchStatusLabel->show();
    m_searchButton->setEnabled(false);
    DriversSearchDialogBase::search();
}

void DeviceSearchDialog::searchingFinished()
{
    DriversSearchDialogBase::searchingFinished();
    m_searchButton->setEnabled(true);
    if (m_driversTable->rowCount() > 0 || m_panelsTable->rowCount() > 0) {
        m_searchStatusLabel->hide();
        return;
    }
    // An empty list alone would leave the user guessing; a controller that the search
    // cannot reach (another network, behind a router) is added by its address.
    m_searchStatusLabel->setText(tr("No controller or touch panel answered the search. Check the network "
                                    "connection and search again, or add a controller by its address with "
                                    "\"Manage remote\"."));
    m_searchStatusLabel->show();
}

void DeviceSearchDialog::hideNothingFoundNote()
{
    // While searching the label says so; the search's end decides then.
    if (m_searchButton->isEnabled() && (m_driversTable->rowCount() > 0 || m_panelsTable->rowCount() > 0))
        m_searchStatusLabel->hide();
}

void DeviceSearchDialog::setLoginEnabled(bool enabled)
{
    m_loginWidget->setEnabled(enabled);
    m_loginButton->setEnabled(enabled);
}

void DeviceSearchDialog::currentRowChanged(int row)
{
    auto* table = qobject_cast<DriverInfoTableView*>(sender());
    if (row == -1) {
        if (m_driversTable->currentRow() == -1 && m_panelsTable->currentRow() == -1)
            setLoginEnabled(false);
        return;
    }
    const QModelIndex current = table && table->selectionModel() ? table->selectionModel()->currentIndex()
                                                                 : QModelIndex();
    auto* item = current.isValid() ? current.data(DriverInfoModel::DeviceRole).value<DriverInfoTableItem*>()
                                   : nullptr;
    if (!item) {
        setLoginEnabled(false);
        return;
    }
    setLoginEnabled(true);
    DriverDatabase* database = DriverDatabase::getInstance();
    const unsigned int serial = item->getInfo().getSerialNumber();
    if (database->containsDriver(serial)) {
        const DatabaseDriver login = database->driver(serial);
        m_loginWidget->setLogin(login.userName);
        m_loginWidget->setPassword(login.password);
    } else {
        m_loginWidget->setLogin(QString());
        m_loginWidget->setPassword(QString());
    }
}

void DeviceSearchDialog::currentRowChanged_2(int row)
{
    if (row == -1)
        return;
    for (DriverInfoTableView* table : {m_driversTable, m_panelsTable}) {
        if (table == sender() || !table->selectionModel())
            continue;
        table->selectionModel()->clearCurrentIndex();
        table->selectionModel()->clearSelection();
    }
}

void DeviceSearchDialog::onDefaultClicked()
{
    DriverInfoTableView* table = nullptr;
    if (m_driversTable->selectionModel()->selectedRows().size() == 1)
        table = m_driversTable;
    else if (m_panelsTable->selectionModel()->selectedRows().size() == 1)
        table = m_panelsTable;
    if (!table)
        return;
    const int row = table->selectionModel()->selectedRows().first().row();
    m_loginWidget->setLogin(QStringLiteral("ADMIN"));
    m_loginWidget->setPassword(LinkSecrets::defaultPassword(table->serialNumberAt(row)));
}

void DeviceSearchDialog::retranslateUi()
{
    DriversSearchDialogBase::retranslateUi();
    m_driversLabel->setText(tr("Controllers"));
    m_panelsLabel->setText(tr("Touch panels"));
}
