#include "configuration/events/projectstatusconfigwidget.h"

#include "configuration/scenes/sceneprogramgroupcombobox.h"

#include <QGridLayout>
#include <QLabel>

ProjectStatusConfigWidget::ProjectStatusConfigWidget(Project* project, QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(tr("Group:"), this), 0, 0);
    m_groupComboBox = new SceneProgramGroupComboBox(this);
    m_groupComboBox->setObjectName(QStringLiteral("groupComboBox"));
    m_groupComboBox->setProject(project);
    grid->addWidget(m_groupComboBox, 0, 1);
    grid->setColumnStretch(1, 1);
}
