/*
 * Joins a time edit and an "inf" box into one cell and passes their changes on as the cell's own
 * signals. Ticking the box disables the edit but does not touch its time, so time() still reads
 * it.
 */
#include "configuration/programs/lasttimecell.h"

#include "widgets/movietimeedit.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>

LastTimeCell::LastTimeCell(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_timeEdit = new MovieTimeEdit(this);
    m_timeEdit->setMinimum(0);
    m_infBox = new QCheckBox(tr("inf"), this);
    m_infBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    layout->addWidget(m_timeEdit);
    layout->addWidget(m_infBox);
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the cell goes to the edit.
    setFocusProxy(m_timeEdit);
    connect(m_timeEdit, &MovieTimeEdit::timeChanged, this, &LastTimeCell::timeChanged);
    connect(m_infBox, &QCheckBox::toggled, m_timeEdit, &QWidget::setDisabled);
    connect(m_infBox, &QCheckBox::clicked, this, &LastTimeCell::infChanged);
}

QTime LastTimeCell::time() const
{
    return m_timeEdit->time();
}

bool LastTimeCell::infTime() const
{
    return m_infBox->isChecked();
}

void LastTimeCell::setTime(QTime time)
{
    m_timeEdit->setTime(time);
}

void LastTimeCell::setInfTime(bool infinite)
{
    m_infBox->setChecked(infinite);
    // setChecked sends no toggled signal when the state is unchanged, so the edit is set here as
    // well.
    m_timeEdit->setEnabled(!infinite);
}

void LastTimeCell::setSizePolicy(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    QWidget::setSizePolicy(horizontal, vertical);
    m_timeEdit->setSizePolicy(horizontal, vertical);
}

void LastTimeCell::changeEvent(QEvent* event)
{
    // The text was translated once in the constructor and must be fetched again for the new
    // language.
    if (event->type() == QEvent::LanguageChange)
        m_infBox->setText(tr("inf"));
    QWidget::changeEvent(event);
}
