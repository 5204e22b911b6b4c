#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>

class AbstractEffect;
class EffectPlayerWidget;
class QWidget;

// Maps an effect to its parameter panel. The effects compute without widgets; the panel
// of each is made here on first ask and kept until the effect goes.
//
// Each effect is registered once, with its panel: an effect takes the panel of its own
// class, else of its nearest registered base class (a grid effect without a panel of its
// own gets the grid panel), whatever the order of registration. The effects the Effects
// panel offers are registered with registerListedEffect, in the order it lists them.
class EffectPanelFactory : public QObject
{
    Q_OBJECT

public:
    using PanelMaker = QWidget* (*)(AbstractEffect* effect);
    using EffectMaker = AbstractEffect* (*)();

    // The panel of Effect and of the classes derived from it that have none of their own.
    template<class Effect, class Panel>
    static void registerPanel()
    {
        addEntry(Effect::staticMetaObject, &makePanel<Effect, Panel>, nullptr);
    }
    // The same, and the Effects panel offers a new Effect after those registered before.
    template<class Effect, class Panel>
    static void registerListedEffect()
    {
        addEntry(Effect::staticMetaObject, &makePanel<Effect, Panel>, []() -> AbstractEffect* { return new Effect; });
    }
    // One new effect of each listed class, in the Effects panel's order.
    static QList<QSharedPointer<AbstractEffect>> makeListedEffects();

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
    template<class Effect, class Panel>
    static QWidget* makePanel(AbstractEffect* effect)
    {
        return new Panel(static_cast<Effect*>(effect));
    }
    static void addEntry(const QMetaObject& effectClass, PanelMaker panel, EffectMaker effect);
    static QWidget* createPanel(AbstractEffect* effect);
};
