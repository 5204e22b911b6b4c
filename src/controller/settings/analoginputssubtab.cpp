/*
 * Builds the page with two scrolled lists side by side and fills them from the master driver of
 * the project. The Add and Remove buttons act on the external list alone, and after each click
 * they are enabled anew against the limit of the driver type. The lists must get their project
 * before their inputs, because new editors are set up from the project the list holds.
 */
#include "controller/settings/analoginputssubtab.h"

#include "controller/settings/analoginputsconfigwidget.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "widgets/nvbutton.h"
#include "widgets/nvscrollarea.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTimer>

AnalogInputsSubTab::AnalogInputsSubTab(QWidget* parent)
    : QWidget(parent)
{
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(20, 20, 20, 20);
    m_layout->setHorizontalSpacing(20);
    m_layout->setVerticalSpacing(20);

    m_builtIn = new AnalogInputsConfigWidget(true, false);
    m_external = new AnalogInputsConfigWidget(true, true);
    for (AnalogInputsConfigWidget* list : {m_builtIn, m_external})
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    m_layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(20);
    m_add = new NvButton(this);
    // Holding the button adds one input after another until updateButtonsState() disables it at
    // the limit.
    m_add->setAutoRepeat(true);
    m_remove = new NvButton(this);
    buttons->addWidget(m_add, 0, Qt::AlignLeft);
    buttons->addWidget(m_remove, 0, Qt::AlignLeft);
    m_layout->addLayout(buttons, 1, 1, Qt::AlignLeft);

    m_builtInTitle = new QLabel(this);
    m_externalTitle = new QLabel(this);
    m_layout->addWidget(m_builtInTitle, 2, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_externalTitle, 2, 1, Qt::AlignHCenter);

    const QSize largest(16777215, 16777215);
    m_builtInArea = new NvScrollArea(largest, this);
    m_externalArea = new NvScrollArea(largest, this);
    // The position in this list is the grid column, so each area lands under its title in row 2.
    const QList<QPair<NvScrollArea*, AnalogInputsConfigWidget*>> columns{{m_builtInArea, m_builtIn},
                                                                         {m_externalArea, m_external}};
    for (int column = 0; column < columns.size(); ++column) {
        NvScrollArea* area = columns.at(column).first;
        area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        area->setWidgetResizable(true);
        area->setWidget(columns.at(column).second);
        m_layout->addWidget(area, 3, column, Qt::AlignHCenter);
    }
    retranslateUi();

    connect(m_add, &QPushButton::clicked, this, &AnalogInputsSubTab::onAddClicked, Qt::UniqueConnection);
    connect(m_remove, &QPushButton::clicked, this, &AnalogInputsSubTab::onRemoveClicked, Qt::UniqueConnection);
}

void AnalogInputsSubTab::retranslateUi()
{
    m_add->setText(tr("Add"));
    m_remove->setText(tr("Remove"));
    m_builtInTitle->setText(tr("Built-in"));
    m_externalTitle->setText(tr("External"));
}

void AnalogInputsSubTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void AnalogInputsSubTab::setProject(Project* project)
{
    m_project = project;
    m_builtIn->setProject(project);
    // Without a project there is no master either, so inputs are loaded only when both exist.
    const QSharedPointer<Driver> master = m_project ? m_project->getSystemSettings()->getMasterDriver() : nullptr;
    if (master) {
        m_builtIn->setAnalogInputs(master->getAnalogInputs());
        m_external->setProject(project);
        m_external->setAnalogInputs(master->getExternalAnalogInputs());
    } else {
        m_external->setProject(nullptr);
    }
    updateButtonsState();
}

// The limit is 0 without a project, which keeps Add disabled. If the driver type allows 4 external
// inputs, Add works at 3 and is disabled at 4, while Remove needs at least one.
void AnalogInputsSubTab::updateButtonsState()
{
    const int count = m_external->inputCount();
    const int limit = m_project ? ProjectDetails::getMaxExternalAnalogInputsCount(m_project->getDriverType()) : 0;
    m_add->setEnabled(count < limit);
    m_remove->setEnabled(count > 0);
}

void AnalogInputsSubTab::onAddClicked()
{
    if (!m_project)
        return;
    m_external->addInput();
    updateButtonsState();
    // The new page has no final geometry until the event loop has run the layout, so scrolling to
    // the bottom right away would use the old height. Passing this as context drops the call if
    // the tab is destroyed first.
    QTimer::singleShot(0, this, [this] { m_externalArea->ensureVisible(0, m_external->height(), 0, 0); });
}

void AnalogInputsSubTab::onRemoveClicked()
{
    if (!m_project)
        return;
    m_external->removeInput();
    updateButtonsState();
}
