/*
 * Drives the fixture editing widgets from code and checks both the widgets and the fixture data
 * behind them. Most tests follow one path: build a Fixture with the small helpers, hand it to a
 * list model, channel editor or dialog, change a child control found by object name, then read
 * back the fixture or the control. Table-driven tests pair a _data slot, which fills rows, with a
 * slot of the same name that fetches one row per run. ScriptedPrompts stands behind the message
 * boxes, so a test can check which messages were raised. Preferences are shared by the whole
 * process, and init() puts the length unit and the prompt records back before each run.
 */
#include "support/testenv.h"

#include "core/preferences.h"
#include "library/addelementsgroupdialog.h"
#include "library/fixturechanneleditwidget.h"
#include "library/fixturechannelslistmodel.h"
#include "library/fixtureeditdialog.h"
#include "model/hardware/channelzone.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/deviceslibraryreader.h"
#include "model/hardware/projectelement.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include <memory>

using C = ChannelItem;
using TypeList = QList<C::channel_type_enum>;


namespace {

// Returns a shared channel that the caller can keep while a fixture or editor also uses it. That
// is how tests see edits: the editor changes the object it was given, and the test reads the same
// object.
QSharedPointer<ChannelItem> channelOf(C::channel_type_enum type, C::function_enum function = C::Linear)
{
    auto channel = QSharedPointer<ChannelItem>::create();
    channel->setType(type);
    channel->setFunction(function);
    return channel;
}

// Adds one Linear channel per listed type, in list order, so index i in the list is channel i in
// the fixture. Nothing here checks the list against the fixture type, which lets the tables build
// mismatched fixtures on purpose.
Fixture fixtureOf(Fixture::Type type, const TypeList& channels)
{
    Fixture fixture;
    fixture.setType(type);
    for (C::channel_type_enum channelType : channels)
        fixture.addChannel(channelOf(channelType));
    return fixture;
}

// Collects the entries in display order, so comparing with an expected list checks order and count
// as well as wording.
QStringList comboTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Looks a control up by object name, through all levels below the parent. The names must match
// those set in the widgets, so renaming a control there means renaming it here. On no match, or a
// match of the wrong class, the result is null, and the warning puts the name in the log before a
// caller uses the pointer.
template <typename T>
T* editorChild(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

} // namespace

// Qt Test runs each private slot as a test, apart from initTestCase, init and the _data slots,
// which it calls at their own times. Every test builds its own fixture and widgets; only the
// prompts object and the preferences carry over between them.
class TestFixtureEditor : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before all tests, so m_prompts is set by the time init() uses it.
    void initTestCase() { m_prompts = ScriptedPrompts::install(); }

    // Runs before every test and also before every data row, so a count such as asked.size() == 1
    // covers that row alone.
    void init()
    {
        m_prompts->asked.clear();
        m_prompts->buttons.clear();
        // validationMessages switches the unit to millimetres, while headRangeYUp expects
        // centimetre values and suffix. Without this reset the result would depend on the order of
        // the tests.
        Preferences::getInstance()->setDeviceLibraryUnit(GraphicProjectUnits::CENTIMETER);
    }

    // The channel-type rule

    void channelTypeRule_data()
    {
        // Each row is a fixture type, its channel types and whether the pair is acceptable.
        // Passing needs two things: the types the device must have, and no type that is foreign to
        // it. NotDefined asks for neither, so it passes even with no channels.
        QTest::addColumn<Fixture::Type>("type");
        QTest::addColumn<TypeList>("channels");
        QTest::addColumn<bool>("passes");
        QTest::newRow("not defined, anything") << Fixture::NotDefined << TypeList{C::Multilabel, C::Water} << true;
        QTest::newRow("not defined, nothing") << Fixture::NotDefined << TypeList{} << true;
        QTest::newRow("light without channels") << Fixture::Light << TypeList{} << false;
        // An undefined channel satisfies the need for a light channel here, but it does not stand
        // in for water in the "water, water missing" row.
        QTest::newRow("light, undefined counts as light") << Fixture::Light << TypeList{C::NotDefined} << true;
        QTest::newRow("water, one water") << Fixture::Water << TypeList{C::Water} << true;
        // Fails on the count: water is present, but a Water fixture takes exactly one channel, and
        // an undefined one still counts.
        QTest::newRow("water, two channels") << Fixture::Water << TypeList{C::Water, C::NotDefined} << false;
        QTest::newRow("water, water missing") << Fixture::Water << TypeList{C::NotDefined} << false;
        QTest::newRow("switch, one") << Fixture::Switch << TypeList{C::Switch} << true;
        QTest::newRow("switch, two") << Fixture::Switch << TypeList{C::Switch, C::Switch} << false;
        QTest::newRow("water switch, both") << Fixture::WaterSwitch << TypeList{C::Water, C::Switch} << true;
        QTest::newRow("water switch, water only") << Fixture::WaterSwitch << TypeList{C::Water} << false;
        QTest::newRow("moving head, x and y") << Fixture::MovingHead << TypeList{C::HeadX, C::HeadY} << true;
        // Three channels do not help when one axis is lacking: HeadX is there, HeadY is not, and
        // the light channels cannot replace it.
        QTest::newRow("moving head, y missing") << Fixture::MovingHead << TypeList{C::HeadX, C::ColorRed, C::Dimmer}
                                                << false;
        QTest::newRow("moving head, gobo") << Fixture::MovingHead << TypeList{C::HeadX, C::HeadY, C::Gobo} << true;
        QTest::newRow("media, volume") << Fixture::Multimedia << TypeList{C::MediaVolume} << true;
        QTest::newRow("media, nothing") << Fixture::Multimedia << TypeList{} << false;
        // The same channel type is accepted under NotDefined in the first row, so it is the
        // fixture type that rules it out here and for the moving head.
        QTest::newRow("light, multilabel") << Fixture::Light << TypeList{C::ColorRed, C::Multilabel} << false;
        QTest::newRow("moving head, multilabel") << Fixture::MovingHead << TypeList{C::HeadX, C::HeadY, C::Multilabel}
                                                 << false;
        // Light and water are both present, so only the extra switch makes this fail. The same mix
        // of kinds passes below once the type is LightWaterSwitch.
        QTest::newRow("light water, switch") << Fixture::LightWater << TypeList{C::ColorRed, C::Water, C::Switch}
                                             << false;
        QTest::newRow("light water, ok") << Fixture::LightWater << TypeList{C::Dimmer, C::Water} << true;
        QTest::newRow("light water, no light") << Fixture::LightWater << TypeList{C::Water} << false;
        QTest::newRow("light water switch") << Fixture::LightWaterSwitch
                                            << TypeList{C::ColorBlue, C::Water, C::Switch} << true;
    }

    void channelTypeRule()
    {
        QFETCH(Fixture::Type, type);
        QFETCH(TypeList, channels);
        QFETCH(bool, passes);
        // The check takes a whole fixture and returns only a bool, so it can be called without
        // creating a dialog. The message for a failure is covered by validationMessages.
        QCOMPARE(FixtureEditDialog::checkTypeChannels(fixtureOf(type, channels)), passes);
    }

    // The fixtures the program ships with can be opened and saved in the editor as they are.
    void builtInFixturesPassTheRule()
    {
        // The path starting with a colon is a Qt resource, so the library is read from the program
        // itself and not from the disk. The reader hands over a raw pointer, and the unique_ptr
        // deletes it at the end of the test.
        DevicesLibraryReader reader;
        std::unique_ptr<DeviceLibrary> builtIn(reader.readDeviceLibrary(QStringLiteral(":/assets/devicelibrary.dl")));
        // The count is checked as well as the pointer, because with an empty library the loop
        // below would run zero times and the test would pass without checking a fixture.
        QVERIFY(builtIn && builtIn->getFixturesCount() > 0);
        for (int i = 0; i < builtIn->getFixturesCount(); ++i) {
            const Fixture* fixture = builtIn->getFixtureAt(i);
            // The model name is the failure message, so a rejected entry can be found in the
            // library without counting indexes.
            QVERIFY2(FixtureEditDialog::checkTypeChannels(*fixture), qPrintable(fixture->getModel()));
        }
    }

    // Channel summaries

    void channelSummaries_data()
    {
        // The expected text is the one-based channel number, the type, the value range and a short
        // function code. Only the two hysteresis functions add the switching levels, although the
        // test sets levels 50 and 200 for every row. The others must leave them out.
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("text");
        QTest::newRow("linear") << int(C::Linear) << "1 - color red [0,255] L";
        QTest::newRow("reversed") << int(C::Reversed) << "1 - color red [0,255] R";
        QTest::newRow("hysteresis") << int(C::Hysteresis) << "1 - color red [0,255] H [50,200]";
        QTest::newRow("reversed hysteresis") << int(C::ReversedHysteresis) << "1 - color red [0,255] RH [50,200]";
        QTest::newRow("multizone") << int(C::Multizone) << "1 - color red [0,255] M";
    }

    void channelSummaries()
    {
        QFETCH(int, function);
        QFETCH(QString, text);
        ChannelItem channel;
        channel.setType(C::ColorRed);
        channel.setHysteresis(50, 200);
        channel.setFunction(C::function_enum(function));
        // Row index 0 is shown as channel 1. The function is static and takes the channel
        // directly, so no model or fixture is needed.
        QCOMPARE(FixtureChannelsListModel::channelText(0, channel), text);
    }

    // The fixture is changed behind the model's back, with no reset in between. The texts come out
    // right only if the model reads the fixture on each request and numbers by row instead of
    // keeping finished strings.
    void summariesRenumber()
    {
        Fixture fixture = fixtureOf(Fixture::Light, {C::ColorRed, C::ColorGreen, C::ColorBlue});
        FixtureChannelsListModel model;
        model.setFixture(&fixture);
        // Red, green, blue becomes green, red, blue. Removing index 0 afterwards takes out green,
        // so red moves up to number 1 and blue to number 2.
        fixture.moveChannel(0, 1);
        QCOMPARE(model.index(0).data().toString(), QStringLiteral("1 - color green [0,255] L"));
        QCOMPARE(model.index(1).data().toString(), QStringLiteral("2 - color red [0,255] L"));
        fixture.removeChannel(0);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0).data().toString(), QStringLiteral("1 - color red [0,255] L"));
        QCOMPARE(model.index(1).data().toString(), QStringLiteral("2 - color blue [0,255] L"));
        // The range is passed as one pair under its own role, so minimum and maximum change in a
        // single call. The next check reads the fixture itself to show that the model wrote
        // through to it.
        QVERIFY(model.setData(model.index(0), QVariant::fromValue(qMakePair(10, 100)),
                              FixtureChannelsListModel::ChannelRange));
        QCOMPARE(fixture.getChannelAt(0)->maxValue(), 100);
        // A model that was never given a fixture has no rows, so index(0) is invalid. Writing to
        // it must return false and not touch a missing fixture.
        FixtureChannelsListModel empty;
        QVERIFY(!empty.setData(empty.index(0), 1, FixtureChannelsListModel::ChannelType));
    }

    // The channel editor's lists

    void mainTypeLists_data()
    {
        // The lists are written in the order the combo box shows them. "undefined" comes last for
        // every type, and "multilabel" is offered only when the device type is not defined, which
        // agrees with the channel-type rule.
        QTest::addColumn<Fixture::Type>("type");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("light") << Fixture::Light
                               << QStringList{"color", "brightness", "dimmer", "white balance", "undefined"};
        QTest::newRow("water") << Fixture::Water << QStringList{"water", "undefined"};
        QTest::newRow("light water switch")
            << Fixture::LightWaterSwitch
            << QStringList{"color", "brightness", "dimmer", "white balance", "water", "switch", "undefined"};
        QTest::newRow("water switch") << Fixture::WaterSwitch << QStringList{"water", "switch", "undefined"};
        QTest::newRow("media") << Fixture::Multimedia << QStringList{"media player", "undefined"};
        QTest::newRow("moving head") << Fixture::MovingHead
                                     << QStringList{"color", "brightness", "dimmer", "white balance", "position",
                                                    "gobo", "undefined"};
        QTest::newRow("not defined") << Fixture::NotDefined
                                     << QStringList{"color", "brightness", "dimmer", "white balance", "water", "switch",
                                                    "media player", "position", "gobo", "multilabel", "undefined"};
    }

    void mainTypeLists()
    {
        QFETCH(Fixture::Type, type);
        QFETCH(QStringList, entries);
        FixtureChannelEditWidget editor;
        // The type is set with no fixture or channel loaded, so the editor must be able to fill
        // this list from the device type alone.
        editor.setType(type);
        QCOMPARE(comboTexts(editorChild<QComboBox>(&editor, "mainTypeCombo")), entries);
    }

    void functionLists_data()
    {
        // The columns say what the editor must show after loading one channel: the main type,
        // whether a second type box is needed, the functions offered and whether the zone panel is
        // visible. The enums travel as int and are cast back in the test.
        QTest::addColumn<Fixture::Type>("fixtureType");
        QTest::addColumn<int>("channelType");
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("main");
        QTest::addColumn<bool>("auxShown");
        QTest::addColumn<QStringList>("functions");
        QTest::addColumn<bool>("zones");
        const QStringList full{"Linear", "Reversed", "Hysteresis", "Reversed hysteresis", "Multizone"};
        const QStringList proportional{"Linear", "Reversed"};
        // Red and multicolor are both "color" in the main box, so the second box has to tell them
        // apart. Brightness is complete by itself and hides that box.
        QTest::newRow("red") << Fixture::Light << int(C::ColorRed) << int(C::Linear) << "color" << true << full << false;
        QTest::newRow("brightness") << Fixture::Light << int(C::Brightness) << int(C::Linear) << "brightness" << false
                                    << full << false;
        QTest::newRow("head x") << Fixture::MovingHead << int(C::HeadX) << int(C::Linear) << "position" << true
                                << proportional << false;
        // A switch offers only the two hysteresis functions, so its row starts with Hysteresis.
        // With Linear, the final check that loading leaves the function alone could not be met by
        // an entry in the list.
        QTest::newRow("switch") << Fixture::Switch << int(C::Switch) << int(C::Hysteresis) << "switch" << false
                                << QStringList{"Hysteresis", "Reversed hysteresis"} << false;
        QTest::newRow("gobo") << Fixture::MovingHead << int(C::Gobo) << int(C::Multizone) << "gobo" << false
                              << QStringList{"Multizone"} << true;
        QTest::newRow("multilabel") << Fixture::NotDefined << int(C::Multilabel) << int(C::Multizone) << "multilabel"
                                    << false << QStringList{"Multizone"} << true;
        QTest::newRow("media volume") << Fixture::Multimedia << int(C::MediaVolume) << int(C::Linear)
                                      << "media player" << true << proportional << false;
        QTest::newRow("media control") << Fixture::Multimedia << int(C::MediaControl) << int(C::Multizone)
                                       << "media player" << true << QStringList{"Multizone"} << true;
        // This row and the next show two separate reasons for the zone panel: multicolor gets it
        // even with a Linear function, while a dimmer gets it through the Multizone function.
        QTest::newRow("multicolor, linear") << Fixture::Light << int(C::Multicolor) << int(C::Linear) << "color"
                                            << true << full << true;
        QTest::newRow("dimmer, multizone") << Fixture::Light << int(C::Dimmer) << int(C::Multizone) << "dimmer"
                                           << false << full << true;
    }

    void functionLists()
    {
        QFETCH(Fixture::Type, fixtureType);
        QFETCH(int, channelType);
        QFETCH(int, function);
        QFETCH(QString, main);
        QFETCH(bool, auxShown);
        QFETCH(QStringList, functions);
        QFETCH(bool, zones);
        Fixture fixture;
        fixture.setType(fixtureType);
        const QSharedPointer<ChannelItem> channel = channelOf(C::channel_type_enum(channelType), C::function_enum(function));
        fixture.addChannel(channel);
        FixtureChannelEditWidget editor;
        // isVisible() is true only when a widget and all its parents are shown. Without these two
        // calls every visibility check would read false, and the rows expecting false would prove
        // nothing.
        editor.show();
        editor.getChannelZoneConfigWidget()->show();
        // The fixture goes in before the channel, because its device type decides which channel
        // types the editor can offer.
        editor.setFixture(&fixture);
        editor.setChannel(channel);
        QVERIFY(editor.isEnabled());
        QCOMPARE(editorChild<QComboBox>(&editor, "mainTypeCombo")->currentText(), main);
        QCOMPARE(editorChild<QComboBox>(&editor, "auxTypeCombo")->isVisible(), auxShown);
        QCOMPARE(comboTexts(editorChild<QComboBox>(&editor, "functionCombo")), functions);
        QCOMPARE(editor.getChannelZoneConfigWidget()->isVisible(), zones);
        // Loading writes nothing back.
        QCOMPARE(int(channel->getType()), channelType);
        // Filling and selecting in a combo box can emit change signals. If the editor treated
        // those as user input, merely opening a channel would alter its type or function.
        QCOMPARE(int(channel->getFunction()), function);
    }

    void zoneClipping_data()
    {
        // Each row narrows the channel range from one side and gives the zone's expected limits.
        // Both ends are clamped separately: with a maximum of 100, zone 150-200 becomes 100-100. A
        // zone wholly outside the range is therefore kept with equal ends and not removed.
        QTest::addColumn<bool>("setMaximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("newStart");
        QTest::addColumn<int>("newEnd");
        QTest::newRow("max 100, 90-200") << true << 100 << 90 << 200 << 90 << 100;
        QTest::newRow("max 100, 150-200") << true << 100 << 150 << 200 << 100 << 100;
        QTest::newRow("min 50, 10-20") << false << 50 << 10 << 20 << 50 << 50;
        QTest::newRow("min 50, 40-90") << false << 50 << 40 << 90 << 50 << 90;
    }

    void zoneClipping()
    {
        QFETCH(bool, setMaximum);
        QFETCH(int, value);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, newStart);
        QFETCH(int, newEnd);
        Fixture fixture;
        fixture.setType(Fixture::Light);
        const QSharedPointer<ChannelItem> channel = channelOf(C::Multicolor, C::Multizone);
        auto zone = QSharedPointer<ChannelZone>::create();
        zone->setStart(start);
        zone->setEnd(end);
        channel->addChannelZone(zone);
        fixture.addChannel(channel);
        FixtureChannelEditWidget editor;
        editor.setFixture(&fixture);
        editor.setChannel(channel);
        // Changing the spin box is the only action. The test holds the same zone object as the
        // channel, so the checks below see the clipping directly.
        editorChild<QSpinBox>(&editor, setMaximum ? "maxSpinBox" : "minSpinBox")->setValue(value);
        QCOMPARE(zone->getStart(), newStart);
        QCOMPARE(zone->getEnd(), newEnd);
    }

    // A spin box cuts any value to its current limits. The editor must therefore widen the limits
    // before it puts in a channel's values, or 1000 would be cut to whatever the previous channel
    // allowed.
    void loadingSetsLimitsFirst()
    {
        Fixture fixture;
        fixture.setType(Fixture::Light);
        const QSharedPointer<ChannelItem> wide = channelOf(C::Dimmer);
        wide->setDouble(true);
        wide->setRange(0, 1000);
        wide->setHysteresis(300, 900);
        auto zone = QSharedPointer<ChannelZone>::create();
        zone->setStart(0);
        zone->setEnd(800);
        wide->addChannelZone(zone);
        const QSharedPointer<ChannelItem> narrow = channelOf(C::Dimmer);
        narrow->setRange(10, 20);
        fixture.addChannel(narrow);
        fixture.addChannel(wide);
        FixtureChannelEditWidget editor;
        editor.setFixture(&fixture);
        // An 8-bit channel first leaves its limits behind; the 16-bit one must not be cut.
        editor.setChannel(narrow);
        // The order of the two loads is the point of the test: 10-20 is loaded first, then 0-1000
        // into the same controls. Loading the wide channel into a fresh editor would not show
        // leftover limits.
        editor.setChannel(wide);
        QCOMPARE(editorChild<QSpinBox>(&editor, "maxSpinBox")->value(), 1000);
        QCOMPARE(editorChild<QSpinBox>(&editor, "lvlHiSpinBox")->value(), 900);
        // Changing one value must not write back cut versions of the others. After the minimum
        // goes to 5, the maximum is still 1000 and the zone still ends at 800. Likewise, moving
        // the low level to 310 leaves the high level at 900.
        editorChild<QSpinBox>(&editor, "minSpinBox")->setValue(5);
        QCOMPARE(wide->minValue(), 5);
        QCOMPARE(wide->maxValue(), 1000);
        QCOMPARE(zone->getEnd(), 800);
        editorChild<QSpinBox>(&editor, "lvlLoSpinBox")->setValue(310);
        QCOMPARE(wide->hystLvlHi(), 900);
        // Going back checks the other direction: the narrow values 10 and 20 must appear in place
        // of the edited 5 and 1000.
        editor.setChannel(narrow);
        QCOMPARE(editorChild<QSpinBox>(&editor, "minSpinBox")->value(), 10);
        QCOMPARE(editorChild<QSpinBox>(&editor, "maxSpinBox")->value(), 20);
    }

    void deviceTypeResetsOtherChannels()
    {
        // Light + water keeps all three when the editor takes the fixture.
        Fixture fixture = fixtureOf(Fixture::LightWater, {C::ColorRed, C::Water, C::ColorGreen});
        // Gives the red channel a function other than the default, so the check below can tell
        // that the reset covers the function as well as the type.
        fixture.getChannelAt(0)->setFunction(C::Hysteresis);
        FixtureChannelEditWidget editor;
        editor.setFixture(&fixture);
        editor.setChannel(fixture.getChannelAt(2));
        // Changes the device type while channel 2 is being edited, which affects the whole
        // fixture. Red does not fit Water and becomes undefined and Linear, water stays, and the
        // edited green channel takes "water", the first entry of the new list.
        editor.setType(Fixture::Water);
        QCOMPARE(fixture.getChannelAt(0)->getType(), C::NotDefined);
        QCOMPARE(fixture.getChannelAt(0)->getFunction(), C::Linear);
        QCOMPARE(fixture.getChannelAt(1)->getType(), C::Water);
        // The edited channel takes the first type offered.
        QCOMPARE(fixture.getChannelAt(2)->getType(), C::Water);
        QCOMPARE(comboTexts(editorChild<QComboBox>(&editor, "mainTypeCombo")), (QStringList{"water", "undefined"}));
        // NotDefined allows every channel type, so going back to it must leave the water channel
        // as it is.
        editor.setType(Fixture::NotDefined);
        QCOMPARE(fixture.getChannelAt(1)->getType(), C::Water);
    }

    void hysteresisFunctionDropsSixteenBits()
    {
        Fixture fixture = fixtureOf(Fixture::Light, {C::Dimmer});
        const QSharedPointer<ChannelItem> channel = fixture.getChannelAt(0);
        channel->setDouble(true);
        FixtureChannelEditWidget editor;
        editor.setFixture(&fixture);
        editor.setChannel(channel);
        // The spy is created after loading, so it counts only what the function change emits. One
        // user action must give one changed signal, even though it alters both the function and
        // the 16-bit flag.
        QSignalSpy changed(&editor, &FixtureChannelEditWidget::changed);
        auto* functions = editorChild<QComboBox>(&editor, "functionCombo");
        // findText() matches the whole text by default, so this finds "Hysteresis" and not
        // "Reversed hysteresis".
        functions->setCurrentIndex(functions->findText(QStringLiteral("Hysteresis")));
        QVERIFY(!channel->isDouble());
        QCOMPARE(changed.count(), 1);
        QVERIFY(!editorChild<QCheckBox>(&editor, "doubleCheckBox")->isEnabled());
        QVERIFY(editorChild<QSpinBox>(&editor, "lvlLoSpinBox")->isEnabled());
        // Without the 16-bit flag the value limit drops to one byte, so the spin box may go no
        // higher than 255.
        QCOMPARE(editorChild<QSpinBox>(&editor, "maxSpinBox")->maximum(), 255);
        // Returning to Linear makes the 16-bit box available again but does not tick it: the flag
        // was cleared in the channel and is not remembered.
        functions->setCurrentIndex(functions->findText(QStringLiteral("Linear")));
        QVERIFY(editorChild<QCheckBox>(&editor, "doubleCheckBox")->isEnabled());
        QVERIFY(!editorChild<QCheckBox>(&editor, "doubleCheckBox")->isChecked());
    }

    // The dialog

    void newFixtureDefaults()
    {
        FixtureEditDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Device"));
        QVERIFY(editorChild<QRadioButton>(&dialog, "notDefinedButton")->isChecked());
        const Fixture* fixture = dialog.getFixture();
        QCOMPARE(fixture->getType(), Fixture::NotDefined);
        QCOMPARE(fixture->getShape(), Fixture::NoShape);
        QCOMPARE(fixture->getColorMixing(), Fixture::Lightness);
        QCOMPARE(fixture->getChannelsCount(), 0);
        QCOMPARE(fixture->getImage().size(), QSize(75, 75));
        editorChild<QLineEdit>(&dialog, "provider")->setText(QStringLiteral("Maker"));
        // One space is enough to count as a model name here, while the empty string in
        // validationMessages is refused. A fixture of undefined type with no channels is accepted
        // too.
        editorChild<QLineEdit>(&dialog, "model")->setText(QStringLiteral(" "));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(m_prompts->asked.isEmpty());
    }

    void validationMessages_data()
    {
        // Each row breaks one thing, and the title identifies which check stopped the dialog. The
        // missing model row has no channels, and its NotDefined type accepts that, so the name is
        // the only possible complaint.
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("model");
        QTest::addColumn<Fixture::Type>("type");
        QTest::addColumn<TypeList>("channels");
        QTest::addColumn<QString>("title");
        QTest::newRow("missing model") << "Maker" << "" << Fixture::NotDefined << TypeList{} << "Missing name";
        // Loading keeps the channels a type allows, so only a count can be wrong here.
        QTest::newRow("improper channels") << "Maker" << "Jet" << Fixture::Water << TypeList{C::Water, C::Water}
                                           << "Improper channels";
        // The fixture's own check leaves this type's water height to the dialog.
        QTest::newRow("water height") << "Maker" << "Jet" << Fixture::WaterSwitch << TypeList{C::Water, C::Switch}
                                      << "Improper dimensions";
    }

    void validationMessages()
    {
        QFETCH(QString, provider);
        QFETCH(QString, model);
        QFETCH(Fixture::Type, type);
        QFETCH(TypeList, channels);
        QFETCH(QString, title);
        // Makes the 0.01 typed below a length in millimetres. init() puts centimetres back before
        // the next row.
        Preferences::getInstance()->setDeviceLibraryUnit(GraphicProjectUnits::MILIMETER);
        Fixture fixture = fixtureOf(type, channels);
        fixture.setWaterHeight(0.0005f);
        // value() falls back to a throwaway channel when the fixture has none, so the row without
        // channels needs no special case. Multizone with no zones is the state in which a
        // successful OK adds one, which gives the loop at the end something to prove.
        fixture.getChannels().value(0, channelOf(C::Dimmer))->setFunction(C::Multizone);
        FixtureEditDialog dialog;
        dialog.setFixture(fixture);
        editorChild<QLineEdit>(&dialog, "provider")->setText(provider);
        editorChild<QLineEdit>(&dialog, "model")->setText(model);
        editorChild<QDoubleSpinBox>(&dialog, "waterHeightSpinBox")->setValue(0.01);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // A dialog's result is Rejected from the start, so the recorded prompt is what shows that
        // accept() reached a check. Exactly one is expected: the first problem ends the attempt.
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().title, title);
        // A failed OK adds no zone.
        for (const QSharedPointer<ChannelItem>& channel : dialog.getFixture()->getChannels())
            QCOMPARE(channel->getChannelZonesCount(), 0);
    }

    void typeSwitchesShapes()
    {
        FixtureEditDialog dialog;
        // The dialog must be shown, since the checks on isVisible() would otherwise read false for
        // every control.
        dialog.show();
        // setChecked() does not emit clicked(), so the panels have to follow the checked state of
        // the buttons.
        editorChild<QRadioButton>(&dialog, "lightButton")->setChecked(true);
        QVERIFY(editorChild<QRadioButton>(&dialog, "RectangleRadioButton")->isChecked());
        editorChild<QRadioButton>(&dialog, "CircleRadioButton")->setChecked(true);
        QVERIFY(editorChild<QDoubleSpinBox>(&dialog, "diameterSpinBox")->isVisible());
        QVERIFY(!editorChild<QDoubleSpinBox>(&dialog, "widthSpinBox")->isVisible());
        editorChild<QRadioButton>(&dialog, "waterButton")->setChecked(true);
        QVERIFY(!editorChild<QRadioButton>(&dialog, "RectangleRadioButton")->isVisible());
        QVERIFY(editorChild<QRadioButton>(&dialog, "ColumnRadioButton")->isChecked());
        QVERIFY(editorChild<QDoubleSpinBox>(&dialog, "waterHeightSpinBox")->isVisible());
        // Circle was chosen for light earlier, but coming back from water gives Rectangle: each
        // change of type starts from that type's first shape and does not restore the last choice.
        editorChild<QRadioButton>(&dialog, "lightButton")->setChecked(true);
        QVERIFY(editorChild<QRadioButton>(&dialog, "RectangleRadioButton")->isChecked());
        QCOMPARE(dialog.getFixture()->getShape(), Fixture::Rectangle);
        editorChild<QRadioButton>(&dialog, "movingHeadButton")->setChecked(true);
        QVERIFY(editorChild<QWidget>(&dialog, "movingHeadParams")->isVisible());
        QVERIFY(editorChild<QDoubleSpinBox>(&dialog, "diameterSpinBox")->isVisible());
        QVERIFY(!editorChild<QLabel>(&dialog, "geometryLabel")->isVisible());

        // The dialog has no separate choice for a ring in this case, so a light fixture with that
        // shape is loaded as Circle, and the fixture read back says Circle as well.
        Fixture ring;
        ring.setType(Fixture::Light);
        ring.setShape(Fixture::Ring);
        dialog.setFixture(ring);
        QVERIFY(editorChild<QRadioButton>(&dialog, "CircleRadioButton")->isChecked());
        QCOMPARE(dialog.getFixture()->getShape(), Fixture::Circle);
    }

    // With the origin not at the top left, the vertical range is shown with its sign turned and
    // its ends swapped. Stored -1 to 2 in metres becomes -200 to 100 in centimetres: the first box
    // is minus the maximum, the second minus the minimum.
    void headRangeYUp()
    {
        Preferences::getInstance()->setStartCoordsAtTopLeft(false);
        Fixture head;
        head.setType(Fixture::MovingHead);
        head.setHeadMinY(-1.0f);
        head.setHeadMaxY(2.0f);
        FixtureEditDialog dialog;
        dialog.setFixture(head);
        QCOMPARE(editorChild<QDoubleSpinBox>(&dialog, "mhy1SpinBox")->value(), -200.0);
        QCOMPARE(editorChild<QDoubleSpinBox>(&dialog, "mhy2SpinBox")->value(), 100.0);
        QCOMPARE(editorChild<QDoubleSpinBox>(&dialog, "mhy1SpinBox")->suffix(), QStringLiteral(" cm"));
        // Reading the fixture back must undo both the swap and the unit change. Losing either one
        // would alter the range each time a fixture is opened and saved.
        const Fixture* read = dialog.getFixture();
        QCOMPARE(read->getHeadMinY(), -1.0f);
        QCOMPARE(read->getHeadMaxY(), 2.0f);
    }

    void channelButtons()
    {
        FixtureEditDialog dialog;
        dialog.setFixture(fixtureOf(Fixture::Light, {C::ColorRed, C::ColorGreen, C::ColorBlue, C::ColorAmber, C::Dimmer}));
        auto* list = editorChild<QListView>(&dialog, "channelsListView");
        // ClearAndSelect keeps a single row selected, and the selection model is fetched on each
        // call, so the helper still works if the view's model is replaced.
        const auto select = [list](int row) {
            list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
        };
        // Reads the fixture from the dialog each time, so every comparison sees the order after
        // the latest click.
        const auto types = [&dialog] {
            QList<int> result;
            for (const QSharedPointer<ChannelItem>& channel : dialog.getFixture()->getChannels())
                result << int(channel->getType());
            return result;
        };
        select(2);
        editorChild<QPushButton>(&dialog, "deleteChannelButton")->click();
        QCOMPARE(types(), (QList<int>{C::ColorRed, C::ColorGreen, C::ColorAmber, C::Dimmer}));
        QCOMPARE(list->model()->index(2, 0).data().toString().left(1), QStringLiteral("3"));
        // With nothing selected, delete removes the last channel, here the dimmer.
        list->selectionModel()->clearSelection();
        editorChild<QPushButton>(&dialog, "deleteChannelButton")->click();
        QCOMPARE(types(), (QList<int>{C::ColorRed, C::ColorGreen, C::ColorAmber}));
        // Moving the first row up, like moving the last row down further on, must change nothing.
        select(0);
        editorChild<QPushButton>(&dialog, "upChannelButton")->click();
        QCOMPARE(types(), (QList<int>{C::ColorRed, C::ColorGreen, C::ColorAmber}));
        select(1);
        editorChild<QPushButton>(&dialog, "upChannelButton")->click();
        QCOMPARE(types(), (QList<int>{C::ColorGreen, C::ColorRed, C::ColorAmber}));
        // The selection follows the moved channel from row 1 to row 0, so repeated clicks keep
        // moving the same channel.
        QCOMPARE(list->selectionModel()->selectedIndexes().value(0).row(), 0);
        select(2);
        editorChild<QPushButton>(&dialog, "dnChannelButton")->click();
        QCOMPARE(types(), (QList<int>{C::ColorGreen, C::ColorRed, C::ColorAmber}));
        // A new channel goes to the end and takes the first type that suits a light fixture, which
        // is red.
        editorChild<QPushButton>(&dialog, "addChannelButton")->click();
        QCOMPARE(types().last(), int(C::ColorRed));
    }

    // The successful counterpart of validationMessages: a Multizone channel without zones gets one
    // on OK, covering its whole range of 0 to 255. Provider and model are filled in so that the
    // checks pass and the dialog reaches this step.
    void multizoneGetsAZoneOnOk()
    {
        Fixture fixture = fixtureOf(Fixture::Light, {C::Multicolor});
        fixture.setProvider(QStringLiteral("Maker"));
        fixture.setModel(QStringLiteral("Wheel"));
        fixture.getChannelAt(0)->setFunction(C::Multizone);
        FixtureEditDialog dialog;
        dialog.setFixture(fixture);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Fetched from the dialog after accept(), because the zone is expected in the dialog's
        // fixture and not in the local one passed to setFixture().
        const QSharedPointer<ChannelItem> channel = dialog.getFixture()->getChannelAt(0);
        QCOMPARE(channel->getChannelZonesCount(), 1);
        QCOMPARE(channel->getChannelZoneAt(0)->getStart(), 0);
        QCOMPARE(channel->getChannelZoneAt(0)->getEnd(), 255);
    }

    // The typed name is added after the ticked ones without looking for a duplicate. "Wash" is
    // both ticked and typed, so it appears twice. The ticked names come back as Beam, Wash
    // although they were given the other way round.
    void newCategoryAddedAsTyped()
    {
        FixtureEditDialog dialog;
        dialog.setCategories({QStringLiteral("Wash"), QStringLiteral("Beam")});
        editorChild<QCheckBox>(&dialog, "newCategoryCheckBox")->setChecked(true);
        editorChild<QLineEdit>(&dialog, "newCategoryEdit")->setText(QStringLiteral("Wash"));
        // The category boxes are made from the names passed in, so they are found by their text.
        // Other check boxes in the dialog are left alone.
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            if (box->text() == QLatin1String("Wash") || box->text() == QLatin1String("Beam"))
                box->setChecked(true);
        }
        QCOMPARE(dialog.getFixture()->getCategories(), (QList<QString>{"Beam", "Wash", "Wash"}));
    }

    // The group dialog

    void groupDialog_data()
    {
        // The element count follows from the shape: a line uses the first number only, so 5 and 7
        // give 5; a grid is columns times rows, 1 x 4 = 4; circles are beams times rings, 3 x 2 =
        // 6.
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("elements");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("line") << "lineRadioButton" << 5 << 7 << 5 << QStringList{"Count:"};
        QTest::newRow("grid of one column") << "rectangleRadioButton" << 1 << 4 << 4
                                            << QStringList{"Columns:", "Rows:"};
        QTest::newRow("circles") << "ellypseRadioButton" << 3 << 2 << 6 << QStringList{"Beams:", "Rings:"};
    }

    void groupDialog()
    {
        QFETCH(QString, shape);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, elements);
        QFETCH(QStringList, captions);
        Fixture fixture = fixtureOf(Fixture::Light, {C::Dimmer});
        fixture.setModel(QStringLiteral("Par"));
        AddElementsGroupDialog dialog;
        dialog.show();
        dialog.setFixture(fixture);
        QCOMPARE(editorChild<QLabel>(&dialog, "label")->text(), QStringLiteral("New group of Par"));
        // The shape is chosen before the numbers are entered, because it decides what the two
        // boxes mean and whether the second is shown at all.
        editorChild<QRadioButton>(&dialog, qPrintable(shape))->click();
        QCOMPARE(editorChild<QLabel>(&dialog, "countXLabel")->text(), captions.first());
        // One caption means one visible number. For a line the second box is hidden, yet it still
        // receives 7 below, which shows that its value is ignored.
        QCOMPARE(editorChild<QSpinBox>(&dialog, "countYspinBox")->isVisible(), captions.size() == 2);
        if (captions.size() == 2)
            QCOMPARE(editorChild<QLabel>(&dialog, "countYLabel")->text(), captions.last());
        editorChild<QSpinBox>(&dialog, "countXspinBox")->setValue(first);
        editorChild<QSpinBox>(&dialog, "countYspinBox")->setValue(second);
        // The dialog builds a new group and gives it to the caller, who must delete it; the
        // unique_ptr does that here.
        std::unique_ptr<ProjectElementGroup> group(dialog.getElementsGroup());
        QCOMPARE(group->getProjectElements().size(), elements);
        QCOMPARE(group->getName(), QStringLiteral("unnamed group"));
        // Without a device name the elements take the fixture's model.
        QVERIFY(group->getProjectElements().first()->getName().startsWith(QStringLiteral("Par")));
        // Zero is raised to 1 by the spin box itself, so a group cannot be asked for with no
        // elements in this direction.
        editorChild<QSpinBox>(&dialog, "countXspinBox")->setValue(0);
        QCOMPARE(editorChild<QSpinBox>(&dialog, "countXspinBox")->value(), 1);
    }

private:
    // Set once in initTestCase() and used by every later test; this class does not delete it.
    ScriptedPrompts* m_prompts = nullptr;
};

NV_TEST_MAIN(TestFixtureEditor)
#include "tst_fixtureeditor.moc"
