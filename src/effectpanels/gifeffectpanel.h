/*
 * Declares a panel that views a GifEffect it does not store: the effect is used in the constructor
 * and through connections afterwards.
 */
#pragma once

#include <QWidget>

class EffectPlayerWidget;
class GifEffect;
class NvButton;
class QLabel;

// The picture effect's panel: the file, the channels and the player.
class GifEffectPanel : public QWidget
{
    Q_OBJECT

public:
    // The effect must not be null, as the constructor reads from it at once.
    explicit GifEffectPanel(GifEffect* effect, QWidget* parent = nullptr);

    NvButton* fileButton() const { return m_fileButton; }
    QLabel* fileLabel() const { return m_fileLabel; }
    EffectPlayerWidget* playerWidget() const { return m_playerWidget; }

private slots:
    void showFile(const QString& fileName);

private:
    NvButton* m_fileButton = nullptr;
    QLabel* m_fileLabel = nullptr;
    EffectPlayerWidget* m_playerWidget = nullptr;
};
