/*
 * Works the DMX and analog output settings pages through their widgets and compares the result
 * with the project's system settings, the state that pages and tests share. A test usually builds
 * a project of one controller family, shows a page, hands it the project, then types or clicks;
 * some tests change the settings directly and check that the page follows. Channel edits depend on
 * order: first the line in the combo box, then the tiles in the grid, then the editor. The list
 * models and the tile delegate are also tested alone, with no page around them.
 */
#include "controller/settings/analogoutputwidget.h"
#include "controller/settings/analogouttab.h"
#include "controller/settings/dmxchannelsconfigmodel.h"
#include "controller/settings/dmxlinedelegate.h"
#include "controller/settings/dmxouttab.h"
#include "controller/settings/dmxoutsettingswidget.h"
#include "controller/settings/dmxuniverselistmodel.h"
#include "model/hardware/driver.h"
#include "settingstest.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <limits>

using namespace settingstest;

namespace {

// The page's controls, found by what they show.
struct DmxControls
{
    QSpinBox* mtbf = nullptr;
    QSpinBox* count = nullptr;
    QSpinBox* minimum = nullptr;
    QSpinBox* maximum = nullptr;
    QComboBox* line = nullptr;
    QComboBox* masterable = nullptr;
    QLabel* lineLabel = nullptr;
    QLabel* fps = nullptr;
    QPushButton* setMinimum = nullptr;
    QPushButton* reset = nullptr;
    QRadioButton* linear = nullptr;
    QRadioButton* nonLinear = nullptr;
    QCheckBox* smooth = nullptr;

    // Looks the controls up once, when it is built, by suffix, text or position. A control that is
    // not found stays null, and a changed caption or a new spin box in the panel can shift what
    // the members point to. The tests build it after setProject().
    explicit DmxControls(DmxOutSettingsWidget* panel)
    {
        const QList<QSpinBox*> boxes = panel->findChildren<QSpinBox*>();
        for (QSpinBox* box : boxes) {
            if (box->suffix().contains(QStringLiteral("µs")))
                mtbf = box;
        }
        // In layout order: MTBF, channel count, minimum, maximum.
        QList<QSpinBox*> ordered;
        // A second pass, because the MTBF box has to be known before the others can be numbered
        // without it.
        for (QSpinBox* box : boxes) {
            if (box != mtbf)
                ordered.append(box);
        }
        // value() gives a null pointer when the list is too short, where at() would assert.
        count = ordered.value(0);
        minimum = ordered.value(1);
        maximum = ordered.value(2);
        const QList<QComboBox*> combos = panel->findChildren<QComboBox*>();
        // The combo boxes carry no text to tell them apart, so they too go by position: the line
        // first, then the masterable choice.
        line = combos.value(0);
        masterable = combos.value(1);
        for (QLabel* label : panel->findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("FPS")))
                fps = label;
            if (label->text() == QStringLiteral("Line:"))
                lineLabel = label;
        }
        for (QPushButton* button : panel->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Set minimum"))
                setMinimum = button;
            if (button->text() == QStringLiteral("Reset"))
                reset = button;
        }
        // The conditional picks the member to assign. Whatever is not exactly "linear" lands in
        // nonLinear, so a third radio button in the panel would overwrite one of the two.
        for (QRadioButton* radio : panel->findChildren<QRadioButton*>())
            (radio->text() == QStringLiteral("linear") ? linear : nonLinear) = radio;
        smooth = panel->findChild<QCheckBox*>();
    }
};

// Selects a tile as a user does. The tile has to be laid out and scrolled into view, or its centre
// lies outside the viewport and the click misses it. Qt::ControlModifier adds a tile to the
// selection instead of replacing it.
void clickTile(QListView* grid, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // visualRect() answers in viewport coordinates, which is why the click goes to the viewport
    // and not to the view.
    const QRect rect = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, rect.center());
}

// Both numbers count from 0, and the universes run on across the controllers, master first: with
// two lines to a controller, universe 3 is the first slave's second line.
QSharedPointer<DMXchannelConfig> channel(Project& project, int universe, int index)
{
    return project.getSystemSettings()->dmxUniverse(universe)->getOutputConfig(index);
}

} // namespace

class TestDmxOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { IconLoader::getInstance()->loadIcons(); }

    // Merely looking at the settings must not edit them. A snapshot taken before the pages see the
    // project is compared with one taken after each line was shown and the project was set twice;
    // an empty difference means they are equal.
    void showingEveryFamilyChangesNothing()
    {
        DMXoutTab page;
        AnalogOutTab analog;
        page.resize(1000, 700);
        page.show();
        for (const QString& family : families()) {
            auto built = project(family);
            const QStringList before = ProjectSnapshot::take(*built);
            page.setProject(built.get());
            analog.setProject(built.get());
            DmxControls controls(page.settingsWidget());
            // The box clamps what it is given, so it shows a value the project does not hold. That
            // clamped 99 must not be written back.
            QCOMPARE(controls.mtbf->value(), 99); // the stored 120 is above the box's range
            // Choosing a line loads its values into the editors, and the change signals this sets
            // off must not be taken for edits by the user.
            for (int i = 0; i < controls.line->count(); ++i)
                controls.line->setCurrentIndex(i);
            page.setProject(built.get());
            QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*built)), QString());
            // The pages live across the loop while the project ends with this pass, so both let go
            // of it first.
            page.setProject(nullptr);
            analog.setProject(nullptr);
        }
    }

    // Count and gap are strings because they are typed into the boxes. A DMX slot takes 44 µs plus
    // the gap, and the start code adds a slot: 513 × 64 µs = 32832 µs is about 30 frames a second,
    // and 129 × 64 µs = 8256 µs about 121, which the start of the frame brings down to 120. On a
    // short line that start weighs more: 25 × 44 µs alone would give 909, not 836.
    void frameRate_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("mtbf");
        QTest::addColumn<QString>("label");
        QTest::newRow("full line") << "512" << "20" << "FPS: 30";
        QTest::newRow("quarter line") << "128" << "20" << "FPS: 120";
        QTest::newRow("shortest, no gap") << "24" << "0" << "FPS: 836";
    }

    // Types both values and then checks the label, the line in the settings and the grid, so an
    // edit that reaches just one of them fails.
    void frameRate()
    {
        QFETCH(QString, count);
        QFETCH(QString, mtbf);
        QFETCH(QString, label);
        auto built = project(QStringLiteral("NV515"));
        // Declared after the project and so destroyed before it: the page needs no
        // setProject(nullptr) at the end here.
        DMXoutTab page;
        page.show();
        page.setProject(built.get());
        DmxControls controls(page.settingsWidget());
        typeValue(controls.count, count);
        typeValue(controls.mtbf, mtbf);
        QCOMPARE(controls.fps->text(), label);
        const QSharedPointer<DMXoutConfig> line = built->getSystemSettings()->dmxUniverse(0);
        QCOMPARE(line->dmxChannelCount(), count.toInt());
        QCOMPARE(line->mtbf(), mtbf.toInt());
        // The grid has one tile for each channel in use.
        QCOMPARE(page.channelGrid()->model()->rowCount(), count.toInt());
    }

    // This family has a single short line: there is no line to choose, and Reset goes to 128
    // channels, the top of its range, not to 512.
    void nv517LimitsAndReset()
    {
        auto built = project(QStringLiteral("NV517"));
        DMXoutTab page;
        page.show();
        page.setProject(built.get());
        DmxControls controls(page.settingsWidget());
        // A widget on a page that was never shown is not visible either, so these two checks mean
        // something only after page.show().
        QVERIFY(!controls.lineLabel->isVisible());
        QVERIFY(!controls.line->isVisible());
        QCOMPARE(controls.count->minimum(), 24);
        QCOMPARE(controls.count->maximum(), 128);

        const QSharedPointer<DMXoutConfig> line = built->getSystemSettings()->dmxUniverse(0);
        typeValue(controls.count, QStringLiteral("40"));
        // Changed in the settings and not through the editors, to give Reset a channel whose range
        // and mode both differ from the defaults.
        channel(*built, 0, 3)->setRange(10, 20);
        channel(*built, 0, 3)->setMode(DMXchannelConfig::NonLinear);
        // Makes sure the typed count arrived; otherwise the 128 after Reset would prove nothing.
        QCOMPARE(line->dmxChannelCount(), 40);
        QTest::mouseClick(controls.reset, Qt::LeftButton);
        QCOMPARE(line->dmxChannelCount(), 128);
        QCOMPARE(line->mtbf(), 20);
        // The editors have to follow the model after Reset, not just the model change.
        QCOMPARE(controls.count->value(), 128);
        QCOMPARE(controls.mtbf->value(), 20);
        QCOMPARE(channel(*built, 0, 3)->getRange(), std::make_pair(0, 255));
        QCOMPARE(channel(*built, 0, 3)->getMode(), DMXchannelConfig::Linear);
        // The same 128 channels and 20 µs as in the "quarter line" row of frameRate_data().
        QCOMPARE(controls.fps->text(), QStringLiteral("FPS: 120"));
    }

    // The line list covers the whole installation: one master and one slave with two lines each
    // make four entries, the master's first, each named after its controller.
    void linesOfMasterAndSlaves()
    {
        auto built = project(QStringLiteral("NV296"), 1);
        DMXoutTab page;
        page.show();
        page.setProject(built.get());
        DmxControls controls(page.settingsWidget());
        QVERIFY(controls.line->isVisible());
        QCOMPARE(controls.line->count(), 4);
        const QSharedPointer<SystemSettings> settings = built->getSystemSettings();
        const QString master = settings->getMasterDriver()->getName();
        const QString slave = settings->getSlaveDriverAt(0)->getName();
        QCOMPARE(controls.line->itemText(0), master + QStringLiteral(" - line 1"));
        QCOMPARE(controls.line->itemText(1), master + QStringLiteral(" - line 2"));
        QCOMPARE(controls.line->itemText(3), slave + QStringLiteral(" - line 2"));
        // Compares shared pointers, so the panel has to work on the project's own line object and
        // not on a copy of it.
        QCOMPARE(page.settingsWidget()->dmxUniverse(), settings->dmxUniverse(0));

        // A slave added elsewhere rebuilds the list, which shows its first line again.
        controls.line->setCurrentIndex(2);
        settings->addSlaveDriver(QSharedPointer<Driver>(new Driver(QStringLiteral("NV296"), false)));
        QCOMPARE(controls.line->count(), 6);
        QCOMPARE(page.settingsWidget()->dmxUniverse(), settings->dmxUniverse(0));
    }

    // Two selected channels with different values share one set of editors. Ranges of 10-200 and
    // 0-255 show as 0 and 255, a masterable choice that differs shows no entry, smoothing that
    // differs shows unchecked, and the mode they have in common is checked.
    void selectedChannelsShareTheirValues()
    {
        auto built = project(QStringLiteral("NV515"));
        channel(*built, 0, 0)->setRange(10, 200);
        channel(*built, 0, 1)->setMasterable(DMXchannelConfig::NeverMasterable);
        channel(*built, 0, 1)->setUseMasterSmooth(false);
        DMXoutTab page;
        page.resize(1000, 700);
        page.show();
        // The tiles need their final geometry before clickTile() can aim at them.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.setProject(built.get());
        DmxControls controls(page.settingsWidget());
        // With no tile selected there is nothing to edit.
        QVERIFY(!controls.minimum->isEnabled());

        clickTile(page.channelGrid(), 0);
        clickTile(page.channelGrid(), 1, Qt::ControlModifier);
        QVERIFY(controls.minimum->isEnabled());
        QCOMPARE(controls.minimum->value(), 0);
        QCOMPARE(controls.maximum->value(), 255);
        QCOMPARE(controls.masterable->currentIndex(), -1);
        QVERIFY(!controls.smooth->isChecked());
        QVERIFY(controls.linear->isChecked());

        // An edit writes only its own value to the selected channels. Channel 0 goes from 10-200
        // to 5-200 and does not take over the 255 shown as the common maximum; channel 2 is not
        // selected and stays as it was.
        typeValue(controls.minimum, QStringLiteral("5"));
        QCOMPARE(channel(*built, 0, 0)->getRange(), std::make_pair(5, 200));
        QCOMPARE(channel(*built, 0, 1)->getRange(), std::make_pair(5, 255));
        QCOMPARE(channel(*built, 0, 2)->getRange(), std::make_pair(0, 255));

        // Clearing the selection disables the editors and unchecks the function.
        page.channelGrid()->clearSelection();
        QVERIFY(!controls.minimum->isEnabled());
        // An exclusive pair of radio buttons keeps one checked by itself, so having both unchecked
        // is a state the panel must bring about.
        QVERIFY(!controls.linear->isChecked() && !controls.nonLinear->isChecked());
    }

    void channelEditsReachTheModel_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::newRow("maximum") << "maximum";
        QTest::newRow("nonlinear") << "nonlinear";
        QTest::newRow("masterable") << "masterable";
        QTest::newRow("smoothing") << "smoothing";
    }

    // Edits two channels of a slave's line through one editor per row. Tiles 4 and 6 are not
    // neighbours, and the line is not the first one, so a mix-up of rows or lines shows.
    void channelEditsReachTheModel()
    {
        // "smoothing" is handled by the final else in both chains below; a new row without a
        // branch of its own would run as smoothing.
        QFETCH(QString, editor);
        auto built = project(QStringLiteral("NV296"), 1);
        DMXoutTab page;
        page.resize(1000, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.setProject(built.get());
        DmxControls controls(page.settingsWidget());
        controls.line->setCurrentIndex(3); // the slave's second line
        clickTile(page.channelGrid(), 4);
        clickTile(page.channelGrid(), 6, Qt::ControlModifier);
        // Fetched before the edit: the edit has to change these objects in place, since configs
        // put in their stead would leave these at their old values.
        const QList<QSharedPointer<DMXchannelConfig>> edited{channel(*built, 3, 4), channel(*built, 3, 6)};
        if (editor == QLatin1String("maximum"))
            typeValue(controls.maximum, QStringLiteral("99"));
        else if (editor == QLatin1String("nonlinear"))
            clickBox(controls.nonLinear);
        else if (editor == QLatin1String("masterable"))
            controls.masterable->setCurrentIndex(controls.masterable->findText(QStringLiteral("Always masterable")));
        else
            clickBox(controls.smooth);
        for (const auto& config : edited) {
            if (editor == QLatin1String("maximum"))
                QCOMPARE(config->getRange(), std::make_pair(0, 99));
            else if (editor == QLatin1String("nonlinear"))
                QCOMPARE(config->getMode(), DMXchannelConfig::NonLinear);
            else if (editor == QLatin1String("masterable"))
                QCOMPARE(config->getMasterable(), DMXchannelConfig::AlwaysMasterable);
            else
                QCOMPARE(config->useMasterSmooth(), false);
        }
        // Nothing else moved: the same channel of the master's first line keeps its defaults.
        QCOMPARE(channel(*built, 0, 4)->getRange(), std::make_pair(0, 255));
        QCOMPARE(channel(*built, 0, 4)->getMode(), DMXchannelConfig::Linear);
        QCOMPARE(channel(*built, 0, 4)->useMasterSmooth(), true);
    }

    // "Set minimum" cuts a line to its highest patched slot. The third and fourth arguments of
    // patched() add up to one more than the address counted from 0: 90 + 10 means address 99, so
    // 100 channels are needed. A 16-bit channel takes the next slot as well: 30 + 11 means 40 and
    // 41, so 42.
    void setMinimumCountsTheLineOwnSlots()
    {
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.slaves = 1;
        auto built = ProjectFixture::build(options);
        patched(*built, 0, 90, 10, false);  // master line 1: highest address 99
        patched(*built, 1, 30, 11, true);   // master line 2: a 16-bit channel at 40, 41
        patched(*built, 2, 298, 3, false);  // slave line 1: 300
        DMXoutTab page;
        page.show();
        page.setProject(built.get());
        DmxControls controls(page.settingsWidget());
        // Nothing is patched on the last line, so it stops at the smallest count allowed, 24. The
        // slave's 301 must not leak into the other lines.
        const QList<int> expected{100, 42, 301, 24};
        for (int line = 0; line < expected.size(); ++line) {
            controls.line->setCurrentIndex(line);
            QTest::mouseClick(controls.setMinimum, Qt::LeftButton);
            QCOMPARE(built->getSystemSettings()->dmxUniverse(line)->dmxChannelCount(), expected.at(line));
        }

        // A 16-bit channel whose high slot is 100.
        auto wide = ProjectFixture::build(QStringLiteral("NV515"));
        patched(*wide, 0, 99, 1, true);
        page.setProject(wide.get());
        QTest::mouseClick(controls.setMinimum, Qt::LeftButton);
        QCOMPARE(wide->getSystemSettings()->dmxUniverse(0)->dmxChannelCount(), 101);
        // The second project was declared after the page and is destroyed before it, so the page
        // has to release it.
        page.setProject(nullptr);
    }

    void channelCountChangeIsAnnounced()
    {
        auto built = project(QStringLiteral("NV515"));
        DMXoutTab page;
        page.show();
        // Connected before the project is set, to show that loading a line is not announced as a
        // change of its count.
        QSignalSpy announced(&page, &DMXoutTab::dmxChannelNoChanged);
        page.setProject(built.get());
        QCOMPARE(announced.count(), 0);
        DmxControls controls(page.settingsWidget());
        // One step from 512 to 511 is a single change, so exactly one signal is due.
        controls.count->stepDown();
        QCOMPARE(announced.count(), 1);
        QCOMPARE(built->getSystemSettings()->dmxUniverse(0)->dmxChannelCount(), 511);
    }

    // Checks the two list models without a page. The testers are attached while the models are
    // still empty, so they also watch the signals sent when rows come and go.
    void modelsPassTheTester()
    {
        auto built = project(QStringLiteral("NV296"), 2);
        DmxUniverseListModel lines;
        QAbstractItemModelTester linesTester(&lines, QAbstractItemModelTester::FailureReportingMode::QtTest);
        lines.setProject(built.get());
        QCOMPARE(lines.rowCount(), 6);
        built->getSystemSettings()->removeSlaveDriver(1);
        QCOMPARE(lines.rowCount(), 4);
        // Row 9 does not exist: index() returns an invalid index, whose data is an invalid variant
        // and reads as an empty string.
        QCOMPARE(lines.index(9, 0).data().toString(), QString());

        DmxChannelsConfigModel channels;
        QAbstractItemModelTester channelsTester(&channels, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(channels.rowCount(), 0);
        const QSharedPointer<DMXoutConfig> line = built->getSystemSettings()->dmxUniverse(3);
        channels.setDmxOutConfig(line);
        QCOMPARE(channels.rowCount(), 512);
        line->setDmxChannelCount(100);
        QCOMPARE(channels.rowCount(), 100);
        QSignalSpy changed(&channels, &QAbstractItemModel::dataChanged);
        // The minimum is 0 already: setting it again is refused and sends no dataChanged.
        QVERIFY(!channels.setData(channels.index(0, 0), 0, DmxChannelsConfigModel::MinValueRole));
        QCOMPARE(changed.count(), 0);
        QVERIFY(channels.setData(channels.index(0, 0), 200, DmxChannelsConfigModel::MinValueRole));
        QCOMPARE(line->getOutputConfig(0)->getRange(), std::make_pair(200, 255));
        QVERIFY(channels.setData(channels.index(0, 0), 100, DmxChannelsConfigModel::MaxValueRole));
        QCOMPARE(line->getOutputConfig(0)->getRange(), std::make_pair(200, 100)); // stored as given
        QCOMPARE(changed.count(), 2);
        // The model offers no display text; what a tile shows comes from its own roles.
        QVERIFY(!channels.index(0, 0).data(Qt::DisplayRole).isValid());

        // The badge: controller address × lines per controller + line index + 1.
        const QSharedPointer<Driver> slave = built->getSystemSettings()->getSlaveDriverAt(0);
        slave->setAddress(1);
        QCOMPARE(channels.index(0, 0).data(DmxChannelsConfigModel::LineNumberRole).toInt(), 4);
        channels.setDmxOutConfig(slave->getDmxLine(0));
        QCOMPARE(channels.index(0, 0).data(DmxChannelsConfigModel::LineNumberRole).toInt(), 3);
        built->getSystemSettings()->getMasterDriver()->setAddress(0);
        channels.setDmxOutConfig(built->getSystemSettings()->dmxUniverse(1));
        QCOMPARE(channels.index(0, 0).data(DmxChannelsConfigModel::LineNumberRole).toInt(), 2);
    }

    // The badge of a controller at an address no controller has (a file's damage, however
    // it came in) is no number, never one worked out past an int.
    void badgeOfAnyAddress_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("line"); // of the slave
        QTest::addColumn<int>("badge");
        // The highest address with a badge here: 7 × 2 + 1 + 1 = 16.
        QTest::newRow("last slave, second line") << 7 << 1 << 16;
        // Twice this address does not fit an int, so the address has to be judged before it is
        // multiplied.
        QTest::newRow("the int's limit") << std::numeric_limits<int>::max() << 1 << -1;
        QTest::newRow("the int's least") << std::numeric_limits<int>::min() << 0 << -1;
        // Worked out blindly, this would be -1 × 2 + 1 + 1 = 0 and look like a number, so testing
        // the result for being negative is not enough.
        QTest::newRow("minus one") << -1 << 1 << -1;
    }

    void badgeOfAnyAddress()
    {
        QFETCH(int, address);
        QFETCH(int, line);
        QFETCH(int, badge);
        auto built = project(QStringLiteral("NV296"), 1);
        const QSharedPointer<Driver> slave = built->getSystemSettings()->getSlaveDriverAt(0);
        slave->setAddress(address);
        DmxChannelsConfigModel channels;
        channels.setDmxOutConfig(slave->getDmxLine(line));
        QCOMPARE(channels.index(0, 0).data(DmxChannelsConfigModel::LineNumberRole).toInt(), badge);
    }

    // Paints tiles straight into an image and reads one pixel near the right edge, once unselected
    // and once selected. The colours are exact, so a change of the palette has to be made here
    // too.
    void tilesShowTheMode()
    {
        auto built = project(QStringLiteral("NV515"));
        DmxChannelsConfigModel channels;
        channels.setDmxOutConfig(built->getSystemSettings()->dmxUniverse(0));
        channel(*built, 0, 1)->setHysteresis(40, 90);
        DMXlineDelegate delegate;
        QImage image(64, 64, QImage::Format_RGB32);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 64, 64);
        // Clears the image first, so no pixel of the tile before is read by mistake. The painter
        // ends with the lambda, before the image is examined.
        const auto paint = [&](int row) {
            image.fill(Qt::black);
            QPainter painter(&image);
            delegate.paint(&painter, option, channels.index(row, 0));
        };
        paint(1);
        QCOMPARE(image.pixelColor(60, 30), QColor(243, 239, 224));
        option.state |= QStyle::State_Selected;
        paint(1);
        QCOMPARE(image.pixelColor(60, 30), QColor(194, 178, 128));
        QCOMPARE(delegate.sizeHint(option, channels.index(0, 0)), QSize(64, 64));
    }

    // The box counts channels from 1 and the controller from 0: 700 typed is stored as 699.
    // Switching an output off keeps its channel, so it comes back when the output is used again.
    void analogOutputs()
    {
        auto built = project(QStringLiteral("NV296"), 1);
        const QSharedPointer<Driver> master = built->getSystemSettings()->getMasterDriver();
        AnalogOutTab page;
        page.show();
        page.setProject(built.get());
        QCOMPARE(page.rows().size(), 2);
        AnalogOutputWidget* second = page.rows().at(1);
        QVERIFY(second->findChild<QLabel*>()->text().contains(QStringLiteral("Analog output 2")));
        QVERIFY(!second->channelSpinBox()->isEnabled());
        QCOMPARE(second->channelSpinBox()->value(), 1);
        // The box offers every output channel of the controller from the start.
        QCOMPARE(second->channelSpinBox()->maximum(), master->getDMXoutputsCount());

        clickBox(second->usedCheckBox());
        QVERIFY(master->isAnalogOutputUsed(1));
        // An output never used before starts on channel 0, the 1 the disabled box was showing.
        QCOMPARE(master->getAnalogOutput(1), 0);
        typeValue(second->channelSpinBox(), QStringLiteral("700"));
        QCOMPARE(master->getAnalogOutput(1), 699);
        clickBox(second->usedCheckBox());
        QVERIFY(!master->isAnalogOutputUsed(1));
        QCOMPARE(master->getAnalogOutput(1), 699);
        QVERIFY(!master->isAnalogOutputUsed(0));

        // Rebuilt from the controller.
        page.setProject(built.get());
        // Asks for the row anew, since the rebuild may have replaced the widget that `second`
        // points to.
        QCOMPARE(page.rows().at(1)->channelSpinBox()->value(), 700);

        auto nv517 = project(QStringLiteral("NV517"));
        page.setProject(nv517.get());
        // This family gives the page no rows at all, and the rows of the project shown before have
        // to go.
        QVERIFY(page.rows().isEmpty());
        page.setProject(nullptr);
        QVERIFY(page.rows().isEmpty());
    }
};

NV_TEST_MAIN(TestDmxOutput)
#include "tst_dmxoutput.moc"
