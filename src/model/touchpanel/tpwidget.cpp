/*
 * Stores a widget's geometry, shadow and action and turns look records into role answers for
 * views. createShared() builds a concrete type from its number, while clone() uses the virtual
 * create() and then copies fields and looks. Outside clone(), geometry changes end in setX(),
 * setY(), setWidth() and setHeight(), which emit when the value differs. rectangleData() passes a
 * role on to the helper for its brush, pen, margins, label or shadow, and an invalid QVariant
 * means no answer. roleNames(), brushData() and the range tests depend on the order of the Roles
 * enum and must change with it.
 */
#include "model/touchpanel/tpwidget.h"

#include "model/touchpanel/tpbistablebutton.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpbutton.h"
#include "model/touchpanel/tpclock.h"
#include "model/touchpanel/tpcolorpicker.h"
#include "model/touchpanel/tpcontrol.h"
#include "model/touchpanel/tpindicator.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tplogbook.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpslider.h"
#include "model/touchpanel/tpslidervalue.h"
#include "model/touchpanel/tpstaticwidget.h"
#include "model/touchpanel/tptimer.h"

#include <QQmlEngine>
#include <QtMath>

// The widget starts with an action object of its own, and with a shadow that is its child and is
// deleted with it.
TpWidget::TpWidget(QObject* parent)
    : QAbstractListModel(parent)
    , m_action(QSharedPointer<TpAction>::create())
    , m_shadow(new TpShadow(this))
{
    // Widgets may have no QObject parent, and the QML engine could otherwise claim and
    // garbage-collect one that is handed to it while C++ still holds it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

TpWidget::~TpWidget() = default;

// The widget is created without a parent, so the shared pointer owns it. Giving it a QObject
// parent as well would make two owners delete it.
QSharedPointer<TpWidget> TpWidget::createShared(WidgetType type)
{
    switch (type) {
    case Button: return QSharedPointer<TpWidget>(new TpButton);
    case BistableButton: return QSharedPointer<TpWidget>(new TpBistableButton);
    case Clock: return QSharedPointer<TpWidget>(new TpClock);
    case Control: return QSharedPointer<TpWidget>(new TpControl);
    case Indicator: return QSharedPointer<TpWidget>(new TpIndicator);
    case Slider: return QSharedPointer<TpWidget>(new TpSlider);
    case StaticWidget: return QSharedPointer<TpWidget>(new TpStaticWidget);
    case Timer: return QSharedPointer<TpWidget>(new TpTimer);
    case ColorPicker: return QSharedPointer<TpWidget>(new TpColorPicker);
    case LogBook: return QSharedPointer<TpWidget>(new TpLogBook);
    }
    // A number outside the enum gives a null pointer, which callers must check for.
    return {};
}

QHash<int, QByteArray> TpWidget::roleNames() const
{
    // Listed in the order of the Roles enum, because position alone ties a name to its role.
    // Leaving one out or swapping two would shift what QML reads. Some names differ from the
    // enumerator: ValueEnabledRole is "showValue" and LabelAlignmentRole is "textAlignment".
    static const char* const names[] = {
        "fillColor", "fillType", "backgroundImage", "foregroundColor", "foregroundType",
        "foregroundImage", "borderColor", "borderWidth", "borderType", "radius", "radiusUnits",
        "radius2", "radiusUnits2", "topMargin", "bottomMargin", "leftMargin", "rightMargin",
        "topMarginUnits", "bottomMarginUnits", "leftMarginUnits", "rightMarginUnits",
        "marginsTheSame", "backgroundMargins", "geometryType", "text", "labelColor",
        "textAlignment", "labelTextAlignment", "textMargins", "textMarginsUnits", "labelFont",
        "textEnabled", "labelHorizontalOffset", "labelVerticalOffset", "showValue", "minValue",
        "maxValue", "minControlValue", "maxControlValue", "valueUnits", "valueFont", "valueColor",
        "valueAlignment", "valueHorizontalOffset", "valueVerticalOffset", "valueMargins",
        "valueMode", "valuePrecision", "valueTrailingZeros", "opacity", "sliderThickness",
        "startAngle", "spanAngle", "roundedCorners", "handleWidth", "handleHeight",
        "handleWidthUnits", "handleHeightUnits", "handleKeepInsideTrack", "shadowEnabled",
        "shadowColor", "shadowHorizontalOffset", "shadowVerticalOffset", "shadowRadius", "clock",
        "clockType", "clockDescription", "calendar", "timeFormat", "indicatorType", "timerBorder",
        "timerActiveSections", "timerLabel", "padding"
    };
    QHash<int, QByteArray> roles;
    // Counting starts at ColorRole, so "fillColor" gets Qt::UserRole + 1 and the third name,
    // "backgroundImage", gets Qt::UserRole + 3, which is BackgroundImageRole.
    int role = ColorRole;
    for (const char* name : names)
        roles.insert(role++, name);
    return roles;
}

// Produces a copy of the same concrete type through create(). The flag has no influence here. The
// action is not copied by this method; copyAction() does that.
TpWidget* TpWidget::clone(bool) const
{
    TpWidget* copy = create();
    // Fields are written directly, so the copy emits no geometry or orientation signals. The
    // stored orientation is taken because orientation() may report something else. Both shadows
    // are dereferenced and must not be null.
    copy->m_x = m_x;
    copy->m_y = m_y;
    copy->m_width = m_width;
    copy->m_height = m_height;
    copy->m_orientation = m_orientation;
    *copy->m_shadow = *m_shadow;
    // These two go through virtual methods because the base has no field for them; a type that
    // stores the value overrides both getter and setter.
    copy->setKeepHandleInsideTrack(keepHandleInsideTrack());
    copy->setTheSameTextInAllStates(theSameTextInAllStates());
    copy->copyWidgetItems(widgetItems());
    return copy;
}

QList<TpWidgetItem*> TpWidget::widgetItems() const
{
    // The base has no looks. Types that have them return them in a fixed order, since copying
    // pairs them by position.
    return {};
}

void TpWidget::copyWidgetItems(QList<TpWidgetItem*> items)
{
    const QList<TpWidgetItem*> own = widgetItems();
    // Pairs looks by position up to the shorter list: with five own looks and three given, the
    // first three are overwritten and the last two stay. Null entries are skipped.
    const int n = qMin(own.size(), items.size());
    for (int i = 0; i < n; ++i) {
        if (own[i] && items[i])
            own[i]->copyFromOther(*items[i]);
    }
    // The looks are copied with the variant that does not notify, so the views are told here. The
    // empty role list means that any role may have changed.
    emit dataChanged(index(0), index(rowCount() - 1), {});
}

// Reports horizontal whatever setOrientation() has stored; an override can return
// storedOrientation() instead.
Qt::Orientation TpWidget::orientation() const
{
    return Qt::Horizontal;
}

bool TpWidget::keepHandleInsideTrack() const
{
    return true;
}

bool TpWidget::theSameTextInAllStates() const
{
    return false;
}

void TpWidget::setOrientation(Qt::Orientation orientation)
{
    if (m_orientation == orientation)
        return;
    m_orientation = orientation;
    emit orientationChanged(orientation);
}

// Does nothing, in keeping with the getter that answers true for types without a handle setting.
void TpWidget::setKeepHandleInsideTrack(bool)
{
}

void TpWidget::setTheSameTextInAllStates(bool)
{
}

TpItemRectangle* TpWidget::itemRectangleAt(int) const
{
    // Null stands for a type without rectangle looks, so callers have to test the result.
    return nullptr;
}

void TpWidget::copyAction(TpWidget* source)
{
    // Assigns the contents into this widget's action, so the two widgets keep separate objects and
    // actionChanged is not emitted. If either side has no action, nothing happens.
    if (source && source->m_action && m_action)
        *m_action = *source->m_action;
}

void TpWidget::copyAction(const QSharedPointer<TpWidget>& source)
{
    copyAction(source.data());
}

void TpWidget::setX(int x)
{
    if (m_x == x)
        return;
    // The field is written before the signal, so a slot that reads the widget sees the new value.
    // The other setters keep this order.
    m_x = x;
    emit xChanged(x);
}

void TpWidget::setY(int y)
{
    if (m_y == y)
        return;
    m_y = y;
    emit yChanged(y);
}

void TpWidget::setWidth(int width)
{
    if (m_width == width)
        return;
    m_width = width;
    emit widthChanged(width);
}

void TpWidget::setHeight(int height)
{
    if (m_height == height)
        return;
    m_height = height;
    emit heightChanged(height);
}

// Swaps the pointer and does not delete the previous shadow; as a child, the one made by the
// constructor lives on until the widget is destroyed.
void TpWidget::setShadow(TpShadow* shadow)
{
    if (m_shadow == shadow)
        return;
    m_shadow = shadow;
    emit shadowChanged(shadow);
}

void TpWidget::setAction(QSharedPointer<TpAction> action)
{
    // Compares the pointers, not the contents. The widget then shares the given action with
    // whoever else holds it, in contrast to copyAction().
    if (m_action == action)
        return;
    m_action = action;
    emit actionChanged(action);
}

int TpWidget::horizontalCenter() const
{
    // Truncated to a whole pixel: x = 10 and width = 101 give 60.5, so 60. setHorizontalCenter(60)
    // leads back to 60 - 50 = 10.
    return static_cast<int>(m_width * 0.5 + m_x);
}

int TpWidget::verticalCenter() const
{
    return static_cast<int>(m_height * 0.5 + m_y);
}

// Moves the widget and keeps its width, while setRight() keeps the left edge and resizes. From x =
// 10 and width = 100, a right edge of 150 gives x = 50 here, but width = 140 there.
void TpWidget::setRightPosition(int right)
{
    setX(right - m_width);
}

void TpWidget::setHorizontalCenter(int center)
{
    setX(center - m_width / 2);
}

// Vertical counterpart of setRightPosition(): the height stays and the widget moves.
void TpWidget::setBottomPosition(int bottom)
{
    setY(bottom - m_height);
}

void TpWidget::setVerticalCenter(int center)
{
    setY(center - m_height / 2);
}

// Takes the four final values as copies, so callers compute them from the old geometry before
// anything is written. Slots run between the steps: when the left edge goes from 10 to 30 at width
// 100, right() gives 130 during xChanged and 110 again once the width is 80. Values that stay the
// same emit nothing.
void TpWidget::applyGeometry(int x, int y, int width, int height)
{
    // Every value is written back after the earlier signals, so a slot that changed one of
    // them in reaction is overridden.
    setX(x);
    setY(y);
    setWidth(width);
    setHeight(height);
}

void TpWidget::setLeft(double left)
{
    const int l = qRound(left);
    // The right edge stays put: with x = 10 and width = 100, a new left of 30 gives width 100 - 20
    // = 80, and 30 + 80 is still 110.
    applyGeometry(l, m_y, m_width - (l - m_x), m_height);
}

void TpWidget::setTop(double top)
{
    const int t = qRound(top);
    // The bottom edge stays put, as the height loses what the top gains.
    applyGeometry(m_x, t, m_width, m_height - (t - m_y));
}

void TpWidget::setRight(double right)
{
    // The left edge is fixed, so the width is the distance from it to the rounded right edge.
    applyGeometry(m_x, m_y, qRound(right) - m_x, m_height);
}

void TpWidget::setBottom(double bottom)
{
    applyGeometry(m_x, m_y, m_width, qRound(bottom) - m_y);
}

void TpWidget::setTopLeft(QPointF point)
{
    const int l = qRound(point.x());
    const int t = qRound(point.y());
    // The opposite corner is the anchor. From position 10, 20 and size 100 by 40, the point 15, 30
    // gives size 95 by 30, and the bottom right corner remains at 110, 60.
    applyGeometry(l, t, m_width - (l - m_x), m_height - (t - m_y));
}

void TpWidget::setTopRight(QPointF point)
{
    const int t = qRound(point.y());
    // Anchored at the bottom left corner: x is unchanged, the width follows the point, and the
    // height makes up for the moved top.
    applyGeometry(m_x, t, qRound(point.x()) - m_x, m_height - (t - m_y));
}

void TpWidget::setBottomLeft(QPointF point)
{
    const int l = qRound(point.x());
    // Anchored at the top right corner: y is unchanged, the height follows the point, and the
    // width makes up for the moved left edge.
    applyGeometry(l, m_y, m_width - (l - m_x), qRound(point.y()) - m_y);
}

void TpWidget::setBottomRight(QPointF point)
{
    applyGeometry(m_x, m_y, qRound(point.x()) - m_x, qRound(point.y()) - m_y);
}

void TpWidget::setRect(QRectF rect)
{
    // Casting drops the fraction, whereas the edge and corner setters round: an x of 10.7 becomes
    // 10 here and 11 in setLeft().
    applyGeometry(static_cast<int>(rect.x()), static_cast<int>(rect.y()), static_cast<int>(rect.width()),
                  static_cast<int>(rect.height()));
}

// Checks the index itself, not whether its row is below a row count; being static, it has no model
// to ask.
bool TpWidget::validIndex(const QModelIndex& index)
{
    return index.isValid() && index.row() >= 0 && index.column() >= 0 && index.model();
}

// Serves both brushes of a look. colorRole names the first of three consecutive roles: color,
// type, image. With ForegroundColorRole, the next two match ForegroundTypeRole and
// ForegroundImageRole, so these triples must stay together in the enum.
QVariant TpWidget::brushData(const TpBrush* brush, int role, int colorRole)
{
    if (!brush)
        return {};
    if (role == colorRole)
        return brush->color();
    if (role == colorRole + 1)
        return brush->brushType();
    if (role == colorRole + 2)
        return QVariant::fromValue(brush->image());
    return {};
}

QVariant TpWidget::penData(const TpPen* pen, int role)
{
    if (!pen)
        return {};
    switch (role) {
    case BorderColorRole: return pen->color();
    case BorderWidthRole: return pen->width();
    case BorderTypeRole: return pen->penType();
    default: return {};
    }
}

QVariant TpWidget::marginsData(const TpItemMargin* margins, int role)
{
    if (!margins)
        return {};
    switch (role) {
    case TopMarginRole: return margins->topMargin();
    case BottomMarginRole: return margins->bottomMargin();
    case LeftMarginRole: return margins->leftMargin();
    case RightMarginRole: return margins->rightMargin();
    case TopMarginUnitsRole: return margins->topMarginUnits();
    case BottomMarginUnitsRole: return margins->bottomMarginUnits();
    case LeftMarginUnitsRole: return margins->leftMarginUnits();
    case RightMarginUnitsRole: return margins->rightMarginUnits();
    case MarginsTheSameRole: return margins->theSame();
    default: return {};
    }
}

QVariant TpWidget::labelData(const TpLabel* label, int role)
{
    if (!label)
        return {};
    switch (role) {
    case LabelTextRole: return label->text();
    case LabelColorRole: return label->color();
    // Cast so that the QVariant holds a plain integer, which QML can compare with its alignment
    // constants.
    case LabelAlignmentRole: return static_cast<int>(label->alignment());
    case LabelTextAlignmentRole: return static_cast<int>(label->textAlignment());
    case LabelFontRole: return label->font();
    case LabelEnabledRole: return label->enabled();
    case LabelHorizontalOffsetRole: return label->horizontalOffset();
    case LabelVerticalOffsetRole: return label->verticalOffset();
    default: return {};
    }
}

QVariant TpWidget::valueData(const TpSliderValue* value, int role)
{
    if (!value)
        return {};
    switch (role) {
    case ValueEnabledRole: return value->enabled();
    case ValueMinRole: return value->minValue();
    case ValueMaxRole: return value->maxValue();
    case ValueControlMinRole: return value->controlMin();
    case ValueControlMaxRole: return value->controlMax();
    case ValueUnitsRole: return value->textUnits();
    case ValueFontRole: return value->font();
    case ValueColorRole: return value->color();
    case ValueAlignmentRole: return static_cast<int>(value->alignment());
    case ValueHorizontalOffset: return value->horizontalOffset();
    case ValueVerticalOffset: return value->verticalOffset();
    // A fixed answer, so a view reading this role gets a number and not an undefined value.
    case ValueMarginsRole: return 0;
    case ValueModeRole: return static_cast<int>(value->mode());
    case ValuePrecisionRole: return value->precision();
    case ValueTrailingZerosRole: return value->trailingZeros();
    default: return {};
    }
}

QVariant TpWidget::lookData(const TpWidgetItem* item, int role)
{
    if (!item)
        return {};
    // Answered before the shadow is fetched, so opacity is still available for a look without one.
    if (role == OpacityRole)
        return item->opacity();
    const TpShadow* shadow = item->shadow();
    if (!shadow)
        return {};
    switch (role) {
    case ShadowEnabledRole: return shadow->enabled();
    case ShadowColorRole: return shadow->color();
    case ShadowHorizontalOffsetRole: return shadow->horizontalOffset();
    case ShadowVerticalOffsetRole: return shadow->verticalOffset();
    case ShadowRadiusRole: return shadow->radius();
    default: return {};
    }
}

// Tries single roles first, then the margin and label ranges, and leaves the rest to lookData(),
// which knows opacity and shadow. A role unknown there too comes back invalid.
QVariant TpWidget::rectangleData(const TpItemRectangle* item, int role)
{
    if (!item)
        return {};
    switch (role) {
    case ColorRole:
    case FillTypeRole:
    case BackgroundImageRole: return brushData(item->background(), role, ColorRole);
    case BorderColorRole:
    case BorderWidthRole:
    case BorderTypeRole: return penData(item->border(), role);
    case RadiusRole: return item->radius();
    case RadiusUnitsRole: return item->radiusUnits();
    case GeometryTypeRole: return static_cast<int>(item->geometryType());
    // These two lie inside the label range tested below. They must be answered first, because
    // labelData() does not know them and would return an invalid value.
    case TextMargins:
    case TextMarginsUnits: return 0;
    default: break;
    }
    // Relies on the nine margin roles being consecutive, from TopMarginRole to MarginsTheSameRole.
    // A role inserted between them would be sent to marginsData() as well.
    if (role >= TopMarginRole && role <= MarginsTheSameRole)
        return marginsData(item->margins(), role);
    if (role >= LabelTextRole && role <= LabelVerticalOffsetRole)
        return labelData(item->label(), role);
    return lookData(item, role);
}

#include "moc_tpwidget.cpp"
