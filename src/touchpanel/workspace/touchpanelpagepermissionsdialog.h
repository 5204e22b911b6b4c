/*
 * Declares a dialog that pairs a page's public flag with a table of users; the result is read back
 * through isPublic() and selectedUsers().
 */
#pragma once

#include <QDialog>
#include <QList>
#include <QSharedPointer>

class PagePermissionsModel;
class Project;
class QCheckBox;
class QTableView;
class TpPage;
class User;

// Whether a page is public, and which controller users may open it otherwise.
class TouchpanelPagePermissionsDialog : public QDialog
{
    Q_OBJECT

public:
    TouchpanelPagePermissionsDialog(TpPage* page, Project* project, QWidget* parent = nullptr);

    bool isPublic() const;
    QList<QSharedPointer<User>> selectedUsers() const;

    QCheckBox* publicCheckBox() const { return m_publicCheckBox; }
    QTableView* table() const { return m_table; }
    PagePermissionsModel* model() const { return m_model; }

private:
    // Null until the constructor assigns them; the accessors above return them without checking.
    QCheckBox* m_publicCheckBox = nullptr;
    QTableView* m_table = nullptr;
    PagePermissionsModel* m_model = nullptr;
};
