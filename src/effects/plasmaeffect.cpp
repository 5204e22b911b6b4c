#include "effects/plasmaeffect.h"

#include "core/clock.h"
#include "core/randomsource.h"
#include "effects/channelselectorgroupbox.h"
#include "effects/channelselectorwidget.h"
#include "effects/dynamiceffectplayer.h"
#include "effects/effectplayerwidget.h"
#include "effects/gradienteditdialog.h"
#include "effects/gradienteditwidget.h"
#include "effects/gradientview.h"
#include "effects/monogradienteditdialog.h"
#include "effects/temperaturegradienteditdialog.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

PlasmaEffect::PlasmaEffect(QObject* parent)
    : AbstractDynamicEffect(parent)
{
    setName(tr("Plasma"));
    m_paramsWidget = new QWidget;
    auto* layout = new QVBoxLayout(m_paramsWidget);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* gradients = new QGridLayout;
    gradients->setContentsMargins(9, 9, 9, 9);
    m_rgbGradientView = new GradientView;
    m_monoGradientView = new GradientView;
    m_ctGradientView = new GradientView;
    m_monoGradientView->setGradientType(AbstractGradient::Mono_GradientType);
    m_ctGradientView->setGradientType(AbstractGradient::Temperature_GradientType);
    const QString labels[3] = {tr("RGB gradient"), tr("Mono gradient"), tr("CT gradient")};
    GradientView* views[3] = {m_rgbGradientView, m_monoGradientView, m_ctGradientView};
    for (int row = 0; row < 3; ++row) {
        gradients->addWidget(new QLabel(labels[row]), row, 0);
        views[row]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        gradients->addWidget(views[row], row, 1);
    }
    gradients->setColumnStretch(0, 1);
    gradients->setColumnStretch(1, 3);

    auto* channels = ChannelSelectorGroupBox::boundTo(m_channelSettings);

    m_parametersPanel = new QWidget;
    auto* grid = new QGridLayout(m_parametersPanel);
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, 1);
    m_speedSpin = new QDoubleSpinBox;
    m_densitySpin = new QDoubleSpinBox;
    m_stretchXSpin = new QDoubleSpinBox;
    m_stretchYSpin = new QDoubleSpinBox;
    m_dynamicSpin = new QSpinBox;
    m_lengthSpin = new QDoubleSpinBox;
    m_lengthSpin->setRange(0.1, 200);

    m_rgbGradientDialog = new GradientEditDialog;
    m_rgbGradientDialog->setWindowTitle(tr("RGB gradient"));
    m_monoGradientDialog = new MonoGradientEditDialog;
    m_monoGradientDialog->setWindowTitle(tr("Mono gradient"));
    m_ctGradientDialog = new TemperatureGradientEditDialog;
    m_ctGradientDialog->setWindowTitle(tr("Temperature gradient"));
    m_rgbGradientView->setGradient(m_rgbGradientDialog->m_gradientEditWidget->getGradientStops());
    m_monoGradientView->setGradient(m_monoGradientDialog->m_gradientEditWidget->getGradientStops());
    m_ctGradientView->setGradient(m_ctGradientDialog->m_gradientEditWidget->getGradientStops());

    m_dynamicSpin->setValue(20);
    m_densitySpin->setValue(1);
    m_stretchXSpin->setValue(5);
    m_stretchYSpin->setValue(5);
    m_speedSpin->setValue(1);
    m_lengthSpin->setValue(20);
    m_lengthSpin->setSuffix(QStringLiteral(" s"));

    grid->addWidget(new QLabel(tr("Speed:")), 0, 0);
    grid->addWidget(m_speedSpin, 0, 1);
    grid->addWidget(new QLabel(tr("Density:")), 1, 0);
    grid->addWidget(m_densitySpin, 1, 1);
    grid->addWidget(new QLabel(tr("Stretch X:")), 2, 0);
    grid->addWidget(m_stretchXSpin, 2, 1);
    grid->addWidget(new QLabel(tr("Stretch Y:")), 2, 2);
    grid->addWidget(m_stretchYSpin, 2, 3);
    grid->addWidget(new QLabel(tr("Dynamic:")), 3, 0);
    grid->addWidget(m_dynamicSpin, 3, 1);
    grid->addWidget(new QLabel(tr("Length:")), 4, 0);
    grid->addWidget(m_lengthSpin, 4, 1);

    initNoise();

    connect(m_player, &DynamicEffectPlayer::generateProgram, this, &PlasmaEffect::slotCreateProgram);
    for (QDoubleSpinBox* spin : {m_densitySpin, m_stretchXSpin, m_stretchYSpin, m_speedSpin})
        connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &PlasmaEffect::initNoise);
    connect(m_dynamicSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &PlasmaEffect::initNoise);
    connect(m_rgbGradientView, &GradientView::clicked, m_rgbGradientDialog, &QDialog::exec);
    connect(m_monoGradientView, &GradientView::clicked, m_monoGradientDialog, &QDialog::exec);
    connect(m_ctGradientView, &GradientView::clicked, m_ctGradientDialog, &QDialog::exec);
    connect(m_rgbGradientDialog, &QDialog::accepted, this, &PlasmaEffect::slotRGBGradientChanged);
    connect(m_monoGradientDialog, &QDialog::accepted, this, &PlasmaEffect::slotMonoGradientChanged);
    connect(m_ctGradientDialog, &QDialog::accepted, this, &PlasmaEffect::slotCTGradientChanged);

    m_iconName = QStringLiteral("ef_plasma_n");

    layout->addWidget(channels);
    layout->addLayout(gradients);
    layout->addWidget(m_parametersPanel);
    layout->addWidget(m_player->getPlayerWidget());

    setRgbGradient(m_rgbGradientView->stops());
    setMonoGradient(m_monoGradientView->stopsMono());
    setTemperatureGradient(m_ctGradientView->stopsMono());
    m_player->getPlayerWidget()->showMovieButton(false);
}

PlasmaEffect::~PlasmaEffect()
{
    delete m_rgbGradientDialog;
    delete m_monoGradientDialog;
    delete m_ctGradientDialog;
    if (m_paramsWidget && !m_paramsWidget->parent())
        delete m_paramsWidget;
}

QWidget* PlasmaEffect::getParamsWidget() { return m_paramsWidget; }

float PlasmaEffect::getLength() const { return float(m_lengthSpin->value()); }

int PlasmaEffect::recommendedSteps() const { return int(m_lengthSpin->value() * 10); }

void PlasmaEffect::initNoise()
{
    // Restarted from the whole seconds of the clock: draws within one second repeat.
    RandomSource* random = RandomSource::instance();
    random->seed(quint32(Clock::instance()->currentDateTimeUtc().toSecsSinceEpoch()));
    m_noiseValid = false;
    m_amplitudes.clear();
    m_xFrequencies.clear();
    m_yFrequencies.clear();
    m_timeFrequencies.clear();
    m_phases.clear();
    const auto draw = [random](double scale) { return float(random->bounded(32768) * scale / 32767.0); };
    const int components = m_dynamicSpin->value();
    for (int i = 0; i < components; ++i) {
        m_amplitudes.append(draw(m_densitySpin->value()));
        m_xFrequencies.append(draw(m_stretchXSpin->value()));
        m_yFrequencies.append(draw(m_stretchYSpin->value()));
        m_timeFrequencies.append(draw(m_speedSpin->value()));
        m_phases.append(draw(2 * M_PI));
    }
}

float PlasmaEffect::noise(float x, float y, float t) const
{
    if (m_amplitudes.isEmpty())
        return 0.5f;
    float s = 0;
    for (int i = 0; i < m_amplitudes.size(); ++i)
        s += m_amplitudes.at(i)
             * std::sin(m_xFrequencies.at(i) * x + m_yFrequencies.at(i) * y + m_timeFrequencies.at(i) * t
                        + m_phases.at(i));
    return EffectStops::fold(0.5f * (s + 1));
}

int PlasmaEffect::monoGradientValue(float x, const EffectStops::ValueStops& stops) const
{
    if (stops.isEmpty())
        return 0;
    if (x <= stops.first().first)
        return stops.first().second;
    if (x >= stops.last().first)
        return stops.last().second;
    int i = 1;
    while (i < stops.size() - 1 && !(stops.at(i).first > x))
        ++i;
    const auto& lo = stops.at(i - 1);
    const auto& hi = stops.at(i);
    if (hi.first == lo.first)
        return lo.second;
    const double f = double(x - lo.first) / double(hi.first - lo.first);
    return int(std::floor(hi.second * f + lo.second * (1 - f) + 0.5));
}

int PlasmaEffect::getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const
{
    if (ChannelItem::isMedia(type))
        return 0;
    int fixed = 0;
    if (!m_channelSettings.isChannelEnabled(type, fixed))
        return fixed;
    if (!m_noiseValid || x != m_lastX || y != m_lastY || t != m_lastT) {
        m_lastNoise = noise(x, y, t);
        m_lastX = x;
        m_lastY = y;
        m_lastT = t;
        m_noiseValid = true;
    }
    const float n = m_lastNoise;
    EffectStops::ValueStops scratch;
    const EffectStops::ValueStops* s = &m_stops.colourSorted(type, scratch);
    if (s->size() == 1)
        return s->first().second;
    if (s->size() >= 2)
        return EffectStops::ringValue(*s, EffectStops::fold(n), true);
    if (type == ChannelItem::Dimmer)
        return 255;
    if (type == ChannelItem::WhiteBalance)
        return monoGradientValue(n, m_stops.temperatureStops());
    return monoGradientValue(n, m_stops.monoStops());
}

QList<QPair<float, QColor>> PlasmaEffect::toList(const QGradientStops& stops)
{
    QList<QPair<float, QColor>> list;
    for (const QGradientStop& stop : stops)
        list.append({float(stop.first), stop.second});
    return list;
}

void PlasmaEffect::setRgbGradient(QGradientStops stops) { setRgbGradient(toList(stops)); }

void PlasmaEffect::setRgbGradient(QList<QPair<float, QColor>> stops) { m_stops.setColours(stops); }

void PlasmaEffect::setMonoGradient(QGradientStops stops) { m_stops.setMono(toList(stops)); }

void PlasmaEffect::setTemperatureGradient(QGradientStops stops) { m_stops.setTemperature(toList(stops)); }

void PlasmaEffect::setColorStop(float pos, QColor color) { m_stops.addColour(pos, color); }

void PlasmaEffect::setGradientStop(ChannelItem::channel_type_enum channel, float pos, int value)
{
    m_stops.addEntry(channel, pos, value);
}

void PlasmaEffect::slotRGBGradientChanged()
{
    const auto stops = m_rgbGradientDialog->m_gradientEditWidget->getGradientStops();
    emit gradientChanged(stops);
    m_rgbGradientView->setGradient(stops);
    setRgbGradient(m_rgbGradientView->stops());
}

void PlasmaEffect::slotMonoGradientChanged()
{
    const auto stops = m_monoGradientDialog->m_gradientEditWidget->getGradientStops();
    emit monoGradientChanged(stops);
    m_monoGradientView->setGradient(stops);
    setMonoGradient(m_monoGradientView->stopsMono());
}

void PlasmaEffect::slotCTGradientChanged()
{
    const auto stops = m_ctGradientDialog->m_gradientEditWidget->getGradientStops();
    emit temperatureGradientChanged(stops);
    m_ctGradientView->setGradient(stops);
    setTemperatureGradient(m_ctGradientView->stopsMono());
}
