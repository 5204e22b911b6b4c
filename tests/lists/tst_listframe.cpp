/*
 * Drives the common frame of the config element lists through a small page with plain text rows,
 * and checks the tool bar, keyboard selection, stepped selection, row painting, drag marker and
 * deletion question. Most cases are table driven: a _data function fills columns that the function
 * of the same name fetches, with rows counted from 0. Modal dialogs are answered by a callback
 * that is registered before the call that opens them, and plain prompts by a button queued in the
 * scripted prompts. Those prompts are shared by all cases and emptied before each one.
 */
#include "support/testenv.h"

#include "lists/projectconfigelementdelegate.h"
#include "lists/projectconfigelementlistview.h"
#include "lists/projectconfigelementwidget.h"
#include "lists/steppedselection.h"
#include "model/project.h"
#include "model/projectconfigelementlistmodel.h"
#include "model/projectscene.h"
#include "support/widgets/modaldriver.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "widgets/dependencydeletedialog.h"
#include "widgets/selectiondialog.h"
#include "support/testregistry.h"
#include "widgets/widgetutils.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// A list of plain rows that accepts text drags.
class TextListView : public ProjectConfigElementListView
{
public:
    // The null check comes first, so a drag without data is refused instead of dereferenced.
    bool checkMimeData(const QMimeData* data) const override { return data && data->hasText(); }
};

// Stands in for a real page: overrides record what the frame asks for instead of acting on it, so
// a test can count calls and read the arguments.
class TestPage : public ProjectConfigElementWidget
{
public:
    TestPage()
        : ProjectConfigElementWidget(new TextListView)
    {
    }

    void setFilterText(QString text) override { filterTexts << text; }
    // An empty texts member falls through to the base class, which is how
    // plainQuestionWithoutProject gets to see the default wording. Otherwise the list holds, in
    // order, the dialog title, the dialog text and the plain question.
    QStringList askForItemDeletionTexts() const override
    {
        return texts.isEmpty() ? ProjectConfigElementWidget::askForItemDeletionTexts() : texts;
    }

    int deletes = 0;
    QStringList filterTexts;
    QStringList texts;

protected:
    void deleteActionTriggered() override { ++deletes; }
};

// The parent owns the model, so callers pass the page or view that shows it and never delete it.
// Labels count from 1 while rows count from 0: row 0 reads "Row 1".
QStandardItemModel* rowsModel(int rows, QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    for (int i = 0; i < rows; ++i)
        model->appendRow(new QStandardItem(QStringLiteral("Row %1").arg(i + 1)));
    return model;
}

// Sorted because selectedIndexes promises no order, and the tests compare whole lists. The models
// here have one column, so each selected row appears once.
QList<int> selectedRows(const QAbstractItemView& view)
{
    QList<int> rows;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Clears first, because Select only adds to what is selected. An empty list therefore leaves
// nothing selected. Going through the selection model leaves the current index alone.
void selectRows(QAbstractItemView& view, const QList<int>& rows)
{
    view.selectionModel()->clearSelection();
    for (int row : rows)
        view.selectionModel()->select(view.model()->index(row, 0), QItemSelectionModel::Select);
}

} // namespace

class TestListFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_prompts = ScriptedPrompts::install(); }

    // Qt Test calls this before every test function and every data row, so an answer left in the
    // queue or an old record cannot leak into the next case.
    void init()
    {
        m_prompts->buttons.clear();
        m_prompts->asked.clear();
    }

    void frameWithoutProject()
    {
        TestPage page;
        QVERIFY(!page.getProject());
        QCOMPARE(page.toolBar()->objectName(), QStringLiteral("Config element tool bar"));
        QStringList texts;
        // actions() returns hidden actions as well, so this loop and the comparison after it fix
        // texts and order whatever is visible. Visibility is checked separately below.
        for (QAction* action : page.toolBar()->actions()) {
            texts << action->text();
            QCOMPARE(action->toolTip(), action->text());
            QCOMPARE(action->statusTip(), action->text());
            QVERIFY(action->shortcut().isEmpty());
        }
        QCOMPARE(texts, (QStringList{"New", "Delete", "Edit", "Duplicate", "Copy", "Check dependency",
                                     "Move selected items", "Select", "Import", "Script"}));
        QVERIFY(!page.toolBar()->actions().contains(page.pasteAction()));
        QCOMPARE(page.pasteAction()->text(), QStringLiteral("Paste"));
        // QAction::isVisible reports the action's own flag, not whether it is on screen, so these
        // checks work although the page is never shown.
        QVERIFY(!page.moveAction()->isVisible());
        QVERIFY(!page.scriptAction()->isVisible());
        QVERIFY(page.newAction()->isVisible());
        QVERIFY(qobject_cast<ProjectConfigElementDelegate*>(page.view()->itemDelegate()));

        // setText is one change of the text, so the filter is expected once with the whole "Sc",
        // not once per letter.
        page.filterEdit()->setText(QStringLiteral("Sc"));
        QCOMPARE(page.filterTexts, QStringList{QStringLiteral("Sc")});

        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        page.setProject(project.get());
        // Setting the same project again must leave it in place.
        page.setProject(project.get());
        QCOMPARE(page.getProject(), project.get());
        // Destroys the project while the page still refers to it. The page has to notice and
        // return null, or later calls would use a dangling pointer.
        project.reset();
        QVERIFY(!page.getProject());
    }

    void deleteKeyAsksThePage()
    {
        TestPage page;
        page.view()->setModel(rowsModel(3, &page));
        page.show();
        page.activateWindow();
        // Keyboard focus and shortcuts depend on the window being active, and activation is
        // asynchronous, so the key is sent only after this wait.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.view()->setFocus();
        QTest::keyClick(page.view(), Qt::Key_Delete);
        // Exactly one call: a key handled by both the view and the page would count twice.
        QCOMPARE(page.deletes, 1);
    }

    void keyboardSelection_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("after");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        // Ctrl with a digit n adds every n-th row starting at row 0 and keeps the rest. With five
        // rows and n = 2 that is 0, 2 and 4, and row 1 stays from before.
        QTest::newRow("ctrl+2 keeps rows between") << QList<int>{1} << int(Qt::Key_2) << ctrl << QList<int>{0, 1, 2, 4};
        QTest::newRow("ctrl+2 on nothing") << QList<int>{} << int(Qt::Key_2) << ctrl << QList<int>{0, 2, 4};
        // With Shift the same rows are removed instead: 0 and 3 go, which leaves 1, 2 and 4.
        QTest::newRow("ctrl+shift+3") << QList<int>{0, 1, 2, 3, 4} << int(Qt::Key_3) << ctrlShift
                                      << QList<int>{1, 2, 4};
        // A step longer than the list still reaches the first row, as 0 is always the starting
        // point and 9 is past the end.
        QTest::newRow("ctrl+9 on five rows") << QList<int>{} << int(Qt::Key_9) << ctrl << QList<int>{0};
        QTest::newRow("ctrl+i on nothing") << QList<int>{} << int(Qt::Key_I) << ctrl << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("ctrl+i on all") << QList<int>{0, 1, 2, 3, 4} << int(Qt::Key_I) << ctrl << QList<int>{};
        QTest::newRow("ctrl+i mixed") << QList<int>{0, 3} << int(Qt::Key_I) << ctrl << QList<int>{1, 2, 4};
        QTest::newRow("ctrl+a") << QList<int>{2} << int(Qt::Key_A) << ctrl << QList<int>{0, 1, 2, 3, 4};
    }

    void keyboardSelection()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, after);
        TestPage page;
        page.view()->setModel(rowsModel(5, &page));
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.view()->setFocus();
        selectRows(*page.view(), before);
        // The table carries key and modifiers as plain int, so they are cast back to the Qt types
        // here.
        QTest::keyClick(page.view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(selectedRows(*page.view()), after);
    }

    void steppedRanges_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("command");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        const int select = QItemSelectionModel::Select;
        // first counts from 0 and end is exclusive, so "from 2 to 7" in the row name becomes 1 and
        // 7. Step 3 hits 1 and 4; row 7 is outside the range and is in the result only because it
        // was selected before.
        QTest::newRow("step 3 from 2 to 7") << 1 << 7 << 3 << select << QList<int>{7} << QList<int>{1, 4, 7};
        // Toggle touches the stepped rows only: 1 comes on, 4 goes off, and 5 lies between the
        // steps and stays.
        QTest::newRow("invert those") << 1 << 7 << 3 << int(QItemSelectionModel::Toggle) << QList<int>{4, 5}
                                      << QList<int>{1, 5};
        QTest::newRow("deselect") << 0 << 10 << 2 << int(QItemSelectionModel::Deselect) << QList<int>{0, 1, 2}
                                  << QList<int>{1};
        // A step of 0 would never advance, so it has to act as 1: rows 2, 3 and 4.
        QTest::newRow("interval 0 counts as 1") << 2 << 5 << 0 << select << QList<int>{} << QList<int>{2, 3, 4};
        QTest::newRow("first not below end") << 5 << 5 << 1 << select << QList<int>{} << QList<int>{};
        // The range is cut at the last row: with ten rows, 8 to 20 selects 8 and 9.
        QTest::newRow("end past the rows") << 8 << 20 << 1 << select << QList<int>{} << QList<int>{8, 9};
    }

    void steppedRanges()
    {
        QFETCH(int, first);
        QFETCH(int, end);
        QFETCH(int, interval);
        QFETCH(int, command);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        QListView view;
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setModel(rowsModel(10, &view));
        selectRows(view, before);
        // Called on the class with a bare list view, so the stepping is tested apart from any page
        // or dialog.
        ProjectConfigElementWidget::selectEveryNElement(view.selectionModel(), unsigned(first), unsigned(end),
                                                        unsigned(interval),
                                                        QItemSelectionModel::SelectionFlag(command));
        QCOMPARE(selectedRows(view), after);
    }

    void selectDialog_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        // The dialog counts from 1 and includes both ends: every 3 from 2 to 7 means rows 1 and 4
        // here. Select adds them to row 6, Invert turns 4 off and 1 on, and Deselect takes both
        // out of 0 to 4.
        QTest::newRow("select") << int(SelectionDialog::Select) << QList<int>{6} << QList<int>{1, 4, 6};
        QTest::newRow("invert") << int(SelectionDialog::Invert) << QList<int>{4, 6} << QList<int>{1, 6};
        QTest::newRow("deselect") << int(SelectionDialog::Deselect) << QList<int>{0, 1, 2, 3, 4} << QList<int>{0, 2, 3};
    }

    void selectDialog()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        TestPage page;
        page.view()->setModel(rowsModel(8, &page));
        selectRows(*page.view(), before);
        QString title;
        // Registered before the action is triggered, because trigger does not return until the
        // modal dialog has closed. The references captured here stay valid for the same reason.
        nvtest::whenModalShown<SelectionDialog>([&](SelectionDialog* dialog) {
            title = dialog->windowTitle();
            dialog->setEvery(3);
            dialog->setFrom(2);
            dialog->setTo(7);
            dialog->setMode(SelectionDialog::SelectionMode(mode));
            dialog->accept();
        });
        page.selectAction()->trigger();
        // Without this check a dialog that never opened would show up only as a puzzling
        // difference in title or selection.
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(title, QStringLiteral("Select"));
        QCOMPARE(selectedRows(*page.view()), after);
    }

    void selectDialogCancelledOrEmpty()
    {
        TestPage page;
        page.view()->setModel(rowsModel(0, &page));
        // With no rows, accepting may or may not close the dialog. Rejecting it if it is still
        // visible ends the modal loop either way, so the test cannot hang.
        nvtest::whenModalShown<SelectionDialog>([](SelectionDialog* dialog) {
            dialog->accept();
            if (dialog->isVisible())
                dialog->reject();
        });
        page.selectAction()->trigger();
        QVERIFY(nvtest::modalHandled());
        QVERIFY(selectedRows(*page.view()).isEmpty());

        page.view()->setModel(rowsModel(4, &page));
        selectRows(*page.view(), {2});
        // Cancelling must leave the earlier selection, row 2, as it was.
        nvtest::whenModalShown<SelectionDialog>([](SelectionDialog* dialog) { dialog->reject(); });
        page.selectAction()->trigger();
        QCOMPARE(selectedRows(*page.view()), QList<int>{2});
    }

    void rowLooks_data()
    {
        QTest::addColumn<bool>("ignoreActive");
        QTest::addColumn<bool>("ignoreEdited");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("color");
        const QColor green(65, 169, 76);
        const QColor blue(78, 148, 235);
        // An invalid colour, meaning that the row sets no foreground of its own.
        const QColor none;
        const QColor text = QApplication::palette().color(QPalette::Active, QPalette::Text);
        // With edited marks ignored, an active row is both bold and green. When both marks are on,
        // the two signs split: bold stands for edited, green for active, and blue for edited but
        // not active. A foreground from the model beats them all.
        QTest::newRow("default, active") << false << true << true << false << none << true << green;
        QTest::newRow("default, edited only") << false << true << false << true << none << false << text;
        QTest::newRow("both marks, active only") << false << false << true << false << none << false << green;
        QTest::newRow("both marks, edited only") << false << false << false << true << none << true << blue;
        QTest::newRow("both marks, both") << false << false << true << true << none << true << green;
        QTest::newRow("own colour wins") << false << false << true << false << QColor(Qt::red) << false
                                         << QColor(Qt::red);
        QTest::newRow("marks ignored") << true << true << true << true << none << false << text;
    }

    void rowLooks()
    {
        QFETCH(bool, ignoreActive);
        QFETCH(bool, ignoreEdited);
        QFETCH(bool, active);
        QFETCH(bool, edited);
        QFETCH(QColor, foreground);
        QFETCH(bool, bold);
        QFETCH(QColor, color);
        QStandardItemModel model;
        auto* item = new QStandardItem(QStringLiteral("Scene"));
        item->setData(active, ProjectConfigElementListModel::IsCurrentRole);
        item->setData(edited, ProjectConfigElementListModel::IsEditedRole);
        // The role is left unset for an invalid colour, so the delegate has to choose one from the
        // marks.
        if (foreground.isValid())
            item->setData(foreground, Qt::ForegroundRole);
        model.appendRow(item);
        ProjectConfigElementDelegate delegate;
        QSignalSpy activeSpy(&delegate, &ProjectConfigElementDelegate::ignoreActiveChanged);
        delegate.setIgnoreActive(ignoreActive);
        // The repeated call must not emit again. The expected count of 1 for true and 0 for false
        // also shows that the delegate starts with the flag off.
        delegate.setIgnoreActive(ignoreActive);
        QCOMPARE(activeSpy.count(), ignoreActive ? 1 : 0);
        delegate.setIgnoreEdited(ignoreEdited);
        QStyleOptionViewItem option;
        option.palette = QApplication::palette();
        const ProjectConfigElementDelegate::RowLook look = delegate.rowLook(option, model.index(0, 0));
        QCOMPARE(look.font.weight() == QFont::Bold, bold);
        QCOMPARE(look.color, color);
        // Width -1 gives no preferred width; only the height of 22 is fixed. The image in
        // selectedRowBackground has the same height.
        QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(-1, 22));
    }

    void selectedRowBackground_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark list") << QColor(0x3e, 0x3e, 0x3e) << QColor(0x2f, 0x6d, 0xb5) << true;
        QTest::newRow("light list") << QColor(0xff, 0xff, 0xff) << QColor(0x1f, 0x65, 0xb8) << false;
    }

    // The selection of the active window: a dark band on a dark list, on a light one the
    // highlight's light tint, and the row's text reads on either.
    void selectedRowBackground()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, highlight);
        QFETCH(bool, dark);
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("Scene")));
        ProjectConfigElementDelegate delegate;
        QImage image(120, 22, QImage::Format_RGB32);
        // Magenta makes an unpainted band fail in both cases: it is not (38, 38, 38), and its
        // lightness of 127 is below the 180 asked of a light list.
        image.fill(Qt::magenta);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.palette = QApplication::palette();
        option.palette.setColor(QPalette::Base, base);
        option.palette.setColor(QPalette::Highlight, highlight);
        option.state = QStyle::State_Selected | QStyle::State_Active;
        delegate.paint(&painter, option, model.index(0, 0));
        painter.end();
        // A pixel near the corner, away from the text, is taken as the colour of the band.
        const QColor band = image.pixelColor(2, 2);
        if (dark) {
            // The dark band is a fixed grey that does not depend on the highlight colour passed
            // in.
            QCOMPARE(band, QColor(38, 38, 38));
        } else {
            // The tint has to differ from the white base and keep the blue cast of the highlight,
            // so a plain light grey fails.
            QVERIFY2(band.lightness() > 180 && band != base && band.blue() > band.red(), qPrintable(band.name()));
        }
        // Looks for the pixel that stands out most from the band, which should belong to the text.
        // The search starts at 1, the contrast of a colour with itself; a row drawn without
        // readable text stays below 4.5.
        double strongest = 1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                strongest = qMax(strongest, WidgetUtils::contrastRatio(image.pixelColor(x, y), band));
        QVERIFY2(strongest >= 4.5, qPrintable(QString::number(strongest)));
    }

    void dropMarker()
    {
        TextListView view;
        view.setModel(rowsModel(5, &view));
        view.resize(200, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        selectRows(view, {1});
        QMimeData text;
        text.setText(QStringLiteral("x"));
        const QRect row2 = view.visualRect(view.model()->index(2, 0));

        // Just above the bottom edge of row 2, so the drop belongs after that row and the line is
        // expected along its bottom. The drag events go to the viewport, where an item view
        // receives them.
        QDragEnterEvent enter(QPoint(10, row2.bottom() - 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(view.dropRow(), 2);
        // grab paints the viewport at once, so the marker can be read without waiting for a
        // repaint.
        QImage shot = view.viewport()->grab().toImage();
        QCOMPARE(shot.pixelColor(20, row2.bottom()), QColor(Qt::white));

        // Over a selected row: no line, no drop.
        const QRect row1 = view.visualRect(view.model()->index(1, 0));
        QDragMoveEvent overSelected(row1.center(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &overSelected);
        QVERIFY(!overSelected.isAccepted());
        // dropRow gives -1 both here and below the last row. The selection flag and the refused
        // event are what mark this case.
        QVERIFY(view.isOverSelection());
        QCOMPARE(view.dropRow(), -1);

        // Below the rows: the line under the last one.
        QDragMoveEvent below(QPoint(10, 190), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &below);
        QVERIFY(below.isAccepted());
        // Still -1, but this time the event is accepted: the drop goes after the last row, and the
        // line is drawn under row 4.
        QCOMPARE(view.dropRow(), -1);
        const QRect last = view.visualRect(view.model()->index(4, 0));
        shot = view.viewport()->grab().toImage();
        QCOMPARE(shot.pixelColor(20, last.bottom()), QColor(Qt::white));

        QDragLeaveEvent leave;
        // Leaving must clear both the row and the selection flag, or a stale marker would stay in
        // the list.
        QApplication::sendEvent(view.viewport(), &leave);
        QCOMPARE(view.dropRow(), -1);
        QVERIFY(!view.isOverSelection());

        // Data the list does not take: refused, no line.
        QMimeData other;
        // This type carries no text, so checkMimeData returns false and the drag is refused on
        // entry.
        other.setData(QStringLiteral("application/x-other"), "1");
        QDragEnterEvent refused(row2.center(), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &refused);
        QVERIFY(!refused.isAccepted());
    }

    // The deletion question

    void plainQuestionWhenNothingIsUsed_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("answer");
        // Ok maps to DeleteUnused, not to DeleteDependencies, since there are no dependencies to
        // remove in this case.
        QTest::newRow("ok") << int(UserPrompts::Ok) << int(ProjectConfigElementWidget::DeleteUnused);
        QTest::newRow("cancel") << int(UserPrompts::Cancel) << int(ProjectConfigElementWidget::CancelDelete);
    }

    void plainQuestionWhenNothingIsUsed()
    {
        QFETCH(int, button);
        QFETCH(int, answer);
        std::unique_ptr<Project> project = referencedProject();
        TestPage page;
        page.texts = QStringList{QStringLiteral("Delete scenes"), QStringLiteral("Used."), QStringLiteral("Sure?")};
        page.setProject(project.get());
        // The answer is queued before the question is asked, because askForItemDeletion returns
        // only once it has one.
        m_prompts->buttons.enqueue(UserPrompts::Button(button));
        // Scene 7 is one that the cross references leave unused, so the third text is shown in a
        // plain prompt. Its title is the fixed "Warning", not the first text.
        const auto result = page.askForItemDeletion(QList<QSharedPointer<ProjectScene>>{project->getProjectSceneAt(7)});
        QCOMPARE(int(result), answer);
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Warning"));
        QCOMPARE(m_prompts->asked.first().text, QStringLiteral("Sure?"));
    }

    void plainQuestionWithoutProject()
    {
        std::unique_ptr<Project> project = referencedProject();
        TestPage page;
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        // Scene 0 counts as used in dependencyDialog, yet with no project set on the page the
        // plain question appears. The page's texts are empty, so the wording is the default one.
        const auto result = page.askForItemDeletion(QList<QSharedPointer<ProjectScene>>{project->getProjectSceneAt(0)});
        QCOMPARE(result, ProjectConfigElementWidget::DeleteUnused);
        QCOMPARE(m_prompts->asked.first().text, QStringLiteral("Are you sure you want to remove selected items?"));
    }

    void dependencyDialog_data()
    {
        QTest::addColumn<QList<int>>("scenes");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("unusedOffered");
        QTest::addColumn<int>("answer");
        // The button column holds an object name, and an empty one means closing the window, which
        // counts as cancel. Removing only the unused items is offered when the selection contains
        // some, here scene 7.
        QTest::newRow("used, with dependencies") << QList<int>{0} << "removeWithDependencies" << false
                                                 << int(ProjectConfigElementWidget::DeleteDependencies);
        QTest::newRow("mixed, unused") << QList<int>{0, 7} << "removeUnused" << true
                                       << int(ProjectConfigElementWidget::DeleteUnused);
        // The unused scene comes first this time, so the result must not depend on the order of
        // the selection.
        QTest::newRow("mixed, cancel") << QList<int>{7, 0} << "cancel" << true
                                       << int(ProjectConfigElementWidget::CancelDelete);
        QTest::newRow("closed") << QList<int>{0} << "" << false << int(ProjectConfigElementWidget::CancelDelete);
    }

    void dependencyDialog()
    {
        QFETCH(QList<int>, scenes);
        QFETCH(QString, button);
        QFETCH(bool, unusedOffered);
        QFETCH(int, answer);
        std::unique_ptr<Project> project = referencedProject();
        TestPage page;
        page.texts = QStringList{QStringLiteral("Delete scenes"), QStringLiteral("Some of selected scenes have dependencies"),
                                 QStringLiteral("Sure?")};
        page.setProject(project.get());
        QList<QSharedPointer<ProjectScene>> items;
        for (int i : scenes)
            items << project->getProjectSceneAt(i);
        QString title;
        QSize size;
        bool unusedVisible = false;
        int usedRows = 0;
        // Values are copied out while the dialog is open, because it may be gone once
        // askForItemDeletion returns; the comparisons follow after the call.
        nvtest::whenModalShown<DependencyDeleteDialog>([&](DependencyDeleteDialog* dialog) {
            title = dialog->windowTitle();
            size = dialog->size();
            unusedVisible = dialog->findChild<QPushButton*>(QStringLiteral("removeUnused"))->isVisible();
            usedRows = dialog->usedModel()->rowCount();
            if (button.isEmpty())
                dialog->close();
            else
                dialog->findChild<QPushButton*>(button)->click();
        });
        const auto result = page.askForItemDeletion(items);
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(int(result), answer);
        QCOMPARE(title, QStringLiteral("Delete scenes"));
        QCOMPARE(size, QSize(600, 400));
        QCOMPARE(unusedVisible, unusedOffered);
        // One row in every case: scene 0 is listed as used, and scene 7 must not be, even when it
        // is selected too.
        QCOMPARE(usedRows, 1);
        // The dialog replaces the plain prompt; the user must not be asked twice.
        QVERIFY(m_prompts->asked.isEmpty());
    }

private:
    // Builds a fresh project for each call, so no case sees changes made by another. The tests
    // rely on the cross references using scene 0 and leaving scene 7 unused.
    static std::unique_ptr<Project> referencedProject()
    {
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addCrossReferences(*project);
        return project;
    }

    // Set in initTestCase, which runs before the first init, so the other functions use it without
    // a null check.
    ScriptedPrompts* m_prompts = nullptr;
};

NV_TEST_MAIN(TestListFrame)
#include "tst_listframe.moc"
