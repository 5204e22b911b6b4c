#pragma once

#include <QDialog>
#include <QList>
#include <QSharedPointer>

class Project;
class ProjectZone;
class QPushButton;
class QTableView;
class User;
class UserZoneModel;

// "<user> - zone configuration": the zones the user may control and those whose master
// level it may change.
class UserZoneDialog : public QDialog
{
    Q_OBJECT

public:
    UserZoneDialog(Project* project, QSharedPointer<User> user, QWidget* parent = nullptr);
    ~UserZoneDialog() override;

    QList<QSharedPointer<ProjectZone>> getUserZones() const;
    QList<QSharedPointer<ProjectZone>> getUserZonesMaster() const;

    QTableView* view() const { return m_view; }
    UserZoneModel* model() const { return m_model; }
    QPushButton* okButton() const { return m_ok; }

private:
    QTableView* m_view = nullptr;
    UserZoneModel* m_model = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
