/*
 * Collects the parameters of a new show in a form and builds the ProjectMovie when movie() is
 * called. Until then the page changes nothing in the project. A CSV import is read into a show
 * kept aside in m_imported_movie, which movie() hands out with the form's values applied if the
 * stream type is chosen. The two radio buttons decide between an editable show and a stream.
 */
#include "shows/newprojectmovieparamswidget.h"

#include "core/userprompts.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "ui_projectmovieparamswidget.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <cmath>

NewProjectMovieParamsWidget::NewProjectMovieParamsWidget(Project* project, const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::ProjectMovieParamsWidget)
    , m_project(project)
{
    m_ui->setupUi(this);
    // The range must come first, because a spin box clamps a value to the range in force. 60000 ms
    // is one minute.
    m_ui->duration->setRange(ProjectMovie::minMovieLengthMs(), ProjectMovie::maxMovieLengthMs());
    m_ui->duration->setValue(60000);
    m_ui->triggerComboBox->setNoneEvent(true);
    m_ui->triggerComboBox->setEventTypes({ProjectEvent::PowerOn, ProjectEvent::Internal});
    m_ui->triggerComboBox->setProject(project);
    m_ui->zoneComboBox->setProject(project);
    m_ui->groupComboBox->setProject(project);
    m_ui->importButton->setToolTip(
        tr("Read CSV file.\nEach column represents one channel.\nFirst row is a driver number (1-8). Second row is a "
           "channel number (1-1024).\nRemaining rows contains values for given channel for every frame."));
    m_ui->descriptionEdit->hide();
    m_ui->lengthLabel->hide();
    m_ui->importButton->hide();
    m_ui->genStreamButton->hide();
    m_ui->exportCSVButton->hide();
    m_ui->nameEdit->setText(name);

    // The speed setting whose factor is closest to normal speed.
    int speed = 128;
    // The strict comparison keeps the setting found first when two are equally close, and keeps
    // 128 if nothing beats it.
    for (int i = 0; i <= 255; ++i) {
        if (std::fabs(ProjectProgram::speedFromInt(i) - 1.0f) < std::fabs(ProjectProgram::speedFromInt(speed) - 1.0f))
            speed = i;
    }
    m_ui->accelSlider->setValue(speed);
    m_ui->masterSlider->setValue(255);
    // The sliders are not connected yet, so their labels are filled by hand.
    slotAccelChanged(speed);
    slotMasterChanged(255);

    m_types = new QButtonGroup(this);
    m_types->setExclusive(true);
    // The ids 0 and 1 are the values that typeRadioChanged receives.
    m_types->addButton(m_ui->editableRadioButton, 0);
    m_types->addButton(m_ui->streamRadioButton, 1);
    m_ui->editableRadioButton->setChecked(true);

    connect(m_ui->duration, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &NewProjectMovieParamsWidget::durationChanged);
    connect(m_ui->loopCheckBox, &QCheckBox::toggled, this, &NewProjectMovieParamsWidget::loopChanged);
    // idClicked reports clicks by the user, not setChecked. Code that checks a radio button has to
    // call typeRadioChanged itself.
    connect(m_types, &QButtonGroup::idClicked, this, &NewProjectMovieParamsWidget::typeRadioChanged);
    connect(m_ui->importButton, &QPushButton::clicked, this, &NewProjectMovieParamsWidget::importFromFile);
    connect(m_ui->masterSlider, &QSlider::valueChanged, this, &NewProjectMovieParamsWidget::slotMasterChanged);
    connect(m_ui->accelSlider, &QSlider::valueChanged, this, &NewProjectMovieParamsWidget::slotAccelChanged);
    // The initial duration was set before the connection, so the frame count is worked out here
    // once.
    durationChanged(m_ui->duration->value());
    m_imported = false;
    m_ui->fadeLabel->hide();
    m_ui->fadeTimeEdit->hide();
}

// The form object is no QObject and has no parent to delete it.
NewProjectMovieParamsWidget::~NewProjectMovieParamsWidget() { delete m_ui; }

void NewProjectMovieParamsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void NewProjectMovieParamsWidget::typeRadioChanged(int type)
{
    // 0 is an editable show, with a duration to enter; 1 is a stream, with the import button and a
    // locked duration.
    if (type != 0 && type != 1)
        return;
    m_ui->importButton->setVisible(type == 1);
    m_ui->duration->setEnabled(type == 0);
}

// A repeat count has no use while the show loops.
void NewProjectMovieParamsWidget::loopChanged(bool loop) { m_ui->repeatSpinBox->setEnabled(!loop); }

void NewProjectMovieParamsWidget::durationChanged(int time)
{
    if (!m_project)
        return;
    const QTime frame = ProjectMovie::getFrameLength(m_project->getDriverType());
    const int frameMs = frame.isValid() ? frame.msecsSinceStartOfDay() : 0;
    // Whole frames only: with a frame of 25 ms, 60000 ms gives 2400 and 60010 ms still 2400. An
    // invalid or zero frame length shows 0 and avoids the division.
    m_ui->framesCount->setText(QString::number(frameMs > 0 ? time / frameMs : 0));
}

void NewProjectMovieParamsWidget::slotAccelChanged(int value)
{
    if (m_project)
        m_ui->accelLabel1->setText(QString::number(double(ProjectProgram::speedFromInt(value)), 'f', 2));
}

void NewProjectMovieParamsWidget::slotMasterChanged(int value) { m_ui->masterLabel1->setText(QString::number(value)); }

bool NewProjectMovieParamsWidget::importFromFile()
{
    const QString fileName =
        UserPrompts::instance()->getOpenFileName(this, tr("Import show"), QString(), tr("CSV files (*.csv)"));
    if (fileName.isEmpty() || !QFileInfo::exists(fileName) || !m_project)
        return false;
    // Read into a separate show, so a failed import leaves an earlier successful one in place.
    auto movie = QSharedPointer<ProjectMovie>::create(m_project->getDriverType(), true);
    // A file the show cannot read is reported and adds nothing.
    if (!movie->fromFile(fileName, 0)) {
        UserPrompts::instance()->warning(this, tr("Import show"),
                                         tr("The file %1 holds no show frames that can be read.").arg(fileName));
        return false;
    }
    m_imported_movie = movie;
    m_imported = true;
    m_ui->framesCount->setText(QString::number(movie->getFramesCount()));
    return true;
}

// Returns null once the project is gone. For an editable show each call makes a new object; after
// an import, calls with the stream type return the same one, updated from the form.
QSharedPointer<ProjectMovie> NewProjectMovieParamsWidget::movie()
{
    if (!m_project)
        return {};
    QSharedPointer<ProjectMovie> movie;
    if (m_ui->editableRadioButton->isChecked()) {
        movie = QSharedPointer<ProjectMovie>::create(m_project->getDriverType(), false);
        movie->setLengthMs(m_ui->duration->value());
    } else {
        movie = m_imported_movie ? m_imported_movie
                                 : QSharedPointer<ProjectMovie>::create(m_project->getDriverType(), true);
        // An imported show keeps the length given by its frames. The duration field counts only
        // for a stream without an import.
        if (!m_imported)
            movie->setLengthMs(m_ui->duration->value());
    }
    // From here on both types are treated alike, so the form's name and settings are also written
    // to an imported show.
    movie->setName(m_ui->nameEdit->text());
    movie->setProjectZone(m_ui->zoneComboBox->getCurrentProjectZone());
    movie->setProjectSceneProgramGroup(m_ui->groupComboBox->getCurrentSceneProgramGroup());
    movie->setRepeat(m_ui->repeatSpinBox->value());
    movie->setLoopMovie(m_ui->loopCheckBox->isChecked());
    movie->setChainEvent(m_ui->triggerComboBox->getCurrentProjectEvent());
    movie->setAccel(m_ui->accelSlider->value());
    movie->setMasterValue(m_ui->masterSlider->value());
    // What the user entered is kept: the force-send flag and the description.
    movie->setForceSend(m_ui->forceSend->isChecked());
    movie->setDescription(m_ui->descriptionEdit->toPlainText());
    return movie;
}
