#pragma once

#include "effects/abstracteffect.h"
#include "effects/matrixeffectstep.h"

#include <QList>
#include <QPixmap>

#include <memory>

// Turns a still picture or every frame of an animation into matrix steps and lays them
// over the effect rectangle to make a program, a stream show or a scene. A worker: no
// player, no panel.
class MatrixEffect : public AbstractEffect
{
    Q_OBJECT

public:
    // Pictures and animations larger than these are refused before they are decoded.
    static constexpr qint64 kMaxPixels = qint64(4096) * 4096;
    static constexpr int kMaxFrames = 2000;
    static constexpr qint64 kMaxFramePixels = qint64(64) * 1024 * 1024;

    explicit MatrixEffect(QObject* parent = nullptr);
    ~MatrixEffect() override;

    // Built anew from a file; an unreadable or refused file gives no steps.
    static std::unique_ptr<MatrixEffect> fromImage(const QString& fileName, bool blur);
    static std::unique_ptr<MatrixEffect> fromGif(const QString& fileName, bool blur);
    static void generateMatrixStep(MatrixEffectStep& step, const QImage& image);
    // Whether a picture file may be decoded; else a message for the user in error.
    static bool checkPictureFile(const QString& fileName, QString* error);

    QPixmap getPixmap() const override { return m_pixmap; }
    QList<MatrixEffectStep> steps() const { return m_steps; }
    void addStep(MatrixEffectStep step) { m_steps.append(step); }
    void setRefProjectScene(QSharedPointer<ProjectScene> scene) { m_refScene = scene; }

    void createProgram(QString name);
    void createMovie(const QString& name);
    void createScene(int index, QString name);
    // The cell of a grid of `size` under a normalised point, as saved content samples it:
    // truncated, the right and bottom edges in the last column and row.
    static QPoint cellAt(QSize size, float u, float v);
    // The value a step gives a channel type at a normalised point, -1 for none.
    static int sampleValue(const MatrixEffectStep& step, float u, float v, ChannelItem::channel_type_enum type);

private:
    void sampleStep(const MatrixEffectStep& step, const QList<QSharedPointer<ProjectElement>>& elements,
                    const QSharedPointer<ProjectScene>& scene) const;
    QSharedPointer<ProjectScene> newScene() const;

    QList<MatrixEffectStep> m_steps;
    QSharedPointer<ProjectScene> m_refScene;
    QPixmap m_pixmap;
};
