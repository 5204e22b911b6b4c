/*
 * Reads a still picture or the frames of an animation into matrix steps, then samples those steps
 * at the positions of the effect's elements to fill scenes. The static builders check the file
 * first, and each decoded picture passes through generateMatrixStep() before it is appended.
 * Program, stream show and single scene share sampleStep(), which writes channel values into the
 * scene it is handed. The steps, and a reference scene if one is wanted, must be set before a
 * create method runs; project changes then go through the undo stack inside one macro.
 */
#include "effects/matrixeffect.h"

#include "effects/frameblur.h"

#include "model/hardware/projectelement.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectlistcommands.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/universechannels.h"

#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <QSet>
#include <QUndoStack>

#include <algorithm>
#include <cstring>

MatrixEffect::MatrixEffect(QObject* parent)
    : AbstractEffect(parent)
{
}

MatrixEffect::~MatrixEffect() = default;

// Decides from the size and frame count the reader reports, without decoding a picture. A file
// whose size is not reported is refused as well, since its cost could not be bounded. error may be
// null and is left alone on success.
bool MatrixEffect::checkPictureFile(const QString& fileName, QString* error)
{
    QImageReader reader(fileName);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid()) {
        if (error)
            *error = tr("The file %1 is no picture that can be read.").arg(fileName);
        return false;
    }
    const qint64 pixels = qint64(size.width()) * size.height();
    // imageCount() is 0 for formats without animation support, yet such a file still costs one
    // picture.
    const int frames = std::max(1, reader.imageCount());
    // The order matters: once the first two tests pass, the product is at most 16777216 x 2000 and
    // fits 64 bits. An animation of 4096 x 4096 may have 4 frames, exactly 67108864 pixels; a
    // fifth is refused.
    if (pixels > kMaxPixels || frames > kMaxFrames || pixels * frames > kMaxFramePixels) {
        if (error)
            *error = tr("The picture %1 is too large: %2 x %3 pixels in %4 frames. At most %5 pixels per frame, "
                        "%6 frames and %7 pixels in all frames are allowed.")
                         .arg(fileName)
                         .arg(size.width())
                         .arg(size.height())
                         .arg(frames)
                         .arg(kMaxPixels)
                         .arg(kMaxFrames)
                         .arg(kMaxFramePixels);
        return false;
    }
    return true;
}

// Replaces seven tables of the step, all as large as the picture. The step's times are not
// touched, so the callers set them.
void MatrixEffect::generateMatrixStep(MatrixEffectStep& step, const QImage& picture)
{
    // The fixed 32-bit format is what allows each scan line to be read as QRgb below, whatever
    // format the file had.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QSize size = image.size();
    QVector<quint8> red(size.width() * size.height());
    QVector<quint8> green(red.size());
    QVector<quint8> blue(red.size());
    QVector<quint8> grey(red.size());
    for (int y = 0; y < size.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QRgb pixel = line[x];
            const int at = y * size.width() + x;
            red[at] = quint8(qRed(pixel));
            green[at] = quint8(qGreen(pixel));
            blue[at] = quint8(qBlue(pixel));
            // qGray() weighs red, green and blue 11:16:5 out of 32, so pure red of 255 gives 2805
            // / 32 = 87.
            grey[at] = quint8(qGray(pixel));
        }
    }
    step.setTable(ChannelItem::ColorRed, size, red);
    step.setTable(ChannelItem::ColorGreen, size, green);
    step.setTable(ChannelItem::ColorBlue, size, blue);
    // These four types all take the grey values. QVector shares its data implicitly, so passing it
    // four times copies no pixels.
    for (ChannelItem::channel_type_enum type :
         {ChannelItem::ColorNW, ChannelItem::ColorWW, ChannelItem::ColorCW, ChannelItem::Brightness})
        step.setTable(type, size, grey);
}

// Callers get an object even when the file is refused, so failure shows as an empty steps() list
// and not as null. A picture that loads becomes a single step of 100 ms.
std::unique_ptr<MatrixEffect> MatrixEffect::fromImage(const QString& fileName, bool)
{
    auto effect = std::make_unique<MatrixEffect>();
    if (!checkPictureFile(fileName, nullptr))
        return effect;
    const QImage image(fileName);
    if (image.isNull())
        return effect;
    effect->m_pixmap = QPixmap::fromImage(image);
    MatrixEffectStep step;
    step.switchInTime = QTime(0, 0);
    step.stepTime = QTime(0, 0).addMSecs(100);
    generateMatrixStep(step, image);
    effect->addStep(step);
    return effect;
}

std::unique_ptr<MatrixEffect> MatrixEffect::fromGif(const QString& fileName, bool blur)
{
    auto effect = std::make_unique<MatrixEffect>();
    if (!checkPictureFile(fileName, nullptr))
        return effect;
    // Frames and delays straight from the reader: QMovie shortens each delay by the time it
    // took to decode the frame, which would make the step times depend on the machine's load.
    QImageReader reader(fileName);
    const std::unique_ptr<FrameBlur> frameBlur = blur ? FrameBlur::create() : nullptr;
    const int frames = std::max(0, reader.imageCount());
    for (int i = 0; i < frames; ++i) {
        const QImage frame = reader.read();
        // A frame that cannot be decoded ends the loop; the steps made from earlier frames are
        // kept.
        if (frame.isNull())
            break;
        const QPixmap pixmap = QPixmap::fromImage(frame);
        QImage image;
        if (frameBlur) {
            image = frameBlur->blur(frame);
        } else {
            image = QImage(pixmap.size(), QImage::Format_RGB32);
            // Parts of the frame that are transparent read as black, not as old memory.
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.drawPixmap(0, 0, pixmap);
        }
        // getPixmap() shows the first frame as decoded, even when the steps are made from blurred
        // images.
        if (i == 0)
            effect->m_pixmap = pixmap;
        MatrixEffectStep step;
        step.switchInTime = QTime(0, 0);
        // Asked after read(), so the delay is that of the frame just decoded. A negative answer
        // becomes 0.
        step.stepTime = QTime(0, 0).addMSecs(std::max(0, reader.nextImageDelay()));
        generateMatrixStep(step, image);
        effect->addStep(step);
    }
    return effect;
}

// With 20 columns, u = 0.5 gives column 10, and u = 1 gives 20, which is brought back to 19.
// Nothing bounds the result from below, so the point must not be negative and the size must not be
// empty.
QPoint MatrixEffect::cellAt(QSize size, float u, float v)
{
    return {std::min(int(float(size.width()) * u), size.width() - 1),
            std::min(int(float(size.height()) * v), size.height() - 1)};
}

int MatrixEffect::sampleValue(const MatrixEffectStep& step, float u, float v, ChannelItem::channel_type_enum type)
{
    const QSize size = step.getMatrixSize(type);
    if (size.isEmpty())
        return -1;
    const QPoint cell = cellAt(size, u, v);
    return step.getValue(cell.x(), cell.y(), type);
}

void MatrixEffect::sampleStep(const MatrixEffectStep& step, const QList<QSharedPointer<ProjectElement>>& elements,
                              const QSharedPointer<ProjectScene>& scene) const
{
    const QRectF rect = getRect();
    // Holds back the scene's signals while channels are set one by one. The blocker ends with this
    // method, so callers that hand the scene to the project call notifyBigChange() afterwards.
    const QSignalBlocker blocker(scene.data());
    for (const auto& element : elements) {
        // An element at x = 150 in a rectangle that starts at 100 and is 200 wide gets u = 0.25.
        const float u = float((element->getPosition().x() - rect.x()) / rect.width());
        const float v = float((element->getPosition().y() - rect.y()) / rect.height());
        // Written as a negated test so that NaN, which a rectangle of no width or height can
        // produce, is skipped too. Points on the edges count as inside.
        if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1))
            continue;
        for (int c = 0; c < element->getChannelCount(); ++c) {
            const auto channel = element->getChannelAt(c);
            if (!channel)
                continue;
            const int value = sampleValue(step, u, v, channel->getType());
            // -1 means the step has no table for this channel type; the scene then keeps what it
            // held, such as a value from the reference scene.
            if (value != -1)
                channel->setValue(value, scene);
        }
    }
}

// Gives a separate scene on each call, so that steps do not overwrite each other's values. With a
// reference scene the effect is laid over a copy of it, and the reference itself stays unchanged.
QSharedPointer<ProjectScene> MatrixEffect::newScene() const
{
    return m_refScene ? QSharedPointer<ProjectScene>(new ProjectScene(*m_refScene))
                      : QSharedPointer<ProjectScene>(new ProjectScene);
}

// Makes one scene and one program step per matrix step. The pointers are checked before the macro
// opens, because a return between beginMacro() and endMacro() would leave it open.
void MatrixEffect::createProgram(QString name)
{
    if (!m_project || !m_undoStack)
        return;
    m_undoStack->beginMacro(QStringLiteral("Matrix effect"));
    QSharedPointer<ProjectProgram> program(new ProjectProgram(m_project->getDriverType()));
    program->setName(name);
    m_undoStack->push(new AddProjectProgramCommand(m_project, program, true));
    const auto elements = getEffectElements();
    for (int k = 0; k < m_steps.size(); ++k) {
        const MatrixEffectStep& matrixStep = m_steps.at(k);
        QSharedPointer<ProgramStep> step(new ProgramStep(nullptr));
        const auto scene = newScene();
        scene->setName(program->getName() + tr(" - step %1").arg(k + 1));
        step->setProjectScene(scene);
        // A QTime that was never set is invalid; zero takes its place here and for the hold time.
        step->setSwitchInTime(matrixStep.switchInTime.isValid() ? matrixStep.switchInTime : QTime(0, 0));
        step->setStepTime(matrixStep.stepTime.isValid() ? matrixStep.stepTime : QTime(0, 0));
        sampleStep(matrixStep, elements, scene);
        scene->notifyBigChange();
        m_undoStack->push(new AddProjectSceneCommand(m_project, scene, false));
        program->addStep(step);
    }
    m_undoStack->endMacro();
}

// Lays steps of any length on the fixed frame raster of the driver type. Each frame shows the step
// running at the frame's start time, so a step shorter than a frame can fall between two frames
// and not appear.
void MatrixEffect::createMovie(const QString& name)
{
    if (!m_project || !m_undoStack)
        return;
    m_undoStack->beginMacro(QStringLiteral("Create show form matrix effect"));
    const QString driverType = m_project->getDriverType();
    QSharedPointer<ProjectMovie> show(new ProjectMovie(driverType, true));
    const auto elements = getEffectElements();
    QList<QPair<int, int>> spans;
    int total = 0;
    for (const MatrixEffectStep& step : qAsConst(m_steps)) {
        const int duration = step.stepTime.isValid() ? step.stepTime.msecsSinceStartOfDay() : 0;
        // The end is exclusive: steps of 100 and 50 ms give 0..100 and 100..150, and time 100
        // belongs to the second. A step of no length gets an empty span that matches no time.
        spans.append({total, total + duration});
        total += duration;
    }
    // At least 1 ms, since the length divides the total below.
    const int frameLength = std::max(1, ProjectMovie::getFrameLength(driverType).msecsSinceStartOfDay());
    // Rounded up so that the tail of the last step gets a frame: 150 ms in frames of 40 ms gives
    // 189 / 40 = 4 frames, starting at 0, 40, 80 and 120.
    const int frames = (total + frameLength - 1) / frameLength;
    show->setName(name);
    show->setFramesCount(frames);
    show->allocMemoryForStream(frames);
    // One scratch scene serves all frames and is not added to the project. A channel without a
    // value in the current step keeps the one from the frame before.
    QSharedPointer<ProjectScene> working(new ProjectScene);
    for (int f = 0; f < frames && !m_steps.isEmpty(); ++f) {
        const int t = f * frameLength;
        int index = m_steps.size() - 1;
        for (int k = 0; k < spans.size(); ++k) {
            if (spans.at(k).first <= t && t < spans.at(k).second) {
                index = k;
                break;
            }
        }
        sampleStep(m_steps.at(index), elements, working);
        UniverseChannels* frame = show->streamFrame(f);
        if (!frame)
            continue;
        QSet<int> universes;
        // Addresses come per channel; the set reduces them to universes, so each array is copied
        // once per frame.
        for (const auto& address : working->definedDriversChannels())
            universes.insert(address.first);
        for (int universe : qAsConst(universes)) {
            const unsigned char* from = working->getDriverChannelsArray(universe);
            unsigned char* to = frame->getArray((unsigned char)universe);
            if (from && to)
                std::memcpy(to, from, UniverseChannels::_channelCount);
        }
    }
    // Pushed after the loop, so the project receives a show whose frames are already filled.
    m_undoStack->push(new AddProjectMovieCommand(m_project, show, true));
    m_undoStack->endMacro();
}

void MatrixEffect::createScene(int index, QString name)
{
    if (index < 0 || index >= m_steps.size() || !m_project || !m_undoStack)
        return;
    m_undoStack->beginMacro(QStringLiteral("Matrix effect"));
    const auto elements = getEffectElements();
    QSharedPointer<ProjectScene> scene = newScene();
    // Only a fresh scene takes the given name; a copy of the reference scene is not renamed here.
    if (!m_refScene)
        scene->setName(name);
    sampleStep(m_steps.at(index), elements, scene);
    scene->notifyBigChange();
    m_undoStack->push(new AddProjectSceneCommand(m_project, scene, false));
    m_undoStack->endMacro();
}
