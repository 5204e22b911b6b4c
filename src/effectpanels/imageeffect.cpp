/*
 * Shows a still picture as an effect and can turn it into a project scene. Choosing a file checks
 * and decodes it, then starts the player; getValue() reads the decoded pixels for a position and
 * colour channel. Apply takes another path: a MatrixEffect built from the file name creates the
 * scene, using the project, elements, undo stack and rectangle held by this effect.
 */
#include "effectpanels/imageeffect.h"

#include "configuration/scenes/projectscenedialog.h"
#include "core/userprompts.h"
#include "effectpanels/dynamiceffectplayer.h"
#include "effectpanels/matrixeffect.h"
#include "model/projectscene.h"
#include "widgets/nvbutton.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>


ImageEffect::ImageEffect(QObject* parent)
    : AbstractDynamicEffect(parent)
    , m_matrixEffect(new MatrixEffect)
{
    setName(tr("Image effect"));
    m_iconName = QStringLiteral("ef_gif_n");

    // Made without a parent; whoever places the panel in a window may adopt it.
    m_paramsWidget = new QWidget;
    auto* layout = new QVBoxLayout(m_paramsWidget);
    m_fileButton = new NvButton(tr("File"));
    m_fileButton->setObjectName(QStringLiteral("fileButton"));
    m_fileLabel = new QLabel;
    m_fileLabel->setObjectName(QStringLiteral("fileLabel"));
    m_fileLabel->hide();
    m_alphaBox = new QCheckBox(tr("Use alpha channel"));
    m_alphaBox->hide();
    m_applyButton = new NvButton(tr("Apply"));
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    layout->addWidget(m_fileButton);
    layout->addWidget(m_fileLabel);
    layout->addWidget(m_alphaBox);
    layout->addWidget(m_applyButton);

    connect(m_fileButton, &QPushButton::clicked, this, &ImageEffect::requestFilename, Qt::UniqueConnection);
    connect(m_applyButton, &QPushButton::clicked, this, &ImageEffect::createScene, Qt::UniqueConnection);
}

ImageEffect::~ImageEffect()
{
    // Once adopted, the panel is deleted by its parent, so only one that still has no parent is
    // deleted here.
    if (m_paramsWidget && !m_paramsWidget->parent())
        delete m_paramsWidget;
}

QWidget* ImageEffect::getParamsWidget() { return m_paramsWidget; }

int ImageEffect::getValue(float x, float y, float, ChannelItem::channel_type_enum type) const
{
    // Written as a negated range test so that NaN, for which each comparison is false, also gives
    // 0. The unnamed third argument is ignored.
    if (m_image.isNull() || !(x >= 0 && x <= 1 && y >= 0 && y <= 1))
        return 0;
    const QRgb pixel = m_image.pixel(MatrixEffect::cellAt(m_image.size(), x, y));
    switch (type) {
    case ChannelItem::ColorRed: return qRed(pixel);
    case ChannelItem::ColorGreen: return qGreen(pixel);
    case ChannelItem::ColorBlue: return qBlue(pixel);
    default: return 0;
    }
}

bool ImageEffect::requestFilename()
{
    const QString fileName = UserPrompts::instance()->getOpenFileName(
        nullptr, tr("Open file"), QString(), QStringLiteral("PNG (*.png);;JPEG (*.jpg;*.jpeg);;ICO (*.ico)"));
    if (fileName.isEmpty())
        return false;
    return setFile(fileName);
}

// Returns false after showing an error, and the previous picture, name and label then stay in use.
// Both a refused file and one that fails to decode leave image null, so one check below covers
// them.
bool ImageEffect::setFile(QString filename)
{
    // The size is read before the picture is decoded.
    QString error;
    QImage image;
    if (MatrixEffect::checkPictureFile(filename, &error)) {
        image = QImage(filename);
        if (image.isNull())
            error = tr("The file %1 is no picture that can be read.").arg(filename);
    }
    if (image.isNull()) {
        UserPrompts::instance()->critical(nullptr, tr("Error"), error, UserPrompts::Ok, UserPrompts::Ok);
        return false;
    }
    m_fileName = filename;
    m_fileLabel->setText(QFileInfo(filename).fileName());
    m_fileLabel->show();
    m_image = image;
    m_player->play();
    return true;
}

// Needs a loaded picture, a project and an undo stack, otherwise it returns false without opening
// the dialog.
bool ImageEffect::createScene()
{
    if (m_image.isNull() || !m_project || !m_undoStack)
        return false;
    ProjectSceneDialog dialog(m_project, {}, m_undoStack);
    // Replaces the worker before the dialog runs, so even a cancelled dialog leaves a new one in
    // place. It is built from the file name, not from m_image.
    m_matrixEffect = MatrixEffect::fromImage(m_fileName, false);
    // Cancel makes nothing.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QSharedPointer<ProjectScene> scene = dialog.getNewScene();
    scene->setName(dialog.getName());
    // The scene from the dialog serves as the reference scene. The worker is new and has none of
    // this effect's settings, so they are all handed over before createScene() is called.
    m_matrixEffect->setRefProjectScene(scene);
    m_matrixEffect->setUndoStack(m_undoStack);
    m_matrixEffect->setProject(m_project);
    m_matrixEffect->setProjectElements(m_elements);
    m_matrixEffect->setRect(getRect());
    m_matrixEffect->createScene(0, QStringLiteral("Image effect scene"));
    return true;
}
