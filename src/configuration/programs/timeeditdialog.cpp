#include "configuration/programs/timeeditdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>

TimeEditDialog::TimeEditDialog(const QString& title, const QString& text, bool allowInf, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(text, this);
    m_timeEdit = new QTimeEdit(this);
    m_timeEdit->setDisplayFormat(QStringLiteral("hh:mm:ss.zzz"));
    m_timeEdit->setTime(QTime(0, 0));
    m_infBox = new QCheckBox(tr("Infinite time"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_label);
    layout->addWidget(m_timeEdit);
    layout->addWidget(m_infBox);
    layout->addWidget(buttons);
    connect(m_infBox, &QCheckBox::toggled, m_timeEdit, &QWidget::setDisabled);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setAllowInf(allowInf);
}

void TimeEditDialog::setText(const QString& text)
{
    m_label->setText(text);
}

QTime TimeEditDialog::getTime() const
{
    return m_timeEdit->time();
}

void TimeEditDialog::setTime(QTime time)
{
    m_timeEdit->setTime(time);
}

void TimeEditDialog::setAllowInf(bool allow)
{
    m_infBox->setVisible(allow);
    if (!allow)
        m_infBox->setChecked(false);
}

bool TimeEditDialog::getInf() const
{
    return m_infBox->isChecked();
}

void TimeEditDialog::setInf(bool infinite)
{
    m_infBox->setChecked(infinite);
}
