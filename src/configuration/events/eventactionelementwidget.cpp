/*
 * Shows one action's target in a kind combo plus the controls that fit the kind, and writes the
 * chosen target back into an action. For kinds with an element list, setProject() must come before
 * setEventAction(), since it builds the lists in which the action's element is looked up.
 * setEventAction() loads the controls, and updateEventAction() reads them back through
 * getElementType() and configElement(). m_lists ties a kind to its list; showList() puts that list
 * into the one element combo, and elementTypeComboIndexChanged() decides which controls are
 * visible.
 */
#include "configuration/events/eventactionelementwidget.h"

#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectdetails.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectstatus.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// The element lists' role of the element as a project element.
const int kElementRole = Qt::UserRole + 3;
// The touch-panel configuration list's role of the configuration.
const int kConfigRole = TouchpanelConfigListModel::ConfigRole;

// The role decides which shared pointer type the variant is read as; a value of another type gives
// null. The raw pointer keeps nothing alive and serves for identity comparison.
QObject* elementAt(QAbstractItemModel* list, int row, int role)
{
    const QVariant value = list->index(row, 0).data(role);
    if (role == kConfigRole)
        return value.value<QSharedPointer<TpConfig>>().data();
    return value.value<QSharedPointer<ProjectConfigElement>>().data();
}

// objectCast gives a null pointer when the element is null or not a T, so the type is then set
// with a null target.
template <typename T>
void setTarget(EventAction& action, const QSharedPointer<ProjectConfigElement>& element, EventAction::ActionType type)
{
    action.setAction(element.objectCast<T>(), type);
}

} // namespace

EventActionElementWidget::EventActionElementWidget(QWidget* parent)
    : QWidget(parent)
{
    m_kindCombo = new QComboBox(this);
    const QList<QPair<QString, EventAction::ActionElement>> kinds = {
        {tr("Scene"), EventAction::ProjectSceneElement},
        {tr("Mask"), EventAction::ProjectMaskElement},
        {tr("Program"), EventAction::ProjectProgramElement},
        {tr("Sequence"), EventAction::ProjectSequenceElement},
        {tr("Delay"), EventAction::ProjectDelayElement},
        {tr("Zone"), EventAction::ProjectZoneElement},
        {tr("Status"), EventAction::ProjectStatusElement},
        {tr("Show"), EventAction::ProjectMovieElement},
        {tr("Transmit"), EventAction::DMXoutputElement},
        {tr("NV953"), EventAction::PanelSignalElement},
        {tr("Keyboard diode"), EventAction::KeyboardDiodeElement},
        {tr("Panel"), EventAction::PanelElement},
    };
    for (const auto& kind : kinds)
        m_kindCombo->addItem(kind.first, QVariant::fromValue(kind.second));

    m_elementCombo = new QComboBox(this);
    m_panelNumber = new QSpinBox(this);
    m_panelNumber->setRange(1, 14);
    m_allPanels = new QCheckBox(tr("all panels NV953"), this);
    m_diodeNumber = new QSpinBox(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_kindCombo);
    layout->addWidget(m_elementCombo);
    auto* inner = new QVBoxLayout;
    inner->setSpacing(5);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(m_panelNumber);
    inner->addWidget(m_allPanels);
    inner->addWidget(m_diodeNumber);
    layout->addLayout(inner);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Expanding));

    connect(m_kindCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EventActionElementWidget::elementTypeComboIndexChanged);
    m_kindCombo->setCurrentIndex(0);
    // The first addItem() already made row 0 current, before the connection, so setCurrentIndex(0)
    // emits nothing and the visibility has to be set by this call.
    elementTypeComboIndexChanged(0);
}

EventActionElementWidget::~EventActionElementWidget() { freeLists(); }

void EventActionElementWidget::freeLists()
{
    // The touch-panel list is the project's own.
    m_lists.remove(EventAction::PanelElement);
    // The combo leaves its list before the lists are deleted. The replacement is the combo's
    // child, so a later setModel() or the combo's destructor frees it.
    if (m_elementCombo)
        m_elementCombo->setModel(new QStandardItemModel(m_elementCombo));
    qDeleteAll(m_lists);
    m_lists.clear();
}

void EventActionElementWidget::setProject(Project* project)
{
    if (project == m_project)
        return;
    m_project = project;
    if (!m_project)
        return;
    if (ProjectDetails::getMaxMoviesCount(m_project->getDriverType()) == 0) {
        const int show = m_kindCombo->findData(QVariant::fromValue(EventAction::ProjectMovieElement));
        if (show >= 0)
            m_kindCombo->removeItem(show);
    }
    // The old lists go first: inserting over them would replace the pointers in the hash and lose
    // the handle for deleting them.
    freeLists();
    m_lists.insert(EventAction::ProjectSceneElement, m_project->createStandardSceneModel(nullptr));
    m_lists.insert(EventAction::ProjectMaskElement, m_project->createStandardMaskModel(nullptr));
    m_lists.insert(EventAction::ProjectProgramElement, m_project->createStandardProgramModel(nullptr));
    m_lists.insert(EventAction::ProjectSequenceElement, m_project->createStandardSequenceModel(nullptr));
    m_lists.insert(EventAction::ProjectDelayElement, m_project->createStandardDelayModel(nullptr));
    m_lists.insert(EventAction::ProjectZoneElement, m_project->createStandardZoneModel(nullptr));
    m_lists.insert(EventAction::ProjectStatusElement, m_project->createStandardStatusModel(nullptr));
    m_lists.insert(EventAction::ProjectMovieElement, m_project->createStandardMovieModel(nullptr));
    // Without this entry the panel kind has no list, and its element combo stays hidden.
    if (m_project->getTpConfigModel())
        m_lists.insert(EventAction::PanelElement, m_project->getTpConfigModel());

    const QString family = m_project->getSystemSettings() ? m_project->getSystemSettings()->getDriverType()
                                                          : m_project->getDriverType();
    // The family's diodes, shown from 1.
    const QPair<int, int> diodes =
        EventAction::keyboardDiodeRange(family, EventAction::KEYBOARD_DIODE_ON).value_or(qMakePair(0, 0));
    // A range of (0, 7) becomes 1 to 8; a family without a range gets (0, 0), which pins the box
    // to 1.
    m_diodeNumber->setRange(diodes.first + 1, diodes.second + 1);
    // freeLists() left the combo on an empty model and the kind index may not have changed, so the
    // new list is put in place by a direct call.
    elementTypeComboIndexChanged(m_kindCombo->currentIndex());
}

// A kind without a list leaves the combo's model as it is. A model already in place is not set
// again, so the selected row survives.
void EventActionElementWidget::showList(EventAction::ActionElement kind)
{
    QAbstractItemModel* list = m_lists.value(kind);
    if (list && m_elementCombo->model() != list)
        m_elementCombo->setModel(list);
}

void EventActionElementWidget::elementTypeComboIndexChanged(int index)
{
    if (index < 0) {
        m_elementCombo->setVisible(false);
        m_diodeNumber->setVisible(false);
        return;
    }
    const EventAction::ActionElement kind = getElementType();
    m_panelNumber->setVisible(kind == EventAction::PanelSignalElement);
    m_allPanels->setVisible(kind == EventAction::PanelSignalElement);
    m_diodeNumber->setVisible(kind == EventAction::KeyboardDiodeElement);
    showList(kind);
    // Transmission, panel signal and keyboard diode have no entry in m_lists, so the element combo
    // disappears for them; before a project is set that holds for all kinds.
    m_elementCombo->setVisible(m_lists.contains(kind));
}

int EventActionElementWidget::rowOf(QAbstractItemModel* list, int role, const QObject* element)
{
    if (!list || !element)
        return -1;
    for (int row = 0; row < list->rowCount(); ++row) {
        if (elementAt(list, row, role) == element)
            return row;
    }
    return -1;
}

void EventActionElementWidget::setEventAction(QSharedPointer<EventAction> action)
{
    if (!action)
        return;
    // Blocking keeps the load from looking like user input to listeners and stops the kind slot
    // from running halfway; the call at the end makes up for it.
    const QSignalBlocker kindBlocker(m_kindCombo);
    const QSignalBlocker panelBlocker(m_panelNumber);
    const QSignalBlocker allBlocker(m_allPanels);
    const QSignalBlocker diodeBlocker(m_diodeNumber);

    const EventAction::ActionElement kind = action->getElementType();
    // A kind the combo does not hold gives -1 and leaves it without a selection, and
    // updateEventAction() without reset then leaves the action alone.
    m_kindCombo->setCurrentIndex(m_kindCombo->findData(QVariant::fromValue(kind)));
    switch (kind) {
    case EventAction::PanelElement:
        // The list must be shown before the row is set, because the row counts in this list and a
        // model change selects afresh.
        showList(kind);
        m_elementCombo->setCurrentIndex(rowOf(m_lists.value(kind), kConfigRole, action->getTpConfig().data()));
        break;
    case EventAction::ProjectZoneElement: {
        showList(kind);
        const int row = rowOf(m_lists.value(kind), kElementRole, action->getConfigElement().data());
        // A zone not found in the list, null included, selects row 0, while the other list kinds
        // are left with no selection.
        m_elementCombo->setCurrentIndex(row >= 0 ? row : 0);
        break;
    }
    case EventAction::ProjectSceneElement:
    case EventAction::ProjectMaskElement:
    case EventAction::ProjectProgramElement:
    case EventAction::ProjectSequenceElement:
    case EventAction::ProjectDelayElement:
    case EventAction::ProjectStatusElement:
    case EventAction::ProjectMovieElement:
        showList(kind);
        m_elementCombo->setCurrentIndex(rowOf(m_lists.value(kind), kElementRole, action->getConfigElement().data()));
        break;
    case EventAction::PanelSignalElement:
        m_panelNumber->setValue(action->getPanelNumber());
        m_allPanels->setChecked(action->isAllPanels());
        break;
    case EventAction::KeyboardDiodeElement:
        // Numbers are stored from 0 and shown from 1: diode 4 appears as 5, and
        // updateEventAction() subtracts the 1 again.
        m_diodeNumber->setValue(action->getKeyboardDiodeNumber() + 1);
        break;
    default:
        break;
    }
    elementTypeComboIndexChanged(m_kindCombo->currentIndex());
}

QSharedPointer<ProjectConfigElement> EventActionElementWidget::configElement() const
{
    if (m_elementCombo->currentIndex() < 0)
        return QSharedPointer<ProjectConfigElement>();
    return m_elementCombo->currentData(kElementRole).value<QSharedPointer<ProjectConfigElement>>();
}

// With no kind selected the data is invalid and scene stands in, so a reset without a kind
// produces a scene action.
EventAction::ActionElement EventActionElementWidget::getElementType() const
{
    const QVariant data = m_kindCombo->currentData(Qt::UserRole);
    return data.isValid() ? data.value<EventAction::ActionElement>() : EventAction::ProjectSceneElement;
}

void EventActionElementWidget::updateEventAction(const QSharedPointer<EventAction>& action, bool reset) const
{
    if (!action)
        return;
    // An action without a type, edited without choosing a kind, stays as it was.
    if (m_kindCombo->currentIndex() < 0 && !reset)
        return;
    const EventAction::ActionElement kind = getElementType();
    // Taken before the switch changes the action. Going from a scene to a mask makes this false
    // even without reset, so the mask's default type applies.
    const bool keep = !reset && action->getElementType() == kind;
    const EventAction::ActionType type = keep ? action->getAction() : EventAction::getDefaultAction(kind);
    const QSharedPointer<ProjectConfigElement> element = configElement();

    switch (kind) {
    case EventAction::ProjectSceneElement:
        setTarget<ProjectScene>(*action, element, type);
        break;
    case EventAction::ProjectMaskElement:
        setTarget<ProjectMask>(*action, element, type);
        break;
    case EventAction::ProjectProgramElement:
        setTarget<ProjectProgram>(*action, element, type);
        break;
    case EventAction::ProjectSequenceElement:
        setTarget<ProjectSequence>(*action, element, type);
        break;
    case EventAction::ProjectDelayElement:
        setTarget<ProjectDelay>(*action, element, type);
        break;
    case EventAction::ProjectStatusElement:
        setTarget<ProjectStatus>(*action, element, type);
        break;
    case EventAction::ProjectMovieElement:
        setTarget<ProjectMovie>(*action, element, type);
        break;
    case EventAction::ProjectZoneElement: {
        QSharedPointer<ProjectZone> zone = element.objectCast<ProjectZone>();
        // The global zone is stored as a null target, not as a pointer to it.
        if (m_project && zone == m_project->globalZone())
            zone.clear();
        action->setAction(zone, type);
        break;
    }
    case EventAction::DMXoutputElement:
        // A transmission has no element: the former kind's target must not stay behind.
        if (!keep)
            action->clearAction();
        action->setAction(type);
        break;
    case EventAction::PanelSignalElement:
        // A kind just switched to starts with signal number 0, as does a reset.
        action->setPanelAction(m_panelNumber->value(), keep ? action->getPanelSignalNumber() : 0,
                               m_allPanels->isChecked());
        break;
    case EventAction::KeyboardDiodeElement:
        action->setKeyboardAction(m_diodeNumber->value() - 1, type);
        break;
    case EventAction::PanelElement: {
        const QSharedPointer<TpConfig> config = m_elementCombo->currentIndex() < 0
            ? QSharedPointer<TpConfig>()
            : m_elementCombo->currentData(kConfigRole).value<QSharedPointer<TpConfig>>();
        // A panel without pages offers nothing to target, so the action is cleared; past this
        // check pageAt(0) has a page to return.
        if (!config || config->pageCount() == 0) {
            action->clearAction();
            break;
        }
        // The same panel keeps its page; another panel starts on its first page.
        const bool samePanel = keep && action->getTpConfig() == config;
        action->setAction(config, samePanel ? action->getPage() : config->pageAt(0));
        break;
    }
    default:
        action->clearAction();
        break;
    }
}
