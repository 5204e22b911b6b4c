// The inputs the master's input tables leave out: those a module keeps above its count,
// the DMX inputs of the slaves, and the slaves' DMX input settings.

#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "projectfile/projectreaderrun.h"

namespace {

// Input numbers are 16-bit on every module; a larger one is damage.
constexpr int kProjectReaderMaxInputNumber = 0xFFFF;

// The input a row of the kept tables names: in the DMX inputs of controller `source`
// (sourceNo 2) or in the Modbus inputs (source 0, sourceNo 3). Made from the module's
// default when `create`, else only when stored; null when the row names no module.
QSharedPointer<AnalogInputConfig> projectReaderKeptInput(Project* project, const SqlRow& row, bool create)
{
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    const int source = row.integer(QStringLiteral("source"));
    const int sourceNo = row.integer(QStringLiteral("sourceNo"));
    const int address = row.integer(QStringLiteral("address"));
    QSharedPointer<DMXModbusModule> module;
    if (sourceNo == 2) {
        if (const QSharedPointer<Driver> driver = settings->getDriverByNumber(source))
            module = driver->getDMXinputs();
    } else if (sourceNo == 3 && source == 0) {
        module = settings->getModbusConfig();
    }
    if (!module || address < 0 || address > kProjectReaderMaxInputNumber)
        return {};
    return create ? module->getInputConfig(address) : module->storedInputConfig(address);
}

void projectReaderSlaveDmxInputs(ProjectReader::Run& run)
{
    if (!run.tables.contains(QStringLiteral("slaveDmxInput")) || !run.exec(QStringLiteral("SELECT * FROM slaveDmxInput;")))
        return;
    const QSharedPointer<SystemSettings> settings = run.project->getSystemSettings();
    SqlRow row(*run.query);
    while (row.next()) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(row.integer(QStringLiteral("driverId")));
        bool ok = false;
        const int count = row.integer(QStringLiteral("dmxInChanNo"), 0, ProjectReader::kMaxDmxInputs, &ok);
        if (!driver || driver->isMasterDriver() || !ok) {
            projectReaderSkip("slaveDmxInput", QStringLiteral("no slave controller or a count out of range"));
            continue;
        }
        driver->setDMXinputsCount(count);
        driver->setUseDMXinput(row.flag(QStringLiteral("useDMXin")));
    }
}

} // namespace

void projectReaderKeptInputs(ProjectReader::Run& run)
{
    projectReaderSlaveDmxInputs(run);
    Project* project = run.project;

    if (run.tables.contains(QStringLiteral("keptInputConfig"))
        && run.exec(QStringLiteral("SELECT * FROM keptInputConfig;"))) {
        SqlRow row(*run.query);
        const bool filter = row.has(QStringLiteral("filterSamplesCount"))
                            && row.has(QStringLiteral("filterSamplingPeriod")) && row.has(QStringLiteral("filterFunction"));
        while (row.next()) {
            const QSharedPointer<AnalogInputConfig> input = projectReaderKeptInput(project, row, true);
            if (!input) {
                projectReaderSkip("keptInputConfig", QStringLiteral("no input %1 of source %2/%3")
                                                         .arg(row.integer(QStringLiteral("address")))
                                                         .arg(row.integer(QStringLiteral("source")))
                                                         .arg(row.integer(QStringLiteral("sourceNo"))));
                continue;
            }
            projectReaderInputSettings(row, *input, filter, "keptInputConfig", row.integer(QStringLiteral("address")));
        }
    }

    // Events and control targets are read by now: each range row is taken whole.
    if (run.tables.contains(QStringLiteral("keptInputZoneConfig"))
        && run.exec(QStringLiteral("SELECT * FROM keptInputZoneConfig ORDER BY zoneNo;"))) {
        SqlRow row(*run.query);
        while (row.next()) {
            const QSharedPointer<AnalogInputConfig> input = projectReaderKeptInput(project, row, false);
            const int zoneNo = row.integer(QStringLiteral("zoneNo"));
            if (!input || zoneNo < 0) {
                projectReaderSkip("keptInputZoneConfig", QStringLiteral("no such input or range"));
                continue;
            }
            const QSharedPointer<AnalogInputZoneConfig> range = projectReaderAddRange(row, *input, zoneNo);
            if (!projectReaderRangeEvents(row, range, project))
                projectReaderNote(QStringLiteral("keptInputZoneConfig"), QStringLiteral("range without its events"));
        }
    }

    if (run.tables.contains(QStringLiteral("keptInputControl"))
        && run.exec(QStringLiteral("SELECT * FROM keptInputControl;"))) {
        SqlRow row(*run.query);
        while (row.next())
            projectReaderInputControl(row, projectReaderKeptInput(project, row, false), project, "keptInputControl");
    }
}
