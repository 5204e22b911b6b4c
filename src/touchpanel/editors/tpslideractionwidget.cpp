/*
 * Turns a slider's action into a set of dependent combo boxes and back. updateFromAction picks the
 * rows that match an action, and updateAction reads the rows and calls the matching setter. In
 * between, elementTypeIndexChanged decides which combos are visible and which lists the kind and
 * element combos offer. The choice runs from action type to parameter, then to the kind of element
 * and last to the element itself, so loading sets the rows in that order.
 */
#include "touchpanel/editors/tpslideractionwidget.h"

#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmanager.h"
#include "model/touchpanel/tpaction.h"

#include <QComboBox>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStandardItemModel>

namespace {

// Builds a one-column list whose rows carry their enum value under Qt::UserRole + 1, the role that
// actionType() and parameterType() read. The parent owns the model, and the model owns its items.
template <typename Enum>
QStandardItemModel* choiceModel(const QList<std::pair<QString, Enum>>& choices, QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    for (const auto& choice : choices) {
        auto* item = new QStandardItem(choice.first);
        item->setData(QVariant::fromValue(choice.second), Qt::UserRole + 1);
        model->appendRow(item);
    }
    return model;
}

} // namespace

TpSliderActionWidget::TpSliderActionWidget(QWidget* parent)
    : TpAbstractActionWidget(parent)
{
    Project* project = ProjectManager::getInstance()->currentProject();
    m_typeCombo = new QComboBox(this);
    m_typeCombo->setObjectName(QStringLiteral("typeCombo"));
    m_typeModel = choiceModel<ActionType>(
        {{tr("None"), NoneAction}, {tr("Event"), EventAction}, {tr("Control element"), ControlElementAction}}, this);
    m_typeCombo->setModel(m_typeModel);
    m_elementTypeCombo = new QComboBox(this);
    m_elementTypeCombo->setObjectName(QStringLiteral("elementTypeCombo"));
    m_elementCombo = new QComboBox(this);
    m_elementCombo->setObjectName(QStringLiteral("elementCombo"));
    m_eventCombo = new QComboBox(this);
    m_eventCombo->setObjectName(QStringLiteral("eventCombo"));
    m_parameterCombo = new QComboBox(this);
    m_parameterCombo->setObjectName(QStringLiteral("parameterCombo"));

    // Without a current project each list is an empty model rather than null, so the combos and
    // kind models below still get a valid pointer.
    auto list = [&](QStandardItemModel* (Project::*create)(QObject*) const) {
        return project ? (project->*create)(this) : new QStandardItemModel(this);
    };
    QStandardItemModel* scenes = list(&Project::createStandardSceneModel);
    QStandardItemModel* masks = list(&Project::createStandardMaskModel);
    QStandardItemModel* programs = list(&Project::createStandardProgramModel);
    QStandardItemModel* shows = list(&Project::createStandardMovieModel);
    QStandardItemModel* zones = list(&Project::createStandardZoneModel);
    m_eventModel = list(&Project::createStandardInternalEventModel);
    // Both kind models refer to the same programs and shows models. elementTypeIndexChanged relies
    // on this: it finds a kind again by comparing list pointers, so a separate programs model for
    // each would lose the selection when the parameter changes.
    m_masterKinds = createKindModel({{tr("Scene"), scenes, ProjectConfigElement::Scene},
                                     {tr("Mask"), masks, ProjectConfigElement::Mask},
                                     {tr("Program"), programs, ProjectConfigElement::Program},
                                     {tr("Show"), shows, ProjectConfigElement::Movie},
                                     {tr("Zone"), zones, ProjectConfigElement::Zone}},
                                    this);
    m_speedKinds = createKindModel({{tr("Program"), programs, ProjectConfigElement::Program},
                                    {tr("Show"), shows, ProjectConfigElement::Movie}},
                                   this);
    m_parameterModel = choiceModel<ParameterType>(
        {{tr("None"), NoneParameter}, {tr("Master"), MasterParameter}, {tr("Speed"), SpeedParameter}}, this);
    m_parameterCombo->setModel(m_parameterModel);
    setModelKeepingNothing(m_eventCombo, m_eventModel);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_typeCombo, 0, 0);
    layout->addWidget(m_eventCombo, 0, 1);
    layout->addWidget(m_parameterCombo, 1, 0);
    layout->addWidget(m_elementTypeCombo, 2, 0);
    layout->addWidget(m_elementCombo, 2, 1);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 1);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0, 1, 2);

    // The event combo is left out, since picking an event affects no other combo; it is only
    // watched below.
    for (QComboBox* combo : {m_typeCombo, m_parameterCombo, m_elementTypeCombo, m_elementCombo}) {
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &TpSliderActionWidget::elementTypeIndexChanged);
    }
    for (QComboBox* combo : {m_typeCombo, m_parameterCombo, m_elementTypeCombo, m_elementCombo, m_eventCombo})
        watch(combo);
    m_elementTypeCombo->setModel(m_masterKinds);
    // In this direct call sender() is null, so the type step runs. The type combo is on its first
    // row, None, and all the other combos get hidden.
    elementTypeIndexChanged();
}

TpSliderActionWidget::ActionType TpSliderActionWidget::actionType() const
{
    const QVariant value = m_typeCombo->currentData(ActionTypeRole);
    // A combo without a current row yields an invalid QVariant, which ends up as NoneAction.
    return value.canConvert<ActionType>() ? value.value<ActionType>() : NoneAction;
}

TpSliderActionWidget::ParameterType TpSliderActionWidget::parameterType() const
{
    const QVariant value = m_parameterCombo->currentData(Qt::UserRole + 1);
    return value.canConvert<ParameterType>() ? value.value<ParameterType>() : NoneParameter;
}

ProjectConfigElement::Type TpSliderActionWidget::currentElementType() const
{
    return static_cast<ProjectConfigElement::Type>(m_elementTypeCombo->currentData(Qt::UserRole + 2).toInt());
}

void TpSliderActionWidget::setCurrentElementType(ProjectConfigElement::Type type)
{
    // Searches only the kinds now offered. With the speed kinds on show a scene has no row, and
    // row 0, Program, is taken.
    const int row = findRow(m_elementTypeCombo, Qt::UserRole + 2, static_cast<int>(type));
    m_elementTypeCombo->setCurrentIndex(row < 0 ? 0 : row);
}

QSharedPointer<ProjectConfigElement> TpSliderActionWidget::currentElement() const
{
    return currentElementOf(m_elementCombo);
}

void TpSliderActionWidget::setCurrentElement(QSharedPointer<ProjectConfigElement> element)
{
    const int row = findObjectRow(m_elementCombo, Qt::UserRole + 3, element.data());
    // An element that is not in the current list selects the first row, or no row (-1) when the
    // list is empty.
    m_elementCombo->setCurrentIndex(row < 0 ? (m_elementCombo->count() > 0 ? 0 : -1) : row);
}

QSharedPointer<ProjectEvent> TpSliderActionWidget::currentEvent() const
{
    // An empty list has no current row, and the result is then a null pointer.
    if (m_eventCombo->currentIndex() < 0)
        return {};
    return m_eventCombo->currentData(Qt::UserRole + 1).value<QSharedPointer<ProjectEvent>>();
}

void TpSliderActionWidget::setCurrentEvent(QSharedPointer<ProjectEvent> event)
{
    const int row = findObjectRow(m_eventCombo, Qt::UserRole + 1, event.data());
    m_eventCombo->setCurrentIndex(row < 0 ? (m_eventCombo->count() > 0 ? 0 : -1) : row);
}

void TpSliderActionWidget::elementTypeIndexChanged()
{
    // The index and model changes below would otherwise emit currentIndexChanged and run this slot
    // again from within itself. The blockers release the combos on every return.
    const QSignalBlocker typeBlocker(m_typeCombo);
    const QSignalBlocker parameterBlocker(m_parameterCombo);
    const QSignalBlocker kindBlocker(m_elementTypeCombo);
    const QSignalBlocker elementBlocker(m_elementCombo);
    // Has to be read before any setModel() below, which replaces the rows and moves the current
    // index.
    QAbstractItemModel* rememberedKind = currentKindList(m_elementTypeCombo);
    QObject* source = sender();
    // The element is the last link of the chain, so no other combo depends on it.
    if (source == m_elementCombo)
        return;
    // A null sender, as in the constructor, is treated like a change of type.
    if (source != m_parameterCombo && source != m_elementTypeCombo) {
        const ActionType type = actionType();
        m_eventCombo->setVisible(type == EventAction);
        m_parameterCombo->setVisible(type != NoneAction);
        // The hidden combos are reset as well, so going from None to Event starts without a
        // parameter and with the master kinds.
        if (type == NoneAction) {
            m_parameterCombo->setCurrentIndex(0);
            m_elementTypeCombo->hide();
            m_elementCombo->hide();
            m_elementTypeCombo->setModel(m_masterKinds);
        }
    }
    if (source != m_elementTypeCombo && actionType() != NoneAction) {
        const ParameterType parameter = parameterType();
        m_elementTypeCombo->setVisible(parameter != NoneParameter);
        m_elementCombo->setVisible(parameter != NoneParameter);
        QAbstractItemModel* kinds = parameter == SpeedParameter ? m_speedKinds : m_masterKinds;
        if (m_elementTypeCombo->model() != kinds)
            m_elementTypeCombo->setModel(kinds);
    }
    // Looks for the earlier kind by its list, because its row can differ between the two models.
    // Show is row 3 of the master kinds but row 1 of the speed kinds, so going from Master to
    // Speed moves the index from 3 to 1. Scene has no speed row: row stays -1 and the index falls
    // back to 0, Program.
    int row = -1;
    for (int i = 0; i < m_elementTypeCombo->count() && row < 0; ++i) {
        if (qobject_cast<QAbstractItemModel*>(m_elementTypeCombo->itemData(i, Qt::UserRole + 1).value<QObject*>())
            == rememberedKind)
            row = i;
    }
    m_elementTypeCombo->setCurrentIndex(row < 0 ? 0 : row);
    QAbstractItemModel* list = currentKindList(m_elementTypeCombo);
    // A list already in place is not set again, so a chosen show stays chosen when the parameter
    // goes from Master to Speed.
    if (list && m_elementCombo->model() != list)
        setModelKeepingNothing(m_elementCombo, list);
}

void TpSliderActionWidget::loadEvent(const QSharedPointer<ProjectConfigElement>& element)
{
    // Only an event of the project is taken as the action's event.
    const QSharedPointer<ProjectEvent> event = element && element->type() == ProjectConfigElement::Event
        ? qSharedPointerObjectCast<ProjectEvent>(element)
        : QSharedPointer<ProjectEvent>();
    if (event)
        setCurrentEvent(event);
}

void TpSliderActionWidget::loadElement(const QSharedPointer<ProjectConfigElement>& element)
{
    if (!element)
        return;
    // The kind goes first: it decides which list fills the element combo, and the element can be
    // found only in the list of its own kind.
    setCurrentElementType(element->type());
    setCurrentElement(element);
}

void TpSliderActionWidget::updateFromAction(QSharedPointer<TpAction> action)
{
    // Lives until the method returns, so it spans all the index changes below.
    const Loading loading(this);
    if (!action)
        return;
    switch (action->type()) {
    case TpAction::SendEventWithValueAction:
        // Enum values serve as row numbers here and for the parameter, so the rows of both choice
        // models must stay in enum order.
        m_typeCombo->setCurrentIndex(EventAction);
        m_elementTypeCombo->setCurrentIndex(0);
        loadEvent(action->configElement());
        break;
    case TpAction::MasterAction:
    case TpAction::SpeedAction:
        m_typeCombo->setCurrentIndex(ControlElementAction);
        // Set before the element because it decides which kinds are offered: a scene loaded while
        // the speed kinds are still on show would not be found.
        m_parameterCombo->setCurrentIndex(action->type() == TpAction::MasterAction ? MasterParameter : SpeedParameter);
        loadElement(action->configElement());
        break;
    case TpAction::EventMasterAction:
    case TpAction::EventSpeedAction:
        m_typeCombo->setCurrentIndex(EventAction);
        m_parameterCombo->setCurrentIndex(action->type() == TpAction::EventMasterAction ? MasterParameter
                                                                                       : SpeedParameter);
        // The combined actions hold the event in configElement() and the element in
        // configElement_2(); the other cases use configElement() for the one object they have.
        loadEvent(action->configElement());
        loadElement(action->configElement_2());
        break;
    default:
        break;
    }
}

void TpSliderActionWidget::updateAction(QSharedPointer<TpAction> action)
{
    // Nothing is written unless isEdited() holds, even if the rows on show differ from the action.
    if (!action || !isEdited())
        return;
    const ActionType type = actionType();
    const ParameterType parameter = parameterType();
    if (type == EventAction) {
        if (parameter == MasterParameter)
            action->setEventMaster(currentEvent(), currentElement());
        else if (parameter == SpeedParameter)
            action->setEventSpeed(currentEvent(), currentElement());
        else
            action->setEventWithValue(currentEvent());
    } else if (type == ControlElementAction && parameter == MasterParameter) {
        action->setMaster(currentElement());
    } else if (type == ControlElementAction && parameter == SpeedParameter) {
        action->setSpeed(currentElement());
    } else {
        // Also reached for a control element without a parameter, as that choice names nothing for
        // the slider to drive.
        action->setNoneAction();
    }
}
