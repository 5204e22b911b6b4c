// The touch-panel part of a project file: each configuration as compressed JSON, and the
// same configurations as rows (pages, widgets, actions, looks, brushes, pens, images,
// fonts and page permissions), with the font files the labels use.

#include "projectfile/projectsaver.h"

#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "projectfile/fontmanager.h"
#include "projectfile/projectsaverformat.h"
#include "touchpanel/model/touchpanelconfiglistmodel.h"
#include "touchpanel/model/tpaction.h"
#include "touchpanel/model/tpbrush.h"
#include "touchpanel/model/tpclockitem.h"
#include "touchpanel/model/tpconfig.h"
#include "touchpanel/model/tpconfigjsonsaver.h"
#include "touchpanel/model/tpimageresource.h"
#include "touchpanel/model/tpindicatoritem.h"
#include "touchpanel/model/tpitemmargin.h"
#include "touchpanel/model/tpitemrectangle.h"
#include "touchpanel/model/tplabel.h"
#include "touchpanel/model/tppage.h"
#include "touchpanel/model/tppen.h"
#include "touchpanel/model/tpshadow.h"
#include "touchpanel/model/tpsliderbackgrounditem.h"
#include "touchpanel/model/tpsliderhandleitem.h"
#include "touchpanel/model/tpslidervalue.h"
#include "touchpanel/model/tptimerdisplayitem.h"
#include "touchpanel/model/tpwidget.h"
#include "touchpanel/model/tpwidgetitem.h"

#include <QFont>
#include <QJsonDocument>

#include <algorithm>

using namespace ProjectSaverFormat;

namespace {

// The columns of one look row, in table order; a column that the look's type does not
// write stays NULL.
class ProjectSaverItemRow
{
public:
    ProjectSaverItemRow()
    {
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
        for (const char* column : columns)
            m_values.append({column, QVariant()});
    }

    void set(const char* column, const QVariant& value)
    {
        for (auto& entry : m_values) {
            if (qstrcmp(entry.first, column) == 0) {
                entry.second = value;
                return;
            }
        }
        Q_ASSERT_X(false, "ProjectSaverItemRow::set", column);
    }

    const QVector<std::pair<const char*, QVariant>>& values() const { return m_values; }

private:
    QVector<std::pair<const char*, QVariant>> m_values;
};

// What one save of the touch-panel part has collected so far.
struct ProjectSaverTouchpanelLists
{
    QList<QSharedPointer<TpPage>> pages;                    // all pages, configuration by configuration
    QList<QSharedPointer<TpImageResource>> images;          // distinct, in order of first use
    QList<QFont*> fonts;                                    // every label font, duplicates kept

    void addImage(const QSharedPointer<TpImageResource>& image)
    {
        if (image && imagePosition(image) < 0)
            images.append(image);
    }
    int imagePosition(const QSharedPointer<TpImageResource>& image) const
    {
        if (!image)
            return -1;
        for (int i = 0; i < images.size(); ++i) {
            if (images.at(i).data() == image.data())
                return i;
        }
        return -1;
    }
    // 1-based, 0 for none.
    int imageId(const TpBrush* brush) const { return brush ? imagePosition(brush->image()) + 1 : 0; }
    int fontPosition(QFont* font) const { return fonts.indexOf(font); }
};

void projectSaverFillAndBorder(ProjectSaverItemRow& row, const TpBrush* fill, const TpPen* border,
                               const ProjectSaverTouchpanelLists& lists)
{
    if (fill) {
        row.set("fillColor", rgbOrArgb(fill->color()));
        row.set("fillType", fill->brushType());
        row.set("backgroundImage", lists.imageId(fill));
    }
    if (border) {
        row.set("borderColor", rgbOrArgb(border->color()));
        row.set("borderWidth", border->width());
        row.set("borderType", border->penType());
    }
}

void projectSaverForeground(ProjectSaverItemRow& row, const TpBrush* brush)
{
    if (!brush)
        return;
    row.set("foregroundColor", rgbOrArgb(brush->color()));
    row.set("foregroundType", brush->brushType());
}

void projectSaverRadius(ProjectSaverItemRow& row, int radius, int units)
{
    row.set("radius", radius);
    row.set("radiusUnits", units);
    row.set("radius2", 0);
    row.set("radiusUnits2", 0);
}

void projectSaverMargins(ProjectSaverItemRow& row, const TpItemMargin* margins)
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

void projectSaverLabel(ProjectSaverItemRow& row, TpLabel* label, const ProjectSaverTouchpanelLists& lists)
{
    if (!label)
        return;
    row.set("labelText", text(label->text()));
    row.set("labelColor", rgbOrArgb(label->color()));
    row.set("labelAlignment", int(label->alignment()));
    row.set("labelTextAlignment", int(label->textAlignment()));
    row.set("labelFont", lists.fontPosition(label->fontPtr()));
    row.set("labelEnabled", flag(label->enabled()));
    row.set("labelHorizontalOffset", label->horizontalOffset());
    row.set("labelVerticalOffset", label->verticalOffset());
}

void projectSaverValue(ProjectSaverItemRow& row, TpSliderValue* value, const ProjectSaverTouchpanelLists& lists)
{
    if (!value)
        return;
    row.set("showValue", flag(value->enabled()));
    row.set("minValue", value->minValue());
    row.set("maxValue", value->maxValue());
    row.set("minControlValue", double(value->controlMin()));
    row.set("maxControlValue", double(value->controlMax()));
    row.set("valueUnits", text(value->textUnits()));
    row.set("valueFont", lists.fontPosition(value->fontPtr()));
    row.set("valueColor", rgbOrArgb(value->color()));
    row.set("valueAlignment", int(value->alignment()));
    row.set("valueMode", int(value->mode()));
    row.set("valueHorizontalOffset", value->horizontalOffset());
    row.set("valueVerticalOffset", value->verticalOffset());
    row.set("valuePrecision", value->precision());
    row.set("trailingZeros", flag(value->trailingZeros()));
}

// The columns that a look's type writes besides the common ones.
void projectSaverItemColumns(ProjectSaverItemRow& row, TpWidgetItem* item, const ProjectSaverTouchpanelLists& lists)
{
    switch (item->itemType()) {
    case TpWidgetItem::Rectangle:
    case TpWidgetItem::ClockBackground:
        if (auto* rectangle = qobject_cast<TpItemRectangle*>(item)) {
            projectSaverFillAndBorder(row, rectangle->background(), rectangle->border(), lists);
            projectSaverRadius(row, rectangle->radius(), rectangle->radiusUnits());
            projectSaverMargins(row, rectangle->margins());
            projectSaverLabel(row, rectangle->label(), lists);
            row.set("geometryType", int(rectangle->geometryType()));
        }
        if (auto* clock = qobject_cast<TpClockItem*>(item)) {
            row.set("timeFormat", text(clock->timeFormat()));
            row.set("clockType", int(clock->clockType()));
        }
        break;
    case TpWidgetItem::SliderBackground:
        if (auto* track = qobject_cast<TpSliderBackgroundItem*>(item)) {
            projectSaverFillAndBorder(row, track->background(), track->border(), lists);
            projectSaverForeground(row, track->foreground());
            projectSaverRadius(row, track->radius(), track->radiusUnits());
            projectSaverMargins(row, track->margins());
            projectSaverLabel(row, track->textLabel(), lists);
            projectSaverValue(row, track->valueLabel(), lists);
            row.set("sliderThickness", track->thickness());
            row.set("padding", track->padding());
        }
        break;
    case TpWidgetItem::SliderHandle:
        if (auto* handle = qobject_cast<TpSliderHandleItem*>(item)) {
            projectSaverFillAndBorder(row, handle->background(), handle->border(), lists);
            projectSaverRadius(row, handle->radius(), handle->radiusUnits());
            row.set("handleWidth", handle->width());
            row.set("handleHeight", handle->height());
            row.set("handleWidthUnits", handle->widthUnits());
            row.set("handleHeightUnits", handle->heightUnits());
        }
        break;
    case TpWidgetItem::IndicatorBackground:
        if (auto* indicator = qobject_cast<TpIndicatorItem*>(item)) {
            projectSaverFillAndBorder(row, indicator->background(), indicator->border(), lists);
            projectSaverForeground(row, indicator->foreground());
            projectSaverRadius(row, indicator->radius(), indicator->radiusUnits());
            projectSaverMargins(row, indicator->margins());
            projectSaverLabel(row, indicator->label(), lists);
            projectSaverValue(row, indicator->valueText(), lists);
            row.set("backgroundMargins", indicator->backgroundMargins());
            row.set("indicatorType", int(indicator->indicatorType()));
            row.set("startAngle", indicator->startAngle());
            row.set("spanAngle", indicator->spanAngle());
            row.set("sliderThickness", indicator->thickness());
            row.set("roundedCorners", flag(indicator->roundedCorners()));
            row.set("padding", indicator->padding());
        }
        break;
    case TpWidgetItem::TimerDisplay:
        if (auto* timer = qobject_cast<TpTimerDisplayItem*>(item)) {
            projectSaverFillAndBorder(row, timer->background(), timer->border(), lists);
            projectSaverForeground(row, timer->sectionBackground());
            projectSaverLabel(row, timer->label(), lists);
        }
        break;
    default:
        break;
    }
}

// Two fonts are one face when family, boldness and slant agree.
bool projectSaverSameFace(const QFont& a, const QFont& b)
{
    return a.family() == b.family() && (a.weight() > 57) == (b.weight() > 57) &&
           (a.style() != QFont::StyleNormal) == (b.style() != QFont::StyleNormal);
}

bool projectSaverBytesLess(const QByteArray& a, const QByteArray& b)
{
    return std::lexicographical_compare(
        reinterpret_cast<const unsigned char*>(a.constData()),
        reinterpret_cast<const unsigned char*>(a.constData()) + a.size(),
        reinterpret_cast<const unsigned char*>(b.constData()),
        reinterpret_cast<const unsigned char*>(b.constData()) + b.size());
}

} // namespace

void ProjectSaver::saveTouchpanelConfigs(Project* project, QSqlDatabase& db)
{
    const TouchpanelConfigListModel* model = project->getTpConfigModel();
    if (!model || failed())
        return;
    const QList<QSharedPointer<TpConfig>> configs = model->configList();

    ProjectSaverTouchpanelLists lists;
    for (const QSharedPointer<TpConfig>& config : configs)
        lists.pages += config->pages();

    TpConfigJsonSaver json(project);
    int actionId = 0;
    int brushId = -1;
    int penId = -1;
    int pageId = 0;
    int widgetId = 0;
    int itemId = 0;
    for (int c = 0; c < configs.size(); ++c) {
        const QSharedPointer<TpConfig>& config = configs.at(c);
        const QByteArray document = QJsonDocument(json.saveConfig(config.data())).toJson(QJsonDocument::Indented);
        insert(db, "Tp_Config",
               {{"configIndex", c + 1},
                {"name", text(config->getName())},
                {"startUpPage", config->startUpPageIndex()},
                {"json", qCompress(document, -1)}});

        for (const QSharedPointer<TpPage>& page : config->pages()) {
            if (!page)
                continue;
            ++pageId;
            // Images and fonts of the page first, so its rows can refer to them.
            lists.addImage(page->image());
            for (const QSharedPointer<TpWidget>& widget : page->widgets()) {
                if (!widget)
                    continue;
                for (TpWidgetItem* item : widget->widgetItems()) {
                    if (!item)
                        continue;
                    for (const QSharedPointer<TpImageResource>& image : item->images())
                        lists.addImage(image);
                    lists.fonts += item->fonts();
                }
            }
            insert(db, "Tp_Page",
                   {{"id", pageId},
                    {"config_id", c + 1},
                    {"name", text(page->name())},
                    {"image_id", lists.imagePosition(page->image())},
                    {"background_color", argb(page->backgroundColor())},
                    {"isPublic", flag(page->isPublic())},
                    {"imageFillMode", int(page->imageFillMode())}});

            for (const QSharedPointer<TpWidget>& widget : page->widgets()) {
                if (!widget)
                    continue;
                ++widgetId;
                int widgetActionId = -1;
                if (const QSharedPointer<TpAction> action = widget->action()) {
                    const auto first = project->getProjectConfigElementIndex(action->configElement());
                    const auto second = project->getProjectConfigElementIndex(action->configElement_2());
                    const QSharedPointer<TpPage> target = action->page();
                    int targetPage = -1;
                    for (int p = 0; target && p < lists.pages.size() && targetPage < 0; ++p) {
                        if (lists.pages.at(p).data() == target.data())
                            targetPage = p;
                    }
                    insert(db, "Tp_Action",
                           {{"id", actionId},
                            {"action_type", int(action->type())},
                            {"element_id", first.second},
                            {"element_type", int(first.first)},
                            {"element_2_id", second.second},
                            {"element_2_type", int(second.first)},
                            {"page_id", targetPage},
                            {"channel_index", action->channel()}});
                    widgetActionId = actionId++;
                }
                const TpShadow* shadow = widget->shadow();
                insert(db, "Tp_Widget",
                       {{"widget_id", widgetId},
                        {"widget_type", int(widget->widgetType())},
                        {"page_id", pageId},
                        {"pos_x", widget->x()},
                        {"pos_y", widget->y()},
                        {"width", widget->width()},
                        {"height", widget->height()},
                        {"orientation", int(widget->orientation())},
                        {"shadowEnabled", shadow ? flag(shadow->enabled()) : null()},
                        {"shadowColor", shadow ? argb(shadow->color()) : null()},
                        {"shadowHorizontalOffset", shadow ? QVariant(shadow->horizontalOffset()) : null()},
                        {"shadowVerticalOffset", shadow ? QVariant(shadow->verticalOffset()) : null()},
                        {"shadowRadius", shadow ? QVariant(shadow->radius()) : null()},
                        {"action_id", widgetActionId},
                        {"keepHandleInsideTrack", flag(widget->keepHandleInsideTrack())},
                        {"theSameTextInAllStates", flag(widget->theSameTextInAllStates())}});

                const QList<TpWidgetItem*> items = widget->widgetItems();
                for (int k = 0; k < items.size(); ++k) {
                    TpWidgetItem* item = items.at(k);
                    if (!item)
                        continue;
                    ++itemId;
                    QList<int> brushIds;
                    for (const TpBrush* brush : item->brushes()) {
                        if (!brush)
                            continue;
                        insert(db, "Tp_Brush",
                               {{"id", ++brushId},
                                {"color", rgbOrArgb(brush->color())},
                                {"brushType", brush->brushType()},
                                {"imageId", lists.imageId(brush)}});
                        brushIds.append(brushId);
                    }
                    QList<int> penIds;
                    for (const TpPen* pen : item->pens()) {
                        if (!pen)
                            continue;
                        insert(db, "Tp_Pen",
                               {{"id", ++penId},
                                {"color", rgbOrArgb(pen->color())},
                                {"penType", pen->penType()},
                                {"width", pen->width()}});
                        penIds.append(penId);
                    }
                    ProjectSaverItemRow row;
                    row.set("item_id", itemId);
                    row.set("widget_id", widgetId);
                    row.set("itemIndex", k);
                    row.set("item_type", int(item->itemType()));
                    row.set("opacity", item->opacity());
                    if (const TpShadow* itemShadow = item->shadow()) {
                        row.set("shadowEnabled", flag(itemShadow->enabled()));
                        row.set("shadowColor", rgbOrArgb(itemShadow->color()));
                        row.set("shadowHorizontalOffset", itemShadow->horizontalOffset());
                        row.set("shadowVerticalOffset", itemShadow->verticalOffset());
                        row.set("shadowRadius", itemShadow->radius());
                    }
                    row.set("brushes", numbers(brushIds, true));
                    row.set("pens", numbers(penIds, true));
                    projectSaverItemColumns(row, item, lists);
                    insert(db, "Tp_WidgetItem", row.values());
                }
            }
        }
    }

    for (int i = 0; i < lists.images.size(); ++i) {
        const QSharedPointer<TpImageResource>& image = lists.images.at(i);
        insert(db, "Tp_Image",
               {{"image_id", i + 1}, {"data", image->fileData()}, {"url", image->idUrl().toString()}});
    }

    for (int i = 0; i < lists.fonts.size(); ++i) {
        const QFont* font = lists.fonts.at(i);
        if (!font)
            continue;
        insert(db, "Tp_Font",
               {{"id", i},
                {"family", text(font->family())},
                {"size", font->pixelSize()},
                {"bold", flag(font->weight() > 57)},
                {"italic", flag(font->style() != QFont::StyleNormal)},
                {"strikeOut", flag(font->strikeOut())},
                {"overline", flag(font->overline())},
                {"underline", flag(font->underline())}});
    }

    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    for (int p = 0; p < lists.pages.size(); ++p) {
        const QSharedPointer<TpPage>& page = lists.pages.at(p);
        if (!page)
            continue;
        for (const QSharedPointer<User>& user : page->users())
            insert(db, "userPageMap", {{"user", settings ? settings->getUserIndex(user) : -1}, {"page", p + 1}});
    }

    // The font files: one per face in use, in a fixed order.
    QList<QFont*> faces;
    for (QFont* font : qAsConst(lists.fonts)) {
        if (!font)
            continue;
        const bool known = std::any_of(faces.cbegin(), faces.cend(),
                                       [font](const QFont* kept) { return projectSaverSameFace(*kept, *font); });
        if (!known)
            faces.append(font);
    }
    if (faces.isEmpty() || failed())
        return;
    QList<QPair<QString, QByteArray>> files = FontManager::getInstance()->matchFonts(faces, project->embeddedFonts());
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return projectSaverBytesLess(a.second, b.second);
    });
    int fileId = 0;
    for (const auto& file : qAsConst(files)) {
        if (file.second.isEmpty())
            continue;
        insert(db, "Tp_FontData", {{"id", fileId++}, {"family", text(file.first)}, {"data", file.second}});
    }
}
