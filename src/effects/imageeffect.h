#pragma once

#include "effects/abstractdynamiceffect.h"

#include <QImage>

#include <memory>

class MatrixEffect;
class ProjectScene;

// Lays a still picture over the effect rectangle: each element takes the red, green and
// blue of the pixel at its place, and the picture can fill a new scene.
class ImageEffect : public AbstractDynamicEffect
{
    Q_OBJECT

public:
    explicit ImageEffect(QObject* parent = nullptr);
    ~ImageEffect() override;

    int getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const override;
    using AbstractDynamicEffect::getValue;

    QImage image() const { return m_image; }
    QString fileName() const { return m_fileName; }

public slots:
    // Asks for a picture and loads it; false when cancelled or refused.
    bool requestFilename();
    // Loads a picture; a file that is no readable picture, or too large, is refused with a
    // message and the former picture stays.
    bool setFile(QString filename);
    // Fills a new scene, named and made by the caller, from the picture and adds it;
    // false when nothing was made.
    bool createScene(const QSharedPointer<ProjectScene>& scene);

signals:
    void fileLoaded(const QString& fileName);

private:
    std::unique_ptr<MatrixEffect> m_matrixEffect;
    QImage m_image;
    QString m_fileName;
};
