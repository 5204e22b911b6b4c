/*
 * Draws the closed combo box by hand, so that the current preset appears as a gradient icon beside
 * its name, in the colours of the widget's gradient type.
 */
#include "effectpanels/gradientcombobox.h"

#include "effects/gradientlistmodel.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QStylePainter>

GradientComboBox::GradientComboBox(AbstractGradient::GradientType type, QWidget* parent)
    : QComboBox(parent)
    , m_type(type)
{
}

QSize GradientComboBox::sizeHint() const { return QSize(-1, 33); }

void GradientComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = false;
    option.subControls = QStyle::SC_All;
    // With another kind of model the cast gives null, and the icon is then painted from an empty
    // stop list, as it is for a row without a preset. With no current row, neither icon nor text
    // is set.
    const auto* presets = qobject_cast<const GradientListModel*>(model());
    if (currentIndex() >= 0) {
        QPixmap pixmap(50, 25);
        QLinearGradient gradient = presets && presets->gradientAt(currentIndex())
                                       ? presets->gradientAt(currentIndex())->getQLinearGradient(m_type)
                                       : AbstractGradient::getQLinearGradient({}, m_type);
        // In this mode coordinates run from 0 to 1 across the filled shape, so 0 to 1 spans all 50
        // pixels.
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setStart(0, 0);
        gradient.setFinalStop(1, 0);
        QPainter pixmapPainter(&pixmap);
        pixmapPainter.fillRect(pixmap.rect(), gradient);
        pixmapPainter.end();
        option.currentIcon = QIcon(pixmap);
        option.iconSize = QSize(50, 25);
        option.currentText = currentText();
    }
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
