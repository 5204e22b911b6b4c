/*
 * Checks dialogs that show what project items depend on, and the tree view they use. The tests
 * start from a fixture project with cross references added, pick scenes or a page from it, and
 * compare headings, visible panes, buttons and answers. The information dialog exposes two models
 * that ProjectDependencyChecker fills before the widgets are updated, while the delete dialog
 * receives its items in the constructor. The last test uses the tree view alone, without a
 * project.
 */
#include "support/testenv.h"

#include "editing/projectdependencychecker.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tppage.h"
#include "widgets/dependencydeletedialog.h"
#include "widgets/dependencyinfodialog.h"
#include "widgets/dependencytreeview.h"
#include "support/testregistry.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// The caller owns the project, while the checker and the dialogs receive a raw pointer. Tests
// therefore declare it before the dialog, so that it is destroyed last.
std::unique_ptr<Project> referencedProject()
{
    std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
    ProjectFixture::addCrossReferences(*project);
    return project;
}

// Finds the button by object name and returns null when no child has that name, so renaming a
// widget breaks the tests that dereference the result.
QPushButton* button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class TestDependencyDialogs : public QObject
{
    Q_OBJECT

private slots:
    // The heading counts only items that are in use: scenes 0 and 7 are two items, but only scene
    // 0 has dependencies, so the singular form is expected and the unused pane appears.
    void infoHeadingAndPanes_data()
    {
        QTest::addColumn<QList<int>>("scenes");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("unusedShown");
        QTest::newRow("one used") << QList<int>{0} << QStringLiteral("Dependencies of selected item.") << false;
        QTest::newRow("two used") << QList<int>{0, 1} << QStringLiteral("Dependencies of selected items.") << false;
        QTest::newRow("used and unused") << QList<int>{0, 7} << QStringLiteral("Dependencies of selected item.")
                                         << true;
    }

    void infoHeadingAndPanes()
    {
        QFETCH(QList<int>, scenes);
        QFETCH(QString, heading);
        QFETCH(bool, unusedShown);
        std::unique_ptr<Project> project = referencedProject();
        QList<QSharedPointer<ProjectScene>> items;
        for (int i : scenes)
            items << project->getProjectSceneAt(i);
        DependencyInfoDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Dependencies"));
        // Fills both models from the chosen scenes. It has to come before updateWidgets(), as the
        // heading and the panes checked below depend on their content.
        ProjectDependencyChecker::createDependencyModel(dialog.usedModel, dialog.unusedModel, items, project.get());
        dialog.resize(600, 400);
        dialog.show();
        dialog.updateWidgets();
        QCOMPARE(dialog.text(), heading);
        QCOMPARE(dialog.unusedItemCount() > 0, unusedShown);
        // value(1) gives 0 when there is no second entry, so a missing pane and a collapsed one
        // both count as not shown.
        QCOMPARE(dialog.splitterSizes().value(1) > 0, unusedShown);
        QVERIFY(dialog.usedView()->isExpanded(dialog.usedModel->index(0, 0)));
        QCOMPARE(dialog.usedModel->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
        QCOMPARE(dialog.usedModel->horizontalHeaderItem(1)->text(), QStringLiteral("Type"));
    }

    // Expanding may widen the first column to fit its content but must leave a wider one alone:
    // 2000 stays 2000, while 5 has to grow.
    void expandNeverNarrows()
    {
        std::unique_ptr<Project> project = referencedProject();
        DependencyInfoDialog dialog;
        ProjectDependencyChecker::createDependencyModel(dialog.usedModel, dialog.unusedModel,
                                                        QList<QSharedPointer<ProjectScene>>{project->getProjectSceneAt(0)},
                                                        project.get());
        dialog.show();
        dialog.usedView()->setColumnWidth(0, 2000);
        dialog.expandAll();
        QCOMPARE(dialog.usedView()->columnWidth(0), 2000);
        dialog.usedView()->setColumnWidth(0, 5);
        dialog.expandAll();
        QVERIFY(dialog.usedView()->columnWidth(0) > 5);
    }

    // Pairs the dialog's own answer with the QDialog result. Both removals are accepted and differ
    // only in the answer; the cancel button and closing must be indistinguishable to the caller.
    void deleteAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        QTest::newRow("with dependencies") << QStringLiteral("removeWithDependencies")
                                           << int(DependencyDeleteDialog::DeleteWithDependencies) << int(QDialog::Accepted);
        QTest::newRow("unused") << QStringLiteral("removeUnused") << int(DependencyDeleteDialog::DeleteUnused)
                                << int(QDialog::Accepted);
        QTest::newRow("cancel") << QStringLiteral("cancel") << int(DependencyDeleteDialog::CancelDelete)
                                << int(QDialog::Rejected);
        QTest::newRow("closed") << QString() << int(DependencyDeleteDialog::CancelDelete) << int(QDialog::Rejected);
    }

    void deleteAnswers()
    {
        QFETCH(QString, button);
        QFETCH(int, answer);
        QFETCH(int, result);
        std::unique_ptr<Project> project = referencedProject();
        // One scene with dependencies and one without, so that both kinds of removal have
        // something to act on.
        const QList<QSharedPointer<ProjectScene>> items{project->getProjectSceneAt(0), project->getProjectSceneAt(7)};
        DependencyDeleteDialog dialog(QStringLiteral("Selected items have dependencies."), project.get(), items);
        dialog.show();
        // Cancel is the answer before anything is pressed, so a dialog that is dismissed never
        // reads as consent to delete.
        QCOMPARE(dialog.answer(), DependencyDeleteDialog::CancelDelete);
        QCOMPARE(dialog.size(), QSize(600, 480));
        if (button.isEmpty())
            dialog.reject();
        else
            dialog.findChild<QPushButton*>(button)->click();
        QCOMPARE(int(dialog.answer()), answer);
        QCOMPARE(dialog.result(), result);
    }

    // A single page in use leaves nothing unused, so the button for removing unused items is
    // hidden and the model has one top level row.
    void pageWithDependencies()
    {
        std::unique_ptr<Project> project = referencedProject();
        const QSharedPointer<TpPage> page = project->getTpConfigModel()->configAt(0)->pageAt(1);
        DependencyDeleteDialog dialog(QStringLiteral("Selected page has dependencies."), project.get(),
                                      QList<QSharedPointer<TpPage>>{page});
        dialog.show();
        QCOMPARE(dialog.usedModel()->rowCount(), 1);
        QVERIFY(!button(&dialog, "removeUnused")->isVisible());
        // isVisible() is false for children of a dialog that is not shown, so this check relies on
        // the show() above.
        QVERIFY(button(&dialog, "removeWithDependencies")->isVisible());
        QVERIFY(dialog.treeView()->isExpanded(dialog.usedModel()->index(0, 0)));
        dialog.collapseAll();
        // The row starts out expanded, so this shows that collapseAll() really changed it.
        QVERIFY(!dialog.treeView()->isExpanded(dialog.usedModel()->index(0, 0)));
    }

    void headerOnlyForStandardModels()
    {
        DependencyTreeView view;
        QStringListModel other;
        view.setModel(&other);
        // A string list model has no header items to set. Nothing is compared here; the call only
        // has to return without touching the model as if it were a standard one.
        view.createHeaderItems();
        QStandardItemModel model;
        view.setModel(&model);
        view.createHeaderItems();
        // The model starts empty, and horizontalHeaderItem() returns null for a missing header, so
        // createHeaderItems() must have created the item as well as centred it.
        QCOMPARE(model.horizontalHeaderItem(0)->textAlignment(), Qt::Alignment(Qt::AlignCenter));
    }
};

NV_TEST_MAIN(TestDependencyDialogs)
#include "tst_dependencydialogs.moc"
