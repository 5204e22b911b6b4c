// The effect registry: each effect gets the panel of its own class or of its nearest
// registered base, whatever the order of registration, and an effect registered once is
// offered by the Effects panel.

#include "effectpanels/dropseffectpanel.h"
#include "effectpanels/effectpanelfactory.h"
#include "effectpanels/effectswidget.h"
#include "effectpanels/imageeffectpanel.h"
#include "effectpanels/matrixdynamiceffectpanel.h"
#include "effects/dropseffect.h"
#include "effects/imageeffect.h"
#include "effects/matrixdynamiceffect.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

namespace {

// A grid effect of its own that the program does not ship.
class RippleGridEffect : public MatrixDynamicEffect
{
    Q_OBJECT

public:
    RippleGridEffect() { setName(QStringLiteral("Ripples")); }
};

class RippleGridPanel : public QLabel
{
    Q_OBJECT

public:
    explicit RippleGridPanel(RippleGridEffect* effect)
        : QLabel(effect->getName())
    {
    }
};

// Grid effects without a panel of their own.
class BareGridEffect : public MatrixDynamicEffect
{
    Q_OBJECT
};

class DenseDropsEffect : public DropsEffect
{
    Q_OBJECT
};

QByteArray panelClassOf(AbstractEffect* effect)
{
    QWidget* panel = EffectPanelFactory::panelFor(effect);
    return panel ? QByteArray(panel->metaObject()->className()) : QByteArray("none");
}

} // namespace

class TestEffectPanelFactory : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScriptedPrompts::install(); }

    void listedEffectsGetTheirOwnPanels()
    {
        // The grid effects among them are not caught by the panel every grid effect shares.
        const QHash<QByteArray, QByteArray> expected{
            {"SineEffect", "SineEffectPanel"},
            {"GifEffect", "GifEffectPanel"},
            {"ReverseProgramEffect", "ReverseProgramEffectWidget"},
            {"ProjectSceneMerger", "ProjectSceneMergerPanel"},
            {"RisingFallingDynamicEffect", "RisingFallingEffectPanel"},
            {"ChaserGenerator", "ChaserGeneratoWidget"},
            {"FlameMatrixEffect", "FlameEffectPanel"},
            {"RunningTextEffect", "RunningTextEffectPanel"},
            {"PlasmaEffect", "PlasmaEffectPanel"},
            {"MatrixMatrixDynamicEffect", "MatrixMatrixEffectPanel"},
            {"DropsEffect", "DropsEffectPanel"},
            {"MetaballsEffect", "MetaballsEffectPanel"},
        };
        const QList<QSharedPointer<AbstractEffect>> effects = EffectPanelFactory::makeListedEffects();
        QCOMPARE(effects.size(), expected.size());
        for (const auto& effect : effects) {
            const QByteArray name = effect->metaObject()->className();
            QVERIFY2(expected.contains(name), name.constData());
            QCOMPARE(panelClassOf(effect.data()), expected.value(name));
        }
    }

    void unregisteredClassesTakeTheNearestBasePanel_data()
    {
        QTest::addColumn<QSharedPointer<AbstractEffect>>("effect");
        QTest::addColumn<QByteArray>("panel");
        QTest::newRow("grid effect") << QSharedPointer<AbstractEffect>(new BareGridEffect)
                                     << QByteArray("MatrixDynamicEffectPanel");
        QTest::newRow("circles of a kind") << QSharedPointer<AbstractEffect>(new DenseDropsEffect)
                                           << QByteArray("DropsEffectPanel");
        QTest::newRow("picture") << QSharedPointer<AbstractEffect>(new ImageEffect) << QByteArray("ImageEffectPanel");
    }

    void unregisteredClassesTakeTheNearestBasePanel()
    {
        QFETCH(QSharedPointer<AbstractEffect>, effect);
        QFETCH(QByteArray, panel);
        QCOMPARE(panelClassOf(effect.data()), panel);
    }

    void aGridEffectRegisteredLastGetsItsOwnPanel()
    {
        RippleGridEffect before;
        QCOMPARE(panelClassOf(&before), QByteArray("MatrixDynamicEffectPanel"));

        EffectPanelFactory::registerListedEffect<RippleGridEffect, RippleGridPanel>();
        RippleGridEffect after;
        auto* panel = EffectPanelFactory::panelFor<RippleGridPanel>(&after);
        QVERIFY(panel);
        QCOMPARE(panel->text(), QStringLiteral("Ripples"));
        // A panel made before stays the effect's own.
        QCOMPARE(panelClassOf(&before), QByteArray("MatrixDynamicEffectPanel"));

        // The one registration is enough for the Effects panel to offer it, last.
        EffectsWidget effects;
        QComboBox* combo = effects.effectsCombo();
        QCOMPARE(combo->itemText(combo->count() - 1), QStringLiteral("Ripples"));
        QCOMPARE(combo->itemText(0), QStringLiteral("Gradient effect"));
        combo->setCurrentIndex(combo->count() - 1);
        QVERIFY(qobject_cast<RippleGridPanel*>(effects.paramsWidget()));
    }
};

NV_TEST_MAIN(TestEffectPanelFactory)
#include "tst_effectpanelfactory.moc"
