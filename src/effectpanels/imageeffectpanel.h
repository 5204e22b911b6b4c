#pragma once

#include <QWidget>

class ImageEffect;
class NvButton;
class QCheckBox;
class QLabel;

// The image effect's panel: the file, and "Apply", which asks for a new scene and fills
// it from the picture.
class ImageEffectPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ImageEffectPanel(ImageEffect* effect, QWidget* parent = nullptr);

    QLabel* fileLabel() const { return m_fileLabel; }
    NvButton* fileButton() const { return m_fileButton; }
    NvButton* applyButton() const { return m_applyButton; }

public slots:
    // Asks for the new scene's name and adds it, filled from the picture; false when
    // nothing was made.
    bool createScene();

private slots:
    void showFile(const QString& fileName);

private:
    ImageEffect* m_effect = nullptr;
    NvButton* m_fileButton = nullptr;
    QLabel* m_fileLabel = nullptr;
    QCheckBox* m_alphaBox = nullptr;
    NvButton* m_applyButton = nullptr;
};
