/*
 * Builds a small form for one delay and keeps the two in step. Committed input goes through
 * pushPropertyEdit to the delay held at that moment, and the delay's change signals come back into
 * the fields through the slots. setProjectDelay switches between delays: it drops the old
 * connections, fills the fields quietly and then connects the new delay.
 */
#include "configuration/programs/projectdelayparamswidget.h"

#include "editing/formproperties.h"
#include "model/projectdelay.h"
#include "widgets/committedfield.h"
#include "widgets/nvbutton.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTimeEdit>

namespace {
// The arguments are hours, minutes, seconds and milliseconds, so this is a tenth of a second.
const QTime shortestDelayTime(0, 0, 0, 100);
}

ProjectDelayParamsWidget::ProjectDelayParamsWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    auto* nameLabel = new QLabel(tr("Name:"), this);
    nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    auto* timeLabel = new QLabel(tr("Delay time:"), this);
    timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_timeEdit = new QTimeEdit(this);
    m_timeEdit->setObjectName(QStringLiteral("timeEdit"));
    m_timeEdit->setDisplayFormat(QStringLiteral("hh:mm:ss.zzz"));
    m_timeEdit->setMinimumTime(shortestDelayTime);
    auto* descriptionButton = new NvButton(tr("Description"), this);
    descriptionButton->setObjectName(QStringLiteral("descriptionButton"));
    descriptionButton->setCheckable(true);
    // Its text in full, however narrow the labels' column.
    descriptionButton->setMinimumWidth(descriptionButton->sizeHint().width());
    m_descriptionEdit = new QPlainTextEdit(this);
    m_descriptionEdit->setObjectName(QStringLiteral("descriptionEdit"));
    // The button starts unchecked, so the editor starts hidden to match it; the toggled connection
    // below keeps them together.
    m_descriptionEdit->hide();

    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_nameEdit, 0, 1);
    grid->addWidget(timeLabel, 1, 0);
    grid->addWidget(m_timeEdit, 1, 1);
    grid->addWidget(descriptionButton, 2, 0);
    grid->addWidget(m_descriptionEdit, 3, 0, 1, 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 2);
    grid->setRowStretch(4, 1);

    connect(descriptionButton, &QPushButton::toggled, m_descriptionEdit, &QWidget::setVisible);
    // A typed value is one undo step once committed.
    CommittedField::connect(m_nameEdit, this, [this](const QString& name) {
        // The handlers read m_delay when they run, so connecting once here serves each delay shown
        // later.
        pushPropertyEdit<FormProperty::Name>(FormProperty::stackFor(m_delay), m_delay, name);
    });
    CommittedField::connect(m_descriptionEdit, this, [this](const QString& text) {
        pushPropertyEdit<FormProperty::Description>(FormProperty::stackFor(m_delay), m_delay, text);
    });
    CommittedField::connect(m_timeEdit, this, [this](QTime time) {
        pushPropertyEdit<FormProperty::DelayTime>(FormProperty::stackFor(m_delay), m_delay, time);
    });
    setAutoFillBackground(true);
    setEnabled(false);
}

// Null is allowed and leaves the form disabled with the last texts still in its fields. The
// pointer is shared, so the form keeps a delay alive until another one or null is set.
void ProjectDelayParamsWidget::setProjectDelay(QSharedPointer<ProjectDelay> delay)
{
    if (m_delay) {
        for (const QMetaObject::Connection& connection : qAsConst(m_connections))
            disconnect(connection);
        m_connections.clear();
        // Cuts whatever else links the old delay to this form, so a late change of it cannot
        // overwrite the fields of the next one.
        disconnect(m_delay.data(), nullptr, this, nullptr);
    }
    m_delay = delay;
    setEnabled(!m_delay.isNull());
    if (!m_delay)
        return;

    ProjectDelay* d = m_delay.data();
    {
        // Filled with the fields quiet: a wait under the field's minimum stays as it is.
        const QSignalBlocker name(m_nameEdit);
        const QSignalBlocker time(m_timeEdit);
        const QSignalBlocker description(m_descriptionEdit);
        m_nameEdit->setText(d->getName());
        m_descriptionEdit->setPlainText(d->getDescription());
        // A delay of 50 ms, for instance, is shown as the field's minimum of 100 ms and keeps its
        // own 50 ms.
        m_timeEdit->setTime(d->getDelayTime());
    }
    // Collects the handles that the next call disconnects before it takes another delay.
    auto keep = [this](const QMetaObject::Connection& connection) { m_connections.append(connection); };
    keep(connect(d, &ProjectDelay::delayTimeChanged, this, &ProjectDelayParamsWidget::slotDelayTimeChanged));
    keep(connect(d, &NamedEntity::nameChanged, this, &ProjectDelayParamsWidget::slotNameChanged));
    keep(connect(d, &NamedEntity::descriptionChanged, this, &ProjectDelayParamsWidget::slotDescriptionChanged));
}

void ProjectDelayParamsWidget::slotDelayTimeChanged(const QTime& time)
{
    // A time the field cannot show is not clamped back into the delay.
    const QSignalBlocker blocker(m_timeEdit);
    m_timeEdit->setTime(time);
}

void ProjectDelayParamsWidget::slotNameChanged(const QString& name)
{
    // An equal text is left alone, because setText moves the cursor to the end and clears the
    // field's undo history.
    if (m_nameEdit->text() != name)
        m_nameEdit->setText(name);
}

void ProjectDelayParamsWidget::slotDescriptionChanged(const QString& description)
{
    // Guarded like the name: setPlainText replaces the whole text and would reset the cursor under
    // a typing user.
    if (m_descriptionEdit->toPlainText() != description)
        m_descriptionEdit->setPlainText(description);
}

