#include "images/sendgate.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectprogram.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

#include <memory>

// What keeps a project from a controller: every reason, from a project as the sends get it.
class TestSendGate : public QObject
{
    Q_OBJECT

    static void nameUsers(Project& project, const QStringList& names)
    {
        const QSharedPointer<SystemSettings> settings = project.getSystemSettings();
        while (settings->getUsersCount() > 0)
            settings->removeUser(0);
        for (const QString& name : names)
            settings->addUser(QSharedPointer<User>::create(name, QStringLiteral("secret")));
    }

private slots:
    // A controller keeps the first 16 bytes of a name's UTF-8 and tells letter case from
    // nothing; it keeps ADMIN, PANEL, PROVIDER and NOLVEXA for its own accounts.
    void userConflicts_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("apart") << QStringList{"Stage", "Stage 2", "ABCDEFGHIJKLMNOPQRSTUV", "ABCDEFGHIJKLMNOQ"}
                               << QStringList();
        QTest::newRow("equal but for letter case")
            << QStringList{"Stage", "STAGE"}
            << QStringList{"users \"Stage\" and \"STAGE\" are one account on a controller, which does not tell letter "
                           "case apart"};
        // Letter case is told apart a letter at a time: "ß" is no "SS" to a controller.
        QTest::newRow("alike only as whole texts' cases") << QStringList{QString::fromUtf8("stra\u00dfe"), "STRASSE"}
                                                          << QStringList();
        QTest::newRow("one letter in two cases")
            << QStringList{QString::fromUtf8("stra\u00dfe"), QString::fromUtf8("STRA\u1e9eE")}
            << QStringList{QString::fromUtf8("users \"stra\u00dfe\" and \"STRA\u1e9eE\" are one account on a "
                                             "controller, which does not tell letter case apart")};
        QTest::newRow("alike in 16 bytes")
            << QStringList{"ABCDEFGHIJKLMNOPQRSTUV", "abcdefghijklmnopXYZ"}
            << QStringList{"users \"ABCDEFGHIJKLMNOPQRSTUV\" and \"abcdefghijklmnopXYZ\" are one account on a "
                           "controller, which keeps only the first 16 bytes of a name: \"ABCDEFGHIJKLMNOP\""};
        // Upper-cased first, "ı" is a byte shorter and the cut moved past the differing digit.
        QTest::newRow("a letter whose cases differ in length")
            << QStringList{QString::fromUtf8("\u0131ABCDEFGHIJKLMN1"), QString::fromUtf8("\u0131abcdefghijklmn2")}
            << QStringList{QString::fromUtf8("users \"\u0131ABCDEFGHIJKLMN1\" and \"\u0131abcdefghijklmn2\" are one "
                                             "account on a controller, which keeps only the first 16 bytes of a "
                                             "name: \"\u0131ABCDEFGHIJKLMN\"")};
        QTest::newRow("cut inside a letter")
            << QStringList{QString::fromUtf8("ABCDEFGHIJKLMNO\u00e9"), QString::fromUtf8("abcdefghijklmno\u00c8")}
            << QStringList{QString::fromUtf8("users \"ABCDEFGHIJKLMNO\u00e9\" and \"abcdefghijklmno\u00c8\" are one "
                                             "account on a controller, which keeps only the first 16 bytes of a "
                                             "name: \"ABCDEFGHIJKLMNO\"")};
        QTest::newRow("the controller's own accounts")
            << QStringList{"ADMIN", "panel", "Provider", "NOLVEXA", "Administrator"}
            << QStringList{"user \"ADMIN\" is the controller's own account ADMIN: a project user must not take its name",
                           "user \"panel\" is the controller's own account PANEL: a project user must not take its name",
                           "user \"Provider\" is the controller's own account PROVIDER: a project user must not take "
                           "its name",
                           "user \"NOLVEXA\" is the controller's own account NOLVEXA: a project user must not take its "
                           "name"};
    }

    // A user without a name (NULL or empty in a file) would be an account whose name is
    // all zero bytes: said once, by its place, and never paired with another.
    void nameless()
    {
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        nameUsers(*project, {"Stage", QString(), "ADMIN", ""});
        const SendGate::Answer answer = SendGate::check(project.get());
        QCOMPARE(answer.users,
                 (QStringList{"user 2 (in the order of Settings > Users) has no name: a controller must not get an "
                              "account without one",
                              "user 4 (in the order of Settings > Users) has no name: a controller must not get an "
                              "account without one",
                              "user \"ADMIN\" is the controller's own account ADMIN: a project user must not take its "
                              "name"}));
        QVERIFY(!answer.isClear());
        QVERIFY(answer.limitLines().isEmpty());
        ProjectFixture::releaseReferences(*project);
    }

    void userConflicts()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, said);
        QStringList texts;
        for (const SendGate::UserConflict& conflict : SendGate::userConflicts(names))
            texts << SendGate::conflictText(conflict, names);
        QCOMPARE(texts, said);

        // The sends ask the same of a project's users.
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        nameUsers(*project, names);
        const SendGate::Answer answer = SendGate::check(project.get());
        QCOMPARE(answer.users, said);
        QCOMPARE(answer.isClear(), said.isEmpty());
        ProjectFixture::releaseReferences(*project);
    }

    // Each reason in its place, and a whole project clear of all.
    void reasons()
    {
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        QVERIFY(SendGate::check(project.get()).isClear());
        QVERIFY(SendGate::check(nullptr).isClear());

        project->setReadProblems({ReadProblem{QStringLiteral("projectScene"), 0, QStringLiteral("row skipped"), QString()}});
        SendGate::Answer answer = SendGate::check(project.get());
        QCOMPARE(answer.readProblems.size(), 1);
        QVERIFY(answer.limitLines().isEmpty());
        project->setReadProblems({});

        // A region of the image has its own capacity, named in its own words.
        for (int i = 0; i < 1025; ++i) {
            QSharedPointer<ProjectEvent> event(new ProjectEvent);
            event->setName(QStringLiteral("Internal %1").arg(i));
            event->setInternal();
            project->addProjectEvent(event);
        }
        answer = SendGate::check(project.get());
        QCOMPARE(answer.limitLines(), QStringList{QStringLiteral("There is more than 1024 index of internal event")});
        QVERIFY(answer.unfit.isEmpty());
        QVERIFY(answer.readProblems.isEmpty());
        ProjectFixture::releaseReferences(*project);
    }

    // The family's count is said once, in the family's figures, not again as the image's.
    void familyLimitsAreSaidOnce()
    {
        ProjectFixture::Options options;
        options.scenes = 1103;
        options.users = 42;
        const std::unique_ptr<Project> project = ProjectFixture::build(options);
        const QStringList lines = SendGate::check(project.get()).limitLines();
        QVERIFY2(lines.contains(QStringLiteral("scenes: 1103, an NV515 holds at most 1024")), qPrintable(lines.join('\n')));
        QVERIFY2(lines.contains(QStringLiteral("users: 42, an NV515 holds at most 7")), qPrintable(lines.join('\n')));
        for (const QString& line : lines)
            QVERIFY2(!line.contains(QLatin1String("index of scene")), qPrintable(line));
        ProjectFixture::releaseReferences(*project);
    }
};

NV_TEST_MAIN(TestSendGate)
#include "tst_sendgate.moc"
