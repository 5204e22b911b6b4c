#include "support/projectsnapshot.h"

#include "model/abstractmovieelement.h"
#include "model/eventaction.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/digitalinputconfig.h"
#include "model/hardware/digitalmodule.h"
#include "model/hardware/dmxchannelconfig.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/pidcontroller.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/channelzone.h"
#include "model/hardware/category.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/drivertransitiontimes.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/movielayer.h"
#include "model/moviemarker.h"
#include "model/moviemarkerslist.h"
#include "model/movieprogram.h"
#include "model/moviescene.h"
#include "model/moviestream.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpclockitem.h"
#include "model/touchpanel/tpclocksubitem.h"
#include "model/touchpanel/tpcolorpickerdisplayitem.h"
#include "model/touchpanel/tpcolorpickeredititem.h"
#include "model/touchpanel/tpdialogbuttonitem.h"
#include "model/touchpanel/tpindicatoritem.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tplogbookfullitem.h"
#include "model/touchpanel/tplogbookpreviewitem.h"
#include "model/touchpanel/tplogsettingsitemstate.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpsliderbackgrounditem.h"
#include "model/touchpanel/tpsliderhandleitem.h"
#include "model/touchpanel/tpslidervalue.h"
#include "model/touchpanel/tptimerdata.h"
#include "model/touchpanel/tptimerdisplayitem.h"
#include "model/touchpanel/tptimeredititem.h"
#include "model/touchpanel/tptimeredititemelementbutton.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tplogsettingsitem.h"
#include "model/touchpanel/tplogsettingsmodel.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"
#include "model/touchpanel/tpwidgetitem.h"

#include <QAbstractItemModel>
#include <QCryptographicHash>
#include <QHash>
#include <QMetaProperty>
#include <QPolygonF>
#include <QSequentialIterable>
#include <QFont>
#include <QImage>
#include <QSet>
#include <QTest>

#include <algorithm>

#include <functional>

namespace {

// The pictures of every fill a look has, asked of its fills rather than of the look's own
// list of pictures, which is what a copy or a save goes by.
QList<QSharedPointer<TpImageResource>> snapshotPictures(const TpWidgetItem& item)
{
    QList<QSharedPointer<TpImageResource>> pictures;
    for (const TpBrush* brush : item.brushes())
        pictures.append(brush ? brush->image() : QSharedPointer<TpImageResource>());
    return pictures;
}

template <typename... T>
void snapshotRegisterObjects()
{
    (qMetaTypeId<T*>(), ...);
}

template <typename... T>
void snapshotRegisterShared()
{
    (qMetaTypeId<QSharedPointer<T>>(), ...);
}

class SnapshotWalker
{
public:
    explicit SnapshotWalker(const Project& project, bool whole = false, bool stored = false)
        : m_project(project)
        , m_whole(whole || stored)
        , m_stored(stored)
    {
        // Property types whose class the model's headers only declare: made known here,
        // so that they read whichever code ran before.
        snapshotRegisterObjects<TpLabel, TpBrush, TpPen, TpItemRectangle, TpItemMargin, TpShadow, TpSliderValue,
                                TpSliderHandleItem, TpSliderBackgroundItem, TpDialogButtonItem, TpClockItem,
                                TpClockSubItem, TpTimerEditItem, TpTimerDisplayItem, TpLogBookPreviewItem,
                                TpLogBookFullItem, TpIndicatorItem, TpColorPickerEditItem, TpColorPickerDisplayItem>();
        snapshotRegisterShared<TpImageResource, TpPage, TpConfig, TpAction, TpLogSettingsModel, TpLogSettingsItem,
                               TpLogSettingsItemState, ProjectConfigElement>();
        qMetaTypeId<QList<QSharedPointer<TpLogSettingsItem>>>();
        index();
    }

    QStringList lines() const;
    QSet<const void*> objects() const { return m_objects; }
    QSet<const void*> references() const;

private:
    void label(const void* object, const QString& text)
    {
        if (!object)
            return;
        m_labels.insert(object, text);
        m_objects.insert(object);
    }
    void own(const void* object)
    {
        if (object)
            m_objects.insert(object);
    }
    QString ref(const void* object) const
    {
        if (!object)
            return QStringLiteral("-");
        return m_labels.value(object, QStringLiteral("foreign"));
    }
    template <typename T>
    QString ref(const QSharedPointer<T>& object) const
    {
        return ref(static_cast<const void*>(object.data()));
    }

    void index();
    void forEachInput(const std::function<void(const QString&, const AnalogInputConfig&)>& visit) const;
    void forEachEvent(const std::function<void(const QString&, const ProjectEvent&)>& visit) const;
    void forEachWidget(const std::function<void(const QString&, const TpWidget&)>& visit) const;
    QString action(const EventAction& action) const;
    QString actions(const ProjectEvent& event) const;
    // Every readable stored property of a Qt object as "name=value", the objects it
    // holds in braces (to `depth` levels), those of the project by their label.
    QString properties(const QObject* object, int depth) const;
    QString propertyValue(const QVariant& value, const QMetaProperty& property, int depth) const;
    QString objectText(const QObject* object, int depth) const;

    const Project& m_project;
    const bool m_whole;
    // Only what a project file keeps.
    const bool m_stored;
    QHash<const void*, QString> m_labels;
    QSet<const void*> m_objects;
};

QString snapshotTime(const QTime& time)
{
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss.zzz")) : QStringLiteral("invalid");
}

QString snapshotHash(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16));
}

QString snapshotNumbers(const QList<int>& numbers)
{
    QStringList parts;
    for (int number : numbers)
        parts << QString::number(number);
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString snapshotDescription(const Description& description)
{
    QStringList parts;
    for (const QString& language : description.getLanguages())
        parts << QStringLiteral("%1:'%2'").arg(language, description.get(language));
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

QString snapshotPoint(const QPointF& point) { return QStringLiteral("%1,%2").arg(point.x()).arg(point.y()); }

QString snapshotChannel(const ChannelItem& channel)
{
    QStringList zones;
    for (const QSharedPointer<ChannelZone>& zone : channel.getChannelZones()) {
        if (!zone) {
            zones << QStringLiteral("null");
            continue;
        }
        zones << QStringLiteral("%1-%2:%3/%4 '%5' colour=%6 gobo=%7")
                     .arg(zone->getStart())
                     .arg(zone->getEnd())
                     .arg(int(zone->getValue()))
                     .arg(zone->getIntegerValue())
                     .arg(zone->getLabel(), zone->getOwnColor().name(QColor::HexArgb),
                          zone->getGobo().isNull() ? QStringLiteral("-")
                                                   : snapshotHash(QByteArray(reinterpret_cast<const char*>(zone->getGobo().constBits()),
                                                                             int(zone->getGobo().sizeInBytes()))));
    }
    return QStringLiteral("type=%1 range=%2..%3 function=%4 hysteresis=%5/%6 double=%7 description=%8 zones=[%9]")
        .arg(int(channel.getType()))
        .arg(channel.minValue())
        .arg(channel.maxValue())
        .arg(int(channel.getFunction()))
        .arg(channel.hystLvlLo())
        .arg(channel.hystLvlHi())
        .arg(channel.isDouble())
        .arg(snapshotDescription(channel.getDescription()), zones.join(QStringLiteral("; ")));
}

QString snapshotImage(const QImage& image)
{
    if (image.isNull())
        return QStringLiteral("-");
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    return QStringLiteral("%1x%2:%3").arg(argb.width()).arg(argb.height())
        .arg(snapshotHash(QByteArray(reinterpret_cast<const char*>(argb.constBits()), int(argb.sizeInBytes()))));
}

QString snapshotFixture(const Fixture& fixture)
{
    QStringList channels;
    for (int c = 0; c < fixture.getChannelsCount(); ++c) {
        const QSharedPointer<ChannelItem> channel = fixture.getChannelAt(c);
        channels << (channel ? snapshotChannel(*channel) : QStringLiteral("null"));
    }
    return QStringLiteral("provider='%1' model='%2' variant='%3' description=%4 type=%5 shape=%6 mixing=%7 light=%8/%9/%10/%11/%12 "
                          "water=%13/%14 head=%15/%16/%17/%18 categories=[%19] editable=%20 image=%21 "
                          "created=%22 modified=%23 channels: %24")
        .arg(fixture.getProvider(), fixture.getModel(), fixture.getVariant(), snapshotDescription(fixture.getDescription()))
        .arg(int(fixture.getType()))
        .arg(int(fixture.getShape()))
        .arg(int(fixture.getColorMixing()))
        .arg(double(fixture.getLightWidth()))
        .arg(double(fixture.getLightHeight()))
        .arg(double(fixture.getLightDiameter()))
        .arg(double(fixture.getLightOuterDiameter()))
        .arg(double(fixture.getLightInnerDiameter()))
        .arg(double(fixture.getWaterHeight()))
        .arg(double(fixture.getWaterAngle()))
        .arg(double(fixture.getHeadMinX()))
        .arg(double(fixture.getHeadMaxX()))
        .arg(double(fixture.getHeadMinY()))
        .arg(double(fixture.getHeadMaxY()))
        .arg(QStringList(fixture.getCategories()).join(QLatin1Char(',')))
        .arg(fixture.isEditable())
        .arg(snapshotImage(fixture.getImage().toImage()),
             fixture.getCreationDate().toString(Qt::ISODateWithMs),
             fixture.getModificationDate().toString(Qt::ISODateWithMs), channels.join(QStringLiteral(" | ")));
}

// The analog input's own settings, which every module's inputs share.
QString snapshotInputSettings(const AnalogInputConfig& input)
{
    return QStringLiteral("description='%1' merge=%2 out=%3/%4 start=%5 direct=%6 hysteresis=%7/%8 inverted=%9 linear=%10 "
                          "filter=%11/%12/%13")
        .arg(input.getDescription())
        .arg(int(input.getMergeMode()))
        .arg(input.outDmxLine())
        .arg(input.getOutAddress())
        .arg(input.getStartValue())
        .arg(input.getDirectValue())
        .arg(input.hystLvlLo())
        .arg(input.hystLvlHi())
        .arg(input.isInverted())
        .arg(input.isLinear())
        .arg(input.getFilterSamplesCount())
        .arg(snapshotTime(input.getFilterSamplingPeriod()))
        .arg(int(input.getFilterFunction()));
}

void SnapshotWalker::forEachInput(const std::function<void(const QString&, const AnalogInputConfig&)>& visit) const
{
    const QSharedPointer<SystemSettings> settings = m_project.getSystemSettings();
    const auto module = [&](const QString& path, const QSharedPointer<DMXModbusModule>& m) {
        if (!m)
            return;
        for (int number : m->storedInputNumbers()) {
            if (const QSharedPointer<AnalogInputConfig> input = m->storedInputConfig(number))
                visit(QStringLiteral("%1/%2").arg(path).arg(number), *input);
        }
    };
    const auto analog = [&](const QString& path, const QSharedPointer<AnalogModule>& m) {
        for (int i = 0; m && i < m->inputsCount(); ++i) {
            if (const QSharedPointer<AnalogInputConfig> input = m->getInputAtIndex(i))
                visit(QStringLiteral("%1/@%2").arg(path).arg(m->getAddressAtIndex(i)), *input);
        }
    };
    for (int d = 0; d < settings->getDriverCount(); ++d) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(d);
        if (!driver)
            continue;
        module(QStringLiteral("driver%1/dmx").arg(d), driver->getDMXinputs());
        analog(QStringLiteral("driver%1/analog").arg(d), driver->getAnalogInputs());
        analog(QStringLiteral("driver%1/external").arg(d), driver->getExternalAnalogInputs());
    }
    module(QStringLiteral("modbus"), settings->getModbusConfig());
}

void SnapshotWalker::forEachEvent(const std::function<void(const QString&, const ProjectEvent&)>& visit) const
{
    for (int i = 0; i < m_project.getProjectEventsCount(); ++i) {
        if (const QSharedPointer<ProjectEvent> event = m_project.getProjectEventAt(i))
            visit(QStringLiteral("event#%1").arg(i), *event);
    }
    for (int i = 0; i < m_project.getProjectDelaysCount(); ++i) {
        if (const QSharedPointer<ProjectDelay> delay = m_project.getProjectDelayAt(i))
            visit(QStringLiteral("delay#%1").arg(i), *delay);
    }
    for (int i = 0; i < m_project.getProjectSequencesCount(); ++i) {
        const QSharedPointer<ProjectSequence> sequence = m_project.getProjectSequenceAt(i);
        for (int s = 0; sequence && s < sequence->getSequenceStepsCount(); ++s) {
            if (const QSharedPointer<ProjectSequenceStep> step = sequence->getSequenceStepAt(s))
                visit(QStringLiteral("sequence#%1/step%2").arg(i).arg(s), *step);
        }
    }
}

void SnapshotWalker::forEachWidget(const std::function<void(const QString&, const TpWidget&)>& visit) const
{
    const QList<QSharedPointer<TpConfig>> configs = m_project.getTpConfigModel()->configList();
    for (int c = 0; c < configs.size(); ++c) {
        const QSharedPointer<TpConfig> config = configs.at(c);
        for (int p = 0; config && p < config->pageCount(); ++p) {
            const QSharedPointer<TpPage> page = config->pageAt(p);
            for (int w = 0; page && w < page->rowCount(); ++w) {
                if (const QSharedPointer<TpWidget> widget = page->widgetAt(w))
                    visit(QStringLiteral("tp#%1/page%2/widget%3").arg(c).arg(p).arg(w), *widget);
            }
        }
    }
}

void SnapshotWalker::index()
{
    const Project& p = m_project;
    own(&p);
    label(p.globalZone().data(), QStringLiteral("zone#global"));
    for (int i = 0; i < p.getProjectElementsCount(); ++i)
        label(p.getProjectElementAt(i).data(), QStringLiteral("element#%1").arg(i));
    for (int i = 0; i < p.getProjectZonesCount(); ++i)
        label(p.getProjectZoneAt(i).data(), QStringLiteral("zone#%1").arg(i));
    for (int i = 0; i < p.getProjectScenesCount(); ++i)
        label(p.getProjectSceneAt(i).data(), QStringLiteral("scene#%1").arg(i));
    for (int i = 0; i < p.getProjectMasksCount(); ++i)
        label(p.getProjectMaskAt(i).data(), QStringLiteral("mask#%1").arg(i));
    for (int i = 0; i < p.getProjectProgramsCount(); ++i) {
        const QSharedPointer<ProjectProgram> program = p.getProjectProgramAt(i);
        label(program.data(), QStringLiteral("program#%1").arg(i));
        for (int s = 0; program && s < program->getStepCount(); ++s)
            own(program->getStep(s).data());
    }
    for (int i = 0; i < p.getProjectElementGroupsCount(); ++i)
        label(p.getProjectElementGroupAt(i).data(), QStringLiteral("elementgroup#%1").arg(i));
    for (int i = 0; i < p.getProjectMoviesCount(); ++i) {
        const QSharedPointer<ProjectMovie> movie = p.getProjectMovieAt(i);
        label(movie.data(), QStringLiteral("movie#%1").arg(i));
        for (int l = 0; movie && l < movie->layerCount(); ++l) {
            const QSharedPointer<MovieLayer> layer = movie->layer(l);
            own(layer.data());
            for (int e = 0; layer && e < layer->elementsCount(); ++e)
                own(layer->elementAtIndex(e).data());
        }
    }
    for (int i = 0; i < p.getProjectEventsCount(); ++i)
        label(p.getProjectEventAt(i).data(), QStringLiteral("event#%1").arg(i));
    for (int i = 0; i < p.getProjectDelaysCount(); ++i)
        label(p.getProjectDelayAt(i).data(), QStringLiteral("delay#%1").arg(i));
    for (int i = 0; i < p.getProjectSequencesCount(); ++i) {
        const QSharedPointer<ProjectSequence> sequence = p.getProjectSequenceAt(i);
        label(sequence.data(), QStringLiteral("sequence#%1").arg(i));
        for (int s = 0; sequence && s < sequence->getSequenceStepsCount(); ++s)
            own(sequence->getSequenceStepAt(s).data());
    }
    for (int i = 0; i < p.getProjectStatusCount(); ++i)
        label(p.getProjectStatusAt(i).data(), QStringLiteral("status#%1").arg(i));
    for (int i = 0; i < p.getProjectSceneProgramGroupsCount(); ++i)
        label(p.getProjectSceneProgramGroupAt(i).data(), QStringLiteral("group#%1").arg(i));
    forEachEvent([this](const QString&, const ProjectEvent& event) {
        for (int a = 0; a < event.getEventActionsCount(); ++a)
            own(event.getEventActionAt(a).data());
    });

    const QSharedPointer<SystemSettings> settings = p.getSystemSettings();
    own(settings.data());
    for (int i = 0; i < settings->getUsersCount(); ++i)
        label(settings->getUserAt(i).data(), QStringLiteral("user#%1").arg(i));
    for (int d = 0; d < settings->getDriverCount(); ++d) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(d);
        if (!driver)
            continue;
        own(driver.data());
        own(driver->getDMXinputs().data());
        own(driver->getAnalogInputs().data());
        own(driver->getExternalAnalogInputs().data());
        own(driver->getDigitalInputs().data());
        own(driver->getExternalDigitalInputs().data());
        for (const QSharedPointer<DigitalModule>& m : {driver->getDigitalInputs(), driver->getExternalDigitalInputs()}) {
            for (int i = 0; m && i < m->inputsCount(); ++i)
                own(m->getInputAtIndex(i).data());
        }
    }
    own(settings->getModbusConfig().data());
    forEachInput([this](const QString& path, const AnalogInputConfig& input) {
        label(&input, QStringLiteral("input:%1").arg(path));
        for (int z = 0; z < input.getMultizonesCount(); ++z)
            label(input.getMultizone(z).data(), QStringLiteral("range:%1/%2").arg(path).arg(z));
    });

    const QList<QSharedPointer<TpConfig>> configs = p.getTpConfigModel()->configList();
    for (int c = 0; c < configs.size(); ++c) {
        const QSharedPointer<TpConfig> config = configs.at(c);
        label(config.data(), QStringLiteral("tp#%1").arg(c));
        for (int pg = 0; config && pg < config->pageCount(); ++pg) {
            const QSharedPointer<TpPage> page = config->pageAt(pg);
            label(page.data(), QStringLiteral("tp#%1/page%2").arg(c).arg(pg));
            if (page)
                own(page->image().data());
        }
    }
    forEachWidget([this](const QString& path, const TpWidget& widget) {
        label(&widget, path);
        own(widget.action().data());
        if (widget.action() && widget.action()->logSettingsModel()) {
            for (const QSharedPointer<TpLogSettingsItem>& item : widget.action()->logSettingsModel()->items())
                own(item.data());
        }
        for (TpWidgetItem* item : widget.widgetItems()) {
            for (const QSharedPointer<TpImageResource>& image : snapshotPictures(*item))
                own(image.data());
        }
    });
}

QString SnapshotWalker::action(const EventAction& a) const
{
    // The file keeps no name or description of an action.
    const QString named = m_stored ? QString()
                                   : QStringLiteral("name='%1' description='%2' ").arg(a.getName(), a.getDescription());
    QStringList statuses;
    const EventAction::StatusMap map = a.getStatuses();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        statuses.append(QStringLiteral("%1=%2").arg(ref(it.key())).arg(int(it.value())));
    statuses.sort();
    return QStringLiteral("action %1%2type=%3 target=%4 page=%5 panel=%6/%7/%8 diode=%9 "
                          "param=%10/%11 fromRestriction=%12 from=%13 toRestriction=%14 to=%15 statuses=[%16]")
        .arg(named, QString())
        .arg(int(a.getAction()))
        .arg(ref(a.getConfigElement()), ref(a.getPage()))
        .arg(a.getPanelNumber())
        .arg(a.getPanelSignalNumber())
        .arg(a.isAllPanels())
        .arg(a.getKeyboardDiodeNumber())
        .arg(a.parameter())
        .arg(a.parameterEnabled())
        .arg(int(a.getTimeFromRestr()))
        .arg(snapshotTime(a.getTimeFrom()))
        .arg(int(a.getTimeToRestr()))
        .arg(snapshotTime(a.getTimeTo()))
        .arg(statuses.join(QLatin1Char(',')));
}

QString SnapshotWalker::actions(const ProjectEvent& event) const
{
    QStringList list;
    for (int a = 0; a < event.getEventActionsCount(); ++a) {
        const QSharedPointer<EventAction> act = event.getEventActionAt(a);
        list.append(act ? action(*act) : QStringLiteral("null action"));
    }
    return list.join(QStringLiteral(" | "));
}

// Properties that are the view's state, not the project's.
bool snapshotViewState(const char* name)
{
    static const QSet<QByteArray> names{"objectName", "selected", "currentPageIndex", "currentPage", "pageListModel"};
    return names.contains(QByteArray(name));
}

// Looks of a touch-panel widget that the file does not keep: a clock's own face and
// calendar, the element buttons and schedule of a timer's editor, a dialog button's border
// width.
bool snapshotNotInFile(const QObject* object, const QMetaProperty& property)
{
    const QVariant value = property.read(object);
    if (QMetaType::typeFlags(value.userType()) & QMetaType::PointerToQObject) {
        const QObject* part = value.value<QObject*>();
        return qobject_cast<const TpClockSubItem*>(part) || qobject_cast<const TpTimerEditItemElementButton*>(part);
    }
    // Nor the schedule a timer's editor shows.
    if (qobject_cast<const TpTimerEditItem*>(object) && qstrcmp(property.name(), "timerData") == 0)
        return true;
    // Nor does it keep a PID controller's name: a controller is known by its number.
    if (qobject_cast<const PIDController*>(object) && qstrcmp(property.name(), "name") == 0)
        return true;
    return qobject_cast<const TpDialogButtonItem*>(object) && qstrcmp(property.name(), "borderWidth") == 0;
}

QString SnapshotWalker::properties(const QObject* object, int depth) const
{
    if (!object)
        return QStringLiteral("-");
    QStringList parts;
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isReadable() || !property.isStored() || snapshotViewState(property.name()))
            continue;
        if (m_stored && snapshotNotInFile(object, property))
            continue;
        parts << QStringLiteral("%1=%2").arg(QLatin1String(property.name()),
                                             propertyValue(property.read(object), property, depth));
    }
    return parts.join(QLatin1Char(' '));
}

QString SnapshotWalker::objectText(const QObject* object, int depth) const
{
    if (!object)
        return QStringLiteral("-");
    if (m_labels.contains(object))
        return m_labels.value(object);
    if (const auto image = qobject_cast<const TpImageResource*>(object))
        return image->idUrl().toString();
    if (depth >= 6)
        return QStringLiteral("<%1>").arg(QLatin1String(object->metaObject()->className()));
    QString text = QStringLiteral("{%1 %2").arg(QLatin1String(object->metaObject()->className()), properties(object, depth + 1));
    // A list model's rows, by its role names.
    if (const auto model = qobject_cast<const QAbstractItemModel*>(object)) {
        const QHash<int, QByteArray> roles = model->roleNames();
        QList<int> keys = roles.keys();
        std::sort(keys.begin(), keys.end());
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int role : keys) {
                const QVariant value = model->data(model->index(row, 0), role);
                if (value.isValid())
                    cells << QStringLiteral("%1=%2").arg(QLatin1String(roles.value(role)),
                                                         propertyValue(value, QMetaProperty(), depth + 1));
            }
            text += QStringLiteral(" row%1=(%2)").arg(row).arg(cells.join(QLatin1Char(' ')));
        }
    }
    return text + QLatin1Char('}');
}

QString SnapshotWalker::propertyValue(const QVariant& value, const QMetaProperty& property, int depth) const
{
    if (!value.isValid()) {
        // A type Qt cannot handle yet reads as nothing: say so, rather than hide the field.
        if (property.isValid() && property.userType() == QMetaType::UnknownType)
            return QStringLiteral("<unreadable %1>").arg(QLatin1String(property.typeName()));
        return QStringLiteral("none");
    }
    if (property.isValid() && property.isEnumType()) {
        const QMetaEnum meta = property.enumerator();
        return QString::fromLatin1(meta.isFlag() ? meta.valueToKeys(value.toInt()) : QByteArray(meta.valueToKey(value.toInt())));
    }
    const int type = value.userType();
    const QMetaType::TypeFlags flags = QMetaType::typeFlags(type);
    if (flags & (QMetaType::PointerToQObject | QMetaType::SharedPointerToQObject | QMetaType::WeakPointerToQObject
                 | QMetaType::TrackingPointerToQObject))
        return objectText(value.value<QObject*>(), depth);
    switch (type) {
    case QMetaType::QColor:
        return value.value<QColor>().name(QColor::HexArgb);
    case QMetaType::QTime:
        return snapshotTime(value.toTime());
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QPointF:
    case QMetaType::QPoint:
        return snapshotPoint(value.toPointF());
    case QMetaType::QSizeF:
    case QMetaType::QSize:
        return QStringLiteral("%1x%2").arg(value.toSizeF().width()).arg(value.toSizeF().height());
    case QMetaType::QRectF:
    case QMetaType::QRect: {
        const QRectF rect = value.toRectF();
        return QStringLiteral("%1,%2,%3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    }
    case QMetaType::QByteArray:
        return snapshotHash(value.toByteArray());
    case QMetaType::QImage:
        return snapshotImage(value.value<QImage>());
    case QMetaType::QUrl:
        return value.toUrl().toString();
    case QMetaType::QFont:
        return QLatin1Char('\'') + value.value<QFont>().toString() + QLatin1Char('\'');
    default:
        break;
    }
    if (type == qMetaTypeId<TpTimerData>()) {
        const TpTimerData timer = value.value<TpTimerData>();
        return QStringLiteral("timer(%1 %2 %3 %4 %5 %6 %7/%8)")
            .arg(int(timer.mode()))
            .arg(timer.minutes())
            .arg(timer.hours())
            .arg(timer.daysOfMonths())
            .arg(timer.months())
            .arg(timer.daysOfWeek())
            .arg(timer.year())
            .arg(timer.useYear());
    }
    if (type != QMetaType::QString && type != QMetaType::QByteArray && value.canConvert<QVariantList>()) {
        QStringList items;
        for (const QVariant& item : value.value<QSequentialIterable>())
            items << propertyValue(item, QMetaProperty(), depth);
        return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    if (value.canConvert<QString>())
        return QLatin1Char('\'') + value.toString() + QLatin1Char('\'');
    return QStringLiteral("<unreadable %1>").arg(QLatin1String(value.typeName()));
}

QStringList SnapshotWalker::lines() const
{
    const Project& p = m_project;
    QStringList out;
    out << QStringLiteral("project name='%1' description='%2' family=%3 created=%4 modified=%5 rect=%6,%7,%8,%9 grid=%10x%11")
               .arg(p.getName(), p.getDescription(), p.getDriverType(),
                    p.getDateCreated().toString(Qt::ISODateWithMs), p.getDateLastModified().toString(Qt::ISODateWithMs))
               .arg(p.getProjectRect().x())
               .arg(p.getProjectRect().y())
               .arg(p.getProjectRect().width())
               .arg(p.getProjectRect().height())
               .arg(p.getGridSize().width())
               .arg(p.getGridSize().height());
    out << QStringLiteral("background image=%1 aspect=%2 alignment=%3 colour=%4")
               .arg(QString::fromLatin1(QCryptographicHash::hash(p.getImageData(), QCryptographicHash::Sha1).toHex()))
               .arg(int(p.getBackgroundImageAcpectRatioMode()))
               .arg(int(p.getBackgroundImageAlignment()))
               .arg(p.getBackgroundColor().name(QColor::HexArgb));
    for (const QByteArray& font : p.embeddedFonts())
        out << QStringLiteral("font %1").arg(QString::fromLatin1(QCryptographicHash::hash(font, QCryptographicHash::Sha1).toHex()));
    if (const DeviceLibrary* library = m_whole ? p.getProjectDeviceLibrary() : nullptr) {
        for (int i = 0; i < library->getCategoriesCount(); ++i) {
            const Category category = library->getCategoryAt(i);
            // The library makes its own entries for no category and for all of them; a
            // stored category is neither.
            const QString own = m_stored ? QString()
                                         : QStringLiteral(" none=%1 all=%2").arg(category.isNoCategory()).arg(category.isAllCategory());
            out << QStringLiteral("library category#%1 name='%2' description=%3 editable=%4%5")
                       .arg(i)
                       .arg(category.getName(), snapshotDescription(category.getDescription()))
                       .arg(category.isEditable())
                       .arg(own);
        }
        for (int i = 0; i < library->getFixturesCount(); ++i) {
            const Fixture* fixture = library->getFixtureAt(i);
            out << QStringLiteral("library fixture#%1 %2").arg(i).arg(fixture ? snapshotFixture(*fixture) : QStringLiteral("null"));
        }
    }

    for (int i = 0; i < p.getProjectElementsCount(); ++i) {
        const QSharedPointer<ProjectElement> element = p.getProjectElementAt(i);
        if (!element) {
            out << QStringLiteral("element#%1 null").arg(i);
            continue;
        }
        out << QStringLiteral("element#%1 '%2' at=%3,%4 angle=%5 group=%6")
                   .arg(i)
                   .arg(element->getName())
                   .arg(element->getPosition().x())
                   .arg(element->getPosition().y())
                   .arg(double(element->getRotation()))
                   .arg(ref(element->getProjectElementGroup()));
        // The DMX patch: the split flag and every channel's universe and address.
        QStringList patch;
        for (int c = 0; c < element->getChannelCount(); ++c) {
            const QSharedPointer<ChannelItem> channel = element->getChannelAt(c);
            patch << (channel ? QStringLiteral("%1:%2").arg(channel->getUniverseIndex()).arg(channel->getAddress())
                              : QStringLiteral("null"));
        }
        out << QStringLiteral("element#%1 split=%2 patch=[%3]")
                   .arg(i)
                   .arg(element->isSplitted() ? 1 : 0)
                   .arg(patch.join(QLatin1Char(' ')));
        out << QStringLiteral("element#%1 description='%2' %3")
                   .arg(i)
                   .arg(element->getDescription(),
                        element->getFixture() ? snapshotFixture(*element->getFixture()) : QStringLiteral("fixture=-"));
        for (int c = 0; c < element->getChannelCount(); ++c) {
            if (const QSharedPointer<ChannelItem> channel = element->getChannelAt(c))
                out << QStringLiteral("element#%1 channel#%2 %3").arg(i).arg(c).arg(snapshotChannel(*channel));
        }
    }
    for (int i = 0; i < p.getProjectElementGroupsCount(); ++i) {
        const QSharedPointer<ProjectElementGroup> group = p.getProjectElementGroupAt(i);
        if (!group)
            continue;
        QStringList members;
        for (const QSharedPointer<ProjectElement>& member : group->getProjectElements())
            members << ref(member);
        QStringList grid;
        for (const auto& row : group->getGrid()) {
            QStringList cells;
            for (const auto& cell : row)
                cells << ref(cell);
            grid << cells.join(QLatin1Char(','));
        }
        out << QStringLiteral("elementgroup#%1 description='%2' counts=%3x%4 grid=[%5] %6")
                   .arg(i)
                   .arg(group->getDescription())
                   .arg(group->getCount1())
                   .arg(group->getCount2())
                   .arg(grid.join(QLatin1Char(';')), snapshotFixture(group->getFixture()));
        out << QStringLiteral("elementgroup#%1 name='%2' shape=%3 from=%4,%5 to=%6,%7 members: %8")
                   .arg(i)
                   .arg(group->getName())
                   .arg(int(group->getShape()))
                   .arg(group->getPoint1().x())
                   .arg(group->getPoint1().y())
                   .arg(group->getPoint2().x())
                   .arg(group->getPoint2().y())
                   .arg(members.join(QLatin1Char(' ')));
    }

    const auto zoneLines = [&](const QString& label, const QSharedPointer<ProjectZone>& zone) {
        if (!zone)
            return;
        // Of the global zone the file keeps only the phone page.
        const bool own = !m_stored || zone != p.globalZone();
        if (own)
            out << QStringLiteral("%1 name='%2' description='%3' colour=%4 master=%5 polygons=%6")
                   .arg(label, zone->getName(), zone->getDescription(), zone->getColor().name(QColor::HexArgb))
                   .arg(zone->getMasterValue())
                   .arg(zone->getPolygons().size());
        QStringList outline;
        for (const QPolygonF& polygon : zone->getPolygons()) {
            QStringList points;
            for (const QPointF& point : polygon)
                points << snapshotPoint(point);
            outline << points.join(QLatin1Char(' '));
        }
        QStringList inside;
        for (const QSharedPointer<ProjectElement>& element : zone->getProjectElements())
            inside << ref(element);
        if (own)
            out << QStringLiteral("%1 outline=[%2] elements=[%3]").arg(label, outline.join(QStringLiteral(" | ")),
                                                                      inside.join(QLatin1Char(',')));
        const SmartphoneZone* page = zone->smartphoneZone();
        out << QStringLiteral("%1 phone page name='%2' description='%3'").arg(label, page->getName(), page->getDescription());
        for (int i = 0; i < page->getItemsCount(); ++i) {
            const QSharedPointer<SmartphoneZoneConfigItem> item = page->getItemAt(i);
            if (!item) {
                out << QStringLiteral("%1 phone item %2 null").arg(label).arg(i);
                continue;
            }
            out << QStringLiteral("%1 phone item %2 name='%3' description='%4' type=%5 target=%6 state=%7 master=%8 accel=%9")
                       .arg(label)
                       .arg(i)
                       .arg(item->getName(), item->getDescription())
                       .arg(int(item->getType()))
                       .arg(ref(item->getType() == SmartphoneZoneConfigItem::Event
                                        || item->getType() == SmartphoneZoneConfigItem::EventValue
                                    ? item->getProjectEvent().staticCast<ProjectConfigElement>()
                                    : item->getProjectConfigElement()),
                            ref(item->getStateItem()))
                       .arg(item->isMasterAllowed())
                       .arg(item->isAccelAllowed());
        }
    };
    zoneLines(QStringLiteral("zone#global"), p.globalZone());
    for (int i = 0; i < p.getProjectZonesCount(); ++i)
        zoneLines(QStringLiteral("zone#%1").arg(i), p.getProjectZoneAt(i));

    const auto sceneLine = [&](const QString& label, const ProjectScene& scene) {
        QStringList values;
        // Every universe: a scene's own list of defined universes stops at 7.
        const QList<int> universes = scene.type() == ProjectConfigElement::Mask ? scene.definedDrivers() : scene.heldUniverses();
        for (int universe : universes) {
            for (short channel : scene.definedChannels(universe))
                values.append(QStringLiteral("%1.%2=%3").arg(universe).arg(channel).arg(scene.getValue(universe, channel, true)));
        }
        // The file keeps no editable or force-send flag of a mask.
        const QString flags = m_stored && scene.type() == ProjectConfigElement::Mask
                                  ? QString()
                                  : QStringLiteral(" editable=%1 send=%2").arg(scene.isEditable()).arg(scene.getForceSend());
        return QStringLiteral("%1 name='%2' description='%3' zone=%4 group=%5 times=%6/%7/%8/%9 master=%10 values=%11%12")
            .arg(label, scene.getName(), scene.getDescription(), ref(scene.getProjectZone()),
                 ref(scene.getProjectSceneProgramGroup()), snapshotTime(scene.getRisingTime()),
                 snapshotTime(scene.getLastTime()), snapshotTime(scene.getFallingTime()))
            .arg(scene.getInfiniteTime())
            .arg(scene.getMasterValue())
            .arg(values.join(QLatin1Char(',')), flags);
    };
    for (int i = 0; i < p.getProjectScenesCount(); ++i) {
        if (const QSharedPointer<ProjectScene> scene = p.getProjectSceneAt(i))
            out << sceneLine(QStringLiteral("scene#%1").arg(i), *scene);
    }
    for (int i = 0; i < p.getProjectMasksCount(); ++i) {
        if (const QSharedPointer<ProjectMask> mask = p.getProjectMaskAt(i))
            out << sceneLine(QStringLiteral("mask#%1").arg(i), *mask) + QStringLiteral(" type=%1").arg(mask->getMaskType());
    }
    for (int i = 0; i < p.getProjectProgramsCount(); ++i) {
        const QSharedPointer<ProjectProgram> program = p.getProjectProgramAt(i);
        if (!program)
            continue;
        out << QStringLiteral("program#%1 name='%2' description='%3' zone=%4 group=%5 chain=%6 repeat=%7 loop=%8 master=%9 speed=%10")
                   .arg(i)
                   .arg(program->getName(), program->getDescription(), ref(program->getProjectZone()),
                        ref(program->getProjectSceneProgramGroup()), ref(program->getChainEvent()))
                   .arg(program->getRepeat())
                   .arg(program->isLooped())
                   .arg(program->getMasterValue())
                   .arg(program->getSpeed());
        out << QStringLiteral("program#%1 break=%2 end=%3 audio='%4' send=%5")
                   .arg(i)
                   .arg(snapshotTime(program->getBrkTime()), snapshotTime(program->getEndTime()), program->getAudioFileName())
                   .arg(program->getForceSend());
        for (int s = 0; s < program->getStepCount(); ++s) {
            const QSharedPointer<ProgramStep> step = program->getStep(s);
            out << QStringLiteral("program#%1 step%2 name='%3' description='%4' scene=%5 event=%6 times=%7/%8/%9")
                       .arg(i)
                       .arg(s)
                       .arg(step ? step->getName() : QString(), step ? step->getDescription() : QString(),
                            step ? ref(step->getProjectScene()) : QString(),
                            step ? ref(step->getProjectEvent()) : QString(),
                            step ? snapshotTime(step->getSwitchInTime()) : QString(),
                            step ? snapshotTime(step->getStepTime()) : QString())
                       .arg(step && step->getInfiniteTime());
        }
    }
    for (int i = 0; i < p.getProjectMoviesCount(); ++i) {
        const QSharedPointer<ProjectMovie> movie = p.getProjectMovieAt(i);
        if (!movie)
            continue;
        out << QStringLiteral("movie#%1 name='%2' description='%3' zone=%4 group=%5 end=%6 type=%7 stream=%8 frames=%9")
                   .arg(i)
                   .arg(movie->getName(), movie->getDescription(), ref(movie->getProjectZone()),
                        ref(movie->getProjectSceneProgramGroup()), ref(movie->getChainEvent()))
                   .arg(int(movie->movieType()))
                   .arg(movie->isStream())
                   .arg(movie->streamFramesCount());
        QStringList markers;
        if (const QSharedPointer<MovieMarkersList> list = movie->markers()) {
            for (const QSharedPointer<MovieMarker>& marker : list->markers())
                markers << (marker ? QString::number(marker->position().ms()) : QStringLiteral("null"));
        }
        QStringList frames;
        for (int f = 0; f < movie->streamFramesCount(); ++f) {
            const UniverseChannels* frame = movie->streamFrame(f);
            QStringList blocks;
            for (int universe = 0; frame && universe < 256; ++universe) {
                if (const unsigned char* block = frame->getArray(static_cast<unsigned char>(universe)))
                    blocks << QStringLiteral("%1:%2").arg(universe).arg(
                        snapshotHash(QByteArray(reinterpret_cast<const char*>(block), UniverseChannels::_channelCount)));
            }
            frames << blocks.join(QLatin1Char(','));
        }
        for (const std::vector<unsigned char>& frame : movie->legacyFrameBuffers())
            frames << QStringLiteral("legacy:") + snapshotHash(QByteArray(reinterpret_cast<const char*>(frame.data()), int(frame.size())));
        out << QStringLiteral("movie#%1 frame=%2 repeat=%3 loop=%4 master=%5 accel=%6 audio='%7' fade=%8 send=%9 "
                              "layers=%10 markers=[%11] frames=[%12]")
                   .arg(i)
                   .arg(snapshotTime(movie->getFrameLength()))
                   .arg(movie->getRepeat())
                   .arg(movie->getLoopMovie())
                   .arg(movie->getMasterValue())
                   .arg(movie->getAccel())
                   .arg(movie->getAudioFileName(), snapshotTime(movie->fade()))
                   .arg(movie->forceSend())
                   .arg(movie->layerCount())
                   .arg(markers.join(QLatin1Char(',')), frames.join(QStringLiteral(" | ")));
        for (int l = 0; l < movie->layerCount(); ++l) {
            const QSharedPointer<MovieLayer> layer = movie->layer(l);
            for (int e = 0; layer && e < layer->elementsCount(); ++e) {
                const QSharedPointer<AbstractMovieElement> element = layer->elementAtIndex(e);
                QString content = QStringLiteral("-");
                if (const auto scene = qobject_cast<MovieScene*>(element.data()))
                    content = ref(scene->scene());
                else if (const auto program = qobject_cast<MovieProgram*>(element.data()))
                    content = ref(program->program());
                else if (const auto stream = qobject_cast<MovieStream*>(element.data()))
                    content = ref(stream->movie());
                // The file keeps no flag for keeping an element's times.
                const QString keep = m_stored ? QString()
                                              : QStringLiteral(" keepTimes=%1").arg(element && element->keepOrginalTimes());
                out << QStringLiteral("movie#%1/layer%2/element%3 type=%4 times=%5/%6/%7/%8 merge=%9 plays=%10 "
                                      "loop=%11 lockScale=%12 proportional=%13%14 index=%15")
                           .arg(i)
                           .arg(l)
                           .arg(e)
                           .arg(element ? int(element->type()) : -1)
                           .arg(element ? element->begin().ms() : 0)
                           .arg(element ? element->risingTime().ms() : 0)
                           .arg(element ? element->lastTime().ms() : 0)
                           .arg(element ? element->fallingTime().ms() : 0)
                           .arg(element ? int(element->merge()) : -1)
                           .arg(content)
                           .arg(element && element->loop())
                           .arg(element && element->lockScale())
                           .arg(element && element->proportionalScale())
                           .arg(keep)
                           .arg(layer->index());
            }
        }
    }
    forEachEvent([&](const QString& label, const ProjectEvent& event) {
        // A delay or a sequence step is kept with its name, description, time,
        // acceleration and actions only: no trigger and no schedule.
        if (m_stored && dynamic_cast<const ProjectDelay*>(&event)) {
            out << QStringLiteral("%1 name='%2' description='%3' actions: %4")
                       .arg(label, event.getName(), event.getDescription(), actions(event));
            return;
        }
        out << QStringLiteral("%1 delay=%2 mode=%3 hours=%4 minutes=%5 weekdays=%6 days=%7 months=%8 years=%9")
                   .arg(label, snapshotTime(event.storedDelayTime()))
                   .arg(int(event.timeEventMode()))
                   .arg(snapshotNumbers(event.getTimeEventHours()), snapshotNumbers(event.getTimeEventMinutes()),
                        snapshotNumbers(event.getTimeEventDaysOfWeek()), snapshotNumbers(event.getTimeEventDaysOfMonth()),
                        snapshotNumbers(event.getTimeEventMonths()), snapshotNumbers(event.getTimeEventYears()));
        out << QStringLiteral("%1 name='%2' description='%3' type=%4 source=%5/%6 input=%7/%8 range=%9 actions: %10")
                   .arg(label, event.getName(), event.getDescription())
                   .arg(int(event.getEventType()))
                   .arg(int(event.getSourceType()))
                   .arg(event.getSourceNumber())
                   .arg(event.getInputNumber())
                   .arg(int(event.getInputState()))
                   .arg(ref(event.getMultizone()), actions(event));
    });
    for (int i = 0; i < p.getProjectDelaysCount(); ++i) {
        if (const QSharedPointer<ProjectDelay> delay = p.getProjectDelayAt(i))
            out << QStringLiteral("delay#%1 wait=%2 accel=%3").arg(i).arg(snapshotTime(delay->getDelayTime())).arg(delay->getAllowAccel());
    }
    for (int i = 0; i < p.getProjectSequencesCount(); ++i) {
        const QSharedPointer<ProjectSequence> sequence = p.getProjectSequenceAt(i);
        if (!sequence)
            continue;
        out << QStringLiteral("sequence#%1 name='%2' description='%3' steps=%4 accel=%5 loop=%6")
                   .arg(i)
                   .arg(sequence->getName(), sequence->getDescription())
                   .arg(sequence->getSequenceStepsCount())
                   .arg(double(sequence->getAccel()))
                   .arg(sequence->isLooped());
        for (int s = 0; s < sequence->getSequenceStepsCount(); ++s) {
            if (const QSharedPointer<ProjectSequenceStep> step = sequence->getSequenceStepAt(s))
                out << QStringLiteral("sequence#%1/step%2 wait=%3 accel=%4")
                           .arg(i)
                           .arg(s)
                           .arg(snapshotTime(step->getDelayTime()))
                           .arg(step->getAllowAccel());
        }
    }
    for (int i = 0; i < p.getProjectStatusCount(); ++i) {
        if (const QSharedPointer<ProjectStatus> status = p.getProjectStatusAt(i))
            out << QStringLiteral("status#%1 name='%2' description='%3' number=%4 group=%5")
                       .arg(i)
                       .arg(status->getName(), status->getDescription())
                       .arg(status->getNumber())
                       .arg(ref(status->getProjectSceneProgramGroup()));
    }
    for (int i = 0; i < p.getProjectSceneProgramGroupsCount(); ++i) {
        if (const QSharedPointer<ProjectSceneProgramGroup> group = p.getProjectSceneProgramGroupAt(i))
            out << QStringLiteral("group#%1 name='%2' description='%3'").arg(i).arg(group->getName(), group->getDescription());
    }

    const QSharedPointer<SystemSettings> settings = p.getSystemSettings();
    out << QStringLiteral("settings family=%1 drivers=%2 modbus=%3 city='%4' offsets=%5/%6")
               .arg(settings->getDriverType())
               .arg(settings->getDriverCount())
               .arg(settings->isModbusUsed())
               .arg(settings->getCity())
               .arg(settings->getSunriseOffset())
               .arg(settings->getSunsetOffset());
    // Sun times are computed, and the file keeps them to the second.
    const auto second = [](const QTime& time) { return time.isValid() ? QTime(time.hour(), time.minute(), time.second()) : time; };
    QStringList sunTimes;
    for (const auto& day : settings->getSunTimes())
        sunTimes << snapshotTime(second(day.first)) + QLatin1Char('-') + snapshotTime(second(day.second));
    const QSharedPointer<DriverTransitionTimes> transitions = settings->driverTransitionTimes();
    out << QStringLiteral("settings at=%1,%2 zone='%3' sun=%4/%5 modbus=%6 transitions=%7")
               .arg(settings->getLatitude(), 0, 'g', 12)
               .arg(settings->getLongitude(), 0, 'g', 12)
               .arg(QString::fromLatin1(settings->getTimeZone()))
               .arg(sunTimes.size())
               .arg(snapshotHash(sunTimes.join(QLatin1Char(' ')).toLatin1()))
               .arg(settings->getModbusConfig() ? settings->getModbusConfig()->getInputsCount() : -1)
               .arg(transitions ? properties(transitions.data(), 0) : QStringLiteral("-"));
    for (int d = 0; d < settings->getDriverCount(); ++d) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(d);
        if (!driver)
            continue;
        out << QStringLiteral("driver%1 name='%2' master=%3 lines=%4").arg(d).arg(driver->getName()).arg(driver->isMasterDriver()).arg(driver->getDmxLineCount());
        QStringList outputs;
        for (int o = 0; o < driver->getAnalogOutputsCount(); ++o)
            outputs << QStringLiteral("%1:%2").arg(driver->isAnalogOutputUsed(o)).arg(driver->getAnalogOutput(o));
        out << QStringLiteral("driver%1 description='%2' address=%3 sync=%4 dmxin=%5/%6 analogOutputs=[%7]")
                   .arg(d)
                   .arg(driver->getDescription())
                   .arg(driver->getAddress())
                   .arg(int(driver->getTimingSynchronisation()))
                   .arg(driver->getDMXinputsCount())
                   .arg(driver->isDMXinputUsed())
                   .arg(outputs.join(QLatin1Char(',')));
        // The output settings of the channels the line sends (the file keeps no hysteresis
        // levels), as values: asking for a channel's object would make one.
        const DMXchannelConfig::Settings defaults;
        for (int l = 0; l < driver->getDmxLineCount(); ++l) {
            const QSharedPointer<DMXoutConfig> line = driver->getDmxLine(l);
            if (!line)
                continue;
            QStringList changed;
            for (int c = 0; c < qMin(line->dmxChannelCount(), line->outputConfigCount()); ++c) {
                const DMXchannelConfig::Settings v = line->outputSettings(c);
                if (v.mode != defaults.mode || v.masterable != defaults.masterable || v.minValue != defaults.minValue
                    || v.maxValue != defaults.maxValue || v.useMasterSmooth != defaults.useMasterSmooth)
                    changed << QStringLiteral("%1:%2/%3/%4-%5/%6")
                                   .arg(c)
                                   .arg(int(v.mode))
                                   .arg(int(v.masterable))
                                   .arg(v.minValue)
                                   .arg(v.maxValue)
                                   .arg(v.useMasterSmooth);
            }
            // (The line's name is not the user's: nothing names a line.)
            out << QStringLiteral("driver%1 line%2 channels=%3 mtbf=%4 changed=[%5]")
                       .arg(d)
                       .arg(l)
                       .arg(line->dmxChannelCount())
                       .arg(line->mtbf())
                       .arg(changed.join(QLatin1Char(',')));
        }
        for (const QSharedPointer<DigitalModule>& m : {driver->getDigitalInputs(), driver->getExternalDigitalInputs()}) {
            for (int i = 0; m && i < m->inputsCount(); ++i) {
                const QSharedPointer<DigitalInputConfig> input = m->getInputAtIndex(i);
                out << QStringLiteral("driver%1 digital @%2 name='%3' description='%4' config=%5 repeat=%6/%7")
                           .arg(d)
                           .arg(m->getAddressAtIndex(i))
                           .arg(input ? input->getName() : QString(), input ? input->getDescription() : QString())
                           .arg(input ? int(input->getConfig()) : -1)
                           .arg(input && input->isPressRepeat())
                           .arg(input ? input->getPressRepeatTime() : -1);
            }
        }
    }
    forEachInput([&](const QString& path, const AnalogInputConfig& input) {
        QString target = QStringLiteral("-");
        switch (input.getControlMode()) {
        case AnalogInputConfig::SceneValue:
            target = ref(input.getSceneControl());
            break;
        case AnalogInputConfig::MaskValue:
            target = ref(input.getMaskControl());
            break;
        case AnalogInputConfig::ProgramValue:
            target = ref(input.getProgramControl());
            break;
        case AnalogInputConfig::SequenceValue:
            target = ref(input.getSequenceControl());
            break;
        case AnalogInputConfig::ProgramSpeed:
            target = ref(input.getProgramSpeedControl());
            break;
        default:
            break;
        }
        out << QStringLiteral("input:%1 name='%2' mode=%3/%4 target=%5 range=%6..%7 %8")
                   .arg(path, input.getName())
                   .arg(int(input.getMode()))
                   .arg(int(input.getControlMode()))
                   .arg(target)
                   .arg(input.minValue())
                   .arg(input.maxValue())
                   .arg(snapshotInputSettings(input));
        for (int z = 0; z < input.getMultizonesCount(); ++z) {
            const QSharedPointer<AnalogInputZoneConfig> range = input.getMultizone(z);
            out << QStringLiteral("range:%1/%2 name='%7' description='%8' values=%3..%4 in=%5 out=%6")
                       .arg(path)
                       .arg(z)
                       .arg(range ? range->getFrom() : -1)
                       .arg(range ? range->getTo() : -1)
                       .arg(range ? ref(range->getInEvent()) : QString(), range ? ref(range->getOutEvent()) : QString(),
                            range ? range->getName() : QString(), range ? range->getDescription() : QString());
        }
    });
    for (int i = 0; i < settings->getUsersCount(); ++i) {
        const QSharedPointer<User> user = settings->getUserAt(i);
        if (!user)
            continue;
        QStringList zones;
        for (const QSharedPointer<ProjectZone>& zone : user->getAllowedZones())
            zones << ref(zone);
        QStringList master;
        for (const QSharedPointer<ProjectZone>& zone : user->getAllowedMasterZones())
            master << ref(zone);
        out << QStringLiteral("user#%1 name='%2' password=%3 rights=%4 zones=[%5] master=[%6]")
                   .arg(i)
                   .arg(user->getUsername(), QString::fromLatin1(user->getPasswordHash().toHex()))
                   .arg(int(user->getPermissions()))
                   .arg(zones.join(QLatin1Char(',')), master.join(QLatin1Char(',')));
    }
    for (int i = 0; i < p.getPIDControllerCount(); ++i) {
        const QSharedPointer<PIDController> pid = p.getPIDControllerAt(i);
        if (pid)
            out << QStringLiteral("pid%1 %2").arg(i).arg(properties(pid.data(), 0));
        if (pid)
            out << QStringLiteral("pid%1 active=%2 k=%3/%4/%5 input=%6/%7")
                       .arg(i)
                       .arg(pid->active())
                       .arg(pid->kp())
                       .arg(pid->ki())
                       .arg(pid->kd())
                       .arg(int(pid->inputType()))
                       .arg(pid->inputValue());
    }

    const QList<QSharedPointer<TpConfig>> configs = p.getTpConfigModel()->configList();
    for (int c = 0; c < configs.size(); ++c) {
        const QSharedPointer<TpConfig> config = configs.at(c);
        if (!config)
            continue;
        out << QStringLiteral("tp#%1 name='%2' pages=%3 start=%4").arg(c).arg(config->getName()).arg(config->pageCount()).arg(config->startUpPageIndex());
        for (int pg = 0; pg < config->pageCount(); ++pg) {
            const QSharedPointer<TpPage> page = config->pageAt(pg);
            if (!page)
                continue;
            QStringList users;
            for (const QSharedPointer<User>& user : page->users())
                users << ref(user);
            out << QStringLiteral("tp#%1/page%2 name='%3' colour=%4 image=%5 public=%6 users=[%7]")
                       .arg(c)
                       .arg(pg)
                       .arg(page->getName(), page->backgroundColor().name(QColor::HexArgb),
                            page->image() ? page->image()->idUrl().toString() : QStringLiteral("-"))
                       .arg(page->isPublic())
                       .arg(users.join(QLatin1Char(',')));
            if (m_whole)
                out << QStringLiteral("tp#%1/page%2 %3").arg(c).arg(pg).arg(properties(page.data(), 0));
        }
    }
    forEachWidget([&](const QString& path, const TpWidget& widget) {
        QStringList images;
        for (TpWidgetItem* item : widget.widgetItems()) {
            for (const QSharedPointer<TpImageResource>& image : snapshotPictures(*item))
                images << (image ? image->idUrl().toString() : QStringLiteral("-"));
        }
        const QSharedPointer<TpAction> a = widget.action();
        QStringList log;
        if (a && a->logSettingsModel()) {
            for (const QSharedPointer<TpLogSettingsItem>& item : a->logSettingsModel()->items())
                log << (item ? ref(item->configElement()) : QStringLiteral("null"));
        }
        out << QStringLiteral("%1 type=%2 rect=%3,%4,%5,%6 images=[%7] action=%8 %9 %10 page=%11 channel=%12 log=[%13]")
                   .arg(path)
                   .arg(int(widget.widgetType()))
                   .arg(widget.x())
                   .arg(widget.y())
                   .arg(widget.width())
                   .arg(widget.height())
                   .arg(images.join(QLatin1Char(',')))
                   .arg(a ? int(a->type()) : -1)
                   .arg(a ? ref(a->configElement()) : QString(), a ? ref(a->configElement_2()) : QString(),
                        a ? ref(a->page()) : QString())
                   .arg(a ? a->channel() : -1)
                   .arg(log.join(QLatin1Char(',')));
        if (!m_whole)
            return;
        out << QStringLiteral("%1 %2").arg(path, properties(&widget, 0));
        const QList<TpWidgetItem*> items = widget.widgetItems();
        // Each item by its class: the fields of one kind of item are compared together.
        for (int k = 0; k < items.size(); ++k) {
            if (!items.at(k))
                continue;
            out << QStringLiteral("%1/item%2 %3 %4")
                       .arg(path)
                       .arg(k)
                       .arg(QLatin1String(items.at(k)->metaObject()->className()), properties(items.at(k), 1));
        }
    });
    return out;
}

QSet<const void*> SnapshotWalker::references() const
{
    QSet<const void*> refs;
    const auto add = [&refs](const void* object) {
        if (object)
            refs.insert(object);
    };
    const auto addParent = [&](const QObject* object) {
        if (object)
            add(object->parent());
    };
    const auto configElement = [&](const ProjectConfigElement* element) {
        if (!element)
            return;
        addParent(element);
        add(element->project());
    };
    const Project& p = m_project;
    const auto sceneRefs = [&](const ProjectScene& scene) {
        configElement(&scene);
        add(scene.getProjectZone().data());
        add(scene.getProjectSceneProgramGroup().data());
    };
    for (int i = 0; i < p.getProjectScenesCount(); ++i)
        sceneRefs(*p.getProjectSceneAt(i));
    for (int i = 0; i < p.getProjectMasksCount(); ++i)
        sceneRefs(*p.getProjectMaskAt(i));
    for (int i = 0; i < p.getProjectZonesCount(); ++i)
        configElement(p.getProjectZoneAt(i).data());
    for (int i = 0; i < p.getProjectProgramsCount(); ++i) {
        const QSharedPointer<ProjectProgram> program = p.getProjectProgramAt(i);
        configElement(program.data());
        add(program->getProjectZone().data());
        add(program->getProjectSceneProgramGroup().data());
        add(program->getChainEvent().data());
        for (int s = 0; s < program->getStepCount(); ++s) {
            const QSharedPointer<ProgramStep> step = program->getStep(s);
            configElement(step.data());
            add(step->getProjectScene().data());
            add(step->getProjectEvent().data());
        }
    }
    for (int i = 0; i < p.getProjectMoviesCount(); ++i) {
        const QSharedPointer<ProjectMovie> movie = p.getProjectMovieAt(i);
        configElement(movie.data());
        add(movie->getProjectZone().data());
        add(movie->getProjectSceneProgramGroup().data());
        add(movie->getChainEvent().data());
        for (int l = 0; l < movie->layerCount(); ++l) {
            const QSharedPointer<MovieLayer> layer = movie->layer(l);
            addParent(layer.data());
            for (int e = 0; layer && e < layer->elementsCount(); ++e) {
                const QSharedPointer<AbstractMovieElement> element = layer->elementAtIndex(e);
                addParent(element.data());
                add(element ? element->layer() : nullptr);
                if (const auto scene = qobject_cast<MovieScene*>(element.data()))
                    add(scene->scene().data());
                else if (const auto program = qobject_cast<MovieProgram*>(element.data()))
                    add(program->program().data());
                else if (const auto stream = qobject_cast<MovieStream*>(element.data()))
                    add(stream->movie().data());
            }
        }
    }
    for (int i = 0; i < p.getProjectElementsCount(); ++i) {
        if (const QSharedPointer<ProjectElement> element = p.getProjectElementAt(i))
            add(element->getProjectElementGroup().data());
    }
    for (int i = 0; i < p.getProjectElementGroupsCount(); ++i) {
        if (const QSharedPointer<ProjectElementGroup> group = p.getProjectElementGroupAt(i)) {
            for (const QSharedPointer<ProjectElement>& member : group->getProjectElements())
                add(member.data());
        }
    }
    for (int i = 0; i < p.getProjectStatusCount(); ++i) {
        configElement(p.getProjectStatusAt(i).data());
        add(p.getProjectStatusAt(i)->getProjectSceneProgramGroup().data());
    }
    for (int i = 0; i < p.getProjectSceneProgramGroupsCount(); ++i)
        configElement(p.getProjectSceneProgramGroupAt(i).data());
    for (int i = 0; i < p.getProjectSequencesCount(); ++i)
        configElement(p.getProjectSequenceAt(i).data());
    forEachEvent([&](const QString&, const ProjectEvent& event) {
        configElement(&event);
        add(event.getMultizone().data());
        for (int a = 0; a < event.getEventActionsCount(); ++a) {
            const QSharedPointer<EventAction> action = event.getEventActionAt(a);
            addParent(action.data());
            add(action->getConfigElement().data());
            add(action->getPage().data());
            const EventAction::StatusMap statuses = action->getStatuses();
            for (auto it = statuses.cbegin(); it != statuses.cend(); ++it)
                add(it.key().data());
        }
    });
    const auto zoneRefs = [&](const QSharedPointer<ProjectZone>& zone) {
        for (const QSharedPointer<SmartphoneZoneConfigItem>& item : *zone->smartphoneZone()) {
            if (!item)
                continue;
            add(item->getProjectConfigElement().data());
            add(item->getProjectEvent().data());
            add(item->getStateItem().data());
        }
    };
    zoneRefs(p.globalZone());
    for (int i = 0; i < p.getProjectZonesCount(); ++i)
        zoneRefs(p.getProjectZoneAt(i));
    const QSharedPointer<SystemSettings> settings = p.getSystemSettings();
    for (int i = 0; i < settings->getUsersCount(); ++i) {
        for (const QSharedPointer<ProjectZone>& zone : settings->getUserAt(i)->getAllowedZones())
            add(zone.data());
        for (const QSharedPointer<ProjectZone>& zone : settings->getUserAt(i)->getAllowedMasterZones())
            add(zone.data());
    }
    forEachInput([&](const QString&, const AnalogInputConfig& input) {
        addParent(&input);
        add(input.getSceneControl().data());
        add(input.getMaskControl().data());
        add(input.getProgramControl().data());
        add(input.getSequenceControl().data());
        add(input.getProgramSpeedControl().data());
        for (int z = 0; z < input.getMultizonesCount(); ++z) {
            add(input.getMultizone(z)->getInEvent().data());
            add(input.getMultizone(z)->getOutEvent().data());
        }
    });
    for (const QSharedPointer<TpConfig>& config : p.getTpConfigModel()->configList()) {
        configElement(config.data());
        for (const QSharedPointer<TpPage>& page : config->pages()) {
            add(page->image().data());
            for (const QSharedPointer<User>& user : page->users())
                add(user.data());
        }
    }
    forEachWidget([&](const QString&, const TpWidget& widget) {
        const QSharedPointer<TpAction> action = widget.action();
        if (action) {
            add(action->configElement().data());
            add(action->configElement_2().data());
            add(action->page().data());
            if (action->logSettingsModel()) {
                for (const QSharedPointer<TpLogSettingsItem>& item : action->logSettingsModel()->items())
                    add(item->configElement().data());
            }
        }
        for (TpWidgetItem* item : widget.widgetItems()) {
            for (const QSharedPointer<TpImageResource>& image : snapshotPictures(*item))
                add(image.data());
        }
    });
    return refs;
}

} // namespace

QStringList ProjectSnapshot::take(const Project& project)
{
    return SnapshotWalker(project).lines();
}

QStringList ProjectSnapshot::takeWhole(const Project& project)
{
    return SnapshotWalker(project, true).lines();
}

QStringList ProjectSnapshot::takeStored(const Project& project)
{
    return SnapshotWalker(project, true, true).lines();
}

QSet<const void*> ProjectSnapshot::objects(const Project& project)
{
    return SnapshotWalker(project).objects();
}

QSet<const void*> ProjectSnapshot::references(const Project& project)
{
    return SnapshotWalker(project).references();
}

void ProjectSnapshot::verifySame(const QStringList& expected, const QStringList& actual)
{
    const QString difference = firstDifference(expected, actual);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QString ProjectSnapshot::firstDifference(const QStringList& expected, const QStringList& actual)
{
    const int count = qMax(expected.size(), actual.size());
    for (int i = 0; i < count; ++i) {
        const QString a = expected.value(i, QStringLiteral("<none>"));
        const QString b = actual.value(i, QStringLiteral("<none>"));
        if (a == b)
            continue;
        // The object is the line's first word; the field, its first word that differs.
        const QStringList expectedWords = a.split(QLatin1Char(' '));
        const QStringList actualWords = b.split(QLatin1Char(' '));
        int word = 0;
        while (word < expectedWords.size() && word < actualWords.size() && expectedWords.at(word) == actualWords.at(word))
            ++word;
        const QString differing = expectedWords.value(word, QStringLiteral("<end>"));
        const QString field = differing.contains(QLatin1Char('=')) ? differing.section(QLatin1Char('='), 0, 0)
                                                                   : QStringLiteral("word %1").arg(word);
        return QStringLiteral("line %1, %2: %3 differs (expected %4, actual %5)\n  expected: %6\n  actual:   %7")
            .arg(i)
            .arg(expectedWords.first(), field, differing.left(300),
                 actualWords.value(word, QStringLiteral("<end>")).left(300), a.left(4000), b.left(4000));
    }
    return QString();
}
