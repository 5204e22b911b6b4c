#include "core/preferences.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/projectconfigelementfiltermodel.h"
#include "model/projectconfigelementgroupmodel.h"
#include "model/projectdelaymodel.h"
#include "model/projecteventfiltermodel.h"
#include "model/projecteventfiltertypemodel.h"
#include "model/projecteventmodel.h"
#include "model/projectmanager.h"
#include "model/projectmaskmodel.h"
#include "model/projectmoviemodel.h"
#include "model/projectprogrammodel.h"
#include "model/projectscenemodel.h"
#include "model/projectsequencemodel.h"
#include "model/projectstatuslistmodel.h"
#include "model/projectzonemodel.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>

class TestProjectListModels : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Project> m_project;
    QList<QSharedPointer<ProjectScene>> m_abcde;

    QString order() const
    {
        QString text;
        for (const auto& scene : m_project->sceneModel()->scenes())
            text += scene->getName();
        return text;
    }

    std::unique_ptr<NvMimeData> dragOf(const QList<QSharedPointer<ProjectScene>>& scenes)
    {
        auto mime = std::make_unique<NvMimeData>();
        mime->setScenes(scenes);
        return mime;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QList<QPersistentModelIndex>>();
        qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    }

    void init()
    {
        m_project = std::make_unique<Project>(QStringLiteral("NV515"));
        m_abcde.clear();
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            QSharedPointer<ProjectScene> scene(new ProjectScene);
            scene->setName(QLatin1String(name));
            m_project->addProjectScene(scene);
            m_abcde.append(scene);
        }
        UndoStack::getUndoStack()->clear();
        ProjectManager::getInstance()->setCurrentProject(m_project.get());
    }

    void cleanup()
    {
        ProjectManager::getInstance()->setCurrentProject(nullptr);
        UndoStack::getUndoStack()->clear();
        m_project.reset();
    }

    void drop_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        QTest::newRow("top") << 0 << "BDACE";
        QTest::newRow("row 1") << 1 << "ABDCE";
        QTest::newRow("row 3") << 3 << "ACBDE";
        QTest::newRow("row 4") << 4 << "ACBDE";
        QTest::newRow("past the end") << 5 << "ACEBD";
        QTest::newRow("no row") << -1 << "ACEBD";
    }

    // Dragged D then B: the present order of the dragged rows counts, not the drag's.
    void drop()
    {
        QFETCH(int, row);
        QFETCH(QString, expected);
        QSignalSpy layout(m_project->sceneModel(), &QAbstractItemModel::layoutChanged);
        const auto mime = dragOf({m_abcde[3], m_abcde[1]});
        QVERIFY(m_project->sceneModel()->dropMimeData(mime.get(), Qt::MoveAction, row, 0, QModelIndex()));
        QCOMPARE(order(), expected);
        QCOMPARE(layout.count(), 1);
        QUndoStack* stack = UndoStack::getUndoStack();
        QCOMPARE(stack->count(), 1);
        stack->undo();
        QCOMPARE(order(), QStringLiteral("ABCDE"));
        stack->redo();
        QCOMPARE(order(), expected);
    }

    void copyDropIsRefused()
    {
        const auto mime = dragOf({m_abcde[3]});
        QVERIFY(!m_project->sceneModel()->dropMimeData(mime.get(), Qt::CopyAction, 0, 0, QModelIndex()));
        QCOMPARE(order(), QStringLiteral("ABCDE"));
        QCOMPARE(UndoStack::getUndoStack()->count(), 0);
    }

    void foreignDropKeepsOrder()
    {
        Project other(QStringLiteral("NV515"));
        QSharedPointer<ProjectScene> stranger(new ProjectScene);
        other.addProjectScene(stranger);
        const auto mime = dragOf({stranger});
        QVERIFY(m_project->sceneModel()->dropMimeData(mime.get(), Qt::MoveAction, 0, 0, QModelIndex()));
        QCOMPARE(order(), QStringLiteral("ABCDE"));
        QCOMPARE(UndoStack::getUndoStack()->count(), 1);
    }

    void commandOutlivesProject()
    {
        const auto mime = dragOf({m_abcde[4]});
        QVERIFY(m_project->sceneModel()->dropMimeData(mime.get(), Qt::MoveAction, 0, 0, QModelIndex()));
        ProjectManager::getInstance()->setCurrentProject(nullptr);
        m_project.reset();
        UndoStack::getUndoStack()->undo();
        UndoStack::getUndoStack()->redo();
        // The elements of both orders stay alive with the command.
        QCOMPARE(m_abcde[4]->getName(), QStringLiteral("E"));
    }

    // With the window's limit of 30 the oldest reorder falls off the stack.
    void dropsRespectTheUndoLimit()
    {
        QUndoStack* stack = UndoStack::getUndoStack();
        const int limit = stack->undoLimit();
        stack->setUndoLimit(30);
        for (int i = 0; i < 31; ++i) {
            const auto mime = dragOf({m_abcde[(i + 4) % 5]});
            QVERIFY(m_project->sceneModel()->dropMimeData(mime.get(), Qt::MoveAction, 0, 0, QModelIndex()));
        }
        QCOMPARE(stack->count(), 30);
        while (stack->canUndo())
            stack->undo();
        // The first drop (E to the top) stays done.
        QCOMPARE(order(), QStringLiteral("EABCD"));
        stack->clear();
        stack->setUndoLimit(limit);
    }

    void dropsOfEveryKindAreUndoable()
    {
        auto project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectManager::getInstance()->setCurrentProject(project.get());
        QUndoStack* stack = UndoStack::getUndoStack();
        auto check = [&](QAbstractItemModel* model, auto list, auto setter) {
            const auto before = list();
            QVERIFY(before.size() >= 2);
            NvMimeData mime;
            setter(mime, decltype(before){before.last()});
            QVERIFY(model->dropMimeData(&mime, Qt::MoveAction, 0, 0, QModelIndex()));
            QCOMPARE(list().first(), before.last());
            stack->undo();
            QCOMPARE(list(), before);
        };
        Project* p = project.get();
        check(p->maskModel(), [p] { return p->maskModel()->masks(); }, [](NvMimeData& m, auto l) { m.setMasks(l); });
        check(p->programModel(), [p] { return p->programModel()->programs(); },
              [](NvMimeData& m, auto l) { m.setPrograms(l); });
        check(p->sequenceModel(), [p] { return p->sequenceModel()->sequences(); },
              [](NvMimeData& m, auto l) { m.setSequences(l); });
        check(p->delayModel(), [p] { return p->delayModel()->delays(); }, [](NvMimeData& m, auto l) { m.setDelays(l); });
        check(p->eventModel(), [p] { return p->eventModel()->events(); }, [](NvMimeData& m, auto l) { m.setEvents(l); });
        check(p->statusModel(), [p] { return p->statusModel()->statuses(); },
              [](NvMimeData& m, auto l) { m.setStatuses(l); });
        check(p->zoneModel(), [p] { return p->zoneModel()->zones(); }, [](NvMimeData& m, auto l) { m.setZones(l); });
        check(p->configElementGroupModel(), [p] { return p->configElementGroupModel()->groups(); },
              [](NvMimeData& m, auto l) { m.setConfigElementGroups(l); });
        ProjectManager::getInstance()->setCurrentProject(nullptr);
        stack->clear();
    }

    // A view finishing a move drag removes the dragged rows from its model; zones must
    // stay in the project all the same.
    void zoneDropNeverRemovesRows()
    {
        auto project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectZoneModel* zones = project->zoneModel();
        const auto before = zones->zones();
        NvMimeData mime;
        mime.setZones({before.first()});
        QVERIFY(zones->dropMimeData(&mime, Qt::MoveAction, -1, 0, QModelIndex()));
        QVERIFY(!zones->removeRows(0, 1));
        QCOMPARE(zones->rowCount(), before.size());
        QCOMPARE(zones->zones().last(), before.first());
        UndoStack::getUndoStack()->clear();
    }

    void modelsPassTester()
    {
        auto project = ProjectFixture::build(QStringLiteral("NV296"));
        ProjectManager::getInstance()->setCurrentProject(project.get());
        project->getTpConfigModel()->addConfig(QSharedPointer<TpConfig>(new TpConfig));
        project->setActiveConfigElement(project->getProjectSceneAt(1));
        const QList<QAbstractItemModel*> models{project->sceneModel(),    project->maskModel(),
                                                project->programModel(),  project->movieModel(),
                                                project->sequenceModel(), project->delayModel(),
                                                project->eventModel(),    project->zoneModel(),
                                                project->statusModel(),   project->configElementGroupModel(),
                                                project->getTpConfigModel()};
        ProjectConfigElementFilterModel sceneFilter;
        sceneFilter.setSourceModel(project->sceneModel());
        ProjectEventFilterModel eventFilter;
        eventFilter.setSourceModel(project->eventModel());
        ProjectEventFilterTypeModel eventTypes;
        for (QAbstractItemModel* model : models + QList<QAbstractItemModel*>{&sceneFilter, &eventFilter, &eventTypes}) {
            QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            if (QTest::currentTestFailed())
                QFAIL(model->metaObject()->className());
        }
        // Changes under a tester.
        QAbstractItemModelTester tester(project->sceneModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        project->removeProjectSceneAt(0);
        project->insertProjectScene(2, QSharedPointer<ProjectScene>(new ProjectScene));
        project->getProjectSceneAt(2)->setName(QStringLiteral("renamed"));
        ProjectManager::getInstance()->setCurrentProject(nullptr);
    }

    void rolesOfTheFamily()
    {
        auto project = ProjectFixture::build(QStringLiteral("NV515"));
        Project* p = project.get();
        ProjectManager::getInstance()->setCurrentProject(p);
        p->setActiveConfigElement(p->getProjectSequenceAt(1));
        const QModelIndex seq1 = p->sequenceModel()->index(1);
        QCOMPARE(p->sequenceModel()->data(seq1, ProjectConfigElementListModel::IsCurrentRole), QVariant(true));
        QCOMPARE(p->sequenceModel()->data(p->sequenceModel()->index(0), ProjectConfigElementListModel::IsCurrentRole),
                 QVariant(false));
        QCOMPARE(p->sequenceModel()->data(seq1, ProjectConfigElementListModel::SharedPointerRole)
                     .value<QSharedPointer<ProjectSequence>>(),
                 p->getProjectSequenceAt(1));
        p->setActiveConfigElement(p->getProjectSceneProgramGroupAt(0));
        const QModelIndex group0 = p->configElementGroupModel()->index(0);
        QVERIFY(!p->configElementGroupModel()->data(group0, ProjectConfigElementListModel::IsCurrentRole).isValid());
        QVERIFY(!p->configElementGroupModel()->data(group0, ProjectConfigElementListModel::SharedPointerRole).isValid());
        QCOMPARE(p->delayModel()->supportedDragActions(), Qt::CopyAction);
        QCOMPARE(p->sequenceModel()->supportedDragActions(), Qt::CopyAction | Qt::MoveAction);
        QCOMPARE(p->configElementGroupModel()->supportedDragActions(), Qt::CopyAction | Qt::MoveAction);
        // Scenes: current from their own project, edited from its selection.
        QVariant selection = QVariant::fromValue(
            QList<QSharedPointer<ProjectScene>>{p->getProjectSceneAt(0), p->getProjectSceneAt(2)});
        p->setSelectedConfigElements(selection);
        ProjectManager::getInstance()->setCurrentProject(nullptr);
        ProjectSceneModel* scenes = p->sceneModel();
        QCOMPARE(scenes->data(scenes->index(2), ProjectConfigElementListModel::IsCurrentRole), QVariant(true));
        QCOMPARE(scenes->data(scenes->index(0), ProjectConfigElementListModel::IsEditedRole), QVariant(true));
        QCOMPARE(scenes->data(scenes->index(1), ProjectConfigElementListModel::IsEditedRole), QVariant(false));
        // Programs ask the current project, which is gone.
        QVERIFY(!p->programModel()->data(p->programModel()->index(0), ProjectConfigElementListModel::IsCurrentRole)
                     .isValid());
        QVERIFY(!scenes->data(scenes->index(0), ProjectConfigElementListModel::PointerRole).isValid());
        QVERIFY(!scenes->data(scenes->index(scenes->rowCount()), Qt::DisplayRole).isValid());
        QVERIFY(!scenes->at(scenes->rowCount()));
    }

    void selectionChangeRefreshesEveryModel()
    {
        QSignalSpy scenes(m_project->sceneModel(), &QAbstractItemModel::dataChanged);
        QSignalSpy zones(m_project->zoneModel(), &QAbstractItemModel::dataChanged);
        m_project->addProjectZone(QSharedPointer<ProjectZone>(new ProjectZone));
        m_project->setActiveConfigElement(m_abcde[2]);
        QCOMPARE(scenes.count(), 2); // active element, then selection
        const auto roles = scenes.first().at(2).value<QVector<int>>();
        QVERIFY(roles.contains(ProjectConfigElementListModel::IsCurrentRole));
        QVERIFY(roles.contains(ProjectConfigElementListModel::IsEditedRole));
        QCOMPARE(scenes.first().at(1).toModelIndex().row(), 4);
        // The zone list names only the current mark for the active change.
        QCOMPARE(zones.first().at(2).value<QVector<int>>(), QVector<int>{ProjectConfigElementListModel::IsCurrentRole});
    }

    void renameRefreshesOneRow()
    {
        QSignalSpy spy(m_project->sceneModel(), &QAbstractItemModel::dataChanged);
        m_abcde[3]->setName(QStringLiteral("D2"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toModelIndex().row(), 3);
        QCOMPARE(spy.first().at(1).toModelIndex().row(), 3);
        QCOMPARE(spy.first().at(2).value<QVector<int>>(), (QVector<int>{Qt::DisplayRole, Qt::EditRole}));
        m_abcde[3]->setDescription(QStringLiteral("about D"));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(2).value<QVector<int>>(), QVector<int>{Qt::ToolTipRole});
        // A removed scene no longer reaches the model.
        const QSharedPointer<ProjectScene> kept = m_abcde[3];
        m_project->removeProjectSceneAt(3);
        spy.clear();
        kept->setName(QStringLiteral("gone"));
        QCOMPARE(spy.count(), 0);
    }

    void removalOutsideRowsChangesNothing()
    {
        ProjectSceneModel* scenes = m_project->sceneModel();
        QSignalSpy removed(scenes, &QAbstractItemModel::rowsRemoved);
        scenes->removeSceneAt(-1);
        scenes->removeSceneAt(scenes->rowCount());
        QSharedPointer<ProjectScene> stranger(new ProjectScene);
        scenes->removeScene(stranger, nullptr);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(scenes->rowCount(), 5);
        QCOMPARE(scenes->sceneIndex(stranger), -1);
        QCOMPARE(scenes->sceneIndexes({m_abcde[2], stranger}), (QModelIndexList{scenes->index(2), QModelIndex()}));
        QVERIFY(!scenes->contains(QStringLiteral("a")));
        QVERIFY(!scenes->contains(QStringLiteral(" A")));
        QVERIFY(scenes->contains(QStringLiteral("A")));
    }

    void reorderOfAnotherLengthIsIgnored()
    {
        QSignalSpy layout(m_project->sceneModel(), &QAbstractItemModel::layoutChanged);
        m_project->sceneModel()->reorderScenes({m_abcde[1], m_abcde[0]});
        QCOMPARE(layout.count(), 0);
        QCOMPARE(order(), QStringLiteral("ABCDE"));
    }

    void mimeDataCarriesPointers()
    {
        ProjectSceneModel* scenes = m_project->sceneModel();
        std::unique_ptr<QMimeData> mime(scenes->mimeData({scenes->index(3), scenes->index(0)}));
        auto* data = qobject_cast<NvMimeData*>(mime.get());
        QVERIFY(data);
        QCOMPARE(data->getScenes(), (QList<QSharedPointer<ProjectScene>>{m_abcde[3], m_abcde[0]}));
        QCOMPARE(scenes->mimeTypes(), QStringList{QStringLiteral("QList<QSharedPointer<ProjectScene>>")});
        // The announced payload is the count, big-endian 32-bit.
        QCOMPARE(data->data(NvMimeData::m_sceneMimeType), QByteArray::fromHex("00000002"));
        QVERIFY(data->getMasks().isEmpty());
        QVERIFY(!scenes->canDropMimeData(data, Qt::MoveAction, 0, 0, QModelIndex()));
    }

    void removedShowLosesItsProject()
    {
        QSharedPointer<ProjectMovie> movie(new ProjectMovie(QStringLiteral("NV515"), false));
        m_project->addProjectMovie(movie);
        QCOMPARE(movie->project(), m_project.get());
        m_project->removeProjectMovieAt(0);
        QCOMPARE(movie->project(), nullptr);
    }

    void filter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{"Stage left", "Stage", "Bar", "stage right"};
        QTest::newRow("empty") << "" << false << all;
        QTest::newRow("inner part") << "tag" << false << QStringList{"Stage left", "Stage", "stage right"};
        QTest::newRow("case counts") << "Stage" << false << QStringList{"Stage left", "Stage"};
        QTest::newRow("exact") << "Stage" << true << QStringList{"Stage"};
        QTest::newRow("regexp") << "^B" << false << QStringList{"Bar"};
    }

    void filter()
    {
        QFETCH(QString, text);
        QFETCH(bool, exact);
        QFETCH(QStringList, shown);
        Project project(QStringLiteral("NV515"));
        for (const char* name : {"Stage left", "Stage", "Bar", "stage right"}) {
            QSharedPointer<ProjectMask> mask(new ProjectMask);
            mask->setName(QLatin1String(name));
            project.addProjectMask(mask);
        }
        Preferences* preferences = Preferences::getInstance();
        preferences->setNamedEntityFilter(Qt::CaseSensitive, QRegExp::RegExp, false);
        ProjectConfigElementFilterModel proxy;
        proxy.setSourceModel(project.maskModel());
        QSignalSpy textChanged(&proxy, &ProjectConfigElementFilterModel::filterTextChanged);
        proxy.setFilterText(text);
        proxy.setFilterText(text);
        QCOMPARE(textChanged.count(), text.isEmpty() ? 0 : 1);
        // The preferences re-filter an open list at once.
        preferences->setNamedEntityFilter(Qt::CaseSensitive, QRegExp::RegExp, exact);
        QStringList names;
        for (int row = 0; row < proxy.rowCount(); ++row)
            names << proxy.index(row, 0).data().toString();
        QCOMPARE(names, shown);
        const QModelIndexList source = proxy.mapIndexListToSource({proxy.index(0, 0)});
        QCOMPARE(proxy.mapIndexListFromSource(source), QModelIndexList{proxy.index(0, 0)});
        preferences->setNamedEntityFilter(Qt::CaseSensitive, QRegExp::RegExp, false);
    }

    void zoneModelEditsAndMarks()
    {
        auto project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectZoneModel* zones = project->zoneModel();
        const QModelIndex first = zones->index(0);
        QSignalSpy changed(zones, &QAbstractItemModel::dataChanged);
        QVERIFY(!zones->setData(first, QStringLiteral("Zone 1"), Qt::DisplayRole));
        QCOMPARE(changed.count(), 0);
        QVERIFY(zones->setData(first, QString(), Qt::DisplayRole));
        QCOMPARE(project->getProjectZoneAt(0)->getName(), QString());
        QVERIFY(zones->setData(first, QStringLiteral("other"), Qt::EditRole));
        QCOMPARE(project->getProjectZoneAt(0)->getName(), QString());
        QCOMPARE(changed.last().at(2).value<QVector<int>>(), QVector<int>{Qt::EditRole});
        QVERIFY(!zones->data(first, Qt::ToolTipRole).isValid());
        QCOMPARE(zones->rowCount(first), 0);
        QCOMPARE(project->statusModel()->rowCount(project->statusModel()->index(0)), 0);

        QVERIFY(!zones->data(first, Qt::ForegroundRole).isValid()); // no current project
        ProjectManager::getInstance()->setCurrentProject(project.get());
        project->setActiveConfigElement(project->getProjectZoneAt(1));
        QCOMPARE(zones->data(zones->index(1), Qt::ForegroundRole).value<QColor>(), QColor(65, 169, 76));
        QVERIFY(!zones->data(first, Qt::ForegroundRole).isValid());
        QCOMPARE(zones->data(zones->index(1), ProjectConfigElementListModel::IsCurrentRole), QVariant(true));
        QCOMPARE(zones->data(zones->index(1), ProjectConfigElementListModel::PointerRole)
                     .value<QSharedPointer<ProjectZone>>(),
                 project->getProjectZoneAt(1));
        ProjectManager::getInstance()->setCurrentProject(nullptr);

        ProjectZoneModel empty;
        QVERIFY(empty.insertRows(0, 2));
        QCOMPARE(empty.rowCount(), 2);
        QVERIFY(empty.at(1) && !empty.at(1)->project());
    }

    void tpConfigList()
    {
        Project project(QStringLiteral("NV515"));
        TouchpanelConfigListModel* configs = project.getTpConfigModel();
        QSignalSpy count(&project, &Project::touchpanelConfigCountChanged);
        QSharedPointer<TpConfig> config(new TpConfig);
        config->setName(QStringLiteral("Lobby"));
        configs->addConfig(config);
        QCOMPARE(count.count(), 1);
        QVERIFY(project.hasTouchPanelConfig());
        QCOMPARE(project.getTpConfigIndex(config), 0);
        configs->removeConfig(QSharedPointer<TpConfig>(new TpConfig));
        QCOMPARE(count.count(), 1);
        const QModelIndex row = configs->index(0);
        QVERIFY(configs->setData(row, QStringLiteral("Hall"), Qt::EditRole));
        QVERIFY(!configs->setData(row, QStringLiteral("Hall"), Qt::EditRole));
        QCOMPARE(config->getName(), QStringLiteral("Hall"));
        QCOMPARE(configs->data(row, TouchpanelConfigListModel::ConfigPtrRole).value<TpConfig*>(), config.data());
        QCOMPARE(configs->configurationNames(), QStringList{QStringLiteral("Hall")});
        QCOMPARE(configs->roleNames().size(), 3);
        configs->removeConfig(config);
        QCOMPARE(count.count(), 2);
        QVERIFY(!project.hasTouchPanelConfig());
    }
};

NV_TEST_MAIN(TestProjectListModels)
#include "tst_projectlistmodels.moc"
