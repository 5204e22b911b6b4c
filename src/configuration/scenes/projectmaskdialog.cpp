/*
 * Puts a mask form over a given or newly created mask, which is edited in place and left for the
 * caller to name and add to the project.
 */
#include "configuration/scenes/projectmaskdialog.h"

#include "configuration/scenes/projectmaskparamswidget.h"
#include "model/project.h"
#include "model/projectmask.h"

#include <QDialogButtonBox>
#include <QPushButton>

ProjectMaskDialog::ProjectMaskDialog(Project* project, QSharedPointer<ProjectMask> mask, QWidget* parent)
    : EmptyDialog(parent)
{
    setWindowTitle(tr("New mask"));
    m_form = new ProjectMaskParamsWidget(this);
    setWidget(m_form);
    m_form->setProject(project);
    m_mask = mask;
    if (!m_mask) {
        m_mask = QSharedPointer<ProjectMask>::create();
        // The empty name makes getName() return the form's default until one is entered; a mask
        // passed in keeps its own name.
        m_mask->setName(QString());
    }
    m_form->setActiveProjectMask(m_mask);
    if (project)
        m_form->setDefaultMaskName(project->defaultNewElementName(ProjectConfigElement::Mask));
    if (QPushButton* ok = getButtonBox()->button(QDialogButtonBox::Ok)) {
        ok->setDefault(true);
        ok->setFocus();
    }
}

ProjectMaskDialog::~ProjectMaskDialog()
{
    m_form->setActiveProjectMask({});
}

QString ProjectMaskDialog::getName() const
{
    return m_mask->getName().isEmpty() ? m_form->defaultMaskName() : m_mask->getName();
}
