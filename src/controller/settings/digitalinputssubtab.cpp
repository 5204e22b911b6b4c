#include "controller/settings/digitalinputssubtab.h"

#include "controller/settings/inputkeysconfigwidget.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "widgets/iconloader.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolBar>

DigitalInputsSubTab::DigitalInputsSubTab(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setHorizontalSpacing(20);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    m_builtInHeading = new QLabel(this);
    m_externalHeading = new QLabel(this);
    layout->addWidget(m_builtInHeading, 1, 0, Qt::AlignHCenter);
    layout->addWidget(m_externalHeading, 1, 1, Qt::AlignHCenter);
    m_builtIn = new InputKeysConfigWidget(false, this);
    m_external = new InputKeysConfigWidget(true, this);
    layout->addWidget(m_builtIn, 2, 0);
    layout->addWidget(m_external, 2, 1);

    const IconLoader* icons = IconLoader::getInstance();
    m_leftBar = new QToolBar(this);
    m_editBuiltIn = m_leftBar->addAction(icons->getIcon(QStringLiteral("tool_edit")), QString());
    m_rightBar = new QToolBar(this);
    m_add = m_rightBar->addAction(icons->getIcon(QStringLiteral("tool_add")), QString());
    m_remove = m_rightBar->addAction(icons->getIcon(QStringLiteral("tool_rem")), QString());
    m_editExternal = m_rightBar->addAction(icons->getIcon(QStringLiteral("tool_edit")), QString());
    layout->addWidget(m_leftBar, 3, 0);
    layout->addWidget(m_rightBar, 3, 1);
    retranslateUi();

    connect(m_editBuiltIn, &QAction::triggered, m_builtIn, &InputKeysConfigWidget::editSelected, Qt::UniqueConnection);
    connect(m_add, &QAction::triggered, m_external, &InputKeysConfigWidget::addInput, Qt::UniqueConnection);
    connect(m_remove, &QAction::triggered, m_external, &InputKeysConfigWidget::removeInput, Qt::UniqueConnection);
    connect(m_editExternal, &QAction::triggered, m_external, &InputKeysConfigWidget::editSelected,
            Qt::UniqueConnection);
}

void DigitalInputsSubTab::retranslateUi()
{
    m_builtInHeading->setText(tr("Built-in"));
    m_externalHeading->setText(tr("External"));
    const QList<QPair<QAction*, QString>> actions{{m_editBuiltIn, tr("Edit selected")},
                                                  {m_add, tr("Add")},
                                                  {m_remove, tr("Remove")},
                                                  {m_editExternal, tr("Edit selected")}};
    for (const auto& action : actions) {
        action.first->setText(action.second);
        action.first->setToolTip(action.second);
        action.first->setStatusTip(action.second);
    }
}

void DigitalInputsSubTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void DigitalInputsSubTab::setProject(Project* project)
{
    const QSharedPointer<Driver> master = project ? project->getSystemSettings()->getMasterDriver() : nullptr;
    if (!master)
        return;
    m_builtIn->setDigitalModule(master->getDigitalInputs());
    m_external->setDigitalModule(master->getExternalDigitalInputs());
    const bool external = project->getSystemSettings()->getDriverType() != QLatin1String("NV517");
    m_external->setVisible(external);
    m_externalHeading->setVisible(external);
    m_rightBar->setVisible(external);
}
