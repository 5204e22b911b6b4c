// Reading a device library of 10,000, 40,000 and 80,000 value ranges, from the file the
// library writer makes: fixtures of eight channels, each channel a Multizone of ten ranges,
// as a project or the device library browser reads it. Plain SQLite reading every value of
// the same file in the same run is the anchor: "ratio" is the program's time over the
// anchor's, and "usPerZone" the program's time per range, which stays flat as the library
// grows when the read is linear in its rows.

#include "model/hardware/channelitem.h"
#include "model/hardware/channelzone.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/deviceslibraryreader.h"
#include "model/hardware/fixture.h"
#include "anchoredread.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kChannelsPerFixture = 8;
constexpr int kZonesPerChannel = 10;

// A library of fixtures whose ranges add up to `zones`.
DeviceLibrary rangedLibrary(int zones)
{
    DeviceLibrary library;
    const int fixtures = zones / (kChannelsPerFixture * kZonesPerChannel);
    for (int f = 0; f < fixtures; ++f) {
        Fixture fixture;
        fixture.setProvider(QStringLiteral("Bench"));
        fixture.setModel(QStringLiteral("Wheel %1").arg(f));
        fixture.setCategories({QStringLiteral("Wheels")});
        for (int c = 0; c < kChannelsPerFixture; ++c) {
            auto channel = QSharedPointer<ChannelItem>::create();
            channel->setType(ChannelItem::Gobo);
            channel->setFunction(ChannelItem::Multizone);
            for (int z = 0; z < kZonesPerChannel; ++z) {
                auto zone = QSharedPointer<ChannelZone>::create();
                zone->setStart(z * 25);
                zone->setEnd(z * 25 + 24);
                zone->setValue(ChannelZone::Label);
                zone->setLabel(QStringLiteral("Range %1").arg(z));
                channel->addChannelZone(zone);
            }
            fixture.addChannel(channel);
        }
        library.addFixture(fixture);
    }
    return library;
}

void BM_ReadDeviceLibrary(benchmark::State& state)
{
    const int zones = int(state.range(0));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("library.dl"));
    {
        const DeviceLibrary library = rangedLibrary(zones);
        if (!DevicesLibraryReader().saveDeviceLibrary(&library, file)) {
            state.SkipWithError("the library could not be saved");
            return;
        }
    }
    const double programMs = nvbench::readBesideAnchor(
        state, file,
        [&file, zones] {
            DeviceLibrary library;
            DevicesLibraryReader().readDeviceLibrary(file, &library);
            benchmark::DoNotOptimize(library.getFixturesCount());
            return library.getFixturesCount() * kChannelsPerFixture * kZonesPerChannel == zones;
        },
        "the library was not read whole");
    state.counters["usPerZone"] = benchmark::Counter(programMs * 1000 / zones, benchmark::Counter::kAvgIterations);
    state.counters["fileBytes"] = double(QFileInfo(file).size());
    state.counters["zones"] = zones;
}

} // namespace

BENCHMARK(BM_ReadDeviceLibrary)->Arg(10000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    // Fixture pictures are read as images: the GUI classes, no window.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("deviceLibrary.warning=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
