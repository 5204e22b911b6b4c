#include "effectpanels/effectpanelfactory.h"

#include "effectpanels/chasergeneratowidget.h"
#include "effectpanels/dropseffectpanel.h"
#include "effectpanels/effectplayerwidget.h"
#include "effectpanels/flameeffectpanel.h"
#include "effectpanels/gifeffectpanel.h"
#include "effectpanels/graphicsframeblur.h"
#include "effectpanels/imageeffectpanel.h"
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
#include "effects/matrixmatrixdynamiceffect.h"
#include "effects/metaballseffect.h"
#include "effects/plasmaeffect.h"
#include "effects/projectscenemerger.h"
#include "effects/reverseprogrameffect.h"
#include "effects/risingfallingdynamiceffect.h"
#include "effects/runningtexteffect.h"
#include "effects/sineeffect.h"

#include <QHash>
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

} // namespace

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
    if (auto* e = qobject_cast<SineEffect*>(effect))
        return new SineEffectPanel(e);
    if (auto* e = qobject_cast<PlasmaEffect*>(effect))
        return new PlasmaEffectPanel(e);
    if (auto* e = qobject_cast<RisingFallingDynamicEffect*>(effect))
        return new RisingFallingEffectPanel(e);
    if (auto* e = qobject_cast<FlameMatrixEffect*>(effect))
        return new FlameEffectPanel(e);
    if (auto* e = qobject_cast<DropsEffect*>(effect))
        return new DropsEffectPanel(e);
    if (auto* e = qobject_cast<MetaballsEffect*>(effect))
        return new MetaballsEffectPanel(e);
    if (auto* e = qobject_cast<MatrixMatrixDynamicEffect*>(effect))
        return new MatrixMatrixEffectPanel(e);
    if (auto* e = qobject_cast<RunningTextEffect*>(effect))
        return new RunningTextEffectPanel(e);
    // Any other grid effect: its channels and the player.
    if (auto* e = qobject_cast<MatrixDynamicEffect*>(effect))
        return new MatrixDynamicEffectPanel(e);
    if (auto* e = qobject_cast<GifEffect*>(effect))
        return new GifEffectPanel(e);
    if (auto* e = qobject_cast<ImageEffect*>(effect))
        return new ImageEffectPanel(e);
    if (auto* e = qobject_cast<ChaserGenerator*>(effect))
        return new ChaserGeneratoWidget(e);
    if (auto* e = qobject_cast<ReverseProgramEffect*>(effect))
        return new ReverseProgramEffectWidget(e);
    if (auto* e = qobject_cast<ProjectSceneMerger*>(effect))
        return new ProjectSceneMergerPanel(e);
    return nullptr;
}
