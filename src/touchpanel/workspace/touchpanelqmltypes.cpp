/*
 * Makes the C++ side of the touch-panel views known to Qt: first the compiled-in resources, then
 * the meta-types, then the QML types of module "Touchpanel" 1.0. It has to run before an engine
 * loads a document that imports the module, because imports are resolved against these
 * registrations. The quoted names are the contract with the QML documents and with signal and slot
 * signatures. A misspelt or renamed one still compiles and shows up only at run time, when a
 * document fails to load or a queued connection cannot find its type.
 */
#include "touchpanel/workspace/touchpanelqmltypes.h"

#include "touchpanel/library/touchpanellibrarycategorymodel.h"
#include "touchpanel/library/touchpanellibrarytabwidget.h"
#include "touchpanel/library/tpcategoryitemmousearea.h"
#include "touchpanel/library/tplibwidget.h"
#include "touchpanel/library/tpwidgetlibraryview.h"
#include "model/touchpanel/dayofmonthmodel.h"
#include "model/touchpanel/dayofweekmodel.h"
#include "model/touchpanel/geometryenums.h"
#include "model/touchpanel/hourmodel.h"
#include "model/touchpanel/minutemodel.h"
#include "model/touchpanel/monthmodel.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpclockitem.h"
#include "model/touchpanel/tpclocksubitem.h"
#include "model/touchpanel/tpcolorpicker.h"
#include "model/touchpanel/tpcolorpickerdisplayitem.h"
#include "model/touchpanel/tpcolorpickeredititem.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpconfigfilterproxymodel.h"
#include "model/touchpanel/tpcurrentconfigmodel.h"
#include "model/touchpanel/tpcurrentpagemodel.h"
#include "model/touchpanel/tpdialogbuttonitem.h"
#include "model/touchpanel/tpindicatoritem.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tplabelbase.h"
#include "model/touchpanel/tplogbookfullitem.h"
#include "model/touchpanel/tplogbookpreviewitem.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tppagelistfilterproxymodel.h"
#include "model/touchpanel/tppagelistmodel.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpsliderbackgrounditem.h"
#include "model/touchpanel/tpsliderbackgroundproxy.h"
#include "model/touchpanel/tpsliderhandleitem.h"
#include "model/touchpanel/tpsliderhandleproxy.h"
#include "model/touchpanel/tpslidervalue.h"
#include "model/touchpanel/tptimerdata.h"
#include "model/touchpanel/tptimerdisplayitem.h"
#include "model/touchpanel/tptimerdisplaymodel.h"
#include "model/touchpanel/tptimeredititem.h"
#include "model/touchpanel/tptimeredititemelementbutton.h"
#include "model/touchpanel/tptimereditmodel.h"
#include "model/touchpanel/tpwidget.h"
#include "model/touchpanel/tpwidgetitem.h"
#include "touchpanel/workspace/colorwheelitem.h"
#include "touchpanel/quick/cpputils.h"
#include "touchpanel/workspace/shadowrectangle.h"
#include "touchpanel/workspace/touchpanelitem.h"
#include "touchpanel/workspace/touchpanelslideritem.h"
#include "touchpanel/workspace/tpedititem.h"
#include "touchpanel/workspace/tpindicatoritemdelegate.h"
#include "touchpanel/workspace/tpitempreview.h"
#include "touchpanel/workspace/tptimereditdelegate.h"
#include "touchpanel/workspace/resizableworkspaceitem.h"
#include "touchpanel/workspace/selectedwidgetframe.h"
#include "touchpanel/workspace/selectionrectangle.h"
#include "touchpanel/workspace/tppagelistview.h"
#include "touchpanel/workspace/tppagepreviewdroparea.h"
#include "touchpanel/workspace/tpworkspace.h"
#include "touchpanel/workspace/tpworkspacegriditem.h"

#include <QtQml>

// The QML documents and their pictures, compiled into the views' library, the common
// widgets' pictures some documents name, and the built-in widget library. Linked statically,
// a resource nobody names is left out of the program.
static void touchpanelQmlInitResources()
{
    // The macro declares and calls a function named after the resource file, so the argument has
    // to match that file's base name, and the calls must stay outside any namespace, which is why
    // they sit in a free function at global scope.
    Q_INIT_RESOURCE(touchpanelqml);
    Q_INIT_RESOURCE(touchpanelicons);
    Q_INIT_RESOURCE(nvwidgets);
    Q_INIT_RESOURCE(widgetlibrary);
}

void TouchpanelQmlTypes::registerTypes()
{
    // Lets several callers ask for registration while the work is done once. It is a plain bool
    // without locking, so calls are expected from one thread.
    static bool registered = false;
    if (registered)
        return;
    // Set before the work starts, so a nested call would return at once instead of registering
    // twice.
    registered = true;
    // Resources come first, so documents and pictures can already be found when the types that use
    // them become available.
    touchpanelQmlInitResources();

    // The look enums, so queued signals, spies and QML resolve them.
    qRegisterMetaType<GeometryEnums::GeometryType>("GeometryEnums::GeometryType");
    // The text has to equal the type as it is spelled in signal signatures, class qualifier
    // included. TouchpanelSliderItem::foregroundMaterialTypeChanged, for one, declares its
    // argument as TouchpanelItem::MaterialType, and a queued connection looks up exactly that
    // string.
    qRegisterMetaType<TouchpanelItem::MaterialType>("TouchpanelItem::MaterialType");
    qRegisterMetaType<TpIndicatorItem::IndicatorType>("TpIndicatorItem::IndicatorType");
    qRegisterMetaType<TpClockItem::ClockType>("TpClockItem::ClockType");
    qRegisterMetaType<TpClockItem::ClockDescription>("TpClockItem::ClockDescription");
    qRegisterMetaType<TpTimerEditItem::EditType>("TpTimerEditItem::EditType");
    qRegisterMetaType<TpTimerEditItem::Theme>("TpTimerEditItem::Theme");
    qRegisterMetaType<TpTimerDisplayItem::Section>("TpTimerDisplayItem::Section");
    // Section and Sections are distinct types to the meta-type system, so registering one does not
    // cover the other.
    qRegisterMetaType<TpTimerDisplayItem::Sections>("TpTimerDisplayItem::Sections");
    qRegisterMetaType<TpWidget::WidgetType>("TpWidget::WidgetType");
    qRegisterMetaType<TpWidgetItem::ItemType>("TpWidgetItem::ItemType");
    // Registered as a pointer, asterisk included in the name, because the pointer is a different
    // meta-type from the class it points to.
    qRegisterMetaType<TpTimerDisplaySectionModel*>("TpTimerDisplaySectionModel*");
    // Strong and weak pointers to the same class are unrelated meta-types, so each needs its own
    // entry before it can travel by name in a signal or slot.
    qRegisterMetaType<QSharedPointer<TpLibWidget>>("QSharedPointer<TpLibWidget>");
    qRegisterMetaType<QWeakPointer<TpLibWidget>>("QWeakPointer<TpLibWidget>");
    qRegisterMetaType<TouchpanelLibraryCategoryModel*>("TouchpanelLibraryCategoryModel*");

    // In the order of the module's table; the workspace, page list and library views add
    // their own rows where they stand.
    const char* const uri = "Touchpanel";
    // The last argument is the name documents use, and it may differ from the class: TpConfig is
    // written TpConfigCpp in QML. Types registered this way are created by the engine, so each
    // needs a constructor that can be called without arguments.
    qmlRegisterType<TpConfig>(uri, 1, 0, "TpConfigCpp");
    qmlRegisterType<TpPageListModel>(uri, 1, 0, "TpPageListModelCpp");
    qmlRegisterType<TpPage>(uri, 1, 0, "TpPageCpp");
    qmlRegisterType<TpPageListFilterProxyModel>(uri, 1, 0, "TpPageListFilterProxyModelCpp");
    qmlRegisterType<TpConfigFilterProxyModel>(uri, 1, 0, "TpConfigFilterProxyModelCpp");
    qmlRegisterType<TpCurrentPageModel>(uri, 1, 0, "TpCurrentPageModel");
    qmlRegisterType<TpCurrentConfigModel>(uri, 1, 0, "TpCurrentConfigModel");
    qmlRegisterType<TpSliderHandleProxy>(uri, 1, 0, "TpSliderHandleProxy");
    qmlRegisterType<TpSliderBackgroundProxy>(uri, 1, 0, "TpSliderBackgroundProxy");
    qmlRegisterType<ColorWheelItem>(uri, 1, 0, "ColorWheelItem");
    // Documents can name TpWidget, for example to read its enums, but writing TpWidget { } fails
    // with this message. Its instances have to come from C++.
    qmlRegisterUncreatableType<TpWidget>(uri, 1, 0, "TpWidget", QStringLiteral("TpWidget is an uncreatable type"));
    qmlRegisterType<TpWidgetItem>(uri, 1, 0, "TpWidgetItem");
    qmlRegisterType<TpClockItem>(uri, 1, 0, "TpClockItem");
    qmlRegisterType<TpClockSubItem>(uri, 1, 0, "TpClockSubItem");
    qmlRegisterType<TpIndicatorItem>(uri, 1, 0, "TpIndicatorItem");
    qmlRegisterType<TpItemRectangle>(uri, 1, 0, "TpItemRectangle");
    qmlRegisterType<TpSliderBackgroundItem>(uri, 1, 0, "TpSliderBackgroundItem");
    qmlRegisterType<TpSliderHandleItem>(uri, 1, 0, "TpSliderHandleItem");
    qmlRegisterType<TpIndicatorItemDelegate>(uri, 1, 0, "TpIndicatorItemDelegateCpp");
    qmlRegisterType<TpItemMargin>(uri, 1, 0, "TpItemMargin");
    qmlRegisterType<TpBrush>(uri, 1, 0, "TpBrush");
    qmlRegisterType<TpPen>(uri, 1, 0, "TpPen");
    qmlRegisterType<TpLabel>(uri, 1, 0, "TpLabel");
    qmlRegisterType<TpLabelBase>(uri, 1, 0, "TpLabelBase");
    qmlRegisterType<TpSliderValue>(uri, 1, 0, "TpSliderValue");
    qmlRegisterType<TouchpanelItem>(uri, 1, 0, "TouchpanelItemCpp");
    // Documents set foregroundMaterialType and padding on this type; the properties of
    // TouchpanelItem come along through inheritance.
    qmlRegisterType<TouchpanelSliderItem>(uri, 1, 0, "TouchpanelSliderItemCpp");
    qmlRegisterType<TpTimerDisplayItem>(uri, 1, 0, "TpTimerDisplayItem");
    qmlRegisterType<TpTimerDisplayModel>(uri, 1, 0, "TpTimerDisplayModel");
    qmlRegisterType<TpTimerEditItem>(uri, 1, 0, "TpTimerEditItem");
    qmlRegisterType<TpTimerEditModel>(uri, 1, 0, "TpTimerEditModel");
    // Here the QML name shares little with the class name: a document that says
    // TpTimerEditItemButton gets a TpDialogButtonItem, so a search for the class name alone misses
    // its uses in QML.
    qmlRegisterType<TpDialogButtonItem>(uri, 1, 0, "TpTimerEditItemButton");
    qmlRegisterType<TpTimerEditItemElementButton>(uri, 1, 0, "TpTimerEditItemElementButton");
    qmlRegisterType<TpColorPicker>(uri, 1, 0, "TpColorPicker");
    qmlRegisterType<TpColorPickerDisplayItem>(uri, 1, 0, "TpColorPickerDisplayItem");
    qmlRegisterType<TpColorPickerEditItem>(uri, 1, 0, "TpColorPickerEditItem");
    qmlRegisterType<TpLogBookPreviewItem>(uri, 1, 0, "TpLogBookPreviewItem");
    qmlRegisterType<TpLogBookFullItem>(uri, 1, 0, "TpLogBookFullItem");
    // Serves as a holder of enum values in QML. The meta-type registration of GeometryType above
    // lets the values travel in signals; this entry is what makes the names readable in documents.
    qmlRegisterUncreatableType<GeometryEnums>(uri, 1, 0, "GeometryEnums", QStringLiteral("GeometryEnums is an uncreatable type"));
    qmlRegisterType<TouchpanelLibraryTabWidget>(uri, 1, 0, "TouchpanelLibraryTabWidget");
    qmlRegisterType<TpItemPreview>(uri, 1, 0, "TpItemPreviewCpp");
    qmlRegisterType<TpEditItem>(uri, 1, 0, "TpEditItemCpp");
    qmlRegisterType<TpCategoryItemMouseArea>(uri, 1, 0, "TpCategoryItemMouseArea");
    qmlRegisterType<TpWidgetLibraryView>(uri, 1, 0, "TpWidgetLibraryViewCpp");
    qmlRegisterType<TpShadow>(uri, 1, 0, "TpShadow");
    qmlRegisterType<ShadowRectangle>(uri, 1, 0, "ShadowRectangle");
    // An ordinary creatable type, not a singleton, so each document that declares a CppUtils gets
    // its own object.
    qmlRegisterType<CppUtils>(uri, 1, 0, "CppUtils");
    // The five calendar and clock models are creatable as well; two views that each declare one do
    // not share an instance.
    qmlRegisterType<MinuteModel>(uri, 1, 0, "MinuteModel");
    qmlRegisterType<HourModel>(uri, 1, 0, "HourModel");
    qmlRegisterType<DayOfWeekModel>(uri, 1, 0, "DayOfWeekModel");
    qmlRegisterType<MonthModel>(uri, 1, 0, "MonthModel");
    qmlRegisterType<DayOfMonthModel>(uri, 1, 0, "DayOfMonthModel");
    qmlRegisterType<TpTimerEditDelegate>(uri, 1, 0, "TpTimerEditDelegateCpp");
    // The workspace's QML hands pages and widgets to C++ slots by these names.
    qRegisterMetaType<QSharedPointer<TpConfig>>("QSharedPointer<TpConfig>");
    // The name repeats the full template spelling, since a slot that takes a page is matched by
    // the text of its parameter type.
    qRegisterMetaType<QSharedPointer<TpPage>>("QSharedPointer<TpPage>");
    qRegisterMetaType<QSharedPointer<TpWidget>>("QSharedPointer<TpWidget>");
    qRegisterMetaType<TpPage::AlignType>("TpPage::AlignType");
    qmlRegisterType<TpWorkspace>(uri, 1, 0, "TpWorkspaceCpp");
    qmlRegisterType<SelectedWidgetFrame>(uri, 1, 0, "SelectedWidgetFrameCpp");
    qmlRegisterType<SelectionRectangle>(uri, 1, 0, "SelectionRectangleCpp");
    // Registered under its class name without the Cpp ending that several neighbours carry;
    // documents must follow the spelling given here, type by type.
    qmlRegisterType<ResizableWorkspaceItem>(uri, 1, 0, "ResizableWorkspaceItem");
    qmlRegisterType<TpWorkspaceGridItem>(uri, 1, 0, "TpWorkspaceGridItem");
    qmlRegisterType<TpPageListView>(uri, 1, 0, "TpPageListViewCpp");
    qmlRegisterType<TpPagePreviewDropArea>(uri, 1, 0, "TpPagePreviewDropArea");
    // This form takes a meta-object instead of a template argument, so it also suits a type that
    // is not a QObject class. It exposes the enums found in that meta-object and never creates an
    // instance.
    qmlRegisterUncreatableMetaObject(TpTimerData::staticMetaObject, uri, 1, 0, "TpTimerData",
                                     QStringLiteral("TpTimerData is an uncreatable type"));
}
