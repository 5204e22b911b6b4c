/*
 * Presents the actions of one ProjectEvent as a five-column table and turns edits and drops into
 * changes on them. setProjectEvent fills the mirror m_actions and follows the event's added and
 * removed signals. Row counts come from that mirror, while data, setData and flags fetch the
 * action from the event, so the two must stay in step. setData parses values and writes straight
 * to the action. Drops use undo commands instead: dropMimeData picks copy or move, both build a
 * list of actions, and insertActions pushes them as one macro.
 */
#include "configuration/events/eventactiontablemodel.h"

#include "editing/childlistcommands.h"
#include "model/nvmimedata.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tppage.h"
#include "widgets/iconloader.h"

#include <QColor>
#include <QIcon>
#include <QMetaEnum>
#include <QUndoStack>

namespace {

// A new action on `element`, held so that weak pointers to it work.
template <typename T>
QSharedPointer<EventAction> newAction(const QSharedPointer<T>& element, EventAction::ActionType type)
{
    QSharedPointer<EventAction> action(new EventAction);
    action->setAction(element, type);
    return action;
}

// Keeps the order of the elements. Null elements are left out, so fewer actions than elements may
// be added, and the caller has to test the list itself for being empty.
template <typename T>
void appendNewActions(QList<QSharedPointer<EventAction>>& actions, const QList<QSharedPointer<T>>& elements,
                      EventAction::ActionType type)
{
    for (const QSharedPointer<T>& element : elements) {
        if (element)
            actions.append(newAction(element, type));
    }
}

// Gives a separate object built by EventAction's copy constructor, so the event that receives it
// does not share the action object with its source.
QSharedPointer<EventAction> copyOf(const QSharedPointer<EventAction>& action)
{
    return QSharedPointer<EventAction>(new EventAction(*action));
}

// A decimal part of the element text; an absent or empty part is "missing".
struct OptionalNumber
{
    bool present = false;
    // Stays true for an absent part, so a caller can reject malformed numbers by testing this
    // alone and look at `present` separately.
    bool valid = true;
    int value = 0;
};

// For "ProjectSceneElement;3", index 1 gives present, valid and 3, while index 2 is past the end
// and gives the defaults. A part such as "x" is present but not valid.
OptionalNumber numberPart(const QStringList& parts, int index)
{
    OptionalNumber number;
    if (index >= parts.size() || parts.at(index).isEmpty())
        return number;
    number.present = true;
    number.value = parts.at(index).toInt(&number.valid, 10);
    return number;
}

// "None", "Sunrise", "Sunset" or a valid "hh:mm"; false for anything else.
bool parseTimePart(const QString& part, EventAction::TimeRestr& restriction, QTime& time)
{
    // The three words leave `time` as the caller set it; setTimeLimits passes a default QTime,
    // which is invalid. Only a clock time fills it, and one such as "25:10" is refused.
    if (part == QLatin1String("None")) {
        restriction = EventAction::None;
    } else if (part == QLatin1String("Sunrise")) {
        restriction = EventAction::Sunrise;
    } else if (part == QLatin1String("Sunset")) {
        restriction = EventAction::Sunset;
    } else {
        time = QTime::fromString(part, QStringLiteral("hh:mm"));
        if (!time.isValid())
            return false;
        restriction = EventAction::Time;
    }
    return true;
}

// Set names A and B with unset name C give "SET: A; B", a line break, then "UNSET: C". A side
// without names is dropped along with its label, so two empty lists give an empty text.
QString statusLines(const QStringList& set, const QStringList& unset)
{
    QString text;
    if (!set.isEmpty())
        text += EventActionTableModel::tr("SET: %1").arg(set.join(QStringLiteral("; ")));
    if (!unset.isEmpty()) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += EventActionTableModel::tr("UNSET: %1").arg(unset.join(QStringLiteral("; ")));
    }
    return text;
}

} // namespace

// The list decides which parameter cells flags() makes editable. An action type that is not in it
// has a read-only parameter cell, so a new type with a parameter has to be added here.
EventActionTableModel::EventActionTableModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_parameterTypes{EventAction::SCENE_SET_V,        EventAction::MASK_SET_V,       EventAction::PROGRAM_SET_MASTER,
                       EventAction::MOVIE_SET_MASTER,   EventAction::ZONE_SET_MASTER,  EventAction::PROGRAM_SET_ACCEL,
                       EventAction::MOVIE_SET_ACCEL,    EventAction::PANEL_PAGE}
{
}

EventActionTableModel::~EventActionTableModel() = default;

void EventActionTableModel::setProjectEvent(QSharedPointer<ProjectEvent> event)
{
    if (m_event) {
        // Must come before the rows are emptied and the event replaced: otherwise the old event
        // could go on adding and removing rows here. It also keeps connections from doubling when
        // the same event is set again.
        disconnect(m_event.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_event.data(), nullptr);
        // Going from the last row down leaves the lower row numbers unchanged. Each removal also
        // disconnects its action and tells the views.
        for (int row = m_actions.size() - 1; row >= 0; --row)
            slotEventActionRemoved(row);
    }
    m_event = event;
    if (!m_event)
        return;
    connect(m_event.data(), &ProjectEvent::eventActionAdded, this, &EventActionTableModel::slotEventActionAdded);
    connect(m_event.data(), &ProjectEvent::eventActionRemoved, this, &EventActionTableModel::slotEventActionRemoved);
    // The existing actions go through the same slot as later additions, so each one gets its row
    // and its `changed` connection in one place.
    for (int row = 0; row < m_event->getEventActionsCount(); ++row)
        slotEventActionAdded(row);
}

// Mirrors one action that the event already holds at this row. The row is clamped to the mirror's
// size: with two rows, 7 becomes 2. The insert lies between the begin and end calls because views
// rely on that pair to adjust their indexes.
void EventActionTableModel::slotEventActionAdded(int row)
{
    if (!m_event)
        return;
    row = qBound(0, row, m_actions.size());
    beginInsertRows(QModelIndex(), row, row);
    const QSharedPointer<EventAction> action = m_event->getEventActionAt(row);
    // A null action is inserted too, so that row numbers here keep matching those of the event.
    m_actions.insert(row, action);
    if (action)
        connect(action.data(), &EventAction::changed, this, &EventActionTableModel::slotActionChanged);
    endInsertRows();
}

// Needs only the mirror, not the event, and therefore also serves setProjectEvent when it empties
// the table. A row outside the mirror is ignored.
void EventActionTableModel::slotEventActionRemoved(int row)
{
    if (row < 0 || row >= m_actions.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // The mirror still holds the pointer even if the event has let go of the action, which is what
    // makes the disconnect possible.
    const QSharedPointer<EventAction> action = m_actions.takeAt(row);
    if (action)
        disconnect(action.data(), nullptr, this, nullptr);
    endRemoveRows();
}

// Does not look up which action sent the signal, so it marks the whole table as changed. With no
// rows the last index would be row -1, hence the early return.
void EventActionTableModel::slotActionChanged()
{
    if (m_actions.isEmpty())
        return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QString EventActionTableModel::columnName(int column)
{
    switch (column) {
    case ElementColumn:
        return tr("Element");
    case ActionColumn:
        return tr("Action");
    case ParameterColumn:
        return tr("Parameter");
    case TimeLimitColumn:
        return tr("Time limit");
    case StatusLimitColumn:
        return tr("Status limits");
    default:
        return QString();
    }
}

// Counts the mirror rather than the event, because the mirror changes only between the begin and
// end calls that views depend on.
int EventActionTableModel::rowCount(const QModelIndex&) const { return m_actions.size(); }

// Has to match the columns columnName knows; slotActionChanged also uses it to find the last
// column to refresh.
int EventActionTableModel::columnCount(const QModelIndex&) const { return 5; }

// Reads from the event, not from m_actions, and gives null when no event is set. Callers test for
// null before using the result.
QSharedPointer<EventAction> EventActionTableModel::actionAt(int row) const
{
    return m_event ? m_event->getEventActionAt(row) : QSharedPointer<EventAction>();
}

// Kinds without an icon, SelfProgrammingElement among them, give an empty name; data() tests for
// that and returns an empty value instead of asking the icon loader.
QString EventActionTableModel::elementIconName(EventAction::ActionElement kind)
{
    switch (kind) {
    case EventAction::ProjectSceneElement:
        return QStringLiteral("Icon-16/elem-scene.svg");
    case EventAction::ProjectMaskElement:
        return QStringLiteral("Icon-16/elem-mask.svg");
    case EventAction::ProjectProgramElement:
        return QStringLiteral("Icon-16/elem-program.svg");
    case EventAction::ProjectSequenceElement:
        return QStringLiteral("Icon-16/elem-sequence.svg");
    case EventAction::ProjectDelayElement:
        return QStringLiteral("Icon-16/elem-delay.svg");
    case EventAction::ProjectMovieElement:
        return QStringLiteral("Icon-16/elem-show.svg");
    case EventAction::ProjectStatusElement:
        return QStringLiteral("Icon-16/elem-status.svg");
    case EventAction::ProjectZoneElement:
        return QStringLiteral("Icon-16/elem-zone.svg");
    case EventAction::DMXoutputElement:
        return QStringLiteral("Icon-16/elem-dmx.svg");
    case EventAction::PanelSignalElement:
    case EventAction::PanelElement:
        return QStringLiteral("Icon-16/elem-panel.svg");
    case EventAction::KeyboardDiodeElement:
        return QStringLiteral("Icon-16/elem-diode.svg");
    default:
        return QString();
    }
}

QString EventActionTableModel::elementText(const EventAction& action) const
{
    // Both values are filled in with a single arg call, so a name that itself contains "%2" is not
    // treated as a place marker.
    const QString pattern = QStringLiteral("%1%2");
    // A missing target shows nothing; its tag would name something that is not there.
    auto named = [&pattern](const QString& tag, const auto& element) {
        return element ? pattern.arg(tag, element->getName()) : QString();
    };
    switch (action.getElementType()) {
    case EventAction::ProjectSceneElement:
        return named(tr("[SCN] "), action.getProjectScene());
    case EventAction::ProjectMaskElement:
        return named(tr("[MSK] "), action.getProjectMask());
    case EventAction::ProjectProgramElement:
        return named(tr("[PGM] "), action.getProjectProgram());
    case EventAction::ProjectSequenceElement:
        return named(tr("[SEQ] "), action.getProjectSequence());
    case EventAction::ProjectDelayElement:
        return named(tr("[DLY] "), action.getProjectDelay());
    case EventAction::ProjectMovieElement:
        return named(tr("[SHW] "), action.getProjectMovie());
    case EventAction::ProjectStatusElement:
        return named(tr("[STS] "), action.getProjectStatus());
    case EventAction::ProjectZoneElement: {
        // Unlike the other targets, a missing zone has a meaning of its own and is shown as the
        // global zone.
        const QSharedPointer<ProjectZone> zone = action.getProjectZone();
        return pattern.arg(tr("[ZNE] "), zone ? zone->getName() : tr("Global zone"));
    }
    case EventAction::DMXoutputElement:
        return tr("[TRANSMIT]");
    case EventAction::PanelSignalElement:
        // When all panels are addressed, the panel number plays no part and is not shown.
        if (action.isAllPanels())
            return tr("[953] All");
        return tr("[PNL] %1").arg(action.getPanelNumber());
    case EventAction::PanelElement: {
        const QSharedPointer<TpConfig> config = action.getTpConfig();
        return tr("[PNL] %1").arg(config ? config->getName() : QString());
    }
    case EventAction::SelfProgrammingElement:
        return tr("[SELF-PGM]");
    case EventAction::KeyboardDiodeElement:
        // Diodes are numbered from 0 in the action but from 1 on screen: number 4 reads "diode:
        // 5".
        return tr("%1, diode: %2").arg(tr("[KBD DIO] ")).arg(action.getKeyboardDiodeNumber() + 1);
    default:
        return QString();
    }
}

// The two sunrise and sunset pairs get a short name of their own; other pairs are put together
// from a "from" half and a "to" half. Sunset and 06:30 give "from sunset to 06:30", None and 06:30
// give "to 06:30", and None on both sides gives "No limits".
QString EventActionTableModel::timeLimitText(const EventAction& action)
{
    const EventAction::TimeRestr from = action.getTimeFromRestr();
    const EventAction::TimeRestr to = action.getTimeToRestr();
    if (from == EventAction::Sunrise && to == EventAction::Sunset)
        return tr("Day only");
    if (from == EventAction::Sunset && to == EventAction::Sunrise)
        return tr("Night only");
    const QString format = QStringLiteral("hh:mm");
    QString text;
    switch (from) {
    case EventAction::Sunrise:
        text += tr("from sunrise");
        break;
    case EventAction::Sunset:
        text += tr("from sunset");
        break;
    case EventAction::Time:
        text += tr("from %1").arg(action.getTimeFrom().toString(format));
        break;
    default:
        break;
    }
    // The space belongs between two halves only; with one half it would lead or trail the text.
    if (from != EventAction::None && to != EventAction::None)
        text += QLatin1Char(' ');
    switch (to) {
    case EventAction::Sunrise:
        text += tr("to sunrise");
        break;
    case EventAction::Sunset:
        text += tr("to sunset");
        break;
    case EventAction::Time:
        text += tr("to %1").arg(action.getTimeTo().toString(format));
        break;
    default:
        break;
    }
    return text.isEmpty() ? tr("No limits") : text;
}

QVariant EventActionTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const QSharedPointer<EventAction> action = actionAt(index.row());
    if (!action)
        return QVariant();

    // These roles describe the action as a whole, so they are answered before the column is looked
    // at and work from an index in any column.
    switch (role) {
    case ParameterRangeRole:
        return QVariant::fromValue(action->currentParameterRange());
    case ActionTypeRole:
        return uint(action->getAction());
    case EventActionRole:
        return QVariant::fromValue(action);
    case SetStatusesRole:
        return QVariant::fromValue(action->getStatuses(EventAction::WhenSet, m_project));
    case UnsetStatusesRole:
        return QVariant::fromValue(action->getStatuses(EventAction::WhenUnset, m_project));
    default:
        break;
    }

    switch (index.column()) {
    case ElementColumn:
        if (role == Qt::DisplayRole)
            return elementText(*action);
        if (role == Qt::DecorationRole) {
            const QString name = elementIconName(action->getElementType());
            return name.isEmpty() ? QVariant() : QVariant(IconLoader::getInstance()->getIcon(name));
        }
        if (role == Qt::ToolTipRole) {
            // At most the first target found supplies the tooltip. Kinds outside this list, such
            // as zones and statuses, fall through to an empty value.
            const QSharedPointer<ProjectConfigElement> elements[] = {
                action->getProjectScene(),    action->getProjectMask(),  action->getProjectProgram(),
                action->getProjectSequence(), action->getProjectDelay(), action->getProjectMovie()};
            for (const QSharedPointer<ProjectConfigElement>& element : elements) {
                if (element)
                    return element->getDescription();
            }
        }
        break;
    case ActionColumn:
        if (role == Qt::DisplayRole) {
            if (action->getElementType() == EventAction::PanelSignalElement)
                return tr("[SIG] %1").arg(action->getPanelSignalNumber());
            if (action->getElementType() == EventAction::PanelElement)
                return tr("Change page");
            return action->getActionString();
        }
        break;
    case ParameterColumn:
        // Only panel page actions have display text here. The value and the checked state of other
        // parameters are offered through their own roles.
        if (role == Qt::DisplayRole && action->getElementType() == EventAction::PanelElement) {
            const QSharedPointer<TpPage> page = action->getPage();
            return page ? page->getName() : QStringLiteral("Undefined");
        }
        if (role == ParameterValueRole)
            return action->parameter();
        if (role == ParameterCheckedRole)
            return action->parameterEnabled();
        break;
    case TimeLimitColumn:
        if (role == Qt::DisplayRole)
            return timeLimitText(*action);
        if (role == Qt::ForegroundRole && !action->hasTimeLimits())
            return QColor(127, 127, 127);
        break;
    case StatusLimitColumn:
        if (role == Qt::ToolTipRole) {
            // Uses the full map of limits, whereas the two status roles above ask for one
            // condition each.
            const EventAction::StatusMap statuses = action->getStatuses();
            if (statuses.isEmpty())
                return tr("No status limits — double-click to edit");
            return getStatusInfoString(statuses, m_project);
        }
        break;
    default:
        break;
    }
    return QVariant();
}

// Accepts a value for one cell and returns whether it was written; refused input returns false and
// sends no dataChanged. The writes go directly to the action without an undo command, so a caller
// that wants undo has to provide it.
bool EventActionTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    const QSharedPointer<EventAction> action = actionAt(index.row());
    if (!action)
        return false;

    bool written = false;
    switch (index.column()) {
    case ElementColumn:
        if (role == Qt::EditRole)
            written = setElement(*action, value.toString());
        break;
    case ActionColumn:
        if (role == Qt::EditRole) {
            bool ok = false;
            if (action->getElementType() == EventAction::PanelSignalElement) {
                const int signal = value.toInt(&ok);
                if (!ok)
                    return false;
                // Only the signal changes; the panel number and the all-panels flag are passed
                // back as they were.
                action->setPanelAction(action->getPanelNumber(), signal, action->isAllPanels());
            } else {
                // The type may arrive as an ActionType or as a plain number. The first is taken as
                // it is and marked good just below, since only toInt sets `ok`; text that is not a
                // number leaves it false.
                const int code = value.userType() == qMetaTypeId<EventAction::ActionType>()
                    ? int(value.value<EventAction::ActionType>())
                    : value.toInt(&ok);
                if (value.userType() == qMetaTypeId<EventAction::ActionType>())
                    ok = true;
                // Only a type the action's target takes: never a scene type on a program.
                if (!ok || !action->getAvailableActions().contains(EventAction::ActionType(code)))
                    return false;
                action->setAction(EventAction::ActionType(code));
            }
            // Runs after either branch, because the parameter held so far was set for the previous
            // type or signal.
            action->validateParameter();
            written = true;
        }
        break;
    case ParameterColumn:
        if (role == Qt::EditRole) {
            if (action->getElementType() != EventAction::PanelElement)
                return false;
            const QSharedPointer<TpConfig> config = action->getTpConfig();
            bool ok = false;
            const int page = value.toInt(&ok);
            if (config && ok)
                action->setAction(config, config->pageAt(page));
            return false;
        }
        if (role == ParameterValueRole) {
            action->setParameter(value.toInt());
            written = true;
        } else if (role == ParameterCheckedRole) {
            action->setParameterEnabled(value.toBool());
            written = true;
        }
        break;
    case TimeLimitColumn:
        if (role == Qt::EditRole)
            written = setTimeLimits(*action, value.toString());
        break;
    default:
        break;
    }
    // Reached only by paths that did not return early, so views are told about this one cell once
    // its value has been accepted.
    if (written)
        emit dataChanged(index, index);
    return written;
}

// Reads "from;to". "Sunset;06:30" sets a sunset start and a clock time of 06:30 as the end;
// "None;None" lifts both limits. Text with one part or with three is refused.
bool EventActionTableModel::setTimeLimits(EventAction& action, const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() != 2)
        return false;
    EventAction::TimeRestr fromRestriction = EventAction::None;
    EventAction::TimeRestr toRestriction = EventAction::None;
    QTime from;
    QTime to;
    // Both parts are read before anything is written, so a bad one changes nothing.
    if (!parseTimePart(parts.at(0), fromRestriction, from) || !parseTimePart(parts.at(1), toRestriction, to))
        return false;
    action.setTimeFrom(fromRestriction, from);
    action.setTimeTo(toRestriction, to);
    return true;
}

// Reads "kind;index;extra", where kind is the enumerator's name and the meaning of the numbers
// depends on it. "ProjectSceneElement;3" targets the project's scene at index 3. The action is
// touched only after the text has been parsed, and false means it was left as it was.
bool EventActionTableModel::setElement(EventAction& action, const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.isEmpty() || parts.size() > 3)
        return false;
    bool known = false;
    // The name is resolved through the enum's meta data, so renaming an enumerator changes the
    // text this accepts. Empty text gives one empty part, which is not a known name.
    const int kindValue = QMetaEnum::fromType<EventAction::ActionElement>().keyToValue(parts.at(0).toLatin1(), &known);
    if (!known)
        return false;
    const auto kind = EventAction::ActionElement(kindValue);
    const OptionalNumber index = numberPart(parts, 1);
    const OptionalNumber extra = numberPart(parts, 2);
    // A part that is present but not a number stops here for every kind, even for those that
    // ignore it. Absent parts pass.
    if (!index.valid || !extra.valid)
        return false;

    const bool sameKind = action.getElementType() == kind;
    // Moving from one scene to another keeps the chosen type. A new kind of target starts with
    // that kind's default, as the old type need not fit it.
    const EventAction::ActionType type = sameKind ? action.getAction() : EventAction::getDefaultAction(kind);
    // True only for a number of 0 or more with a project to look it up in. Most project elements
    // below refuse the text without it.
    const bool indexed = index.present && index.value >= 0 && m_project;

    switch (kind) {
    case EventAction::ProjectSceneElement:
        if (!indexed)
            return false;
        action.setAction(m_project->getProjectSceneAt(index.value), type);
        return true;
    case EventAction::ProjectMaskElement:
        if (!indexed)
            return false;
        action.setAction(m_project->getProjectMaskAt(index.value), type);
        return true;
    case EventAction::ProjectProgramElement:
        if (!indexed)
            return false;
        action.setAction(m_project->getProjectProgramAt(index.value), type);
        return true;
    case EventAction::ProjectSequenceElement:
        if (!indexed)
            return false;
        action.setAction(m_project->getProjectSequenceAt(index.value), type);
        return true;
    case EventAction::ProjectDelayElement:
        if (!indexed)
            return false;
        action.setAction(m_project->getProjectDelayAt(index.value), type);
        return true;
    case EventAction::ProjectStatusElement:
        if (!indexed)
            return false;
        action.setAction(m_project->getProjectStatusAt(index.value), type);
        return true;
    case EventAction::ProjectMovieElement: {
        if (!indexed)
            return false;
        const QSharedPointer<ProjectMovie> movie = m_project->getProjectMovieAt(index.value);
        EventAction::ActionType movieType = type;
        // Only a stream records; a layered show takes the play type instead.
        const bool recording = type == EventAction::MOVIE_RECORD_START || type == EventAction::MOVIE_RECORD_RESUME
            || type == EventAction::MOVIE_RECORD_STOP;
        // A record type on a stream turns into MOVIE_PLAY when the new target is not a stream.
        // With a new kind the type is already a default, and with no movie there is nothing to
        // test, so both keep `type`.
        if (sameKind && movie && !movie->isStream() && recording)
            movieType = EventAction::MOVIE_PLAY;
        action.setAction(movie, movieType);
        return true;
    }
    case EventAction::ProjectZoneElement: {
        // No index, or a negative one, is the global zone, which an action holds as no zone.
        QSharedPointer<ProjectZone> zone;
        if (indexed)
            zone = m_project->getProjectZoneAt(index.value);
        action.setAction(zone, type);
        return true;
    }
    case EventAction::DMXoutputElement:
    case EventAction::SelfProgrammingElement:
        // These kinds have no element to point at, so setAction is given a type alone, and the
        // former target is cleared first. If the kind is unchanged the action stays as it is and
        // the edit still counts as accepted.
        if (!sameKind) {
            action.clearAction();
            action.setAction(EventAction::getDefaultAction(kind));
        }
        return true;
    case EventAction::PanelSignalElement:
        // The index is the panel number, and an extra above 0 means all panels:
        // "PanelSignalElement;4;1" gives panel 4 with that flag on. The text carries no signal, so
        // the present one is kept, or 0 is used for a new kind.
        action.setPanelAction(index.present ? index.value : 0, sameKind ? action.getPanelSignalNumber() : 0,
                              extra.present && extra.value > 0);
        return true;
    case EventAction::KeyboardDiodeElement:
        // The index counts from 0, so "KeyboardDiodeElement;2" names the diode that elementText
        // shows as 3.
        action.setKeyboardAction(index.present ? index.value : 0, type);
        return true;
    case EventAction::PanelElement: {
        // Both numbers are required here, and -1 is the way to say "none" for either.
        if (!index.present || !extra.present)
            return false;
        QSharedPointer<TpConfig> config;
        if (index.value != -1 && m_project && m_project->getTpConfigModel())
            config = m_project->getTpConfigModel()->configAt(index.value);
        QSharedPointer<TpPage> page;
        // A page is looked up within its configuration, so without a configuration it stays null
        // whatever the extra part says.
        if (config && extra.value != -1)
            page = config->pageAt(extra.value);
        action.clearAction();
        action.setAction(config, page);
        return true;
    }
    default:
        // A kind that names no target an action can have.
        return false;
    }
}

// Columns carry their names and rows count from 1, so row 0 is headed "1".
QVariant EventActionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return columnName(section);
    return QString::number(section + 1);
}

QStringList EventActionTableModel::mimeTypes() const
{
    return {NvMimeData::m_sceneMimeType,    NvMimeData::m_maskMimeType,       NvMimeData::m_programMimeType,
            NvMimeData::m_movieMimeType,    NvMimeData::m_sequenceMimeType,   NvMimeData::m_zoneMimeType,
            NvMimeData::m_statusMimeType,   NvMimeData::m_delayMimeType,      NvMimeData::m_eventMimeType,
            NvMimeData::m_eventActionMimeType, NvMimeData::m_sequenceStepMimeType};
}

// Puts the event's own action objects into the drag data, not copies made here; dropMoves needs
// them to recognise actions that already belong to its event. Without an event or a selection
// there is no drag data.
QMimeData* EventActionTableModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty() || !m_event)
        return nullptr;
    QList<QSharedPointer<EventAction>> actions;
    for (const QModelIndex& index : indexes) {
        const QSharedPointer<EventAction> action = actionAt(index.row());
        // A selection holds one index per cell, so two full rows bring ten indexes but must give
        // two actions.
        if (action && !actions.contains(action))
            actions.append(action);
    }
    auto* data = new NvMimeData;
    data->setEventActions(actions);
    return data;
}

Qt::DropActions EventActionTableModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }

// Refuses every drop until an event and an undo stack are set; the functions it calls use both
// without testing them again.
bool EventActionTableModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int, const QModelIndex&)
{
    if (!m_event || !m_undoStack)
        return false;
    // Qt passes -1 when the drop names no place between rows. That, like a row past the end, means
    // appending.
    if (row < 0 || row > m_event->getEventActionsCount())
        row = m_event->getEventActionsCount();
    if (action == Qt::CopyAction)
        return dropCopies(data, row);
    if (action == Qt::MoveAction)
        return dropMoves(data, row);
    return false;
}

// Collects actions from every kind of item in the drag data, then inserts them in one go. The
// order follows the blocks below and not the drag: copied event and step actions come first, new
// actions for elements next, and copies of dragged actions last.
bool EventActionTableModel::dropCopies(const QMimeData* data, int row)
{
    const NvMimeData* items = NvMimeData::fromMimeData(data);
    if (!items)
        return false;
    QList<QSharedPointer<EventAction>> actions;
    if (items->hasEvents())
        actions += copiesOfActions(items->events(), m_event);
    // Steps are turned into events so that the same copying code serves both.
    if (items->hasSequenceSteps())
        actions += copiesOfActions(asEvents(items->sequenceSteps()), m_event);
    // A dragged element carries no action type, so each block supplies a starting one, for example
    // SCENE_ON for scenes.
    if (items->hasScenes())
        appendNewActions(actions, items->getScenes(), EventAction::SCENE_ON);
    if (items->hasMasks())
        appendNewActions(actions, items->getMasks(), EventAction::MASK_ON);
    if (items->hasPrograms())
        appendNewActions(actions, items->getPrograms(), EventAction::PROGRAM_ON);
    if (items->hasSequences())
        appendNewActions(actions, items->sequences(), EventAction::SEQUENCE_START);
    if (items->hasDelays())
        appendNewActions(actions, items->delays(), EventAction::DELAY_ON);
    if (items->hasMovies())
        appendNewActions(actions, items->getMovies(), EventAction::MOVIE_PLAY);
    if (items->hasStatuses())
        appendNewActions(actions, items->statuses(), EventAction::STATUS_ON);
    if (items->hasZones())
        appendNewActions(actions, items->zones(), EventAction::ZONE_SET_MASTER);
    if (items->hasEventActions()) {
        for (const QSharedPointer<EventAction>& dragged : items->eventActions()) {
            if (dragged)
                actions.append(copyOf(dragged));
        }
    }
    // Dropping an event on its own table or a list of null elements leaves nothing to add;
    // returning here avoids an empty undo step.
    if (actions.isEmpty())
        return false;
    insertActions(actions, row, QStringLiteral("drop event actions"), {});
    return true;
}

// Handles only dragged actions. Those already in this event are removed and inserted again as the
// same objects, so they keep their identity; those from elsewhere are added as copies, and their
// source is not changed here.
bool EventActionTableModel::dropMoves(const QMimeData* data, int row)
{
    const NvMimeData* items = NvMimeData::fromMimeData(data);
    if (!items || !items->hasEventActions())
        return false;
    QList<QSharedPointer<EventAction>> actions;
    QList<QSharedPointer<EventAction>> moved;
    for (const QSharedPointer<EventAction>& dragged : items->eventActions()) {
        if (!dragged)
            continue;
        // A negative index means the action is not in this event.
        const int at = m_event->getEventActionIndex(dragged);
        if (at < 0) {
            // An action of another event is copied: one object in two events would tie
            // their edits together.
            actions.append(copyOf(dragged));
            continue;
        }
        if (at < row)
            --row;
        actions.append(dragged);
        moved.append(dragged);
    }
    if (actions.isEmpty())
        return false;
    insertActions(actions, row, QStringLiteral("move event actions"), moved);
    return true;
}

// Needs a row that is valid once `removed` has been taken out, since all removals run before the
// first insertion. Copies pass an empty `removed` list.
void EventActionTableModel::insertActions(const QList<QSharedPointer<EventAction>>& actions, int row,
                                          const QString& macro, const QList<QSharedPointer<EventAction>>& removed)
{
    // One macro makes the whole drop a single step for undo. The stack runs each command as it is
    // pushed and takes ownership of it.
    m_undoStack->beginMacro(macro);
    // Each removal finds its action where the removals before it left it.
    for (const QSharedPointer<EventAction>& action : removed)
        m_undoStack->push(new RemoveProjectEventActionCommand(m_event, action));
    QList<int> rows;
    for (int k = 0; k < actions.size(); ++k) {
        // Each insertion pushes later rows down by one, so adding k keeps the given order: three
        // actions dropped at row 2 land on rows 2, 3 and 4.
        m_undoStack->push(new InsertProjectEventActionCommand(m_event, actions.at(k), row + k));
        rows.append(row + k);
    }
    m_undoStack->endMacro();
    // Sent after the macro has ended, when the listed rows already hold the dropped actions.
    emit ActionsDropped(rows);
}

Qt::ItemFlags EventActionTableModel::flags(const QModelIndex& index) const
{
    // The invalid index stands for the table itself. Only it accepts drops, so actions land
    // between rows or at the end and never onto another action.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    const Qt::ItemFlags fixed = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    if (index.column() == StatusLimitColumn)
        return fixed;
    if (index.column() == ParameterColumn) {
        const QSharedPointer<EventAction> action = actionAt(index.row());
        // The other parameter cells stay selectable and draggable but do not open an editor.
        if (!action || !m_parameterTypes.contains(action->getAction()))
            return fixed;
    }
    return fixed | Qt::ItemIsEditable;
}

QList<QSharedPointer<EventAction>> EventActionTableModel::copiesOfActions(
    const QList<QSharedPointer<ProjectEvent>>& events, const QSharedPointer<ProjectEvent>& own)
{
    QList<QSharedPointer<EventAction>> actions;
    for (const QSharedPointer<ProjectEvent>& event : events) {
        // An event dropped on its own table would otherwise double its actions.
        if (!event || event == own)
            continue;
        for (int i = 0; i < event->getEventActionsCount(); ++i) {
            if (const QSharedPointer<EventAction> action = event->getEventActionAt(i))
                actions.append(copyOf(action));
        }
    }
    return actions;
}

// Lists only the statuses in the map, sorted into set and unset by their condition; null ones and
// those with another condition are left out.
QString EventActionTableModel::getStatusInfoString(const EventAction::StatusMap& statuses, Project* project)
{
    QStringList set;
    QStringList unset;
    auto sort = [&set, &unset](const QSharedPointer<ProjectStatus>& status, EventAction::StateCond condition) {
        if (!status)
            return;
        if (condition == EventAction::WhenSet)
            set.append(status->getName());
        else if (condition == EventAction::WhenUnset)
            unset.append(status->getName());
    };
    // With a project the names follow the project's order, and statuses the project does not hold
    // are dropped. Without one, the map's own order is used and all of its statuses are
    // considered.
    if (project) {
        for (int i = 0; i < project->getProjectStatusCount(); ++i) {
            const QSharedPointer<ProjectStatus> status = project->getProjectStatusAt(i);
            if (statuses.contains(status))
                sort(status, statuses.value(status));
        }
    } else {
        for (auto it = statuses.cbegin(); it != statuses.cend(); ++it)
            sort(it.key(), it.value());
    }
    return statusLines(set, unset);
}

// Covers every status of the project, not just those in `values`: one without an entry counts as
// unset. With statuses A and B and only A mapped to true, the text is "SET: A" above "UNSET: B".
QString EventActionTableModel::getStatusInfoString(Project* project, QHash<QSharedPointer<ProjectStatus>, bool> values,
                                                   bool)
{
    if (!project)
        return QString();
    QStringList set;
    QStringList unset;
    for (int i = 0; i < project->getProjectStatusCount(); ++i) {
        const QSharedPointer<ProjectStatus> status = project->getProjectStatusAt(i);
        if (!status)
            continue;
        (values.value(status, false) ? set : unset).append(status->getName());
    }
    return statusLines(set, unset);
}

// Looks values up by status number rather than by object; a number without an entry counts as
// unset. It also ends each name with " ;": A and B set and C unset give "SET: A ; B ;" above
// "UNSET: C ;".
QString EventActionTableModel::getStatusInfoString(Project* project, QMap<int, bool> values, bool)
{
    if (!project || project->getProjectStatusCount() == 0)
        return QString();
    QString set;
    QString unset;
    for (int i = 0; i < project->getProjectStatusCount(); ++i) {
        const QSharedPointer<ProjectStatus> status = project->getProjectStatusAt(i);
        if (!status)
            continue;
        // A reference, so the line below appends directly to the chosen text.
        QString& part = values.value(status->getNumber(), false) ? set : unset;
        part += QLatin1Char(' ') + status->getName() + QStringLiteral(" ;");
    }
    // The label is added only once names are known to exist, and the space after it comes from the
    // first name's leading blank.
    if (!set.isEmpty())
        set.prepend(tr("SET:"));
    if (!unset.isEmpty())
        unset.prepend(tr("UNSET:"));
    if (!set.isEmpty() && !unset.isEmpty())
        return set + QLatin1Char('\n') + unset;
    return set.isEmpty() ? unset : set;
}
