/*
 * Answers a view's role queries for a widget that has a single look, m_indicatorItem, shown as one
 * row. data() first handles the roles with an answer of their own, then whole ranges of roles for
 * margins, label and value text, and leaves the rest to lookData. create, widgetItems and
 * widgetType describe the widget to code that knows it just as a TpWidget.
 */
#include "model/touchpanel/tpindicator.h"

#include "model/touchpanel/tpindicatoritem.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tpslidervalue.h"

TpIndicator::TpIndicator(QObject* parent)
    : TpWidget(parent)
    , m_indicatorItem(new TpIndicatorItem(this))
{
}

int TpIndicator::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant TpIndicator::data(const QModelIndex& index, int role) const
{
    const TpIndicatorItem* item = m_indicatorItem;
    if (!validIndex(index) || !item)
        return {};
    switch (role) {
    case ColorRole:
    case FillTypeRole:
    // The last argument is the colour role of the group, which tells the background roles from the
    // foreground ones in the shared helper.
    case BackgroundImageRole: return brushData(item->background(), role, ColorRole);
    case ForegroundColorRole:
    case ForegroundTypeRole:
    case ForegroundImageRole: return brushData(item->foreground(), role, ForegroundColorRole);
    case BorderColorRole:
    case BorderWidthRole:
    case BorderTypeRole: return penData(item->border(), role);
    case RadiusRole: return item->radius();
    case RadiusUnitsRole: return item->radiusUnits();
    case BackgroundMarginsRole: return item->backgroundMargins();
    case LabelAlignmentRole:
        // A look without a label yields empty alignment flags, so the role still has a value of
        // the right type.
        return QVariant::fromValue(item->label() ? item->label()->alignment() : Qt::Alignment());
    case TextMargins:
    case TextMarginsUnits: return 0;
    case ValueControlMinRole:
    case ValueControlMaxRole: return {};
    case ValueAlignmentRole:
        return QVariant::fromValue(item->valueText() ? item->valueText()->alignment() : Qt::Alignment());
    case ThicknessRole: return item->thickness();
    case StartAngleRole: return item->startAngle();
    case SpanAngleRole: return item->spanAngle();
    case RoundedCornersRole: return item->roundedCorners();
    case IndicatorTypeRole: return static_cast<int>(item->indicatorType());
    case PaddingRole: return item->padding();
    default: break;
    }
    // The range tests rely on the order of the role enum: a role added between the two ends is
    // sent to marginsData too.
    if (role >= TopMarginRole && role <= MarginsTheSameRole)
        return marginsData(item->margins(), role);
    if (role >= LabelTextRole && role <= LabelVerticalOffsetRole)
        return labelData(item->label(), role);
    if (role >= ValueEnabledRole && role <= ValueTrailingZerosRole)
        return valueData(item->valueText(), role);
    return lookData(item, role);
}

TpWidget* TpIndicator::create() const
{
    // The new widget has default settings and no parent, so the caller must take ownership of it.
    return new TpIndicator;
}

QList<TpWidgetItem*> TpIndicator::widgetItems() const
{
    return { m_indicatorItem };
}

TpWidget::WidgetType TpIndicator::widgetType() const
{
    return Indicator;
}

void TpIndicator::setIndicatorItem(TpIndicatorItem* look)
{
    replaceLook(m_indicatorItem, look, &TpIndicator::indicatorItemChanged);
}

#include "moc_tpindicator.cpp"
