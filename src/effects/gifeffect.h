#pragma once

#include "effects/abstractdynamiceffect.h"

#include <QImage>
#include <QPair>

#include <memory>

class MatrixEffect;

// Lays a still picture or an animated GIF over the plan: each element takes the colour
// of the pixel under it; the picture becomes a program or, for an animation, a show.
class GifEffect : public AbstractDynamicEffect
{
    Q_OBJECT
    Q_PROPERTY(ImageType imageType READ imageType WRITE setImageType NOTIFY imageTypeChanged)

public:
    enum ImageType { StaticImage = 0, DynamicImage = 1 };
    Q_ENUM(ImageType)

    explicit GifEffect(QObject* parent = nullptr);
    ~GifEffect() override;

    QPixmap getPixmap() const override { return AbstractEffect::getPixmap(); }
    int getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const override;
    using AbstractDynamicEffect::getValue;
    float getLength() const override { return float(m_length) / 1000.0f; }
    int recommendedSteps() const override;
    ImageType imageType() const { return m_imageType; }
    // The picture file last loaded, empty before.
    QString getLoadedFile() const { return m_loadedFile; }
    QList<QPair<int, int>> frameIntervals() const { return m_frameIntervals; }

    void createStaticProgram();
    void createDynamicProgram();
    void createMovie();
    // Loads a picture file chosen elsewhere, as the File button does; false when refused.
    bool loadFile(const QString& fileName);

public slots:
    void setImageType(GifEffect::ImageType imageType);
    // Asks for a picture file through the prompts and loads it.
    void requestFilename();

signals:
    void imageTypeChanged(GifEffect::ImageType imageType);
    void fileLoaded(const QString& fileName);

protected slots:
    void slotCreateProgram() override;
    virtual void slotCreateMovie();

private slots:
    void setFile(QString filename);

private:
    // The pixel's value for a channel type.
    static int pixelValue(QRgb pixel, ChannelItem::channel_type_enum type);
    void runWorker(std::unique_ptr<MatrixEffect> worker, bool show);

    QString m_fileName;
    // The animation shown, empty for a still picture.
    QString m_movieFile;
    QImage m_image;
    QList<QPair<int, int>> m_frameIntervals;
    int m_length = -1;
    std::unique_ptr<MatrixEffect> m_matrixEffect;
    QString m_loadedFile;
    ImageType m_imageType = DynamicImage;
    // Frames of the animation as images, decoded once on loading.
    QList<QImage> m_frames;
};
