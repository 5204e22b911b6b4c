/*
 * Keeps six channel sliders and a hexadecimal field showing one colour. slotColorChanged asks
 * sender() which control changed, builds the colour from that control's group (HSV, RGB or hex)
 * and passes it to setSliders, which rewrites all controls with their signals blocked.
 * colorChanged goes out after that, when the controls agree. No separate colour is stored:
 * getColor reads it back from the red, green and blue sliders.
 */
#include "widgets/colorsliderwidget.h"

#include "widgets/gradientsliderspinboxlabel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

ColorSliderWidget::ColorSliderWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    const QString captions[6] = {tr("H"), tr("S"), tr("V"), tr("R"), tr("G"), tr("B")};
    for (int i = 0; i < 6; ++i) {
        auto* slider = new GradientSliderSpinboxLabel(Qt::Horizontal, captions[i]);
        // Hue is an angle in whole degrees, and 360 would repeat 0. The loop index doubles as a
        // Channel value, so captions must follow the enum's order.
        slider->setRange(0, i == Hue ? 359 : 255);
        layout->addWidget(slider);
        m_sliders[i] = slider;
        connect(slider, &QAbstractSlider::valueChanged, this, &ColorSliderWidget::slotColorChanged);
        connect(slider, &QAbstractSlider::sliderPressed, this, &ColorSliderWidget::sliderPressed);
        connect(slider, &QAbstractSlider::sliderReleased, this, &ColorSliderWidget::sliderReleased);
        connect(slider, &QAbstractSlider::sliderMoved, this, &ColorSliderWidget::sliderMoved);
    }
    auto* hexRow = new QHBoxLayout;
    hexRow->setContentsMargins(0, 0, 0, 0);
    m_hexEdit = new QLineEdit;
    m_hexEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("#?([0-9, A-F]{0,6})"), QRegularExpression::CaseInsensitiveOption),
        m_hexEdit));
    hexRow->addWidget(new QLabel(tr("HTML:")));
    hexRow->addWidget(m_hexEdit);
    hexRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(hexRow);
    connect(m_hexEdit, &QLineEdit::textChanged, this, &ColorSliderWidget::slotColorChanged);
    for (auto* slider : m_sliders) {
        slider->setToolTip(QString());
        slider->setStatusTip(QString());
    }
    // Sets the first positions and gradients. Nothing outside can be connected yet, so a signal
    // from here goes unheard.
    setColor(Qt::red);
}

QColor ColorSliderWidget::getColor() const
{
    // Alpha is fixed at 255, so the transparency of a colour given to setColor is not returned.
    return QColor::fromRgb(m_sliders[Red]->value(), m_sliders[Green]->value(), m_sliders[Blue]->value(), 255);
}

void ColorSliderWidget::slotColorChanged()
{
    // Valid only while a signal is being delivered. In a direct call the source is null, the
    // colour stays invalid and nothing happens.
    QObject* source = sender();
    QColor color;
    if (source == m_sliders[Hue] || source == m_sliders[Saturation] || source == m_sliders[Value]) {
        // Kept as HSV because QColor then remembers the hue even at saturation 0; through RGB,
        // dragging saturation down to 0 would throw the hue slider back to its minimum.
        color = QColor::fromHsv(m_sliders[Hue]->value(), m_sliders[Saturation]->value(), m_sliders[Value]->value(), 255);
    } else if (source == m_sliders[Red] || source == m_sliders[Green] || source == m_sliders[Blue]) {
        color = getColor();
    } else if (source == m_hexEdit) {
        QString text = m_hexEdit->text();
        if (text.isEmpty())
            return;
        if (!text.startsWith(QLatin1Char('#')))
            text.prepend(QLatin1Char('#'));
        // Seven characters are '#' and six digits. Shorter input such as "FF8" leaves the colour
        // invalid, so nothing changes while the user is still typing.
        if (text.size() == 7)
            color.setNamedColor(text);
    }
    if (!color.isValid())
        return;
    setSliders(color);
    emit colorChanged(color);
}

void ColorSliderWidget::setColor(QColor color)
{
    // Must be worked out before setSliders overwrites what getColor reads. The comparison is in
    // RGB because QColor's operator also compares the colour model.
    const bool changed = color.toRgb() != getColor();
    // Runs even when the RGB value is the same, since two HSV blacks can still differ in hue and
    // saturation.
    setSliders(color);
    if (changed)
        emit colorChanged(color);
}

void ColorSliderWidget::setSliders(QColor color)
{
    if (!color.isValid())
        return;
    // Without blocking, the first setValue would call slotColorChanged while the other sliders
    // still hold the old colour. The validity check returns before this point, so it cannot leave
    // the controls blocked.
    for (auto* slider : m_sliders)
        slider->blockSignals(true);
    m_hexEdit->blockSignals(true);
    // A grey has no hue: the hue slider rests at its minimum.
    const int h = qMax(0, color.hsvHue());
    const int s = color.hsvSaturation();
    const int v = color.value();
    const int r = color.red();
    const int g = color.green();
    const int b = color.blue();
    m_sliders[Hue]->setValue(h);
    m_sliders[Saturation]->setValue(s);
    m_sliders[Value]->setValue(v);
    m_sliders[Red]->setValue(r);
    m_sliders[Green]->setValue(g);
    m_sliders[Blue]->setValue(b);
    // name() gives "#ff0000" for red; the field shows it without the '#'.
    m_hexEdit->setText(color.name().mid(1));

    QLinearGradient hue;
    const int hues[7] = {0, 60, 120, 180, 240, 300, 0};
    // Seven evenly spaced stops close the colour circle: stop 2 lies at 2 / 6 with hue 120, and
    // both ends are red. The current saturation and value are used, so the bar shows what each
    // position would give.
    for (int i = 0; i < 7; ++i)
        hue.setColorAt(i / 6.0, QColor::fromHsv(hues[i], s, v));
    m_sliders[Hue]->setGradient(hue);
    auto pair = [](const QColor& from, const QColor& to) {
        QLinearGradient gradient;
        gradient.setColorAt(0, from);
        gradient.setColorAt(1, to);
        return gradient;
    };
    // This bar and those below run their own channel from minimum to maximum and hold the others
    // at the current colour.
    m_sliders[Saturation]->setGradient(pair(QColor::fromHsv(h, 0, v), QColor::fromHsv(h, 255, v)));
    m_sliders[Value]->setGradient(pair(QColor::fromHsv(h, s, 0), QColor::fromHsv(h, s, 255)));
    m_sliders[Red]->setGradient(pair(QColor(0, g, b), QColor(255, g, b)));
    m_sliders[Green]->setGradient(pair(QColor(r, 0, b), QColor(r, 255, b)));
    m_sliders[Blue]->setGradient(pair(QColor(r, g, 0), QColor(r, g, 255)));

    for (auto* slider : m_sliders)
        slider->blockSignals(false);
    m_hexEdit->blockSignals(false);
}
