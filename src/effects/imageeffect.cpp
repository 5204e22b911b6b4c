/*
 * Samples a still picture by relative position and can hand it to a MatrixEffect to fill a scene.
 * A picture enters through setFile(), directly or after the prompt in requestFilename().
 * getValue() then reads the decoded image, while createScene() passes on the file name. The
 * project and undo stack must be set before createScene() can do its work.
 */
#include "effects/imageeffect.h"

#include "core/userprompts.h"
#include "effects/dynamiceffectplayer.h"
#include "effects/matrixeffect.h"
#include "model/projectscene.h"


ImageEffect::ImageEffect(QObject* parent)
    : AbstractDynamicEffect(parent)
    , m_matrixEffect(new MatrixEffect)
{
    setName(tr("Image effect"));
    m_iconName = QStringLiteral("ef_gif_n");
}

ImageEffect::~ImageEffect() = default;

int ImageEffect::getValue(float x, float y, float, ChannelItem::channel_type_enum type) const
{
    // The range test is negated as a whole so that a NaN coordinate is refused too; it would slip
    // through separate tests for below 0 or above 1.
    if (m_image.isNull() || !(x >= 0 && x <= 1 && y >= 0 && y <= 1))
        return 0;
    const QRgb pixel = m_image.pixel(MatrixEffect::cellAt(m_image.size(), x, y));
    switch (type) {
    case ChannelItem::ColorRed: return qRed(pixel);
    case ChannelItem::ColorGreen: return qGreen(pixel);
    case ChannelItem::ColorBlue: return qBlue(pixel);
    // Channels other than the three colours get 0, brightness included.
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
    // Both a failed check and a failed decoding leave image null, so this one branch reports
    // either.
    if (image.isNull()) {
        UserPrompts::instance()->critical(nullptr, tr("Error"), error, UserPrompts::Ok, UserPrompts::Ok);
        return false;
    }
    // Members change only once the new picture is decoded, which is what keeps the former one
    // after a refusal. They are set before play() and the signal, so listeners already see the new
    // picture.
    m_fileName = filename;
    m_image = image;
    m_player->play();
    emit fileLoaded(filename);
    return true;
}

bool ImageEffect::createScene(const QSharedPointer<ProjectScene>& scene)
{
    if (m_image.isNull() || !m_project || !m_undoStack || !scene)
        return false;
    // A new worker replaces the one from the previous call. It gets its scene, undo stack,
    // project, elements and rectangle before createScene() is started on it.
    m_matrixEffect = MatrixEffect::fromImage(m_fileName, false);
    m_matrixEffect->setRefProjectScene(scene);
    m_matrixEffect->setUndoStack(m_undoStack);
    m_matrixEffect->setProject(m_project);
    m_matrixEffect->setProjectElements(m_elements);
    m_matrixEffect->setRect(getRect());
    m_matrixEffect->createScene(0, QStringLiteral("Image effect scene"));
    return true;
}
