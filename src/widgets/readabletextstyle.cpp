#include "widgets/readabletextstyle.h"

#include "core/colorcontrast.h"
#include "widgets/widgetutils.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionViewItem>

ReadableTextStyle::ReadableTextStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void ReadableTextStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (element != CE_ItemViewItem || !item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionViewItem readable(*item);
    WidgetUtils::makeItemTextReadable(&readable);
    QProxyStyle::drawControl(element, &readable, painter, widget);
}

void ReadableTextStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    switch (element) {
    case PE_IndicatorCheckBox:
        drawIndicator(false, option, painter);
        return;
    case PE_IndicatorRadioButton:
        drawIndicator(true, option, painter);
        return;
    case PE_IndicatorBranch: {
        // A tree's arrow, solid, in a colour that reads on its row and on the selection
        // (Fusion's is half transparent).
        if (!(option->state & State_Children))
            return;
        const QColor ground = (option->state & State_Selected)
                                  ? option->palette.color(QPalette::Highlight)
                                  : WidgetUtils::viewBackground(widget, option->palette.color(QPalette::Base));
        const QColor colour = WidgetUtils::readableOn(option->palette.color(QPalette::Text), ground, 4.5);
        const QPointF centre = QRectF(option->rect).center();
        const double half = 3.5;
        QPolygonF arrow;
        if (option->state & State_Open)
            arrow << centre + QPointF(-half, -half / 2) << centre + QPointF(half, -half / 2) << centre + QPointF(0, half);
        else
            arrow << centre + QPointF(-half / 2, -half) << centre + QPointF(half, 0) << centre + QPointF(-half / 2, half);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawPolygon(arrow);
        painter->restore();
        return;
    }
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
}

void ReadableTextStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                           QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_Slider || (option->state & State_Enabled))
        return;
    QColor wash = QApplication::palette().color(QPalette::Window);
    wash.setAlphaF(0.7);
    painter->fillRect(option->rect, wash);
}

QPixmap ReadableTextStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const
{
    // A selected item's icon stays as it is: the selection tinted over it hid it on the
    // highlight; the view keeps it readable there.
    if (mode == QIcon::Selected)
        return pixmap;
    if (mode != QIcon::Disabled)
        return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    // An icon without a disabled image of its own fades toward what it is drawn on: told
    // apart from the enabled one at a glance.
    QImage faded = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&faded);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(faded.rect(), QColor(0, 0, 0, 90));
    painter.end();
    QPixmap result = QPixmap::fromImage(faded);
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    return result;
}

void ReadableTextStyle::drawIndicator(bool round, const QStyleOption* option, QPainter* painter) const
{
    // The skin's own colours: a style sheet hands the indicator a palette of its rules,
    // which knows no edge or highlight of the skin.
    const QPalette skin = QApplication::palette();
    const QColor window = skin.color(QPalette::Window);
    const bool enabled = option->state & State_Enabled;
    const bool checked = option->state & (State_On | State_NoChange);
    // 4.5:1, so that even a round edge's antialiased pixels stand 3:1 off the window; a
    // disabled one a third of the way from the window to it.
    const QColor strong = WidgetUtils::readableOn(skin.color(QPalette::Mid), window, 4.5);
    const QColor faint = ColorContrast::mix(window, strong, 0.35);
    const QColor greyed = skin.color(QPalette::Disabled, QPalette::WindowText);
    const QColor edge = enabled ? strong : faint;
    const QColor fill = !enabled ? window : checked ? skin.color(QPalette::Highlight) : skin.color(QPalette::Base);
    const QColor mark = enabled ? skin.color(QPalette::HighlightedText) : greyed;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // A round edge a little thicker: a thin circle meets few whole pixels.
    const double pen = round ? 1.6 : 1.0;
    const QRectF box = QRectF(option->rect).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    painter->setPen(QPen(enabled && checked ? fill : edge, pen));
    painter->setBrush(fill);
    if (round)
        painter->drawEllipse(box);
    else
        painter->drawRoundedRect(box, 2, 2);
    if (checked) {
        const double w = box.width();
        const double h = box.height();
        if (round) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(mark);
            painter->drawEllipse(box.center(), w * 0.22, h * 0.22);
        } else {
            QPen pen(mark, qMax(1.5, w / 7.0));
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            if (option->state & State_NoChange) {
                painter->drawLine(QPointF(box.left() + w * 0.25, box.center().y()),
                                  QPointF(box.right() - w * 0.25, box.center().y()));
            } else {
                QPainterPath tick;
                tick.moveTo(box.left() + w * 0.24, box.top() + h * 0.52);
                tick.lineTo(box.left() + w * 0.42, box.top() + h * 0.70);
                tick.lineTo(box.left() + w * 0.76, box.top() + h * 0.32);
                painter->drawPath(tick);
            }
        }
    }
    painter->restore();
}

QRect ReadableTextStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                        SubControl subControl, const QWidget* widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control == CC_ComboBox && subControl == SC_ComboBoxListBoxPopup) {
        // The box bounds the list by the screen.
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            rect.setWidth(qMax(rect.width(), dropDownWidth(combo) - widenedByBox(combo, option)));
    }
    return rect;
}

int ReadableTextStyle::widenedByBox(const QComboBox* combo, const QStyleOptionComplex* option)
{
    // A list drawn as a menu is widened by the box itself to what the closed box would
    // need for its widest entry, past the width it has.
    QStyle* style = combo->style();
    if (!style->styleHint(SH_ComboBox_Popup, option, combo))
        return 0;
    int widest = 0;
    for (int row = 0; row < combo->count(); ++row) {
        int width = combo->fontMetrics().horizontalAdvance(combo->itemText(row));
        if (!combo->itemIcon(row).isNull())
            width += combo->iconSize().width() + 4;
        widest = qMax(widest, width);
    }
    return qMax(0, style->sizeFromContents(CT_ComboBox, option, QSize(widest, 0), combo).width() - combo->width());
}

int ReadableTextStyle::dropDownWidth(const QComboBox* combo)
{
    // Made by the box as it first opens; looking it up makes none.
    const auto* view = combo->findChild<QAbstractItemView*>();
    const QAbstractItemModel* model = combo->model();
    if (!view || !model)
        return 0;
    // Each entry as its delegate measures it, given the room of its text: a delegate that
    // draws a menu's item adds its columns (the icon's among them) to that room, one that
    // draws a view's item measures the text and icon itself.
    QStyleOptionViewItem item;
    item.initFrom(view);
    item.decorationSize = combo->iconSize();
    item.features = QStyleOptionViewItem::HasDisplay;
    const int rows = model->rowCount(combo->rootModelIndex());
    int widest = 0;
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, combo->modelColumn(), combo->rootModelIndex());
        QFont font = view->font();
        const QVariant own = index.data(Qt::FontRole);
        if (own.canConvert<QFont>())
            font = own.value<QFont>().resolve(font);
        const QFontMetrics metrics(font);
        item.font = font;
        item.fontMetrics = metrics;
        item.rect = QRect(0, 0, metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()), metrics.height());
        widest = qMax(widest, view->itemDelegate(index)->sizeHint(item, index).width());
    }
    // What the list keeps around its entries: the frames, the margins and, when not every
    // entry shows at once, the scroll bar.
    int chrome = 2 * view->frameWidth();
    if (const auto* frame = qobject_cast<const QFrame*>(view->parentWidget()))
        chrome += 2 * frame->frameWidth();
    if (const QLayout* layout = view->parentWidget() ? view->parentWidget()->layout() : nullptr)
        chrome += layout->contentsMargins().left() + layout->contentsMargins().right();
    if (rows > combo->maxVisibleItems())
        chrome += view->verticalScrollBar()->sizeHint().width();
    return widest + chrome;
}
