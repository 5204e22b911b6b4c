#include "support/testenv.h"

#include "model/nvmimedata.h"
#include "editing/planelementcommands.h"
#include "editing/setslavedriverscommand.h"
#include "lists/projectelementsandgroupstreewidget.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/project.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using ElementList = QList<QSharedPointer<ProjectElement>>;
using GroupPtr = QSharedPointer<ProjectElementGroup>;

namespace {

// The tree as text: "G1(E2,E3)" for a group row, "E1" for an element row (its name).
QStringList shape(const QTreeWidget& tree)
{
    const auto name = [](const QTreeWidgetItem* item) { return item->text(0).section(QLatin1Char(' '), 0, 0); };
    QStringList result;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree.topLevelItem(i);
        QString text = name(item);
        if (item->text(0).startsWith(QLatin1Char('G'))) {
            QStringList children;
            for (int c = 0; c < item->childCount(); ++c)
                children << name(item->child(c));
            text += QLatin1Char('(') + children.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        result << text;
    }
    return result;
}

// Fixtures E1 to E<count> (plan elements of the shared fixture, renamed) in groups as
// the layout says: "G1:2,3;G2:5" puts E2 and E3 in G1 and E5 in G2.
std::unique_ptr<Project> treeProject(int count, const QString& layout)
{
    ProjectFixture::Options options;
    options.fixtures = count;
    std::unique_ptr<Project> project = ProjectFixture::build(options);
    for (int i = 0; i < count; ++i)
        project->getProjectElementAt(i)->setName(QStringLiteral("E%1").arg(i + 1));
    for (const QString& part : layout.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        auto group = GroupPtr::create();
        group->setName(part.section(QLatin1Char(':'), 0, 0));
        project->addProjectElementGroup(group);
        ElementList members;
        for (const QString& number : part.section(QLatin1Char(':'), 1).split(QLatin1Char(',')))
            members << project->getProjectElementAt(number.toInt() - 1);
        project->addProjectElementsToGroup(members, group);
    }
    return project;
}

QSharedPointer<ProjectElement> newElement(Project& project, const QString& name)
{
    auto element = QSharedPointer<ProjectElement>::create(nullptr);
    element->setFixture(*project.getProjectElementAt(0)->getFixture());
    element->setName(name);
    return element;
}

void sendDrop(QTreeWidget& tree, QMimeData* data, const QPoint& point)
{
    QDragEnterEvent enter(point, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &enter);
    QDragMoveEvent move(point, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &move);
    QDropEvent drop(point, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &drop);
}

} // namespace

class TestElementsTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<ElementList>();
        qRegisterMetaType<GroupPtr>();
        qRegisterMetaType<QList<QSharedPointer<ChannelItem>>>();
    }

    void groupsFirstThenUngroupedElements()
    {
        std::unique_ptr<Project> project = treeProject(5, QStringLiteral("G1:2,3;G2:5"));
        ProjectElementsAndGroupsTreeWidget tree;
        tree.setProject(project.get());
        QCOMPARE(shape(tree), (QStringList{"G1(E2,E3)", "G2(E5)", "E1", "E4"}));
        const QSharedPointer<ProjectElement> e1 = project->getProjectElementAt(0);
        QTreeWidgetItem* row = tree.itemOf(e1);
        QCOMPARE(row->childCount(), e1->getChannelCount());
        QCOMPARE(row->text(0), QStringLiteral("E1 ") + e1->getAddressingInfo(project.get()));
        QCOMPARE(row->child(0)->text(0), QStringLiteral("CH 1: %1, %2")
                                             .arg(e1->getChannelAt(0)->getAddressingInfo(project.get()),
                                                  e1->getChannelAt(0)->getTypeString()));
        QCOMPARE(row->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
        tree.setAddressMode(true);
        QCOMPARE(row->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless);

        // Setting the same project again makes no second set of rows.
        tree.setProject(project.get());
        QCOMPARE(shape(tree), (QStringList{"G1(E2,E3)", "G2(E5)", "E1", "E4"}));
        project->getProjectElementAt(0)->setName(QStringLiteral("E1x"));
        QCOMPARE(tree.itemOf(e1)->text(0).section(QLatin1Char(' '), 0, 0), QStringLiteral("E1x"));
    }

    void placementFollowsTheProject()
    {
        std::unique_ptr<Project> project = treeProject(5, QStringLiteral("G1:2,3;G2:5"));
        ProjectElementsAndGroupsTreeWidget tree;
        tree.setProject(project.get());

        // At index 0: at the end of the top level.
        project->insertProjectElement(0, newElement(*project, QStringLiteral("A")));
        QCOMPARE(shape(tree), (QStringList{"G1(E2,E3)", "G2(E5)", "E1", "E4", "A"}));

        // Three at once at the end: after the last ungrouped row, in order.
        project->addProjectElements({newElement(*project, QStringLiteral("B")), newElement(*project, QStringLiteral("C")),
                                     newElement(*project, QStringLiteral("D"))});
        QCOMPARE(shape(tree), (QStringList{"G1(E2,E3)", "G2(E5)", "E1", "E4", "B", "C", "D", "A"}));

        // Removing G1 puts E2 and E3 back at their places among the ungrouped rows.
        project->removeProjectElementGroupAt(0);
        QCOMPARE(shape(tree), (QStringList{"G2(E5)", "E1", "E2", "E3", "E4", "B", "C", "D", "A"}));

        project->removeProjectElementAt(2);
        QCOMPARE(shape(tree), (QStringList{"G2(E5)", "E1", "E3", "E4", "B", "C", "D", "A"}));
    }

    void onlyGroupedBeforeGoesToTheEnd()
    {
        std::unique_ptr<Project> project = treeProject(3, QStringLiteral("G1:1,2"));
        ProjectElementsAndGroupsTreeWidget tree;
        tree.setProject(project.get());
        project->insertProjectElement(2, newElement(*project, QStringLiteral("N")));
        QCOMPARE(shape(tree), (QStringList{"G1(E1,E2)", "E3", "N"}));
    }

    void groupCommandMovesRowsAndUndoPutsThemBack()
    {
        std::unique_ptr<Project> project = treeProject(5, QStringLiteral("G1:2,3;G2:5"));
        ProjectElementsAndGroupsTreeWidget tree;
        tree.setProject(project.get());
        QUndoStack stack;
        stack.push(new AddProjectElementsToGroupCommand(project.get(), {project->getProjectElementAt(3)},
                                                        project->getProjectElementGroupAt(0), 1));
        QCOMPARE(shape(tree), (QStringList{"G1(E2,E4,E3)", "G2(E5)", "E1"}));
        stack.undo();
        QCOMPARE(shape(tree), (QStringList{"G1(E2,E3)", "G2(E5)", "E1", "E4"}));
        // From one group into another and back.
        stack.push(new AddProjectElementsToGroupCommand(project.get(), {project->getProjectElementAt(4)},
                                                        project->getProjectElementGroupAt(0), -1));
        QCOMPARE(shape(tree), (QStringList{"G1(E2,E3,E5)", "G2()", "E1", "E4"}));
        stack.undo();
        QCOMPARE(shape(tree), (QStringList{"G1(E2,E3)", "G2(E5)", "E1", "E4"}));
    }

    void selectionSignals()
    {
        std::unique_ptr<Project> project = treeProject(5, QStringLiteral("G1:2,3;G2:5"));
        ProjectElementsAndGroupsTreeWidget tree;
        tree.setProject(project.get());
        QSignalSpy elements(&tree, &ProjectElementsAndGroupsTreeWidget::elementSelectionChanged);
        QSignalSpy groups(&tree, &ProjectElementsAndGroupsTreeWidget::activeProjectElementGroupChanged);
        QSignalSpy channels(&tree, &ProjectElementsAndGroupsTreeWidget::channelSelectionChanged);

        const GroupPtr g1 = project->getProjectElementGroupAt(0);
        tree.itemOf(project->getProjectElementAt(1))->setSelected(true);
        tree.itemOf(g1)->setSelected(true);
        const ElementList expected{project->getProjectElementAt(1), project->getProjectElementAt(2)};
        QCOMPARE(elements.last().at(0).value<ElementList>(), expected);
        QCOMPARE(tree.selectedElements(), expected);
        QCOMPARE(groups.last().at(0).value<GroupPtr>(), g1);
        QCOMPARE(tree.selectedGroups(), QList<GroupPtr>{g1});
        QCOMPARE(channels.count(), 0);

        // Address mode: channel rows report channels, not elements.
        tree.clearSelection();
        tree.setAddressMode(true);
        elements.clear();
        QTreeWidgetItem* e2 = tree.itemOf(project->getProjectElementAt(1));
        e2->child(0)->setSelected(true);
        e2->child(1)->setSelected(true);
        QCOMPARE(channels.last().at(0).value<QList<QSharedPointer<ChannelItem>>>(),
                 (QList<QSharedPointer<ChannelItem>>{project->getProjectElementAt(1)->getChannelAt(0),
                                                     project->getProjectElementAt(1)->getChannelAt(1)}));
        QCOMPARE(elements.count(), 0);
    }

    void selectionFromOutsideWaitsUntilShown()
    {
        std::unique_ptr<Project> project = treeProject(5, QStringLiteral("G1:2,3"));
        ProjectElementsAndGroupsTreeWidget tree;
        tree.setProject(project.get());
        QSignalSpy elements(&tree, &ProjectElementsAndGroupsTreeWidget::elementSelectionChanged);
        tree.slotElementSelectionChanged({project->getProjectElementAt(0), project->getProjectElementAt(4)});
        QVERIFY(tree.selectedItems().isEmpty());
        project->removeProjectElementAt(4);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QCOMPARE(tree.selectedItems(), QList<QTreeWidgetItem*>{tree.itemOf(project->getProjectElementAt(0))});
        QCOMPARE(elements.count(), 0);

        tree.slotChannelSelectionChanged({project->getProjectElementAt(3)->getChannelAt(0)});
        QVERIFY(tree.itemOf(project->getProjectElementAt(3)->getChannelAt(0))->isSelected());
        QVERIFY(tree.itemOf(project->getProjectElementAt(3))->isSelected());
        QCOMPARE(elements.count(), 0);
    }

    void dragFormats()
    {
        ProjectFixture::Options options;
        options.fixtures = 3;
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        ProjectElementsAndGroupsTreeWidget tree;
        tree.setProject(project.get());
        const QSharedPointer<ProjectElement> element = project->getProjectElementAt(2);
        QTreeWidgetItem* channel = tree.itemOf(element->getChannelAt(1));

        channel->setSelected(true);
        std::unique_ptr<NvMimeData> data(tree.createDragData());
        QCOMPARE(data->getVariant(NvMimeData::m_channelItemMimeType).value<QList<QSharedPointer<ChannelItem>>>(),
                 QList<QSharedPointer<ChannelItem>>{element->getChannelAt(1)});
        QCOMPARE(data->getVariant(NvMimeData::m_elementsToSplit).value<ElementList>(), ElementList{element});
        QVERIFY(!data->hasFormat(NvMimeData::m_elementMimeType));

        tree.itemOf(element)->setSelected(true);
        data.reset(tree.createDragData());
        QCOMPARE(data->getVariant(NvMimeData::m_elementMimeType).value<ElementList>(), ElementList{element});
        QVERIFY(!data->hasFormat(NvMimeData::m_elementsToSplit));

        // An element already split is not split again.
        tree.itemOf(element)->setSelected(false);
        element->setSplitted(true);
        data.reset(tree.createDragData());
        QVERIFY(!data->hasFormat(NvMimeData::m_elementsToSplit));
    }

    void dropOntoAGroupRow()
    {
        std::unique_ptr<Project> project = treeProject(5, QStringLiteral("G1:2,3;G2:5"));
        ProjectElementsAndGroupsTreeWidget tree;
        QUndoStack stack;
        tree.setUndoStack(&stack);
        tree.setProject(project.get());
        tree.resize(300, 400);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        const QStringList before = ProjectSnapshot::take(*project);
        const GroupPtr g2 = project->getProjectElementGroupAt(1);

        // Dragged from elsewhere: the tree's own selection stays where it is.
        tree.itemOf(project->getProjectElementAt(0))->setSelected(true);
        NvMimeData foreign;
        foreign.setVariant(NvMimeData::m_elementMimeType, QVariant::fromValue(ElementList{project->getProjectElementAt(3)}));
        sendDrop(tree, &foreign, tree.visualItemRect(tree.itemOf(g2)).center());
        QCOMPARE(stack.count(), 0);

        // Read-only: nothing.
        std::unique_ptr<NvMimeData> own(tree.createDragData());
        tree.setReadOnlyMode(true);
        sendDrop(tree, own.get(), tree.visualItemRect(tree.itemOf(g2)).center());
        QCOMPARE(stack.count(), 0);
        tree.setReadOnlyMode(false);

        // A group among the selection: nothing.
        tree.itemOf(project->getProjectElementGroupAt(0))->setSelected(true);
        own.reset(tree.createDragData());
        sendDrop(tree, own.get(), tree.visualItemRect(tree.itemOf(g2)).center());
        QCOMPARE(stack.count(), 0);

        // E1 and E4 onto G2: one undo step.
        tree.clearSelection();
        tree.itemOf(project->getProjectElementAt(0))->setSelected(true);
        tree.itemOf(project->getProjectElementAt(3))->setSelected(true);
        own.reset(tree.createDragData());
        sendDrop(tree, own.get(), tree.visualItemRect(tree.itemOf(g2)).center());
        QCOMPARE(stack.count(), 1);
        QCOMPARE(shape(tree), (QStringList{"G1(E2,E3)", "G2(E5,E1,E4)"}));
        stack.undo();
        // Undone last first, each row placed by the rule as it comes back.
        QCOMPARE(shape(tree), (QStringList{"G1(E2,E3)", "G2(E5)", "E4", "E1"}));
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    void toolTipsAndUnaddressedElements()
    {
        std::unique_ptr<Project> project = treeProject(6, QString());
        ProjectFixture::addElementGroups(*project);
        ProjectElementsAndGroupsTreeWidget tree;
        tree.setProject(project.get());
        const GroupPtr front = project->getProjectElementGroupAt(0);
        const GroupPtr truss = project->getProjectElementGroupAt(1);
        QCOMPARE(tree.itemOf(front)->toolTip(0), QStringLiteral("the first two"));
        front->setDescription(QString());
        QCOMPARE(tree.itemOf(front)->toolTip(0), QString());
        truss->setDescription(QStringLiteral("over the stage"));
        truss->setDescription(QString());
        QCOMPARE(tree.itemOf(truss)->toolTip(0), truss->getFixture().getInfoString());

        const QSharedPointer<ProjectElement> loose = newElement(*project, QStringLiteral("Loose"));
        project->addProjectElement(loose);
        QCOMPARE(tree.itemOf(loose)->text(0), QStringLiteral("Loose [N/A]"));
        QCOMPARE(tree.itemOf(loose)->toolTip(0), loose->getFixture()->getInfoString());
        loose->setAddressing(0, 500);
        QVERIFY(!tree.itemOf(loose)->text(0).endsWith(QStringLiteral("[N/A]")));
    }

    // A fixture split over lines and controllers, every channel patched, shows the
    // addresses it has on each, in the split colour, and follows a channel moved.
    void splitOverLinesShowsItsAddresses()
    {
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.slaves = 1;
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        const QSharedPointer<ProjectElement> box = ProjectFixture::addSplitMediaPlayer(
            *project, QStringLiteral("Media box"), {{1, 200}, {1, 201}, {3, 50}, {0, 300}});
        ProjectElementsAndGroupsTreeWidget tree;
        tree.setProject(project.get());
        QCOMPARE(tree.itemOf(box)->text(0), QStringLiteral("Media box [M l2: 201..202, S1 l2: 51, M l1: 301]"));
        QCOMPARE(tree.itemOf(box)->foreground(0).color(), QColor(Qt::darkYellow));

        box->getChannelAt(2)->setAddress(60);
        QCOMPARE(tree.itemOf(box)->text(0), QStringLiteral("Media box [M l2: 201..202, S1 l2: 61, M l1: 301]"));
        // A channel that loses its place shows as such, the others where they are.
        box->getChannelAt(2)->invalidateAddress();
        QCOMPARE(tree.itemOf(box)->text(0), QStringLiteral("Media box [M l2: 201..202, N/A, M l1: 301]"));
        QVERIFY(tree.itemOf(box)->foreground(0).color() != QColor(Qt::darkYellow));
        for (int i = 0; i < box->getChannelCount(); ++i)
            box->getChannelAt(i)->invalidateAddress();
        QCOMPARE(tree.itemOf(box)->text(0), QStringLiteral("Media box [N/A]"));
    }

    // A fixture split over the master and a slave, the slave removed: the row shows what
    // stays patched on the master and the channel that lost its place; undo shows it whole.
    void splitFixtureOfARemovedSlaveShowsWhatStaysPatched()
    {
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.slaves = 1;
        options.universes = 4;
        options.fixtures = 4;
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        const QSharedPointer<ProjectElement> box = ProjectFixture::addSplitMediaPlayer(
            *project, QStringLiteral("Media box"), {{0, 300}, {1, 7}, {2, 20}, {0, 301}});
        ProjectElementsAndGroupsTreeWidget tree;
        tree.setProject(project.get());
        QCOMPARE(tree.itemOf(box)->text(0), QStringLiteral("Media box [M l1: 301..302, M l2: 8, S1 l1: 21]"));
        QUndoStack stack;
        stack.push(new SetSlaveDriversCommand(project.get(), {}));
        QCOMPARE(tree.itemOf(box)->text(0), QStringLiteral("Media box [M l1: 301..302, M l2: 8, N/A]"));
        QVERIFY(tree.itemOf(box)->foreground(0).color() != QColor(Qt::darkYellow));
        stack.undo();
        QCOMPARE(tree.itemOf(box)->text(0), QStringLiteral("Media box [M l1: 301..302, M l2: 8, S1 l1: 21]"));
        QCOMPARE(tree.itemOf(box)->foreground(0).color(), QColor(Qt::darkYellow));
    }

    void releasesWhatItHolds()
    {
        std::unique_ptr<Project> project = treeProject(3, QStringLiteral("G1:1,2"));
        QWeakPointer<ProjectElement> element = project->getProjectElementAt(2).toWeakRef();
        auto tree = std::make_unique<ProjectElementsAndGroupsTreeWidget>();
        tree->setProject(project.get());
        project->removeProjectElementAt(2);
        QVERIFY(element.isNull());
        project.reset();
        QCOMPARE(tree->topLevelItemCount(), 0);
    }
};

NV_TEST_MAIN(TestElementsTree)
#include "tst_elementstree.moc"
