#include "configuration/programs/selectscenedialog.h"

#include "model/project.h"
#include "model/projectscene.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

SelectSceneDialog::SelectSceneDialog(Project* project, QWidget* parent)
    : QDialog(parent)
    , m_project(project)
{
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(tr("Scene:"), this);
    m_comboBox = new QComboBox(this);
    if (project) {
        for (const QSharedPointer<ProjectScene>& scene : project->getProjectSceneList()) {
            const QString name = scene ? scene->getName() : QString();
            m_comboBox->addItem(name, name);
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_label);
    layout->addWidget(m_comboBox);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void SelectSceneDialog::setText(const QString& text)
{
    m_label->setText(text);
}

QSharedPointer<ProjectScene> SelectSceneDialog::getProjectScene() const
{
    const int index = m_comboBox->currentIndex();
    if (!m_project || index < 0)
        return {};
    return m_project->getProjectSceneAt(index);
}

void SelectSceneDialog::setProjectScene(QSharedPointer<ProjectScene> scene)
{
    if (m_project)
        m_comboBox->setCurrentIndex(m_project->getProjectSceneIndex(scene));
}
