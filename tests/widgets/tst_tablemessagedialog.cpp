// A message over a table of findings: the whole text, every row readable without
// scrolling sideways, in a dialog the user can resize; asked through the prompts seam.

#include "support/testregistry.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/iconloader.h"
#include "widgets/tablemessagedialog.h"
#include "widgets/widgetprompts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>


namespace {

// Long enough to need several lines, so a label that does not grow with its text would cut it off.
const QString kSentence = QStringLiteral(
    "\"/home/designer/projects/a rather long folder name/another level/Stage and hall lighting.cfg515\" is "
    "damaged. The project opens with what could be read; reading it left out or changed:");

// Makes rows of three cells, numbered from 1, whose last cell is long enough to wrap when its
// column is narrow. A count of 3 gives the rows 1, 2 and 3.
QList<QStringList> findingRows(int count)
{
    QList<QStringList> rows;
    for (int i = 0; i < count; ++i)
        rows << QStringList{QStringLiteral("DmxChannel"), QString::number(i + 1),
                            QStringLiteral("no row for %1 of the 512 channels of line 1 of controller 0, they keep "
                                           "their default limits and modes")
                                .arg(i + 1)};
    return rows;
}

// Every cell's text fits its cell: the columns are wide enough or the row tall enough.
bool cellsShowWhole(const QTableWidget* table)
{
    // Each cell must hold an item, as its text is read without a null check.
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const QRect cell(0, 0, table->columnWidth(c), table->rowHeight(r));
            // The text is laid out with word wrap in the cell less 3 pixels on the left and right.
            // The rectangle returned grows past the one passed in when a word is too wide or the
            // lines are too many, and that is what the comparison below detects.
            const QRect needed = table->fontMetrics().boundingRect(cell.adjusted(3, 0, -3, 0), Qt::TextWordWrap,
                                                                   table->item(r, c)->text());
            if (needed.width() > cell.width() || needed.height() > cell.height())
                return false;
        }
    }
    return true;
}

} // namespace

class TestTableMessageDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { IconLoader::getInstance()->loadIcons(); }

    // QtTest runs this after each test, also a failed one, so the prompts installed by one test do
    // not reach the next.
    void cleanup() { UserPrompts::install(nullptr); }

    void rows_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one") << 1;
        // Sixty rows put the height under pressure, where the dialog must stop at the screen; one
        // row tests that a short table is not squeezed.
        QTest::newRow("many") << 60;
    }

    // The sentence whole above the table, the rows whole in it, no sideways scrolling, and
    // the dialog resizable within the screen; narrower, the rows wrap anew.
    void rows()
    {
        QFETCH(int, count);
        TableMessageDialog dialog(QIcon(), nullptr, QStringLiteral("Damaged project"), kSentence,
                                  {QStringLiteral("Table"), QStringLiteral("Row"), QStringLiteral("Reason")},
                                  findingRows(count), QMessageBox::Ok, QMessageBox::Ok);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLabel* text = dialog.textLabel();
        QCOMPARE(text->text(), kSentence);
        QVERIFY(text->wordWrap());
        // A label lower than the height its wrapped lines need at this width would lose the end of
        // the sentence.
        QVERIFY(text->height() >= text->heightForWidth(text->width()));
        QTableWidget* table = dialog.table();
        QCOMPARE(table->rowCount(), count);
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Reason"));
        // A maximum of 0 means that there is nothing to scroll to sideways.
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        QVERIFY(cellsShowWhole(table));
        QVERIFY(dialog.isSizeGripEnabled());
        // The width at opening must not be the smallest allowed, or the user could not make the
        // dialog narrower, as is done below.
        QVERIFY(dialog.minimumWidth() < dialog.width());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(dialog.width() <= screen.width() && dialog.height() <= screen.height());
        // A short list shows whole.
        if (count == 1)
            QVERIFY2(table->viewport()->height() >= table->rowHeight(0),
                     qPrintable(QStringLiteral("%1 < %2").arg(table->viewport()->height()).arg(table->rowHeight(0))));

        // At two thirds of the width the texts wrap into more lines, so rows that kept their old
        // heights would cut them off.
        dialog.resize(dialog.width() * 2 / 3, dialog.height());
        // The new row heights may come with events handled after the resize, so this check retries
        // while the event loop runs.
        QTRY_VERIFY(cellsShowWhole(table));
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        QVERIFY(text->height() >= text->heightForWidth(text->width()));
    }

    // The program's prompts show it and answer with the button pressed.
    void askedThroughThePrompts()
    {
        UserPrompts::install(new WidgetPrompts);
        QString title;
        // No table can have -1 rows, so a handler that never ran shows in the last check.
        int rows = -1;
        // Has to be registered before the call below, which blocks until the dialog is closed. The
        // handler runs within that call, so the locals it captures by reference are still alive.
        nvtest::onNextModal<TableMessageDialog>([&](TableMessageDialog* dialog) {
            title = dialog->windowTitle();
            rows = dialog->table()->rowCount();
            // Closes the dialog and lets tableMessage return. The title and row count are read
            // first, while the dialog is sure to exist.
            dialog->buttonBox()->button(QDialogButtonBox::Ok)->click();
        });
        const int answer = UserPrompts::instance()->tableMessage(
            nullptr, UserPrompts::Icon::Warning, QStringLiteral("Damaged project"), kSentence,
            {QStringLiteral("Table"), QStringLiteral("Row"), QStringLiteral("Reason")}, findingRows(3),
            UserPrompts::Ok, UserPrompts::Ok);
        QCOMPARE(answer, int(UserPrompts::Ok));
        QCOMPARE(title, QStringLiteral("Damaged project"));
        QCOMPARE(rows, 3);
    }
};

NV_TEST_MAIN(TestTableMessageDialog)
#include "tst_tablemessagedialog.moc"
