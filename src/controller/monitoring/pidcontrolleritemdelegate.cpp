/*
 * Paints in two stages: the style draws a titled group box over a plain background, then the loop
 * fetched through ControllerRole is written inside it. The text fills a shrinking rectangle: the
 * state first, then the labels with valueBlock() to their right. cardHeight() serves both
 * sizeHint() and the view's row height, so a line added to a card has to be added in paint(),
 * valueBlock() and cardHeight() together.
 */
#include "controller/monitoring/pidcontrolleritemdelegate.h"

#include "controller/monitoring/pidcontrollertablemodel.h"
#include "widgets/widgetutils.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

PIDControllerItemDelegate::PIDControllerItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

// Builds one string with line breaks, in the same order as the labels in paint(), so that each
// value lands beside its label. The int casts drop any fraction, and the integral keeps six
// significant digits: 1234567 shows as 1.23457e+06.
QString PIDControllerItemDelegate::valueBlock(const PidControllerInfo& info)
{
    return QStringLiteral("%1\n%2\n%3\n%4\n%5\n%6")
        .arg(info.transmission != 0 ? tr("on") : tr("off"))
        .arg(int(info.input))
        .arg(int(info.setpoint))
        .arg(int(info.output))
        .arg(int(info.error))
        .arg(double(info.integral), 0, 'g', 6);
}

void PIDControllerItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const int columns = index.model() ? index.model()->columnCount() : 2;
    // Cards are numbered from 1 along each row: row 1, column 0 of two columns gives 1 * 2 + 0 + 1
    // = 3.
    const int number = index.row() * columns + index.column() + 1;
    // The model gives an inactive loop no enabled flag, so its card takes the disabled colours.
    const QPalette::ColorGroup group = (option.state & QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;

    painter->save();
    painter->fillRect(option.rect, option.palette.brush(group, QPalette::Window));

    QStyleOptionGroupBox box;
    box.state = option.state;
    box.direction = option.direction;
    box.fontMetrics = option.fontMetrics;
    box.palette = option.palette;
    box.rect = option.rect.adjusted(5, 5, -5, -5);
    box.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxContents | QStyle::SC_GroupBoxFrame;
    box.lineWidth = 1;
    box.text = tr("PID Controller %1").arg(number);

    // From here on rectangles are relative to the frame's corner; restore() undoes this, the clip
    // and the pen on both ways out.
    painter->translate(box.rect.topLeft());
    box.rect.moveTo(0, 0);
    QStyle* style = QApplication::style();
    style->drawComplexControl(QStyle::CC_GroupBox, &box, painter, nullptr);

    QRect contents = style->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxContents, nullptr)
                         .adjusted(5, 5, -5, -5);
    painter->setClipRect(contents, Qt::ReplaceClip);

    const QVariant value = index.data(PIDControllerTableModel::ControllerRole);
    // With an odd number of loops the last row's second cell has no entry, and the model answers
    // with an invalid value.
    if (!value.isValid()) {
        painter->setPen(Qt::red);
        painter->drawText(contents, Qt::AlignLeft | Qt::AlignTop, tr("Error"));
        painter->restore();
        return;
    }
    const PidControllerInfo info = value.value<PidControllerInfo>();
    QRect bounds;
    // Green or red as the state says, taken far enough to read on the cell.
    const QColor ground = WidgetUtils::viewBackground(option.widget, option.palette.color(QPalette::Base));
    painter->setPen(WidgetUtils::readableOn(info.active ? QColor(0, 180, 0) : QColor(Qt::red), ground, 5.0));
    painter->drawText(contents, Qt::AlignLeft | Qt::AlignTop, info.active ? tr("Active") : tr("Not active"), &bounds);
    contents.setTop(contents.top() + bounds.height());
    painter->setPen(option.palette.brush(group, QPalette::WindowText).color());
    painter->drawText(contents, Qt::AlignLeft | Qt::AlignTop,
                      tr("Transmission:\nInput value:\nSetpoint:\nOutput value:\nError:\nIntegral value:"), &bounds);
    // bounds now measures the label block: labels 90 pixels wide put the values 95 pixels in.
    contents.setLeft(contents.left() + bounds.width() + 5);
    painter->drawText(contents, Qt::AlignLeft | Qt::AlignTop, valueBlock(info));
    painter->restore();
}

QSize PIDControllerItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(index)
    return QSize(150, cardHeight(option.fontMetrics));
}

// A line spacing of 13 gives 13 * 8 + 40 = 144, raised to 150; a spacing of 20 gives 200.
int PIDControllerItemDelegate::cardHeight(const QFontMetrics& metrics)
{
    // The title, the state and six values, with the frame's margins; never below 150.
    return qMax(150, metrics.lineSpacing() * 8 + 40);
}
