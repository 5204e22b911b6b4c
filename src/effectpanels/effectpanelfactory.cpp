#include "effectpanels/effectpanelfactory.h"

#include "effectpanels/chasergeneratowidget.h"
#include "effectpanels/dropseffectpanel.h"
#include "effectpanels/effectplayerwidget.h"
#include "effectpanels/flameeffectpanel.h"
#include "effectpanels/gifeffectpanel.h"
#include "effectpanels/graphicsframeblur.h"
#include "effectpanels/imageeffectpanel.h"
#include "effectpanels/matrixdynamiceffectpanel.h"
#include "effectpanels/matrixmatrixeffectpanel.h"
#include "effectpanels/metaballseffectpanel.h"
#include "effectpanels/plasmaeffectpanel.h"
#include "effectpanels/projectscenemergerpanel.h"
#include "effectpanels/reverseprogrameffectwidget.h"
#include "effectpanels/risingfallingeffectpanel.h"
#include "effectpanels/runningtexteffectpanel.h"
#include "effectpanels/sineeffectpanel.h"
#include "effects/chasergenerator.h"
#include "effects/dropseffect.h"
#include "effects/flamematrixeffect.h"
#include "effects/gifeffect.h"
#include "effects/imageeffect.h"
#include "effects/matrixdynamiceffect.h"
#include "effects/matrixmatrixdynamiceffect.h"
#include "effects/metaballseffect.h"
#include "effects/plasmaeffect.h"
#include "effects/projectscenemerger.h"
#include "effects/reverseprogrameffect.h"
#include "effects/risingfallingdynamiceffect.h"
#include "effects/runningtexteffect.h"
#include "effects/sineeffect.h"

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QPointer>
#include <QWidget>

namespace {

// Shows made from animations blur their frames the graphics view's way.
const bool s_frameBlurHandedDown = (FrameBlur::setFactory(&GraphicsFrameBlur::make), true);

QHash<const AbstractEffect*, QPointer<QWidget>>& panels()
{
    static QHash<const AbstractEffect*, QPointer<QWidget>> made;
    return made;
}

struct Registry
{
    // By class name: the panel maker of each registered effect class.
    QHash<QByteArray, EffectPanelFactory::PanelMaker> panels;
    // The listed effects' makers, in the Effects panel's order, with their class names.
    QList<QPair<QByteArray, EffectPanelFactory::EffectMaker>> listed;
};

// The effects this program ships, one line each; the panel lists them in this order.
void registerBuiltInEffects()
{
    EffectPanelFactory::registerListedEffect<SineEffect, SineEffectPanel>();
    EffectPanelFactory::registerListedEffect<GifEffect, GifEffectPanel>();
    EffectPanelFactory::registerListedEffect<ReverseProgramEffect, ReverseProgramEffectWidget>();
    EffectPanelFactory::registerListedEffect<ProjectSceneMerger, ProjectSceneMergerPanel>();
    EffectPanelFactory::registerListedEffect<RisingFallingDynamicEffect, RisingFallingEffectPanel>();
    EffectPanelFactory::registerListedEffect<ChaserGenerator, ChaserGeneratoWidget>();
    EffectPanelFactory::registerListedEffect<FlameMatrixEffect, FlameEffectPanel>();
    EffectPanelFactory::registerListedEffect<RunningTextEffect, RunningTextEffectPanel>();
    EffectPanelFactory::registerListedEffect<PlasmaEffect, PlasmaEffectPanel>();
    EffectPanelFactory::registerListedEffect<MatrixMatrixDynamicEffect, MatrixMatrixEffectPanel>();
    EffectPanelFactory::registerListedEffect<DropsEffect, DropsEffectPanel>();
    EffectPanelFactory::registerListedEffect<MetaballsEffect, MetaballsEffectPanel>();
    // Made elsewhere (the picture effects of a show, grid effects without a panel of their own).
    EffectPanelFactory::registerPanel<ImageEffect, ImageEffectPanel>();
    EffectPanelFactory::registerPanel<MatrixDynamicEffect, MatrixDynamicEffectPanel>();
}

Registry& registry()
{
    static Registry entries;
    // The built-ins come first, so that a later registration of one of their classes
    // replaces theirs; registering them comes back here and finds the flag set.
    static bool builtInsRegistered = false;
    if (!builtInsRegistered) {
        builtInsRegistered = true;
        registerBuiltInEffects();
    }
    return entries;
}

} // namespace

void EffectPanelFactory::addEntry(const QMetaObject& effectClass, PanelMaker panel, EffectMaker effect)
{
    Registry& entries = registry();
    const QByteArray name(effectClass.className());
    entries.panels.insert(name, panel);
    for (int i = 0; i < entries.listed.size(); ++i) {
        if (entries.listed.at(i).first == name) {
            entries.listed.removeAt(i);
            break;
        }
    }
    if (effect)
        entries.listed.append(qMakePair(name, effect));
}

QList<QSharedPointer<AbstractEffect>> EffectPanelFactory::makeListedEffects()
{
    QList<QSharedPointer<AbstractEffect>> effects;
    for (const auto& entry : qAsConst(registry().listed))
        effects.append(QSharedPointer<AbstractEffect>(entry.second()));
    return effects;
}

QWidget* EffectPanelFactory::panelFor(AbstractEffect* effect)
{
    if (!effect)
        return nullptr;
    auto& made = panels();
    const auto found = made.constFind(effect);
    if (found != made.constEnd() && found.value())
        return found.value();
    QWidget* panel = createPanel(effect);
    if (!panel)
        return nullptr;
    const bool first = !made.contains(effect);
    made.insert(effect, panel);
    if (first) {
        // The panel reads and writes the effect: it goes with it, wherever it is shown.
        QObject::connect(effect, &QObject::destroyed, [effect]() {
            const QPointer<QWidget> panel = panels().take(effect);
            if (!panel)
                return;
            // The effect is half gone: nothing the panel says while it goes may reach it.
            QObject::disconnect(panel, nullptr, effect, nullptr);
            for (QObject* child : panel->findChildren<QObject*>())
                QObject::disconnect(child, nullptr, effect, nullptr);
            delete panel.data();
        });
    }
    return panel;
}

QWidget* EffectPanelFactory::madePanelFor(const AbstractEffect* effect)
{
    return effect ? panels().value(effect).data() : nullptr;
}

EffectPlayerWidget* EffectPanelFactory::playerWidgetFor(AbstractEffect* effect)
{
    QWidget* panel = panelFor(effect);
    return panel ? panel->findChild<EffectPlayerWidget*>() : nullptr;
}

QWidget* EffectPanelFactory::createPanel(AbstractEffect* effect)
{
    const Registry& entries = registry();
    for (const QMetaObject* meta = effect->metaObject(); meta; meta = meta->superClass()) {
        const PanelMaker make = entries.panels.value(QByteArray(meta->className()));
        if (make)
            return make(effect);
    }
    return nullptr;
}
