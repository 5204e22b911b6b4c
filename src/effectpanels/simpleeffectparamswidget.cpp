/*
 * Lays out the controls of a gradient effect and turns what the user does with them into signals.
 * Zoom, speed, direction and orientation are forwarded from their controls, while the three
 * gradients take a longer path: a click on a bar opens its dialog, and accepting the dialog emits
 * the stops and repaints the bar. The stops live in the dialogs' edit widgets, and the bars are
 * just a display of them. The constructor relies on its order: controls are filled before they are
 * connected, and dialogs exist before the bars take stops from them.
 */
#include "effectpanels/simpleeffectparamswidget.h"

#include "effectpanels/gradienteditdialog.h"
#include "effectpanels/gradienteditwidget.h"
#include "effects/gradientlistmodel.h"
#include "effectpanels/gradientview.h"
#include "effectpanels/monogradienteditdialog.h"
#include "effectpanels/temperaturegradienteditdialog.h"
#include "widgets/labelsliderdefault.h"
#include "widgets/nvcombobox.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Keeps the untranslated text beside the enum value, so the combo box can be given fresh wording
// after a language change.
struct OrientationItem
{
    const char* text;
    AbstractOrientationDynamicEffect::Orientation orientation;
};

// The macro marks the texts for extraction and leaves them as they are; tr() translates them when
// they are used. The order here is the order on screen, and since lookups go by the stored enum
// value, entries can be moved freely.
const OrientationItem kOrientations[] = {
    {QT_TRANSLATE_NOOP("SimpleEffectParamsWidget", "Horizontal"), AbstractOrientationDynamicEffect::Horizontal},
    {QT_TRANSLATE_NOOP("SimpleEffectParamsWidget", "Vertical"), AbstractOrientationDynamicEffect::Vertical},
    {QT_TRANSLATE_NOOP("SimpleEffectParamsWidget", "Circular"), AbstractOrientationDynamicEffect::Circular},
    {QT_TRANSLATE_NOOP("SimpleEffectParamsWidget", "Diagonal /"), AbstractOrientationDynamicEffect::Diagonal1},
    {QT_TRANSLATE_NOOP("SimpleEffectParamsWidget", "Diagonal \\"), AbstractOrientationDynamicEffect::Diagonal2},
    {QT_TRANSLATE_NOOP("SimpleEffectParamsWidget", "Radial"), AbstractOrientationDynamicEffect::Radial},
};

// The vertical policy is fixed, so spare height goes elsewhere in the layout, and the minimum
// height of 15 keeps the bar tall enough to click. The minimum width of 0 lets it shrink with the
// panel.
GradientView* makeBar(QWidget* parent, const char* name)
{
    auto* view = new GradientView(parent);
    view->setObjectName(QLatin1String(name));
    view->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    view->setMinimumSize(0, 15);
    return view;
}
} // namespace

SimpleEffectParamsWidget::SimpleEffectParamsWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SimpleEffectParamsWidget"));
    resize(375, 417);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));

    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    m_orientationLabel = new QLabel(this);
    m_orientationLabel->setObjectName(QStringLiteral("orientationLabel"));
    m_orientationCombo = new NvComboBox(this);
    m_orientationCombo->setObjectName(QStringLiteral("orientationCombo"));
    grid->addWidget(m_orientationLabel, 0, 0);
    grid->addWidget(m_orientationCombo, 0, 1);
    // This spacer takes the spare width in column 2, so the combo box is not stretched. The
    // gradient bars span columns 1 and 2 and so use the full width.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    m_rgbGradientLabel = new QLabel(this);
    m_rgbGradientLabel->setObjectName(QStringLiteral("rgbGradientLabel"));
    m_rgbGradientView = makeBar(this, "rgbGradientView");
    m_monoGradientLabel = new QLabel(this);
    m_monoGradientLabel->setObjectName(QStringLiteral("monoGradientLabel"));
    m_monoGradientView = makeBar(this, "monoGradientView");
    // The type is set before the bar receives any stops further down. The RGB bar gets no such
    // call and keeps the view's initial type.
    m_monoGradientView->setGradientType(AbstractGradient::Mono_GradientType);
    m_ctGradientLabel = new QLabel(this);
    m_ctGradientLabel->setObjectName(QStringLiteral("ctGradientLabel"));
    m_ctGradientView = makeBar(this, "ctGradientView");
    m_ctGradientView->setGradientType(AbstractGradient::Temperature_GradientType);
    grid->addWidget(m_rgbGradientLabel, 1, 0);
    grid->addWidget(m_rgbGradientView, 1, 1, 1, 2);
    grid->addWidget(m_monoGradientLabel, 2, 0);
    grid->addWidget(m_monoGradientView, 2, 1, 1, 2);
    grid->addWidget(m_ctGradientLabel, 3, 0);
    grid->addWidget(m_ctGradientView, 3, 1, 1, 2);
    m_layout->addLayout(grid);

    auto* reverseLayout = new QHBoxLayout;
    reverseLayout->setObjectName(QStringLiteral("reverseLayout"));
    m_reverseBox = new QCheckBox(this);
    m_reverseBox->setObjectName(QStringLiteral("reverseBox"));
    reverseLayout->addWidget(m_reverseBox, 2);
    reverseLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Index 1 is the spacer just added; with the check box at 2, spare width is shared two to one.
    reverseLayout->setStretch(1, 1);
    m_layout->addLayout(reverseLayout);

    m_zoomLabel = new QLabel(this);
    m_zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    m_zoomSlider = new LabelSliderDefault(Qt::Horizontal, this);
    m_zoomSlider->setObjectName(QStringLiteral("zoomSlider"));
    // The whole-number range has the same proportions as the scaled one set below: 10, 100 and
    // 1000 are 0.1, 1.0 and 10.0 times 100.
    m_zoomSlider->setRange(10, 1000);
    m_zoomSlider->setValue(100);
    m_speedLabel = new QLabel(this);
    m_speedLabel->setObjectName(QStringLiteral("speedLabel"));
    m_speedSlider = new LabelSliderDefault(Qt::Horizontal, this);
    m_speedSlider->setObjectName(QStringLiteral("speedSlider"));
    m_speedSlider->setRange(10, 1000);
    m_speedSlider->setValue(100);
    m_layout->addWidget(m_zoomLabel);
    m_layout->addWidget(m_zoomSlider);
    m_layout->addWidget(m_speedLabel);
    m_layout->addWidget(m_speedSlider);
    m_layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Done before the combo box is connected: the first item added moves the current index from -1
    // to 0, which would otherwise send out orientationChanged during construction.
    for (const OrientationItem& item : kOrientations)
        m_orientationCombo->addItem(tr(item.text), QVariant::fromValue(item.orientation));
    m_zoomSlider->setScaledValues(0.1f, 1.0f, 10.0f);
    m_speedSlider->setScaledValues(0.1f, 1.0f, 10.0f);
    retranslate();

    connect(m_zoomSlider, &LabelSliderDefault::scaledValueChanged, this,
            [this](float value) { emit zoomChanged(double(value)); });
    connect(m_speedSlider, &LabelSliderDefault::scaledValueChanged, this,
            [this](float value) { emit speedChanged(double(value)); });
    // clicked comes from the user and not from setChecked, so setReverse can update the box
    // without a reverseChanged going back to the caller. toggled would fire in both cases.
    connect(m_reverseBox, &QAbstractButton::clicked, this, &SimpleEffectParamsWidget::reverseChanged);
    connect(m_orientationCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SimpleEffectParamsWidget::slotOrientationChanged);

    // Each bar starts with the stops its dialog's edit widget holds, which remain in place if no
    // preset is found below.
    m_rgbGradientDialog = new GradientEditDialog(this);
    m_rgbGradientDialog->setWindowTitle(tr("RGB gradient"));
    m_rgbGradientView->setGradient(m_rgbGradientDialog->m_gradientEditWidget->getGradientStops());
    m_monoGradientDialog = new MonoGradientEditDialog(this);
    m_monoGradientDialog->setWindowTitle(tr("Mono gradient"));
    m_monoGradientView->setGradient(m_monoGradientDialog->m_gradientEditWidget->getGradientStops());
    m_ctGradientDialog = new TemperatureGradientEditDialog(this);
    m_ctGradientDialog->setWindowTitle(tr("Temperature gradient"));
    m_ctGradientView->setGradient(m_ctGradientDialog->m_gradientEditWidget->getGradientStops());

    // exec opens the dialog modally. The slots hang on accepted, so a cancelled dialog emits no
    // gradient signal and leaves the bar as it was.
    connect(m_rgbGradientView, &GradientView::clicked, m_rgbGradientDialog, &QDialog::exec);
    connect(m_monoGradientView, &GradientView::clicked, m_monoGradientDialog, &QDialog::exec);
    connect(m_ctGradientView, &GradientView::clicked, m_ctGradientDialog, &QDialog::exec);
    connect(m_rgbGradientDialog, &QDialog::accepted, this, &SimpleEffectParamsWidget::slotRGBGradientChanged);
    connect(m_monoGradientDialog, &QDialog::accepted, this, &SimpleEffectParamsWidget::slotMonoGradientChanged);
    connect(m_ctGradientDialog, &QDialog::accepted, this, &SimpleEffectParamsWidget::slotCTGradientChanged);

    const auto presets = GradientListModel::getInstance()->gradients();
    // The list may be empty or its first entry null; both are ruled out before the preset is read.
    if (!presets.isEmpty() && presets.first()) {
        const GradientStops stops = presets.first()->getGradientStops();
        // The casts give the braced list one element type, without which the loop would not
        // compile. All three editors receive the same stops.
        for (GradientEditDialog* dialog : {m_rgbGradientDialog, static_cast<GradientEditDialog*>(m_monoGradientDialog),
                                           static_cast<GradientEditDialog*>(m_ctGradientDialog)})
            dialog->m_gradientEditWidget->setGradientStops(stops);
        // Read back from the editors instead of reusing the preset, so each bar shows what its own
        // editor holds. No gradient signal is sent here, so a caller that needs the starting stops
        // asks the getters for them.
        m_rgbGradientView->setGradient(m_rgbGradientDialog->m_gradientEditWidget->getGradientStops());
        m_monoGradientView->setGradient(m_monoGradientDialog->m_gradientEditWidget->getGradientStops());
        m_ctGradientView->setGradient(m_ctGradientDialog->m_gradientEditWidget->getGradientStops());
    }
}

SimpleEffectParamsWidget::~SimpleEffectParamsWidget() = default;

// Defined here because turning the pointer into one to the base class needs the full dialog type,
// which the header just forward-declares.
GradientEditDialog* SimpleEffectParamsWidget::monoGradientDialog() const { return m_monoGradientDialog; }

GradientEditDialog* SimpleEffectParamsWidget::ctGradientDialog() const { return m_ctGradientDialog; }

// Covers the fixed texts and runs both at construction and on a language change. The combo box
// items are handled separately, as they need their stored values to be matched.
void SimpleEffectParamsWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    m_orientationLabel->setText(tr("Orientation:"));
    m_rgbGradientLabel->setText(tr("RGB gradient"));
    m_monoGradientLabel->setText(tr("Mono gradient"));
    m_ctGradientLabel->setText(tr("CT gradient"));
    m_reverseBox->setText(tr("Reverse direction"));
    m_zoomLabel->setText(tr("Zoom:"));
    m_speedLabel->setText(tr("Speed:"));
}

void SimpleEffectParamsWidget::changeEvent(QEvent* event)
{
    // The base class sees every change event first, and only a language change goes further.
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    for (const OrientationItem& item : kOrientations) {
        // Changing the text in place keeps the selection and the stored values, whereas clearing
        // and refilling the box would move the current index and emit signals.
        const int index = m_orientationCombo->findData(QVariant::fromValue(item.orientation), Qt::UserRole,
                                                       Qt::MatchExactly);
        if (index >= 0)
            m_orientationCombo->setItemText(index, tr(item.text));
    }
}

void SimpleEffectParamsWidget::setZoom(double zoom) { m_zoomSlider->setScaledValue(float(zoom)); }

void SimpleEffectParamsWidget::setSpeed(double speed) { m_speedSlider->setScaledValue(float(speed)); }

// Searches the stored values for a match and leaves the selection alone if there is none.
// Selecting a different entry emits orientationChanged just as a user's choice does; selecting the
// present one emits nothing.
void SimpleEffectParamsWidget::setOrientation(AbstractOrientationDynamicEffect::Orientation orientation)
{
    for (int i = 0; i < m_orientationCombo->count(); ++i) {
        if (m_orientationCombo->itemData(i).value<AbstractOrientationDynamicEffect::Orientation>() == orientation) {
            m_orientationCombo->setCurrentIndex(i);
            return;
        }
    }
}

void SimpleEffectParamsWidget::setReverse(bool reverse) { m_reverseBox->setChecked(reverse); }

// Reaches the RGB editor alone; the mono and temperature editors keep their own stops.
void SimpleEffectParamsWidget::setGradient(QList<QPair<float, QColor>> stops)
{
    m_rgbGradientDialog->m_gradientEditWidget->setGradientStops(stops);
}

// The widget lands below the expanding spacer that ends the built-in controls, and later additions
// follow in call order.
void SimpleEffectParamsWidget::addWidget(QWidget* widget) { m_layout->addWidget(widget); }

QList<QPair<float, QColor>> SimpleEffectParamsWidget::rgbGradient()
{
    return m_rgbGradientDialog->m_gradientEditWidget->getGradientStops();
}

QList<QPair<float, QColor>> SimpleEffectParamsWidget::monoGradient()
{
    return m_monoGradientDialog->m_gradientEditWidget->getGradientStops();
}

QList<QPair<float, QColor>> SimpleEffectParamsWidget::temperatureGradient()
{
    return m_ctGradientDialog->m_gradientEditWidget->getGradientStops();
}

void SimpleEffectParamsWidget::slotOrientationChanged(int index)
{
    // An index without data, such as -1 for no selection, yields an invalid variant, and the enum
    // value 0 is sent in its place.
    const QVariant data = m_orientationCombo->itemData(index);
    emit orientationChanged(data.isValid() ? data.value<AbstractOrientationDynamicEffect::Orientation>()
                                           : AbstractOrientationDynamicEffect::Orientation(0));
}

void SimpleEffectParamsWidget::slotRGBGradientChanged()
{
    // Read once, so listeners and the bar get the same stops. The signal goes out first, and
    // directly connected listeners have run before the bar is repainted. The mono and temperature
    // slots follow the same pattern.
    const auto stops = rgbGradient();
    emit gradientChanged(stops);
    m_rgbGradientView->setGradient(stops);
}

void SimpleEffectParamsWidget::slotMonoGradientChanged()
{
    const auto stops = monoGradient();
    emit monoGradientChanged(stops);
    m_monoGradientView->setGradient(stops);
}

void SimpleEffectParamsWidget::slotCTGradientChanged()
{
    const auto stops = temperatureGradient();
    emit temperatureGradientChanged(stops);
    m_ctGradientView->setGradient(stops);
}
