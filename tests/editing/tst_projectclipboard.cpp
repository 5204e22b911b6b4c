/*
 * Checks the clipboard shared by the whole program through its public calls alone. One test
 * replaces the contents and watches the selection type and the change signal; the other compares
 * held items with the copies handed out. Both work on the same instance, so each sets its own
 * contents before reading any.
 */
#include "editing/projectclipboard.h"
#include "model/eventaction.h"
#include "model/projectmask.h"
#include "model/projectscene.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

class TestProjectClipboard : public QObject
{
    Q_OBJECT

private slots:
    void holdsOneKindAtATime()
    {
        ProjectClipboard* clipboard = ProjectClipboard::getInstance();
        QCOMPARE(clipboard, ProjectClipboard::getInstance());
        QSignalSpy spy(clipboard, &ProjectClipboard::selectionChanged);
        const QList<QSharedPointer<ProjectScene>> scenes{QSharedPointer<ProjectScene>::create()};
        clipboard->setScenes(scenes);
        QCOMPARE(clipboard->getSelectionType(), 1);
        QCOMPARE(clipboard->getScenes(), scenes);
        // Setting the same list again still notifies, so the spy counts two signals for two calls.
        clipboard->setScenes(scenes);
        QCOMPARE(spy.count(), 2);

        clipboard->setMasks({QSharedPointer<ProjectMask>::create()});
        QCOMPARE(clipboard->getSelectionType(), 2);
        QVERIFY(clipboard->getScenes().isEmpty());
        QCOMPARE(spy.count(), 3);

        // An empty list is ignored rather than clearing: the type stays 2, the one mask is kept
        // and no fourth signal comes.
        clipboard->setScenes({});
        QCOMPARE(clipboard->getSelectionType(), 2);
        QCOMPARE(clipboard->getMasks().size(), 1);
        QCOMPARE(spy.count(), 3);
    }

    void copiesAreNewObjects()
    {
        ProjectClipboard* clipboard = ProjectClipboard::getInstance();
        auto scene = QSharedPointer<ProjectScene>::create();
        scene->setName("Red");
        scene->setValue(0, 3, 200, true);
        // The null entry must keep its place, so two items give two copies with a null at index 1.
        clipboard->setScenes({scene, nullptr});
        // The held items are the copied ones: an edit after copying shows.
        scene->setName("Red 2");
        QCOMPARE(clipboard->getScenes().at(0)->getName(), QString("Red 2"));

        const auto first = clipboard->getCopyScenes();
        const auto second = clipboard->getCopyScenes();
        QCOMPARE(first.size(), 2);
        QVERIFY(!first.at(1));
        QVERIFY(first.at(0) != scene);
        QVERIFY(first.at(0) != second.at(0));
        QCOMPARE(first.at(0)->getName(), QString("Red 2"));
        QCOMPARE(first.at(0)->getValue(0, 3, true), 200);
        // Writes 1 into the copy; the source still reading 200 shows that the values are not
        // shared.
        first.at(0)->setValue(0, 3, 1, true);
        QCOMPARE(scene->getValue(0, 3, true), 200);

        auto action = QSharedPointer<EventAction>::create();
        action->setParameter(12);
        clipboard->setEventsActions({action});
        QCOMPARE(clipboard->getSelectionType(), 9);
        const auto actions = clipboard->getCopyEventActions();
        QVERIFY(actions.at(0) != action);
        QCOMPARE(actions.at(0)->parameter(), 12);
    }
};

NV_TEST_MAIN(TestProjectClipboard)
#include "tst_projectclipboard.moc"
