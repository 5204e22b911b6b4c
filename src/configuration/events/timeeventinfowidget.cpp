/*
 * Turns the schedule of a time event into a short HTML text. setProjectEvent() stores the event
 * and announces the change, and updateFromEvent() then builds the text from the event's current
 * state, so it has to be called again after each edit that should show. Paragraphs are gathered in
 * a list first, so that empty parts of the schedule leave no heading behind.
 */
#include "configuration/events/timeeventinfowidget.h"

#include "configuration/events/timeeventparamswidget.h"
#include "model/projectevent.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>

namespace {
constexpr int kSummaryWidth = 245;

QString joinNumbers(const QList<int>& values)
{
    QStringList parts;
    for (int value : values)
        parts << QString::number(value);
    return parts.join(QStringLiteral(", "));
}

// Event values count from 1 and the name functions from 0, hence the subtraction: days {1, 3} give
// "Monday, Wednesday".
template <typename NameOf>
QString joinNames(const QList<int>& values, NameOf nameOf)
{
    QStringList parts;
    for (int value : values)
        parts << nameOf(value - 1);
    return parts.join(QStringLiteral(", "));
}
} // namespace

TimeEventInfoWidget::TimeEventInfoWidget(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
}

TimeEventInfoWidget::~TimeEventInfoWidget() = default;

// Both hints replace just the width, so the summary asks for the same width whatever its text; the
// height stays that of QTextEdit.
QSize TimeEventInfoWidget::sizeHint() const
{
    QSize size = QTextEdit::sizeHint();
    size.setWidth(kSummaryWidth);
    return size;
}

QSize TimeEventInfoWidget::minimumSizeHint() const
{
    QSize size = QTextEdit::minimumSizeHint();
    size.setWidth(kSummaryWidth);
    return size;
}

void TimeEventInfoWidget::setProjectEvent(QSharedPointer<ProjectEvent> newProjectEvent)
{
    if (m_projectEvent == newProjectEvent)
        return;
    m_projectEvent = newProjectEvent;
    emit projectEventChanged(m_projectEvent);
}

void TimeEventInfoWidget::updateFromEvent()
{
    // Clearing first means that a null event, or one of another type, leaves the summary blank
    // instead of showing the previous text.
    clear();
    if (!m_projectEvent || m_projectEvent->getEventType() != ProjectEvent::TimeEvent)
        return;

    const ProjectEvent& event = *m_projectEvent;
    QStringList paragraphs;
    switch (event.timeEventMode()) {
    case ProjectEvent::SunriseMode:
        paragraphs << tr("<p><b>Mode:</b> Sunrise</p>");
        break;
    case ProjectEvent::SunsetMode:
        paragraphs << tr("<p><b>Mode:</b> Sunset</p>");
        break;
    case ProjectEvent::TimeMode:
        // Hours and minutes appear in TimeMode only; the event may still hold them in the sunrise
        // and sunset modes, where they are left out.
        if (!event.getTimeEventHours().isEmpty())
            paragraphs << QStringLiteral("<p>") + tr("<b>Hours: </b>") + joinNumbers(event.getTimeEventHours())
                              + QStringLiteral("</p>");
        if (!event.getTimeEventMinutes().isEmpty())
            paragraphs << QStringLiteral("<p>") + tr("<b>Minutes: </b>") + joinNumbers(event.getTimeEventMinutes())
                              + QStringLiteral("</p>");
        break;
    }
    if (!event.getTimeEventDaysOfWeek().isEmpty())
        paragraphs << tr("<p><b>Days of week: </b>")
                          + joinNames(event.getTimeEventDaysOfWeek(), &TimeEventParamsWidget::dayOfWeekName)
                          + QStringLiteral("</p>");
    if (!event.getTimeEventDaysOfMonth().isEmpty())
        paragraphs << tr("<p><b>Days of month: </b>") + joinNumbers(event.getTimeEventDaysOfMonth())
                          + QStringLiteral("</p>");
    if (!event.getTimeEventMonths().isEmpty())
        paragraphs << tr("<p><b>Months: </b>") + joinNames(event.getTimeEventMonths(), &TimeEventParamsWidget::monthName)
                          + QStringLiteral("</p>");
    // The list is tested before constFirst(), which needs at least one element. Just the first
    // year is shown.
    if (!event.getTimeEventYears().isEmpty())
        paragraphs << tr("<p><b>Year: </b>") + QString::number(event.getTimeEventYears().constFirst())
                          + QStringLiteral("</p>");
    if (paragraphs.isEmpty())
        return;

    setHtml(paragraphs.join(QLatin1Char('\n')));
    // Space between the paragraphs, block by block.
    QTextCursor cursor(document());
    // This must follow setHtml(), which replaces the blocks and their formats. Starting from the
    // block's own format keeps its other properties, and the cursor has to stand in the block
    // before setBlockFormat() applies to it.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        QTextBlockFormat format = block.blockFormat();
        format.setBottomMargin(10);
        cursor.setBlockFormat(format);
    }
}
