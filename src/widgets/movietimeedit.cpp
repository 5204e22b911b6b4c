/*
 * Converts between typed times and signed milliseconds, and steps or selects the sections of the
 * text. Text that is not yet a full time is left to fixup(), which rewrites relative entries and
 * unit lists; valueFromText() then reads the result and textFromValue() writes it. The code
 * depends on the group numbers of the patterns: in the time pattern 1 is the sign and 2 to 5 are
 * hours to milliseconds, while the stepping pattern has no sign and counts from 1. Sums stay in 64
 * bits until they are clamped.
 */
#include "widgets/movietimeedit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 kHourMs = 3600000;
constexpr qint64 kMinuteMs = 60000;
constexpr qint64 kSecondMs = 1000;
// The largest total whose hours still fit the int fields of a Time.
constexpr qint64 kLargestTotal = qint64(std::numeric_limits<int>::max()) * kHourMs;

const QRegularExpression& validationPattern()
{
    // The end anchor keeps "00:01:00.000+30s" from counting as complete, so it stays intermediate
    // and is left to fixup().
    static const QRegularExpression rx(
        QStringLiteral("(\\-)?\\s*(\\d+)\\s*:\\s*(\\d+)\\s*:\\s*(\\d+)\\s*\\.\\s*(\\d+)\\s*$"));
    return rx;
}

const QRegularExpression& timePattern()
{
    // Built on first use because m_rxPattern is defined further down; an object at namespace scope
    // here would be initialised before that string.
    static const QRegularExpression rx(MovieTimeEdit::m_rxPattern);
    return rx;
}

const QRegularExpression& steppingPattern()
{
    // Sections may be empty here, so one whose digits were deleted can still be stepped.
    static const QRegularExpression rx(QStringLiteral("(\\d*):(\\d*):(\\d*)\\.(\\d*)"));
    return rx;
}

const QRegularExpression& relativePattern()
{
    // Group 1 is the sign, 2 the time without it, 3 to 6 its fields, 7 the operator and 8 the
    // amount, which may be a time or a list of units.
    static const QRegularExpression rx(QStringLiteral(
        "^\\s*(\\-)?\\s*((\\d+)\\s*:\\s*(\\d+)\\s*:\\s*(\\d+)\\s*\\.\\s*(\\d+))\\s*(\\+|\\-)(.*)"));
    return rx;
}

const QRegularExpression& unitPattern()
{
    static const QRegularExpression rx(QStringLiteral("(\\d+)\\s*(h|min|s|ms)"));
    return rx;
}

const QRegularExpression& signedUnitPattern()
{
    static const QRegularExpression rx(QStringLiteral("\\s*(\\-)?\\s*(\\d+)\\s*(h|min|s|ms)"));
    return rx;
}

qint64 unitMs(const QString& unit)
{
    if (unit == QLatin1String("h"))
        return kHourMs;
    if (unit == QLatin1String("min"))
        return kMinuteMs;
    if (unit == QLatin1String("s"))
        return kSecondMs;
    return 1;
}

qint64 clampTotal(qint64 total)
{
    // The limits are symmetric, so a clamped total can be negated without leaving them.
    return std::max(-kLargestTotal, std::min(kLargestTotal, total));
}

// Digits as a number; more digits than any time needs saturate instead of wrapping.
int readNumber(const QString& digits)
{
    // The conversion also fails on an empty string, which would then give the maximum; the
    // patterns used by the callers capture at least one digit.
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    if (!ok || value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return int(value);
}

qint64 unitAmount(const QString& digits, const QString& unit)
{
    return clampTotal(qint64(readNumber(digits)) * unitMs(unit));
}

} // namespace

const QString MovieTimeEdit::m_rxPattern =
    QStringLiteral("\\s*(\\-)?\\s*(\\d+)\\s*:\\s*(\\d+)\\s*:\\s*(\\d+)\\s*\\.\\s*(\\d+)");

MovieTimeEdit::Time::Time(int h, int m, int s, int ms)
    : hours(h)
    , minutes(m)
    , seconds(s)
    , milliseconds(ms)
{
}

qint64 MovieTimeEdit::Time::toMs() const
{
    // The fields need not be normalised: 0 hours and 90 minutes give 5400000, which fromMs()
    // splits into 1 hour and 30 minutes.
    return qint64(hours) * kHourMs + qint64(minutes) * kMinuteMs + qint64(seconds) * kSecondMs + milliseconds;
}

void MovieTimeEdit::Time::fromMs(qint64 total)
{
    total = clampTotal(total);
    // Division truncates towards zero and the remainder keeps the sign, so -90500 becomes 0 hours,
    // -1 minute, -30 seconds and -500 milliseconds.
    hours = int(total / kHourMs);
    total %= kHourMs;
    minutes = int(total / kMinuteMs);
    total %= kMinuteMs;
    seconds = int(total / kSecondMs);
    milliseconds = int(total % kSecondMs);
}

void MovieTimeEdit::Time::fromString(const QString& text)
{
    // A full time anywhere in the text wins over units, and its sign goes to every field so that
    // toMs() adds up correctly.
    const QRegularExpressionMatch match = timePattern().match(text);
    if (match.hasMatch()) {
        const int sign = match.captured(1) == QLatin1String("-") ? -1 : 1;
        hours = sign * readNumber(match.captured(2));
        minutes = sign * readNumber(match.captured(3));
        seconds = sign * readNumber(match.captured(4));
        milliseconds = sign * readNumber(match.captured(5));
        return;
    }
    // Units are summed without signs, "1h 30min" giving 5400000; fixup() applies the operator in
    // front of them. Text with neither a time nor a unit gives zero.
    qint64 total = 0;
    bool any = false;
    QRegularExpressionMatchIterator it = unitPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch unit = it.next();
        total = clampTotal(total + unitAmount(unit.captured(1), unit.captured(2)));
        any = true;
    }
    if (any)
        fromMs(total);
    else
        *this = Time();
}

QString MovieTimeEdit::Time::toString() const
{
    // The sign is written once, from the total, and the fields as absolute values: -90500 reads
    // "-00:01:30.500". The widths are minimums, so 100 hours take three digits.
    return QStringLiteral("%1%2:%3:%4.%5")
        .arg(toMs() < 0 ? QStringLiteral("-") : QString())
        .arg(qAbs(qint64(hours)), 2, 10, QLatin1Char('0'))
        .arg(qAbs(qint64(minutes)), 2, 10, QLatin1Char('0'))
        .arg(qAbs(qint64(seconds)), 2, 10, QLatin1Char('0'))
        .arg(qAbs(qint64(milliseconds)), 3, 10, QLatin1Char('0'));
}

MovieTimeEdit::Time& MovieTimeEdit::Time::operator+(const Time& other)
{
    fromMs(toMs() + other.toMs());
    return *this;
}

MovieTimeEdit::Time& MovieTimeEdit::Time::operator*(int factor)
{
    const qint64 total = toMs();
    // Saturate instead of overflowing: the totals stay far below the 64-bit limit.
    if (factor != 0 && qAbs(total) > kLargestTotal / qAbs(qint64(factor)))
        fromMs((total < 0) != (factor < 0) ? -kLargestTotal : kLargestTotal);
    else
        fromMs(total * factor);
    return *this;
}

MovieTimeEdit::MovieTimeEdit(QWidget* parent)
    : QSpinBox(parent)
{
    // The lower end is minus 23:59:59.999 and the upper end twice that time, 47:59:59.998.
    setRange(-86399999, 172799998);
    // Set before the connection is made, so the initial value emits no timeChanged().
    setValue(50);
    connect(this, qOverload<int>(&QSpinBox::valueChanged), this, &MovieTimeEdit::onValueChanged);
}

QTime MovieTimeEdit::time() const
{
    return QTime::fromMSecsSinceStartOfDay(value());
}

void MovieTimeEdit::setTime(QTime time)
{
    setValue(time.msecsSinceStartOfDay());
}

void MovieTimeEdit::onValueChanged()
{
    emit timeChanged(time());
}

int MovieTimeEdit::clampToRange(qint64 value) const
{
    // Compared in 64 bits and narrowed last; narrowing first could wrap a large total into the
    // range.
    return int(std::max<qint64>(minimum(), std::min<qint64>(maximum(), value)));
}

QString MovieTimeEdit::textFromValue(int value) const
{
    Time time;
    time.fromMs(value);
    return time.toString();
}

int MovieTimeEdit::valueFromText(const QString& text) const
{
    const QRegularExpressionMatch match = timePattern().match(text);
    if (match.hasMatch()) {
        Time typed(readNumber(match.captured(2)), readNumber(match.captured(3)), readNumber(match.captured(4)),
                   readNumber(match.captured(5)));
        const qint64 total = typed.toMs();
        // The fields were read without a sign, so it is applied to the total: "-00:00:01.500"
        // gives -1500.
        return clampToRange(match.captured(1) == QLatin1String("-") ? -total : total);
    }
    const QTime clock = QTime::fromString(text, QStringLiteral("hh:mm:ss.zzz"));
    if (clock.isValid())
        return clampToRange(clock.msecsSinceStartOfDay());
    // Unreadable text keeps the current value.
    return value();
}

// Invalid is never returned, since the spin box would refuse the keystroke and an entry such as
// "1h30min" could not be typed.
QValidator::State MovieTimeEdit::validate(QString& input, int& pos) const
{
    if (input.isEmpty())
        return QValidator::Intermediate;
    static const QRegularExpression blank(QStringLiteral("\\s"));
    if (input.contains(blank)) {
        const bool oneLonger = input.size() == lineEdit()->text().size() + 1;
        // Blanks are removed from the entry itself; "1h 30min" goes on as "1h30min", which the
        // unit patterns read alike.
        input.remove(blank);
        if (oneLonger)
            --pos;
    }
    return validationPattern().match(input).hasMatch() ? QValidator::Acceptable : QValidator::Intermediate;
}

void MovieTimeEdit::fixup(QString& input) const
{
    // A bare zero has no unit, so without this case it would end below and bring back the old
    // value.
    if (input == QLatin1String("0")) {
        input = Time().toString();
        return;
    }
    Time result;
    // Tested before the unit list, which would find only the 30s in "00:01:00.000+30s" and lose
    // the base.
    const QRegularExpressionMatch relative = relativePattern().match(input);
    if (relative.hasMatch()) {
        Time base;
        base.fromString(relative.captured(2));
        Time amount;
        amount.fromString(relative.captured(8));
        // Group 2 leaves out the sign, so it is applied here: "-00:00:10.000+30s" is -10000 +
        // 30000 and becomes "00:00:20.000".
        const qint64 baseMs = relative.captured(1) == QLatin1String("-") ? -base.toMs() : base.toMs();
        const qint64 amountMs = relative.captured(7) == QLatin1String("-") ? -amount.toMs() : amount.toMs();
        result.fromMs(clampToRange(baseMs + amountMs));
        input = result.toString();
        return;
    }
    QRegularExpressionMatchIterator it = signedUnitPattern().globalMatch(input);
    if (it.hasNext()) {
        qint64 total = 0;
        while (it.hasNext()) {
            const QRegularExpressionMatch term = it.next();
            const qint64 amount = unitAmount(term.captured(2), term.captured(3));
            // Each term has its own sign: "1h -15min" is 3600000 - 900000 and becomes
            // "00:45:00.000".
            total = clampTotal(term.captured(1) == QLatin1String("-") ? total - amount : total + amount);
        }
        result.fromMs(clampToRange(total));
        input = result.toString();
        return;
    }
    // Nothing was recognised, so the entry is replaced by the current value.
    input = textFromValue(value());
}

void MovieTimeEdit::selectBackwards(int start, int end)
{
    // The negative length leaves the cursor at the start of the section, where the next step or
    // Tab looks for it.
    lineEdit()->setSelection(end, start - end);
}

void MovieTimeEdit::stepBy(int steps)
{
    const QString before = lineEdit()->text();
    QRegularExpressionMatch match = steppingPattern().match(before);
    if (!match.hasMatch())
        return;
    const int cursor = lineEdit()->cursorPosition();
    static const qint64 units[] = {kHourMs, kMinuteMs, kSecondMs, 1};
    int group = 0;
    for (int g = 1; g <= 4; ++g) {
        // Both ends count, so a cursor behind the last digit still belongs to its section; the
        // separators keep neighbours from overlapping. In "00:01:00.000" position 2 is hours and 3
        // is minutes.
        if (match.capturedStart(g) <= cursor && cursor <= match.capturedEnd(g)) {
            group = g;
            break;
        }
    }
    if (group == 0)
        return;
    // Sign and positions are taken before setValue(), which rewrites the text.
    const bool wasNegative = value() < 0;
    const int start = match.capturedStart(group);
    const int end = match.capturedEnd(group);
    const bool hasText = !match.captured(group).isEmpty();
    // The step applies to the whole value and therefore carries: one second up from 00:00:59.000
    // gives 00:01:00.000.
    setValue(clampToRange(qint64(value()) + qint64(steps) * units[group - 1]));
    if (!hasText)
        return;
    // A sign that appears or goes shifts every section by one. One second down from 00:00:00.000
    // moves the seconds from 6-8 to 7-9, so the new text is matched again.
    if ((value() < 0) != wasNegative) {
        match = steppingPattern().match(lineEdit()->text());
        if (match.hasMatch())
            selectBackwards(match.capturedStart(group), match.capturedEnd(group));
        return;
    }
    selectBackwards(start, end);
}

QPair<int, int> MovieTimeEdit::sectionRange(int group) const
{
    const QRegularExpressionMatch match = timePattern().match(lineEdit()->text());
    if (!match.hasMatch())
        return {-1, -1};
    return {match.capturedStart(group), match.capturedEnd(group)};
}

namespace {

// The group of the time pattern under the cursor; 0 when none.
int groupAt(const QRegularExpressionMatch& match, int cursor)
{
    for (int g = 1; g <= match.lastCapturedIndex(); ++g) {
        // An absent sign has start -1 and is passed over.
        if (match.capturedStart(g) >= 0 && match.capturedStart(g) <= cursor && cursor <= match.capturedEnd(g))
            return g;
    }
    return 0;
}

} // namespace

bool MovieTimeEdit::moveToNextSection()
{
    const QRegularExpressionMatch match = timePattern().match(lineEdit()->text());
    if (!match.hasMatch())
        return false;
    const int group = groupAt(match, lineEdit()->cursorPosition());
    // From the milliseconds there is no next section, and Tab leaves the widget.
    if (group == 0 || group >= match.lastCapturedIndex())
        return false;
    selectBackwards(match.capturedStart(group + 1), match.capturedEnd(group + 1));
    return true;
}

bool MovieTimeEdit::moveToPrevSection()
{
    const QRegularExpressionMatch match = timePattern().match(lineEdit()->text());
    if (!match.hasMatch())
        return false;
    const int group = groupAt(match, lineEdit()->cursorPosition());
    // The hours, group 2, are the first stop; the sign is not a section to move back to.
    if (group < 3)
        return false;
    selectBackwards(match.capturedStart(group - 1), match.capturedEnd(group - 1));
    return true;
}

bool MovieTimeEdit::event(QEvent* event)
{
    // Caught here because QWidget::event() uses Tab to move the focus before keyPressEvent() would
    // see it.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            const bool moved = key->key() == Qt::Key_Tab ? moveToNextSection() : moveToPrevSection();
            // Not moved: the parent takes the key and moves the focus on.
            event->setAccepted(moved);
            return true;
        }
    }
    return QSpinBox::event(event);
}

void MovieTimeEdit::focusInEvent(QFocusEvent* event)
{
    // The base class selects the whole text on Tab focus, so it runs first and the section
    // selected below replaces that.
    QSpinBox::focusInEvent(event);
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason)
        return;
    // Tab enters at the hours and Shift+Tab at the milliseconds, so the movement continues in the
    // same direction.
    const QPair<int, int> range = sectionRange(event->reason() == Qt::TabFocusReason ? 2 : 5);
    if (range.first >= 0)
        selectBackwards(range.first, range.second);
}
