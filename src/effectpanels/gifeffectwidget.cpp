/*
 * Turns a chosen picture into a program for the project's devices. requestFile() checks the
 * picture and puts a MatrixEffect worker on the plan; apply() then gives that worker the elements,
 * reference scene, undo stack and project, and has it create the program. The combo offers the
 * project's scenes after a fixed first row, so scene i sits at row i + 1, and the slots for added
 * and removed scenes must keep to that. The worker and the reference scene start out as empty
 * objects, so they can be used before a file or scene is chosen.
 */
#include "effectpanels/gifeffectwidget.h"

#include "core/userprompts.h"
#include "effects/matrixeffect.h"
#include "model/hardware/projectelement.h"
#include "model/namedentity.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "plan/customgraphicsscene.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

GifEffectWidget::GifEffectWidget(QWidget* parent)
    : QWidget(parent)
    , m_matrixEffect(new MatrixEffect)
    , m_refScene(new ProjectScene)
{
    buildForm();
    connect(m_fileButton, &QPushButton::clicked, this, &GifEffectWidget::requestFile);
    connect(m_okButton, &QPushButton::clicked, this, &GifEffectWidget::apply);
    // Row 0 means no reference scene; setProject() leaves it in place when it clears the rest.
    m_sceneCombo->addItem(tr("none"));
    connect(m_sceneCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GifEffectWidget::comboIndexChanged);
    m_sceneCombo->setCurrentIndex(0);
}

GifEffectWidget::~GifEffectWidget()
{
    // The plan must not keep showing a worker that goes with this panel.
    if (m_graphicsScene && m_graphicsScene->getAbstractEffect() == m_matrixEffect.get())
        emit effectShowRequested(nullptr, true);
}

void GifEffectWidget::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GifEffectWidget"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    const auto label = [this](const char* name, const QString& text) {
        auto* widget = new QLabel(text, this);
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    m_nameEdit = new QLineEdit(tr("unnamed program"), this);
    m_nameEdit->setObjectName(QStringLiteral("lineEdit"));
    m_sceneCombo = new QComboBox(this);
    m_sceneCombo->setObjectName(QStringLiteral("sceneCombo"));
    m_fileButton = new QPushButton(tr("File"), this);
    m_fileButton->setObjectName(QStringLiteral("fileButton"));
    m_fileLabel = label("fileLabel", QString());
    m_okButton = new QPushButton(tr("Ok"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    // Counts the grid rows, so a line can be added or moved without renumbering the others. The
    // last row is a spacer that takes the spare height.
    int row = 0;
    grid->addWidget(label("label_5", tr("Program name:")), row++, 0);
    grid->addWidget(m_nameEdit, row++, 0);
    grid->addWidget(m_sceneCombo, row++, 0);
    grid->addWidget(m_fileButton, row++, 0);
    grid->addWidget(m_fileLabel, row++, 0);
    grid->addWidget(label("label", tr("1: Press File, select gif image.")), row++, 0);
    grid->addWidget(label("label_2", tr("2: Click on graphic project, overlay image over devices")), row++, 0);
    grid->addWidget(label("label_3", tr("3: Select Devices")), row++, 0);
    grid->addWidget(label("label_4", tr("4: Press OK.")), row++, 0);
    grid->addWidget(m_okButton, row++, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
}

// Swaps the scene rows and connections from the old project to the new one. The old project must
// still exist here, since its scene count is read. Null leaves just the first row.
void GifEffectWidget::setProject(Project* project)
{
    if (m_project) {
        disconnect(m_project, nullptr, this, nullptr);
        // Removes row 1 each time because the rest move up: with two scenes A and B, two rounds
        // leave the first row alone. The count check keeps that row even if the numbers differ.
        for (int i = 0; i < m_project->getProjectScenesCount() && m_sceneCombo->count() > 1; ++i)
            m_sceneCombo->removeItem(1);
    }
    // Has to be set before the loop below, as sceneAdded() reads the scene from m_project.
    m_project = project;
    if (!project)
        return;
    for (int i = 0; i < project->getProjectScenesCount(); ++i)
        sceneAdded(i);
    // Connected after the existing scenes are listed, so the two ways of adding a row do not
    // overlap.
    connect(project, &Project::ProjectSceneAdded, this, &GifEffectWidget::sceneAdded);
    connect(project, &Project::ProjectSceneRemoved, this, [this](int index) { sceneRemoved(index); });
}

void GifEffectWidget::setProjectElements(QList<QSharedPointer<ProjectElement>> elements)
{
    m_projectElements = elements;
}

void GifEffectWidget::setUndoStack(QUndoStack* undoStack) { m_undoStack = undoStack; }

void GifEffectWidget::setGraphicsScene(CustomGraphicsScene* scene) { m_graphicsScene = scene; }

void GifEffectWidget::sceneAdded(int index)
{
    if (!m_project)
        return;
    // The offset skips the first row: scene 0 goes to row 1. A null scene adds no row.
    if (const QSharedPointer<ProjectScene> scene = m_project->getProjectSceneAt(index))
        m_sceneCombo->insertItem(index + 1, scene->getName());
}

void GifEffectWidget::sceneRemoved(int index) { m_sceneCombo->removeItem(index + 1); }

void GifEffectWidget::comboIndexChanged(int index)
{
    // Row 3 gives scene 2. Row 0, an empty combo's -1, no project or a null scene all end in a
    // fresh empty scene, so m_refScene is not null.
    const QSharedPointer<ProjectScene> chosen =
        index > 0 && m_project ? m_project->getProjectSceneAt(index - 1) : QSharedPointer<ProjectScene>();
    // A copy taken now: later edits of the project's scene do not reach it.
    m_refScene = chosen ? QSharedPointer<ProjectScene>(new ProjectScene(*chosen))
                        : QSharedPointer<ProjectScene>(new ProjectScene);
}

QSharedPointer<ProjectScene> GifEffectWidget::getRefScene() const { return m_refScene; }

void GifEffectWidget::requestFile()
{
    const QString fileName = UserPrompts::instance()->getOpenFileName(this, QString(), QString(), QString());
    // A cancelled prompt gives an empty name; the current worker and label then stay as they are.
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    // Size and frame count are read before anything is decoded.
    QString error;
    // A rejected picture ends here, before m_fileName and the worker are replaced.
    if (!MatrixEffect::checkPictureFile(fileName, &error)) {
        UserPrompts::instance()->critical(this, tr("Error"), error, UserPrompts::Ok, UserPrompts::Ok);
        return;
    }
    m_fileName = fileName;
    std::unique_ptr<MatrixEffect> worker = MatrixEffect::fromGif(fileName, false);
    // Gives the worker the scene chosen so far; apply() sets it again, since the combo may change
    // in between.
    worker->setRefProjectScene(m_refScene);
    // The plan takes the new worker before the old one goes.
    emit effectShowRequested(worker.get(), true);
    m_matrixEffect = std::move(worker);
    emit EffectActiveted();
    m_fileLabel->setText(QFileInfo(fileName).fileName());
}

bool GifEffectWidget::apply()
{
    // Without a project there is nowhere to put the program, and without steps there is nothing to
    // put in it, as before the first file is loaded.
    if (!m_project || m_matrixEffect->steps().isEmpty())
        return false;
    // A name already in use needs the user's consent, with No as the default button. Agreeing does
    // not create a duplicate: the loop further down still picks another name.
    QString name = m_nameEdit->text();
    if (m_project->containsProjectProgram(name)
        && UserPrompts::instance()->warning(this, tr("Program name"),
                                            tr("Program with given name already exists. Continue anyway?"),
                                            UserPrompts::Yes | UserPrompts::No, UserPrompts::No)
               != UserPrompts::Yes)
        return false;
    // The selection when one of it lies under the picture, else the elements under it.
    m_matrixEffect->setProjectElements(m_projectElements);
    // Repeats until the project has no program of that name, since a suggestion may be taken as
    // well.
    while (m_project->containsProjectProgram(name))
        name = suggestName(name);
    // The worker gets its scene, undo stack and project before createProgram() is called.
    m_matrixEffect->setRefProjectScene(m_refScene);
    m_matrixEffect->setUndoStack(m_undoStack);
    m_matrixEffect->setProject(m_project);
    m_matrixEffect->createProgram(name);
    // Takes the picture off the plan. The worker itself is kept, so the same picture can be
    // applied again, for example to other elements.
    emit effectShowRequested(nullptr, true);
    return true;
}
