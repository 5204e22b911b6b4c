#pragma once

#include <QWidget>

class EffectPlayerWidget;
class SimpleEffectParamsWidget;
class SineEffect;

// The gradient effect's panel: the channels, its parameters and the player.
class SineEffectPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SineEffectPanel(SineEffect* effect, QWidget* parent = nullptr);

    SimpleEffectParamsWidget* paramsWidget() const { return m_paramsWidget; }
    EffectPlayerWidget* playerWidget() const { return m_playerWidget; }

private:
    SimpleEffectParamsWidget* m_paramsWidget = nullptr;
    EffectPlayerWidget* m_playerWidget = nullptr;
};
