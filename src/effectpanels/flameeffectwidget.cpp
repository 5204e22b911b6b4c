/*
 * Lays out the flame editors in a grid and turns their changes into the widget's own signals. The
 * child editors hold the values: getters read them and setters write them, so a change by code and
 * a change by the user take the same path out. Width and height are reported twice, singly and as
 * a joint QSize. The widget knows nothing of the effect; its owner makes the connections and sets
 * the ranges.
 */
#include "effectpanels/flameeffectwidget.h"

#include "widgets/labelsliderdefault.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

FlameEffectWidget::FlameEffectWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FlameEffectWidget"));
    // A starting size; a layout that takes the widget in decides the real one.
    resize(389, 207);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(9, 9, 9, 9);
    // The small builders give each child its parent and its object name. The names are matched
    // exactly, case included, by findChild() and style sheets.
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    const auto spin = [this](const char* name) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QLatin1String(name));
        return s;
    };
    m_widthLabel = label("widthLabel");
    m_heightLabel = label("heightLabel");
    m_stepsLabel = label("stepsLabel");
    m_flameballsCountLabel = label("flameballsCountLabel");
    m_flameballsSizeLabel = label("flameballsSizeLabel");
    m_lengthLabel = label("lengthLabel");
    m_widthSpinBox = spin("widthSpinBox");
    m_heightSpinBox = spin("heightSpinBox");
    m_stepsSpinBox = spin("stepsSpinBox");
    m_flameballsCountSpinBox = spin("flameballsCountspinBox");
    m_flameballSizeSpinBox = spin("flameballSizespinBox");
    m_fadeSlider = new LabelSliderDefault(Qt::Horizontal, this);
    m_fadeSlider->setObjectName(QStringLiteral("fadeSlider"));
    m_editButton = new QPushButton(this);
    m_editButton->setObjectName(QStringLiteral("editButton"));
    m_lengthSpinBox = new QDoubleSpinBox(this);
    m_lengthSpinBox->setObjectName(QStringLiteral("lengthSpinBox"));
    // The suffix is display text and not part of value(). It is set once here, outside
    // retranslate().
    m_lengthSpinBox->setSuffix(QStringLiteral(" s"));

    // Both arrays follow the same order, since the index pairs a label with its spin box and is
    // also the grid row.
    QLabel* labels[5] = {m_widthLabel, m_heightLabel, m_stepsLabel, m_flameballsCountLabel, m_flameballsSizeLabel};
    QSpinBox* spins[5] = {m_widthSpinBox, m_heightSpinBox, m_stepsSpinBox, m_flameballsCountSpinBox,
                          m_flameballSizeSpinBox};
    for (int row = 0; row < 5; ++row) {
        grid->addWidget(labels[row], row, 0);
        grid->addWidget(spins[row], row, 1);
    }
    // Rows 5 to 7 follow the five built in the loop; the slider and the button span both columns.
    grid->addWidget(m_fadeSlider, 5, 0, 1, 2);
    grid->addWidget(m_editButton, 6, 0, 1, 2);
    grid->addWidget(m_lengthLabel, 7, 0);
    grid->addWidget(m_lengthSpinBox, 7, 1);
    // Needs the labels, the slider and the button, so it comes after they are made.
    retranslate();

    // Each size spin box has two connections, and Qt runs them in the order they were made. Going
    // from 8 to 12 in width at height 5 emits effectWidthChanged(12) first and
    // effectSizeChanged(12x5) second.
    connect(m_widthSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FlameEffectWidget::effectWidthChanged);
    connect(m_heightSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FlameEffectWidget::effectHeightChanged);
    connect(m_widthSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FlameEffectWidget::onEffectWidthChanged);
    connect(m_heightSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FlameEffectWidget::onEffectHeightChanged);
    connect(m_stepsSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &FlameEffectWidget::stepsChanged);
    connect(m_flameballsCountSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FlameEffectWidget::flameballsCountChanged);
    connect(m_flameballSizeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FlameEffectWidget::flameballsSizeChanged);
    // The slider reports a float while the property is a double, hence the lambda.
    connect(m_fadeSlider, &LabelSliderDefault::scaledValueChanged, this,
            [this](float fade) { emit fadeChanged(double(fade)); });
    connect(m_lengthSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &FlameEffectWidget::lengthChanged);
    connect(m_editButton, &QPushButton::clicked, this, &FlameEffectWidget::editButtonClicked);
}

// Sets the visible texts in one place, for the constructor and for a language change at run time.
void FlameEffectWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    m_widthLabel->setText(tr("Width:"));
    m_heightLabel->setText(tr("Height:"));
    m_stepsLabel->setText(tr("Steps:"));
    m_flameballsCountLabel->setText(tr("Flameballs count:"));
    m_flameballsSizeLabel->setText(tr("Flameball size:"));
    m_fadeSlider->setLabel(tr("Fade:"));
    m_editButton->setText(tr("Edit gradient"));
    m_lengthLabel->setText(tr("Length:"));
}

void FlameEffectWidget::changeEvent(QEvent* event)
{
    // The base class sees the event first, whatever its type.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

int FlameEffectWidget::effectWidth() const { return m_widthSpinBox->value(); }
int FlameEffectWidget::effectHeight() const { return m_heightSpinBox->value(); }
int FlameEffectWidget::steps() const { return m_stepsSpinBox->value(); }
int FlameEffectWidget::flameballsCount() const { return m_flameballsCountSpinBox->value(); }
int FlameEffectWidget::flameballsSize() const { return m_flameballSizeSpinBox->value(); }
// Widened from float, so a fade of 0.9 comes back as about 0.89999998; compare with a tolerance.
double FlameEffectWidget::fade() const { return double(m_fadeSlider->getScaledValue()); }
double FlameEffectWidget::length() const { return m_lengthSpinBox->value(); }

// The setters clamp to the current range and emit the change signals when the value really
// changes; setting the same value again is silent. Block the spin box's signals to load a value
// quietly.
void FlameEffectWidget::setEffectWidth(int effectWidth) { m_widthSpinBox->setValue(effectWidth); }
void FlameEffectWidget::setEffectHeight(int effectHeight) { m_heightSpinBox->setValue(effectHeight); }
void FlameEffectWidget::setSteps(int steps) { m_stepsSpinBox->setValue(steps); }
void FlameEffectWidget::setFlameballsCount(int count) { m_flameballsCountSpinBox->setValue(count); }
void FlameEffectWidget::setFlameballsSize(int size) { m_flameballSizeSpinBox->setValue(size); }
void FlameEffectWidget::setFade(double fade) { m_fadeSlider->setScaledValue(float(fade)); }
// QDoubleSpinBox rounds to its decimals, two by default, so 1.234 is kept as 1.23.
void FlameEffectWidget::setLength(double length) { m_lengthSpinBox->setValue(length); }
// A new range can move the current value and so emit a change: a box at 0 given the range 1 to 10
// goes to 1.
void FlameEffectWidget::setWidthRange(int min, int max) { m_widthSpinBox->setRange(min, max); }
void FlameEffectWidget::setHeightRange(int min, int max) { m_heightSpinBox->setRange(min, max); }
void FlameEffectWidget::setStepsRange(int min, int max) { m_stepsSpinBox->setRange(min, max); }
void FlameEffectWidget::setflameballsCountRange(int min, int max) { m_flameballsCountSpinBox->setRange(min, max); }
void FlameEffectWidget::setflameballsSizeRange(int min, int max) { m_flameballSizeSpinBox->setRange(min, max); }
// Takes the default between the two limits, unlike the other range setters, which have none.
void FlameEffectWidget::setFadeScaledRange(float min, float def, float max)
{
    m_fadeSlider->setScaledValues(min, def, max);
}
void FlameEffectWidget::setLengthRange(double min, double max) { m_lengthSpinBox->setRange(min, max); }

void FlameEffectWidget::onEffectWidthChanged()
{
    // Reads both boxes, so setting width and height in turn emits a size in between: from 10x10 to
    // 20x30 listeners get 20x10 first, then 20x30.
    emit effectSizeChanged(QSize(m_widthSpinBox->value(), m_heightSpinBox->value()));
}

void FlameEffectWidget::onEffectHeightChanged()
{
    // Sends the same joint size as the width slot, so a listener needs one connection for both
    // sides.
    emit effectSizeChanged(QSize(m_widthSpinBox->value(), m_heightSpinBox->value()));
}
