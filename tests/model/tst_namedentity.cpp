/*
 * Checks the suggestion of the next numbered name, and how a named object handles its default-name
 * flag, its signals and its parent when it is set, assigned or copied. The suggestion is a free
 * function run over a table of rows. The other slots use new NamedEntity objects and attach spies
 * after the setup, so the setup is not counted.
 */
#include "model/namedentity.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

class TestNamedEntity : public QObject
{
    Q_OBJECT

private slots:
    void suggestName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Without a trailing number, a space and 1 are appended, even to an empty name.
        QTest::newRow("empty") << "" << " 1";
        QTest::newRow("no number") << "Scene" << "Scene 1";
        QTest::newRow("number") << "Scene 1" << "Scene 2";
        QTest::newRow("carry") << "Scene 9" << "Scene 10";
        QTest::newRow("glued") << "Scene09" << "Scene10";
        // The digits are replaced by the plain number plus one, so the padding is lost: 007 gives
        // 8.
        QTest::newRow("leading zeros") << "A 007" << "A 8";
        QTest::newRow("only digits") << "12" << "13";
        // Counted as a number run, but not convertible: it becomes 0 + 1.
        QTest::newRow("non-latin digits") << QString::fromUtf8("S \u0663") << "S 1";
    }

    void suggestName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(::suggestName(name), expected);
    }

    void defaultNameFlag()
    {
        NamedEntity entity;
        QVERIFY(entity.isDefaultName());
        QSignalSpy nameSpy(&entity, &NamedEntity::nameChanged);
        entity.setName(entity.getName());
        QCOMPARE(nameSpy.count(), 0);
        // Setting the same name sends no signal but still ends the default state.
        QVERIFY(!entity.isDefaultName());

        NamedEntity fresh;
        NamedEntity copy(fresh);
        // A copy does not count as default-named, even when its source does.
        QVERIFY(!copy.isDefaultName());
    }

    void assignmentKeepsParentAndSignalsOnlyDifferences()
    {
        QObject parentA, parentB;
        NamedEntity a(&parentA), b(&parentB);
        a.setName("Same");
        b.setName("Same");
        a.setDescription("one");
        b.setDescription("two");
        QSignalSpy nameSpy(&a, &NamedEntity::nameChanged);
        QSignalSpy descriptionSpy(&a, &NamedEntity::descriptionChanged);
        a = b;
        QCOMPARE(a.parent(), &parentA);
        QCOMPARE(nameSpy.count(), 0);
        QCOMPARE(descriptionSpy.count(), 1);
        QCOMPARE(a.getDescription(), QString("two"));
    }

    void copyIsSibling()
    {
        QObject parent;
        NamedEntity source(&parent);
        source.setName("Fixture");
        // The copy joins the source's parent, which deletes it at the end of the scope, so the
        // test must not delete it.
        NamedEntity* copy = new NamedEntity(source);
        QCOMPARE(copy->parent(), &parent);
        QCOMPARE(copy->getName(), QString("Fixture"));
    }
};

NV_TEST_MAIN(TestNamedEntity)
#include "tst_namedentity.moc"
