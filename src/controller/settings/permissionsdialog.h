#pragma once

#include "model/hardware/user.h"

#include <QDialog>
#include <QMap>

class QCheckBox;
class QTableWidget;

// Edits the seven permission bits of a controller user, with an "ALL" box that sets
// them all.
class PermissionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PermissionsDialog(QWidget* parent = nullptr);

    void setPermissions(User::UserPermissions permissions);
    User::UserPermissions getPermissions() const;

    QCheckBox* permissionBox(User::UserPermission permission) const { return m_boxes.value(permission); }
    QCheckBox* allBox() const { return m_all; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    // The bits in the order of the dialog's rows.
    static QList<User::UserPermission> permissionOrder();

private slots:
    void uncheckAllCheckbox(bool);

private:
    QTableWidget* m_table = nullptr;
    QMap<User::UserPermission, QCheckBox*> m_boxes;
    QCheckBox* m_all = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
