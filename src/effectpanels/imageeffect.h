#pragma once

#include "effectpanels/abstractdynamiceffect.h"

#include <QImage>

#include <memory>

class MatrixEffect;
class NvButton;
class QCheckBox;
class QLabel;

// Lays a still picture over the effect rectangle: each element takes the red, green and
// blue of the pixel at its place; "Apply" turns the picture into a new scene.
class ImageEffect : public AbstractDynamicEffect
{
    Q_OBJECT

public:
    explicit ImageEffect(QObject* parent = nullptr);
    ~ImageEffect() override;

    QWidget* getParamsWidget() override;
    int getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const override;
    using AbstractDynamicEffect::getValue;

    QImage image() const { return m_image; }
    QString fileName() const { return m_fileName; }
    QLabel* fileLabel() const { return m_fileLabel; }
    NvButton* fileButton() const { return m_fileButton; }
    NvButton* applyButton() const { return m_applyButton; }

public slots:
    // Asks for a picture and loads it; false when cancelled or refused.
    bool requestFilename();
    // Loads a picture; a file that is no readable picture, or too large, is refused with a
    // message and the former picture stays.
    bool setFile(QString filename);
    // Asks for the new scene's name and adds it, filled from the picture; false when
    // nothing was made.
    bool createScene();

private:
    QWidget* m_paramsWidget = nullptr;
    NvButton* m_fileButton = nullptr;
    QLabel* m_fileLabel = nullptr;
    QCheckBox* m_alphaBox = nullptr;
    NvButton* m_applyButton = nullptr;
    std::unique_ptr<MatrixEffect> m_matrixEffect;
    QImage m_image;
    QString m_fileName;
};
