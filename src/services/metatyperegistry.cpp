#include "services/metatyperegistry.h"

#include "controller/link/abstractrdmdevice.h"
#include "controller/link/drivermultiplefilesdownloader.h"
#include "controller/link/externalmodule.h"
#include "controller/link/firmware.h"
#include "controller/link/firmwareversion.h"
#include "controller/link/kbd_dev_info_t.h"
#include "controller/link/modulesettngs.h"
#include "controller/link/nv268.h"
#include "controller/link/pidcontrollerinfo.h"
#include "controller/link/rdmdevice.h"
#include "controller/link/rdmqueue.h"
#include "controller/link/upgrader_515_517_296.h"
#include "core/devicetypes.h"
#include "model/hardware/driverinfo.h"
#include "model/hardware/multidriverinfo.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/movietime.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectstatus.h"
#include "touchpanel/model/geometryenums.h"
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
#include "touchpanel/model/tptimeredititem.h"
#include "touchpanel/model/tptimeredititemelementbutton.h"
#include "touchpanel/model/tpwidget.h"
#include "touchpanel/model/tpwidgetitem.h"

#include <QHash>
#include <QHostAddress>
#include <QIODevice>
#include <QList>
#include <QMetaType>
#include <QtQml>
#include <QSharedPointer>

namespace {

template<typename Element>
void metaTypeRegistryConverter()
{
    using From = QSharedPointer<Element>;
    using To = QSharedPointer<ProjectConfigElement>;
    if (!QMetaType::hasRegisteredConverterFunction<From, To>())
        QMetaType::registerConverter<From, To>([](const From& element) { return element.template staticCast<ProjectConfigElement>(); });
}

} // namespace

void MetaTypeRegistry::registerValueTypes()
{
    // In the order of the start-up table; rows of classes still to come join in place.
    qRegisterMetaType<MovieTime>("MovieTime");
    qRegisterMetaType<kbd_dev_info_t>("kbd_dev_info_t");
    qRegisterMetaType<QList<kbd_dev_info_t>>("QList<kbd_dev_info_t>");
    qRegisterMetaType<DriverInfo>("DriverInfo");
    qRegisterMetaType<nv459_settings_t>("nv459_settings_t");
    qRegisterMetaType<nv482_settings_t>("nv482_settings_t");
    qRegisterMetaType<ExternalModule>("ExternalModule");
    qRegisterMetaType<QList<ExternalModule>>("QList<ExternalModule>");
    qRegisterMetaType<QList<kbd_msg_get_device_info_response_t>>("QList<kbd_msg_get_device_info_response_t>");
    qRegisterMetaType<ModuleSettngs>("ModuleSettngs");
    qRegisterMetaType<ModuleSettngs>("ModuleSettings");
    qRegisterMetaType<SmartphoneZoneConfigItem::Type>("SmartphoneZoneConfigItem::Type");
    qRegisterMetaType<PidControllerInfo>("PidControllerInfo");
    qRegisterMetaType<QList<PidControllerInfo>>("QList<PidControllerInfo>");
    qRegisterMetaType<FirmwareVersion>("FirmwareVersion");
    qRegisterMetaType<Firmware>("Firmware");
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<QHostAddress>("QHostAddress");
    AbstractRdmDevice::registerMetaTypes();
    qRegisterMetaType<RdmUid>("RdmUid");
    qRegisterMetaType<QList<RdmDevice*>>("QList<RdmDevice*>");
    qRegisterMetaType<QList<QSharedPointer<AbstractRdmDevice>>>("QList<QSharedPointer<AbstractRdmDevice>>");
    qRegisterMetaType<RdmQueue::RdmPriority>("RdmQueue::RdmPriority");
    qRegisterMetaType<QSharedPointer<TpConfig>>("QSharedPointer<TpConfig>");
    qRegisterMetaType<Nv268::msgNetwork>("Nv268::msgNetwork");
    qRegisterMetaType<Nv268::msgDisplaySettings>("Nv268::msgDisplaySettings");
    qRegisterMetaType<Nv268::msgConfigInfo>("Nv268::msgConfigInfo");
    qRegisterMetaType<QList<Nv268::msgConfigInfo>>("QList<Nv268::msgConfigInfo>");
    qRegisterMetaType<device_type_e>("device_type_e");
    qRegisterMetaType<Upgrader::LoginData>("Upgrader::LoginData");
    qRegisterMetaType<Upgrader::DriverStatusInfo>("Upgrader::DriverStatusInfo");
    qRegisterMetaType<QList<QSharedPointer<QIODevice>>>("QList<QSharedPointer<QIODevice>>");
    qRegisterMetaType<QHash<int, QList<int>>>("QHash<int, QList<int>>");
    DriverMultipleFilesDownloader::registerMetaTypes();

    // Further values that the sessions' signals carry to the GUI thread.
    qRegisterMetaType<MultiDriverInfo>("MultiDriverInfo");
    qRegisterMetaType<Upgrader::LOGIN_RESULT>("Upgrader::LOGIN_RESULT");
    qRegisterMetaType<Upgrader::SendConfigError>("Upgrader::SendConfigError");
    qRegisterMetaType<Upgrader::CheckSendEnum>("Upgrader::CheckSendEnum");
    qRegisterMetaType<Upgrader_515_517_296::SendConfigState>("Upgrader_515_517_296::SendConfigState");
}

void MetaTypeRegistry::registerQmlTypes()
{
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
    qmlRegisterUncreatableType<TpWidget>(uri, 1, 0, "TpWidget", QStringLiteral("TpWidget is an uncreatable type"));
    qmlRegisterType<TpWidgetItem>(uri, 1, 0, "TpWidgetItem");
    qmlRegisterType<TpClockItem>(uri, 1, 0, "TpClockItem");
    qmlRegisterType<TpClockSubItem>(uri, 1, 0, "TpClockSubItem");
    qmlRegisterType<TpIndicatorItem>(uri, 1, 0, "TpIndicatorItem");
    qmlRegisterType<TpItemRectangle>(uri, 1, 0, "TpItemRectangle");
    qmlRegisterType<TpSliderBackgroundItem>(uri, 1, 0, "TpSliderBackgroundItem");
    qmlRegisterType<TpSliderHandleItem>(uri, 1, 0, "TpSliderHandleItem");
    qmlRegisterType<TpItemMargin>(uri, 1, 0, "TpItemMargin");
    qmlRegisterType<TpBrush>(uri, 1, 0, "TpBrush");
    qmlRegisterType<TpPen>(uri, 1, 0, "TpPen");
    qmlRegisterType<TpLabel>(uri, 1, 0, "TpLabel");
    qmlRegisterType<TpLabelBase>(uri, 1, 0, "TpLabelBase");
    qmlRegisterType<TpSliderValue>(uri, 1, 0, "TpSliderValue");
    qmlRegisterType<TpTimerDisplayItem>(uri, 1, 0, "TpTimerDisplayItem");
    qmlRegisterType<TpTimerEditItem>(uri, 1, 0, "TpTimerEditItem");
    qmlRegisterType<TpDialogButtonItem>(uri, 1, 0, "TpTimerEditItemButton");
    qmlRegisterType<TpTimerEditItemElementButton>(uri, 1, 0, "TpTimerEditItemElementButton");
    qmlRegisterType<TpColorPicker>(uri, 1, 0, "TpColorPicker");
    qmlRegisterType<TpColorPickerDisplayItem>(uri, 1, 0, "TpColorPickerDisplayItem");
    qmlRegisterType<TpColorPickerEditItem>(uri, 1, 0, "TpColorPickerEditItem");
    qmlRegisterType<TpLogBookPreviewItem>(uri, 1, 0, "TpLogBookPreviewItem");
    qmlRegisterType<TpLogBookFullItem>(uri, 1, 0, "TpLogBookFullItem");
    qmlRegisterUncreatableType<GeometryEnums>(uri, 1, 0, "GeometryEnums",
                                              QStringLiteral("GeometryEnums is an uncreatable type"));
    qmlRegisterType<TpShadow>(uri, 1, 0, "TpShadow");
    qmlRegisterUncreatableType<TpTimerData>(uri, 1, 0, "TpTimerData", QStringLiteral("TpTimerData is an uncreatable type"));
}

void MetaTypeRegistry::registerElementConverters()
{
    metaTypeRegistryConverter<ProjectScene>();
    metaTypeRegistryConverter<ProjectMask>();
    metaTypeRegistryConverter<ProjectProgram>();
    metaTypeRegistryConverter<ProjectMovie>();
    metaTypeRegistryConverter<ProjectEvent>();
    metaTypeRegistryConverter<ProjectDelay>();
    metaTypeRegistryConverter<ProjectSequence>();
    metaTypeRegistryConverter<ProjectStatus>();
    metaTypeRegistryConverter<ProjectZone>();
}

void MetaTypeRegistry::registerAll()
{
    registerValueTypes();
    registerQmlTypes();
    qRegisterMetaType<TpTimerData>("TpTimerData");
    registerElementConverters();
}
