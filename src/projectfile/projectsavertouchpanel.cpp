// The touch-panel part of a project file: each configuration as compressed JSON, and the
// same configurations as rows (pages, widgets, actions, looks, brushes, pens, images,
// fonts and page permissions), with the font files the labels use.

#include "projectfile/projectsaver.h"

#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "projectfile/fontmanager.h"
#include "projectfile/projectsaverformat.h"
#include "projectfile/tpwidgetitemrow.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpclockitem.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpconfigjsonsaver.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tpindicatoritem.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpsliderbackgrounditem.h"
#include "model/touchpanel/tpsliderhandleitem.h"
#include "model/touchpanel/tpslidervalue.h"
#include "model/touchpanel/tptimerdisplayitem.h"
#include "model/touchpanel/tpwidget.h"
#include "model/touchpanel/tpwidgetitem.h"

#include <QFont>
#include <QJsonDocument>

#include <algorithm>

using namespace ProjectSaverFormat;

namespace {

// What one save of the touch-panel part has collected so far.
struct ProjectSaverTouchpanelLists
{
    // Null pages are kept as entries, since the position in this list is what actions and page
    // permissions store.
    QList<QSharedPointer<TpPage>> pages;                    // all pages, configuration by configuration
    QList<QSharedPointer<TpImageResource>> images;          // distinct, in order of first use
    // The pointers belong to the widget items and are not freed here. They are read again after
    // the main loop, so the items must stay alive and unchanged for the whole save.
    QList<QFont*> fonts;                                    // every label font, duplicates kept

    void addImage(const QSharedPointer<TpImageResource>& image)
    {
        // A null image is ignored, and a negative position means the image isn't listed yet.
        // Entries are only ever appended, so a position already written to a row stays valid.
        if (image && TpWidgetItemRow::imagePosition(images, image) < 0)
            images.append(image);
    }
};

} // namespace

// Walks configurations, pages, widgets and items in one nested pass, writing rows as it goes and
// collecting images and fonts on the way. The rows for images, fonts, page permissions and font
// files follow at the end, once those lists are complete.
void ProjectSaver::saveTouchpanelConfigs(Project* project, QSqlDatabase& db)
{
    const TouchpanelConfigListModel* model = project->getTpConfigModel();
    if (!model || failed())
        return;
    const QList<QSharedPointer<TpConfig>> configs = model->configList();

    ProjectSaverTouchpanelLists lists;
    // Gathered for all configurations before any row is written, because an action may lead to a
    // page that comes later than its own.
    for (const QSharedPointer<TpConfig>& config : configs)
        lists.pages += config->pages();

    TpConfigJsonSaver json(project);
    // The counters run on across all configurations and are not reset, so an id is unique in its
    // table. Actions, brushes and pens count from 0, pages, widgets and items from 1. The brush
    // and pen counters start at -1 because they are raised before use, while actionId is raised
    // after it.
    int actionId = 0;
    int brushId = -1;
    int penId = -1;
    int pageId = 0;
    int widgetId = 0;
    int itemId = 0;
    for (int c = 0; c < configs.size(); ++c) {
        const QSharedPointer<TpConfig>& config = configs.at(c);
        const QByteArray document = QJsonDocument(json.saveConfig(config.data())).toJson(QJsonDocument::Indented);
        // Configurations are numbered from 1 here, and config_id in the page rows uses the same c
        // + 1. The JSON text is compressed with zlib's default level, so it has to go through
        // qUncompress before parsing.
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
            // A first pass over the widgets that only collects; the second one below writes the
            // rows.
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
                    {"image_id", TpWidgetItemRow::imagePosition(lists.images, page->image())},
                    {"background_color", argb(page->backgroundColor())},
                    {"isPublic", flag(page->isPublic())},
                    {"imageFillMode", int(page->imageFillMode())}});

            for (const QSharedPointer<TpWidget>& widget : page->widgets()) {
                if (!widget)
                    continue;
                ++widgetId;
                // Stays -1 for a widget without an action.
                int widgetActionId = -1;
                if (const QSharedPointer<TpAction> action = widget->action()) {
                    // The lookup gives a pair, the element's type first and its index second. Both
                    // are stored, since the index alone doesn't say which list it belongs to.
                    const auto first = project->getProjectConfigElementIndex(action->configElement());
                    const auto second = project->getProjectConfigElementIndex(action->configElement_2());
                    const QSharedPointer<TpPage> target = action->page();
                    // The target's position among the pages of all configurations, counted from 0,
                    // found by comparing object pointers. If the first configuration has 3 pages,
                    // the second page of the next one gives 4. Without a target, or with one that
                    // isn't listed, it stays -1.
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
                    // Hands the widget the id just written and only then moves on, so the first
                    // action has id 0 and the next gets 1.
                    widgetActionId = actionId++;
                }
                // A widget may have no shadow; all five shadow columns are then NULL, which
                // differs from a shadow that exists but is switched off.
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
                // The position is stored as itemIndex, and a null item leaves a gap, so the other
                // items keep their places in the widget.
                for (int k = 0; k < items.size(); ++k) {
                    TpWidgetItem* item = items.at(k);
                    if (!item)
                        continue;
                    ++itemId;
                    // Collects the ids of this item's brushes in order, because the item row
                    // refers to them as a list. If the first item has two brushes they get 0 and
                    // 1, and the next item's start at 2.
                    QList<int> brushIds;
                    for (const TpBrush* brush : item->brushes()) {
                        if (!brush)
                            continue;
                        insert(db, "Tp_Brush",
                               {{"id", ++brushId},
                                {"color", rgbOrArgb(brush->color())},
                                {"brushType", brush->brushType()},
                                {"imageId", TpWidgetItemRow::imageId(lists.images, brush)}});
                        brushIds.append(brushId);
                    }
                    // Pens work the same way with a counter of their own, so a pen and a brush can
                    // share an id without conflict.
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
                    TpWidgetItemRow row;
                    row.set("item_id", itemId);
                    row.set("widget_id", widgetId);
                    row.set("itemIndex", k);
                    row.set("brushes", numbers(brushIds, true));
                    row.set("pens", numbers(penIds, true));
                    // Needs the image and font lists to hold this item's entries already, which
                    // the collecting pass over the page has seen to.
                    row.setItemColumns(item, lists.images, lists.fonts, TpWidgetItemRow::ProjectFile);
                    insert(db, "Tp_WidgetItem", row.values());
                }
            }
        }
    }

    // Written only now because any page can add to the list.
    for (int i = 0; i < lists.images.size(); ++i) {
        const QSharedPointer<TpImageResource>& image = lists.images.at(i);
        insert(db, "Tp_Image",
               {{"image_id", i + 1}, {"data", image->fileData()}, {"url", image->idUrl().toString()}});
    }

    // The list position is used as the font's id. A null entry is skipped without renumbering the
    // fonts after it.
    for (int i = 0; i < lists.fonts.size(); ++i) {
        const QFont* font = lists.fonts.at(i);
        if (!font)
            continue;
        insert(db, "Tp_Font", TpWidgetItemRow::fontColumns(i, *font));
    }

    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    for (int p = 0; p < lists.pages.size(); ++p) {
        const QSharedPointer<TpPage>& page = lists.pages.at(p);
        if (!page)
            continue;
        // One row per pair of page and permitted user. The page is its position among all
        // configurations' pages, counted from 1, and the user is -1 when there are no system
        // settings to look the index up in.
        for (const QSharedPointer<User>& user : page->users())
            insert(db, "userPageMap", {{"user", settings ? settings->getUserIndex(user) : -1}, {"page", p + 1}});
    }

    // The font files: one per face in use, in a fixed order.
    if (failed())
        return;
    // Works on the complete font list, so a face used by several labels or configurations is
    // stored once for the whole project.
    const QList<QPair<QString, QByteArray>> files = TpWidgetItemRow::fontFiles(lists.fonts, project->embeddedFonts());
    for (int i = 0; i < files.size(); ++i)
        insert(db, "Tp_FontData", {{"id", i}, {"family", text(files.at(i).first)}, {"data", files.at(i).second}});
}
