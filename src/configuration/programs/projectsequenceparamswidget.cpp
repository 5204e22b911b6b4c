/*
 * Shows one sequence's name, description, loop flag and step count, and carries changes both ways.
 * A committed field pushes a property edit for the current sequence on the undo stack found for
 * it, and the sequence's change signals refresh the fields. setProjectSequence swaps the sequence
 * together with its connections, and the form is disabled while there is none. After setInit the
 * step count is an input, which the caller reads with getStepsCount.
 */
#include "configuration/programs/projectsequenceparamswidget.h"

#include "ui_projectsequenceparamswidget.h"

#include "editing/formproperties.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectsequence.h"
#include "widgets/committedfield.h"

#include <QSignalBlocker>

ProjectSequenceParamsWidget::ProjectSequenceParamsWidget(bool wide, QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::ProjectSequenceParamsWidget)
{
    m_ui->setupUi(this);
    // Hidden, but still filled by setProjectSequence and read by getDescription, so the field must
    // stay in the form.
    m_ui->descriptionTextEdit->hide();
    m_ui->labelStepsCountSpinBox->hide();
    m_ui->stepsSpinBox->hide();
    setAutoFillBackground(true);
    // A typed or ticked value is one undo step once committed.
    CommittedField::connect(m_ui->nameEdit, this, [this](const QString& name) {
        pushPropertyEdit<FormProperty::Name>(FormProperty::stackFor(m_sequence), m_sequence, name);
    });
    CommittedField::connect(m_ui->descriptionTextEdit, this, [this](const QString& text) {
        pushPropertyEdit<FormProperty::Description>(FormProperty::stackFor(m_sequence), m_sequence, text);
    });
    CommittedField::connect(m_ui->loopCheckBox, this, [this](bool loop) {
        pushPropertyEdit<FormProperty::SequenceLoop>(FormProperty::stackFor(m_sequence), m_sequence, loop);
    });
    m_ui->gridLayout->setColumnStretch(0, 0);
    m_ui->gridLayout->setColumnStretch(1, 0);
    // Columns 0 and 1 have no stretch, so column 2, which holds the spacer, takes the spare width.
    if (wide) {
        m_ui->gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2, 1, 3);
        m_ui->gridLayout->setColumnStretch(2, 1);
    }
    setEnabled(false);
}

ProjectSequenceParamsWidget::~ProjectSequenceParamsWidget()
{
    delete m_ui;
}

void ProjectSequenceParamsWidget::setProject(Project* project)
{
    // A null project leaves the check box as visible or hidden as it was.
    if (project)
        m_ui->loopCheckBox->setVisible(ProjectDetails::hasSequenceLooped(project->getDriverType()));
}

void ProjectSequenceParamsWidget::setInit()
{
    m_ui->labelStepsCountSpinBox->show();
    m_ui->stepsSpinBox->show();
    m_ui->labelStepsCountLabel->hide();
    m_ui->stepsCountLabel->hide();
}

int ProjectSequenceParamsWidget::getStepsCount() const
{
    return m_ui->stepsSpinBox->value();
}

QString ProjectSequenceParamsWidget::getName() const
{
    return m_ui->nameEdit->text();
}

QString ProjectSequenceParamsWidget::getDescription() const
{
    return m_ui->descriptionTextEdit->toPlainText();
}

void ProjectSequenceParamsWidget::setName(const QString& name)
{
    m_ui->nameEdit->setText(name);
}

void ProjectSequenceParamsWidget::setProjectSequence(QSharedPointer<ProjectSequence> sequence)
{
    if (m_sequence) {
        // The loopedChanged connection has the check box as its receiver, so disconnecting this
        // widget alone would leave the old sequence ticking the box. The stored handles cut that
        // one too.
        for (const QMetaObject::Connection& connection : qAsConst(m_connections))
            disconnect(connection);
        m_connections.clear();
        disconnect(m_sequence.data(), nullptr, this, nullptr);
    }
    m_sequence = sequence;
    setEnabled(!m_sequence.isNull());
    if (!m_sequence)
        return;

    ProjectSequence* s = m_sequence.data();
    {
        // Showing a sequence writes nothing back into it.
        const QSignalBlocker name(m_ui->nameEdit);
        const QSignalBlocker description(m_ui->descriptionTextEdit);
        const QSignalBlocker loop(m_ui->loopCheckBox);
        const QSignalBlocker steps(m_ui->stepsSpinBox);
        m_ui->nameEdit->setText(s->getName());
        m_ui->descriptionTextEdit->setPlainText(s->getDescription());
        m_ui->loopCheckBox->setChecked(s->isLooped());
        m_ui->stepsCountLabel->setText(QString::number(s->getSequenceStepsCount()));
    }
    auto keep = [this](const QMetaObject::Connection& connection) { m_connections.append(connection); };
    keep(connect(s, &NamedEntity::nameChanged, this, &ProjectSequenceParamsWidget::slotNameChanged));
    keep(connect(s, &NamedEntity::descriptionChanged, this, &ProjectSequenceParamsWidget::slotDescriptionChanged));
    keep(connect(s, &ProjectSequence::sequenceStepAdded, this, &ProjectSequenceParamsWidget::slotStepsCountChanged));
    keep(connect(s, &ProjectSequence::sequenceStepRemoved, this, &ProjectSequenceParamsWidget::slotStepsCountChanged));
    keep(connect(s, &ProjectSequence::loopedChanged, m_ui->loopCheckBox, &QCheckBox::setChecked));
}

void ProjectSequenceParamsWidget::slotNameChanged(const QString& name)
{
    // Setting a line edit's text moves its cursor and clears its undo history, so a name that
    // already matches, such as one just typed here, is left alone.
    if (m_ui->nameEdit->text() != name)
        m_ui->nameEdit->setText(name);
}

void ProjectSequenceParamsWidget::slotDescriptionChanged(const QString& description)
{
    if (m_ui->descriptionTextEdit->toPlainText() != description)
        m_ui->descriptionTextEdit->setPlainText(description);
}

void ProjectSequenceParamsWidget::slotStepsCountChanged()
{
    if (!m_sequence)
        return;
    // The count is read afresh rather than stepped up or down, so one slot serves both added and
    // removed steps. Label and spin box are both set, whichever of them is visible.
    const int count = m_sequence->getSequenceStepsCount();
    m_ui->stepsCountLabel->setText(QString::number(count));
    m_ui->stepsSpinBox->setValue(count);
}
