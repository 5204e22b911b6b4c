#include "controller/settings/userzonedialog.h"

#include "controller/settings/userzonedelegate.h"
#include "controller/settings/userzonemodel.h"
#include "model/hardware/user.h"
#include "widgets/nvbutton.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QSpacerItem>
#include <QTableView>

UserZoneDialog::UserZoneDialog(Project* project, QSharedPointer<User> user, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("%1 - zone configuration").arg(user ? user->getUsername() : QString()));
    m_view = new QTableView(this);
    m_view->setItemDelegateForColumn(UserZoneModel::EnableColumn, new UserZoneDelegate(m_view));
    m_view->setItemDelegateForColumn(UserZoneModel::MasterColumn, new UserZoneDelegate(m_view));
    m_model = new UserZoneModel(project, user, this);
    m_view->setModel(m_model);
    m_view->verticalHeader()->hide();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        m_view->openPersistentEditor(m_model->index(row, UserZoneModel::EnableColumn));
        m_view->openPersistentEditor(m_model->index(row, UserZoneModel::MasterColumn));
    }
    m_view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    auto* grid = new QGridLayout(this);
    m_ok = new NvButton(tr("Ok"), this);
    m_cancel = new NvButton(tr("Cancel"), this);
    grid->addWidget(m_view, 0, 0, 1, 3);
    grid->addWidget(m_ok, 1, 0);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    grid->addWidget(m_cancel, 1, 2);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(500, 400);
}

UserZoneDialog::~UserZoneDialog() = default;

QList<QSharedPointer<ProjectZone>> UserZoneDialog::getUserZones() const
{
    return m_model->availableZones();
}

QList<QSharedPointer<ProjectZone>> UserZoneDialog::getUserZonesMaster() const
{
    return m_model->availableZonesMaster();
}
