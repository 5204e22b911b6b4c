// The six pages of the preferences dialog: each control loads from the preferences and
// writes back, with the mappings of rows to stored values.

#include "app/appearancesettings.h"
#include "app/communicationsettings.h"
#include "app/languagesettings.h"
#include "app/namedentitysearchsettings.h"
#include "app/timesettings.h"
#include "app/unitssettings.h"
#include "core/apppaths.h"
#include "core/citytable.h"
#include "core/preferences.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

// Runs the pages of the preferences dialog against the shared preferences object and a temporary
// installation folder. A test stores values, builds a page so that it loads them, checks or
// operates the controls it finds by object name, calls accept() and reads the preferences back.
// The installation's files are written once, before the first test; the preferences are reset
// before each test function and each data row. The folder is not reset in between, so a test that
// adds a file to it has to take it out again.
class TestSettingsPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_installation;

    // Looks the control up by object name and type together, through all levels below the page. A
    // missing name or another type ends the whole run in qFatal(), so callers use the result
    // without a null check.
    template<typename T>
    static T* child(QWidget& page, const char* name)
    {
        T* widget = page.findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }
    static Preferences* prefs() { return Preferences::getInstance(); }
    // On the indicator: a box that stretches across its row is not hit at its centre.
    static void click(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    // Creates the missing parent folders and replaces a file that is already there. A failed
    // QVERIFY leaves only this helper: the calling function goes on, with the failure recorded.
    void writeFile(const QString& relative, const QByteArray& content)
    {
        const QString path = m_installation.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_installation.isValid());
        // Set before a page or the city table is used, since the drivers, skins, languages and
        // cities the tests expect are those written below.
        AppPaths::setInstallationDir(m_installation.path());
        // Out of order on purpose: the page and the stored list keep this order.
        writeFile(QStringLiteral("assets/allowedDrivers.txt"), "NV517;NV296;NV515");
        // Empty files are enough here: the tests need the entries to be found, which gives two
        // skins and French beside English.
        writeFile(QStringLiteral("skins/default/logo.png"), QByteArray());
        writeFile(QStringLiteral("skins/light/logo.png"), QByteArray());
        writeFile(QStringLiteral("translations/fr.qm"), QByteArray());
        // The page puts "none" in front of the cities, so Berlin is row 1, Lisbon row 2 and Warsaw
        // row 3.
        writeFile(QStringLiteral("assets/cities.txt"), "Berlin, 52.52, 13.40, Europe/Berlin\nLisbon, 38.72, -9.14, Europe/Lisbon\nWarsaw, 52.23, 21.01, Europe/Warsaw\n");
    }

    void init()
    {
        // The stored settings go first, so that initParameters() starts from an empty store and
        // not from what the test before it wrote.
        QSettings().clear();
        // paletteEditorOnlyForDevelopers() leaves this on.
        prefs()->setDeveloper(false);
        prefs()->initParameters();
    }

    void language_data()
    {
        // Row 0 is "none" and -1 is a combo box with nothing selected. Both write an empty city,
        // so a stored name the table lacks is dropped on accept. "lisbon" shows that the match is
        // case-sensitive.
        QTest::addColumn<QString>("storedCity");
        QTest::addColumn<int>("cityRow");
        QTest::addColumn<QString>("writtenCity");
        QTest::newRow("none") << QString() << 0 << QString();
        QTest::newRow("listed") << QStringLiteral("Lisbon") << 2 << QStringLiteral("Lisbon");
        QTest::newRow("not listed") << QStringLiteral("Atlantis") << -1 << QString();
        QTest::newRow("other case") << QStringLiteral("lisbon") << -1 << QString();
    }

    void language()
    {
        QFETCH(QString, storedCity);
        QFETCH(int, cityRow);
        QFETCH(QString, writtenCity);
        // Checks the city table itself first, so that a table that was not loaded is not mistaken
        // for a fault in the page's choice of row.
        QVERIFY(CityTable::getCities().contains(QStringLiteral("Lisbon")));
        prefs()->setDefaultCity(storedCity);
        prefs()->setLanguage(QStringLiteral("fr"));

        // The page takes its values while it is constructed, so the preferences have to be set
        // before this line.
        LanguageSettings page;
        auto* languages = child<QComboBox>(page, "languageCombo");
        auto* cities = child<QComboBox>(page, "citiesCombo");
        QCOMPARE(languages->count(), 2);
        // Each language by its own name; the code is what is stored.
        QCOMPARE(languages->itemText(1), QStringLiteral("français"));
        QCOMPARE(page.currentLanguage(), QStringLiteral("fr"));
        QCOMPARE(cities->itemText(0), QStringLiteral("none"));
        QCOMPARE(cities->currentIndex(), cityRow);

        page.accept();
        QCOMPARE(prefs()->getDefaultCity(), writtenCity);
        QCOMPARE(prefs()->getLanguage(), QStringLiteral("fr"));
        QVERIFY(!page.needsRestart());

        languages->setCurrentIndex(0);
        // The answer follows the selection in the combo box at once, before accept() has stored
        // anything.
        QVERIFY(page.needsRestart());
        page.accept();
        QCOMPARE(prefs()->getLanguage(), QStringLiteral("en"));
        // A later refresh does not move what the page compares with.
        page.refresh();
        // The stored language is "en" by now and so is the selection. Only the comparison with
        // "fr", the language at the page's construction, still gives true.
        QVERIFY(page.needsRestart());
        QCOMPARE(page.initLanguage(), QStringLiteral("fr"));
    }

    // A language the installation offers beside the program's own three is kept when chosen.
    void installedLanguageIsKept()
    {
        writeFile(QStringLiteral("translations/de.qm"), QByteArray());
        {
            // The inner scope destroys this page before the second one is built, so the second can
            // know the choice only from the preferences.
            LanguageSettings page;
            auto* languages = child<QComboBox>(page, "languageCombo");
            const int german = languages->findData(QStringLiteral("de"));
            // findData() gives -1 for a missing entry, and row 0 is English, so only a row after
            // the first will do.
            QVERIFY(german > 0);
            languages->setCurrentIndex(german);
            QVERIFY(page.needsRestart());
            page.accept();
        }
        QCOMPARE(prefs()->getLanguage(), QStringLiteral("de"));
        // The preferences are initialised once more, so the choice has to outlast that and not
        // just sit in the object that received it.
        prefs()->initParameters();
        LanguageSettings again;
        QCOMPARE(again.currentLanguage(), QStringLiteral("de"));
        // Left in place, the file would add a third language, and language() counts exactly two.
        QVERIFY(QFile::remove(m_installation.filePath(QStringLiteral("translations/de.qm"))));
        prefs()->setLanguage(QStringLiteral("en"));
    }

    void appearance_data()
    {
        QTest::addColumn<bool>("value");
        QTest::newRow("true") << true;
        QTest::newRow("false") << false;
    }

    // Every radio pair loads and writes both ways; the size spin box keeps 10-100.
    void appearance()
    {
        QFETCH(bool, value);
        prefs()->setTabsSlim(value);
        prefs()->setShowNaviButtons(value);
        prefs()->setInvertedNaviButtons(value);
        prefs()->setUseCrosshair(value);
        // Both values lie outside the range: 5 becomes 10 and 250 becomes 100, first in the spin
        // box and, after accept(), in the preferences.
        prefs()->setNaviButtonsSize(value ? 5 : 250);
        prefs()->setSkinName(QStringLiteral("light"));

        AppearanceSettings page;
        // Ties the object names of two radio buttons to the getter that tells which of them is to
        // be checked, so one loop covers loading and another writing.
        struct Pair
        {
            const char* whenTrue;
            const char* whenFalse;
            bool (Preferences::*getter)() const;
        };
        const Pair pairs[] = {{"tabsSlim", "tabsNormal", &Preferences::areTabsSlim},
                              {"naviVisible", "naviHidden", &Preferences::showNaviButtons},
                              {"naviActionInverted", "naviActionNormal", &Preferences::invertedNaviButtons},
                              {"pointerCrosshair", "pointerArrow", &Preferences::useCrosshair}};
        for (const Pair& pair : pairs) {
            QCOMPARE(child<QRadioButton>(page, pair.whenTrue)->isChecked(), value);
            QCOMPARE(child<QRadioButton>(page, pair.whenFalse)->isChecked(), !value);
        }
        QCOMPARE(child<QSpinBox>(page, "naviButtonsSize")->value(), value ? 10 : 100);
        QCOMPARE(page.currentSkinName(), QStringLiteral("light"));
        QCOMPARE(child<QComboBox>(page, "skinsCombo")->count(), 2);

        // The user flips every pair by clicking its other button.
        for (const Pair& pair : pairs)
            click(child<QRadioButton>(page, value ? pair.whenFalse : pair.whenTrue));
        page.accept();
        // The inner parentheses are required: a call binds tighter than ->*, so without them the
        // getter would be called before it is bound to the object.
        for (const Pair& pair : pairs)
            QCOMPARE((prefs()->*pair.getter)(), !value);
        QCOMPARE(prefs()->naviButtonsSize(), value ? 10 : 100);
        // The flipped radio pairs alone ask for no restart. Selecting row 0, the skin other than
        // "light", does, even before it is accepted.
        QVERIFY(!page.needsRestart());
        child<QComboBox>(page, "skinsCombo")->setCurrentIndex(0);
        QVERIFY(page.needsRestart());
    }

    void paletteEditorOnlyForDevelopers()
    {
        {
            AppearanceSettings page;
            // The page is not shown, so isVisible() would be false for developers too. isHidden()
            // tells whether the button itself was hidden.
            QVERIFY(child<QPushButton>(page, "editPaletteButton")->isHidden());
        }
        // The page above keeps the state it was built with, so a new one is built after the
        // change.
        prefs()->setDeveloper(true);
        AppearanceSettings page;
        QVERIFY(!child<QPushButton>(page, "editPaletteButton")->isHidden());
    }

    void units_data()
    {
        // The rows run millimetre, centimetre, metre, inch, foot, yard. Centimetre and foot have
        // no data row of their own; units() selects them by hand at its end.
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("row");
        QTest::newRow("millimeter") << int(GraphicProjectUnits::MILIMETER) << 0;
        QTest::newRow("meter") << int(GraphicProjectUnits::METER) << 2;
        QTest::newRow("inch") << int(GraphicProjectUnits::INCH) << 3;
        QTest::newRow("yard is the last row") << int(GraphicProjectUnits::YARD) << 5;
    }

    void units()
    {
        QFETCH(int, unit);
        QFETCH(int, row);
        const auto stored = GraphicProjectUnits::Unit(unit);
        prefs()->setGraphicProject(stored, stored);
        prefs()->setDeviceLibraryUnit(stored);
        // The parity of the row drives two settings in opposite directions: row 2 gives bottom
        // left with the minimum size on, row 3 top left with it off. A mix-up of the two would
        // show.
        prefs()->setStartCoordsAtTopLeft(row % 2 == 1);
        prefs()->setMinItemSizeActive(row % 2 == 0);

        UnitsSettings page;
        const char* const combos[] = {"primaryUnitCombo", "secondaryUnitCombo", "deviceLibraryUnitCombo"};
        for (const char* name : combos) {
            auto* combo = child<QComboBox>(page, name);
            QCOMPARE(combo->currentIndex(), row);
            QCOMPARE(combo->itemText(0), QStringLiteral("millimeter [mm]"));
            QCOMPARE(combo->itemText(5), QStringLiteral("yard [yd]"));
        }
        QCOMPARE(child<QRadioButton>(page, "topLeft")->isChecked(), row % 2 == 1);
        QCOMPARE(child<QRadioButton>(page, "bottomLeft")->isChecked(), row % 2 == 0);
        QCOMPARE(child<QRadioButton>(page, "minItemSizeYes")->isChecked(), row % 2 == 0);

        // Unchanged, the page writes back what it read.
        prefs()->setGraphicProject(GraphicProjectUnits::FOOT, GraphicProjectUnits::FOOT);
        // Foot is the unit of no data row, so the comparisons after accept() hold only if the page
        // really wrote its own values over it.
        prefs()->setDeviceLibraryUnit(GraphicProjectUnits::FOOT);
        page.accept();
        QCOMPARE(prefs()->getPrimaryUnit(), stored);
        QCOMPARE(prefs()->getSecondaryUnit(), stored);
        QCOMPARE(prefs()->getDeviceLibraryUnit(), stored);
        QCOMPARE(prefs()->startCoordsAtTopLeft(), row % 2 == 1);
        QCOMPARE(prefs()->isMinItemSizeActive(), row % 2 == 0);

        // Each combo writes its own unit.
        child<QComboBox>(page, "primaryUnitCombo")->setCurrentIndex(1);
        // Three different rows, because the equal units used above could not reveal a combo box
        // that writes another one's setting.
        child<QComboBox>(page, "secondaryUnitCombo")->setCurrentIndex(4);
        child<QComboBox>(page, "deviceLibraryUnitCombo")->setCurrentIndex(0);
        page.accept();
        QCOMPARE(prefs()->getPrimaryUnit(), GraphicProjectUnits::CENTIMETER);
        QCOMPARE(prefs()->getSecondaryUnit(), GraphicProjectUnits::FOOT);
        QCOMPARE(prefs()->getDeviceLibraryUnit(), GraphicProjectUnits::MILIMETER);
    }

    void nameSearching_data()
    {
        // The row is not the enum's value: RegExp2 is 3 but stands in row 1, Wildcard is 1 in row
        // 2, WildcardUnix 4 in row 3 and FixedString 2 in row 4. Casting a row to a syntax would
        // be right only for the first and last.
        QTest::addColumn<int>("syntax");
        QTest::addColumn<int>("row");
        QTest::newRow("RegExp") << int(QRegExp::RegExp) << 0;
        QTest::newRow("RegExp2 second, value 3") << int(QRegExp::RegExp2) << 1;
        QTest::newRow("Wildcard") << int(QRegExp::Wildcard) << 2;
        QTest::newRow("WildcardUnix") << int(QRegExp::WildcardUnix) << 3;
        QTest::newRow("FixedString, value 2") << int(QRegExp::FixedString) << 4;
        QTest::newRow("W3CXmlSchema11") << int(QRegExp::W3CXmlSchema11) << 5;
    }

    void nameSearching()
    {
        QFETCH(int, syntax);
        QFETCH(int, row);
        const bool odd = row % 2 == 1;
        prefs()->setNamedEntityFilter(odd ? Qt::CaseSensitive : Qt::CaseInsensitive, QRegExp::PatternSyntax(syntax),
                                      odd);
        prefs()->setAutonameNamedEntities(!odd);

        NamedEntitySearchSettings page;
        auto* combo = child<QComboBox>(page, "syntaxCombo");
        QCOMPARE(combo->currentIndex(), row);
        QCOMPARE(child<QCheckBox>(page, "caseSensitiveCheckBox")->isChecked(), odd);
        QCOMPARE(child<QCheckBox>(page, "exactMatchCheckBox")->isChecked(), odd);
        QCOMPARE(child<QCheckBox>(page, "autonameCheckBox")->isChecked(), !odd);

        // Choosing the row in a fresh state stores its syntax.
        prefs()->setNamedEntityFilter(Qt::CaseSensitive, QRegExp::RegExp, false);
        // The combo box already stands on this row, and setting the same index again changes
        // nothing and emits no signal. The detour over -1 makes the next line a real change.
        combo->setCurrentIndex(-1);
        combo->setCurrentIndex(row);
        // Shown so that the clicks reach a laid-out page. Showing must not reload this one: the
        // preferences now hold RegExp, which would replace the chosen row.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        click(child<QCheckBox>(page, "caseSensitiveCheckBox"));
        click(child<QCheckBox>(page, "exactMatchCheckBox"));
        page.accept();
        QCOMPARE(int(prefs()->getNamedEntityFilterPatternSyntax()), syntax);
        // Each box was clicked once, starting from what the page loaded: an odd row began
        // case-sensitive and exact and ends as neither. The autoname box was not touched and keeps
        // its value.
        QCOMPARE(prefs()->getNamedEntityFilterCaseSensitivity(), odd ? Qt::CaseInsensitive : Qt::CaseSensitive);
        QCOMPARE(prefs()->getNamedEntityFilterExactMatch(), !odd);
        QCOMPARE(prefs()->autonameNamedEntities(), !odd);
    }

    void time_data()
    {
        // The row is the last one whose zenith does not exceed the stored value, with 90.83, 96,
        // 102 and 108 for rows 0 to 3. So 99 falls back to 96, and 93 to 90.83. Accepting writes
        // the row's own value, which rounds even an untouched 90.8333.
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("written");
        QTest::newRow("official 90.8333") << 90.8333 << 0 << 90.83;
        QTest::newRow("93 is official, written as 90.83") << 93.0 << 0 << 90.83;
        QTest::newRow("99 between civil and nautical: the lower row") << 99.0 << 1 << 96.0;
        QTest::newRow("nautical") << 102.0 << 2 << 102.0;
        QTest::newRow("200 is astronomical") << 200.0 << 3 << 108.0;
    }

    void time()
    {
        QFETCH(double, stored);
        QFETCH(int, row);
        QFETCH(double, written);
        prefs()->setZenith(stored);
        prefs()->setIncludeSunOffset(row % 2 == 1);

        TimeSettings page;
        auto* combo = child<QComboBox>(page, "zenithCombo");
        QCOMPARE(combo->currentIndex(), row);
        QCOMPARE(combo->itemText(0), QStringLiteral("Official 90°50'"));
        QVERIFY(!combo->itemData(3, Qt::ToolTipRole).toString().isEmpty());
        QCOMPARE(child<QCheckBox>(page, "includeOffsetComboBox")->isChecked(), row % 2 == 1);

        page.accept();
        // QCOMPARE on doubles allows only a tiny relative difference, so 90.8333 would not pass
        // for 90.83.
        QCOMPARE(prefs()->zenith(), written);
        QCOMPARE(prefs()->includeSunOffset(), row % 2 == 1);
    }

    // Accepting the preferences with the families as they were keeps the order the family
    // chooser offers them in: the first start's, the installation's.
    void acceptedPreferencesKeepTheFamilyOrder()
    {
        const QList<QString> firstStart = prefs()->getChosenDriverTypes();
        // With nothing stored, all the installation's families are chosen. Their order is neither
        // ascending nor descending, so sorting them would be noticed. The extra parentheses keep
        // the macro from splitting the list at its commas.
        QCOMPARE(firstStart, (QList<QString>{"NV517", "NV296", "NV515"}));
        CommunicationSettings page;
        page.accept();
        QCOMPARE(prefs()->getChosenDriverTypes(), firstStart);

        // Two of them ticked: still in that order.
        const QList<QCheckBox*> boxes = child<QWidget>(page, "driverTypesGroupBox")->findChildren<QCheckBox*>();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // All three boxes start ticked, so this click takes NV296 out.
        click(boxes.at(1));
        page.accept();
        QCOMPARE(prefs()->getChosenDriverTypes(), (QList<QString>{"NV517", "NV515"}));
    }

    void communication()
    {
        prefs()->setChosenDriverTypes({QStringLiteral("NV296")});
        prefs()->setAskForLogoutOnQuit(true);
        prefs()->setAutoLogin(true);
        prefs()->setReconnectionDelay(200);

        CommunicationSettings page;
        const QList<QCheckBox*> boxes = child<QWidget>(page, "driverTypesGroupBox")->findChildren<QCheckBox*>();
        QCOMPARE(boxes.size(), 3);
        // In the installation's order, named as the family chooser names them.
        QVERIFY(boxes.at(0)->text().startsWith(QStringLiteral("NV517")));
        QVERIFY(boxes.at(1)->text().startsWith(QStringLiteral("NV296")));
        QVERIFY(boxes.at(2)->text().startsWith(QStringLiteral("NV515")));
        QCOMPARE(boxes.at(0)->isChecked(), false);
        QCOMPARE(boxes.at(1)->isChecked(), true);
        QCOMPARE(boxes.at(2)->isChecked(), false);
        QVERIFY(child<QCheckBox>(page, "askForLogoutOnQuitCheckBox")->isChecked());
        QVERIFY(child<QCheckBox>(page, "autologinCheckBox")->isChecked());
        // 200 was stored; the spin box stops at 120.
        QCOMPARE(child<QSpinBox>(page, "reconnectionDelaySpinBox")->value(), 120);

        // The login dialogs may change auto login while the page exists: showing reloads it.
        prefs()->setAutoLogin(false);
        // Shown before the clicks that follow, so that the reload on showing cannot undo them.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(!child<QCheckBox>(page, "autologinCheckBox")->isChecked());

        // NV296 is ticked already and the other two join it now. A list in the order of ticking
        // would begin with NV296.
        click(boxes.at(0));
        click(boxes.at(2));
        click(child<QCheckBox>(page, "askForLogoutOnQuitCheckBox"));
        child<QSpinBox>(page, "reconnectionDelaySpinBox")->setValue(7);
        page.accept();
        // In the installation's order, as the family chooser lists them.
        QCOMPARE(QSettings().value(QStringLiteral("chosenDriverTypes")).toString(),
                 QStringLiteral("NV517;NV296;NV515"));
        QVERIFY(!prefs()->askForLogoutOnQuit());
        // This box was not clicked: false is the value loaded on showing. Had the page kept what
        // it read at construction, accept() would have written true.
        QVERIFY(!prefs()->autoLogin());
        QCOMPARE(prefs()->reconnectionDelay(), 7);
    }
};

NV_TEST_MAIN(TestSettingsPages)
#include "tst_settingspages.moc"
