// The touch-panel part of a project file: the configurations, from their JSON column or
// from the relational tables, with the pictures and fonts they use.

#include "projectfile/projectreader.h"

#include "core/softwareversion.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "projectfile/blobcodec.h"
#include "projectfile/fontmanager.h"
#include "projectfile/projectreaderrun.h"
#include "projectfile/sqlrow.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpconfigjsonreader.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpwidget.h"
#include "model/touchpanel/tpwidgetitemtablereader.h"

#include <QJsonDocument>
#include <QMap>
#include <QSqlQuery>

// ---- Touch panels ------------------------------------------------------------------------

void ProjectReader::readTouchpanels(Run& run)
{
    const SoftwareVersion version(touchpanelVersion(run.db));
    if (version.cmp(SoftwareVersion(1, 0, 1, 0)) < 0)
        readTouchpanelTables(run.db, run.project, run.statuses);
    else
        readTouchpanelJson(run.db, run.project);
}

// Registers the pictures of Tp_Image and returns shared pointers that keep them alive. A row
// appends one entry even if the registry already had its picture, so a position in the list equals
// the position of the row; readTouchpanelTables() relies on this for a page's image_id. A failing
// query gives an empty list.
QList<QSharedPointer<TpImageResource>> ProjectReader::readTouchpanelImages(QSqlDatabase& db)
{
    QList<QSharedPointer<TpImageResource>> images;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!projectReaderExec(query, QStringLiteral("SELECT * FROM Tp_Image")))
        return images;
    SqlRow row(query);
    while (row.next())
        images.append(TouchpanelImageResources::getInstance()->addImageIfNotExists(row.bytes(QStringLiteral("data"))));
    return images;
}

// False means that the query could not run. A font that is empty or not accepted is passed over
// and the result stays true. Both callers here ignore the result, so a file without Tp_FontData is
// still read to the end.
bool ProjectReader::readTouchpanelFonts(QSqlDatabase& db, Project* project)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT data FROM Tp_FontData")))
        return false;
    while (query.next()) {
        const QByteArray data = query.value(0).toByteArray();
        if (data.isEmpty())
            continue;
        const int id = FontManager::getInstance()->addApplicationFont(data);
        // The id and the data are recorded together or not at all: a font that could not be
        // registered (-1) is not listed as embedded either.
        if (id != -1) {
            project->addFontId(id);
            project->addEmbeddedFont(data);
        }
    }
    return true;
}

// Takes one configuration from a row: uncompress, parse, build, then set the name and start page
// from the row's own columns. A damaged row is reported and left out while the others go on. The
// result replaces the project's list even when it is empty.
void ProjectReader::readTouchpanelJson(QSqlDatabase& db, Project* project)
{
    // Held until the end: the registry keeps images weakly, and the JSON names them.
    const QList<QSharedPointer<TpImageResource>> images = readTouchpanelImages(db);
    readTouchpanelFonts(db, project);
    QList<QSharedPointer<TpConfig>> configs;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (projectReaderExec(query, QStringLiteral("SELECT * FROM Tp_Config ORDER BY configIndex;"))) {
        SqlRow row(query);
        const bool jsonColumn = row.has(QStringLiteral("json"));
        const bool startColumn = row.has(QStringLiteral("startUpPage"));
        // Configurations are numbered from 1.
        ProjectReaderSequence positions("Tp_Config", "configIndex", 1);
        // Without a json column the loop does not start, and the project gets an empty list.
        while (jsonColumn && row.next()) {
            positions.check(row);
            QByteArray json;
            const BlobCodec::Result result = BlobCodec::uncompress(row.bytes(QStringLiteral("json")), kMaxJsonBytes, &json);
            // An empty result is treated as damage too, since there is nothing in it to parse.
            if (result != BlobCodec::Ok || json.isEmpty()) {
                projectReaderSkip("Tp_Config", QStringLiteral("configuration %1 cannot be uncompressed")
                                                   .arg(row.text(QStringLiteral("name"))),
                                  row.rowId());
                continue;
            }
            const QJsonDocument document = QJsonDocument::fromJson(json);
            // fromJson() returns a null document for malformed text, so this test catches broken
            // JSON as well as a valid array at the top level.
            if (!document.isObject()) {
                projectReaderSkip("Tp_Config", QStringLiteral("configuration %1 is no JSON object")
                                                   .arg(row.text(QStringLiteral("name"))),
                                  row.rowId());
                continue;
            }
            // A new reader for the row, so that the problems it lists belong to this configuration
            // and can be reported with its name and row id.
            TpConfigJsonReader reader(project);
            const QSharedPointer<TpConfig> config = reader.readConfig(document);
            for (const QString& problem : reader.getProblems())
                projectReaderNote(QStringLiteral("Tp_Config"),
                                  QStringLiteral("configuration %1, %2").arg(row.text(QStringLiteral("name")), problem),
                                  row.rowId());
            // The reasons were reported just above, so the configuration is dropped without a
            // further message.
            if (!config)
                continue;
            config->setName(row.text(QStringLiteral("name")));
            // The range follows the pages that were read: 0 to 4 for five pages. qMax keeps the
            // upper bound at 0 for a configuration without pages, where pageCount() - 1 would be
            // -1.
            config->pageListModel()->setStartUpPage(
                startColumn ? row.number(QStringLiteral("startUpPage"), 0, qMax(0, config->pageCount() - 1)) : 0);
            if (config->pageCount() > 0)
                config->setCurrentPage(config->pageAt(0));
            configs.append(config);
        }
    }
    project->getTpConfigModel()->setConfigList(configs);
}

namespace {

// Text that QColor cannot parse, the empty text included, gives an invalid colour and no error.
QColor projectReaderNamedColor(const QString& text)
{
    QColor color;
    color.setNamedColor(text);
    return color;
}

// element(i, t) of the relational touch-panel tables: none for a position outside its
// list.
QSharedPointer<ProjectConfigElement> projectReaderTpElement(Project* project, int index, int type)
{
    // The number comes straight from a table row, so its range is checked before the cast below
    // turns it into a Type.
    if (type < ProjectConfigElement::Unknown || type > ProjectConfigElement::Effect)
        return {};
    const auto kind = ProjectConfigElement::Type(type);
    // The position of a mask is compared with the list before the lookup: with three masks 0 to 2
    // pass, while -1 and 3 give no element.
    if (kind == ProjectConfigElement::Mask && (index < 0 || index >= project->getProjectMasksCount()))
        return {};
    return project->getProjectConfigElementAt(index, kind);
}

// Fills a widget's action from its Tp_Action row. What the id columns mean depends on action_type:
// an action with one target uses element_id, while one that sends an event and also drives an
// element takes the event from element_id and the element from element_2_id with its type. The
// pages are those of the widget's own configuration.
void projectReaderTpAction(const SqlRow& row, Project* project, const ProjectReader::StatusMap& statuses,
                           const QHash<int, QSharedPointer<TpPage>>& pages, TpAction* action)
{
    const int first = row.integer(QStringLiteral("element_id"));
    const int firstType = row.integer(QStringLiteral("element_type"));
    const int second = row.integer(QStringLiteral("element_2_id"));
    const int secondType = row.integer(QStringLiteral("element_2_type"));
    // Looks among the events whatever element_type says; the cast gives null if the element found
    // is no ProjectEvent.
    const auto event = [&]() {
        return projectReaderTpElement(project, first, ProjectConfigElement::Event).objectCast<ProjectEvent>();
    };
    switch (row.integer(QStringLiteral("action_type"))) {
    case TpAction::MoveToPageAction: {
        // NULL names no page: read as 0 it would aim the jump at the first page.
        if (row.value(QStringLiteral("page_id")).isNull()) {
            action->setMoveToPage(nullptr);
            projectReaderNote(QStringLiteral("Tp_Action"), QStringLiteral("action %1: page_id is empty, dropped")
                                                               .arg(row.integer(QStringLiteral("id"))),
                              row.rowId());
            break;
        }
        const int stored = row.integer(QStringLiteral("page_id"));
        // The stored number is one below the page's id in Tp_Page: 0 means the page with id 1, and
        // 4 the page with id 5. The sum is made in 64 bits because 2147483647 + 1 would overflow
        // an int; that value then finds no page.
        const qint64 pageId = qint64(stored) + 1;
        const QSharedPointer<TpPage> page = pageId <= INT_MAX ? pages.value(int(pageId)) : nullptr;
        action->setMoveToPage(page);
        // -1 is no page; any other page the configuration lacks is damage, as in the JSON.
        if (!page && stored != -1)
            projectReaderNote(QStringLiteral("Tp_Action"),
                              QStringLiteral("action %1: page_id %2 names no page, dropped")
                                  .arg(row.integer(QStringLiteral("id")))
                                  .arg(stored),
                              row.rowId());
        break;
    }
    case TpAction::ReturnToMenuAction:
        action->setReturnToMenu();
        break;
    case TpAction::SendEventAction:
        action->setEvent(event());
        break;
    case TpAction::SendEventWithValueAction:
        action->setEventWithValue(event());
        break;
    case TpAction::ControlElementAction:
        action->setControlElement(projectReaderTpElement(project, first, firstType));
        break;
    case TpAction::SendEventAndControlElementAction:
        action->setEventAndControlElement(event(), projectReaderTpElement(project, second, secondType));
        break;
    case TpAction::StatusAction:
        action->setStatus(statuses.value(first));
        break;
    case TpAction::MasterAction:
        action->setMaster(projectReaderTpElement(project, first, firstType));
        break;
    case TpAction::SpeedAction:
        action->setSpeed(projectReaderTpElement(project, first, firstType));
        break;
    case TpAction::ChannelAction:
        action->setDmxChannel(row.integer(QStringLiteral("channel_index")));
        break;
    case TpAction::EventMasterAction:
        action->setEventMaster(event(), projectReaderTpElement(project, second, secondType));
        break;
    case TpAction::EventSpeedAction:
        action->setEventSpeed(event(), projectReaderTpElement(project, second, secondType));
        break;
    case TpAction::NoneAction:
        break;
    default:
        projectReaderNote(QStringLiteral("Tp_Action"),
                          QStringLiteral("action type %1 unknown, the action does nothing")
                              .arg(row.integer(QStringLiteral("action_type"))),
                          row.rowId());
        break;
    }
}

} // namespace

// Builds the configurations in the order their references need: pictures, fonts and brushes first,
// because pages and widget items use them, then the pages of a configuration, and after them the
// widgets with their items and actions. The users must already be in the system settings, since
// page rights name them by position.
void ProjectReader::readTouchpanelTables(QSqlDatabase& db, Project* project, const StatusMap& statuses)
{
    const QList<QSharedPointer<TpImageResource>> images = readTouchpanelImages(db);
    readTouchpanelFonts(db, project);

    QList<QFont> fonts;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (projectReaderExec(query, QStringLiteral("SELECT * FROM Tp_Font"))) {
        SqlRow row(query);
        while (row.next()) {
            QFont font;
            font.setFamily(row.text(QStringLiteral("family")));
            const int size = row.integer(QStringLiteral("size"));
            // A size outside 1 to 1000 leaves the font's default size. The font is still appended,
            // so the positions of the fonts after it do not shift.
            if (size > 0 && size <= 1000)
                font.setPixelSize(size);
            font.setWeight(row.flag(QStringLiteral("bold")) ? 75 : 50);
            font.setStyle(row.flag(QStringLiteral("italic")) ? QFont::StyleItalic : QFont::StyleNormal);
            font.setStrikeOut(row.flag(QStringLiteral("strikeOut")));
            font.setOverline(row.flag(QStringLiteral("overline")));
            font.setUnderline(row.flag(QStringLiteral("underline")));
            fonts.append(font);
        }
    }

    // brushStore owns the brushes, and brushes lists them by row for the item reader. The plain
    // pointers survive the growth of the vector, which moves the unique_ptrs and not the brushes,
    // but they end with this method.
    std::vector<std::unique_ptr<TpBrush>> brushStore;
    QList<TpBrush*> brushes;
    // The first form also fetches the row id, under the column name used for reporting problems.
    // If it cannot be executed, the second form reads the same brushes without it.
    if (query.exec(QStringLiteral("SELECT color, brushType, url, imageId, Tp_Brush.rowid AS %1 FROM Tp_Brush "
                                  "LEFT JOIN Tp_Image ON imageId = image_id")
                       .arg(QLatin1String(kReadProblemRowIdColumn)))
        || query.exec(QStringLiteral("SELECT color, brushType, url, imageId FROM Tp_Brush LEFT JOIN Tp_Image ON imageId = image_id"))) {
        SqlRow row(query);
        while (row.next()) {
            brushStore.emplace_back(new TpBrush);
            TpBrush* brush = brushStore.back().get();
            brush->setColor(projectReaderNamedColor(row.text(QStringLiteral("color"))));
            brush->setBrushType(row.integer(QStringLiteral("brushType")));
            const QString url = row.text(QStringLiteral("url"));
            // The join leaves url NULL for a brush without a picture. Finding a picture by its url
            // needs it alive in the registry, which the images list above takes care of.
            if (!url.isEmpty())
                brush->setImage(TouchpanelImageResources::getInstance()->imageResourceFromUrl(url));
            brushes.append(brush);
        }
    }

    QList<QSharedPointer<TpConfig>> configs;
    if (projectReaderExec(query, QStringLiteral("SELECT * FROM Tp_Config ORDER BY configIndex;"))) {
        SqlRow configRow(query);
        const bool startColumn = configRow.has(QStringLiteral("startUpPage"));
        const QList<QSharedPointer<User>> users = project->getSystemSettings()->getUsers();
        // The loops are nested, so the pages and the small lookups have queries of their own:
        // executing query again inside the loop would end the walk over Tp_Config.
        QSqlQuery pageQuery(db);
        pageQuery.setForwardOnly(true);
        QSqlQuery detailQuery(db);
        detailQuery.setForwardOnly(true);
        while (configRow.next()) {
            const auto config = QSharedPointer<TpConfig>::create();
            configs.append(config);
            config->setName(configRow.text(QStringLiteral("name")));
            const int startUpPage = startColumn ? configRow.integer(QStringLiteral("startUpPage")) : 0;

            // Sorted by id, which fixes the page order, as the SELECT below names none: ids 7, 3
            // and 5 come out as 3, 5, 7. A second page with the same id replaces the first.
            QMap<int, QSharedPointer<TpPage>> pages;
            projectReaderPrepare(pageQuery, QStringLiteral("SELECT * FROM Tp_Page WHERE config_id = :configIndex"));
            pageQuery.bindValue(QStringLiteral(":configIndex"), configRow.integer(QStringLiteral("configIndex")));
            if (pageQuery.exec()) {
                SqlRow pageRow(pageQuery);
                while (pageRow.next()) {
                    const auto page = QSharedPointer<TpPage>::create();
                    page->setBackgroundColor(projectReaderNamedColor(pageRow.text(QStringLiteral("background_color"))));
                    const int image = pageRow.integer(QStringLiteral("image_id"));
                    // image_id is used as a position in images counted from 0; -1 or a number past
                    // the end sets no picture.
                    if (image >= 0 && image < images.size())
                        page->setImage(images.at(image));
                    page->setIsPublic(pageRow.flag(QStringLiteral("isPublic")));
                    const int fill = pageRow.integer(QStringLiteral("imageFillMode"));
                    if (fill >= Qt::IgnoreAspectRatio && fill <= Qt::KeepAspectRatioByExpanding)
                        page->setImageFillMode(Qt::AspectRatioMode(fill));
                    else
                        projectReaderNote(QStringLiteral("Tp_Page"),
                                          QStringLiteral("imageFillMode %1 unknown, the default kept").arg(fill),
                                          pageRow.rowId());
                    page->setName(pageRow.text(QStringLiteral("name")));
                    const int id = pageRow.integer(QStringLiteral("id"));
                    QList<QSharedPointer<User>> allowed;
                    projectReaderPrepare(detailQuery, QStringLiteral("SELECT * FROM userPageMap WHERE page = :pageId;"));
                    detailQuery.bindValue(QStringLiteral(":pageId"), id);
                    if (detailQuery.exec()) {
                        SqlRow userRow(detailQuery);
                        while (userRow.next()) {
                            // A user by position: text or a fraction names none.
                            const int user = userRow.reference(QStringLiteral("user"));
                            // An entry that names no user is reported and left out; the page keeps
                            // its other users.
                            if (user >= 0 && user < users.size())
                                allowed.append(users.at(user));
                            else
                                projectReaderSkip("userPageMap", QStringLiteral("no user %1").arg(projectReaderStoredRef(user, userRow, "user")),
                                                  userRow.rowId());
                        }
                    }
                    page->setUsers(allowed);
                    pages.insert(id, page);
                }
            }
            // Made once the configuration's pages are complete, so that an action can jump to a
            // page that comes after its own. This is why the widgets are read in a second loop.
            // Pages of another configuration are not in it and count as missing.
            const QHash<int, QSharedPointer<TpPage>> pagesById(pages.constBegin(), pages.constEnd());

            for (auto it = pages.constBegin(); it != pages.constEnd(); ++it) {
                QList<QSharedPointer<TpWidget>> widgets;
                QSqlQuery widgetQuery(db);
                widgetQuery.setForwardOnly(true);
                projectReaderPrepare(widgetQuery, QStringLiteral("SELECT * FROM Tp_Widget WHERE page_id = :pageId"));
                widgetQuery.bindValue(QStringLiteral(":pageId"), it.key());
                if (widgetQuery.exec()) {
                    SqlRow widgetRow(widgetQuery);
                    const bool sameTextColumn = widgetRow.has(QStringLiteral("theSameTextInAllStates"));
                    while (widgetRow.next()) {
                        const int type = widgetRow.integer(QStringLiteral("widget_type"));
                        // The number is tested before it is cast to the enumeration. A row without
                        // a widget is skipped below, together with its items and action.
                        const QSharedPointer<TpWidget> widget =
                            projectReaderIsEnumValue<TpWidget::WidgetType>(type)
                                ? TpWidget::createShared(TpWidget::WidgetType(type))
                                : nullptr;
                        if (!widget) {
                            projectReaderSkip("Tp_Widget", QStringLiteral("unknown widget type %1").arg(type),
                                              widgetRow.rowId());
                            continue;
                        }
                        widget->setX(widgetRow.integer(QStringLiteral("pos_x")));
                        widget->setY(widgetRow.integer(QStringLiteral("pos_y")));
                        widget->setWidth(widgetRow.integer(QStringLiteral("width")));
                        widget->setHeight(widgetRow.integer(QStringLiteral("height")));
                        const int orientation = widgetRow.integer(QStringLiteral("orientation"));
                        // Qt::Horizontal is 1 and Qt::Vertical is 2, so a stored 0 is reported as
                        // unknown.
                        if (orientation == Qt::Horizontal || orientation == Qt::Vertical)
                            widget->setOrientation(Qt::Orientation(orientation));
                        else
                            projectReaderNote(QStringLiteral("Tp_Widget"),
                                              QStringLiteral("orientation %1 unknown, the default kept").arg(orientation),
                                              widgetRow.rowId());
                        widget->setKeepHandleInsideTrack(widgetRow.flag(QStringLiteral("keepHandleInsideTrack")));
                        widget->setTheSameTextInAllStates(sameTextColumn
                                                          && widgetRow.flag(QStringLiteral("theSameTextInAllStates")));
                        if (TpShadow* shadow = widget->shadow()) {
                            shadow->setEnabled(false);
                            shadow->setColor(projectReaderNamedColor(widgetRow.text(QStringLiteral("shadowColor"))));
                            shadow->setHorizontalOffset(widgetRow.integer(QStringLiteral("shadowHorizontalOffset")));
                            shadow->setVerticalOffset(widgetRow.integer(QStringLiteral("shadowVerticalOffset")));
                            shadow->setRadius(widgetRow.integer(QStringLiteral("shadowRadius")));
                        }
                        widgets.append(widget);

                        projectReaderPrepare(detailQuery,
                                             QStringLiteral("SELECT * FROM Tp_WidgetItem WHERE widget_id = :widget_id"));
                        detailQuery.bindValue(QStringLiteral(":widget_id"), widgetRow.integer(QStringLiteral("widget_id")));
                        QList<TpWidgetItemTableReader::Problem> itemProblems;
                        // detailQuery is handed over prepared and bound, but not yet executed. The
                        // problems are collected and reported after the call, with a row id where
                        // one is known.
                        TpWidgetItemTableReader::read(detailQuery, widget.data(), TouchpanelImageResources::getInstance(),
                                                      fonts, brushes, &itemProblems);
                        for (const TpWidgetItemTableReader::Problem& problem : qAsConst(itemProblems))
                            projectReaderNote(QStringLiteral("Tp_WidgetItem"), problem.reason,
                                              problem.rowId ? *problem.rowId : kProjectReaderNoRow);

                        const int actionId = widgetRow.integer(QStringLiteral("action_id"));
                        // -1 stands for no action, as in the default of the action_id column, and
                        // a widget without an action object has nowhere to put one.
                        if (actionId != -1 && widget->action()) {
                            projectReaderPrepare(detailQuery,
                                                 QStringLiteral("SELECT * FROM Tp_Action WHERE id = :actionId LIMIT 1;"));
                            detailQuery.bindValue(QStringLiteral(":actionId"), actionId);
                            if (detailQuery.exec()) {
                                SqlRow actionRow(detailQuery);
                                if (actionRow.next())
                                    projectReaderTpAction(actionRow, project, statuses, pagesById, widget->action().data());
                            }
                        }
                    }
                }
                it.value()->setWidgets(widgets);
            }
            config->setPages(pages.values());
            config->pageListModel()->setStartUpPage(startUpPage);
        }
    }
    // Set in every case, with an empty list if Tp_Config could not be read.
    project->getTpConfigModel()->setConfigList(configs);
}
