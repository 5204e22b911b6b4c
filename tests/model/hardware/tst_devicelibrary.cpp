/*
 * Checks fixtures, categories and the device library as values: what a new fixture holds, how
 * edits are signalled, how copies stay apart, and how libraries add, remove and merge. Most tests
 * build small fixtures with one channel and a fixed date through a helper, put them into a library
 * and compare the list of models afterwards. Tests of merging with questions first install
 * scripted prompts and queue the answer, since the answer has to be waiting when the merge asks.
 * Functions ending in _data supply the rows for the test of the same name.
 */
#include "model/hardware/category.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/fixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "patchbuilders.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The fixed modification date makes two calls with the same arguments give equal fixtures.
// insertingCreatesCategories relies on it when it looks up a freshly built fixture, and mergeAsks
// when "Other" must raise no question.
Fixture libraryFixture(const QString& model, const QList<QString>& categories)
{
    Fixture fixture = patch::fixture(model, {false});
    fixture.setCategories(categories);
    fixture.setModificationDate(QDateTime(QDate(2024, 1, 1), QTime(12, 0)));
    return fixture;
}

// Keeps library order and repeats, so one comparison with a list checks the count, the order and
// the duplicates together.
QList<QString> models(const DeviceLibrary& library)
{
    QList<QString> result;
    for (int i = 0; i < library.getFixturesCount(); ++i)
        result.append(library.getFixtureAt(i)->getModel());
    return result;
}

} // namespace

class TestDeviceLibrary : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and each data row, so prompts scripted by one
    // merge test do not answer for the next.
    void cleanup() { UserPrompts::install(nullptr); }

    void newFixture()
    {
        Fixture fixture;
        QCOMPARE(fixture.getType(), Fixture::NotDefined);
        QCOMPARE(fixture.getShape(), Fixture::NoShape);
        QCOMPARE(fixture.getColorMixing(), Fixture::Lightness);
        QVERIFY(fixture.isEditable());
        QCOMPARE(fixture.getDMXsize(), 0);
        QCOMPARE(fixture.getInfoString(),
                 QString("Provider: unknown\nModel: unknown\nType: Not defined\nDMX channels: 0"));
        // Setting the value already held must stay silent, and a real change must signal once. The
        // spy is made before both calls so that it counts from zero.
        QSignalSpy spy(&fixture, &Fixture::typeChanged);
        fixture.setType(Fixture::NotDefined);
        QCOMPARE(spy.count(), 0);
        fixture.setType(Fixture::Water);
        QCOMPARE(spy.count(), 1);
    }

    void footprintAndInfo()
    {
        // The flags mark double channels, which take two DMX addresses: 1 + 2 + 1 = 4. The info
        // text counts channels instead, so it says 3.
        Fixture fixture = patch::fixture("Par", {false, true, false});
        fixture.setVariant("3ch");
        fixture.setType(Fixture::LightWater);
        QCOMPARE(fixture.getChannelsCount(), 3);
        QCOMPARE(fixture.getDMXsize(), 4);
        // The variant line appears here because a variant is set; newFixture expects a text
        // without that line.
        QCOMPARE(fixture.getInfoString(),
                 QString("Provider: Test\nModel: Par\nVariant: 3ch\nType: Light + Water\nDMX channels: 3"));
    }

    void channelEditsReachTheFixture()
    {
        Fixture fixture = patch::fixture("Par", {false, false});
        QSignalSpy updated(&fixture, &Fixture::channelsUpdated);
        // The edit goes through the channel, not the fixture, so the signal shows that the fixture
        // listens to the channels it holds.
        fixture.getChannelAt(1)->setRange(0, 100);
        QCOMPARE(updated.count(), 1);
        QSignalSpy removed(&fixture, &Fixture::channelReomoved);
        // Index 7 is past the two channels: nothing is removed and nothing is signalled.
        fixture.removeChannel(7);
        QCOMPARE(removed.count(), 0);
        // The shared pointer keeps the channel alive after its removal. Editing it then must leave
        // the update count at 1, which shows that the fixture stopped listening to it.
        const QSharedPointer<ChannelItem> gone = fixture.getChannelAt(0);
        fixture.removeChannel(0);
        QCOMPARE(removed.count(), 1);
        gone->setRange(0, 1);
        QCOMPARE(updated.count(), 1);
        // One channel is left, and an index beyond it gives a null pointer.
        QVERIFY(!fixture.getChannelAt(5));
    }

    void dimensionChecks_data()
    {
        // Shape and type travel as int, so the enums need no metatype for the data table;
        // dimensionChecks casts them back.
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<float>>("values");  // outer, inner, water height, head min X, head max X
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<int>("warnings");
        const QList<float> base{0.12f, 0.1f, 2.0f, -2.0f, 2.0f};
        // An inner diameter of zero is accepted for a ring, so the rule that dimensions exceed 0
        // must not be applied to it.
        QTest::newRow("ring with no inner") << int(Fixture::Ring) << int(Fixture::Light)
                                            << QList<float>{0.2f, 0.0f, 2.0f, -2.0f, 2.0f} << QStringList() << 0;
        QTest::newRow("ring of equal diameters")
            << int(Fixture::Ring) << int(Fixture::Light) << QList<float>{0.1f, 0.1f, 2.0f, -2.0f, 2.0f}
            << QStringList{"Outer diameter must be greater than inner diameter."} << 0;
        // One bad value can break two rules: an outer diameter of 0 is not above zero, and 0 is
        // not greater than the inner 0. Both messages are expected, in this order.
        QTest::newRow("ring of nothing")
            << int(Fixture::Ring) << int(Fixture::Light) << QList<float>{0.0f, 0.0f, 2.0f, -2.0f, 2.0f}
            << QStringList{"Each dimension must be greater than 0.",
                           "Outer diameter must be greater than inner diameter."}
            << 0;
        // This row and the next differ in type alone: the same height of 0 passes for a water
        // switch and fails for water.
        QTest::newRow("water switch needs no height") << int(Fixture::Column) << int(Fixture::WaterSwitch)
                                                      << QList<float>{0.12f, 0.1f, 0.0f, -2.0f, 2.0f}
                                                      << QStringList() << 0;
        QTest::newRow("water needs a height") << int(Fixture::Column) << int(Fixture::Water)
                                              << QList<float>{0.12f, 0.1f, 0.0f, -2.0f, 2.0f}
                                              << QStringList{"Water height must be greater than 0."} << 0;
        // A minimum of 3 above a maximum of 2 counts as a warning, so the error list stays empty
        // and the check still succeeds.
        QTest::newRow("inverted head warns") << int(Fixture::Circle) << int(Fixture::MovingHead)
                                             << QList<float>{0.12f, 0.1f, 2.0f, 3.0f, 2.0f} << QStringList()
                                             << 1;
        QTest::newRow("defaults pass") << int(Fixture::Rectangle) << int(Fixture::Light) << base << QStringList()
                                       << 0;
    }

    void dimensionChecks()
    {
        QFETCH(int, shape);
        QFETCH(int, type);
        QFETCH(QList<float>, values);
        QFETCH(QStringList, errors);
        QFETCH(int, warnings);
        Fixture fixture;
        fixture.setShape(Fixture::Shape(shape));
        fixture.setType(Fixture::Type(type));
        fixture.setLightOuterDiameter(values.at(0));
        fixture.setLightInnerDiameter(values.at(1));
        fixture.setWaterHeight(values.at(2));
        fixture.setHeadMinX(values.at(3));
        fixture.setHeadMaxX(values.at(4));
        QStringList gotErrors;
        QStringList gotWarnings;
        // The result must agree with the errors: true exactly when none are expected. Warnings do
        // not affect it, and below they are compared by number, not by text.
        QCOMPARE(fixture.checkDimensions(gotErrors, gotWarnings), errors.isEmpty());
        QCOMPARE(gotErrors, errors);
        QCOMPARE(gotWarnings.size(), warnings);
    }

    void similarityAndOrder()
    {
        Fixture a = libraryFixture("Par", {});
        Fixture b(a);
        QVERIFY(a == b);
        // A later modification date keeps the two similar but makes them unequal, which is the
        // state that a merge asks about.
        b.setModificationDate(a.getModificationDate().addDays(1));
        QVERIFY(a.isSimilarTo(b));
        QVERIFY(a.isSimilatNotEqual(b));
        // The provider now differs from "Test" in case alone. Neither fixture sorts before the
        // other, so the order ignores case, whereas similarity does not.
        b.setProvider("TEST");
        QVERIFY(!(a < b) && !(b < a));
        QVERIFY(!a.isSimilarTo(b));
        QPixmap picture(4, 4);
        picture.fill(Qt::red);
        // The picture takes part in equality: c differs from a in nothing else.
        Fixture c(a);
        c.setImage(picture);
        QVERIFY(c != a);
    }

    void copiesOwnTheirChannels()
    {
        Fixture a = patch::fixture("Par", {false, true});
        Fixture b;
        QSignalSpy inserted(&b, &Fixture::channelInserted);
        // Assignment gives b two channels but must not announce them as insertions.
        b = a;
        QVERIFY(a == b);
        QCOMPARE(inserted.count(), 0);
        // Compares pointers: b needs channel objects of its own, or the type change below would
        // show up in a as well.
        QVERIFY(b.getChannelAt(0) != a.getChannelAt(0));
        b.getChannelAt(0)->setType(ChannelItem::ColorRed);
        QCOMPARE(a.getChannelAt(0)->getType(), ChannelItem::Dimmer);
        QVERIFY(a != b);
        // Copied channels must also report to their new owner. Without that link, edits to a
        // channel of b would change it without b signalling.
        QSignalSpy updated(&b, &Fixture::channelsUpdated);
        b.getChannelAt(1)->setDouble(false);
        QCOMPARE(updated.count(), 1);
    }

    void categoryMembership()
    {
        Fixture none = libraryFixture("A", {});
        Fixture par = libraryFixture("B", {"Par"});
        Category parCategory;
        parCategory.setName("Par");
        // The two special categories are not matched by name: one takes fixtures that have no
        // category, the other takes both fixtures here.
        QVERIFY(none.isInCategory(Category::NoCategory()));
        QVERIFY(none.isInCategory(Category::AllCategory()));
        QVERIFY(!none.isInCategory(parCategory));
        QVERIFY(par.isInCategory(parCategory));
        QVERIFY(par.isInCategory(Category::AllCategory()));
        QVERIFY(!par.isInCategory(Category::NoCategory()));

        // A category that merely carries the name of AllCategory equals it, but the same trick
        // fails for NoCategory. A user category of that name therefore stays distinct.
        Category all;
        all.setName(Category::AllCategory().getName());
        QVERIFY(all == Category::AllCategory());
        Category noCategory;
        noCategory.setName(Category::NoCategory().getName());
        QVERIFY(!(noCategory == Category::NoCategory()));
    }

    void insertingCreatesCategories()
    {
        DeviceLibrary library;
        library.addFixture(libraryFixture("A", {"Par", "LED"}));
        library.addFixture(libraryFixture("B", {"LED"}));
        // Adding a fixture also adds the category names the library lacks, in the order met: "Par"
        // and "LED" from A, then nothing new from B.
        QCOMPARE(library.getCategoriesNames(), (QList<QString>{"Par", "LED"}));
        QCOMPARE(library.fixturesInCategory("LED"), (QList<int>{0, 1}));
        library.addFixture(libraryFixture("A", {"Par", "LED"}));
        QCOMPARE(library.getFixtureIndex(libraryFixture("A", {"Par", "LED"})), 0);
        // A was added twice, yet a single removal must leave no A behind.
        library.removeFixture(*library.getFixtureAt(0));
        QCOMPARE(models(library), (QList<QString>{"B"}));
        // An index past the end is ignored.
        library.removeFixtureAt(9);
        QCOMPARE(library.getFixturesCount(), 1);
    }

    void libraryCopiesAreDeep()
    {
        DeviceLibrary library;
        library.addFixture(libraryFixture("A", {}));
        DeviceLibrary copy(library);
        // Reaches down to a channel of the copy, because sharing at that depth would go unnoticed
        // if only the fixtures were compared.
        copy.getFixtureAt(0)->getChannelAt(0)->setType(ChannelItem::Water);
        QCOMPARE(library.getFixtureAt(0)->getChannelAt(0)->getType(), ChannelItem::Dimmer);
        copy.setEditable(false);
        QVERIFY(library.getFixtureAt(0)->isEditable());
    }

    void copyAFixtureAtATime_data()
    {
        QTest::addColumn<int>("fixtures");
        QTest::newRow("no fixture, categories only") << 0;
        QTest::newRow("one fixture") << 1;
        QTest::newRow("three fixtures") << 3;
    }

    // Made a fixture at a time, the copy is whole only with its last call: the fixtures
    // in order, deep, and the categories.
    void copyAFixtureAtATime()
    {
        QFETCH(int, fixtures);
        DeviceLibrary library;
        Category spare;
        // No fixture names this category, so it can reach the copy only through the copying of the
        // category list itself.
        spare.setName("Spare");
        library.addCategory(spare);
        for (int i = 0; i < fixtures; ++i)
            library.addFixture(libraryFixture(QString("F%1").arg(i), {"Par"}));

        DeviceLibrary copy;
        int calls = 1;
        // With three fixtures, calls one and two return false with 1 and 2 fixtures copied, and
        // call three returns true. With none, the first call returns true, hence qMax(1, fixtures)
        // below.
        while (!copy.copyNextFixtureFrom(library)) {
            // Also ends the loop should the copy never report that it is done.
            QVERIFY2(calls < fixtures, "more calls than fixtures");
            // The fixtures copied so far name "Par", yet no category may appear before the last
            // call.
            QCOMPARE(copy.getCategoriesCount(), 0);
            QCOMPARE(copy.getFixturesCount(), calls);
            ++calls;
        }
        QCOMPARE(calls, qMax(1, fixtures));
        QCOMPARE(models(copy), models(library));
        QCOMPARE(copy.getCategoriesNames(), library.getCategoriesNames());
        for (int i = 0; i < fixtures; ++i)
            QVERIFY(copy.getFixtureAt(i) != library.getFixtureAt(i));
        // A further call on a finished copy reports completion again and adds nothing.
        QVERIFY(copy.copyNextFixtureFrom(library));
        QCOMPARE(copy.getFixturesCount(), fixtures);
    }

    void removeCategory_data()
    {
        QTest::addColumn<bool>("removeFixtures");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QList<QString>>("modelsLeft");
        QTest::addColumn<QList<QString>>("firstCategories");
        // "both" already has "LED", and its "Par" turns into a second "LED": the replacement does
        // not merge repeated names within a fixture.
        QTest::newRow("move to LED") << false << true << "LED" << QList<QString>{"both", "par", "led"}
                                     << QList<QString>{"LED", "LED"};
        QTest::newRow("drop the name") << false << false << "" << QList<QString>{"both", "par", "led"}
                                       << QList<QString>{"LED"};
        // An unknown replacement acts like no replacement: the name is dropped and "Nope" is not
        // created.
        QTest::newRow("replacement unknown") << false << true << "Nope" << QList<QString>{"both", "par", "led"}
                                             << QList<QString>{"LED"};
        // Being in "LED" as well does not save "both", so "led" becomes the first fixture, whose
        // categories are compared.
        QTest::newRow("remove fixtures") << true << false << "" << QList<QString>{"led"}
                                         << QList<QString>{"LED"};
    }

    void removeCategory()
    {
        QFETCH(bool, removeFixtures);
        QFETCH(bool, replace);
        QFETCH(QString, replacement);
        QFETCH(QList<QString>, modelsLeft);
        QFETCH(QList<QString>, firstCategories);
        DeviceLibrary library;
        library.addFixture(libraryFixture("both", {"Par", "LED"}));
        library.addFixture(libraryFixture("par", {"Par"}));
        library.addFixture(libraryFixture("led", {"LED"}));
        library.removeCategory("Par", removeFixtures, replace, replacement);
        QCOMPARE(models(library), modelsLeft);
        QCOMPARE(library.getFixtureAt(0)->getCategories(), firstCategories);
        QCOMPARE(library.getCategoriesNames(), (QList<QString>{"LED"}));
        QVERIFY(!library.containsCategory("Par"));
        QVERIFY(library.containsCategory("LED"));
    }

    // What containsCategory answers follows the list through every change, a name the
    // list holds twice included.
    void categoryNamesFollowTheList()
    {
        DeviceLibrary library;
        Category twice;
        twice.setName("Twice");
        library.addCategory(twice);
        // The list accepts the same name twice, and each removal takes out one entry. The name
        // must be reported until the second entry is gone.
        library.addCategory(twice);
        library.addFixture(libraryFixture("par", {"Par"}));
        QVERIFY(library.containsCategory("Twice") && library.containsCategory("Par"));
        library.removeCategory("Twice", false, false, QString());
        QVERIFY(library.containsCategory("Twice"));
        library.removeCategory("Twice", false, false, QString());
        QVERIFY(!library.containsCategory("Twice"));

        // Copied before the removal, so the copy must answer from names of its own; the assignment
        // and the merge below must bring the names along too.
        DeviceLibrary copy(library);
        library.removeCategory("Par", false, false, QString());
        QVERIFY(!library.containsCategory("Par"));
        QVERIFY(copy.containsCategory("Par"));
        library = copy;
        QVERIFY(library.containsCategory("Par"));

        DeviceLibrary merged;
        merged.mergeWithNoAsk(copy);
        QCOMPARE(merged.getCategoriesNames(), (QList<QString>{"Par"}));
        QVERIFY(merged.containsCategory("Par"));
    }

    void removeUnknownCategory()
    {
        DeviceLibrary library;
        library.addFixture(libraryFixture("par", {"Par"}));
        library.removeCategory("Par", false, false, QString());
        // "Par" is already gone from the list and from the fixture, so even a call that asks for
        // fixtures to be removed must remove none.
        library.removeCategory("Par", true, false, QString());
        QCOMPARE(library.getFixturesCount(), 1);
    }

    void mergeWithNoAskDoubles()
    {
        DeviceLibrary library;
        library.addFixture(libraryFixture("A", {"Par"}));
        library.addFixture(libraryFixture("B", {}));
        // Source and target are the same object, so the merge must not chase the fixtures it
        // appends: 2 become 4, and the loop ends. The category is not doubled.
        library.mergeWithNoAsk(library);
        QCOMPARE(models(library), (QList<QString>{"A", "B", "A", "B"}));
        QCOMPARE(library.getCategoriesCount(), 1);
    }

    // A newer version of a device asks once; each answer has its own result.
    void mergeAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<QString>>("expected");
        QTest::addColumn<bool>("newerKept");
        // The answers are button positions: 0 replaces the device, 1 keeps both, 2 leaves the
        // library's device as it is.
        QTest::newRow("replace") << 0 << QList<QString>{"Par", "Other"} << true;
        QTest::newRow("copy") << 1 << QList<QString>{"Par", "Par - copy", "Other"} << true;
        QTest::newRow("cancel") << 2 << QList<QString>{"Par", "Other"} << false;
    }

    void mergeAsks()
    {
        QFETCH(int, answer);
        QFETCH(QList<QString>, expected);
        QFETCH(bool, newerKept);
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        // One answer is enough, because "Other" is equal on both sides and must not ask.
        prompts->choices.enqueue(answer);
        DeviceLibrary library;
        library.addFixture(libraryFixture("Par", {}));
        library.addFixture(libraryFixture("Other", {}));
        DeviceLibrary imported;
        // The category "New" exists on the imported side alone. The last check expects it in the
        // library for each answer, cancel included.
        Fixture newer = libraryFixture("Par", {"New"});
        newer.setModificationDate(newer.getModificationDate().addDays(3));
        imported.addFixture(newer);
        imported.addFixture(libraryFixture("Other", {}));

        library.mergeWith(imported, nullptr);
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.at(0).title, QString("Warning"));
        QVERIFY(prompts->asked.at(0).text.startsWith("Test Par : similar device is already in library.\n"));
        QVERIFY(prompts->asked.at(0).text.endsWith("Imported device is newer."));
        QCOMPARE(models(library), expected);
        // Looks for the newer date in all fixtures, since with "copy" either of the two could
        // carry it.
        bool found = false;
        for (int i = 0; i < library.getFixturesCount(); ++i)
            found = found || library.getFixtureAt(i)->getModificationDate() == newer.getModificationDate();
        QCOMPARE(found, newerKept);
        QCOMPARE(library.containsCategory("New"), true);
    }

    void mergeOfEqualFixturesAsksNothing()
    {
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        DeviceLibrary library;
        library.addFixture(libraryFixture("Par", {}));
        // Unlike mergeWithNoAsk, this merge skips a fixture equal to one already held, so merging
        // a library with itself changes nothing.
        library.mergeWith(library, nullptr);
        QCOMPARE(library.getFixturesCount(), 1);
        QVERIFY(prompts->asked.isEmpty());
    }
};

NV_TEST_MAIN(TestDeviceLibrary)
#include "tst_devicelibrary.moc"
