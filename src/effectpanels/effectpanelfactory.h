#pragma once

#include <QObject>

class AbstractEffect;
class EffectPlayerWidget;
class QWidget;

// Maps an effect to its parameter panel. The effects compute without widgets; the panel
// of each is made here on first ask and kept until the effect goes.
class EffectPanelFactory : public QObject
{
    Q_OBJECT

public:
    // The effect's panel; nullptr for an effect without one.
    static QWidget* panelFor(AbstractEffect* effect);
    template<class Panel>
    static Panel* panelFor(AbstractEffect* effect)
    {
        return qobject_cast<Panel*>(panelFor(effect));
    }
    // The effect's panel when one was made, else nullptr (none is made).
    static QWidget* madePanelFor(const AbstractEffect* effect);
    // The player controls inside the panel of a dynamic effect.
    static EffectPlayerWidget* playerWidgetFor(AbstractEffect* effect);

private:
    static QWidget* createPanel(AbstractEffect* effect);
};
