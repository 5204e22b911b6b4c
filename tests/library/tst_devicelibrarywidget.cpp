/*
 * Drives the device library panel the way a user does: toolbar actions are triggered by their
 * visible text, dialogs are filled in by object name, and the results are read from the user
 * library, the pages and the files on disk. An action runs to its end inside trigger(), so prompt
 * answers and dialog callbacks have to be set up before it. The tests share the scripted prompts
 * and the user library file, and init() resets both. User fixtures get into a panel either through
 * that file, written before the panel is built, or through userLibrary() directly.
 */
#include "support/testenv.h"

#include "core/preferences.h"
#include "library/devicelibrarycategorymodel.h"
#include "library/devicelibrarycategorytableview.h"
#include "library/devicelibrarycategoryview.h"
#include "library/devicelibrarywidget.h"
#include "library/fixtureeditdialog.h"
#include "model/hardware/channelzone.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/deviceslibraryreader.h"
#include "plan/plantesthelpers.h"
#include "support/projectsnapshot.h"
#include "support/widgets/modaldriver.h"
#include "support/scriptedprompts.h"
#include "widgets/emptydialog.h"
#include "widgets/multitoolbox.h"
#include "support/testregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QtTest>

#include <memory>

using C = ChannelItem;

namespace {

QString userLibraryPath()
{
    // Taken from the preferences rather than spelled out, so the tests write and remove the same
    // file that the panel uses.
    return Preferences::getInstance()->getUserDeviceLibraryPath();
}

QAction* action(DeviceLibraryWidget& panel, const QString& text)
{
    for (QAction* candidate : panel.toolBar()->actions()) {
        // The text has to match the toolbar's exactly. Callers trigger the result at once, so when
        // an action is renamed the warning below is what names the missing one.
        if (candidate->text() == text)
            return candidate;
    }
    qWarning("no action %s", qPrintable(text));
    return nullptr;
}

// Selects the fixture of the model on the "All" page.
bool selectOnAll(DeviceLibraryWidget& panel, const QString& model)
{
    DeviceLibraryCategoryView* all = panel.allCategoryView();
    for (int row = 0; row < all->rowCount(); ++row) {
        const QModelIndex index = all->listView()->model()->index(row, 0);
        // This is a substring match and the first row wins: "Wheel wash" also matches "Wheel wash
        // - copy". Pass a text that tells the wanted fixture apart from the others on the page.
        if (all->listView()->model()->data(index, Qt::ToolTipRole).toString().contains(QStringLiteral("Model: ") + model)) {
            all->listView()->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
            return true;
        }
    }
    return false;
}

// Keeps the order of the library, so comparing these lists also checks where a fixture was
// inserted.
QStringList models(const DeviceLibrary& library)
{
    QStringList result;
    for (int i = 0; i < library.getFixturesCount(); ++i)
        result << library.getFixtureAt(i)->getModel();
    return result;
}

// Provider, type, shape and the single dimmer channel are fixed, so two fixtures of one model
// differ just in the date and in what a test sets afterwards. The channel is created anew per call
// and not shared between fixtures. Tests that don't care about the date pass a null one.
Fixture userFixture(const QString& model, const QDateTime& modified)
{
    Fixture fixture;
    fixture.setProvider(QStringLiteral("Our shop"));
    fixture.setModel(model);
    fixture.setType(Fixture::Light);
    fixture.setShape(Fixture::Circle);
    fixture.setModificationDate(modified);
    auto channel = QSharedPointer<ChannelItem>::create();
    channel->setType(C::Dimmer);
    fixture.addChannel(channel);
    return fixture;
}

bool writeLibrary(const DeviceLibrary& library, const QString& path)
{
    // Removed first so that an older file cannot pass for the result when saving fails.
    QFile::remove(path);
    DevicesLibraryReader writer;
    return writer.saveDeviceLibrary(&library, path);
}

template <typename T>
T* child(QWidget* parent, const char* name)
{
    // findChild searches the whole widget tree and returns null unless both name and type fit, so
    // the object names used below are a contract with the dialogs.
    return parent->findChild<T*>(QLatin1String(name));
}

} // namespace

class TestDeviceLibraryWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Installed once for the whole run; init() empties the queues between tests.
        m_prompts = ScriptedPrompts::install();
        // Opening a file for writing does not create its folder, so the folder must exist before a
        // test or a panel saves there.
        QDir().mkpath(QFileInfo(userLibraryPath()).absolutePath());
    }

    // Qt Test calls this before each test function and each data row. An answer left over from one
    // test would otherwise be given to the first prompt of the next.
    void init()
    {
        m_prompts->buttons.clear();
        m_prompts->texts.clear();
        m_prompts->fileNames.clear();
        m_prompts->choices.clear();
        m_prompts->asked.clear();
        QFile::remove(userLibraryPath());
    }

    void pagesAndSelection()
    {
        DevicesLibraryReader reader;
        std::unique_ptr<DeviceLibrary> builtIn(reader.readDeviceLibrary(QStringLiteral(":/assets/devicelibrary.dl")));
        QVERIFY(builtIn && builtIn->getFixturesCount() > 0);
        DeviceLibrary user;
        // A fixture that is also in the built-in library. It must be listed twice, not merged,
        // hence the count plus one and the two equal tooltips below.
        user.addFixture(*builtIn->getFixtureAt(0));
        QVERIFY(writeLibrary(user, userLibraryPath()));

        DeviceLibraryWidget panel;
        panel.resize(380, 700);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // At the start the "All" page is the only open one of those checked.
        QVERIFY(panel.toolBox()->isExpanded(panel.allCategoryView()));
        QVERIFY(!panel.toolBox()->isExpanded(panel.noCategoryView()));
        for (DeviceLibraryCategoryView* view : panel.categoryViews())
            QVERIFY(!panel.toolBox()->isExpanded(view));
        QCOMPARE(panel.allCategoryView()->rowCount(), builtIn->getFixturesCount() + 1);
        int copies = 0;
        for (int row = 0; row < panel.allCategoryView()->rowCount(); ++row) {
            const QModelIndex index = panel.allCategoryView()->listView()->model()->index(row, 0);
            if (index.data(Qt::ToolTipRole) == builtIn->getFixtureAt(0)->getInfoString())
                ++copies;
        }
        QCOMPARE(copies, 2);

        // One selection across the pages.
        DeviceLibraryCategoryView* first = panel.categoryViews().first();
        // Selects on a category page first, then on "All". The second selection has to clear the
        // first, so the total stays at one and does not grow to two.
        first->listView()->selectionModel()->select(first->listView()->model()->index(0, 0),
                                                    QItemSelectionModel::ClearAndSelect);
        QCOMPARE(panel.selectedFixtures().size(), 1);
        QVERIFY(selectOnAll(panel, builtIn->getFixtureAt(0)->getModel()));
        QVERIFY(first->selectedFixtures().isEmpty());
        QCOMPARE(panel.selectedFixtures().size(), 1);
    }

    // A fixture dragged from a page and dropped on the plan becomes one element, in one
    // undo step.
    void dragOntoThePlan()
    {
        plantest::Plan plan(plantest::project(2));
        // Taken before the drop, as the state that a single undo must restore.
        const QStringList start = ProjectSnapshot::take(*plan.project);
        DeviceLibraryWidget panel;
        QVERIFY(selectOnAll(panel, QStringLiteral("Dimmer")));
        QListView* list = panel.allCategoryView()->listView();
        const QModelIndexList selected = list->selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), 1);
        // mimeData() hands over a new object, so the test owns it and can destroy it before
        // looking at the element.
        std::unique_ptr<QMimeData> data(list->model()->mimeData(selected));
        QVERIFY(data->hasFormat(QStringLiteral("Fixture*")));

        const QPoint pixel = plan.at(QPointF(4, 7));
        // The events go straight to the viewport, without a QDrag and its own event loop, in the
        // order Qt delivers them: enter, then drop.
        QDragEnterEvent enter(pixel, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plan.viewport(), &enter);
        QVERIFY(enter.isAccepted());
        // The drop asks for the name of the new element while it is being handled, so the answer
        // has to be waiting already.
        m_prompts->texts.enqueue(QStringLiteral("Hall dimmer"));
        QDropEvent drop(pixel, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plan.viewport(), &drop);
        QVERIFY(drop.isAccepted());
        // The plan starts with two elements, so the new one is the third, at index 2.
        QCOMPARE(plan.project->getProjectElementsCount(), 3);
        const QSharedPointer<ProjectElement> added = plan.project->getProjectElementAt(2);
        QCOMPARE(added->getName(), QStringLiteral("Hall dimmer"));
        QCOMPARE(plan.stack.count(), 1);
        // The element holds its own fixture, not the one the drag data carried.
        data.reset();
        QCOMPARE(added->getFixture()->getModel(), QStringLiteral("Dimmer"));
        plan.stack.undo();
        const QStringList actual = ProjectSnapshot::take(*plan.project);
        // The snapshots are compared as a whole, and the message shows the first line that
        // differs.
        QVERIFY2(actual == start, qPrintable(ProjectSnapshot::firstDifference(start, actual)));
    }

    void devicesThroughTheActions()
    {
        DeviceLibraryWidget panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        // New: a light with a colour wheel of two value ranges and a 16-bit dimmer of 0 to 1000.
        nvtest::whenModalShown<FixtureEditDialog>([](FixtureEditDialog* dialog) {
            child<QLineEdit>(dialog, "provider")->setText(QStringLiteral("Our shop"));
            child<QLineEdit>(dialog, "model")->setText(QStringLiteral("Wheel wash"));
            // Set through the property so that the button's exact class does not matter here.
            child<QWidget>(dialog, "lightButton")->setProperty("checked", true);
            // Two clicks give two channels, rows 0 and 1 of the list.
            child<QPushButton>(dialog, "addChannelButton")->click();
            child<QPushButton>(dialog, "addChannelButton")->click();
            auto* list = child<QListView>(dialog, "channelsListView");
            // The fields next to the list edit the selected channel, so the row is selected before
            // any of them is set.
            list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
            auto* aux = child<QComboBox>(dialog, "auxTypeCombo");
            // findText returns -1 for an unknown text, which would leave the combo box without a
            // choice, so these texts must match the entries.
            aux->setCurrentIndex(aux->findText(QStringLiteral("multicolor")));
            auto* functions = child<QComboBox>(dialog, "functionCombo");
            functions->setCurrentIndex(functions->findText(QStringLiteral("Multizone")));
            child<QPushButton>(dialog, "addZoneButton")->click();
            child<QPushButton>(dialog, "addZoneButton")->click();
            list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
            auto* main = child<QComboBox>(dialog, "mainTypeCombo");
            main->setCurrentIndex(main->findText(QStringLiteral("dimmer")));
            // Checked before the maximum is set: a spin box cuts a value down to its current
            // limit, and 1000 does not fit into the 0 to 255 of an 8-bit channel.
            child<QCheckBox>(dialog, "doubleCheckBox")->setChecked(true);
            child<QSpinBox>(dialog, "maxSpinBox")->setValue(1000);
            dialog->accept();
        });
        action(panel, QStringLiteral("New device"))->trigger();
        // Confirms that the dialog really appeared. Without it, a callback that never ran would
        // show up only indirectly, in the checks below.
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(models(*panel.userLibrary()), QStringList{QStringLiteral("Wheel wash")});
        // Used just until the next action. After the edit the fixture is fetched from the library
        // again rather than through this pointer.
        const Fixture* created = panel.userLibrary()->getFixtureAt(0);
        QCOMPARE(created->getChannelAt(0)->getType(), C::Multicolor);
        QCOMPARE(created->getChannelAt(0)->getChannelZonesCount(), 2);
        QCOMPARE(created->getChannelAt(1)->maxValue(), 1000);
        QVERIFY(created->getCreationDate().isValid());

        // Edit in place: the range survives loading and editing.
        QVERIFY(selectOnAll(panel, QStringLiteral("Wheel wash")));
        // Read inside the callback but compared outside, because a failing QCOMPARE in a lambda
        // returns from the lambda only and the test would go on.
        int shownMaximum = 0;
        nvtest::whenModalShown<FixtureEditDialog>([&shownMaximum](FixtureEditDialog* dialog) {
            auto* list = child<QListView>(dialog, "channelsListView");
            list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
            // Read before anything is changed, so it shows what the dialog loaded from the
            // fixture.
            shownMaximum = child<QSpinBox>(dialog, "maxSpinBox")->value();
            child<QSpinBox>(dialog, "minSpinBox")->setValue(10);
            child<QLineEdit>(dialog, "variant")->setText(QStringLiteral("IP65"));
            dialog->accept();
        });
        action(panel, QStringLiteral("Edit device"))->trigger();
        QCOMPARE(shownMaximum, 1000);
        // Still one fixture: editing replaces the old state and does not add a second entry.
        QCOMPARE(panel.userLibrary()->getFixturesCount(), 1);
        QCOMPARE(panel.userLibrary()->getFixtureAt(0)->getVariant(), QStringLiteral("IP65"));
        QCOMPARE(panel.userLibrary()->getFixtureAt(0)->getChannelAt(1)->minValue(), 10);
        QCOMPARE(panel.userLibrary()->getFixtureAt(0)->getChannelAt(1)->maxValue(), 1000);

        // Duplicate: the copy before its source.
        QVERIFY(selectOnAll(panel, QStringLiteral("Wheel wash")));
        action(panel, QStringLiteral("Duplicate device"))->trigger();
        QCOMPARE(models(*panel.userLibrary()), (QStringList{"Wheel wash - copy", "Wheel wash"}));

        // A protected fixture is neither edited nor deleted.
        panel.allCategoryView()->listView()->selectionModel()->clearSelection();
        DeviceLibraryCategoryView* all = panel.allCategoryView();
        for (int row = 0; row < all->rowCount(); ++row) {
            const QModelIndex index = all->listView()->model()->index(row, 0);
            // A row whose flag under this role is false counts as protected. The first such row is
            // enough for the check.
            if (!index.data(Qt::UserRole + 2).toBool()) {
                all->listView()->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
                break;
            }
        }
        // No button is queued, since the refusal is expected in place of a question to confirm.
        action(panel, QStringLiteral("Delete device"))->trigger();
        QCOMPARE(m_prompts->asked.last().title, QStringLiteral("Cannot delete device"));

        // Delete with OK.
        QVERIFY(selectOnAll(panel, QStringLiteral("Wheel wash - copy")));
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        action(panel, QStringLiteral("Delete device"))->trigger();
        QCOMPARE(models(*panel.userLibrary()), QStringList{QStringLiteral("Wheel wash")});

        // The library written at close reads back equal.
        QVERIFY(panel.saveUserDeviceLibrary());
        DevicesLibraryReader reader;
        std::unique_ptr<DeviceLibrary> read(reader.readDeviceLibrary(userLibraryPath()));
        QVERIFY(read);
        QCOMPARE(read->getFixturesCount(), 1);
        Fixture written(*panel.userLibrary()->getFixtureAt(0));
        QVERIFY(*read->getFixtureAt(0) == written);
        // Checked on its own as well, so a maximum cut to 8 bits on its way through the file is
        // noticed whatever the comparison operator covers.
        QCOMPARE(read->getFixtureAt(0)->getChannelAt(1)->maxValue(), 1000);
    }

    void categories_data()
    {
        // Fixture A is in the category being deleted, B in the one that stays. With neither box A
        // is kept without a category, with removal it goes, and with moving it ends up in "Other".
        // No row ticks both boxes.
        QTest::addColumn<bool>("removeDevices");
        QTest::addColumn<bool>("moveDevices");
        QTest::addColumn<QStringList>("remaining");
        QTest::addColumn<QStringList>("categoriesOfKept");
        QTest::newRow("neither") << false << false << QStringList{"A", "B"} << QStringList{};
        QTest::newRow("remove devices") << true << false << QStringList{"B"} << QStringList{};
        QTest::newRow("move devices") << false << true << QStringList{"A", "B"} << QStringList{"Other"};
    }

    void categories()
    {
        QFETCH(bool, removeDevices);
        QFETCH(bool, moveDevices);
        QFETCH(QStringList, remaining);
        QFETCH(QStringList, categoriesOfKept);
        DeviceLibraryWidget panel;
        // Each new category asks for one name, so one text is queued ahead of each trigger.
        m_prompts->texts.enqueue(QStringLiteral("Spots"));
        action(panel, QStringLiteral("New category"))->trigger();
        m_prompts->texts.enqueue(QStringLiteral("Other"));
        action(panel, QStringLiteral("New category"))->trigger();
        QVERIFY(panel.categoryNames().contains(QStringLiteral("Spots")));
        Fixture a = userFixture(QStringLiteral("A"), QDateTime());
        a.setCategories({QStringLiteral("Spots")});
        Fixture b = userFixture(QStringLiteral("B"), QDateTime());
        b.setCategories({QStringLiteral("Other")});
        panel.userLibrary()->addFixture(a);
        panel.userLibrary()->addFixture(b);
        // The fixtures were put into the library behind the panel's back; this brings the panel up
        // to date before the dialog opens.
        panel.resetDeviceLibrary();

        nvtest::whenModalShown<EmptyDialog>([&](EmptyDialog* dialog) {
            auto* category = child<QComboBox>(dialog, "categoryCombo");
            category->setCurrentIndex(category->findText(QStringLiteral("Spots")));
            child<QCheckBox>(dialog, "removeDevicesCheckBox")->setChecked(removeDevices);
            child<QCheckBox>(dialog, "moveDevicesCheckBox")->setChecked(moveDevices);
            auto* target = child<QComboBox>(dialog, "targetCategoryCombo");
            // A target makes sense only when devices are moved and not removed, so of the three
            // rows just "move devices" enables the combo box.
            QCOMPARE(target->isEnabled(), moveDevices && !removeDevices);
            // Set even while the box is disabled, which code can do though a user cannot. In the
            // "neither" row this choice must have no effect: A has to end up with no category.
            target->setCurrentIndex(target->findText(QStringLiteral("Other")));
            dialog->accept();
        });
        action(panel, QStringLiteral("Delete category"))->trigger();
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(models(*panel.userLibrary()), remaining);
        QVERIFY(!panel.categoryNames().contains(QStringLiteral("Spots")));
        // In the removal row B comes first and A is gone, so there are no categories of a kept
        // device to compare.
        if (remaining.first() == QLatin1String("A"))
            QCOMPARE(panel.userLibrary()->getFixtureAt(0)->getCategories(), categoriesOfKept);
    }

    void merging_data()
    {
        // The choice is the index of the answer to the conflict: 0 replaces, 1 keeps both, 2 keeps
        // the user's fixture. Even with 2 the "Spare" fixture is merged, because the answer
        // concerns the clash alone. The last column holds the English description expected on the
        // first fixture.
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("result");
        QTest::addColumn<QString>("variantOfFirst");
        QTest::newRow("replace") << 0 << QStringList{"Par", "Spare"} << "new";
        QTest::newRow("copy") << 1 << QStringList{"Par", "Par - copy", "Spare"} << "old";
        QTest::newRow("cancel") << 2 << QStringList{"Par", "Spare"} << "old";
    }

    void merging()
    {
        QFETCH(int, choice);
        QFETCH(QStringList, result);
        QFETCH(QString, variantOfFirst);
        DeviceLibraryWidget panel;
        // Same provider and model as the fixture in the other library, which has the later
        // modification date. That makes the two clash, and their descriptions tell afterwards
        // which one was kept.
        Fixture old = userFixture(QStringLiteral("Par"), QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        old.setDescription([] {
            Description d;
            d.set(QStringLiteral("en"), QStringLiteral("old"));
            return d;
        }());
        panel.userLibrary()->addFixture(old);
        DeviceLibrary other;
        Fixture newer = userFixture(QStringLiteral("Par"), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
        newer.setDescription([] {
            Description d;
            d.set(QStringLiteral("en"), QStringLiteral("new"));
            return d;
        }());
        other.addFixture(newer);
        // Has no counterpart in the user library, so it is added without a question and one queued
        // choice is enough.
        other.addFixture(userFixture(QStringLiteral("Spare"), QDateTime()));
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("merge.dl"));
        QVERIFY(writeLibrary(other, path));
        // Both answers are used up by the one action: first the file to merge, then the choice for
        // the clash.
        m_prompts->fileNames.enqueue(path);
        m_prompts->choices.enqueue(choice);
        action(panel, QStringLiteral("Merge library"))->trigger();
        // The order counts as well: the copy stands right after the fixture it clashed with, ahead
        // of "Spare".
        QCOMPARE(models(*panel.userLibrary()), result);
        QCOMPARE(panel.userLibrary()->getFixtureAt(0)->getDescription().get(QStringLiteral("en")), variantOfFirst);
    }

    void clearingTheLibrary()
    {
        DeviceLibraryWidget panel;
        panel.userLibrary()->addFixture(userFixture(QStringLiteral("Keep"), QDateTime()));
        panel.resetDeviceLibrary();

        // Yes, then the save dialog cancelled: nothing changes.
        m_prompts->buttons.enqueue(UserPrompts::Yes);
        // With no file name queued, the save dialog behaves as if it had been cancelled.
        action(panel, QStringLiteral("Clear library"))->trigger();
        QCOMPARE(panel.userLibrary()->getFixturesCount(), 1);

        // Yes, and the save fails: the failure is told and nothing changes.
        m_prompts->buttons.enqueue(UserPrompts::Yes);
        // The folder does not exist, so the file cannot be created and the save has to fail.
        m_prompts->fileNames.enqueue(QDir::current().absoluteFilePath(QStringLiteral("missing/folder/lib.dl")));
        action(panel, QStringLiteral("Clear library"))->trigger();
        QCOMPARE(panel.userLibrary()->getFixturesCount(), 1);
        QCOMPARE(m_prompts->asked.last().icon, UserPrompts::Icon::Critical);

        // Yes with a name without suffix: written with ".dl", then emptied.
        m_prompts->buttons.enqueue(UserPrompts::Yes);
        m_prompts->fileNames.enqueue(QDir::current().absoluteFilePath(QStringLiteral("saved")));
        action(panel, QStringLiteral("Clear library"))->trigger();
        // The name was queued without a suffix, so finding "saved.dl" shows that the suffix was
        // added before writing.
        QVERIFY(QFileInfo::exists(QDir::current().absoluteFilePath(QStringLiteral("saved.dl"))));
        QCOMPARE(panel.userLibrary()->getFixturesCount(), 0);

        // No: emptied without writing.
        panel.userLibrary()->addFixture(userFixture(QStringLiteral("Again"), QDateTime()));
        // Forgets the messages of the earlier steps, so that the count below covers this step
        // alone: one question and nothing after it.
        m_prompts->asked.clear();
        m_prompts->buttons.enqueue(UserPrompts::No);
        action(panel, QStringLiteral("Clear library"))->trigger();
        QCOMPARE(panel.userLibrary()->getFixturesCount(), 0);
        QCOMPARE(m_prompts->asked.size(), 1);
    }

    void unreadableUserLibraryIsKept()
    {
        {
            // The inner block closes the file, and so writes it out, before the panel looks at it.
            QFile garbage(userLibraryPath());
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            garbage.write("this is no device library, but somebody's file\n");
        }
        {
            DeviceLibraryWidget panel;
            panel.userLibrary()->addFixture(userFixture(QStringLiteral("New one"), QDateTime()));
            // Saved twice on purpose. The first save has to set the foreign file aside; the second
            // finds the panel's own readable library and must not set that aside too, or two kept
            // files would turn up below.
            QVERIFY(panel.saveUserDeviceLibrary());
            QVERIFY(panel.saveUserDeviceLibrary());
        }
        // Counted after the panel is gone, so warnings from its construction, both saves and its
        // destruction are included. The user must be told exactly once.
        int warnings = 0;
        for (const ScriptedPrompts::Asked& asked : qAsConst(m_prompts->asked))
            warnings += asked.icon == UserPrompts::Icon::Warning ? 1 : 0;
        QCOMPARE(warnings, 1);
        const QFileInfo user(userLibraryPath());
        // The part of the name after the hyphen varies, so the file is found by a wildcard on the
        // library's own name.
        const QStringList kept = user.dir().entryList({user.fileName() + QStringLiteral(".unreadable-*")});
        QCOMPARE(kept.size(), 1);
        QFile keptFile(user.dir().absoluteFilePath(kept.first()));
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QVERIFY(keptFile.readAll().startsWith("this is no device library"));
        DevicesLibraryReader reader;
        std::unique_ptr<DeviceLibrary> read(reader.readDeviceLibrary(userLibraryPath()));
        // The normal path now holds a readable library with the new fixture, while the old content
        // lives on in the kept file.
        QCOMPARE(models(*read), QStringList{QStringLiteral("New one")});
        // init() removes only the library file itself. A kept file left behind would be counted by
        // the next run in the same folder.
        QFile::remove(keptFile.fileName());
    }

private:
    // Set in initTestCase(), which Qt Test runs before the first init(), so init() and the tests
    // can use it without a null check. It is not deleted here.
    ScriptedPrompts* m_prompts = nullptr;
};

NV_TEST_MAIN(TestDeviceLibraryWidget)
#include "tst_devicelibrarywidget.moc"
