#include "touchpanel/workspace/touchpanelqmltypes.h"

#include "touchpanel/library/touchpanellibrarycategorymodel.h"
#include "touchpanel/library/touchpanellibrarytabwidget.h"
#include "touchpanel/library/tpcategoryitemmousearea.h"
#include "touchpanel/library/tplibwidget.h"
#include "touchpanel/library/tpwidgetlibraryview.h"
#include "touchpanel/model/dayofmonthmodel.h"
#include "touchpanel/model/dayofweekmodel.h"
#include "touchpanel/model/geometryenums.h"
#include "touchpanel/model/hourmodel.h"
#include "touchpanel/model/minutemodel.h"
#include "touchpanel/model/monthmodel.h"
#include "touchpanel/model/tpbrush.h"
#include "touchpanel/model/tpclockitem.h"
#include "touchpanel/model/tpclocksubitem.h"
#include "touchpanel/model/tpcolorpicker.h"
#include "touchpanel/model/tpcolorpickerdisplayitem.h"
#include "touchpanel/model/tpcolorpickeredititem.h"
#include "touchpanel/model/tpconfig.h"
#include "touchpanel/model/tpconfigfilterproxymodel.h"
#include "touchpanel/model/tpcurrentconfigmodel.h"
#include "touchpanel/model/tpcurrentpagemodel.h"
#include "touchpanel/model/tpdialogbuttonitem.h"
#include "touchpanel/model/tpindicatoritem.h"
#include "touchpanel/model/tpitemmargin.h"
#include "touchpanel/model/tpitemrectangle.h"
#include "touchpanel/model/tplabel.h"
#include "touchpanel/model/tplabelbase.h"
#include "touchpanel/model/tplogbookfullitem.h"
#include "touchpanel/model/tplogbookpreviewitem.h"
#include "touchpanel/model/tppage.h"
#include "touchpanel/model/tppagelistfilterproxymodel.h"
#include "touchpanel/model/tppagelistmodel.h"
#include "touchpanel/model/tppen.h"
#include "touchpanel/model/tpshadow.h"
#include "touchpanel/model/tpsliderbackgrounditem.h"
#include "touchpanel/model/tpsliderbackgroundproxy.h"
#include "touchpanel/model/tpsliderhandleitem.h"
#include "touchpanel/model/tpsliderhandleproxy.h"
#include "touchpanel/model/tpslidervalue.h"
#include "touchpanel/model/tptimerdata.h"
#include "touchpanel/model/tptimerdisplayitem.h"
#include "touchpanel/model/tptimerdisplaymodel.h"
#include "touchpanel/model/tptimeredititem.h"
#include "touchpanel/model/tptimeredititemelementbutton.h"
#include "touchpanel/model/tptimereditmodel.h"
#include "touchpanel/model/tpwidget.h"
#include "touchpanel/model/tpwidgetitem.h"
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

// The QML documents and their pictures, compiled into the views' library, and the common
// widgets' pictures some documents name.
static void touchpanelQmlInitResources()
{
    Q_INIT_RESOURCE(touchpanelqml);
    Q_INIT_RESOURCE(touchpanelicons);
    Q_INIT_RESOURCE(nvwidgets);
}

void TouchpanelQmlTypes::registerTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    touchpanelQmlInitResources();

    // The look enums, so queued signals, spies and QML resolve them.
    qRegisterMetaType<GeometryEnums::GeometryType>("GeometryEnums::GeometryType");
    qRegisterMetaType<TouchpanelItem::MaterialType>("TouchpanelItem::MaterialType");
    qRegisterMetaType<TpIndicatorItem::IndicatorType>("TpIndicatorItem::IndicatorType");
    qRegisterMetaType<TpClockItem::ClockType>("TpClockItem::ClockType");
    qRegisterMetaType<TpClockItem::ClockDescription>("TpClockItem::ClockDescription");
    qRegisterMetaType<TpTimerEditItem::EditType>("TpTimerEditItem::EditType");
    qRegisterMetaType<TpTimerEditItem::Theme>("TpTimerEditItem::Theme");
    qRegisterMetaType<TpTimerDisplayItem::Section>("TpTimerDisplayItem::Section");
    qRegisterMetaType<TpTimerDisplayItem::Sections>("TpTimerDisplayItem::Sections");
    qRegisterMetaType<TpWidget::WidgetType>("TpWidget::WidgetType");
    qRegisterMetaType<TpWidgetItem::ItemType>("TpWidgetItem::ItemType");
    qRegisterMetaType<TpTimerDisplaySectionModel*>("TpTimerDisplaySectionModel*");
    qRegisterMetaType<QSharedPointer<TpLibWidget>>("QSharedPointer<TpLibWidget>");
    qRegisterMetaType<QWeakPointer<TpLibWidget>>("QWeakPointer<TpLibWidget>");
    qRegisterMetaType<TouchpanelLibraryCategoryModel*>("TouchpanelLibraryCategoryModel*");

    // In the order of the module's table; the workspace, page list and library views add
    // their own rows where they stand.
    const char* const uri = "Touchpanel";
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
    qmlRegisterType<TouchpanelSliderItem>(uri, 1, 0, "TouchpanelSliderItemCpp");
    qmlRegisterType<TpTimerDisplayItem>(uri, 1, 0, "TpTimerDisplayItem");
    qmlRegisterType<TpTimerDisplayModel>(uri, 1, 0, "TpTimerDisplayModel");
    qmlRegisterType<TpTimerEditItem>(uri, 1, 0, "TpTimerEditItem");
    qmlRegisterType<TpTimerEditModel>(uri, 1, 0, "TpTimerEditModel");
    qmlRegisterType<TpDialogButtonItem>(uri, 1, 0, "TpTimerEditItemButton");
    qmlRegisterType<TpTimerEditItemElementButton>(uri, 1, 0, "TpTimerEditItemElementButton");
    qmlRegisterType<TpColorPicker>(uri, 1, 0, "TpColorPicker");
    qmlRegisterType<TpColorPickerDisplayItem>(uri, 1, 0, "TpColorPickerDisplayItem");
    qmlRegisterType<TpColorPickerEditItem>(uri, 1, 0, "TpColorPickerEditItem");
    qmlRegisterType<TpLogBookPreviewItem>(uri, 1, 0, "TpLogBookPreviewItem");
    qmlRegisterType<TpLogBookFullItem>(uri, 1, 0, "TpLogBookFullItem");
    qmlRegisterUncreatableType<GeometryEnums>(uri, 1, 0, "GeometryEnums", QStringLiteral("GeometryEnums is an uncreatable type"));
    qmlRegisterType<TouchpanelLibraryTabWidget>(uri, 1, 0, "TouchpanelLibraryTabWidget");
    qmlRegisterType<TpItemPreview>(uri, 1, 0, "TpItemPreviewCpp");
    qmlRegisterType<TpEditItem>(uri, 1, 0, "TpEditItemCpp");
    qmlRegisterType<TpCategoryItemMouseArea>(uri, 1, 0, "TpCategoryItemMouseArea");
    qmlRegisterType<TpWidgetLibraryView>(uri, 1, 0, "TpWidgetLibraryViewCpp");
    qmlRegisterType<TpShadow>(uri, 1, 0, "TpShadow");
    qmlRegisterType<ShadowRectangle>(uri, 1, 0, "ShadowRectangle");
    qmlRegisterType<CppUtils>(uri, 1, 0, "CppUtils");
    qmlRegisterType<MinuteModel>(uri, 1, 0, "MinuteModel");
    qmlRegisterType<HourModel>(uri, 1, 0, "HourModel");
    qmlRegisterType<DayOfWeekModel>(uri, 1, 0, "DayOfWeekModel");
    qmlRegisterType<MonthModel>(uri, 1, 0, "MonthModel");
    qmlRegisterType<DayOfMonthModel>(uri, 1, 0, "DayOfMonthModel");
    qmlRegisterType<TpTimerEditDelegate>(uri, 1, 0, "TpTimerEditDelegateCpp");
    // The workspace's QML hands pages and widgets to C++ slots by these names.
    qRegisterMetaType<QSharedPointer<TpConfig>>("QSharedPointer<TpConfig>");
    qRegisterMetaType<QSharedPointer<TpPage>>("QSharedPointer<TpPage>");
    qRegisterMetaType<QSharedPointer<TpWidget>>("QSharedPointer<TpWidget>");
    qRegisterMetaType<TpPage::AlignType>("TpPage::AlignType");
    qmlRegisterType<TpWorkspace>(uri, 1, 0, "TpWorkspaceCpp");
    qmlRegisterType<SelectedWidgetFrame>(uri, 1, 0, "SelectedWidgetFrameCpp");
    qmlRegisterType<SelectionRectangle>(uri, 1, 0, "SelectionRectangleCpp");
    qmlRegisterType<ResizableWorkspaceItem>(uri, 1, 0, "ResizableWorkspaceItem");
    qmlRegisterType<TpWorkspaceGridItem>(uri, 1, 0, "TpWorkspaceGridItem");
    qmlRegisterType<TpPageListView>(uri, 1, 0, "TpPageListViewCpp");
    qmlRegisterType<TpPagePreviewDropArea>(uri, 1, 0, "TpPagePreviewDropArea");
    qmlRegisterUncreatableMetaObject(TpTimerData::staticMetaObject, uri, 1, 0, "TpTimerData",
                                     QStringLiteral("TpTimerData is an uncreatable type"));
}
