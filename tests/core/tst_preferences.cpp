/*
 * Checks the user preferences: their defaults, the form in which they are stored, the signals they
 * send and the lists they draw from the installation folder. The tests share one Preferences
 * object, so init() empties the store, makes it read its values again and points AppPaths at a
 * fresh temporary folder. Tests then write either through the setters or straight into QSettings;
 * after a direct write, values held in memory need restart() before they are seen. Files such as
 * the list of allowed families are written into the temporary folder as needed.
 */
#include "core/apppaths.h"
#include "core/citytable.h"
#include "core/preferences.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Creates missing parent folders and replaces an existing file. A failed QVERIFY here marks the
// test as failed but returns only from this helper, so the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// State in the shared Preferences object outlives a test, so one that changes something neither
// init() nor cleanup() puts back has to undo it itself.
class TestPreferences : public QObject
{
    Q_OBJECT

    Preferences* prefs() { return Preferences::getInstance(); }

    // Simulates the next run: the cached values are read again from the file.
    void restart() { prefs()->initParameters(); }

private slots:
    // The store is emptied before restart(), otherwise the old values would be read in again. The
    // new folder starts empty: no allowed families, cities, translations or skins until a test
    // writes them.
    void init()
    {
        QSettings().clear();
        restart();
        m_install.reset(new QTemporaryDir);
        AppPaths::setInstallationDir(m_install->path());
    }

    void cleanup()
    {
        // The language goes first because setting it can write its key, which clear() then
        // removes. Going back to English also takes out the catalogues a test has installed.
        prefs()->setLanguage(QStringLiteral("en"));
        QSettings().clear();
    }

    void settingsLiveInTheNativeUserStore()
    {
        // QSettings() without arguments builds its file name from these two, so another name would
        // lose the settings users already have.
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Nolvex"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("NvDesigner"));
        // Something has to be stored first, as the emptied store need not have a file.
        prefs()->setTabsSlim(true);
        const QString file = QSettings().fileName();
        QVERIFY2(file.startsWith(QDir::homePath()), qPrintable(file));
        QVERIFY(QFile::exists(file));
    }

    void defaultsOnFirstRun()
    {
        Preferences* p = prefs();
        QCOMPARE(p->getPrimaryUnit(), GraphicProjectUnits::METER);
        QCOMPARE(p->getSecondaryUnit(), GraphicProjectUnits::CENTIMETER);
        QCOMPARE(p->getDeviceLibraryUnit(), GraphicProjectUnits::CENTIMETER);
        QVERIFY(p->isMinItemSizeActive());
        QVERIFY(!p->startCoordsAtTopLeft());
        QVERIFY(!p->useCrosshair());
        QVERIFY(p->showNaviButtons());
        QCOMPARE(p->naviButtonsSize(), 25);
        QVERIFY(!p->invertedNaviButtons());
        QVERIFY(!p->areTabsSlim());
        QCOMPARE(p->getNamedEntityFilterCaseSensitivity(), Qt::CaseSensitive);
        QCOMPARE(p->getNamedEntityFilterPatternSyntax(), QRegExp::RegExp);
        QVERIFY(!p->getNamedEntityFilterExactMatch());
        QVERIFY(p->autonameNamedEntities());
        QVERIFY(!p->askForLogoutOnQuit());
        QVERIFY(!p->isPasswordRemembered());
        QVERIFY(!p->autoLogin());
        QVERIFY(p->lastDriver().isNull());
        QVERIFY(p->downloadAndOpenConfig());
        QVERIFY(p->includeSunOffset());
        QCOMPARE(p->zenith(), 90.83);
        QCOMPARE(p->reconnectionDelay(), 0);
        QCOMPARE(p->getSkin(), QStringLiteral("default"));
        QCOMPARE(p->getLanguage(), QStringLiteral("en"));
        QVERIFY(p->getRecentProjects({}).isEmpty());
        QCOMPARE(p->getDefaultCity(), QString());
        // The fresh installation folder lists no allowed families, and then NV515 alone is
        // possible and chosen.
        QCOMPARE(p->getChosenDriverTypes(), QList<QString>{QStringLiteral("NV515")});
        QCOMPARE(p->autosaveInterval(), 300000);
        // The slots are numbered 0 to 15.
        QCOMPARE(p->maxSavedColors(), 16);
    }

    // Every store-backed preference: the setter writes the key in the agreed form at once,
    // and the next run reads the value back.
    void everyPreferenceRoundTrips()
    {
        struct Case
        {
            // The key is checked against stored right after set, and get against expected after a
            // restart. The two differ where an enum is stored by name: FOOT is kept as the text
            // "FOOT" and read back as the enum's number. They also differ for
            // downloadAndOpenConfig, where false is stored and the next run answers true.
            const char* key;
            std::function<void(Preferences*)> set;
            std::function<QVariant(Preferences*)> get;
            QVariant expected;
            QVariant stored;
        };
        using U = GraphicProjectUnits;
        // A setter that writes several keys has a row for each: setGraphicProject() has two,
        // setNamedEntityFilter() three. The colour row shows that alpha is not kept: 10, 20, 30
        // with alpha 40 is stored as "#0a141e".
        const QList<Case> cases{
            {"Skins/currentSkin", [](Preferences* p) { p->setSkinName("dark"); }, [](Preferences* p) { return p->getSkin(); },
             "dark", "dark"},
            {"primaryUnit", [](Preferences* p) { p->setGraphicProject(U::FOOT, U::INCH); },
             [](Preferences* p) { return int(p->getPrimaryUnit()); }, int(U::FOOT), "FOOT"},
            {"secondaryUnit", [](Preferences* p) { p->setGraphicProject(U::FOOT, U::INCH); },
             [](Preferences* p) { return int(p->getSecondaryUnit()); }, int(U::INCH), "INCH"},
            {"deviceLibraryUnit", [](Preferences* p) { p->setDeviceLibraryUnit(U::MILIMETER); },
             [](Preferences* p) { return int(p->getDeviceLibraryUnit()); }, int(U::MILIMETER), "MILIMETER"},
            {"minItemSizeActive", [](Preferences* p) { p->setMinItemSizeActive(false); },
             [](Preferences* p) { return p->isMinItemSizeActive(); }, false, false},
            {"startCoordsAtTopLeft", [](Preferences* p) { p->setStartCoordsAtTopLeft(true); },
             [](Preferences* p) { return p->startCoordsAtTopLeft(); }, true, true},
            {"useCrosshair", [](Preferences* p) { p->setUseCrosshair(true); }, [](Preferences* p) { return p->useCrosshair(); },
             true, true},
            {"showNaviButtons", [](Preferences* p) { p->setShowNaviButtons(false); },
             [](Preferences* p) { return p->showNaviButtons(); }, false, false},
            {"naviButtonsSize", [](Preferences* p) { p->setNaviButtonsSize(40); },
             [](Preferences* p) { return p->naviButtonsSize(); }, 40, 40},
            {"invertedNaviButtons", [](Preferences* p) { p->setInvertedNaviButtons(true); },
             [](Preferences* p) { return p->invertedNaviButtons(); }, true, true},
            {"tabsSlim", [](Preferences* p) { p->setTabsSlim(true); }, [](Preferences* p) { return p->areTabsSlim(); }, true,
             true},
            {"namedEntityFilterCaseSensitivity",
             [](Preferences* p) { p->setNamedEntityFilter(Qt::CaseInsensitive, QRegExp::WildcardUnix, true); },
             [](Preferences* p) { return int(p->getNamedEntityFilterCaseSensitivity()); }, int(Qt::CaseInsensitive),
             "CaseInsensitive"},
            {"namedEntityFilterPatternSyntax",
             [](Preferences* p) { p->setNamedEntityFilter(Qt::CaseInsensitive, QRegExp::WildcardUnix, true); },
             [](Preferences* p) { return int(p->getNamedEntityFilterPatternSyntax()); }, int(QRegExp::WildcardUnix),
             "WildcardUnix"},
            {"namedEntityFilterExactMatch",
             [](Preferences* p) { p->setNamedEntityFilter(Qt::CaseInsensitive, QRegExp::WildcardUnix, true); },
             [](Preferences* p) { return p->getNamedEntityFilterExactMatch(); }, true, true},
            {"autonameNamedEntities", [](Preferences* p) { p->setAutonameNamedEntities(false); },
             [](Preferences* p) { return p->autonameNamedEntities(); }, false, false},
            {"askForLogoutOnQuit", [](Preferences* p) { p->setAskForLogoutOnQuit(true); },
             [](Preferences* p) { return p->askForLogoutOnQuit(); }, true, true},
            {"rememberPssword", [](Preferences* p) { p->setPasswordRemember(true); },
             [](Preferences* p) { return p->isPasswordRemembered(); }, true, true},
            {"autoLogin", [](Preferences* p) { p->setAutoLogin(true); }, [](Preferences* p) { return p->autoLogin(); }, true,
             true},
            {"lastDriver", [](Preferences* p) { p->setLastDriver("192.168.1.20"); },
             [](Preferences* p) { return p->lastDriver().toString(); }, "192.168.1.20", "192.168.1.20"},
            {"userDeviceLibrary", [](Preferences* p) { p->setUserDeviceLibrary("/x/lib.dl"); },
             [](Preferences*) { return QVariant("/x/lib.dl"); }, "/x/lib.dl", "/x/lib.dl"},
            {"downloadAndOpenConfig", [](Preferences* p) { p->setDownloadAndOpenConfig(false); },
             [](Preferences* p) { return p->downloadAndOpenConfig(); }, true, false},
            {"defaultCity", [](Preferences* p) { p->setDefaultCity("Atlantis"); },
             [](Preferences* p) { return p->getDefaultCity(); }, "Atlantis", "Atlantis"},
            {"includeSunOffset", [](Preferences* p) { p->setIncludeSunOffset(false); },
             [](Preferences* p) { return p->includeSunOffset(); }, false, false},
            {"zenith", [](Preferences* p) { p->setZenith(96.0); }, [](Preferences* p) { return p->zenith(); }, 96.0, 96.0},
            {"reconnectionDelay", [](Preferences* p) { p->setReconnectionDelay(30); },
             [](Preferences* p) { return p->reconnectionDelay(); }, 30, 30},
            {"color5", [](Preferences* p) { p->saveColor(5, QColor(10, 20, 30, 40)); },
             [](Preferences* p) { return p->getSavedColor(5).name(); }, "#0a141e", "#0a141e"},
            {"language", [](Preferences* p) { p->setLanguage("fr"); }, [](Preferences* p) { return p->getLanguage(); }, "fr",
             "fr"},
        };
        for (const Case& c : cases) {
            // Each case starts from an empty store and fresh defaults, so a value left by the
            // previous case cannot make this one pass.
            QSettings().clear();
            restart();
            c.set(prefs());
            // Read through a separate QSettings before any restart, which shows that the setter
            // itself has written the key. The comparison is made as text because a settings file
            // can hand a number or a bool back as a string.
            const QVariant raw = QSettings().value(QLatin1String(c.key));
            QVERIFY2(raw.toString() == c.stored.toString(), c.key);
            restart();
            // After the restart the value can come only from the store, no longer from what set()
            // left in memory.
            QVERIFY2(c.get(prefs()) == c.expected, c.key);
        }
    }

    void unknownStoredNamesGiveDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("unit") << "primaryUnit"
                              << "PARSEC";
        // The stored name for this unit is "INCH"; names are matched with their case, so this one
        // counts as unknown and gives centimetres.
        QTest::newRow("unit lower case") << "secondaryUnit"
                                         << "inch";
        QTest::newRow("case sensitivity") << "namedEntityFilterCaseSensitivity"
                                          << "Sometimes";
        QTest::newRow("syntax wrong case") << "namedEntityFilterPatternSyntax"
                                           << "wildcard";
        QTest::newRow("syntax empty") << "namedEntityFilterPatternSyntax"
                                      << "";
    }

    // Writes past the setters, which would not produce such texts. All four getters are checked in
    // each row, so a bad entry must give its own default and leave the other three alone.
    void unknownStoredNamesGiveDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QSettings().setValue(key, text);
        restart();
        QCOMPARE(prefs()->getPrimaryUnit(), GraphicProjectUnits::METER);
        QCOMPARE(prefs()->getSecondaryUnit(), GraphicProjectUnits::CENTIMETER);
        QCOMPARE(prefs()->getNamedEntityFilterCaseSensitivity(), Qt::CaseSensitive);
        QCOMPARE(prefs()->getNamedEntityFilterPatternSyntax(), QRegExp::RegExp);
    }

    // The numbers are the values of QRegExp::PatternSyntax. The store holds the names, so renaming
    // one here would make settings already written unreadable.
    void patternSyntaxNames_data()
    {
        QTest::addColumn<int>("syntax");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "RegExp";
        QTest::newRow("1") << 1 << "Wildcard";
        QTest::newRow("2") << 2 << "FixedString";
        QTest::newRow("3") << 3 << "RegExp2";
        QTest::newRow("4") << 4 << "WildcardUnix";
        QTest::newRow("5") << 5 << "W3CXmlSchema11";
    }

    void patternSyntaxNames()
    {
        QFETCH(int, syntax);
        QFETCH(QString, name);
        prefs()->setNamedEntityFilter(Qt::CaseSensitive, QRegExp::PatternSyntax(syntax), false);
        QCOMPARE(QSettings().value("namedEntityFilterPatternSyntax").toString(), name);
        restart();
        QCOMPARE(int(prefs()->getNamedEntityFilterPatternSyntax()), syntax);
    }

    // After init() the values stand at their defaults, which makes most of these calls set what is
    // already there. Tabs and navigation buttons send their signal even so, while the reconnection
    // delay sends and writes only on a real change.
    void signalsOfSetters()
    {
        Preferences* p = prefs();
        QSignalSpy slim(p, &Preferences::tabsSlimChanged);
        p->setTabsSlim(false);
        p->setTabsSlim(false);
        QCOMPARE(slim.count(), 2); // emitted also when unchanged

        QSignalSpy units(p, &Preferences::unitsChanged);
        p->setGraphicProject(GraphicProjectUnits::YARD, GraphicProjectUnits::METER);
        QCOMPARE(units.count(), 1);
        // The primary unit comes first in the signal, then the secondary one.
        QCOMPARE(units.at(0).at(0).value<GraphicProjectUnits::Unit>(), GraphicProjectUnits::YARD);
        QCOMPARE(units.at(0).at(1).value<GraphicProjectUnits::Unit>(), GraphicProjectUnits::METER);

        // True, 25 and false are the defaults, yet each call is announced.
        QSignalSpy navi(p, &Preferences::naviButtonsChanged);
        p->setShowNaviButtons(true);
        p->setNaviButtonsSize(25);
        p->setInvertedNaviButtons(false);
        QCOMPARE(navi.count(), 3);

        QSignalSpy delay(p, &Preferences::reconnectionDelayChanged);
        p->setReconnectionDelay(0);
        QCOMPARE(delay.count(), 0);
        QVERIFY(!QSettings().contains("reconnectionDelay")); // unchanged: nothing written
        p->setReconnectionDelay(5);
        QCOMPARE(delay.count(), 1);
        QCOMPARE(delay.at(0).at(0).toInt(), 5);

        QSignalSpy colors(p, &Preferences::savedColorsChanged);
        // One past each end of the slots 0 to 15: the call is ignored, with no signal and no key.
        p->saveColor(16, Qt::black);
        p->saveColor(-1, Qt::black);
        QCOMPARE(colors.count(), 0);
        QVERIFY(!QSettings().contains("color16"));
        QVERIFY(!QSettings().contains("color-1"));
    }

    // The current value, zero and negative values are all dropped silently and leave the interval
    // as it was.
    void autosaveIntervalKeepsPositiveValues()
    {
        Preferences* p = prefs();
        QSignalSpy spy(p, &Preferences::autosaveIntervalChanged);
        p->setAutosaveInterval(300000);
        QCOMPARE(spy.count(), 0);
        p->setAutosaveInterval(0);
        p->setAutosaveInterval(-5);
        QCOMPARE(p->autosaveInterval(), 300000);
        QCOMPARE(spy.count(), 0);
        p->setAutosaveInterval(60000);
        QCOMPARE(spy.count(), 1);
        // Also readable by name as a Qt property, so the property name has to stay.
        QCOMPARE(p->property("autosaveInterval").toInt(), 60000);
        // Put back by hand, because the object lives on into the next tests.
        p->setAutosaveInterval(300000);
    }

    // The first eight slots have colours of their own. Slot 15 is white, and so is the answer for
    // 16 and -1: reading outside the range does no harm, just as saving there has no effect.
    void savedColorDefaults_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QColor>("color");
        QTest::newRow("0") << 0 << QColor(Qt::red);
        QTest::newRow("1") << 1 << QColor(Qt::yellow);
        QTest::newRow("2") << 2 << QColor(Qt::green);
        QTest::newRow("3") << 3 << QColor(Qt::cyan);
        QTest::newRow("4") << 4 << QColor(Qt::blue);
        QTest::newRow("5") << 5 << QColor(Qt::magenta);
        QTest::newRow("6") << 6 << QColor(Qt::black);
        QTest::newRow("7") << 7 << QColor(Qt::white);
        QTest::newRow("15") << 15 << QColor(Qt::white);
        QTest::newRow("16") << 16 << QColor(Qt::white);
        QTest::newRow("-1") << -1 << QColor(Qt::white);
    }

    void savedColorDefaults()
    {
        QFETCH(int, slot);
        QFETCH(QColor, color);
        QCOMPARE(prefs()->getSavedColor(slot), color);
    }

    // A text that is no colour gives an invalid colour, not the slot's default green, so callers
    // have to check isValid(). No restart is needed, as saved colours are read from the store when
    // asked for.
    void unparseableColorIsInvalid()
    {
        QSettings().setValue("color2", "not a colour");
        QVERIFY(!prefs()->getSavedColor(2).isValid());
    }

    void lastDriverParsesAddresses()
    {
        // Text that does not parse as an address reads as no driver at all.
        prefs()->setLastDriver("sn 1234");
        QVERIFY(prefs()->lastDriver().isNull());
        prefs()->setLastDriver("::1");
        QCOMPARE(prefs()->lastDriver(), QHostAddress(QHostAddress::LocalHostIPv6));
    }

    // What a remembered login stores is the controller's serial text (year 11 to 42, week,
    // number): the lowest and the highest read back as set, the way the automatic login
    // asks; nothing stored reads as not set.
    void lastDriverOfAStoredSerial()
    {
        // QHostAddress takes a bare number as a 32-bit IPv4 address, so a serial gives an address
        // that is not null: 11000000 becomes 0.167.216.192. The serial itself therefore has to be
        // compared in the store, not through lastDriver().
        for (const char* serial : {"11000000", "21350042", "42638191"}) {
            prefs()->setLastDriver(QString::fromLatin1(serial));
            QVERIFY2(!prefs()->lastDriver().isNull(), serial);
            QCOMPARE(QSettings().value("lastDriver").toString(), QString::fromLatin1(serial));
        }
        prefs()->setLastDriver(QString());
        QVERIFY(prefs()->lastDriver().isNull());
        // An empty text and a missing key have to give the same answer.
        QSettings().remove("lastDriver");
        QVERIFY(prefs()->lastDriver().isNull());
    }

    void recentProjects()
    {
        QTemporaryDir dir;
        QStringList files;
        for (int i = 0; i < 12; ++i) {
            // The files must really exist, since a path to nothing is not taken into the list.
            files << dir.filePath(QStringLiteral("p%1.cfg515").arg(i));
            writeFile(files.last(), "x");
        }
        Preferences* p = prefs();
        for (int i = 0; i < 3; ++i)
            p->appendRecentProjectPath(files.at(i));
        // Newest first: p0, p1 and p2 were added in that order.
        QCOMPARE(p->getRecentProjects({}), (QList<QString>{files[2], files[1], files[0]}));

        // Again: moves to the front.
        p->appendRecentProjectPath(files[0]);
        QCOMPARE(p->getRecentProjects({}), (QList<QString>{files[0], files[2], files[1]}));

        // The same location written another way is one entry.
        p->appendRecentProjectPath(dir.path() + QStringLiteral("/./p1.cfg515"));
        QCOMPARE(p->getRecentProjects({}).size(), 3);
        QCOMPARE(QFileInfo(p->getRecentProjects({}).first()).fileName(), QStringLiteral("p1.cfg515"));

        // An 11th path drops the oldest.
        for (int i = 3; i < 12; ++i)
            p->appendRecentProjectPath(files.at(i));
        // The list was p1, p0, p2. Nine more make twelve, and the cut to ten leaves p11 down to p3
        // and then p1, so p0 and p2 are gone.
        QList<QString> list = p->getRecentProjects({});
        QCOMPARE(list.size(), 10);
        QCOMPARE(list.first(), files[11]);
        QVERIFY(!list.contains(files[2]));

        // A path to nothing is not added, but an equal entry goes away.
        QFile::remove(files[11]);
        p->appendRecentProjectPath(files[11]);
        list = p->getRecentProjects({});
        QCOMPARE(list.size(), 9);
        QVERIFY(!list.contains(files[11]));

        // Refresh drops deleted files and keeps the order.
        QFile::remove(files[5]);
        // Taken before the refresh, so that the remaining eight entries are compared in their
        // order and not just counted.
        const QList<QString> before = p->getRecentProjects({});
        p->refreshRecentProjectPaths();
        QList<QString> expected = before;
        expected.removeAll(files[5]);
        QCOMPARE(p->getRecentProjects({}), expected);
    }

    void recentProjectsBySuffix()
    {
        QTemporaryDir dir;
        const QString lower = dir.filePath("a.cfg515");
        const QString upper = dir.filePath("b.CFG515");
        const QString other = dir.filePath("c.yk515");
        for (const QString& f : {lower, upper, other})
            writeFile(f, "x");
        for (const QString& f : {lower, upper, other})
            prefs()->appendRecentProjectPath(f);
        // The suffix is matched with its case, so b.CFG515 shows up only when no suffix is given.
        QCOMPARE(prefs()->getRecentProjects({"cfg515"}), QList<QString>{lower});
        // The result follows the order of use and not that of the suffixes: c.yk515 was added last
        // and comes first.
        QCOMPARE(prefs()->getRecentProjects({"cfg515", "yk515"}), (QList<QString>{other, lower}));
        QCOMPARE(prefs()->getRecentProjects({}).size(), 3);
    }

    // The file is split at semicolons and each piece must be a family name exactly. Unknown pieces
    // are dropped, and when none is left the answer is NV515.
    void allowedFamilies_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("allowed");
        // A null array stands for no file at all; allowedFamilies() then writes none.
        QTest::newRow("missing") << QByteArray() << QStringList{"NV515"};
        QTest::newRow("two") << QByteArray("NV515;NV296") << QStringList{"NV515", "NV296"};
        // Pieces are not trimmed, so " NV296" with its blank is unknown. The line break in the
        // next row has the same effect.
        QTest::newRow("blank after ;") << QByteArray("NV515; NV296") << QStringList{"NV515"};
        QTest::newRow("line break") << QByteArray("NV515;NV296\n") << QStringList{"NV515"};
        // Neither sorted nor made unique: the empty piece goes, the second NV517 stays.
        QTest::newRow("order and duplicates") << QByteArray("NV517;;NV515;NV517") << QStringList{"NV517", "NV515", "NV517"};
        // The length is given because the literal would otherwise end at its zero byte: 5 + 1 + 1
        // + 5 = 12. Reading the file does stop there, so NV517 is not seen.
        QTest::newRow("zero byte ends") << QByteArray("NV296\0;NV517", 12) << QStringList{"NV296"};
        QTest::newRow("lower case") << QByteArray("nv517") << QStringList{"NV515"};
        // Other brands' model names are no family names either.
        QTest::newRow("nothing known") << QByteArray("TB515;YK296") << QStringList{"NV515"};
    }

    void allowedFamilies()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, allowed);
        if (!content.isNull())
            writeFile(m_install->filePath("assets/allowedDrivers.txt"), content);
        QCOMPARE(QStringList(prefs()->getPossibleDriverTypes()), allowed);
    }

    void chosenFamilies()
    {
        writeFile(m_install->filePath("assets/allowedDrivers.txt"), "NV515;NV517");
        Preferences* p = prefs();
        // With nothing chosen yet, all allowed families count as chosen.
        QCOMPARE(p->getChosenDriverTypes(), (QList<QString>{"NV515", "NV517"}));
        // Kept and read in the installation's order, whatever order wrote them.
        p->setChosenDriverTypes({"NV296", "NV517", "NV515"});
        // NV296 is not allowed by this installation, so it is dropped before writing.
        QCOMPARE(QSettings().value("chosenDriverTypes").toString(), QStringLiteral("NV515;NV517"));
        QCOMPARE(p->getChosenDriverTypes(), (QList<QString>{"NV515", "NV517"}));
        QSettings().setValue("chosenDriverTypes", "NV517;NV515");
        QCOMPARE(p->getChosenDriverTypes(), (QList<QString>{"NV515", "NV517"}));
        // An empty choice is written as a key of its own but reads like no choice, so a user never
        // ends up without a family.
        p->setChosenDriverTypes({});
        QVERIFY(QSettings().contains("chosenDriverTypes"));
        QCOMPARE(p->getChosenDriverTypes(), (QList<QString>{"NV515", "NV517"}));

        // The stored choice and the allowed families no longer overlap, and again the allowed ones
        // are used. The file is read on each call, so the change takes effect without a restart.
        QSettings().setValue("chosenDriverTypes", "NV296");
        writeFile(m_install->filePath("assets/allowedDrivers.txt"), "NV515");
        QCOMPARE(p->getChosenDriverTypes(), QList<QString>{"NV515"});
    }

    void defaultCity()
    {
        // initCities() has to follow each write, because the lookup works on the loaded table and
        // not on the file.
        const auto useTable = [this](const QByteArray& lines) {
            writeFile(m_install->filePath("assets/cities.txt"), lines);
            CityTable::initCities();
        };
        // Warsaw is picked although Paris comes first in the file.
        useTable("Paris, 48.85, 2.35\nWarsaw, 52.23, 21.01\nBerlin, 52.52, 13.40\n");
        QCOMPARE(prefs()->getDefaultCity(), QStringLiteral("Warsaw"));
        // Kraków goes before Warsaw even when listed after it. The bytes c3 b3 are its UTF-8
        // letter, so the comparison below also shows that the file is read as UTF-8.
        useTable("Warsaw, 52.23, 21.01\nKrak\xc3\xb3w, 50.06, 19.94\n");
        QCOMPARE(prefs()->getDefaultCity(), QString::fromUtf8("Krak\u00f3w"));
        // With neither of the two in the table there is no default, and the first line is not
        // taken instead.
        useTable("Paris, 48.85, 2.35\n");
        QCOMPARE(prefs()->getDefaultCity(), QString());
        prefs()->setDefaultCity("Nowhere"); // answered even when not in the table
        QCOMPARE(prefs()->getDefaultCity(), QStringLiteral("Nowhere"));
        prefs()->setDefaultCity("");
        QCOMPARE(prefs()->getDefaultCity(), QString());
    }

    void updateFolders()
    {
        Preferences* p = prefs();
        const QString user = p->getUserFilesPath();
        QVERIFY(user.endsWith(QStringLiteral("/.NvDesigner/")));
        QCOMPARE(p->getUserDeviceLibraryPath(), user + "devicelibrary.dl");
        QCOMPARE(p->getUserWidgetLibraryPath(), user + "widgetlibrary.wl");
        QCOMPARE(p->getUpdateFilesPath(), user + "updates");
        // The position in this list is the number of the device type, so it must keep the order of
        // device_type_e, from 0 for NV515 to 8 for NV296S_plus.
        const QStringList folders{"NV515",      "NV517",      "NV296M",      "NV296S",     "NV268",
                                  "NV515_plus", "NV517_plus", "NV296M_plus", "NV296S_plus"};
        for (int t = 0; t < folders.size(); ++t)
            QCOMPARE(p->getUpdateFilePath(device_type_e(t)), QDir(user + "updates").absoluteFilePath(folders.at(t)));
        // The first number past the list gives a null string and not some folder.
        QVERIFY(p->getUpdateFilePath(device_type_e(9)).isNull());
        QVERIFY(!QDir(user + "updates").exists()); // nothing is created
    }

    void resetKeepsRecentsDelayAndFlags()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("x.cfg515");
        writeFile(file, "x");
        Preferences* p = prefs();
        p->appendRecentProjectPath(file);
        p->setReconnectionDelay(7);
        p->saveColor(0, Qt::darkGreen);
        p->setTabsSlim(true);
        p->setGraphicProject(GraphicProjectUnits::INCH, GraphicProjectUnits::FOOT);
        p->setSkinName("dark");
        p->setDeveloper(true);
        // Written directly, as an entry of the stored logins, to see that the reset removes it as
        // well.
        QSettings().setValue("loginInfoArray/size", 1);

        // The spies start after the preparation, so they count only what resetDefaults() itself
        // sends.
        QSignalSpy filter(p, &Preferences::namedEntityFilterChanged);
        QSignalSpy slim(p, &Preferences::tabsSlimChanged);
        QSignalSpy colors(p, &Preferences::savedColorsChanged);
        QSignalSpy sun(p, &Preferences::includeSunOffsetChanged);
        p->resetDefaults();

        QCOMPARE(p->getRecentProjects({}), QList<QString>{file});
        QCOMPARE(p->reconnectionDelay(), 7);
        QVERIFY(p->isDeveloper());
        QCOMPARE(p->getSavedColor(0), QColor(Qt::red));
        QVERIFY(!p->areTabsSlim());
        QCOMPARE(p->getPrimaryUnit(), GraphicProjectUnits::METER);
        QCOMPARE(p->getSkin(), QStringLiteral("default"));
        QVERIFY(!QSettings().contains("loginInfoArray/size"));
        // The filter stood at its default and is announced all the same, while the sun offset,
        // also unchanged, is not.
        QCOMPARE(filter.count(), 1);
        QCOMPARE(slim.count(), 1);
        QCOMPARE(slim.at(0).at(0).toBool(), false);
        QCOMPARE(colors.count(), 1);
        QCOMPARE(sun.count(), 0);
        // The reset leaves this flag alone, so the test has to clear it for those that follow.
        p->setDeveloper(false);
    }

    void languagesOffered()
    {
        const QString src = nvtest::sourceDir() + QStringLiteral("/tests/core/data/translations/");
        QDir().mkpath(m_install->filePath("translations"));
        // The two files starting with qt belong to Qt's own texts and must not turn up as
        // languages.
        for (const char* name : {"pl.qm", "qt_pl.qm", "qtbase_pl.qm", "fr.qm"})
            QVERIFY(QFile::copy(src + name, m_install->filePath(QStringLiteral("translations/") + name)));
        writeFile(m_install->filePath("translations/readme.txt"), "x");
        // English leads although it has no file here, and the others follow in alphabetical order.
        QCOMPARE(prefs()->getLanguages(), (QStringList{"en", "fr", "pl"}));

        // A catalogue added later is offered at once, since the folder is looked through on each
        // call.
        QVERIFY(QFile::copy(src + "de.qm", m_install->filePath("translations/de.qm")));
        QCOMPARE(prefs()->getLanguages(), (QStringList{"en", "de", "fr", "pl"}));

        AppPaths::setInstallationDir(m_install->filePath("nothing-here"));
        QCOMPARE(prefs()->getLanguages(), QStringList{"en"});
    }

    void languageChangeSwapsCatalogues()
    {
        const QString src = nvtest::sourceDir() + QStringLiteral("/tests/core/data/translations/");
        QDir().mkpath(m_install->filePath("translations"));
        for (const char* name : {"pl.qm", "qtbase_pl.qm", "fr.qm", "de.qm"})
            QVERIFY(QFile::copy(src + name, m_install->filePath(QStringLiteral("translations/") + name)));
        Preferences* p = prefs();

        // Codes are matched exactly, and one without a catalogue beside the program's own
        // three is not offered, so not kept.
        for (const char* refused : {"PL", "it", "qt_pl", "../translations/pl"}) {
            // A refused code changes neither the language nor the store. The last one would lead
            // to the existing pl.qm if it were simply joined to the folder, so finding a file is
            // not enough; the code must be among those offered.
            p->setLanguage(refused);
            QCOMPARE(p->getLanguage(), QStringLiteral("en"));
            QVERIFY(!QSettings().contains("language"));
        }
        // translate() hands back the source text when no installed catalogue has it, which is how
        // this test tells that a catalogue is absent.
        QCOMPARE(QCoreApplication::translate("Testpl", "Hello"), QStringLiteral("Hello"));

        // A language the folder offers beside the three is the user's choice to keep.
        p->setLanguage("de");
        QCOMPARE(p->getLanguage(), QStringLiteral("de"));
        QCOMPARE(QSettings().value("language").toString(), QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("Testde", "Hello"), QStringLiteral("Hallo"));
        // The next run must still accept the stored code, although it is not one of the program's
        // own three.
        restart();
        QCOMPARE(p->getLanguage(), QStringLiteral("de"));

        p->setLanguage("pl");
        QCOMPARE(QSettings().value("language").toString(), QStringLiteral("pl"));
        QCOMPARE(QCoreApplication::translate("Testpl", "Hello"), QStringLiteral("Czesc"));
        // Qt's own catalogue for the language is loaded along with the program's.
        QCOMPARE(QCoreApplication::translate("Testqtbase_pl", "Hello"), QStringLiteral("QtBasePl"));

        p->setLanguage("fr");
        QCOMPARE(QCoreApplication::translate("Testfr", "Hello"), QStringLiteral("Bonjour"));
        // Both Polish catalogues have to go. There is no qtbase_fr.qm here, so a forgotten Qt
        // catalogue would go on answering in Polish.
        QCOMPARE(QCoreApplication::translate("Testpl", "Hello"), QStringLiteral("Hello"));
        QCOMPARE(QCoreApplication::translate("Testqtbase_pl", "Hello"), QStringLiteral("Hello"));

        // A catalogue that does not load is not left installed.
        writeFile(m_install->filePath("translations/en.qm"), "garbage");
        // The new catalogue fails to load, but the French one must be taken out even so.
        p->setLanguage("en");
        QCOMPARE(QCoreApplication::translate("Testfr", "Hello"), QStringLiteral("Hello"));
    }

    void skins()
    {
        QDir().mkpath(m_install->filePath("skins/default"));
        QDir().mkpath(m_install->filePath("skins/Blue"));
        QDir().mkpath(m_install->filePath("skins/aqua"));
        writeFile(m_install->filePath("skins/notaskin.qss"), "x");
        // Folders count as skins and plain files do not. The order ignores case: by character
        // codes "Blue" would come before "aqua".
        QCOMPARE(prefs()->getSkins(), (QStringList{"aqua", "Blue", "default"}));
        AppPaths::setInstallationDir(m_install->filePath("nothing-here"));
        // Without a skins folder the list is empty; there is no built-in entry as there is with
        // English for the languages.
        QVERIFY(prefs()->getSkins().isEmpty());
    }

private:
    // Owns the temporary folder and deletes it when the next init() replaces it, so it must stay
    // alive for as long as AppPaths points there.
    QScopedPointer<QTemporaryDir> m_install;
};

NV_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
