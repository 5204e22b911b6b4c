#include "services/metatyperegistry.h"

#include "link/abstractrdmdevice.h"
#include "link/drivermultiplefilesdownloader.h"
#include "link/externalmodule.h"
#include "link/firmware.h"
#include "link/firmwareversion.h"
#include "link/kbd_dev_info_t.h"
#include "link/modulesettngs.h"
#include "link/nv268.h"
#include "link/pidcontrollerinfo.h"
#include "link/rdmdevice.h"
#include "link/rdmqueue.h"
#include "link/upgrader_515_517_296.h"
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
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tptimerdata.h"

#include <QHash>
#include <QHostAddress>
#include <QIODevice>
#include <QList>
#include <QMetaType>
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
    qRegisterMetaType<TpTimerData>("TpTimerData");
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
    registerElementConverters();
}
