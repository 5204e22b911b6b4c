/*
 * Turns a widget item, and the fonts it uses, into the column values of database rows. A row
 * starts with all its columns NULL in a fixed order, and setItemColumns() fills those the item's
 * type calls for, through helpers that each cover one group of columns. Pictures and fonts are
 * stored as positions in lists the caller has gathered, so the same unchanged lists must serve the
 * item rows and the picture and font rows. The flavour decides which columns a project file gets
 * and a widget library does not.
 */
#include "projectfile/tpwidgetitemrow.h"

#include "projectfile/fontmanager.h"
#include "projectfile/projectsaverformat.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpclockitem.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tpindicatoritem.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpsliderbackgrounditem.h"
#include "model/touchpanel/tpsliderhandleitem.h"
#include "model/touchpanel/tpslidervalue.h"
#include "model/touchpanel/tptimerdisplayitem.h"
#include "model/touchpanel/tpwidgetitem.h"

#include <QFont>

#include <algorithm>

using namespace ProjectSaverFormat;

namespace {

// Bundles what the helpers need besides the item. It holds references, so it must not outlive the
// lists; setItemColumns() keeps it on the stack for one call.
struct TpWidgetItemRowLists
{
    const QList<QSharedPointer<TpImageResource>>& images;
    const QList<QFont*>& fonts;
    TpWidgetItemRow::Flavour flavour;
};

// A missing brush or pen leaves its columns NULL. That differs from a fill without a picture,
// which stores 0 as backgroundImage.
void tpRowFillAndBorder(TpWidgetItemRow& row, const TpBrush* fill, const TpPen* border,
                        const TpWidgetItemRowLists& lists)
{
    if (fill) {
        row.set("fillColor", rgbOrArgb(fill->color()));
        row.set("fillType", fill->brushType());
        row.set("backgroundImage", TpWidgetItemRow::imageId(lists.images, fill));
    }
    if (border) {
        row.set("borderColor", rgbOrArgb(border->color()));
        row.set("borderWidth", border->width());
        row.set("borderType", border->penType());
    }
}

// Writes colour and type only; a picture of this brush does not go into foregroundImage.
void tpRowForeground(TpWidgetItemRow& row, const TpBrush* brush)
{
    if (!brush)
        return;
    row.set("foregroundColor", rgbOrArgb(brush->color()));
    row.set("foregroundType", brush->brushType());
}

// The second radius and its units are stored as 0, not left NULL, for every item that has a
// radius.
void tpRowRadius(TpWidgetItemRow& row, int radius, int units)
{
    row.set("radius", radius);
    row.set("radiusUnits", units);
    row.set("radius2", 0);
    row.set("radiusUnits2", 0);
}

// Without margins the columns stay NULL, which keeps "no margins" apart from margins of 0.
void tpRowMargins(TpWidgetItemRow& row, const TpItemMargin* margins)
{
    if (!margins)
        return;
    row.set("topMargin", margins->topMargin());
    row.set("bottomMargin", margins->bottomMargin());
    row.set("leftMargin", margins->leftMargin());
    row.set("rightMargin", margins->rightMargin());
    row.set("marginsTheSame", flag(margins->theSame()));
    row.set("topMarginUnits", margins->topMarginUnits());
    row.set("bottomMarginUnits", margins->bottomMarginUnits());
    row.set("leftMarginUnits", margins->leftMarginUnits());
    row.set("rightMarginUnits", margins->rightMarginUnits());
}

void tpRowLabel(TpWidgetItemRow& row, TpLabel* label, const TpWidgetItemRowLists& lists)
{
    if (!label)
        return;
    row.set("labelText", text(label->text()));
    row.set("labelColor", rgbOrArgb(label->color()));
    row.set("labelAlignment", int(label->alignment()));
    // A widget library row leaves this column NULL.
    if (lists.flavour == TpWidgetItemRow::ProjectFile)
        row.set("labelTextAlignment", int(label->textAlignment()));
    // Looks for the pointer, not for an equal font: two labels with equal but separate fonts store
    // different positions. A font that is not in the list gives -1; one listed twice gives its
    // first position.
    row.set("labelFont", lists.fonts.indexOf(label->fontPtr()));
    row.set("labelEnabled", flag(label->enabled()));
    row.set("labelHorizontalOffset", label->horizontalOffset());
    row.set("labelVerticalOffset", label->verticalOffset());
}

// Covers the value text of sliders and indicators alike. valueFont follows the same rule as
// labelFont: a position in the gathered list, or -1.
void tpRowValue(TpWidgetItemRow& row, TpSliderValue* value, const TpWidgetItemRowLists& lists)
{
    if (!value)
        return;
    row.set("showValue", flag(value->enabled()));
    row.set("minValue", value->minValue());
    row.set("maxValue", value->maxValue());
    row.set("minControlValue", double(value->controlMin()));
    row.set("maxControlValue", double(value->controlMax()));
    row.set("valueUnits", text(value->textUnits()));
    row.set("valueFont", lists.fonts.indexOf(value->fontPtr()));
    row.set("valueColor", rgbOrArgb(value->color()));
    row.set("valueAlignment", int(value->alignment()));
    row.set("valueMode", int(value->mode()));
    row.set("valueHorizontalOffset", value->horizontalOffset());
    row.set("valueVerticalOffset", value->verticalOffset());
    row.set("valuePrecision", value->precision());
    row.set("trailingZeros", flag(value->trailingZeros()));
}

// Two fonts are one face when family, boldness and slant agree.
bool tpRowSameFace(const QFont& a, const QFont& b)
{
    // Sizes and underlines do not count, so 12 and 20 pixels of one family are one face. A weight
    // of 58 or more is bold, the same limit fontColumns() stores by, and italic and oblique count
    // as the same slant.
    return a.family() == b.family() && (a.weight() > 57) == (b.weight() > 57) &&
           (a.style() != QFont::StyleNormal) == (b.style() != QFont::StyleNormal);
}

// Compares as unsigned bytes because the sign of char differs between platforms: 0x80 comes after
// 0x7f everywhere. When one array begins with the whole of the other, the shorter comes first.
bool tpRowBytesLess(const QByteArray& a, const QByteArray& b)
{
    return std::lexicographical_compare(
        reinterpret_cast<const unsigned char*>(a.constData()),
        reinterpret_cast<const unsigned char*>(a.constData()) + a.size(),
        reinterpret_cast<const unsigned char*>(b.constData()),
        reinterpret_cast<const unsigned char*>(b.constData()) + b.size());
}

} // namespace

TpWidgetItemRow::TpWidgetItemRow()
{
    // This order is the order of columns in the INSERT built from values(). The row keeps these
    // pointers rather than copies, so the names must be string literals, and each must exist in
    // the item table.
    static const char* const columns[] = {
        "item_id", "widget_id", "itemIndex", "item_type", "fillColor", "fillType", "backgroundImage",
        "foregroundColor", "foregroundType", "foregroundImage", "borderColor", "borderWidth", "borderType",
        "radius", "radiusUnits", "radius2", "radiusUnits2", "topMargin", "bottomMargin", "leftMargin",
        "rightMargin", "marginsTheSame", "topMarginUnits", "bottomMarginUnits", "leftMarginUnits",
        "rightMarginUnits", "geometryType", "labelText", "labelColor", "labelAlignment", "labelTextAlignment",
        "labelMargins", "labelMarginsUnits", "labelFont", "labelEnabled", "labelHorizontalOffset",
        "labelVerticalOffset", "showValue", "minValue", "maxValue", "minControlValue", "maxControlValue",
        "valueUnits", "valueFont", "valueColor", "valueAlignment", "valueMode", "valueHorizontalOffset",
        "valueVerticalOffset", "valuePrecision", "trailingZeros", "opacity", "sliderThickness", "handleWidth",
        "handleHeight", "handleWidthUnits", "handleHeightUnits", "shadowEnabled", "shadowColor",
        "shadowHorizontalOffset", "shadowVerticalOffset", "shadowRadius", "startAngle", "spanAngle",
        "roundedCorners", "indicatorType", "clock", "clockType", "calendar", "timeFormat", "backgroundMargins",
        "brushes", "pens", "padding"};
    // Reserves room for exactly the listed names, so the loop below does not reallocate.
    m_values.reserve(int(sizeof(columns) / sizeof(columns[0])));
    for (const char* column : columns)
        m_values.append({column, QVariant()});
}

// Replaces the value of a column the constructor listed; setting it again overwrites. A name not
// listed stops a debug build, while a release build ignores the call, so a new column has to be
// added to the list first.
void TpWidgetItemRow::set(const char* column, const QVariant& value)
{
    for (auto& entry : m_values) {
        if (qstrcmp(entry.first, column) == 0) {
            entry.second = value;
            return;
        }
    }
    Q_ASSERT_X(false, "TpWidgetItemRow::set", column);
}

// Compares the objects and not their content: two resources with the same bytes count as two
// pictures. Gives -1 for a null image and for one that is not in the list.
int TpWidgetItemRow::imagePosition(const QList<QSharedPointer<TpImageResource>>& images,
                                   const QSharedPointer<TpImageResource>& image)
{
    if (!image)
        return -1;
    for (int i = 0; i < images.size(); ++i) {
        if (images.at(i).data() == image.data())
            return i;
    }
    return -1;
}

int TpWidgetItemRow::imageId(const QList<QSharedPointer<TpImageResource>>& images, const TpBrush* brush)
{
    // The shift by one turns "not found" into 0: position -1 gives 0, position 0 gives 1. No
    // brush, a brush without a picture and a picture missing from the list all store 0.
    return brush ? imagePosition(images, brush->image()) + 1 : 0;
}

// Fills type, opacity and the columns of the item's type. The ids, itemIndex, brushes and pens are
// left for the caller to set. A null item changes nothing.
void TpWidgetItemRow::setItemColumns(TpWidgetItem* item, const QList<QSharedPointer<TpImageResource>>& images,
                                     const QList<QFont*>& fonts, Flavour flavour)
{
    if (!item)
        return;
    const TpWidgetItemRowLists lists{images, fonts, flavour};
    set("item_type", int(item->itemType()));
    set("opacity", item->opacity());
    // In a library the shadow columns of an item stay NULL.
    if (flavour == ProjectFile) {
        if (const TpShadow* itemShadow = item->shadow()) {
            set("shadowEnabled", flag(itemShadow->enabled()));
            set("shadowColor", rgbOrArgb(itemShadow->color()));
            set("shadowHorizontalOffset", itemShadow->horizontalOffset());
            set("shadowVerticalOffset", itemShadow->verticalOffset());
            set("shadowRadius", itemShadow->radius());
        }
    }

    // The type chooses the case, and the cast inside confirms the class, so an item whose class
    // does not fit its type keeps just the columns set above.
    switch (item->itemType()) {
    case TpWidgetItem::Rectangle:
    case TpWidgetItem::ClockBackground:
        if (auto* rectangle = qobject_cast<TpItemRectangle*>(item)) {
            tpRowFillAndBorder(*this, rectangle->background(), rectangle->border(), lists);
            tpRowRadius(*this, rectangle->radius(), rectangle->radiusUnits());
            tpRowMargins(*this, rectangle->margins());
            tpRowLabel(*this, rectangle->label(), lists);
            set("geometryType", int(rectangle->geometryType()));
        }
        // Not an else branch: an item that is both a rectangle and a clock gets both groups of
        // columns.
        if (auto* clock = qobject_cast<TpClockItem*>(item)) {
            set("timeFormat", text(clock->timeFormat()));
            set("clockType", int(clock->clockType()));
        }
        break;
    case TpWidgetItem::SliderBackground:
        if (auto* track = qobject_cast<TpSliderBackgroundItem*>(item)) {
            tpRowFillAndBorder(*this, track->background(), track->border(), lists);
            tpRowForeground(*this, track->foreground());
            tpRowRadius(*this, track->radius(), track->radiusUnits());
            tpRowMargins(*this, track->margins());
            tpRowLabel(*this, track->textLabel(), lists);
            tpRowValue(*this, track->valueLabel(), lists);
            set("sliderThickness", track->thickness());
            set("padding", track->padding());
        }
        break;
    // Handles have no foreground, margins, label or value columns here; those stay NULL.
    case TpWidgetItem::SliderHandle:
        if (auto* handle = qobject_cast<TpSliderHandleItem*>(item)) {
            tpRowFillAndBorder(*this, handle->background(), handle->border(), lists);
            tpRowRadius(*this, handle->radius(), handle->radiusUnits());
            set("handleWidth", handle->width());
            set("handleHeight", handle->height());
            set("handleWidthUnits", handle->widthUnits());
            set("handleHeightUnits", handle->heightUnits());
        }
        break;
    case TpWidgetItem::IndicatorBackground:
        if (auto* indicator = qobject_cast<TpIndicatorItem*>(item)) {
            tpRowFillAndBorder(*this, indicator->background(), indicator->border(), lists);
            // The indicator shares the foreground, padding and sliderThickness columns with the
            // slider track, so item_type is needed to know what they describe.
            tpRowForeground(*this, indicator->foreground());
            tpRowRadius(*this, indicator->radius(), indicator->radiusUnits());
            tpRowMargins(*this, indicator->margins());
            tpRowLabel(*this, indicator->label(), lists);
            tpRowValue(*this, indicator->valueText(), lists);
            set("backgroundMargins", indicator->backgroundMargins());
            set("indicatorType", int(indicator->indicatorType()));
            set("startAngle", indicator->startAngle());
            set("spanAngle", indicator->spanAngle());
            set("sliderThickness", indicator->thickness());
            set("roundedCorners", flag(indicator->roundedCorners()));
            set("padding", indicator->padding());
        }
        break;
    case TpWidgetItem::TimerDisplay:
        // A library row of a timer display holds its type and opacity from here, and nothing of
        // its looks.
        if (flavour != ProjectFile)
            break;
        if (auto* timer = qobject_cast<TpTimerDisplayItem*>(item)) {
            tpRowFillAndBorder(*this, timer->background(), timer->border(), lists);
            // The section background takes the foreground columns, as there are none of its own.
            tpRowForeground(*this, timer->sectionBackground());
            tpRowLabel(*this, timer->label(), lists);
        }
        break;
    default:
        break;
    }
}

// `id` must be the font's position in the gathered list, since item rows refer to it. pixelSize()
// is -1 for a font whose size was set in points, and is stored like that.
QVector<TpWidgetItemRow::Value> TpWidgetItemRow::fontColumns(int id, const QFont& font)
{
    return {{"id", id},
            {"family", text(font.family())},
            {"size", font.pixelSize()},
            {"bold", flag(font.weight() > 57)},
            {"italic", flag(font.style() != QFont::StyleNormal)},
            {"strikeOut", flag(font.strikeOut())},
            {"overline", flag(font.overline())},
            {"underline", flag(font.underline())}};
}

// Reduces the fonts to distinct faces, lets the font manager match them against the known files,
// and returns family and file content in a stable order.
QList<QPair<QString, QByteArray>> TpWidgetItemRow::fontFiles(const QList<QFont*>& fonts,
                                                             const QList<QByteArray>& knownFiles)
{
    // The first font of a face stands for the others. One family in regular 12, regular 20 and
    // bold 12 pixels leaves two entries, one regular and one bold.
    QList<QFont*> faces;
    for (QFont* font : fonts) {
        if (!font)
            continue;
        const bool known = std::any_of(faces.cbegin(), faces.cend(),
                                       [font](const QFont* kept) { return tpRowSameFace(*kept, *font); });
        if (!known)
            faces.append(font);
    }
    // With no usable font the font manager is not asked at all.
    if (faces.isEmpty())
        return {};
    QList<QPair<QString, QByteArray>> files = FontManager::getInstance()->matchFonts(faces, knownFiles);
    // Sorting by family and then by content makes the stored order independent of the order in
    // which the matches came.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return tpRowBytesLess(a.second, b.second);
    });
    // Drops matches without file content. remove_if() keeps the order of the rest, so the list
    // stays sorted.
    files.erase(std::remove_if(files.begin(), files.end(), [](const auto& file) { return file.second.isEmpty(); }),
                files.end());
    return files;
}
