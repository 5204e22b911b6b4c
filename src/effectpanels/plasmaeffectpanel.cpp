/*
 * Builds the editing panel for one plasma effect and keeps the two in step. The constructor
 * creates the widgets, loads the spin boxes from the effect and only then connects them, so from
 * that point an edit goes straight to the matching setter. A gradient takes a longer path: a click
 * on a bar runs its dialog, and accepting the dialog calls a slot that copies the stops to the bar
 * and from the bar to the effect.
 */
#include "effectpanels/plasmaeffectpanel.h"

#include "effectpanels/channelselectorgroupbox.h"
#include "effectpanels/effectplayerwidget.h"
#include "effectpanels/gradienteditdialog.h"
#include "effectpanels/gradienteditwidget.h"
#include "effectpanels/gradientview.h"
#include "effectpanels/monogradienteditdialog.h"
#include "effectpanels/temperaturegradienteditdialog.h"
#include "effects/plasmaeffect.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

// The effect must not be null: its channel settings, values and player are read here without a
// check. Most widgets are created without a parent and are adopted by the panel once their layout
// is attached to it.
PlasmaEffectPanel::PlasmaEffectPanel(PlasmaEffect* effect, QWidget* parent)
    : QWidget(parent)
    , m_effect(effect)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* gradients = new QGridLayout;
    gradients->setContentsMargins(9, 9, 9, 9);
    m_rgbGradientView = new GradientView;
    m_monoGradientView = new GradientView;
    m_ctGradientView = new GradientView;
    m_monoGradientView->setGradientType(AbstractGradient::Mono_GradientType);
    m_ctGradientView->setGradientType(AbstractGradient::Temperature_GradientType);
    // Labels and views are paired by index, so both arrays must keep the same order: index 1 puts
    // "Mono gradient" and m_monoGradientView on row 1. The texts are looked up in PlasmaEffect's
    // translation context, not the panel's.
    const QString labels[3] = {PlasmaEffect::tr("RGB gradient"), PlasmaEffect::tr("Mono gradient"),
                               PlasmaEffect::tr("CT gradient")};
    GradientView* views[3] = {m_rgbGradientView, m_monoGradientView, m_ctGradientView};
    for (int row = 0; row < 3; ++row) {
        gradients->addWidget(new QLabel(labels[row]), row, 0);
        views[row]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        gradients->addWidget(views[row], row, 1);
    }
    gradients->setColumnStretch(0, 1);
    gradients->setColumnStretch(1, 3);

    auto* channels = ChannelSelectorGroupBox::boundTo(effect->channelSettings());

    auto* parameters = new QWidget;
    auto* grid = new QGridLayout(parameters);
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, 1);
    m_speedSpin = new QDoubleSpinBox;
    m_densitySpin = new QDoubleSpinBox;
    m_stretchXSpin = new QDoubleSpinBox;
    m_stretchYSpin = new QDoubleSpinBox;
    m_dynamicSpin = new QSpinBox;
    m_lengthSpin = new QDoubleSpinBox;
    // The other boxes keep Qt's default ranges, 0 to 99.99 for QDoubleSpinBox and 0 to 99 for
    // QSpinBox. This range has to be set before setValue(), which would otherwise cut a length of
    // 150 to 99.99.
    m_lengthSpin->setRange(0.1, 200);

    m_rgbGradientDialog = new GradientEditDialog;
    m_rgbGradientDialog->setWindowTitle(PlasmaEffect::tr("RGB gradient"));
    m_monoGradientDialog = new MonoGradientEditDialog;
    m_monoGradientDialog->setWindowTitle(PlasmaEffect::tr("Mono gradient"));
    m_ctGradientDialog = new TemperatureGradientEditDialog;
    m_ctGradientDialog->setWindowTitle(PlasmaEffect::tr("Temperature gradient"));
    // Each bar copies the stops its dialog starts with, so the two agree before the first click.
    m_rgbGradientView->setGradient(m_rgbGradientDialog->m_gradientEditWidget->getGradientStops());
    m_monoGradientView->setGradient(m_monoGradientDialog->m_gradientEditWidget->getGradientStops());
    m_ctGradientView->setGradient(m_ctGradientDialog->m_gradientEditWidget->getGradientStops());

    // Loaded before the connections below, so a value that a box rounds or clamps is not written
    // back to the effect just by opening the panel.
    m_dynamicSpin->setValue(effect->getDynamic());
    m_densitySpin->setValue(effect->getDensity());
    m_stretchXSpin->setValue(effect->getStretchX());
    m_stretchYSpin->setValue(effect->getStretchY());
    m_speedSpin->setValue(effect->getSpeed());
    m_lengthSpin->setValue(effect->getLengthSeconds());
    m_lengthSpin->setSuffix(QStringLiteral(" s"));

    grid->addWidget(new QLabel(PlasmaEffect::tr("Speed:")), 0, 0);
    grid->addWidget(m_speedSpin, 0, 1);
    grid->addWidget(new QLabel(PlasmaEffect::tr("Density:")), 1, 0);
    grid->addWidget(m_densitySpin, 1, 1);
    grid->addWidget(new QLabel(PlasmaEffect::tr("Stretch X:")), 2, 0);
    grid->addWidget(m_stretchXSpin, 2, 1);
    grid->addWidget(new QLabel(PlasmaEffect::tr("Stretch Y:")), 2, 2);
    grid->addWidget(m_stretchYSpin, 2, 3);
    grid->addWidget(new QLabel(PlasmaEffect::tr("Dynamic:")), 3, 0);
    grid->addWidget(m_dynamicSpin, 3, 1);
    grid->addWidget(new QLabel(PlasmaEffect::tr("Length:")), 4, 0);
    grid->addWidget(m_lengthSpin, 4, 1);

    const auto spinChanged = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    connect(m_speedSpin, spinChanged, effect, &PlasmaEffect::setSpeed);
    connect(m_densitySpin, spinChanged, effect, &PlasmaEffect::setDensity);
    connect(m_stretchXSpin, spinChanged, effect, &PlasmaEffect::setStretchX);
    connect(m_stretchYSpin, spinChanged, effect, &PlasmaEffect::setStretchY);
    connect(m_lengthSpin, spinChanged, effect, &PlasmaEffect::setLength);
    connect(m_dynamicSpin, QOverload<int>::of(&QSpinBox::valueChanged), effect, &PlasmaEffect::setDynamic);
    // exec() keeps the dialog modal until it closes. A cancelled dialog emits no accepted(), so
    // the bar and the effect stay as they were.
    connect(m_rgbGradientView, &GradientView::clicked, m_rgbGradientDialog, &QDialog::exec);
    connect(m_monoGradientView, &GradientView::clicked, m_monoGradientDialog, &QDialog::exec);
    connect(m_ctGradientView, &GradientView::clicked, m_ctGradientDialog, &QDialog::exec);
    connect(m_rgbGradientDialog, &QDialog::accepted, this, &PlasmaEffectPanel::slotRGBGradientChanged);
    connect(m_monoGradientDialog, &QDialog::accepted, this, &PlasmaEffectPanel::slotMonoGradientChanged);
    connect(m_ctGradientDialog, &QDialog::accepted, this, &PlasmaEffectPanel::slotCTGradientChanged);

    m_playerWidget = new EffectPlayerWidget;
    m_playerWidget->setPlayer(effect->getPlayer());
    m_playerWidget->showMovieButton(false);

    layout->addWidget(channels);
    layout->addLayout(gradients);
    layout->addWidget(parameters);
    layout->addWidget(m_playerWidget);
}

PlasmaEffectPanel::~PlasmaEffectPanel()
{
    // The dialogs have no parent, so Qt's cleanup of the panel's children does not reach them and
    // they would leak without these lines.
    delete m_rgbGradientDialog;
    delete m_monoGradientDialog;
    delete m_ctGradientDialog;
}

// The effect gets the stops read back from the bar, not the dialog's own list, so the bar must be
// updated first; the reverse order would send the previous gradient.
void PlasmaEffectPanel::slotRGBGradientChanged()
{
    m_rgbGradientView->setGradient(m_rgbGradientDialog->m_gradientEditWidget->getGradientStops());
    m_effect->setRgbGradient(m_rgbGradientView->stops());
}

void PlasmaEffectPanel::slotMonoGradientChanged()
{
    m_monoGradientView->setGradient(m_monoGradientDialog->m_gradientEditWidget->getGradientStops());
    m_effect->setMonoGradient(m_monoGradientView->stopsMono());
}

// As with the mono gradient, the effect takes stopsMono() here, where the RGB slot uses stops().
void PlasmaEffectPanel::slotCTGradientChanged()
{
    m_ctGradientView->setGradient(m_ctGradientDialog->m_gradientEditWidget->getGradientStops());
    m_effect->setTemperatureGradient(m_ctGradientView->stopsMono());
}
