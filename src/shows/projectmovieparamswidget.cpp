/*
 * Edits an existing show through a form that is bound to it in both directions. Committed fields
 * become undoable edits, while the speed and master sliders write straight to the show; changes
 * made elsewhere come back through the show's signals. setProjectMovie switches shows in a fixed
 * order: cut the old bindings, load the fields, then connect. A zone change takes its own path
 * through slotChangeZone, because it can also remove smartphone items. The scroll area at the end
 * wraps the form.
 */
#include "shows/projectmovieparamswidget.h"

#include "core/userprompts.h"
#include "editing/childlistcommands.h"
#include "editing/dependencyelements.h"
#include "editing/elementpropertycommands.h"
#include "editing/formproperties.h"
#include "editing/projectdependencychecker.h"
#include "model/hardware/projectzone.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectsceneprogramgroup.h"
#include "ui_projectmovieparamswidget.h"
#include "widgets/committedfield.h"
#include "widgets/widgetutils.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QUndoStack>

namespace {

const QString showLengthFormat = QStringLiteral("hh:mm:ss.zzz");

} // namespace

ProjectMovieParamsWidget::ProjectMovieParamsWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::ProjectMovieParamsWidget)
{
    m_ui->setupUi(this);
    m_ui->duration->setValue(ProjectMovie::minMovieLengthMs());
    m_ui->duration->setRange(ProjectMovie::minMovieLengthMs(), ProjectMovie::maxMovieLengthMs());
    setAcceptDrops(true);
    // A typed field reaches the shown show once committed, as one undo step.
    CommittedField::connect(m_ui->nameEdit, this, [this](const QString& name) {
        // The show and the undo stack are looked up at the time of the commit. These connections
        // are therefore made once and stay valid when another show is set.
        pushPropertyEdit<FormProperty::Name>(m_undoStack, m_movie, name);
    });
    CommittedField::connect(m_ui->descriptionEdit, this, [this](const QString& text) {
        pushPropertyEdit<FormProperty::Description>(m_undoStack, m_movie, text);
    });
    CommittedField::connect(m_ui->repeatSpinBox, this, [this](int repeat) {
        pushPropertyEdit<FormProperty::MovieRepeat>(m_undoStack, m_movie, repeat);
    });
    CommittedField::connect(m_ui->loopCheckBox, this, [this](bool loop) {
        pushPropertyEdit<FormProperty::MovieLoop>(m_undoStack, m_movie, loop);
    });
    CommittedField::connect(m_ui->duration, this,
                            [this](int ms) { pushPropertyEdit<FormProperty::MovieLength>(m_undoStack, m_movie, ms); });
    CommittedField::connect(m_ui->fadeTimeEdit, this, [this](int ms) {
        // The field delivers ms, but the show keeps its fade as a QTime.
        pushPropertyEdit<FormProperty::MovieFade>(m_undoStack, m_movie, QTime::fromMSecsSinceStartOfDay(ms));
    });
    CommittedField::connect(m_ui->forceSend, this, [this](bool force) {
        pushPropertyEdit<FormProperty::MovieForceSend>(m_undoStack, m_movie, force);
    });
    connect(m_ui->triggerComboBox, &ProjectEventComboBox::ProjectEventChanged, this,
            [this](QSharedPointer<ProjectEvent> event) {
                pushPropertyEdit<ElementProperty::MovieChainEvent>(m_undoStack, m_movie, event);
            });
    connect(m_ui->groupComboBox, &SceneProgramGroupComboBox::currentGroupChanged, this,
            [this](FormProperty::Group group) {
                pushPropertyEdit<FormProperty::MovieGroup>(m_undoStack, m_movie, group);
            });
    // toggled also fires when code changes the box, so an undo of the loop setting updates the
    // repeat field too.
    connect(m_ui->loopCheckBox, &QCheckBox::toggled, m_ui->repeatSpinBox, &QWidget::setDisabled);
    connect(m_ui->masterSlider, &QSlider::valueChanged, this, &ProjectMovieParamsWidget::slotMasterChanged);
    connect(m_ui->accelSlider, &QSlider::valueChanged, this, &ProjectMovieParamsWidget::slotAccelChanged);
    connect(m_ui->genStreamButton, &QPushButton::clicked, this, &ProjectMovieParamsWidget::slotGenerateStream,
            Qt::UniqueConnection);
    connect(m_ui->exportCSVButton, &QPushButton::clicked, this, &ProjectMovieParamsWidget::exportCSV);
    m_ui->triggerComboBox->setNoneEvent(true);
    m_ui->triggerComboBox->setEventTypes({ProjectEvent::PowerOn, ProjectEvent::Internal});
    // The form is shared with the page for new shows; these parts of it are not offered here.
    m_ui->descriptionEdit->hide();
    m_ui->lengthLabel->hide();
    m_ui->importButton->hide();
    m_ui->exportCSVButton->hide();
    m_ui->groupBox->hide();
    m_ui->fadeLabel->hide();
    m_ui->fadeTimeEdit->hide();
}

ProjectMovieParamsWidget::~ProjectMovieParamsWidget()
{
    // Must come before the delete, as unbind reaches the fields through m_ui. The show can outlive
    // this form.
    unbind();
    delete m_ui;
}

void ProjectMovieParamsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

// Call this before setProjectMovie: without a project, slotAccelChanged leaves the speed label
// alone.
void ProjectMovieParamsWidget::setProject(Project* project)
{
    m_project = project;
    m_ui->zoneComboBox->setProject(project);
    m_ui->triggerComboBox->setProject(project);
    m_ui->groupComboBox->setProject(project);
}

void ProjectMovieParamsWidget::setUndoStack(QUndoStack* undoStack) { m_undoStack = undoStack; }

// Cuts the connections between the current show and the form in both directions. The show may live
// on elsewhere and would otherwise keep changing a form that displays another one. It has to run
// while m_movie is still the old show.
void ProjectMovieParamsWidget::unbind()
{
    if (!m_movie)
        return;
    ProjectMovie* movie = m_movie.data();
    // A field that setProjectMovie connects directly to the show must be listed here. The
    // description needs no entry, since its changes arrive through a slot of this widget.
    const QList<QObject*> fields = {this,
                                    m_ui->nameEdit,
                                    m_ui->triggerComboBox,
                                    m_ui->zoneComboBox,
                                    m_ui->groupComboBox,
                                    m_ui->repeatSpinBox,
                                    m_ui->loopCheckBox,
                                    m_ui->accelSlider,
                                    m_ui->masterSlider,
                                    m_ui->duration,
                                    m_ui->fadeTimeEdit,
                                    m_ui->forceSend};
    for (QObject* field : fields) {
        disconnect(movie, nullptr, field, nullptr);
        disconnect(field, nullptr, movie, nullptr);
    }
    // This connection runs from the box to the form and does not touch the show, so the loop
    // misses it. Left in place, it would double with each new show and fire while fields load.
    disconnect(m_ui->zoneComboBox, &ProjectZoneComboBox::currentZoneChanged, this,
               &ProjectMovieParamsWidget::slotChangeZone);
}

// Also used with the show already set, to put the fields back to its values. With null, the form
// is unbound but keeps displaying what it had.
void ProjectMovieParamsWidget::setProjectMovie(QSharedPointer<ProjectMovie> movie)
{
    // The box stays silent during the load. Its earlier state is restored on both ways out.
    const bool forceSendBlocked = m_ui->forceSend->blockSignals(true);
    unbind();
    m_movie = movie;
    if (!m_movie) {
        m_ui->forceSend->blockSignals(forceSendBlocked);
        return;
    }
    ProjectMovie* show = m_movie.data();
    const bool stream = show->isStream();
    // A stream's length follows from its frames, so it cannot be typed. Streams offer the CSV
    // export, editable shows the conversion to a stream.
    m_ui->duration->setEnabled(!stream);
    m_ui->genStreamButton->setVisible(!stream);
    m_ui->exportCSVButton->setVisible(stream);

    // Loading the fields must not write anything back: the bindings come after.
    m_ui->nameEdit->setText(show->getName());
    {
        const QSignalBlocker blocker(m_ui->descriptionEdit);
        m_ui->descriptionEdit->setPlainText(show->getDescription());
    }
    m_ui->zoneComboBox->setProjectZone(show->getProjectZone());
    m_ui->groupComboBox->setSceneProgramGroup(show->getProjectSceneProgramGroup());
    m_ui->triggerComboBox->setCurrentProjectEvent(show->getChainEvent());
    m_ui->repeatSpinBox->setValue(show->getRepeat());
    m_ui->loopCheckBox->setChecked(show->getLoopMovie());
    // Set directly because setChecked sends no toggled when the box already has that state.
    m_ui->repeatSpinBox->setDisabled(show->getLoopMovie());
    m_ui->accelSlider->setValue(show->getAccel());
    // A slider sends no valueChanged if it already has the value, which would leave the label as
    // it was. The master label below is filled for the same reason.
    slotAccelChanged(show->getAccel());
    m_ui->masterSlider->setValue(show->getMasterValue());
    m_ui->masterLabel1->setText(QString::number(show->getMasterValue()));
    m_ui->fadeTimeEdit->setTime(show->fade());
    m_ui->forceSend->setChecked(show->forceSend());

    connect(show, &NamedEntity::nameChanged, this, &ProjectMovieParamsWidget::slotNameChanged);
    connect(show, &NamedEntity::descriptionChanged, this, &ProjectMovieParamsWidget::slotDescriptionChanged);
    // Connected after the zone was loaded, so showing a show's zone does not run slotChangeZone.
    connect(m_ui->zoneComboBox, &ProjectZoneComboBox::currentZoneChanged, this,
            &ProjectMovieParamsWidget::slotChangeZone);
    connect(show, &ProjectMovie::projectZoneChanged, m_ui->zoneComboBox, &ProjectZoneComboBox::setProjectZone);
    connect(show, &ProjectMovie::ProjectSceneProgramGroupChanged, m_ui->groupComboBox,
            &SceneProgramGroupComboBox::setSceneProgramGroup);
    connect(show, &ProjectMovie::chainEventChanged, m_ui->triggerComboBox,
            &ProjectEventComboBox::setCurrentProjectEvent);
    connect(show, &ProjectMovie::repeatChanged, m_ui->repeatSpinBox, &QSpinBox::setValue);
    connect(show, &ProjectMovie::loopMovieChanged, m_ui->loopCheckBox, &QCheckBox::setChecked);
    // Slider and show drive each other. The circle ends because the slider signals only when its
    // value really changes. These edits bypass the undo stack.
    connect(m_ui->accelSlider, &QSlider::valueChanged, show, &ProjectMovie::setAccel);
    connect(show, &ProjectMovie::accelChanged, m_ui->accelSlider, &QSlider::setValue);
    connect(m_ui->masterSlider, &QSlider::valueChanged, show, &ProjectMovie::setMasterValue);
    connect(show, &ProjectMovie::masterValueChanged, m_ui->masterSlider, &QSlider::setValue);
    slotFramesCountChanged();
    connect(show, &ProjectMovie::frameLengthChanged, this, &ProjectMovieParamsWidget::frameTimeMovieChanged);
    connect(show, &ProjectMovie::framesCountChanged, this, &ProjectMovieParamsWidget::slotFramesCountChanged);
    connect(show, &ProjectMovie::lengthChanged, m_ui->duration, &MovieTimeEdit::setTime, Qt::UniqueConnection);
    connect(show, &ProjectMovie::fadeChanged, m_ui->fadeTimeEdit, &MovieTimeEdit::setTime, Qt::UniqueConnection);
    connect(show, &ProjectMovie::forceSendChanged, m_ui->forceSend, &QCheckBox::setChecked);
    slotFramesCountChanged();
    m_ui->forceSend->blockSignals(forceSendBlocked);
}

void ProjectMovieParamsWidget::slotNameChanged(QString text)
{
    // Setting the same text again would move the text cursor to the end while the user is typing.
    if (m_ui->nameEdit->text() != text)
        m_ui->nameEdit->setText(text);
}

void ProjectMovieParamsWidget::slotDescriptionChanged(QString text)
{
    // setPlainText would also reset the cursor and the editor's own undo history, so equal text is
    // left alone.
    if (m_ui->descriptionEdit->toPlainText() != text)
        m_ui->descriptionEdit->setPlainText(text);
}

void ProjectMovieParamsWidget::frameTimeMovieChanged(QTime time)
{
    Q_UNUSED(time)
    slotFramesCountChanged();
}

void ProjectMovieParamsWidget::slotFramesCountChanged()
{
    if (!m_movie)
        return;
    const int frames = m_movie->getFramesCount();
    m_ui->framesCount->setText(QString::number(frames));
    const QTime frameLength = m_movie->getFrameLength();
    // Computed in 64 bits, because an int of ms overflows after about 24 days. An invalid frame
    // length counts as 0.
    const qint64 total = qint64(frames) * (frameLength.isValid() ? frameLength.msecsSinceStartOfDay() : 0);
    const qint64 day = 86400000;
    // A QTime holds less than one day, so whole days are split off. With 25 ms frames, 3600000
    // frames make 90000000 ms: one day and a rest of 3600000 ms, shown as 1d 01:00:00.000.
    const qint64 days = total / day;
    const int rest = int(total % day);
    QString text = days > 0 ? tr("%1d ").arg(days) : QString();
    if (frames > 0)
        text += QTime::fromMSecsSinceStartOfDay(rest).toString(showLengthFormat);
    m_ui->lengthLabel->setText(tr("Length: ") + text);
    // Showing the length is no edit of it.
    const QSignalBlocker blocker(m_ui->duration);
    m_ui->duration->setValue(frames > 0 ? rest : 0);
}

void ProjectMovieParamsWidget::slotMasterChanged(int value) { m_ui->masterLabel1->setText(QString::number(value)); }

void ProjectMovieParamsWidget::slotAccelChanged(int value)
{
    // The label shows the speed factor behind the slider position, with two decimals.
    if (m_project)
        m_ui->accelLabel1->setText(QString::number(double(ProjectProgram::speedFromInt(value)), 'f', 2));
}

void ProjectMovieParamsWidget::slotGenerateStream()
{
    if (m_movie)
        m_movie->generateStream(m_undoStack, true);
}

// Moves the show to the zone chosen in the box, after a question if smartphone items depend on the
// show. The argument is ignored and the box is read instead, so the signal and a drop behave the
// same.
void ProjectMovieParamsWidget::slotChangeZone(QSharedPointer<ProjectZone> zone)
{
    Q_UNUSED(zone)
    if (!m_movie || !m_undoStack)
        return;
    const QSharedPointer<ProjectZone> chosen = m_ui->zoneComboBox->getCurrentProjectZone();
    // Also ends the echo: once the command has changed the show, its projectZoneChanged sets the
    // box, and nothing is left to do.
    if (chosen == m_movie->getProjectZone())
        return;
    // Collected before the change, while the items still belong to the show as it is.
    const DependencyElements dependants = ProjectDependencyChecker::ProjectMovieDependence(m_movie, m_project);
    if (!dependants.smartphoneItems.isEmpty()) {
        const UserPrompts::Button answer = UserPrompts::instance()->warning(
            this, tr("Warning"),
            tr("Changing zone will cause the show %1 to be removed from a smartphone configuration.\nDo you want to "
               "continue?")
                .arg(m_movie->getName()),
            UserPrompts::Yes | UserPrompts::No, UserPrompts::NoButton);
        if (answer != UserPrompts::Yes) {
            // Reloading the show puts the box back to the old zone. The zone signal is
            // disconnected during the load, so the question is not asked again.
            setProjectMovie(m_movie);
            return;
        }
    }
    // The macro makes the removals and the zone change one undo step. Undo runs backwards: the old
    // zone returns first, then the smartphone items. Nothing may return before endMacro, or the
    // macro would stay open.
    m_undoStack->beginMacro(QStringLiteral("Set show zone"));
    for (const DependencyElements::SmartphoneItemPair& pair : dependants.smartphoneItems)
        m_undoStack->push(new RemoveSmartphoneZoneConfigItem(pair.first, pair.second));
    m_undoStack->push(new SetProjectMovieZoneCommand(m_movie, chosen));
    m_undoStack->endMacro();
}

void ProjectMovieParamsWidget::exportCSV()
{
    const QString name =
        UserPrompts::instance()->getSaveFileName(this, tr("Save Show"), QString(), tr("CSV file (*.csv)"));
    // The name is empty when the user cancels the dialog.
    if (name.isEmpty() || !m_movie)
        return;
    if (!m_movie->toCSV(name))
        UserPrompts::instance()->warning(this, tr("Warning"), tr("The show could not be written to %1.").arg(name));
}

// Accepts exactly one zone or, if the data has no zones, exactly one group, since a show has one
// of each. Zones decide first: two zones with one group are refused.
bool ProjectMovieParamsWidget::checkForDragMimeData(const QMimeData* data) const
{
    const NvMimeData* nv = NvMimeData::fromMimeData(data);
    if (!m_project || !m_movie || !nv)
        return false;
    if (nv->hasZones())
        return nv->zones().size() == 1;
    return nv->hasConfigElementGroups() && nv->configElementGroups().size() == 1;
}

void ProjectMovieParamsWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (checkForDragMimeData(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ProjectMovieParamsWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // Uses the same test as dragEnterEvent, so the answer does not change while the pointer moves.
    if (checkForDragMimeData(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ProjectMovieParamsWidget::dropEvent(QDropEvent* event)
{
    // The code below uses m_movie and the converted data without further tests, and relies on this
    // check for both.
    if (!checkForDragMimeData(event->mimeData())) {
        event->ignore();
        return;
    }
    const NvMimeData* nv = NvMimeData::fromMimeData(event->mimeData());
    if (nv->hasZones()) {
        // A dropped zone goes the way of the zone box: the smartphone question, then one
        // undo step.
        m_ui->zoneComboBox->setProjectZone(nv->zones().first());
        // Called directly, so it does not depend on the box signalling. If the change was already
        // made or declined, the zones match and this call does nothing.
        slotChangeZone(nv->zones().first());
    }
    // Not an else: data with one zone passes the check whatever groups come with it, and then both
    // the zone and the first group are applied.
    if (nv->hasConfigElementGroups() && !nv->configElementGroups().isEmpty())
        m_movie->setProjectSceneProgramGroup(nv->configElementGroups().first());
    event->acceptProposedAction();
}

ProjectMovieParamsWidgetScrollArea::ProjectMovieParamsWidgetScrollArea(ProjectMovieParamsWidget* params,
                                                                       QWidget* parent)
    : QScrollArea(parent)
    , m_params(params)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    params->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    // The layout makes the form a child of content, and setWidget below gives content to the
    // scroll area. The form is therefore deleted with the scroll area.
    grid->addWidget(params, 0, 0);
    // The empty second column takes up spare width, so the form stays at the left instead of
    // stretching.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    setWidget(content);
    // Lets the content grow with the visible area; otherwise it would keep its own size.
    setWidgetResizable(true);
    // As wide as the form needs beside the vertical scroll bar: it scrolls down, never sideways.
    WidgetUtils::keepContentWidth(this);
}
