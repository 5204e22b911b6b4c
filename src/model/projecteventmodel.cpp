#include "model/projecteventmodel.h"

#include "model/hardware/analogmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"

namespace {

QString projectEventModelNumber(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Position (or address, for analog modules) of the input holding the range and the
// range's position in it; looks only at configurations that already exist.
bool projectEventModelFindRange(const QSharedPointer<DMXModbusModule>& module,
                                const QSharedPointer<AnalogInputZoneConfig>& range, int* input, int* position)
{
    if (!module)
        return false;
    auto check = [&](int i, const QSharedPointer<AnalogInputConfig>& config) {
        const int r = config ? config->getMultizoneIndex(range) : -1;
        if (r < 0)
            return false;
        *input = i;
        *position = r;
        return true;
    };
    if (module->type() == DMXModbusModule::AnalogInputType) {
        const auto analog = qSharedPointerCast<AnalogModule>(module);
        for (int address : analog->addresses()) {
            if (check(address, analog->getInputAtAddress(address)))
                return true;
        }
        return false;
    }
    for (int i = 0; i < module->getInputsCount(); ++i) {
        if (check(i, module->storedInputConfig(i)))
            return true;
    }
    return false;
}
} // namespace

ProjectEventModel::ProjectEventModel(QObject* parent)
    : TypedConfigElementListModel(parent, ConfigElementListTraits::copyDragOnly())
{
}

QVariant ProjectEventModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const QSharedPointer<ProjectEvent>& event = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return nameEventType(event);
    case SubTypeRole:
        if (!event)
            return {};
        return int(event->getEventType());
    default:
        return TypedConfigElementListModel::data(index, role);
    }
}

void ProjectEventModel::connectItem(ProjectEvent* event)
{
    if (!event)
        return;
    disconnectItem(event);
    connect(event, &NamedEntity::nameChanged, this, [this] { announceAllRows({Qt::DisplayRole, Qt::EditRole}); });
    connect(event, &ProjectEvent::eventTypeChanged, this, [this] { announceAllRows({SubTypeRole}); });
}

void ProjectEventModel::addInputStateSuffix(QString& code, ProjectEvent::InputState state) const
{
    switch (state) {
    case ProjectEvent::On:
        code += QLatin1String("_ON");
        break;
    case ProjectEvent::Off:
        code += QLatin1String("_OFF");
        break;
    case ProjectEvent::MultizoneIn:
        code += QLatin1String("_IN");
        break;
    case ProjectEvent::MultizoneOut:
        code += QLatin1String("_OUT");
        break;
    default:
        break;
    }
}

QString ProjectEventModel::nameEventType(QSharedPointer<ProjectEvent> event) const
{
    if (!event)
        return QString();
    // The code goes in before the name is appended, so a "%1" typed in a name stays.
    return tr("[%1] ").arg(triggerCode(*event)) + event->getName();
}

QString ProjectEventModel::triggerCode(const ProjectEvent& event) const
{
    const int n = event.getInputNumber() + 1;
    QString code;
    bool suffix = true;
    switch (event.getEventType()) {
    case ProjectEvent::PowerOn:
        code = tr("PWR");
        suffix = false;
        break;
    case ProjectEvent::Internal:
        code = tr("INT");
        suffix = false;
        break;
    case ProjectEvent::Sunrise:
        code = tr("SUNr");
        suffix = false;
        break;
    case ProjectEvent::Sunset:
        code = tr("SUNs");
        suffix = false;
        break;
    case ProjectEvent::TimeEvent:
        code = tr("TIM");
        suffix = false;
        break;
    case ProjectEvent::KeyboardKey:
        code = tr("KBk");
        suffix = false;
        break;
    case ProjectEvent::KeyboardSlider:
        code = tr("KBs");
        suffix = false;
        break;
    case ProjectEvent::DigitalInput:
        code = tr("DIG_%1").arg(projectEventModelNumber(n, 2));
        break;
    case ProjectEvent::AnalogInput:
        code = tr("ANL_%1").arg(projectEventModelNumber(n, 2));
        break;
    case ProjectEvent::DMXinput:
        code = tr("DMX_%1").arg(projectEventModelNumber(n, 3));
        break;
    case ProjectEvent::RemoteKey:
        code = tr("RC");
        suffix = false;
        break;
    case ProjectEvent::Multizone:
        code = rangeCode(event);
        break;
    case ProjectEvent::ModbusInput:
        code = tr("MOD_%1").arg(projectEventModelNumber(n, 3));
        break;
    case ProjectEvent::ExternalDigitalInput:
        code = tr("EXTDIG_%1").arg(projectEventModelNumber(n, 2));
        break;
    case ProjectEvent::ExternalAnalogInput:
        code = tr("EXTANL_%1").arg(projectEventModelNumber(n, 2));
        break;
    case ProjectEvent::ControllerOutput:
        code = tr("PID_%1").arg(projectEventModelNumber(n, 2));
        suffix = false;
        break;
    default:
        code = tr("???");
        suffix = false;
        break;
    }
    if (suffix)
        addInputStateSuffix(code, event.getInputState());
    return code;
}

QString ProjectEventModel::rangeCode(const ProjectEvent& event) const
{
    const QSharedPointer<AnalogInputZoneConfig> range = event.getMultizone();
    const Project* current = ProjectManager::getInstance()->currentProject();
    if (!range || !current || !current->getSystemSettings())
        return tr("RNG");
    const SystemSettings& settings = *current->getSystemSettings();

    QList<QPair<QSharedPointer<DMXModbusModule>, QString>> modules;
    if (const QSharedPointer<Driver> master = settings.getMasterDriver()) {
        modules.append({master->getDMXinputs(), tr("DMX_%1_RNG_%2")});
        modules.append({master->getAnalogInputs(), tr("ANL_%1_RNG_%2")});
        modules.append({master->getExternalAnalogInputs(), tr("EXTANL_%1_RNG_%2")});
    }
    modules.append({settings.getModbusConfig(), tr("MOD_%1_RNG_%2")});
    for (const auto& module : qAsConst(modules)) {
        int input = -1;
        int position = -1;
        if (projectEventModelFindRange(module.first, range, &input, &position))
            return module.second.arg(projectEventModelNumber(input + 1, 3), projectEventModelNumber(position + 1, 3));
    }
    return tr("RNG");
}

const QString& ProjectEventModel::mimeFormat()
{
    return NvMimeData::m_eventMimeType;
}

void ProjectEventModel::writeMime(NvMimeData* mime, const List& items)
{
    mime->setEvents(items);
}

ProjectEventModel::List ProjectEventModel::readMime(const NvMimeData* mime)
{
    return mime->events();
}

ProjectEventModel* ProjectEventModel::modelOf(Project* project)
{
    return project ? project->eventModel() : nullptr;
}
