#include "controller/settings/userssubtab.h"

#include "controller/settings/changepassworddialog.h"
#include "controller/settings/newuserdialog.h"
#include "controller/settings/permissionsdialog.h"
#include "controller/settings/userzonedialog.h"
#include "core/userprompts.h"
#include "images/sendgate.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "widgets/iconloader.h"
#include "widgets/iconmessagebox.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

enum Column { NameColumn = 0, PermissionsColumn = 1, ZonesColumn = 2 };

} // namespace

UsersSubTab::UsersSubTab(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setColumnCount(3);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_table);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("User sub tab tool bar"));
    layout->addWidget(m_toolBar);

    struct Entry
    {
        const char* icon;
        void (UsersSubTab::*slot)();
    };
    const QList<Entry> entries{{"usr_add", &UsersSubTab::slotAddUser},
                               {"usr_rem", &UsersSubTab::slotDeleteUser},
                               {"usr_edit", &UsersSubTab::slotChangeUsername},
                               {"usr_passwd", &UsersSubTab::slotChangePassword},
                               {"usr_zones_cpy", &UsersSubTab::slotCopyZones},
                               {"usr_zones_pst", &UsersSubTab::slotPasteZones},
                               {"tool_copy", &UsersSubTab::slotCopyPermissions},
                               {"tool_paste", &UsersSubTab::slotPastePermissions}};
    for (const Entry& entry : entries) {
        auto* action = new QAction(IconLoader::getInstance()->getIcon(QLatin1String(entry.icon)), QString(), this);
        connect(action, &QAction::triggered, this, entry.slot);
        m_toolBar->addAction(action);
        m_actions.append(action);
    }
    m_deleteUserAction = m_actions.at(1);
    retranslateUi();

    connect(m_table, &QTableWidget::doubleClicked, this, &UsersSubTab::slotDoubleClicked);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this, &UsersSubTab::slotColumnsResized,
            Qt::QueuedConnection);
}

UsersSubTab::~UsersSubTab() = default;

void UsersSubTab::retranslateUi()
{
    m_table->setHorizontalHeaderLabels(tr("Name;Permissions;Zones").split(QLatin1Char(';')));
    const QStringList texts{tr("Add user"),   tr("Delete user"), tr("Change user name"), tr("Change password"),
                            tr("Copy zones"), tr("Paste zones"), tr("Copy permissions"), tr("Paste permissions")};
    for (int i = 0; i < m_actions.size() && i < texts.size(); ++i) {
        m_actions.at(i)->setText(texts.at(i));
        m_actions.at(i)->setToolTip(texts.at(i));
        m_actions.at(i)->setStatusTip(texts.at(i));
    }
}

void UsersSubTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void UsersSubTab::showEvent(QShowEvent* event)
{
    if (!m_columnsSized) {
        int sum = 0;
        for (int c = 0; c < m_table->columnCount(); ++c)
            sum += m_table->columnWidth(c);
        if (sum > 0) {
            m_table->setColumnWidth(NameColumn, sum / 5);
            m_table->setColumnWidth(PermissionsColumn, 2 * (sum / 5));
            m_columnsSized = true;
            m_table->resizeRowsToContents();
        }
    }
    QWidget::showEvent(event);
}

void UsersSubTab::slotColumnsResized()
{
    m_table->resizeRowsToContents();
}

void UsersSubTab::setProject(Project* project)
{
    m_project = project;
    refreshTable();
}

void UsersSubTab::refreshTable()
{
    m_table->clearContents();
    const QSharedPointer<SystemSettings> settings = m_project ? m_project->getSystemSettings() : nullptr;
    const int count = settings ? settings->getUsersCount() : 0;
    m_table->setRowCount(count);
    const QList<QPair<User::UserPermission, QString>> permissionTexts{
        {User::LoginAllowed, tr("Login, ")},           {User::EditableScenes, tr("Editable scenes, ")},
        {User::ReadConfig, tr("Read configuration, ")}, {User::WriteConfig, tr("Write configuration, ")},
        {User::AdministerUsers, tr("Users admin, ")},   {User::UpgradeFirmware, tr("Firmware upgrade, ")},
        {User::AllZones, tr("All zones, ")}};
    const auto cell = [](const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setToolTip(text);
        return item;
    };
    for (int row = 0; row < count; ++row) {
        const QSharedPointer<User> user = settings->getUserAt(row);
        if (!user)
            continue;
        QString permissions;
        for (const auto& entry : permissionTexts) {
            if (user->getPermissions().testFlag(entry.first))
                permissions += entry.second;
        }
        permissions.chop(2);
        QString zones;
        if (user->hasAllZones()) {
            zones = tr("All zones and zone masters");
        } else {
            QStringList names;
            for (const QSharedPointer<ProjectZone>& zone : user->getAllowedZones())
                names.append(zone ? zone->getName() : QString());
            zones = names.join(QStringLiteral(", "));
        }
        m_table->setItem(row, NameColumn, cell(user->getUsername()));
        m_table->setItem(row, PermissionsColumn, cell(permissions));
        m_table->setItem(row, ZonesColumn, cell(zones));
    }
}

QSharedPointer<User> UsersSubTab::currentUser() const
{
    if (!m_project)
        return nullptr;
    return m_project->getSystemSettings()->getUserAt(m_table->currentRow());
}

QSharedPointer<User> UsersSubTab::currentUserAt(int column) const
{
    return m_table->currentColumn() == column ? currentUser() : nullptr;
}

bool UsersSubTab::isNameAccepted(const QString& name, const QSharedPointer<User>& self) const
{
    // The project's names as they would be with this one: the sends ask the same question.
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    QStringList names;
    for (int i = 0; i < settings->getUsersCount(); ++i) {
        const QSharedPointer<User> other = settings->getUserAt(i);
        if (!other || other == self)
            continue;
        names << other->getUsername();
    }
    const int candidate = names.size();
    names << name;
    for (const SendGate::UserConflict& conflict : SendGate::userConflicts(names)) {
        QString text;
        if (conflict.second < 0 && conflict.first == candidate) {
            text = tr("Username %1 is not available.").arg(name);
        } else if (conflict.second == candidate) {
            // A controller keeps only the start of a name: two names alike there are one account.
            const QString other = names.at(conflict.first);
            text = conflict.sameName
                ? tr("User %1 already exists.").arg(name)
                : tr("User %1 would be the same account as user %2 on a controller, which keeps only the first %3 "
                     "bytes of a name (%3 letters without accents). Choose a name that differs within them.")
                      .arg(name, other)
                      .arg(User::kControllerNameBytes);
        } else {
            continue;
        }
        IconMessageBox::information(const_cast<UsersSubTab*>(this), tr("Warning"), text);
        return false;
    }
    return true;
}

void UsersSubTab::slotAddUser()
{
    if (!m_project)
        return;
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    const int maximum = ProjectDetails::getMaxUsersCount(m_project->getDriverType());
    if (settings->getUsersCount() >= maximum) {
        IconMessageBox::information(this, tr("Warning"), tr("Reached maximum users number of %1.").arg(maximum));
        return;
    }
    NewUserDialog newUser(this);
    if (newUser.exec() != QDialog::Accepted)
        return;
    if (!isNameAccepted(newUser.getName(), nullptr))
        return;
    QSharedPointer<User> user(new User(newUser.getName(), newUser.getPass()));
    PermissionsDialog permissions(this);
    permissions.setWindowTitle(user->getUsername());
    if (permissions.exec() == QDialog::Accepted)
        user->setPermissions(permissions.getPermissions());
    settings->addUser(user);
    refreshTable();
}

void UsersSubTab::slotDeleteUser()
{
    const QSharedPointer<User> user = currentUser();
    if (!user)
        return;
    const int answer = IconMessageBox::question(
        this, tr("Confirm delete"), tr("Are you sure you want to delete selected user: ") + user->getUsername(),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    m_project->getSystemSettings()->removeUser(m_table->currentRow());
    refreshTable();
}

void UsersSubTab::renameUser(const QSharedPointer<User>& user)
{
    bool ok = false;
    const QString name = UserPrompts::instance()->getText(this, tr("Change user name"), tr("User name:"),
                                                          user->getUsername(), &ok);
    if (!ok || !isNameAccepted(name, user))
        return;
    user->setUsername(name);
    refreshTable();
}

void UsersSubTab::slotChangeUsername()
{
    if (const QSharedPointer<User> user = currentUser())
        renameUser(user);
}

void UsersSubTab::slotChangePassword()
{
    const QSharedPointer<User> user = currentUser();
    if (!user)
        return;
    ChangePasswordDialog dialog(this);
    dialog.setUsername(user->getUsername());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The project's owner sets the password; the controller compares only the digest.
    user->setPasswordHash(User::passwordToHash(dialog.getNewPassword()));
}

void UsersSubTab::slotCopyPermissions()
{
    if (const QSharedPointer<User> user = currentUserAt(PermissionsColumn)) {
        m_copiedPermissions = user->getPermissions();
        refreshTable();
    }
}

void UsersSubTab::slotPastePermissions()
{
    if (const QSharedPointer<User> user = currentUserAt(PermissionsColumn)) {
        user->setPermissions(m_copiedPermissions);
        refreshTable();
    }
}

void UsersSubTab::slotCopyZones()
{
    if (const QSharedPointer<User> user = currentUserAt(ZonesColumn)) {
        m_copiedZones = user->getAllowedZones();
        refreshTable();
    }
}

void UsersSubTab::slotPasteZones()
{
    const QSharedPointer<User> user = currentUserAt(ZonesColumn);
    if (!user)
        return;
    // Zones copied in another project mean nothing here.
    const QList<QSharedPointer<ProjectZone>> projectZones = m_project->getProjectZoneList();
    QList<QSharedPointer<ProjectZone>> zones;
    for (const QSharedPointer<ProjectZone>& zone : qAsConst(m_copiedZones)) {
        if (zone && (projectZones.contains(zone) || zone == m_project->globalZone()))
            zones.append(zone);
    }
    user->setAllowedZones(zones);
    refreshTable();
}

void UsersSubTab::editPermissions(const QSharedPointer<User>& user)
{
    PermissionsDialog dialog(this);
    dialog.setWindowTitle(user->getUsername());
    dialog.setPermissions(user->getPermissions());
    if (dialog.exec() != QDialog::Accepted)
        return;
    user->setPermissions(dialog.getPermissions());
    refreshTable();
}

void UsersSubTab::editZones(const QSharedPointer<User>& user)
{
    if (user->hasAllZones())
        return;
    UserZoneDialog dialog(m_project, user, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog lists the plan's zones only; a right on the global zone stays as it was.
    const QSharedPointer<ProjectZone> global = m_project->globalZone();
    QList<QSharedPointer<ProjectZone>> zones = dialog.getUserZones();
    QList<QSharedPointer<ProjectZone>> masters = dialog.getUserZonesMaster();
    if (global && user->getAllowedZones().contains(global))
        zones.append(global);
    if (global && user->getAllowedMasterZones().contains(global))
        masters.append(global);
    user->setAllowedZones(zones);
    user->setAllowedMasterZones(masters);
    refreshTable();
}

void UsersSubTab::slotDoubleClicked(QModelIndex index)
{
    if (!m_project || !index.isValid())
        return;
    const QSharedPointer<User> user = m_project->getSystemSettings()->getUserAt(index.row());
    if (!user)
        return;
    switch (index.column()) {
    case NameColumn: renameUser(user); break;
    case PermissionsColumn: editPermissions(user); break;
    case ZonesColumn: editZones(user); break;
    default: break;
    }
}
