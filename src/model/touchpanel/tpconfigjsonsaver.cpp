/*
 * Turns a touch-panel configuration, a page or a single widget into JSON by walking down the
 * object tree: configuration, pages, widgets, widget items, then styles and actions. Widget items
 * are written from a table per item type, whose rows tie a JSON key to a Qt property and a kind of
 * value, so most item fields have no code of their own. Enumerations are stored as numbers, and
 * links to elements, users and pages as positions looked up in the project. While a whole
 * configuration is being saved, it is also remembered, so that links between its pages can be
 * resolved without the project's list.
 */
#include "model/touchpanel/tpconfigjsonsaver.h"

#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpdialogbuttonitem.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tplogsettingsitem.h"
#include "model/touchpanel/tplogsettingsmodel.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpslidervalue.h"
#include "model/touchpanel/tpwidget.h"

#include <QJsonArray>
#include <QMetaProperty>

namespace {

// Looks the property up by name at run time. A name the class does not declare gives an invalid
// QVariant, which the callers convert to 0, false, an empty string or a null child instead of
// failing.
QVariant tpJsonSaverRead(const QObject* object, const char* property)
{
    const QMetaObject* meta = object->metaObject();
    const int i = meta->indexOfProperty(property);
    return i < 0 ? QVariant() : meta->property(i).read(object);
}

// Separate from the plain read because a QVariant holding a registered enumeration or flags type
// is not sure to convert through toInt(). Its storage is read directly as an int instead, so an
// enumeration exposed as such a property must be int-sized.
int tpJsonSaverReadInt(const QObject* object, const char* property)
{
    const QMetaObject* meta = object->metaObject();
    const int i = meta->indexOfProperty(property);
    if (i < 0)
        return 0;
    const QMetaProperty p = meta->property(i);
    const QVariant v = p.read(object);
    // Enumerations and flag sets travel as their numbers.
    if (p.isEnumType() && v.isValid() && v.constData())
        return *static_cast<const int*>(v.constData());
    // Plain numbers end here; a value that cannot be converted gives 0, the same as an undeclared
    // property.
    return v.toInt();
}

// The child is fetched as a QObject pointer and then cast, so a missing property, a null child and
// a child of another class all come back as null. The pointer is only borrowed from the object
// that holds it.
template <class T>
const T* tpJsonSaverChild(const QObject* object, const char* property)
{
    return qobject_cast<T*>(tpJsonSaverRead(object, property).value<QObject*>());
}

} // namespace

// Each row gives the JSON key, the Qt property and the kind that selects the conversion in
// writeKeys. Properties are matched by text, so renaming one in its class still compiles but makes
// this table save a neutral value. The JSON keys are the stored format and must stay as they are
// even when a property is renamed. The order of rows has no effect on the document, as QJsonObject
// sorts its keys.
QList<TpConfigJsonSaver::ItemKey> TpConfigJsonSaver::itemKeys(TpWidgetItem::ItemType type)
{
    switch (type) {
    case TpWidgetItem::Rectangle:
        return { { "background", "background", BrushKey }, { "border", "border", PenKey },
                 { "radius", "radius", IntKey }, { "radiusUnits", "radiusUnits", IntKey },
                 { "geometryType", "geometryType", IntKey }, { "margins", "margins", MarginsKey },
                 { "label", "label", LabelKey } };
    case TpWidgetItem::SliderBackground:
        return { { "background", "background", BrushKey }, { "foreground", "foreground", BrushKey },
                 { "border", "border", PenKey }, { "thickness", "thickness", IntKey },
                 { "radius", "radius", IntKey }, { "radiusUnits", "radiusUnits", IntKey },
                 { "padding", "padding", IntKey }, { "labelFontColor", "labelFontColor", ColorKey },
                 { "labelAlignment", "labelAlignment", IntKey }, { "textLabel", "textLabel", LabelKey },
                 { "valueLabel", "valueLabel", SliderValueKey }, { "margins", "margins", MarginsKey } };
    case TpWidgetItem::SliderHandle:
        return { { "background", "background", BrushKey }, { "border", "border", PenKey },
                 { "width", "width", IntKey }, { "height", "height", IntKey },
                 { "widthUnits", "widthUnits", IntKey }, { "heightUnits", "heightUnits", IntKey },
                 { "radius", "radius", IntKey }, { "radiusUnits", "radiusUnits", IntKey },
                 { "text", "text", StringKey }, { "textColor", "textColor", ColorKey },
                 { "textAlignment", "textAlignment", IntKey }, { "font", "font", FontKey },
                 { "label", "label", LabelKey } };
    case TpWidgetItem::IndicatorBackground:
        // The two angles use NumberKey so that fractions survive: 22.5 stays 22.5, while IntKey
        // would store a whole number.
        return { { "background", "background", BrushKey }, { "foreground", "foreground", BrushKey },
                 { "border", "border", PenKey }, { "radius", "radius", IntKey },
                 { "radiusUnits", "radiusUnits", IntKey }, { "thickness", "thickness", IntKey },
                 { "startAngle", "startAngle", NumberKey }, { "spanAngle", "spanAngle", NumberKey },
                 { "marginsUnits", "marginsUnits", IntKey }, { "roundedCorners", "roundedCorners", BoolKey },
                 { "backgroundMargins", "backgroundMargins", IntKey }, { "indicatorType", "indicatorType", IntKey },
                 { "padding", "padding", IntKey }, { "label", "label", LabelKey },
                 { "valueText", "valueText", SliderValueKey }, { "margins", "margins", MarginsKey } };
    case TpWidgetItem::ClockBackground:
        return { { "background", "background", BrushKey }, { "border", "border", PenKey },
                 { "margins", "margins", MarginsKey }, { "label", "label", LabelKey },
                 { "radius", "radius", IntKey }, { "radiusUnits", "radiusUnits", IntKey },
                 { "geometryType", "geometryType", IntKey }, { "timeFormat", "timeFormat", StringKey },
                 { "clockType", "clockType", IntKey }, { "clockDescription", "clockDescription", IntKey } };
    case TpWidgetItem::TimerDisplay:
        return { { "background", "background", BrushKey }, { "border", "border", PenKey },
                 { "label", "label", LabelKey }, { "sectionBackground", "sectionBackground", BrushKey },
                 { "sectionBorder", "sectionBorder", PenKey }, { "sectionLabel", "sectionLabel", LabelKey },
                 { "sectionShadow", "sectionShadow", ShadowKey }, { "name", "name", StringKey },
                 { "activeSections", "activeSections", IntKey }, { "displayNextDate", "displayNextDate", BoolKey },
                 { "leftMargin", "leftMargin", IntKey }, { "leftMarginUnits", "leftMarginUnits", IntKey },
                 // The stored key keeps its historical spelling.
                 { "rightMaring", "rightMargin", IntKey }, { "rightMarginUnits", "rightMarginUnits", IntKey },
                 { "gap", "gap", IntKey }, { "gapUnits", "gapUnits", IntKey }, { "radius", "radius", IntKey },
                 { "radiusUnits", "radiusUnits", IntKey }, { "sectionRadius", "sectionRadius", IntKey },
                 { "sectionRadiusUnits", "sectionRadiusUnits", IntKey }, { "hourFormat", "hourFormat", IntKey },
                 { "weekDayFormat", "weekDayFormat", IntKey }, { "monthFormat", "monthFormat", IntKey } };
    case TpWidgetItem::TimerEdit:
        return { { "background", "background", BrushKey }, { "label", "label", LabelKey },
                 { "buttonsLabel", "buttonsLabel", LabelKey }, { "theme", "theme", IntKey },
                 { "elementsRadius", "elementsRadius", IntKey }, { "radiusUnits", "radiusUnits", IntKey },
                 { "buttonColor", "buttonColor", ColorKey } };
    case TpWidgetItem::ColorPickerDisplay:
        return { { "background", "background", BrushKey }, { "border", "border", PenKey },
                 { "label", "label", LabelKey }, { "color", "color", ColorKey }, { "radius", "radius", IntKey },
                 { "radiusUnits", "radiusUnits", IntKey }, { "previewRadius", "previewRadius", IntKey },
                 { "previewRadiusUnits", "previewRadiusUnits", IntKey } };
    case TpWidgetItem::ColorPickerEdit:
        // The two buttons hold widget items of their own, so saving this type leads back into
        // saveWidgetItem for their states.
        return { { "background", "background", BrushKey }, { "label", "label", LabelKey },
                 { "sendButton", "sendButton", DialogButtonKey }, { "cancelButton", "cancelButton", DialogButtonKey } };
    case TpWidgetItem::LogBookPreview:
        return { { "background", "background", BrushKey }, { "border", "border", PenKey },
                 { "label", "label", LabelKey }, { "newMessageLabel", "newMessageLabel", LabelKey },
                 { "oldMessageLabel", "oldMessageLabel", LabelKey },
                 { "messageCounterLabel", "messageCounterLabel", LabelKey },
                 { "backgroundRadius", "backgroundRadius", IntKey },
                 { "backgroundRadiusUnits", "backgroundRadiusUnits", IntKey }, { "leftMargin", "leftMargin", IntKey },
                 { "leftMarginUnits", "leftMarginUnits", IntKey }, { "rightMargin", "rightMargin", IntKey },
                 { "rightMarginUnits", "rightMarginUnits", IntKey }, { "gap", "gap", IntKey },
                 { "gapUnits", "gapUnits", IntKey }, { "format", "format", StringKey },
                 { "useCustomFormat", "useCustomFormat", BoolKey }, { "customFormat", "customFormat", StringKey },
                 { "fontFamily", "fontFamily", StringKey }, { "messageFontSize", "messageFontSize", IntKey } };
    case TpWidgetItem::LogBookFull:
        return { { "background", "background", BrushKey }, { "nameLabel", "nameLabel", LabelKey },
                 { "newMessageLabel", "newMessageLabel", LabelKey }, { "oldMessageLabel", "oldMessageLabel", LabelKey },
                 { "fontFamily", "fontFamily", StringKey }, { "fontSize", "fontSize", IntKey } };
    // With no default label, the compiler can warn when a new item type has no case here. A type
    // without rows gets the empty list, and its item is saved with only type, opacity and shadow.
    case TpWidgetItem::Unknown:
        break;
    }
    return {};
}

TpConfigJsonSaver::TpConfigJsonSaver(Project* project)
    : m_project(project)
{
}

// The form is #AARRGGBB, so transparency is kept: red 255 with alpha 128 gives "#80ff0000". The
// default form of name() would drop the alpha. An invalid colour also yields ordinary colour text,
// so the document does not show that it was unset.
QString TpConfigJsonSaver::colorToJson(const QColor& color)
{
    return color.name(QColor::HexArgb);
}

// Not const, unlike the other save methods, because it sets m_config for the duration of the walk.
// A null configuration gives an empty object without touching that member.
QJsonObject TpConfigJsonSaver::saveConfig(const TpConfig* config)
{
    QJsonObject record;
    if (!config)
        return record;
    // Must be set before the first page is saved: an action deep inside a widget reaches
    // pageIndex, which falls back on this pointer.
    m_config = config;
    record.insert(QStringLiteral("name"), config->getName());
    QJsonArray pages;
    for (const QSharedPointer<TpPage>& page : config->pages())
        pages.append(savePage(page.data()));
    record.insert(QStringLiteral("pages"), pages);
    // The pointer is borrowed, so it is dropped once the pages are done; a later save of a lone
    // page or widget must not resolve links against this configuration, which may be gone by then.
    m_config = nullptr;
    return record;
}

// A null page gives an empty object, which saveConfig still appends, so the pages after it keep
// their positions in the array.
QJsonObject TpConfigJsonSaver::savePage(const TpPage* page) const
{
    QJsonObject record;
    if (!page)
        return record;
    record.insert(QStringLiteral("name"), page->getName());
    QJsonArray widgets;
    for (const QSharedPointer<TpWidget>& widget : page->widgets())
        widgets.append(saveWidget(widget.data()));
    record.insert(QStringLiteral("widgets"), widgets);
    record.insert(QStringLiteral("backgroundColor"), colorToJson(page->backgroundColor()));
    // Only the identifying URL is stored, not the picture data; an empty string stands for no
    // image.
    record.insert(QStringLiteral("imageUrl"), page->image() ? page->image()->idUrl().toString() : QString());
    record.insert(QStringLiteral("imageFillMode"), static_cast<int>(page->imageFillMode()));
    record.insert(QStringLiteral("isPublic"), page->isPublic());
    QJsonArray users;
    // Users are stored by position in the system settings. One that is not found there is skipped,
    // so positions 0, -1 and 3 are saved as [0, 3], and without a project the list is empty.
    for (const QSharedPointer<User>& user : page->users()) {
        const int index = userIndex(user);
        if (index >= 0)
            users.append(index);
    }
    record.insert(QStringLiteral("users"), users);
    return record;
}

// Also serves as the library format through saveWidgetToLibrary, so a change to these keys affects
// both kinds of document.
QJsonObject TpConfigJsonSaver::saveWidget(const TpWidget* widget) const
{
    QJsonObject record;
    if (!widget)
        return record;
    record.insert(QStringLiteral("type"), static_cast<int>(widget->widgetType()));
    record.insert(QStringLiteral("x"), widget->x());
    record.insert(QStringLiteral("y"), widget->y());
    record.insert(QStringLiteral("width"), widget->width());
    record.insert(QStringLiteral("height"), widget->height());
    record.insert(QStringLiteral("orientation"), static_cast<int>(widget->orientation()));
    record.insert(QStringLiteral("keepHandleInsideTrack"), widget->keepHandleInsideTrack());
    record.insert(QStringLiteral("theSameTextInAllStates"), widget->theSameTextInAllStates());
    tpItemToJson(record, widget->shadow(), QStringLiteral("shadow"));
    // An action is made of references into the project, which mean nothing without one. The key is
    // then left out altogether, whereas a project with a null action gives an empty object under
    // it.
    if (m_project)
        tpItemToJson(record, widget->action().data(), QStringLiteral("action"));
    // The items are stored in the widget's own order, and a null one still takes its place as an
    // empty object.
    QJsonArray items;
    for (const TpWidgetItem* item : widget->widgetItems())
        items.append(saveWidgetItem(item));
    record.insert(QStringLiteral("widgetItems"), items);
    return record;
}

// The root is a JSON object even for a null widget, where it is simply empty. If the saver has a
// project, the action is included with positions that belong to that project.
QJsonDocument TpConfigJsonSaver::saveWidgetToLibrary(const TpWidget* widget) const
{
    return QJsonDocument(saveWidget(widget));
}

// Writes what all item types share, then the rows of the item's own type. It is called again for
// the states inside a dialog button, so the nesting ends only where an item has no such buttons.
QJsonObject TpConfigJsonSaver::saveWidgetItem(const TpWidgetItem* item) const
{
    QJsonObject record;
    if (!item)
        return record;
    record.insert(QStringLiteral("type"), static_cast<int>(item->itemType()));
    record.insert(QStringLiteral("opacity"), item->opacity());
    tpItemToJson(record, item->shadow(), QStringLiteral("shadow"));
    // insert() replaces an existing key, so a table row named type, opacity or shadow would
    // overwrite what was just written.
    writeKeys(record, item, itemKeys(item->itemType()));
    return record;
}

// Every row produces its key, even when the property is missing or the child is null. For example,
// a right margin of 8 on a TimerDisplay is read from rightMargin and stored as "rightMaring": 8;
// if the property were not declared, the same key would hold 0. A new kind needs a case here, or
// its rows are silently left out.
void TpConfigJsonSaver::writeKeys(QJsonObject& record, const QObject* item, const QList<ItemKey>& keys) const
{
    for (const ItemKey& key : keys) {
        const QString name = QString::fromLatin1(key.key);
        switch (key.kind) {
        case IntKey: record.insert(name, tpJsonSaverReadInt(item, key.property)); break;
        case NumberKey: record.insert(name, tpJsonSaverRead(item, key.property).toDouble()); break;
        case BoolKey: record.insert(name, tpJsonSaverRead(item, key.property).toBool()); break;
        case StringKey: record.insert(name, tpJsonSaverRead(item, key.property).toString()); break;
        case ColorKey: record.insert(name, colorToJson(tpJsonSaverRead(item, key.property).value<QColor>())); break;
        // If the property cannot be read, value<QFont>() yields a default font, so the record
        // describes that font rather than being empty.
        case FontKey: fontToJson(record, tpJsonSaverRead(item, key.property).value<QFont>(), name); break;
        case BrushKey: tpItemToJson(record, tpJsonSaverChild<TpBrush>(item, key.property), name); break;
        case PenKey: tpItemToJson(record, tpJsonSaverChild<TpPen>(item, key.property), name); break;
        case MarginsKey: tpItemToJson(record, tpJsonSaverChild<TpItemMargin>(item, key.property), name); break;
        case LabelKey: tpItemToJson(record, tpJsonSaverChild<TpLabel>(item, key.property), name); break;
        case SliderValueKey: tpItemToJson(record, tpJsonSaverChild<TpSliderValue>(item, key.property), name); break;
        case ShadowKey: tpItemToJson(record, tpJsonSaverChild<TpShadow>(item, key.property), name); break;
        case DialogButtonKey:
            tpItemToJson(record, tpJsonSaverChild<TpDialogButtonItem>(item, key.property), name);
            break;
        }
    }
}

// As with the other style records, null gives an empty object, so the key is present in the parent
// but carries no values.
QJsonObject TpConfigJsonSaver::shadowToJson(const TpShadow* shadow) const
{
    QJsonObject record;
    if (!shadow)
        return record;
    record.insert(QStringLiteral("enabled"), shadow->enabled());
    record.insert(QStringLiteral("radius"), shadow->radius());
    record.insert(QStringLiteral("horizontalOffset"), shadow->horizontalOffset());
    record.insert(QStringLiteral("verticalOffset"), shadow->verticalOffset());
    record.insert(QStringLiteral("color"), colorToJson(shadow->color()));
    return record;
}

void TpConfigJsonSaver::tpItemToJson(QJsonObject& parent, const TpShadow* shadow, const QString& key) const
{
    parent.insert(key, shadowToJson(shadow));
}

QJsonObject TpConfigJsonSaver::tpItemToJson(const TpBrush* brush) const
{
    QJsonObject record;
    if (!brush)
        return record;
    record.insert(QStringLiteral("color"), colorToJson(brush->color()));
    record.insert(QStringLiteral("brushType"), brush->brushType());
    record.insert(QStringLiteral("imageUrl"), brush->image() ? brush->image()->idUrl().toString() : QString());
    return record;
}

void TpConfigJsonSaver::tpItemToJson(QJsonObject& parent, const TpBrush* brush, const QString& key) const
{
    parent.insert(key, tpItemToJson(brush));
}

QJsonObject TpConfigJsonSaver::tpItemToJson(const TpPen* pen) const
{
    QJsonObject record;
    if (!pen)
        return record;
    record.insert(QStringLiteral("color"), colorToJson(pen->color()));
    record.insert(QStringLiteral("penType"), pen->penType());
    record.insert(QStringLiteral("width"), pen->width());
    return record;
}

void TpConfigJsonSaver::tpItemToJson(QJsonObject& parent, const TpPen* pen, const QString& key) const
{
    parent.insert(key, tpItemToJson(pen));
}

// Each side is stored with its own unit, since a number such as 10 cannot be interpreted without
// it. All four sides are written even when theSame is set.
void TpConfigJsonSaver::tpItemToJson(QJsonObject& parent, const TpItemMargin* margins, const QString& key) const
{
    QJsonObject record;
    if (margins) {
        record.insert(QStringLiteral("top"), margins->topMargin());
        record.insert(QStringLiteral("bottom"), margins->bottomMargin());
        record.insert(QStringLiteral("left"), margins->leftMargin());
        record.insert(QStringLiteral("right"), margins->rightMargin());
        record.insert(QStringLiteral("topUnits"), margins->topMarginUnits());
        record.insert(QStringLiteral("bottomUnits"), margins->bottomMarginUnits());
        record.insert(QStringLiteral("leftUnits"), margins->leftMarginUnits());
        record.insert(QStringLiteral("rightUnits"), margins->rightMarginUnits());
        record.insert(QStringLiteral("theSame"), margins->theSame());
        record.insert(QStringLiteral("relative"), margins->relative());
    }
    parent.insert(key, record);
}

// Takes a QObject so that TpLabel and TpSliderValue can share it through their common base. Null,
// or an object not derived from TpLabelBase, gives an empty object to which the callers add
// nothing or their own keys.
QJsonObject TpConfigJsonSaver::labelStyleToJson(const QObject* label) const
{
    QJsonObject record;
    const auto* style = qobject_cast<const TpLabelBase*>(label);
    if (!style)
        return record;
    record.insert(QStringLiteral("color"), colorToJson(style->color()));
    record.insert(QStringLiteral("alignment"), static_cast<int>(style->alignment()));
    record.insert(QStringLiteral("horizontalOffset"), style->horizontalOffset());
    record.insert(QStringLiteral("verticalOffset"), style->verticalOffset());
    record.insert(QStringLiteral("textAlignment"), static_cast<int>(style->textAlignment()));
    fontToJson(record, style->font(), QStringLiteral("font"));
    return record;
}

void TpConfigJsonSaver::tpItemToJson(QJsonObject& parent, const TpLabel* label, const QString& key) const
{
    QJsonObject record = labelStyleToJson(label);
    if (label) {
        record.insert(QStringLiteral("enabled"), label->enabled());
        record.insert(QStringLiteral("text"), label->text());
    }
    parent.insert(key, record);
}

void TpConfigJsonSaver::tpItemToJson(QJsonObject& parent, const TpSliderValue* value, const QString& key) const
{
    // The style keys and the value's own keys share one flat object, so a new key must not repeat
    // a name from labelStyleToJson.
    QJsonObject record = labelStyleToJson(value);
    if (value) {
        record.insert(QStringLiteral("enabled"), value->enabled());
        record.insert(QStringLiteral("valueMode"), static_cast<int>(value->mode()));
        record.insert(QStringLiteral("minValue"), value->minValue());
        record.insert(QStringLiteral("maxValue"), value->maxValue());
        record.insert(QStringLiteral("textUnits"), value->textUnits());
        record.insert(QStringLiteral("controlMin"), value->controlMin());
        record.insert(QStringLiteral("controlMax"), value->controlMax());
        record.insert(QStringLiteral("precision"), value->precision());
        record.insert(QStringLiteral("trailingZeros"), value->trailingZeros());
    }
    parent.insert(key, record);
}

// Each state is a full widget item with its own type, saved through saveWidgetItem; a null state
// becomes an empty object.
void TpConfigJsonSaver::tpItemToJson(QJsonObject& parent, const TpDialogButtonItem* button, const QString& key) const
{
    QJsonObject record;
    if (button) {
        record.insert(QStringLiteral("pressedState"), saveWidgetItem(button->pressedState()));
        record.insert(QStringLiteral("inactiveState"), saveWidgetItem(button->inactiveState()));
    }
    parent.insert(key, record);
}

void TpConfigJsonSaver::tpItemToJson(QJsonObject& parent, const TpAction* action, const QString& key) const
{
    QJsonObject record;
    if (action) {
        record.insert(QStringLiteral("type"), static_cast<int>(action->type()));
        QJsonArray elements;
        // Unlike users, an element that cannot be resolved is not skipped but stored as Unknown
        // with id -1. Its place in the array is its target slot, so dropping the first of two
        // would move the second into slot 0.
        for (const QSharedPointer<ProjectConfigElement>& element : action->configElements())
            elements.append(elementReference(element));
        record.insert(QStringLiteral("elements"), elements);
        // Holds -1 when the action has no page or the page cannot be found.
        record.insert(QStringLiteral("pageId"), pageIndex(action->page()));
        record.insert(QStringLiteral("channelIndex"), action->channel());
        tpItemToJson(record, action->logSettingsModel(), QStringLiteral("logBookModel"));
    }
    parent.insert(key, record);
}

// The shared pointer selects this overload, which differs from the others in storing an array and
// in how it treats null.
void TpConfigJsonSaver::tpItemToJson(QJsonObject& parent, const QSharedPointer<TpLogSettingsModel>& model,
                                     const QString& key) const
{
    // A null model leaves the key out, while a model without items is stored as an empty array, so
    // the two can be told apart.
    if (!model)
        return;
    QJsonArray entries;
    // The items themselves must not be null, as they are used unchecked; their on and off states
    // may be. The element is the same pair that elementReference stores, but under elementType and
    // elementIndex, so the two records are not interchangeable.
    for (const QSharedPointer<TpLogSettingsItem>& item : model->items()) {
        QJsonObject entry;
        const QPair<int, int> reference = elementPair(item->configElement());
        entry.insert(QStringLiteral("elementType"), reference.first);
        entry.insert(QStringLiteral("elementIndex"), reference.second);
        const auto stateRecord = [](const QSharedPointer<TpLogSettingsItemState>& state) {
            QJsonObject record;
            if (!state)
                return record;
            record.insert(QStringLiteral("enabled"), state->enabled());
            record.insert(QStringLiteral("color"), colorToJson(state->color()));
            record.insert(QStringLiteral("text"), state->text());
            record.insert(QStringLiteral("state"), static_cast<int>(state->state()));
            return record;
        };
        entry.insert(QStringLiteral("stateOn"), stateRecord(item->stateOn()));
        entry.insert(QStringLiteral("stateOff"), stateRecord(item->stateOff()));
        entries.append(entry);
    }
    parent.insert(key, entries);
}

// A font set to 16 pixels stores pixelSize 16 and no pointSize. One set to 10.5 points reports a
// pixel size of -1 and stores both pixelSize -1 and pointSize 10.5.
QJsonObject TpConfigJsonSaver::fontToJson(const QFont& font)
{
    QJsonObject record;
    record.insert(QStringLiteral("family"), font.family());
    record.insert(QStringLiteral("pixelSize"), font.pixelSize());
    // A size set in points would be lost behind the pixel size -1; older readers ignore
    // this extra key.
    if (font.pixelSize() < 0 && font.pointSizeF() > 0)
        record.insert(QStringLiteral("pointSize"), font.pointSizeF());
    // The weight is reduced to a yes or no: DemiBold, Bold and heavier count as bold, Medium and
    // lighter do not. Comparing with the named constant keeps this correct whatever numeric scale
    // Qt uses for weights.
    record.insert(QStringLiteral("bold"), font.weight() > QFont::Medium);
    // Oblique counts as italic too, so the difference between them is not kept.
    record.insert(QStringLiteral("italic"), font.style() != QFont::StyleNormal);
    record.insert(QStringLiteral("overline"), font.overline());
    record.insert(QStringLiteral("strikeOut"), font.strikeOut());
    record.insert(QStringLiteral("underline"), font.underline());
    return record;
}

void TpConfigJsonSaver::fontToJson(QJsonObject& parent, const QFont& font, const QString& key)
{
    parent.insert(key, fontToJson(font));
}

// The pair comes as type first and index second, while here the index goes under "id": a pair of
// type T and index 4 gives id 4, type T.
QJsonObject TpConfigJsonSaver::elementReference(const QSharedPointer<ProjectConfigElement>& element) const
{
    const QPair<int, int> reference = elementPair(element);
    QJsonObject record;
    record.insert(QStringLiteral("id"), reference.second);
    record.insert(QStringLiteral("type"), reference.first);
    return record;
}

// References into the project ---------------------------------------------------------

QPair<int, int> TpConfigJsonSaver::elementPair(const QSharedPointer<ProjectConfigElement>& element) const
{
    // The pair is the element's type and its index as the project reports it. The index depends on
    // the project's present contents, so a saved reference fits only a project in the same order.
    if (!m_project || !element)
        return { ProjectConfigElement::Unknown, -1 };
    const QPair<ProjectConfigElement::Type, int> reference = m_project->getProjectConfigElementIndex(element);
    // The index is forced to -1 here, so that every unresolved element has one single form,
    // whatever index came with the Unknown type.
    if (reference.first == ProjectConfigElement::Unknown)
        return { ProjectConfigElement::Unknown, -1 };
    return { reference.first, reference.second };
}

// Without a project or its system settings the result is -1, which savePage takes as a reason to
// leave the user out.
int TpConfigJsonSaver::userIndex(const QSharedPointer<User>& user) const
{
    const QSharedPointer<SystemSettings> settings = m_project ? m_project->getSystemSettings() : nullptr;
    return settings ? settings->getUserIndex(user) : -1;
}

// The project's list is asked first and the configuration being saved only second. If the project
// does not know a page but it stands at position 2 in that configuration, the result is 2. Outside
// saveConfig there is no second source, so the result is -1.
int TpConfigJsonSaver::pageIndex(const QSharedPointer<TpPage>& page) const
{
    if (!page)
        return -1;
    // A project must have its touch-panel configuration model by this point, since it is used
    // without a check.
    const int index = m_project ? m_project->getTpConfigModel()->pageIndex(page) : -1;
    if (index >= 0)
        return index;
    // A configuration not yet in the project's list still refers to its own pages.
    return m_config ? m_config->indexOfPage(page) : -1;
}
