/*
 * Lets the user mark a page as public or pick the users who may open it. The constructor fills the
 * check box from the page and the table from the project's users. The dialog's own code stores
 * nothing in the page: after it is accepted, the caller reads isPublic and selectedUsers.
 */
#include "touchpanel/workspace/touchpanelpagepermissionsdialog.h"

#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/touchpanel/tppage.h"
#include "touchpanel/workspace/pagepermissionsheaderview.h"
#include "touchpanel/workspace/pagepermissionsmodel.h"
#include "touchpanel/workspace/touchpanelpagepermissionscheckboxdelegate.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QSpacerItem>
#include <QTableView>

TouchpanelPagePermissionsDialog::TouchpanelPagePermissionsDialog(TpPage* page, Project* project, QWidget* parent)
    : QDialog(parent)
{
    // A null page is allowed: the title then has an empty name and the check box starts cleared.
    setWindowTitle(tr("%1 - access").arg(page ? page->name() : QString()));
    auto* layout = new QGridLayout(this);
    layout->setVerticalSpacing(10);
    m_publicCheckBox = new QCheckBox(tr("public (no log-in required)"), this);
    m_publicCheckBox->setChecked(page && page->isPublic());
    layout->addWidget(m_publicCheckBox, 0, 0);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("PermissionTable"));
    // Stays empty without a project or system settings, which leaves the table without users.
    QList<QSharedPointer<User>> users;
    if (project && project->getSystemSettings())
        users = project->getSystemSettings()->getUsers();
    m_model = new PagePermissionsModel(users, page, this);
    m_table->setModel(m_model);
    // The view does not take ownership of a column delegate, so the table is passed as its parent
    // to have it deleted.
    m_table->setItemDelegateForColumn(0, new TouchpanelPagePermissionsCheckBoxDelegate(m_table));
    m_table->setHorizontalHeader(new PagePermissionsHeaderView(Qt::Horizontal, m_table));
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Needed for the initial state, because the check box was set before the connection below
    // existed.
    m_table->setVisible(!m_publicCheckBox->isChecked());
    connect(m_publicCheckBox, &QCheckBox::toggled, m_table, [this](bool checked) { m_table->setVisible(!checked); });
    layout->addWidget(m_table, 1, 0);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 3, 0);
    resize(400, sizeHint().height());
}

bool TouchpanelPagePermissionsDialog::isPublic() const { return m_publicCheckBox->isChecked(); }

// Does not look at the check box: users ticked before the page was made public are still returned,
// so callers have to ask isPublic too.
QList<QSharedPointer<User>> TouchpanelPagePermissionsDialog::selectedUsers() const { return m_model->selectedUsers(); }
