/*
 * Edits one program in a form and keeps the two in step. Committed fields go through
 * pushPropertyEdit with the stack from editStack, while the two sliders call the program's setters
 * directly. setProjectProgram detaches the old program, fills the fields with signals blocked,
 * mirrors the steps in m_steps and connects the new program. Changes to steps, times, repeat or
 * looping lead to slotStepsChanged, which works out the length shown. A zone, picked or dropped,
 * passes through changeZone.
 */
#include "configuration/programs/projectprogramparamswidget.h"

#include "ui_projectprogramparamswidget.h"

#include "configuration/programs/steptimesum.h"
#include "editing/childlistcommands.h"
#include "editing/elementpropertycommands.h"
#include "editing/formproperties.h"
#include "editing/projectdependencychecker.h"
#include "model/hardware/projectzone.h"
#include "model/nvmimedata.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectprogram.h"
#include "model/projectsceneprogramgroup.h"
#include "widgets/committedfield.h"
#include "widgets/iconmessagebox.h"

#include <QDragEnterEvent>
#include <QMessageBox>
#include <QUndoStack>

ProjectProgramParamsWidget::ProjectProgramParamsWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::ProjectProgramParamsWidget)
{
    m_ui->setupUi(this);
    m_ui->endTimeEdit->setMinimum(0);
    m_ui->brkTimeEdit->setMinimum(0);
    setAcceptDrops(true);
    // The steps input appears only after setStepsInput, which swaps it for the count and length
    // labels.
    m_ui->stepsLabelInput->hide();
    m_ui->stepsSpinBox->hide();
    m_ui->descriptionTextEdit->hide();
    connect(m_ui->pushButton, &QPushButton::clicked, m_ui->descriptionTextEdit, &QWidget::setVisible);
    // The casts give the list a single element type, which the loop needs because the three
    // widgets differ in class.
    for (QWidget* field : {static_cast<QWidget*>(m_ui->repeatSpinBox), static_cast<QWidget*>(m_ui->endTimeEdit),
                           static_cast<QWidget*>(m_ui->triggerComboBox)})
        connect(m_ui->loopCheckBox, &QCheckBox::toggled, field, &QWidget::setDisabled);
    // A typed field reaches the shown program once committed, as one undo step.
    CommittedField::connect(m_ui->nameEdit, this, [this](const QString& name) {
        // The handlers read m_program and editStack() when they run, so they are connected once
        // here and serve each program shown later.
        pushPropertyEdit<FormProperty::Name>(editStack(), m_program, name);
    });
    CommittedField::connect(m_ui->descriptionTextEdit, this, [this](const QString& text) {
        pushPropertyEdit<FormProperty::Description>(editStack(), m_program, text);
    });
    CommittedField::connect(m_ui->repeatSpinBox, this, [this](int repeat) {
        pushPropertyEdit<FormProperty::ProgramRepeat>(editStack(), m_program, repeat);
    });
    CommittedField::connect(m_ui->loopCheckBox, this, [this](bool loop) {
        pushPropertyEdit<FormProperty::ProgramLoop>(editStack(), m_program, loop);
    });
    CommittedField::connect(m_ui->endTimeEdit, this, [this](int ms) {
        // The field counts milliseconds from midnight: 90500 becomes 00:01:30.500.
        pushPropertyEdit<FormProperty::ProgramEndTime>(editStack(), m_program, QTime::fromMSecsSinceStartOfDay(ms));
    });
    CommittedField::connect(m_ui->brkTimeEdit, this, [this](int ms) {
        pushPropertyEdit<FormProperty::ProgramBreakTime>(editStack(), m_program, QTime::fromMSecsSinceStartOfDay(ms));
    });
    CommittedField::connect(m_ui->forceSend, this, [this](bool force) {
        pushPropertyEdit<FormProperty::ProgramForceSend>(editStack(), m_program, force);
    });
    connect(m_ui->triggerComboBox, &ProjectEventComboBox::ProjectEventChanged, this,
            [this](QSharedPointer<ProjectEvent> event) {
                pushPropertyEdit<ElementProperty::ProgramChainEvent>(editStack(), m_program, event);
            });
    connect(m_ui->groupComboBox, &SceneProgramGroupComboBox::currentGroupChanged, this,
            [this](FormProperty::Group group) {
                pushPropertyEdit<FormProperty::ProgramGroup>(editStack(), m_program, group);
            });
    // These two connections only keep the labels up to date and last as long as the form. The ones
    // from slider to program are made anew for each program in setProjectProgram.
    connect(m_ui->masterSlider, &QSlider::valueChanged, this, &ProjectProgramParamsWidget::slotMasterChanged);
    connect(m_ui->accelSlider, &QSlider::valueChanged, this, &ProjectProgramParamsWidget::slotAccelChanged);
    m_ui->triggerComboBox->setNoneEvent(true);
    // acceptsDrop admits the same two event types, so a change here belongs there as well.
    m_ui->triggerComboBox->setEventTypes({ProjectEvent::PowerOn, ProjectEvent::Internal});
    setEnabled(false);
}

ProjectProgramParamsWidget::~ProjectProgramParamsWidget()
{
    // The ui object is not a QObject and has no parent to delete it. The widgets it points to are
    // children of this form and go with it.
    delete m_ui;
}

void ProjectProgramParamsWidget::setProject(Project* project)
{
    // Meant to be set before a program is shown: the combo boxes then have their project when
    // zone, group and event are selected, and slotAccelChanged writes its label only with a
    // project.
    m_project = project;
    m_ui->zoneComboBox->setProject(project);
    m_ui->groupComboBox->setProject(project);
    m_ui->triggerComboBox->setProject(project);
}

void ProjectProgramParamsWidget::setParams(bool wide)
{
    m_wide = wide;
    // Tells the layout that sizeHint now gives another width, 1000 or 400; otherwise the old one
    // would stay in use for the time being.
    updateGeometry();
}

QSize ProjectProgramParamsWidget::sizeHint() const
{
    return QSize(m_wide ? 1000 : 400, 296);
}

// Nothing in this class switches back to the labels. They keep being updated by slotStepsChanged
// while hidden.
void ProjectProgramParamsWidget::setStepsInput(int stepsNo)
{
    m_ui->stepsSpinBox->setValue(stepsNo);
    m_ui->stepsLabelInput->show();
    m_ui->stepsSpinBox->show();
    m_ui->stepsCount->hide();
    m_ui->lengthLabel->hide();
    m_ui->stepsLabelInfo->hide();
}

int ProjectProgramParamsWidget::getStepsInput() const
{
    // The number lives in the spin box alone; no handler writes it to the program, so the caller
    // has to fetch it here.
    return m_ui->stepsSpinBox->value();
}

// Null is allowed and leaves the form disabled. The program already shown may be passed again to
// refill the fields, as changeZone does after a refusal.
void ProjectProgramParamsWidget::setProjectProgram(QSharedPointer<ProjectProgram> program)
{
    // This box stays blocked for the whole method, apart from the list of fields below, so each
    // way out has to restore it.
    const bool forceBlocked = m_ui->forceSend->blockSignals(true);
    if (m_program) {
        for (const QMetaObject::Connection& connection : qAsConst(m_connections))
            disconnect(connection);
        m_connections.clear();
        disconnect(m_program.data(), nullptr, this, nullptr);
        // Runs from the back so that the indexes still to come stay valid while slotStepRemoved
        // shortens the list. This also disconnects the old steps.
        for (int i = m_steps.size() - 1; i >= 0; --i)
            slotStepRemoved(i);
    }
    m_program = program;
    if (!m_program) {
        setEnabled(false);
        m_ui->forceSend->blockSignals(forceBlocked);
        return;
    }

    ProjectProgram* p = m_program.data();
    const QList<QObject*> fields = {m_ui->nameEdit,     m_ui->descriptionTextEdit, m_ui->stepsCount,
                                    m_ui->repeatSpinBox, m_ui->loopCheckBox,       m_ui->accelSlider,
                                    m_ui->masterSlider, m_ui->zoneComboBox,        m_ui->groupComboBox,
                                    m_ui->triggerComboBox, m_ui->endTimeEdit,      m_ui->brkTimeEdit};
    // Holds each field's earlier state by position, in the order of the fields list. Restoring
    // that state, not simply unblocking, preserves a block set by a caller.
    QList<bool> blocked;
    for (QObject* field : fields)
        blocked.append(field->blockSignals(true));
    m_ui->nameEdit->setText(p->getName());
    m_ui->descriptionTextEdit->setPlainText(p->getDescription());
    m_ui->stepsCount->setText(QString::number(p->getStepCount()));
    m_ui->repeatSpinBox->setValue(p->getRepeat());
    m_ui->loopCheckBox->setChecked(p->isLooped());
    m_ui->accelSlider->setValue(p->getSpeed());
    // The slider's signal is blocked, so its label has to be written by hand, here and for the
    // master value.
    slotAccelChanged(p->getSpeed());
    m_ui->masterSlider->setValue(p->getMasterValue());
    slotMasterChanged(p->getMasterValue());
    m_ui->zoneComboBox->setProjectZone(p->getProjectZone());
    m_ui->groupComboBox->setSceneProgramGroup(p->getProjectSceneProgramGroup());
    m_ui->triggerComboBox->setCurrentProjectEvent(p->getChainEvent());
    m_ui->endTimeEdit->setTime(p->getEndTime());
    m_ui->brkTimeEdit->setTime(p->getBrkTime());
    m_ui->forceSend->setChecked(p->getForceSend());
    for (int i = 0; i < fields.size(); ++i)
        fields.at(i)->blockSignals(blocked.at(i));
    // The disabled fields follow the loop box even while its signals were blocked.
    for (QWidget* field : {static_cast<QWidget*>(m_ui->repeatSpinBox), static_cast<QWidget*>(m_ui->endTimeEdit),
                           static_cast<QWidget*>(m_ui->triggerComboBox)})
        field->setDisabled(p->isLooped());

    // Fills m_steps again, which was emptied above. slotStepAdded reads the step from m_program,
    // so that must already be the new program.
    for (int i = 0; i < p->getStepCount(); ++i)
        slotStepAdded(i);

    // Made only after the fields are filled, so that filling cannot write back into the program.
    // The stored handles are what the next call disconnects.
    auto keep = [this](const QMetaObject::Connection& connection) { m_connections.append(connection); };
    keep(connect(p, &NamedEntity::nameChanged, this, &ProjectProgramParamsWidget::slotNameChanged));
    keep(connect(p, &NamedEntity::descriptionChanged, this, &ProjectProgramParamsWidget::slotDescriptionChanged));
    keep(connect(p, &ProjectProgram::brkTimeChanged, m_ui->brkTimeEdit, &MovieTimeEdit::setTime));
    keep(connect(p, &ProjectProgram::endTimeChanged, m_ui->endTimeEdit, &MovieTimeEdit::setTime));
    // Slider and program are connected both ways. This does not run in circles, because QSlider
    // emits valueChanged only when its value really changes.
    keep(connect(p, &ProjectProgram::masterValueChanged, m_ui->masterSlider, &QSlider::setValue));
    keep(connect(m_ui->masterSlider, &QSlider::valueChanged, p, &ProjectProgram::setMasterValue));
    keep(connect(p, &ProjectProgram::accelChanged, m_ui->accelSlider, &QSlider::setValue));
    keep(connect(m_ui->accelSlider, &QSlider::valueChanged, p, &ProjectProgram::setAccel));
    keep(connect(p, &ProjectProgram::projectZoneChanged, m_ui->zoneComboBox, &ProjectZoneComboBox::setProjectZone));
    keep(connect(m_ui->zoneComboBox, &ProjectZoneComboBox::currentZoneChanged, this,
                 &ProjectProgramParamsWidget::slotChangeZone));
    keep(connect(p, &ProjectProgram::ProjectSceneProgramGroupChanged, m_ui->groupComboBox,
                 &SceneProgramGroupComboBox::setSceneProgramGroup));
    keep(connect(p, &ProjectProgram::repeatChanged, m_ui->repeatSpinBox, &QSpinBox::setValue));
    keep(connect(p, &ProjectProgram::loopProgramChanged, m_ui->loopCheckBox, &QCheckBox::setChecked));
    keep(connect(p, &ProjectProgram::chainEventChanged, m_ui->triggerComboBox,
                 &ProjectEventComboBox::setCurrentProjectEvent));
    keep(connect(p, &ProjectProgram::forceSendChanged, m_ui->forceSend, &QCheckBox::setChecked));
    // Repeat, looping and end time count towards the length as well: the end time is added only
    // for a single run without loop.
    keep(connect(p, &ProjectProgram::repeatChanged, this, &ProjectProgramParamsWidget::slotStepsChanged));
    keep(connect(p, &ProjectProgram::loopProgramChanged, this, &ProjectProgramParamsWidget::slotStepsChanged));
    keep(connect(p, &ProjectProgram::endTimeChanged, this, &ProjectProgramParamsWidget::slotStepsChanged));
    keep(connect(p, &ProjectProgram::programStepAdded, this, &ProjectProgramParamsWidget::slotStepAdded));
    keep(connect(p, &ProjectProgram::programStepRemoved, this, &ProjectProgramParamsWidget::slotStepRemoved));

    // Needed for a program without steps too, where slotStepAdded was not called and the labels
    // would still show the previous program.
    slotStepsChanged();
    setEnabled(true);
    m_ui->forceSend->blockSignals(forceBlocked);
}

void ProjectProgramParamsWidget::slotNameChanged(const QString& name)
{
    // An equal text is left alone, so that the echo of the user's own edit does not move the
    // cursor or clear the field's undo history.
    if (m_ui->nameEdit->text() != name)
        m_ui->nameEdit->setText(name);
}

void ProjectProgramParamsWidget::slotDescriptionChanged(const QString& description)
{
    // Guarded for the same reason: setPlainText would replace the whole text and reset the cursor.
    if (m_ui->descriptionTextEdit->toPlainText() != description)
        m_ui->descriptionTextEdit->setPlainText(description);
}

// Null means that values are to be set without undo; changeZone relies on this to tell the two
// cases apart.
QUndoStack* ProjectProgramParamsWidget::editStack() const
{
    // A program that no project holds yet (the "New program" dialog) takes its values
    // directly.
    return FormProperty::stackFor(m_project, m_program, m_undoStack);
}

void ProjectProgramParamsWidget::slotMasterChanged(int value)
{
    m_ui->masterLabel1->setText(QString::number(value));
}

void ProjectProgramParamsWidget::slotAccelChanged(int value)
{
    // The slider's integer is not the speed itself; speedFromInt converts it, and the result is
    // shown with two decimals.
    if (m_project)
        m_ui->accelLabel1->setText(QString::number(double(ProjectProgram::speedFromInt(value)), 'f', 2));
}

// Serves both the program's signal and the first filling in setProjectProgram. The step is read
// from the program, so it must already be at that index when the signal arrives.
void ProjectProgramParamsWidget::slotStepAdded(int index)
{
    if (!m_program)
        return;
    const QSharedPointer<ProgramStep> step = m_program->getStep(index);
    // The index is kept inside the list: with three known steps, index 5 becomes 3 and the step is
    // appended.
    m_steps.insert(qBound(0, index, m_steps.size()), step);
    // A null step has no signals to follow but keeps its place, so that positions in m_steps match
    // those in the program.
    if (step) {
        connect(step.data(), &ProgramStep::switchInTimeChanged, this, &ProjectProgramParamsWidget::slotStepsChanged);
        connect(step.data(), &ProgramStep::stepTimeChanged, this, &ProjectProgramParamsWidget::slotStepsChanged);
        connect(step.data(), &ProgramStep::infTimeChanged, this, &ProjectProgramParamsWidget::slotStepsChanged);
    }
    slotStepsChanged();
}

// Works on m_steps and not on the program, so a step can be found by its index and disconnected
// even if the program no longer holds it. An index outside the list is ignored.
void ProjectProgramParamsWidget::slotStepRemoved(int index)
{
    if (index < 0 || index >= m_steps.size())
        return;
    const QSharedPointer<ProgramStep> step = m_steps.takeAt(index);
    // The same step may stand in the list more than once. Its connections are cut only with the
    // last entry; otherwise changes to the remaining one would no longer reach the length.
    if (step && !m_steps.contains(step)) {
        disconnect(step.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, step.data(), nullptr);
    }
    slotStepsChanged();
}

// Works out count and length from scratch on each call. Steps of 2 s switch-in plus 10 s and 1 s
// plus 5 s add up to 18 s; an end time of 3 s makes it 21 s if the program runs once without loop.
void ProjectProgramParamsWidget::slotStepsChanged()
{
    if (!m_program)
        return;
    m_ui->stepsCount->setText(QString::number(m_program->getStepCount()));
    StepTimeSum sum;
    for (const QSharedPointer<ProgramStep>& step : qAsConst(m_steps)) {
        if (!step)
            continue;
        sum.add(step->getSwitchInTime());
        // An infinite step adds its switch-in time and marks the sum; its stored step time is left
        // out.
        if (step->getInfiniteTime())
            sum.markInfinite();
        else
            sum.add(step->getStepTime());
    }
    if (!m_program->isLooped() && m_program->getRepeat() == 1)
        sum.add(m_program->getEndTime());
    m_ui->lengthLabel->setText(tr("Length: ") + sum.text());
}

void ProjectProgramParamsWidget::slotChangeZone(QSharedPointer<ProjectZone> zone)
{
    // The picker's current zone is used in place of the signal's argument.
    Q_UNUSED(zone)
    changeZone(m_ui->zoneComboBox->getCurrentProjectZone());
}

void ProjectProgramParamsWidget::changeZone(QSharedPointer<ProjectZone> zone)
{
    // A picker signal that merely repeats the program's zone ends here, with no question asked and
    // nothing pushed.
    if (!m_program || zone == m_program->getProjectZone())
        return;
    // A program that no project holds yet (the "New program" dialog) has no users and no
    // place on the undo stack: its zone is set directly.
    if (!editStack()) {
        m_program->setProjectZone(zone);
        return;
    }
    // Looked up before anything is changed, so that a refusal leaves both program and smartphone
    // items as they were.
    const DependencyElements users = ProjectDependencyChecker::ProjectProgramDependence(m_program, m_project);
    if (!users.smartphoneItems.isEmpty()) {
        const int answer = IconMessageBox::warning(
            this, tr("Warning"),
            tr("Changing zone will cause the program %1 to be removed from a smartphone configuration.\n"
               "Do you want to continue?")
                .arg(m_program->getName()),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            // The picker already shows the refused zone, so the form is filled again from the
            // program, which still has its old one.
            setProjectProgram(m_program);
            return;
        }
    }
    // One macro, so a single undo restores zone and smartphone items together. Undo runs
    // backwards: the zone returns first, then the items.
    m_undoStack->beginMacro(tr("Set program zone"));
    for (const DependencyElements::SmartphoneItemPair& item : users.smartphoneItems)
        m_undoStack->push(new RemoveSmartphoneZoneConfigItem(item.first, item.second));
    m_undoStack->push(new SetProjectProgramZoneCommand(m_program, zone));
    m_undoStack->endMacro();
}

// Tests zones, groups and events in the same order in which dropEvent uses them. The first kind
// present decides alone: two zones with one group are refused. A true result also guarantees the
// single entry that dropEvent takes with first().
bool ProjectProgramParamsWidget::acceptsDrop(const QMimeData* data) const
{
    const NvMimeData* own = NvMimeData::fromMimeData(data);
    if (!m_project || !m_program || !own)
        return false;
    if (own->hasZones())
        return own->zones().size() == 1;
    if (own->hasConfigElementGroups())
        return own->configElementGroups().size() == 1;
    if (own->hasEvents()) {
        const QList<QSharedPointer<ProjectEvent>> events = own->events();
        // The pointer is tested before its type is read, so a null event is refused.
        return events.size() == 1 && events.first()
               && (events.first()->getEventType() == ProjectEvent::PowerOn
                   || events.first()->getEventType() == ProjectEvent::Internal);
    }
    return false;
}

void ProjectProgramParamsWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptsDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// Same test as on entering. The position is not looked at, since a payload may be dropped anywhere
// on the form.
void ProjectProgramParamsWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptsDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ProjectProgramParamsWidget::dropEvent(QDropEvent* event)
{
    // Tested again because the lines below depend on it: they use m_program and the first entry
    // without further checks.
    if (!acceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    // Not null here, since acceptsDrop refuses data that fromMimeData does not recognise.
    const NvMimeData* own = NvMimeData::fromMimeData(event->mimeData());
    // A dropped zone takes the picker's way: the smartphone question and one undo step.
    if (own->hasZones())
        changeZone(own->zones().first());
    else if (own->hasConfigElementGroups())
        m_program->setProjectSceneProgramGroup(own->configElementGroups().first());
    else
        m_program->setChainEvent(own->events().first());
    event->acceptProposedAction();
}

void ProjectProgramParamsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Sets the texts of the ui file again, so the labels that code fills are written
        // afterwards. The two slider labels are refreshed only while a program is shown.
        m_ui->retranslateUi(this);
        slotStepsChanged();
        if (m_program) {
            slotAccelChanged(m_ui->accelSlider->value());
            slotMasterChanged(m_ui->masterSlider->value());
        }
    }
    // Passed on for each type of event, so that QWidget's own handling still takes place.
    QWidget::changeEvent(event);
}
