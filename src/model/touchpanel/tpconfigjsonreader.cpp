/*
 * Builds a TpConfig, or a single widget, from JSON. readConfig creates all pages first, then fills
 * each with widgets, and each widget with its looks and action; the looks are read through the key
 * tables of TpConfigJsonSaver. Odd values mostly do not stop the reading: a fallback is used, and
 * many cases add a line to m_problems through note, prefixed with the current page and widget.
 * References to elements and users are resolved in the project, references to pages in m_pages, so
 * reading an action depends on both.
 */
#include "model/touchpanel/tpconfigjsonreader.h"

#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectconfigelement.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/geometryenums.h"
#include "model/touchpanel/tpconfigjsonsaver.h"
#include "model/touchpanel/tpdialogbuttonitem.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tplogsettingsitem.h"
#include "model/touchpanel/tplogsettingsitemstate.h"
#include "model/touchpanel/tplogsettingsmodel.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpslidervalue.h"
#include "model/touchpanel/tpwidget.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QtMath>

#include <limits>
#include <type_traits>

namespace {

// Writes a property; false when a number is no value of the enumeration the property
// holds, which is then left as it was.
bool tpJsonReaderWrite(QObject* object, const char* property, const QVariant& value)
{
    const QMetaObject* meta = object->metaObject();
    const int i = meta->indexOfProperty(property);
    // An unknown property counts as success, because false is reserved for a bad enumeration
    // number, which the caller reports.
    if (i < 0)
        return true;
    const QMetaProperty target = meta->property(i);
    // Only an int is checked against the enumeration; other variants go straight to the property.
    if (target.isEnumType() && value.type() == QVariant::Int) {
        const QMetaEnum enumerator = target.enumerator();
        const int number = value.toInt();
        // For a flag type 0 is valid although it may have no key, since it means that no flag is
        // set.
        const bool known = enumerator.isFlag() ? enumerator.valueToKeys(number).size() > 0 || number == 0
                                               : enumerator.valueToKey(number) != nullptr;
        if (!known)
            return false;
    }
    target.write(object, value);
    return true;
}

// Finds a part of an item by property name. The result is null when the property is missing, empty
// or of another class, and the read functions that receive it return at once on null.
template <class T>
T* tpJsonReaderChild(QObject* object, const char* property)
{
    const QMetaObject* meta = object->metaObject();
    const int i = meta->indexOfProperty(property);
    return i < 0 ? nullptr : qobject_cast<T*>(meta->property(i).read(object).value<QObject*>());
}

QSharedPointer<TpImageResource> tpJsonReaderImage(const QString& idUrl)
{
    // No address means no image, so the resources are not asked and the owner gets a null image.
    if (idUrl.isEmpty())
        return {};
    return TouchpanelImageResources::getInstance()->imageResourceFromUrl(idUrl);
}

} // namespace

// The project may be null; element and user references then resolve to nothing.
TpConfigJsonReader::TpConfigJsonReader(Project* project)
    : m_project(project)
{
}

// Adds the place to the reason, with positions counted from 0: m_page 2 and m_widget 5 give "page
// 2, widget 5: ...". A negative position is left out.
void TpConfigJsonReader::note(const QString& reason)
{
    QStringList where;
    if (m_page >= 0)
        where << QStringLiteral("page %1").arg(m_page);
    if (m_widget >= 0)
        where << QStringLiteral("widget %1").arg(m_widget);
    m_problems.append(where.isEmpty() ? reason : where.join(QStringLiteral(", ")) + QStringLiteral(": ") + reason);
}

// Returns true only when the key is present and its number belongs to the enumeration. Otherwise
// *value is untouched, so callers can skip the setter and keep the object's default.
template <typename Enum>
bool TpConfigJsonReader::enumValue(const QJsonObject& record, const QString& key, Enum* value)
{
    // A missing key is normal and adds no note.
    if (!record.contains(key))
        return false;
    const int number = intValue(record, key);
    // Qt's own enumerations here are no Q_ENUM of the program: their values are listed.
    bool known = false;
    // These branches must be chosen at compile time, so that QMetaEnum::fromType is not
    // instantiated for the two Qt types. Orientation allows 1 and 2, the aspect ratio mode 0 to 2.
    if constexpr (std::is_same<Enum, Qt::Orientation>::value)
        known = number == Qt::Horizontal || number == Qt::Vertical;
    else if constexpr (std::is_same<Enum, Qt::AspectRatioMode>::value)
        known = number >= Qt::IgnoreAspectRatio && number <= Qt::KeepAspectRatioByExpanding;
    else
        known = QMetaEnum::fromType<Enum>().valueToKey(number) != nullptr;
    if (!known) {
        note(QStringLiteral("%1 %2 unknown, the default kept").arg(key).arg(number));
        return false;
    }
    *value = static_cast<Enum>(number);
    return true;
}

int TpConfigJsonReader::intValue(const QJsonObject& record, const QString& key)
{
    const QJsonValue value = record.value(key);
    if (value.isUndefined())
        return 0;
    const double number = value.toDouble();
    // The range is tested before the cast below, because converting a double that does not fit
    // into an int is undefined in C++.
    if (!value.isDouble() || number != std::floor(number) || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max()) {
        note(QStringLiteral("%1 holds no whole number, read as 0").arg(key));
        return 0;
    }
    return static_cast<int>(number);
}

double TpConfigJsonReader::numberValue(const QJsonObject& record, const QString& key)
{
    const QJsonValue value = record.value(key);
    // Only a value of the wrong kind is noted; a missing key reads as 0 without one.
    if (!value.isUndefined() && !value.isDouble())
        note(QStringLiteral("%1 holds no number, read as 0").arg(key));
    return value.toDouble(0.0);
}

bool TpConfigJsonReader::boolValue(const QJsonObject& record, const QString& key)
{
    const QJsonValue value = record.value(key);
    // Numbers are not taken as flags: 1 is noted and read as false.
    if (!value.isUndefined() && !value.isBool())
        note(QStringLiteral("%1 holds no flag, read as not set").arg(key));
    return value.toBool(false);
}

QString TpConfigJsonReader::stringValue(const QJsonObject& record, const QString& key)
{
    // Missing keys and values of another kind both become an empty string, without a note.
    return record.value(key).toString();
}

// Returns an invalid QColor when the key is missing or empty, or when Qt cannot parse the text, so
// callers pass on "no colour" rather than black.
QColor TpConfigJsonReader::colorValue(const QJsonObject& record, const QString& key)
{
    QColor color;
    const QString text = stringValue(record, key);
    if (!text.isEmpty())
        color.setNamedColor(text);
    return color;
}

QJsonObject TpConfigJsonReader::objectValue(const QJsonObject& record, const QString& key)
{
    // A missing or wrong value becomes an empty object. A nested reader then sees every key as
    // missing, and so resets most of its fields to 0, false or empty.
    return record.value(key).toObject();
}

QJsonArray TpConfigJsonReader::arrayValue(const QJsonObject& record, const QString& key)
{
    return record.value(key).toArray();
}

// Null means that the document's top level is no object. Missing pages still give a configuration,
// with an empty page list.
QSharedPointer<TpConfig> TpConfigJsonReader::readConfig(const QJsonDocument& document)
{
    if (!document.isObject())
        return {};
    const QJsonObject root = document.object();
    QSharedPointer<TpConfig> config(new TpConfig);
    config->setName(stringValue(root, QStringLiteral("name")));
    config->setPages(readPageList(arrayValue(root, QStringLiteral("pages"))));
    return config;
}

QList<QSharedPointer<TpPage>> TpConfigJsonReader::readPageList(const QJsonArray& pages)
{
    // Pages first, so that an action may name any page of the configuration.
    m_pages.clear();
    for (const QJsonValue& value : pages) {
        // Created without a parent, so that the shared pointer is the only owner.
        auto page = QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr));
        page->setName(stringValue(value.toObject(), QStringLiteral("name")));
        m_pages.append(page);
    }
    // The second pass fills the pages. With three records, an action on page 0 with pageId 2
    // already finds its target in m_pages.
    for (int i = 0; i < pages.size(); ++i) {
        m_page = i;
        readPage(pages.at(i).toObject(), m_pages.at(i).data());
    }
    // Back to no page, so that later notes do not name the last one read.
    m_page = -1;
    return m_pages;
}

void TpConfigJsonReader::readPage(const QJsonObject& record, TpPage* page)
{
    if (!page)
        return;
    // Widgets come first; readWidgetList then resets m_widget, so notes on the page's own fields
    // name just the page.
    page->setWidgets(readWidgetList(arrayValue(record, QStringLiteral("widgets"))));
    page->setBackgroundColor(colorValue(record, QStringLiteral("backgroundColor")));
    page->setImage(tpJsonReaderImage(stringValue(record, QStringLiteral("imageUrl"))));
    Qt::AspectRatioMode fill = Qt::IgnoreAspectRatio;
    if (enumValue(record, QStringLiteral("imageFillMode"), &fill))
        page->setImageFillMode(fill);
    page->setIsPublic(boolValue(record, QStringLiteral("isPublic")));
    // Without the key the page's users stay as they are; an empty array clears them.
    if (record.contains(QStringLiteral("users"))) {
        QList<QSharedPointer<User>> users;
        for (const QJsonValue& value : arrayValue(record, QStringLiteral("users"))) {
            const double number = value.toDouble(-1.0);
            // Tested as a double before the cast to int: 3 asks for user 3, while -1, 2.5 and "3"
            // give no user and are noted.
            const QSharedPointer<User> user =
                value.isDouble() && number == std::floor(number) && number >= 0 && number < 65536 ? userAt(int(number)) : nullptr;
            if (user)
                users.append(user);
            else
                note(QStringLiteral("users: no user %1, left out").arg(value.toVariant().toString()));
        }
        page->setUsers(users);
    }
}

QList<QSharedPointer<TpWidget>> TpConfigJsonReader::readWidgetList(const QJsonArray& widgets)
{
    QList<QSharedPointer<TpWidget>> list;
    for (int i = 0; i < widgets.size(); ++i) {
        // The position in the file's array, counting records that are left out, so a note leads to
        // the right record.
        m_widget = i;
        // A record of an unknown widget type is left out.
        const QSharedPointer<TpWidget> widget = readWidget(widgets.at(i).toObject());
        if (widget)
            list.append(widget);
    }
    m_widget = -1;
    return list;
}

// Returns null, with a note, for a type that is unknown or that createShared cannot build.
// Otherwise the new widget starts with its own defaults and the record is laid over them.
QSharedPointer<TpWidget> TpConfigJsonReader::readWidget(const QJsonObject& record)
{
    // A record without a type reads the first type, a button.
    TpWidget::WidgetType type = TpWidget::Button;
    // A missing type is accepted before enumValue is asked, because that returns false for a
    // missing key as well as for a bad one.
    const bool known = !record.contains(QStringLiteral("type")) || enumValue(record, QStringLiteral("type"), &type);
    const QSharedPointer<TpWidget> widget = known ? TpWidget::createShared(type) : nullptr;
    if (!widget) {
        note(QStringLiteral("widget type %1 unknown, the widget is left out").arg(intValue(record, QStringLiteral("type"))));
        return {};
    }
    widget->setX(intValue(record, QStringLiteral("x")));
    widget->setY(intValue(record, QStringLiteral("y")));
    widget->setWidth(intValue(record, QStringLiteral("width")));
    widget->setHeight(intValue(record, QStringLiteral("height")));
    Qt::Orientation orientation = Qt::Horizontal;
    if (enumValue(record, QStringLiteral("orientation"), &orientation))
        widget->setOrientation(orientation);
    widget->setKeepHandleInsideTrack(boolValue(record, QStringLiteral("keepHandleInsideTrack")));
    widget->setTheSameTextInAllStates(boolValue(record, QStringLiteral("theSameTextInAllStates")));
    readShadow(objectValue(record, QStringLiteral("shadow")), widget->shadow());
    // Without a project no target can be resolved, so a library widget gets no action.
    if (record.contains(QStringLiteral("action")) && m_project)
        readAction(objectValue(record, QStringLiteral("action")), widget->action().data());
    else if (widget->action())
        widget->action()->setNoneAction();
    const QJsonArray items = arrayValue(record, QStringLiteral("widgetItems"));
    const QList<TpWidgetItem*> looks = widget->widgetItems();
    // Records and looks are paired by position. With 5 records and 3 looks the last 2 records are
    // ignored; with 2 records the third look keeps its defaults.
    const int n = qMin(items.size(), looks.size());
    for (int i = 0; i < n; ++i)
        readWidgetItem(items.at(i).toObject(), looks.at(i));
    return widget;
}

QSharedPointer<TpWidget> TpConfigJsonReader::readWidgetFromLibrary(const QJsonObject& record, QStringList* problems)
{
    // A reader of its own keeps notes and pages apart from any other reading, and the null project
    // leaves the widget without an action.
    TpConfigJsonReader reader(nullptr);
    const QSharedPointer<TpWidget> widget = reader.readWidget(record);
    // Replaces the caller's list rather than adding to it, and is filled even when the widget is
    // null.
    if (problems)
        *problems = reader.getProblems();
    return widget;
}

void TpConfigJsonReader::readWidgetItem(const QJsonObject& record, TpWidgetItem* item)
{
    // The looks are matched by position only, so a record of another type is skipped silently and
    // the look keeps its defaults.
    if (!item || intValue(record, QStringLiteral("type")) != item->itemType())
        return;
    item->setOpacity(numberValue(record, QStringLiteral("opacity")));
    readShadow(objectValue(record, QStringLiteral("shadow")), item->shadow());
    // Opacity and shadow are common to all looks; the remaining keys depend on the item type.
    readKeys(record, item, item->itemType());
}

// Walks the saver's key table for the item type, so reading and writing use the same names. Plain
// values are written as properties; nested parts are fetched from the item and filled in place,
// not replaced.
void TpConfigJsonReader::readKeys(const QJsonObject& record, QObject* item, int itemType)
{
    const QList<TpConfigJsonSaver::ItemKey> keys =
        TpConfigJsonSaver::itemKeys(static_cast<TpWidgetItem::ItemType>(itemType));
    for (const TpConfigJsonSaver::ItemKey& key : keys) {
        const QString name = QString::fromLatin1(key.key);
        switch (key.kind) {
        case TpConfigJsonSaver::IntKey:
            // A missing number leaves the property alone, whereas the number, flag, text and
            // colour kinds below write 0, false, empty or an invalid colour when their key is
            // missing.
            if (record.contains(name) && !tpJsonReaderWrite(item, key.property, intValue(record, name)))
                note(QStringLiteral("%1 %2 unknown, the default kept").arg(name).arg(intValue(record, name)));
            break;
        case TpConfigJsonSaver::NumberKey: tpJsonReaderWrite(item, key.property, numberValue(record, name)); break;
        case TpConfigJsonSaver::BoolKey: tpJsonReaderWrite(item, key.property, boolValue(record, name)); break;
        case TpConfigJsonSaver::StringKey: tpJsonReaderWrite(item, key.property, stringValue(record, name)); break;
        case TpConfigJsonSaver::ColorKey: tpJsonReaderWrite(item, key.property, colorValue(record, name)); break;
        case TpConfigJsonSaver::FontKey:
            tpJsonReaderWrite(item, key.property, readFont(objectValue(record, name)));
            break;
        case TpConfigJsonSaver::BrushKey:
            readBrush(objectValue(record, name), tpJsonReaderChild<TpBrush>(item, key.property));
            break;
        case TpConfigJsonSaver::PenKey:
            readPen(objectValue(record, name), tpJsonReaderChild<TpPen>(item, key.property));
            break;
        case TpConfigJsonSaver::MarginsKey:
            readMargins(objectValue(record, name), tpJsonReaderChild<TpItemMargin>(item, key.property));
            break;
        case TpConfigJsonSaver::LabelKey:
            // The static type of the child picks the overload, here the one for TpLabel, which
            // needs no "type" key in the record.
            readWidgetItem(objectValue(record, name), tpJsonReaderChild<TpLabel>(item, key.property));
            break;
        case TpConfigJsonSaver::SliderValueKey:
            readWidgetItem(objectValue(record, name), tpJsonReaderChild<TpSliderValue>(item, key.property));
            break;
        case TpConfigJsonSaver::ShadowKey:
            readShadow(objectValue(record, name), tpJsonReaderChild<TpShadow>(item, key.property));
            break;
        case TpConfigJsonSaver::DialogButtonKey:
            readWidgetItem(objectValue(record, name), tpJsonReaderChild<TpDialogButtonItem>(item, key.property));
            break;
        }
    }
}

// The part common to labels and slider values. It takes a QObject and casts it, so an object that
// is no TpLabelBase is left alone.
void TpConfigJsonReader::readLabelStyle(const QJsonObject& record, QObject* object)
{
    auto* style = qobject_cast<TpLabelBase*>(object);
    if (!style)
        return;
    style->setColor(colorValue(record, QStringLiteral("color")));
    style->setAlignment(Qt::Alignment(intValue(record, QStringLiteral("alignment"))));
    style->setHorizontalOffset(intValue(record, QStringLiteral("horizontalOffset")));
    style->setVerticalOffset(intValue(record, QStringLiteral("verticalOffset")));
    style->setTextAlignment(Qt::Alignment(intValue(record, QStringLiteral("textAlignment"))));
}

void TpConfigJsonReader::readWidgetItem(const QJsonObject& record, TpLabel* label)
{
    if (!label)
        return;
    readLabelStyle(record, label);
    label->setEnabled(boolValue(record, QStringLiteral("enabled")));
    label->setText(stringValue(record, QStringLiteral("text")));
    label->setFont(readFont(objectValue(record, QStringLiteral("font"))));
}

void TpConfigJsonReader::readWidgetItem(const QJsonObject& record, TpSliderValue* value)
{
    if (!value)
        return;
    readLabelStyle(record, value);
    value->setEnabled(boolValue(record, QStringLiteral("enabled")));
    // Only a place for the result: an unknown or missing mode leaves the one the object already
    // has.
    TpSliderValue::ValueMode mode = TpSliderValue::ValueMode();
    if (enumValue(record, QStringLiteral("valueMode"), &mode))
        value->setMode(mode);
    value->setMinValue(numberValue(record, QStringLiteral("minValue")));
    value->setMaxValue(numberValue(record, QStringLiteral("maxValue")));
    value->setTextUnits(stringValue(record, QStringLiteral("textUnits")));
    value->setControlMin(intValue(record, QStringLiteral("controlMin")));
    value->setControlMax(intValue(record, QStringLiteral("controlMax")));
    value->setPrecision(intValue(record, QStringLiteral("precision")));
    value->setTrailingZeros(boolValue(record, QStringLiteral("trailingZeros")));
    value->setFont(readFont(objectValue(record, QStringLiteral("font"))));
}

// Fills the rectangle's existing brush, pen, label and margins in place. A missing geometryType
// keeps the current shape, but a missing radius becomes 0.
void TpConfigJsonReader::readWidgetItem(const QJsonObject& record, TpItemRectangle* rectangle)
{
    if (!rectangle)
        return;
    readBrush(objectValue(record, QStringLiteral("background")), rectangle->background());
    readPen(objectValue(record, QStringLiteral("border")), rectangle->border());
    readWidgetItem(objectValue(record, QStringLiteral("label")), rectangle->label());
    readMargins(objectValue(record, QStringLiteral("margins")), rectangle->margins());
    GeometryEnums::GeometryType geometry = GeometryEnums::GeometryType();
    if (enumValue(record, QStringLiteral("geometryType"), &geometry))
        rectangle->setGeometryType(geometry);
    rectangle->setRadius(intValue(record, QStringLiteral("radius")));
    rectangle->setRadiusUnits(intValue(record, QStringLiteral("radiusUnits")));
}

// The casts choose the overload for TpWidgetItem, so each state's record must carry a matching
// "type" or that state stays unchanged.
void TpConfigJsonReader::readWidgetItem(const QJsonObject& record, TpDialogButtonItem* button)
{
    if (!button)
        return;
    // Whole looks, as they are written: their opacity and shadow too, not only the rectangle.
    readWidgetItem(objectValue(record, QStringLiteral("pressedState")), static_cast<TpWidgetItem*>(button->pressedState()));
    readWidgetItem(objectValue(record, QStringLiteral("inactiveState")),
                   static_cast<TpWidgetItem*>(button->inactiveState()));
}

// Takes the action's whole record, since the logBookModel array lies directly in it. The finished
// list replaces the model's items, so a missing array empties the model.
void TpConfigJsonReader::readWidgetItem(const QJsonObject& action, TpLogSettingsModel* model)
{
    if (!model)
        return;
    QList<QSharedPointer<TpLogSettingsItem>> items;
    for (const QJsonValue& value : arrayValue(action, QStringLiteral("logBookModel"))) {
        const QJsonObject entry = value.toObject();
        auto item = QSharedPointer<TpLogSettingsItem>::create(static_cast<QObject*>(nullptr));
        // May be null when the element does not resolve; the entry is kept all the same, with its
        // texts and colours.
        item->setConfigElement(resolveElement(intValue(entry, QStringLiteral("elementType")),
                                              intValue(entry, QStringLiteral("elementIndex"))));
        const auto readState = [this](const QJsonObject& record, TpLogSettingsItemState* state) {
            if (!state)
                return;
            state->setEnabled(boolValue(record, QStringLiteral("enabled")));
            state->setColor(colorValue(record, QStringLiteral("color")));
            state->setText(stringValue(record, QStringLiteral("text")));
            TpLogSettingsItemState::State value = TpLogSettingsItemState::State();
            if (enumValue(record, QStringLiteral("state"), &value))
                state->setState(value);
        };
        readState(objectValue(entry, QStringLiteral("stateOn")), item->stateOn().data());
        readState(objectValue(entry, QStringLiteral("stateOff")), item->stateOff().data());
        items.append(item);
    }
    model->setItems(items);
}

// Order matters: type and targets are set first, log book entries may then change the type, and
// only after that are the targets tested against it.
void TpConfigJsonReader::readAction(const QJsonObject& record, TpAction* action)
{
    if (!action)
        return;
    TpAction::ActionType type = TpAction::NoneAction;
    if (enumValue(record, QStringLiteral("type"), &type))
        action->setType(type);
    const QJsonArray elements = arrayValue(record, QStringLiteral("elements"));
    QList<QSharedPointer<ProjectConfigElement>> targets;
    // Always yields two targets, null where the array is too short, so a target the action held
    // before is cleared.
    for (int i = 0; i < 2; ++i) {
        const QJsonObject reference = elements.at(i).toObject();
        targets.append(i < elements.size() ? resolveElement(intValue(reference, QStringLiteral("type")),
                                                            intValue(reference, QStringLiteral("id")))
                                           : QSharedPointer<ProjectConfigElement>());
    }
    action->setConfigElement(targets.at(0));
    action->setConfigElement_2(targets.at(1));
    const int pageId = intValue(record, QStringLiteral("pageId"));
    // value() returns a null page for an index outside the list: with 3 pages, pageId 7 is dropped
    // and noted, while -1 is dropped without a note.
    action->setPage(m_pages.value(pageId));
    // -1 is no page.
    if (record.contains(QStringLiteral("pageId")) && pageId != -1 && !action->page())
        note(QStringLiteral("pageId %1 names no page, dropped").arg(pageId));
    action->setChannel(record.contains(QStringLiteral("channelIndex")) ? intValue(record, QStringLiteral("channelIndex"))
                                                                      : 0);
    // The model is created on demand, because the call below skips a null model and rowCount is
    // read right after it.
    if (!action->logSettingsModel())
        action->setLogSettingsModel(QSharedPointer<TpLogSettingsModel>::create());
    readWidgetItem(record, action->logSettingsModel().data());
    // Log book entries outweigh the stored type: even one of them makes this a log book action.
    if (action->logSettingsModel()->rowCount() > 0)
        action->setType(TpAction::LogBookAction);
    // A target of a kind that the action type cannot use would be cast wrongly later: it
    // is dropped. The type stays, so a missing target shows as an action to be completed.
    using E = ProjectConfigElement;
    for (int slot = 0; slot < 2; ++slot) {
        const QSharedPointer<E> target = slot == 0 ? action->configElement() : action->configElement_2();
        // An empty slot needs no test. A target that does not fit is removed without a note.
        if (!target || targetFits(action->type(), slot, target->type()))
            continue;
        if (slot == 0)
            action->setConfigElement(QSharedPointer<E>());
        else
            action->setConfigElement_2(QSharedPointer<E>());
    }
}

// Tells whether an element of this kind may stand in a slot, 0 or 1. An event sent together with a
// controlled element needs an Event in slot 0 and, say, a Scene in slot 1; exchanged, both would
// be dropped.
bool TpConfigJsonReader::targetFits(TpAction::ActionType type, int slot, ProjectConfigElement::Type kind)
{
    using E = ProjectConfigElement;
    // The two groups differ in one kind: a Status can be controlled but has no master or speed,
    // and a Zone the other way round.
    const auto controlled = [](E::Type t) {
        return t == E::Scene || t == E::Mask || t == E::Program || t == E::Movie || t == E::Status;
    };
    const auto regulated = [](E::Type t) {
        return t == E::Scene || t == E::Mask || t == E::Program || t == E::Movie || t == E::Zone;
    };
    // Marks a slot that the action type does not use: any real element there is refused.
    const bool none = kind == E::Unknown;
    switch (type) {
    case TpAction::MoveToPageAction: return none;
    case TpAction::SendEventAction:
    case TpAction::SendEventWithValueAction:
    case TpAction::TimeAction: return slot == 0 ? kind == E::Event : none;
    case TpAction::ControlElementAction: return slot == 0 ? controlled(kind) : none;
    case TpAction::SendEventAndControlElementAction: return slot == 0 ? kind == E::Event : controlled(kind);
    case TpAction::StatusAction: return slot == 0 ? kind == E::Status : none;
    case TpAction::MasterAction:
    case TpAction::SpeedAction: return slot == 0 ? regulated(kind) : none;
    case TpAction::EventMasterAction:
    case TpAction::EventSpeedAction: return slot == 0 ? kind == E::Event : regulated(kind);
    // These types put no condition on their targets, so whatever was read stays.
    case TpAction::NoneAction:
    case TpAction::ReturnToMenuAction:
    case TpAction::ChannelAction:
    case TpAction::LogBookAction: return true;
    }
    // Reached only by a number outside the cases above. With no default label, compilers can warn
    // when a new action type is not handled.
    return false;
}

// Every field is written, so an empty record switches the shadow off and sets radius and offsets
// to 0.
void TpConfigJsonReader::readShadow(const QJsonObject& record, TpShadow* shadow)
{
    if (!shadow)
        return;
    shadow->setEnabled(boolValue(record, QStringLiteral("enabled")));
    shadow->setRadius(intValue(record, QStringLiteral("radius")));
    shadow->setHorizontalOffset(intValue(record, QStringLiteral("horizontalOffset")));
    shadow->setVerticalOffset(intValue(record, QStringLiteral("verticalOffset")));
    shadow->setColor(colorValue(record, QStringLiteral("color")));
}

void TpConfigJsonReader::readBrush(const QJsonObject& record, TpBrush* brush)
{
    if (!brush)
        return;
    brush->setColor(colorValue(record, QStringLiteral("color")));
    brush->setBrushType(intValue(record, QStringLiteral("brushType")));
    // A missing or empty imageUrl removes the brush's image.
    brush->setImage(tpJsonReaderImage(stringValue(record, QStringLiteral("imageUrl"))));
}

void TpConfigJsonReader::readPen(const QJsonObject& record, TpPen* pen)
{
    if (!pen)
        return;
    pen->setColor(colorValue(record, QStringLiteral("color")));
    pen->setPenType(intValue(record, QStringLiteral("penType")));
    pen->setWidth(intValue(record, QStringLiteral("width")));
}

// Each side has a value and a unit of its own; missing keys set both to 0 and the two flags to
// false.
void TpConfigJsonReader::readMargins(const QJsonObject& record, TpItemMargin* margins)
{
    if (!margins)
        return;
    margins->setTopMargin(intValue(record, QStringLiteral("top")));
    margins->setBottomMargin(intValue(record, QStringLiteral("bottom")));
    margins->setLeftMargin(intValue(record, QStringLiteral("left")));
    margins->setRightMargin(intValue(record, QStringLiteral("right")));
    margins->setTopMarginUnits(intValue(record, QStringLiteral("topUnits")));
    margins->setBottomMarginUnits(intValue(record, QStringLiteral("bottomUnits")));
    margins->setLeftMarginUnits(intValue(record, QStringLiteral("leftUnits")));
    margins->setRightMarginUnits(intValue(record, QStringLiteral("rightUnits")));
    margins->setTheSame(boolValue(record, QStringLiteral("theSame")));
    margins->setRelative(boolValue(record, QStringLiteral("relative")));
}

// Starts from the default QFont. A negative pixelSize means that the size is given in points, as
// QFont itself reports it.
QFont TpConfigJsonReader::readFont(const QJsonObject& record)
{
    QFont font;
    font.setFamily(stringValue(record, QStringLiteral("family")));
    const int pixelSize = intValue(record, QStringLiteral("pixelSize"));
    const double pointSize = numberValue(record, QStringLiteral("pointSize"));
    // For example, -1 with 10.5 gives 10.5 points, -1 with 0 falls back to 12 pixels, and 20 gives
    // 20 pixels. With pixelSize 0 or missing, the default font's size stays, as Qt rejects a pixel
    // size of 0.
    if (pixelSize < 0 && pointSize > 0)
        font.setPointSizeF(pointSize);
    else if (pixelSize < 0)
        font.setPixelSize(12);
    else if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setWeight(boolValue(record, QStringLiteral("bold")) ? QFont::Bold : QFont::Normal);
    font.setStyle(boolValue(record, QStringLiteral("italic")) ? QFont::StyleItalic : QFont::StyleNormal);
    font.setOverline(boolValue(record, QStringLiteral("overline")));
    font.setStrikeOut(boolValue(record, QStringLiteral("strikeOut")));
    font.setUnderline(boolValue(record, QStringLiteral("underline")));
    return font;
}

// References into the project ---------------------------------------------------------

QSharedPointer<ProjectConfigElement> TpConfigJsonReader::resolveElement(int kind, int position)
{
    // No project or no kind is a valid "no target" and adds no note, unlike a reference that leads
    // nowhere.
    if (!m_project || kind == ProjectConfigElement::Unknown)
        return {};
    const auto type = static_cast<ProjectConfigElement::Type>(kind);
    // Masks are looked up without a range test of their own.
    const bool outside = kind < ProjectConfigElement::Unknown || kind > ProjectConfigElement::Effect
                         || (type == ProjectConfigElement::Mask
                             && (position < 0 || position >= m_project->getProjectMasksCount()));
    // The project is asked only after the kind and, for masks, the position have passed. With 3
    // masks, position 3 gives null and a note.
    const QSharedPointer<ProjectConfigElement> element =
        outside ? nullptr : m_project->getProjectConfigElementAt(position, type);
    if (!element)
        note(QStringLiteral("element %1 of kind %2 does not exist, dropped").arg(position).arg(kind));
    return element;
}

QSharedPointer<User> TpConfigJsonReader::userAt(int index) const
{
    // Null without a project or settings and for a negative index; readPage turns that into a note
    // and leaves the user out.
    const QSharedPointer<SystemSettings> settings = m_project ? m_project->getSystemSettings() : nullptr;
    return settings && index >= 0 ? settings->getUserAt(index) : nullptr;
}
