/*
 * Lets the user pick a kind of project element and then one element of that kind, and turns the
 * choice into a control action. The kind combo drives the element combo: each kind row carries the
 * list model that typeIndexChanged() puts into the second combo. updateFromAction() fills both
 * combos from an action and updateAction() writes them back, but only once isEdited() is true.
 */
#include "touchpanel/editors/tpcontrolactionwidget.h"

#include "model/project.h"
#include "model/projectconfigelement.h"
#include "model/projectmanager.h"
#include "model/touchpanel/tpaction.h"

#include <QComboBox>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStandardItemModel>

TpControlActionWidget::TpControlActionWidget(QWidget* parent)
    : TpAbstractActionWidget(parent)
{
    auto* layout = new QGridLayout(this);
    m_kindCombo = new QComboBox(this);
    m_kindCombo->setObjectName(QStringLiteral("kindCombo"));
    m_elementCombo = new QComboBox(this);
    m_elementCombo->setObjectName(QStringLiteral("elementCombo"));
    layout->addWidget(m_kindCombo, 0, 0);
    layout->addWidget(m_elementCombo, 0, 1);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    Project* project = ProjectManager::getInstance()->currentProject();
    // Without an open project a kind gets an empty model rather than null, because a null list is
    // what marks the None row.
    auto list = [&](QStandardItemModel* (Project::*create)(QObject*) const) {
        return project ? (project->*create)(this) : new QStandardItemModel(this);
    };
    QStandardItemModel* scenes = list(&Project::createStandardSceneModel);
    QStandardItemModel* masks = list(&Project::createStandardMaskModel);
    QStandardItemModel* programs = list(&Project::createStandardProgramModel);
    QStandardItemModel* shows = list(&Project::createStandardMovieModel);
    QStandardItemModel* statuses = list(&Project::createStandardStatusModel);
    m_typeModel = createKindModel({{tr("None"), nullptr, ProjectConfigElement::Unknown},
                                   {tr("Scene"), scenes, ProjectConfigElement::Scene},
                                   {tr("Mask"), masks, ProjectConfigElement::Mask},
                                   {tr("Program"), programs, ProjectConfigElement::Program},
                                   {tr("Show"), shows, ProjectConfigElement::Movie},
                                   {tr("Status"), statuses, ProjectConfigElement::Status}},
                                  this);
    m_kindCombo->setModel(m_typeModel);

    connect(m_kindCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TpControlActionWidget::typeIndexChanged);
    watch(m_kindCombo);
    watch(m_elementCombo);
    m_kindCombo->setCurrentIndex(0);
    // setModel() has already selected row 0, so setCurrentIndex(0) changes nothing and sends no
    // signal; this direct call is what hides the element combo at the start.
    typeIndexChanged(0);
}

void TpControlActionWidget::typeIndexChanged(int index)
{
    QAbstractItemModel* list = index < 0 ? nullptr : currentKindList(m_kindCombo);
    m_elementCombo->setVisible(list != nullptr);
    // Setting the same model again would lose the selected element, so it is skipped.
    if (list && m_elementCombo->model() != list)
        setModelKeepingNothing(m_elementCombo, list);
}

void TpControlActionWidget::updateFromAction(QSharedPointer<TpAction> action)
{
    const Loading loading(this);
    if (!action || action->type() != TpAction::ControlElementAction || !action->configElement())
        return;
    const QSharedPointer<ProjectConfigElement> element = action->configElement();
    const int kind = findRow(m_kindCombo, Qt::UserRole + 2, static_cast<int>(element->type()));
    m_kindCombo->setCurrentIndex(kind < 0 ? 0 : kind);
    // Called directly because no signal comes when the index stays the same. The element list must
    // be in place before the row is searched below.
    typeIndexChanged(m_kindCombo->currentIndex());
    if (kind < 0)
        return;
    const int row = findObjectRow(m_elementCombo, Qt::UserRole + 3, element.data());
    // An element missing from the list falls back to the first row, or to no selection (-1) when
    // the list is empty.
    m_elementCombo->setCurrentIndex(row < 0 ? (m_elementCombo->count() > 0 ? 0 : -1) : row);
}

void TpControlActionWidget::updateAction(QSharedPointer<TpAction> action)
{
    if (!action || !isEdited())
        return;
    // The None kind and a kind with no selected element, such as Scene in a project without
    // scenes, both end as a none action.
    if (!currentKindList(m_kindCombo) || m_elementCombo->currentIndex() < 0) {
        action->setNoneAction();
        return;
    }
    action->setControlElement(currentElementOf(m_elementCombo));
}
