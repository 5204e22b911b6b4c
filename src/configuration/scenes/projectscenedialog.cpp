/*
 * Puts a scene form over a given or newly created scene, which is edited in place, marked for
 * forced sending and left for the caller to name and add.
 */
#include "configuration/scenes/projectscenedialog.h"

#include "configuration/scenes/projectsceneparamswidget.h"
#include "model/project.h"
#include "model/projectscene.h"

#include <QDialogButtonBox>
#include <QPushButton>

ProjectSceneDialog::ProjectSceneDialog(Project* project, QSharedPointer<ProjectScene> scene, QUndoStack* stack,
                                       QWidget* parent, DriverCommunicationGUImanager* manager)
    : EmptyDialog(parent)
    , m_scene(scene ? scene : QSharedPointer<ProjectScene>::create())
{
    setWindowTitle(tr("New scene"));
    m_form = new ProjectSceneParamsWidget(this);
    m_form->setDriverManager(manager);
    m_form->setUndoStack(stack);
    m_form->setProject(project);
    // Set before the scene is shown, so the form starts out with the flag on.
    m_scene->setForceSend(true);
    m_form->setActiveProjectScene(m_scene);
    setWidget(m_form);
    // Clears the name even of a scene passed in, so getName() returns the default until one is
    // entered.
    m_scene->setName(QString());
    if (project)
        m_form->setDefaultSceneName(project->defaultNewElementName(ProjectConfigElement::Scene));
    if (QPushButton* ok = getButtonBox()->button(QDialogButtonBox::Ok)) {
        ok->setDefault(true);
        ok->setFocus();
    }
}

ProjectSceneDialog::~ProjectSceneDialog()
{
    m_form->setActiveProjectScene({});
    m_form->deleteLater();
}

QString ProjectSceneDialog::getName() const
{
    return m_scene->getName().isEmpty() ? m_form->defaultSceneName() : m_scene->getName();
}
