/*
 * Loads a still picture or an animation, answers channel values from its decoded pixels, and
 * builds programs or shows from the same file. loadFile() checks the file, then sets the image
 * type and reads the content, in that order because setFile() branches on the type. For playback
 * getValue() picks the frame by time; for saving, a new MatrixEffect is made from the file path
 * and run by runWorker().
 */
#include "effects/gifeffect.h"

#include "core/userprompts.h"
#include "effects/dynamiceffectplayer.h"
#include "effects/matrixeffect.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

#include <algorithm>

GifEffect::GifEffect(QObject* parent)
    : AbstractDynamicEffect(parent)
    , m_matrixEffect(new MatrixEffect)
{
    // A fixed brightness is full unless the user sets another.
    m_channelSettings.setChannelValue(ChannelItemSettings::BrightnessChannel, 255);
    setName(tr("Image"));
    m_imageType = DynamicImage;
    connect(m_player, &DynamicEffectPlayer::generateProgram, this, &GifEffect::slotCreateProgram,
            Qt::UniqueConnection);
    connect(m_player, &DynamicEffectPlayer::generateMovie, this, &GifEffect::slotCreateMovie, Qt::UniqueConnection);
    m_length = -1;
    m_iconName = QStringLiteral("ef_gif_n");
}

GifEffect::~GifEffect() = default;

// One step per decoded frame, or -1 without an animation; loading a still picture clears
// m_movieFile and so ends up there too.
int GifEffect::recommendedSteps() const { return m_movieFile.isEmpty() ? -1 : m_frames.size(); }

void GifEffect::setImageType(GifEffect::ImageType imageType)
{
    if (imageType == m_imageType)
        return;
    m_imageType = imageType;
    emit imageTypeChanged(imageType);
}

void GifEffect::requestFilename()
{
    const QString fileName = UserPrompts::instance()->getOpenFileName(
        nullptr, tr("Image"), QString(),
        tr("All files (*.*);;Gif image (*.gif);;PNG image (*.png);;JPEG image (*.jpeg;*.jpg;*.jpe);;BMP image "
           "(*.bmp);;TGA image (*.tga)"));
    // An empty name means the dialog was cancelled.
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    loadFile(fileName);
}

bool GifEffect::loadFile(const QString& fileName)
{
    // Judged by QMimeDatabase, not by the dialog's filter, which also lets through all files.
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(fileName);
    ImageType type = StaticImage;
    if (mime.inherits(QStringLiteral("image/gif"))) {
        type = DynamicImage;
    } else if (!mime.inherits(QStringLiteral("image/png")) && !mime.inherits(QStringLiteral("image/jpeg"))
               && !mime.inherits(QStringLiteral("image/bmp")) && !mime.inherits(QStringLiteral("image/x-tga"))) {
        UserPrompts::instance()->critical(nullptr, tr("Error"), tr("Unsupported file format"), UserPrompts::Ok,
                                          UserPrompts::Ok);
        return false;
    }
    // The size and frame count are read before anything is decoded.
    QString error;
    if (!MatrixEffect::checkPictureFile(fileName, &error)) {
        UserPrompts::instance()->critical(nullptr, tr("Error"), error, UserPrompts::Ok, UserPrompts::Ok);
        return false;
    }
    setImageType(type);
    setFile(fileName);
    m_player->play();
    // Reached only when all checks passed, so a rejected file leaves the former name, picture and
    // type in place.
    m_loadedFile = fileName;
    emit fileLoaded(fileName);
    return true;
}

// Does no format check of its own. A missing file keeps the former still picture, but the
// intervals are already cleared, so an animation then answers 0.
void GifEffect::setFile(QString filename)
{
    m_frameIntervals.clear();
    if (!QFileInfo::exists(filename))
        return;
    if (m_imageType != DynamicImage) {
        m_movieFile.clear();
        m_frames.clear();
        m_fileName = filename;
        m_image = QImage(filename);
        // A still picture has no length of its own; the former animation's must go.
        m_length = -1;
        return;
    }
    m_movieFile = filename;
    m_frames.clear();
    // The reader's own delays: QMovie shortens each by the time it took to decode the frame.
    QImageReader reader(filename);
    int sum = 0;
    // imageCount() can be 0 or negative when the count is unknown or reading fails; the loop is
    // then skipped and the length is 0.
    const int frames = std::max(0, reader.imageCount());
    for (int i = 0; i < frames; ++i) {
        const QImage frame = reader.read();
        // A frame that can't be decoded ends the loading, and the frames before it stay usable.
        if (frame.isNull())
            break;
        const int delay = std::max(0, reader.nextImageDelay());
        // Intervals are half-open milliseconds and share their index with m_frames: delays of 100
        // and 50 give {0, 100} and {100, 150} and a length of 150. A frame with delay 0 gets an
        // empty interval that no time falls into.
        m_frameIntervals.append({sum, sum + delay});
        m_frames.append(frame.convertToFormat(QImage::Format_ARGB32));
        sum += delay;
    }
    m_length = sum;
}

int GifEffect::pixelValue(QRgb pixel, ChannelItem::channel_type_enum type)
{
    switch (type) {
    case ChannelItem::ColorRed: return qRed(pixel);
    case ChannelItem::ColorGreen: return qGreen(pixel);
    case ChannelItem::ColorBlue: return qBlue(pixel);
    case ChannelItem::Switch: return 0;
    // Other channels follow the brightness as qGray() weighs it, so pure red gives 87, not 255.
    default: return qGray(pixel);
    }
}

int GifEffect::getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const
{
    // Checked before the channel settings, so a media channel gets 0 even if its group has a fixed
    // value.
    if (ChannelItem::isMedia(type))
        return 0;
    int fixed = 0;
    if (!m_channelSettings.isChannelEnabled(type, fixed))
        return fixed;
    // Written as a negated range test so that NaN coordinates, for which every comparison is
    // false, also give 0.
    if (!(x >= 0 && x <= 1 && y >= 0 && y <= 1))
        return 0;
    const QImage* image = &m_image;
    // Without a loaded animation the still picture is used, whatever the image type says.
    if (m_imageType == DynamicImage && !m_movieFile.isEmpty()) {
        // t is in seconds. With delays of 100 and 50, t = 0.125 is 125 ms and finds the second
        // frame.
        const int ms = int(t * 1000.0f);
        int frame = -1;
        for (int i = 0; i < m_frameIntervals.size(); ++i) {
            if (m_frameIntervals.at(i).first <= ms && ms < m_frameIntervals.at(i).second) {
                frame = i;
                break;
            }
        }
        // The very end of the animation shows its last frame.
        if (frame < 0 && !m_frameIntervals.isEmpty() && ms >= m_frameIntervals.last().second)
            frame = m_frameIntervals.size() - 1;
        // Still -1 for a negative time or when no frame was decoded.
        if (frame < 0 || frame >= m_frames.size())
            return 0;
        // Points at the stored frame, so no image is copied for a single pixel.
        image = &m_frames.at(frame);
    }
    if (image->isNull())
        return 0;
    // Sampled as the saved content is: truncated, the right and bottom edges on the last pixel.
    return pixelValue(image->pixel(MatrixEffect::cellAt(image->size(), x, y)), type);
}

void GifEffect::slotCreateProgram()
{
    if (m_imageType == DynamicImage)
        createDynamicProgram();
    else
        createStaticProgram();
}

void GifEffect::slotCreateMovie() { createMovie(); }

void GifEffect::createStaticProgram()
{
    // Nothing loaded, nothing to make.
    if (m_image.isNull())
        return;
    // The worker is made from the file path, not from m_image, so the file must still be there.
    runWorker(MatrixEffect::fromImage(m_fileName, false), false);
}

void GifEffect::createDynamicProgram()
{
    if (m_movieFile.isEmpty())
        return;
    runWorker(MatrixEffect::fromGif(m_movieFile, false), false);
}

void GifEffect::createMovie()
{
    // A show needs an animation; with only a still picture loaded nothing happens.
    if (m_movieFile.isEmpty())
        return;
    runWorker(MatrixEffect::fromGif(m_movieFile, true), true);
}

void GifEffect::runWorker(std::unique_ptr<MatrixEffect> worker, bool show)
{
    // Kept as a member, so the worker outlives this call until the next run replaces and deletes
    // it.
    m_matrixEffect = std::move(worker);
    m_matrixEffect->setUndoStack(m_undoStack);
    m_matrixEffect->setProject(m_project);
    m_matrixEffect->setProjectElements(m_elements);
    // The worker takes over this effect's undo stack, project, elements and rectangle before it
    // creates anything.
    m_matrixEffect->setRect(getRect());
    bool ok = false;
    const QString name = UserPrompts::instance()->getText(nullptr, show ? tr("Show name") : tr("Program name"),
                                                          show ? tr("Show name:") : tr("Program name:"), getName(),
                                                          &ok);
    // Cancelling creates nothing, though the new worker has already replaced the former one. An
    // empty name that was confirmed is passed on as it is.
    if (!ok)
        return;
    if (show)
        m_matrixEffect->createMovie(name);
    else
        m_matrixEffect->createProgram(name);
}
