#pragma once

#include "model/hardware/user.h"

#include <QPointer>
#include <QList>
#include <QModelIndex>
#include <QSharedPointer>
#include <QWidget>

class Project;
class ProjectZone;
class QAction;
class QTableWidget;
class QToolBar;

// The "Users" settings page: the controller logins of the project with their
// permissions and zones, edited through the tool bar, double-clicks and small dialogs.
class UsersSubTab : public QWidget
{
    Q_OBJECT

public:
    explicit UsersSubTab(QWidget* parent = nullptr);
    ~UsersSubTab() override;

    void setProject(Project* project);
    void refreshTable();
    void retranslateUi();

    QAction* getDeleteUserAction() const { return m_deleteUserAction; }
    void setDeleteUserAction(QAction* action) { m_deleteUserAction = action; }

    QTableWidget* table() const { return m_table; }
    QToolBar* toolBar() const { return m_toolBar; }
    QList<QAction*> actions() const { return m_actions; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slotAddUser();
    void slotDeleteUser();
    void slotChangeUsername();
    void slotChangePassword();
    void slotCopyPermissions();
    void slotPastePermissions();
    void slotCopyZones();
    void slotPasteZones();
    void slotDoubleClicked(QModelIndex index);
    void slotColumnsResized();

private:
    QSharedPointer<User> currentUser() const;
    // The current user when the current cell lies in that column.
    QSharedPointer<User> currentUserAt(int column) const;
    // Refuses reserved names and the names of other users; `self` is the user being renamed.
    bool isNameAccepted(const QString& name, const QSharedPointer<User>& self) const;
    void renameUser(const QSharedPointer<User>& user);
    void editPermissions(const QSharedPointer<User>& user);
    void editZones(const QSharedPointer<User>& user);

    QTableWidget* m_table = nullptr;
    QToolBar* m_toolBar = nullptr;
    QList<QAction*> m_actions;
    QAction* m_deleteUserAction = nullptr;
    QPointer<Project> m_project;
    User::UserPermissions m_copiedPermissions;
    QList<QSharedPointer<ProjectZone>> m_copiedZones;
    bool m_columnsSized = false;
};
