/*
 * Lists the permissions as rows with a check box each and converts between the boxes and a set of
 * flags. m_boxes maps each flag to its box and is the basis for both directions, while the ALL box
 * stays outside it and never becomes a flag. permissionOrder ties flags to rows, so its order has
 * to match the row texts.
 */
#include "controller/settings/permissionsdialog.h"

#include "widgets/nvbutton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSpacerItem>
#include <QTableWidget>

namespace {

// The holder starts without a parent; setCellWidget hands it to the table, and the layout makes
// the box its child.
QWidget* centred(QCheckBox* box)
{
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    return holder;
}

} // namespace

QList<User::UserPermission> PermissionsDialog::permissionOrder()
{
    return {User::LoginAllowed, User::EditableScenes, User::ReadConfig, User::WriteConfig,
            User::AdministerUsers, User::UpgradeFirmware, User::AllZones};
}

PermissionsDialog::PermissionsDialog(QWidget* parent)
    : QDialog(parent)
{
    auto* grid = new QGridLayout(this);
    m_table = new QTableWidget(this);
    m_table->setColumnCount(2);
    m_table->setHorizontalHeaderLabels(tr("Permissions;Enable").split(QLatin1Char(';')));
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();

    const QStringList texts{tr("Login"),
                            tr("Editable scenes"),
                            tr("Read configuration"),
                            tr("Write configuration"),
                            tr("Users admin"),
                            tr("Firmware upgrade"),
                            tr("All zones and zone masters"),
                            tr("ALL")};
    m_table->setRowCount(texts.size());
    for (int row = 0; row < texts.size(); ++row)
        m_table->setItem(row, 0, new QTableWidgetItem(texts.at(row)));

    // Created before the loop, because each permission box is connected to it there.
    m_all = new QCheckBox;
    const QList<User::UserPermission> order = permissionOrder();
    for (int row = 0; row < order.size(); ++row) {
        auto* box = new QCheckBox;
        m_boxes.insert(order.at(row), box);
        // The clicked signal comes from the user and not from setChecked. So ticking ALL sets the
        // seven boxes without their calling uncheckAllCheckbox, which would clear ALL again at
        // once.
        connect(m_all, &QCheckBox::clicked, box, &QCheckBox::setChecked);
        connect(box, &QCheckBox::clicked, this, &PermissionsDialog::uncheckAllCheckbox);
        m_table->setCellWidget(row, 1, centred(box));
    }
    m_table->setCellWidget(order.size(), 1, centred(m_all));

    // A wide spare row sizes the first column, then the table fits its eight rows exactly.
    m_table->setRowCount(texts.size() + 1);
    m_table->setItem(texts.size(), 0,
                     new QTableWidgetItem(tr("------------------------------------------------------------")));
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    const int frame = m_table->frameWidth();
    // The factor 8 is the number of texts, and all rows are taken to be as high as row 0; a new
    // permission row needs this number raised.
    const QSize size(m_table->columnWidth(0) + m_table->columnWidth(1) + 2 * frame,
                     m_table->horizontalHeader()->height() + 8 * m_table->rowHeight(0) + 2 * frame);
    // Removed only after measuring, as the columns would otherwise be sized without it.
    m_table->removeRow(texts.size());
    m_table->setMinimumSize(size);
    m_table->setMaximumSize(size);

    m_ok = new NvButton(tr("Ok"), this);
    m_cancel = new NvButton(tr("Cancel"), this);
    grid->addWidget(m_table, 0, 0, 1, 3);
    grid->addWidget(m_ok, 1, 0);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    grid->addWidget(m_cancel, 1, 2);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Equal minimum and maximum give the dialog a fixed size.
    setMinimumSize(sizeHint());
    setMaximumSize(sizeHint());
}

void PermissionsDialog::setPermissions(User::UserPermissions permissions)
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setChecked(permissions.testFlag(it.key()));
}

User::UserPermissions PermissionsDialog::getPermissions() const
{
    User::UserPermissions permissions;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (it.value()->isChecked())
            permissions |= it.key();
    }
    return permissions;
}

void PermissionsDialog::uncheckAllCheckbox(bool)
{
    // Runs on a click on any single box, ticked or unticked. It emits no clicked signal for ALL,
    // so the other boxes keep their state.
    m_all->setChecked(false);
}
