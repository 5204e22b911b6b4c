/*
 * Presents a slider as a model of three rows, each row being one look: the released handle, the
 * pressed handle and the track. data() picks the look by row, then handleData or trackData sorts
 * the role into a group and passes it to a helper for brushes, borders, labels, margins or values.
 * Roles that neither of them knows go on to lookData. The looks are created with the slider as
 * parent and can be exchanged through the setters.
 */
#include "model/touchpanel/tpslider.h"

#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tpsliderbackgrounditem.h"
#include "model/touchpanel/tpsliderhandleitem.h"

TpSlider::TpSlider(QObject* parent)
    : TpWidget(parent)
    , m_handleNormal(new TpSliderHandleItem(this))
    , m_handlePressed(new TpSliderHandleItem(this))
    , m_background(new TpSliderBackgroundItem(this))
{
}

int TpSlider::rowCount(const QModelIndex& parent) const
{
    // Must agree with the cases in data() and the list in widgetItems().
    return parent.isValid() ? 0 : 3;
}

QVariant TpSlider::data(const QModelIndex& index, int role) const
{
    if (!validIndex(index))
        return {};
    switch (index.row()) {
    case 0: return handleData(m_handleNormal, role);
    case 1: return handleData(m_handlePressed, role);
    case 2: return trackData(m_background, role);
    default: return {};
    }
}

QVariant TpSlider::handleData(const TpSliderHandleItem* item, int role)
{
    // A missing look gives an empty value instead of a null access.
    if (!item)
        return {};
    switch (role) {
    case ColorRole:
    case FillTypeRole:
    // The last argument tells the helper which group of brush roles is meant; the track uses it to
    // keep its two brushes apart.
    case BackgroundImageRole: return brushData(item->background(), role, ColorRole);
    case BorderColorRole:
    case BorderWidthRole:
    case BorderTypeRole: return penData(item->border(), role);
    case RadiusRole: return item->radius();
    case RadiusUnitsRole: return item->radiusUnits();
    case LabelTextRole:
    case LabelColorRole:
    case LabelFontRole:
    case LabelEnabledRole:
    case LabelHorizontalOffsetRole:
    case LabelVerticalOffsetRole: return labelData(item->label(), role);
    case LabelAlignmentRole:
        // A handle without a label still answers with a value of type Qt::Alignment, with no flag
        // set.
        return QVariant::fromValue(item->label() ? item->label()->alignment() : Qt::Alignment());
    case HanldeWidthRole: return item->width();
    case HandleHeightRole: return item->height();
    case HandleWidthUnitsRole: return item->widthUnits();
    case HandleHeightUnitsRole: return item->heightUnits();
    default: return lookData(item, role);
    }
}

QVariant TpSlider::trackData(const TpSliderBackgroundItem* item, int role)
{
    if (!item)
        return {};
    switch (role) {
    case ColorRole:
    case FillTypeRole:
    case BackgroundImageRole: return brushData(item->background(), role, ColorRole);
    case ForegroundColorRole:
    case ForegroundTypeRole:
    // The second brush of the track: same helper, but with ForegroundColorRole as the group.
    case ForegroundImageRole: return brushData(item->foreground(), role, ForegroundColorRole);
    case BorderColorRole:
    case BorderWidthRole:
    case BorderTypeRole: return penData(item->border(), role);
    case RadiusRole: return item->radius();
    case RadiusUnitsRole: return item->radiusUnits();
    // Answered as empty here, so these two do not reach the range checks or lookData below.
    case TextMargins:
    case TextMarginsUnits: return {};
    case ThicknessRole: return item->thickness();
    case PaddingRole: return item->padding();
    default: break;
    }
    // The ranges rely on the order of the role enum: a role added between two bounds is sent to
    // that group's helper without a change here. Roles listed in the switch above have already
    // returned.
    if (role >= TopMarginRole && role <= MarginsTheSameRole)
        return marginsData(item->margins(), role);
    if (role >= LabelTextRole && role <= LabelVerticalOffsetRole)
        return labelData(item->textLabel(), role);
    if (role >= ValueEnabledRole && role <= ValueTrailingZerosRole)
        return valueData(item->valueLabel(), role);
    return lookData(item, role);
}

TpWidget* TpSlider::create() const
{
    // A new slider with default looks and no parent: nothing is copied from this one, and the
    // caller must take ownership.
    return new TpSlider;
}

QList<TpWidgetItem*> TpSlider::widgetItems() const
{
    // Same order as the rows: 0 released, 1 pressed, 2 track.
    return { m_handleNormal, m_handlePressed, m_background };
}

TpWidget::WidgetType TpSlider::widgetType() const
{
    return Slider;
}

void TpSlider::setKeepHandleInsideTrack(bool keep)
{
    // Returning early on an equal value keeps two-way bindings from signalling in circles.
    if (m_keepHandleInsideTrack == keep)
        return;
    m_keepHandleInsideTrack = keep;
    emit keepHandleInsideTrackChanged(keep);
}

void TpSlider::setHandleNormal(TpSliderHandleItem* look)
{
    // The three look setters share replaceLook, handing it the member to exchange and the signal
    // that belongs to it.
    replaceLook(m_handleNormal, look, &TpSlider::handleNormalChanged);
}

void TpSlider::setHandlePressed(TpSliderHandleItem* look)
{
    replaceLook(m_handlePressed, look, &TpSlider::handlePressedChanged);
}

void TpSlider::setBackground(TpSliderBackgroundItem* look)
{
    replaceLook(m_background, look, &TpSlider::backgroundChanged);
}

#include "moc_tpslider.cpp"
