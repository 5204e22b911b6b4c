/*
 * Shows one event and edits it in place. setProjectEvent is the centre: it moves the signal
 * connections from the old event to the new one, fills the fields and the trigger label, and ends
 * in slotTimeEventChanged, which rebuilds the schedule summary. Committed texts leave as property
 * edits and come back through the event's change signals. The project has to be set before the
 * event, because the visibility of the schedule editor is worked out only while an event is being
 * set.
 */
#include "configuration/events/eventparamswidget.h"

#include "configuration/events/newprojecteventwidget.h"
#include "configuration/events/timeeventparamswidget.h"
#include "editing/formproperties.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectevent.h"
#include "widgets/committedfield.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSpacerItem>

namespace {
// Each text brings its own leading space, which translations must keep, since triggerText simply
// appends it to the number. A state without a text gives an empty string and so leaves no trailing
// blank. The multizone directions are worded in triggerText itself.
QString stateText(ProjectEvent::InputState state)
{
    switch (state) {
    case ProjectEvent::On: return EventParamsWidget::tr(" On");
    case ProjectEvent::Off: return EventParamsWidget::tr(" Off");
    case ProjectEvent::ValueChange: return EventParamsWidget::tr(" value change");
    case ProjectEvent::Continue: return EventParamsWidget::tr(" continue");
    default: return QString();
    }
}

// One summary line: "Hours: 8, 20".
template <typename Text>
QString summaryLine(const QString& label, const QList<int>& values, Text text)
{
    // An empty list gives an empty line, which slotTimeEventChanged leaves out of the summary.
    if (values.isEmpty())
        return QString();
    QString line = label;
    for (int value : values)
        line += QStringLiteral(" %1,").arg(text(value));
    // Every value adds a comma, so the last one is cut off: "hours:" with 8 and 20 grows to
    // "hours: 8, 20," and ends as "Hours: 8, 20" once the first letter is raised.
    line.chop(1);
    if (!line.isEmpty())
        line[0] = line.at(0).toUpper();
    return line;
}
} // namespace

EventParamsWidget::EventParamsWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EventParamsWidget"));
    resize(789, 746);
    setAutoFillBackground(true);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout"));
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setWidgetResizable(true);
    outer->addWidget(m_scrollArea, 0, 0);
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto* grid = new QGridLayout(contents);
    grid->setObjectName(QStringLiteral("gridLayout_3"));

    m_eventTypeLabel = new QLabel(contents);
    m_eventTypeLabel->setObjectName(QStringLiteral("eventTypeLabel"));
    m_eventTypeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_changeTypeButton = new QPushButton(contents);
    m_changeTypeButton->setObjectName(QStringLiteral("changeTypeButton"));
    m_nameLabel = new QLabel(contents);
    m_nameLabel->setObjectName(QStringLiteral("label"));
    m_nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_nameEdit = new QLineEdit(contents);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_nameEdit->setMaximumWidth(250);
    m_timer515 = new TimeEventParamsWidget(contents);
    m_timer515->setObjectName(QStringLiteral("timer515"));
    m_timer515->setMinimumSize(0, 0);
    m_descriptionButton = new QPushButton(contents);
    m_descriptionButton->setObjectName(QStringLiteral("descriptionButton"));
    m_descriptionButton->setCheckable(true);
    m_descriptionEdit = new QPlainTextEdit(contents);
    m_descriptionEdit->setObjectName(QStringLiteral("descriptionEdit"));

    grid->addWidget(m_eventTypeLabel, 0, 0);
    grid->addWidget(m_changeTypeButton, 0, 1, Qt::AlignLeft);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addWidget(m_nameLabel, 1, 0);
    grid->addWidget(m_nameEdit, 1, 1, 1, 2);
    grid->addWidget(m_timer515, 2, 0, 1, 3);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    grid->addWidget(m_descriptionButton, 4, 0);
    grid->addWidget(m_descriptionEdit, 5, 0, 1, 3);
    // The contents are created without a parent; the scroll area takes ownership here. The layout
    // is already filled by now, as QScrollArea needs it to be in place before the widget is handed
    // over.
    m_scrollArea->setWidget(contents);

    retranslate();
    // Matches the button, which starts unchecked: toggled fires only on a change, so it would not
    // hide the field at the start.
    m_descriptionEdit->hide();
    connect(m_descriptionButton, &QPushButton::toggled, m_descriptionEdit, &QWidget::setVisible);
    connect(m_changeTypeButton, &QPushButton::clicked, this, &EventParamsWidget::changeEventType);
    // The name and the description are one undo step each once committed.
    CommittedField::connect(m_nameEdit, this, [this](const QString& name) {
        // The project and the event are read when the text is committed, not when this is
        // connected, so one connection serves whichever event is shown at that moment.
        pushPropertyEdit<FormProperty::Name>(FormProperty::stackFor(m_project, m_event, UndoStack::getUndoStack()),
                                             m_event, name);
    });
    CommittedField::connect(m_descriptionEdit, this, [this](const QString& text) {
        pushPropertyEdit<FormProperty::Description>(
            FormProperty::stackFor(m_project, m_event, UndoStack::getUndoStack()), m_event, text);
    });
}

EventParamsWidget::~EventParamsWidget() = default;

void EventParamsWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    m_nameLabel->setText(tr("Name:"));
    m_descriptionButton->setText(tr("Description"));
    m_changeTypeButton->setText(tr("Change type"));
    m_eventTypeLabel->setText(tr("TextLabel"));
}

void EventParamsWidget::setProject(Project* project)
{
    m_project = project;
}

QString EventParamsWidget::triggerText(const ProjectEvent& event)
{
    // Input numbers count from 0 in the event and from 1 on screen: input 2 in state Off reads
    // "Built-in digital input 3 Off".
    const QString number = QStringLiteral(" ") + QString::number(event.getInputNumber() + 1);
    const QString state = stateText(event.getInputState());
    switch (event.getEventType()) {
    case ProjectEvent::PowerOn: return tr("PowerOn");
    case ProjectEvent::Internal: return tr("Internal");
    case ProjectEvent::Sunrise: return tr("Sunrise");
    case ProjectEvent::Sunset: return tr("Sunset");
    case ProjectEvent::TimeEvent: return tr("Time event");
    case ProjectEvent::DMXinput: return tr("DMX input") + number + state;
    case ProjectEvent::RemoteKey: return tr("RC key") + number + state;
    case ProjectEvent::ModbusInput: return tr("Modbus") + number + state;
    case ProjectEvent::KeyboardKey: return tr(" key") + number + state;
    case ProjectEvent::KeyboardSlider: return tr(" slider") + number + state;
    case ProjectEvent::DigitalInput: return tr("Built-in digital input") + number + state;
    case ProjectEvent::ExternalDigitalInput: return tr("External digital input") + number + state;
    case ProjectEvent::AnalogInput: return tr("Built-in analog input") + number + state;
    case ProjectEvent::ExternalAnalogInput: return tr("External analog input") + number + state;
    case ProjectEvent::ControllerOutput: return tr("PID controller %1").arg(event.getInputNumber() + 1);
    case ProjectEvent::Multizone: {
        // A range event may have no zone; its name is then left empty, and so is the direction for
        // a state other than in or out.
        const QSharedPointer<AnalogInputZoneConfig> range = event.getMultizone();
        QString direction;
        if (event.getInputState() == ProjectEvent::MultizoneIn)
            direction = tr("In");
        else if (event.getInputState() == ProjectEvent::MultizoneOut)
            direction = tr("Out");
        return tr("Range %1 %2").arg(range ? range->getName() : QString(), direction);
    }
    // These two have no trigger text, and setProjectEvent does not touch the label for them.
    case ProjectEvent::TimerDelay:
    case ProjectEvent::None:
        break;
    }
    return QString();
}

// Takes a null event too: the form is then disabled and the summary cleared. Setting the current
// event again is also valid and refreshes the form, which changeEventType relies on.
void EventParamsWidget::setProjectEvent(QSharedPointer<ProjectEvent> event)
{
    if (m_event) {
        // Cuts every connection from the old event to this widget, including the lambdas below, as
        // they have this widget as their context. Otherwise a rename of the old event would
        // overwrite the field of the new one, and setting the same event twice would double the
        // connections.
        disconnect(m_event.data(), nullptr, this, nullptr);
    }
    m_event = event;
    m_timer515->setProjectEvent(event);
    if (m_event) {
        connect(m_event.data(), &ProjectEvent::timeEventChanged, this, &EventParamsWidget::slotTimeEventChanged);
        // Filled before it is tied to the event, so showing renames nothing.
        m_nameEdit->setText(m_event->getName());
        m_descriptionEdit->setPlainText(m_event->getDescription());
        // An undo of either reaches the field.
        connect(m_event.data(), &NamedEntity::nameChanged, this, [this](const QString& name) {
            // A name committed in this field comes back through this signal. Setting equal text
            // again would move the cursor to the end and drop the field's own undo history; the
            // description below is compared for the same reason.
            if (m_nameEdit->text() != name)
                m_nameEdit->setText(name);
        });
        connect(m_event.data(), &NamedEntity::descriptionChanged, this, [this](const QString& text) {
            if (m_descriptionEdit->toPlainText() != text)
                m_descriptionEdit->setPlainText(text);
        });
        const ProjectEvent::EventType type = m_event->getEventType();
        if (type != ProjectEvent::TimerDelay && type != ProjectEvent::None)
            m_eventTypeLabel->setText(triggerText(*m_event));
        // Without a project the schedule editor stays hidden, even for a time event.
        const bool advanced = m_project && ProjectDetails::hasAdvancedTimeEvents(m_project->getDriverType());
        m_timer515->setVisible(type == ProjectEvent::TimeEvent && advanced);
    }
    // Runs for a null event as well, so that the summary and tool tip of the previous event do not
    // linger.
    slotTimeEventChanged();
    setEnabled(!m_event.isNull());
}

void EventParamsWidget::changeEventType()
{
    // exec runs a nested event loop in which this widget, the dialog's parent, may be destroyed
    // and take the dialog with it. The guarded pointer is then null, so the branch below is
    // skipped and the delete does nothing.
    QPointer<NewProjectEventWidget> dialog = new NewProjectEventWidget(m_project, this);
    dialog->setProjectEvent(m_event);
    if (dialog->exec() == QDialog::Accepted && dialog) {
        dialog->getEvent();
        const QSharedPointer<ProjectEvent> event = m_event;
        // The same event object is set again, so the label, the tool tip and the schedule editor's
        // visibility are worked out from the type it has now.
        setProjectEvent(event);
        if (event)
            event->update();
    }
    delete dialog;
}


void EventParamsWidget::slotTimeEventChanged()
{
    m_timeEventSummary.clear();
    // The editor shows the schedule in its own summary; this text is the trigger's tool tip.
    const auto showSummary = qScopeGuard([this] { m_eventTypeLabel->setToolTip(m_timeEventSummary); });
    // Returning here still runs the guard above, which puts the cleared summary into the tool tip.
    if (!m_event || m_event->getEventType() != ProjectEvent::TimeEvent)
        return;
    const auto number = [](int value) { return QString::number(value); };
    // Week days and months are stored from 1, while the name functions are called with an index
    // from 0: month 3 asks for monthName(2). The order of this list is the order of the summary
    // lines.
    const QStringList lines = {
        summaryLine(tr("hours:"), m_event->getTimeEventHours(), number),
        summaryLine(tr("minutes:"), m_event->getTimeEventMinutes(), number),
        summaryLine(tr("days of week:"), m_event->getTimeEventDaysOfWeek(),
                    [](int value) { return TimeEventParamsWidget::dayOfWeekName(value - 1); }),
        summaryLine(tr("days of month:"), m_event->getTimeEventDaysOfMonth(), number),
        summaryLine(tr("months:"), m_event->getTimeEventMonths(),
                    [](int value) { return TimeEventParamsWidget::monthName(value - 1); }),
        summaryLine(tr("years:"), m_event->getTimeEventYears(), number),
    };
    // Only filled lines are joined, so a schedule with just hours and years gives two lines with
    // no blank ones between them.
    QStringList present;
    for (const QString& line : lines) {
        if (!line.isEmpty())
            present << line;
    }
    m_timeEventSummary = present.join(QLatin1Char('\n'));
}

void EventParamsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
