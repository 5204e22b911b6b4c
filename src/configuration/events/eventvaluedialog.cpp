/*
 * Asks for one number with a vertical slider in a modal dialog; ask runs the dialog and hands out
 * the slider's value when Run accepts it.
 */
#include "configuration/events/eventvaluedialog.h"

#include "configuration/scenes/labeledsliderspinbox.h"
#include "widgets/nvbutton.h"

#include <QVBoxLayout>

EventValueDialog::EventValueDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Event value"));
    auto* layout = new QVBoxLayout(this);
    m_slider = new LabeledSliderSpinBox(Qt::Vertical, 1, 0, this);
    m_slider->setObjectName(QStringLiteral("eventValueSlider"));
    m_slider->setPrimaryText(0, tr("Value"));
    auto* run = new NvButton(tr("Run"), this);
    run->setObjectName(QStringLiteral("eventValueRun"));
    layout->addWidget(m_slider);
    layout->addWidget(run, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    connect(run, &QPushButton::clicked, this, &QDialog::accept);
    // As the default button, Run also answers to Enter.
    run->setDefault(true);
    run->setFocus();
}

int EventValueDialog::value() const
{
    return m_slider->value();
}

bool EventValueDialog::ask(QWidget* parent, int* value)
{
    EventValueDialog dialog(parent);
    // Closing the dialog or pressing Escape rejects it, and the caller's value is then left
    // untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *value = dialog.value();
    return true;
}
