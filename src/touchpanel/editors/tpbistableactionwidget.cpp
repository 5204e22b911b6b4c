/*
 * Edits a toggle button's action through a type picker, an event picker and a two-step element
 * picker, where the chosen kind decides which element list is offered. updateFromAction turns an
 * action into selections under a Loading guard, and updateAction turns the selections back into an
 * action once the user has changed something. A change to one picker is enough to write the whole
 * selection. The lists are built once, in the constructor, from the project that is current at
 * that moment.
 */
#include "touchpanel/editors/tpbistableactionwidget.h"

#include "model/project.h"
#include "model/projectconfigelement.h"
#include "model/projectevent.h"
#include "model/projectmanager.h"
#include "model/touchpanel/tpaction.h"

#include <QComboBox>
#include <QGridLayout>
#include <QStandardItemModel>

namespace {

// The create argument points to a const Project method, so one helper serves all six lists.
// Without a project it returns an empty model instead of null, and the pickers still get a model
// to show.
QStandardItemModel* listOf(Project* project, QStandardItemModel* (Project::*create)(QObject*) const, QObject* parent)
{
    return project ? (project->*create)(parent) : new QStandardItemModel(parent);
}

} // namespace

TpBistableActionWidget::TpBistableActionWidget(QWidget* parent)
    : TpAbstractActionWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    m_typeCombo = new QComboBox(this);
    m_typeCombo->setObjectName(QStringLiteral("typeCombo"));
    m_elementTypeCombo = new QComboBox(this);
    m_elementTypeCombo->setObjectName(QStringLiteral("elementTypeCombo"));
    m_elementCombo = new QComboBox(this);
    m_elementCombo->setObjectName(QStringLiteral("elementCombo"));
    m_eventCombo = new QComboBox(this);
    m_eventCombo->setObjectName(QStringLiteral("eventCombo"));

    Project* project = ProjectManager::getInstance()->currentProject();
    // These lists belong to the page and not to m_elementCombo: QComboBox::setModel deletes an
    // outgoing model whose parent is the combo box, and the element lists are swapped when the
    // kind changes.
    QStandardItemModel* scenes = listOf(project, &Project::createStandardSceneModel, this);
    QStandardItemModel* masks = listOf(project, &Project::createStandardMaskModel, this);
    QStandardItemModel* programs = listOf(project, &Project::createStandardProgramModel, this);
    QStandardItemModel* shows = listOf(project, &Project::createStandardMovieModel, this);
    QStandardItemModel* statuses = listOf(project, &Project::createStandardStatusModel, this);
    m_eventModel = listOf(project, &Project::createStandardInternalEventModel, this);

    m_typeModel = new QStandardItemModel(this);
    // The rows must stay in enum order, because updateFromAction passes enum values to
    // setCurrentIndex as row numbers: SendEvent is 2 and selects the third row.
    const std::pair<const char*, ActionType> choices[] = {
        {QT_TR_NOOP("None"), NoneAction}, {QT_TR_NOOP("Control element"), ControlElement}, {QT_TR_NOOP("Event"), SendEvent}};
    for (const auto& choice : choices) {
        auto* item = new QStandardItem(tr(choice.first));
        item->setData(QVariant::fromValue(choice.second), Qt::UserRole + 1);
        m_typeModel->appendRow(item);
    }
    m_typeCombo->setModel(m_typeModel);

    m_kindModel = createKindModel({{tr("Scene"), scenes, ProjectConfigElement::Scene},
                                   {tr("Mask"), masks, ProjectConfigElement::Mask},
                                   {tr("Program"), programs, ProjectConfigElement::Program},
                                   {tr("Show"), shows, ProjectConfigElement::Movie},
                                   {tr("Status"), statuses, ProjectConfigElement::Status}},
                                  m_elementTypeCombo);
    m_elementTypeCombo->setModel(m_kindModel);
    setModelKeepingNothing(m_eventCombo, m_eventModel);

    layout->addWidget(m_typeCombo, 0, 0);
    layout->addWidget(m_eventCombo, 0, 1);
    layout->addWidget(m_elementTypeCombo, 1, 0);
    layout->addWidget(m_elementCombo, 1, 1);

    connect(m_typeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TpBistableActionWidget::mainTypeIndexChanged);
    connect(m_elementTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TpBistableActionWidget::elementTypeIndexChanged);
    for (QComboBox* combo : {m_typeCombo, m_elementTypeCombo, m_elementCombo, m_eventCombo})
        watch(combo);
    // The models were installed before the signals were connected, so both handlers are run once
    // by hand to set the visibility and fill the element list.
    mainTypeIndexChanged(m_typeCombo->currentIndex());
    elementTypeIndexChanged(m_elementTypeCombo->currentIndex());
}

TpBistableActionWidget::ActionType TpBistableActionWidget::currentChoice() const
{
    const QVariant value = m_typeCombo->currentData(Qt::UserRole + 1);
    return value.canConvert<ActionType>() ? value.value<ActionType>() : NoneAction;
}

void TpBistableActionWidget::mainTypeIndexChanged(int index)
{
    if (index < 0)
        return;
    const ActionType choice = currentChoice();
    // Sending an event also controls an element, so these two stay visible for both choices other
    // than none.
    m_elementTypeCombo->setVisible(choice != NoneAction);
    m_elementCombo->setVisible(choice != NoneAction);
    m_eventCombo->setVisible(choice == SendEvent);
}

// The row is read from the combo box instead of the argument. Without a current kind, the element
// picker keeps the list it has.
void TpBistableActionWidget::elementTypeIndexChanged(int index)
{
    Q_UNUSED(index)
    if (QAbstractItemModel* list = currentKindList(m_elementTypeCombo))
        setModelKeepingNothing(m_elementCombo, list);
}

void TpBistableActionWidget::selectElement(const QSharedPointer<ProjectConfigElement>& element)
{
    // The kind is set first because changing it runs elementTypeIndexChanged, which installs the
    // list searched next. For a Program element the kind row is 2, and the program list is then
    // searched for the same object.
    const int kind = findRow(m_elementTypeCombo, Qt::UserRole + 2, static_cast<int>(element->type()));
    m_elementTypeCombo->setCurrentIndex(kind < 0 ? 0 : kind);
    const int row = findObjectRow(m_elementCombo, Qt::UserRole + 3, element.data());
    // A missing element falls back to the first row, or to no selection when the list is empty.
    // During loading this is not an edit, so the stored element stays until the user changes a
    // picker.
    m_elementCombo->setCurrentIndex(row < 0 ? (m_elementCombo->count() > 0 ? 0 : -1) : row);
}

void TpBistableActionWidget::updateFromAction(QSharedPointer<TpAction> action)
{
    const Loading loading(this);
    if (!action)
        return;
    switch (action->type()) {
    case TpAction::ControlElementAction:
        m_typeCombo->setCurrentIndex(ControlElement);
        if (action->configElement())
            selectElement(action->configElement());
        break;
    case TpAction::SendEventAndControlElementAction: {
        m_typeCombo->setCurrentIndex(SendEvent);
        const QSharedPointer<ProjectConfigElement> event = action->configElement();
        if (event && event->type() == ProjectConfigElement::Event) {
            const int row = findObjectRow(m_eventCombo, Qt::UserRole + 3, event.data());
            if (row >= 0)
                m_eventCombo->setCurrentIndex(row);
        }
        if (action->configElement_2())
            selectElement(action->configElement_2());
        break;
    }
    case TpAction::NoneAction:
        m_typeCombo->setCurrentIndex(NoneAction);
        break;
    // Other action types leave the selections untouched; the page then counts as unedited, so
    // updateAction keeps such an action.
    default:
        break;
    }
}

void TpBistableActionWidget::updateAction(QSharedPointer<TpAction> action)
{
    if (!action || !isEdited())
        return;
    const QSharedPointer<ProjectConfigElement> element = currentElementOf(m_elementCombo);
    switch (currentChoice()) {
    case ControlElement:
        action->setControlElement(element);
        break;
    case SendEvent: {
        const QSharedPointer<ProjectEvent> event = m_eventCombo->currentIndex() < 0
            ? QSharedPointer<ProjectEvent>()
            : m_eventCombo->currentData(Qt::UserRole + 1).value<QSharedPointer<ProjectEvent>>();
        action->setEventAndControlElement(event, element);
        break;
    }
    default:
        action->setNoneAction();
        break;
    }
}
