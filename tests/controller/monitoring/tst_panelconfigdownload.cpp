// The choice of the configurations a touch panel holds and of the file they are
// downloaded into, driven as a user does.

#include "controller/monitoring/panelconfigdownloaddialog.h"
#include "controller/monitoring/panelconfigselectionmodel.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QtTest>

namespace {

// Each entry gives the name first and the serial number second, the reverse of the argument order
// of addConfig in the model test. The serial numbers rise with the row, so row 0 is 22010001 and
// row 2 is 22010003.
QList<Nv268::msgConfigInfo> panelList()
{
    return {{QStringLiteral("Lobby"), QStringLiteral("22010001")},
            {QStringLiteral("Hall"), QStringLiteral("22010002")},
            {QStringLiteral("Bar"), QStringLiteral("22010003")}};
}

// Fetches the widget laid over column 0 of the row. The result is null when the cell has no index
// widget or holds something other than a QCheckBox, so check it before the first use.
QCheckBox* box(PanelConfigDownloadDialog& dialog, int row)
{
    QTableView* table = dialog.tableView();
    return qobject_cast<QCheckBox*>(table->indexWidget(table->model()->index(row, 0)));
}

// Clicks the box's indicator, where a user ticks it.
void tickBox(QCheckBox* box)
{
    // initFrom copies the box's size, state and layout direction into the option. The style needs
    // them to work out where the indicator lies, in the box's own coordinates. In a wide cell the
    // middle of the widget may lie outside the part that reacts to a click.
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

// Looks the button up by its object name. findChild returns null for an unknown name, so renaming
// a button in the dialog's form means changing the name here too.
void click(PanelConfigDownloadDialog& dialog, const char* name)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
}

} // namespace

// The model is tested alone first, then the dialog through real mouse clicks on its buttons and
// boxes. Message boxes and the file chooser are answered by m_prompts: a test queues the answers
// before the click that needs them and reads what was asked afterwards.
class TestPanelConfigDownload : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

private slots:
    // Runs before each test function and each data row, so the questions counted in one run don't
    // include those of another.
    void init() { m_prompts = ScriptedPrompts::install(); }
    // Takes the scripted prompts out again, so that they don't stay installed after the test that
    // used them.
    void cleanup() { UserPrompts::install(nullptr); }

    void modelRowsStartTickedAndChangeOnce()
    {
        PanelConfigSelectionModel model;
        model.addConfig(QStringLiteral("22010001"), QStringLiteral("Lobby"));
        model.addConfig(QStringLiteral("22010002"), QStringLiteral("Hall"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Controller"));
        QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
        // The text column joins name and serial number, so a row added as 22010002 and Hall reads
        // "Hall - 22010002".
        QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("Hall - 22010002"));
        QCOMPARE(model.index(0, 0).data().toBool(), true);
        // The comparison is exact: the tick column is enabled and editable but neither selectable
        // nor user-checkable, because the tick is edited through a widget. The text column can't
        // be edited.
        QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsEnabled | Qt::ItemIsEditable);
        QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemIsEnabled);
        QCOMPARE(model.selectedItemCount(), 2);

        // Created after the rows are added, so it counts only the changes made below.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The same value again changes nothing.
        QVERIFY(!model.setData(model.index(0, 0), true));
        QVERIFY(model.setData(model.index(0, 0), false));
        QCOMPARE(model.selectedSerialNumbers(), QStringList{QStringLiteral("22010002")});
        model.selectAll();
        // One signal came from unticking row 0 and one from selectAll. selectAll reports a single
        // range from row 0 to row 1, although only row 0 had a different value, so views refresh
        // the whole column at once.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.last().at(0).toModelIndex(), model.index(0, 0));
        QCOMPARE(changed.last().at(1).toModelIndex(), model.index(1, 0));
        model.deselectAll();
        QCOMPARE(model.selectedItemCount(), 0);
    }

    void nothingSelectedIsRefused_data()
    {
        // Both ways of having nothing ticked must end alike: a list without rows, and a list whose
        // rows were all unticked.
        QTest::addColumn<bool>("empty");
        QTest::newRow("empty list") << true;
        QTest::newRow("deselect all") << false;
    }

    void nothingSelectedIsRefused()
    {
        QFETCH(bool, empty);
        PanelConfigDownloadDialog dialog;
        if (!empty)
            dialog.setConfigInfo(panelList());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        click(dialog, "deselectButton");
        // The download click must not close the dialog. The spy catches an accepted signal, and
        // the visibility check below catches the dialog being hidden in another way.
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        click(dialog, "downloadSelectedButton");
        QCOMPARE(accepted.size(), 0);
        QVERIFY(dialog.isVisible());
        // Exactly one message is expected, so a second prompt, such as the file chooser, should
        // not follow the refusal.
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Info"));
        QCOMPARE(m_prompts->asked.first().text, QStringLiteral("None configuration selected."));
    }

    void fileNameTakesTheFiltersSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("fileName");
        // The suffix comes from the pattern in the chosen filter: "*.zip" turns /tmp/panel into
        // /tmp/panel.zip. The bare "*" has no suffix to give, and a name that already ends in .cfg
        // keeps it even under the zip filter.
        QTest::newRow("zip filter") << "/tmp/panel" << "Zip (*.zip)" << "/tmp/panel.zip";
        QTest::newRow("all files") << "/tmp/panel" << "All files (*)" << "/tmp/panel";
        QTest::newRow("own suffix") << "/tmp/panel.cfg" << "Zip (*.zip)" << "/tmp/panel.cfg";
    }

    void fileNameTakesTheFiltersSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, fileName);
        PanelConfigDownloadDialog dialog;
        dialog.setConfigInfo(panelList());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Both answers must be queued before the click, because the chooser is asked while the
        // click is being handled.
        m_prompts->fileNames.enqueue(typed);
        m_prompts->selectedFilters.enqueue(filter);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        click(dialog, "downloadSelectedButton");
        // The rows were left ticked, so the dialog goes straight to the file name and closes as
        // accepted.
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(dialog.fileName(), fileName);
    }

    void ticksChooseTheConfigurationsInThePanelsOrder()
    {
        PanelConfigDownloadDialog dialog;
        dialog.setConfigInfo(panelList());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The null check comes first, so a row without a box fails with its row number as the
        // message instead of crashing.
        for (int row = 0; row < 3; ++row)
            QVERIFY2(box(dialog, row) && box(dialog, row)->isChecked(), qPrintable(QString::number(row)));
        // Untick all, then tick the last row before the first.
        click(dialog, "deselectButton");
        QVERIFY(!box(dialog, 0)->isChecked());
        // The click order is 22010003, then 22010001. The expected list has them the other way
        // round, because the selection is read by row and not by the time of ticking.
        tickBox(box(dialog, 2));
        tickBox(box(dialog, 0));
        QCOMPARE(dialog.configModel()->selectedSerialNumbers(),
                 (QStringList{QStringLiteral("22010001"), QStringLiteral("22010003")}));

        // A cancelled file dialog leaves the dialog open with its ticks.
        m_prompts->fileNames.enqueue(QString());
        // The null name queued above is what a cancelled chooser returns. Nothing may be stored
        // from it, so fileName stays empty and both ticks remain.
        click(dialog, "downloadSelectedButton");
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.selectedItemCount(), 2);
        QVERIFY(dialog.fileName().isEmpty());

        QSignalSpy rejected(&dialog, &QDialog::rejected);
        click(dialog, "cancelButton");
        QCOMPARE(rejected.size(), 1);
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the .moc include below has to come after its
// definition.
NV_TEST_MAIN(TestPanelConfigDownload)
#include "tst_panelconfigdownload.moc"
