/*
 * Shows a picture effect's file choice and its "Apply" action, leaving the loading and the scene
 * building to the effect. The file button calls the effect directly, and the label follows when
 * the effect emits fileLoaded. Apply runs through the panel, which asks for a name in a dialog and
 * then hands the new scene to the effect.
 */
#include "effectpanels/imageeffectpanel.h"

#include "configuration/scenes/projectscenedialog.h"
#include "effects/imageeffect.h"
#include "model/projectscene.h"
#include "widgets/nvbutton.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

ImageEffectPanel::ImageEffectPanel(ImageEffect* effect, QWidget* parent)
    : QWidget(parent)
    , m_effect(effect)
{
    auto* layout = new QVBoxLayout(this);
    m_fileButton = new NvButton(ImageEffect::tr("File"));
    m_fileButton->setObjectName(QStringLiteral("fileButton"));
    m_fileLabel = new QLabel;
    m_fileLabel->setObjectName(QStringLiteral("fileLabel"));
    m_fileLabel->hide();
    m_alphaBox = new QCheckBox(ImageEffect::tr("Use alpha channel"));
    m_alphaBox->hide();
    m_applyButton = new NvButton(ImageEffect::tr("Apply"));
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    layout->addWidget(m_fileButton);
    layout->addWidget(m_fileLabel);
    layout->addWidget(m_alphaBox);
    layout->addWidget(m_applyButton);

    // A picture the effect already holds is shown at once, since fileLoaded only reports later
    // loads.
    if (!effect->fileName().isEmpty())
        showFile(effect->fileName());
    connect(m_fileButton, &QPushButton::clicked, effect, &ImageEffect::requestFilename, Qt::UniqueConnection);
    connect(m_applyButton, &QPushButton::clicked, this, &ImageEffectPanel::createScene, Qt::UniqueConnection);
    connect(effect, &ImageEffect::fileLoaded, this, &ImageEffectPanel::showFile);
}

bool ImageEffectPanel::createScene()
{
    // Checked before the dialog opens, so nobody is asked for a name when no scene could be
    // filled.
    if (m_effect->image().isNull() || !m_effect->getProject() || !m_effect->getUndoStack())
        return false;
    ProjectSceneDialog dialog(m_effect->getProject(), {}, m_effect->getUndoStack());
    // Cancel makes nothing.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QSharedPointer<ProjectScene> scene = dialog.getNewScene();
    // The name is set before the scene is handed over, so the effect receives it already named.
    scene->setName(dialog.getName());
    return m_effect->createScene(scene);
}

void ImageEffectPanel::showFile(const QString& fileName)
{
    m_fileLabel->setText(QFileInfo(fileName).fileName());
    m_fileLabel->show();
}
