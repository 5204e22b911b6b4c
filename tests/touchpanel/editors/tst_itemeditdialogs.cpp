// The look edit dialogs: OK without edits leaves the look as it was, Cancel after edits
// leaves it too, each editor's edit reaches the look on OK, the editor view loads without
// warnings, and a dialog whose view failed to load says so and writes nothing.

#include "itemeditdialogcases.h"
#include "support/scriptedprompts.h"
#include "support/widgets/modaldriver.h"
#include "touchpanel/editors/tpitempreviewcontainer.h"
#include "touchpanel/editors/tpitempreviewwidget.h"
#include "widgets/nvbutton.h"
#include "touchpanel/editors/tpitemeditquickwidget.h"
#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "touchpanel/quick/tpbasequickwidget.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

using namespace tpedit;

namespace {

// The QML engine's warnings, also those printed while a dialog loads its view.
QStringList& qmlWarnings()
{
    // Built on first use and reached through a function, since the message handler is a plain
    // function with no object to keep the list in.
    static QStringList warnings;
    return warnings;
}

QtMessageHandler& previousHandler()
{
    // Filled with what qInstallMessageHandler returns when collectQmlWarnings goes in. The
    // collector calls it without a null check, so it must not be installed without storing the old
    // handler here.
    static QtMessageHandler handler = nullptr;
    return handler;
}

void collectQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only warnings that name a file under the program's own QML path count; other warnings, such
    // as those of the platform plugin, do not fail a test.
    if (type == QtWarningMsg && message.contains(QLatin1String("qrc:/qml")))
        qmlWarnings() << message;
    // Collected messages are passed on as well, so they still appear in the test's log.
    previousHandler()(type, context, message);
}

} // namespace

// Drives the look dialogs through their real buttons and compares each look with a copy taken
// before. A test makes its own look and dialog from a DialogCase, so no edit carries over to the
// next row. The look is declared ahead of the dialog that gets a plain pointer to it, and so is
// destroyed after it.
class TestItemEditDialogs : public QObject
{
    Q_OBJECT

    static void press(QDialog* dialog, QDialogButtonBox::StandardButton which)
    {
        // A click goes through the button box and its signals as a user's would, where calling
        // accept() or reject() would pass them by.
        auto* box = dialog->findChild<QDialogButtonBox*>();
        QTest::mouseClick(box->button(which), Qt::LeftButton);
    }

    // Shown as a user sees it; single-sampled, as multisampling on the software renderer
    // only costs time here.
    static bool open(TpWidgetItemEditBaseDialog* dialog)
    {
        QSurfaceFormat format = dialog->quickWidget()->format();
        format.setSamples(0);
        dialog->quickWidget()->setFormat(format);
        dialog->show();
        // Returned instead of verified here, as a QVERIFY in a helper would not stop the calling
        // test.
        return QTest::qWaitForWindowExposed(dialog);
    }

    static void addRows()
    {
        // A row carries only a position, and the test fetches the case with a new call of
        // dialogCases(). That call therefore has to give the same cases in the same order each
        // time.
        QTest::addColumn<int>("index");
        const QList<DialogCase> cases = dialogCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(qPrintable(cases.at(i).name)) << i;
    }

    static void addEditRows()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("edit");
        const QList<DialogCase> cases = dialogCases();
        // One row for each pair of case and edit: two cases with 2 and 3 edits make 5 rows, from
        // (0, 0) to (1, 2). A case without edits adds none.
        for (int i = 0; i < cases.size(); ++i) {
            for (int e = 0; e < cases.at(i).edits.size(); ++e)
                QTest::newRow(qPrintable(cases.at(i).name + QLatin1String(": ") + cases.at(i).edits.at(e).name)) << i << e;
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(tptest::openGLAvailable(), "no OpenGL context: run the tests under an X server (the test command starts Xvfb)");
        ScriptedPrompts::install();
        TouchpanelQmlTypes::registerTypes();
        // Single-sampled: the software renderer multisamples several times slower.
        TpBaseQuickWidget::setSamples(0);
    }

    void okWithoutEditsKeepsTheLook_data() { addRows(); }
    void okWithoutEditsKeepsTheLook()
    {
        QFETCH(int, index);
        const DialogCase c = dialogCases().at(index);
        std::unique_ptr<TpWidgetItem> look(c.makeLook());
        std::unique_ptr<TpWidgetItem> before(look->copy());
        qmlWarnings().clear();
        // Installed before the dialog is made, because the view loads during construction; a later
        // installation would miss the warnings of that load.
        previousHandler() = qInstallMessageHandler(collectQmlWarnings);
        std::unique_ptr<TpWidgetItemEditBaseDialog> dialog(c.makeDialog());
        QVERIFY(dialog->quickWidget()->rootObject());
        // value(0) gives an empty error where first() would need an entry, which matters as the
        // list is empty when all went well.
        QVERIFY2(dialog->quickWidget()->errors().isEmpty(), qPrintable(dialog->quickWidget()->errors().value(0).toString()));
        dialog->setWidgetItem(look.get());
        QVERIFY(open(dialog.get()));
        press(dialog.get(), QDialogButtonBox::Ok);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(*look == *before);
        // Destroyed while the collector is still installed, so warnings printed as the view is
        // torn down count too.
        dialog.reset();
        qInstallMessageHandler(previousHandler());
        QVERIFY2(qmlWarnings().isEmpty(), qPrintable(qmlWarnings().join(QLatin1Char('\n'))));
    }

    void cancelAfterEditsKeepsTheLook_data() { addRows(); }
    void cancelAfterEditsKeepsTheLook()
    {
        QFETCH(int, index);
        const DialogCase c = dialogCases().at(index);
        std::unique_ptr<TpWidgetItem> look(c.makeLook());
        std::unique_ptr<TpWidgetItem> before(look->copy());
        std::unique_ptr<TpWidgetItemEditBaseDialog> dialog(c.makeDialog());
        dialog->setWidgetItem(look.get());
        QVERIFY(open(dialog.get()));
        // All of the case's edits are made on one open dialog, so Cancel has to discard them
        // together.
        for (const Edit& edit : c.edits)
            edit.act(dialog.get());
        press(dialog.get(), QDialogButtonBox::Cancel);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(*look == *before);
    }

    void editReachesTheLook_data() { addEditRows(); }
    void editReachesTheLook()
    {
        QFETCH(int, index);
        QFETCH(int, edit);
        const DialogCase c = dialogCases().at(index);
        std::unique_ptr<TpWidgetItem> look(c.makeLook());
        std::unique_ptr<TpWidgetItemEditBaseDialog> dialog(c.makeDialog());
        dialog->setWidgetItem(look.get());
        QVERIFY(open(dialog.get()));
        c.edits.at(edit).act(dialog.get());
        press(dialog.get(), QDialogButtonBox::Ok);
        QVERIFY(c.edits.at(edit).check(*look));
        // The rest of the look is untouched.
        QCOMPARE(look->opacity(), 0.555);
    }

    // A dialog whose preview did not load cannot build the edited look: it says so on OK
    // and leaves the look alone.
    void failedViewRefusesToWrite_data() { addRows(); }
    void failedViewRefusesToWrite()
    {
        QFETCH(int, index);
        const DialogCase c = dialogCases().at(index);
        // Installed anew for each row; the count of exactly one prompt below relies on the list
        // starting empty.
        auto* prompts = ScriptedPrompts::install();
        std::unique_ptr<TpWidgetItem> look(c.makeLook());
        std::unique_ptr<TpWidgetItem> before(look->copy());
        std::unique_ptr<TpWidgetItemEditBaseDialog> dialog(c.makeDialog());
        // Has to be announced before setSource, which prints the warning. Qt Test also fails the
        // row if the announced message does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("missing\\.qml")));
        // Replaces the view that loaded during construction with a file that does not exist, which
        // leaves the dialog without a root object.
        dialog->quickWidget()->setSource(QUrl(QStringLiteral("qrc:/qml/touchpanel/editors/missing.qml")));
        QVERIFY(!dialog->quickWidget()->rootObject());
        dialog->setWidgetItem(look.get());
        dialog->show();
        // Needs at least one edit in each case. Without a change, an untouched look at the end
        // would prove nothing.
        c.edits.first().act(dialog.get());
        press(dialog.get(), QDialogButtonBox::Ok);
        // A QDialog's result is Rejected from the start, so this says that OK did not accept, not
        // that the dialog has closed.
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.first().icon, UserPrompts::Icon::Warning);
        QVERIFY(*look == *before);
    }

    // The strip's "Edit" opens the look's dialog; with "The same text in all states" the
    // edited label text goes to the other rectangle looks, also to a hidden one; Cancel
    // copies nothing.
    void stripEditsARectangleLook()
    {
        std::unique_ptr<TpWidgetItem> looks[3] = {std::unique_ptr<TpWidgetItem>(unusualRectangle()),
                                                  std::unique_ptr<TpWidgetItem>(unusualRectangle()),
                                                  std::unique_ptr<TpWidgetItem>(unusualRectangle())};
        // Differs from the "Hello" of the other two, so the copied text can be told from one that
        // was equal all along.
        static_cast<TpItemRectangle*>(looks[1].get())->label()->setText(QStringLiteral("Pressed"));
        TpItemPreviewContainer strip;
        // The strip works on these looks through plain pointers; the array is declared before it
        // and outlives it.
        strip.setItems({looks[0].get(), looks[1].get(), looks[2].get()});
        strip.setWidgetType(TpWidget::Button); // the third preview is hidden, its look stays
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));

        // Registered ahead of the click, because the click does not return until the modal dialog
        // is closed.
        nvtest::whenModalShown<TpWidgetItemEditDialog>([](TpWidgetItemEditDialog* dialog) {
            QVERIFY(dialog);
            QVERIFY(dialog->textEditor()->theSameTextVisible());
            FontTextEdit* edit = dialog->textEditor()->textEdit();
            edit->setFocus();
            // Selects the old text so that the typed characters replace it; without this they
            // would be added to "Hello".
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, QStringLiteral("Cancelled"));
            press(dialog, QDialogButtonBox::Cancel);
        });
        QTest::mouseClick(strip.itemsPreview().at(0)->editButton(), Qt::LeftButton);
        // Shows that the callback ran. If no dialog had opened, the checks inside it would have
        // been passed over in silence.
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(rect(*looks[0]).label()->text(), QStringLiteral("Hello"));
        QVERIFY(!strip.theSameTextInAllStates());

        nvtest::whenModalShown<TpWidgetItemEditDialog>([](TpWidgetItemEditDialog* dialog) {
            FontTextEdit* edit = dialog->textEditor()->textEdit();
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, QStringLiteral("Go"));
            // Aims at the box itself, 5 pixels from the left at half height. The default is the
            // widget's centre, which in a stretched check box can lie beyond the part that reacts
            // to clicks.
            QTest::mouseClick(dialog->textEditor()->theSameTextCheckBox(), Qt::LeftButton, {},
                              QPoint(5, dialog->textEditor()->theSameTextCheckBox()->height() / 2));
            press(dialog, QDialogButtonBox::Ok);
        });
        QTest::mouseClick(strip.itemsPreview().at(0)->editButton(), Qt::LeftButton);
        QVERIFY(nvtest::modalHandled());
        QVERIFY(strip.theSameTextInAllStates());
        // Runs over all three looks, so it covers the edited one, the visible one that said
        // "Pressed" and the one whose preview is hidden.
        for (const auto& look : looks)
            QCOMPARE(rect(*look).label()->text(), QStringLiteral("Go"));
        // Only the text travels.
        QCOMPARE(rect(*looks[1]).label()->font(), rect(*looks[0]).label()->font());
        QCOMPARE(rect(*looks[1]).opacity(), 0.555);

        // A static widget's only look has no other states to share its text with.
        strip.setWidgetType(TpWidget::StaticWidget);
        nvtest::whenModalShown<TpWidgetItemEditDialog>([](TpWidgetItemEditDialog* dialog) {
            QVERIFY(!dialog->textEditor()->theSameTextVisible());
            press(dialog, QDialogButtonBox::Cancel);
        });
        QTest::mouseClick(strip.itemsPreview().at(0)->editButton(), Qt::LeftButton);
        QVERIFY(nvtest::modalHandled());
    }

    // A handle's dialog shows the slider's keep-inside flag and hands the user's choice back
    // on OK only.
    void stripEditsASliderHandle()
    {
        std::unique_ptr<TpWidgetItem> look(unusualHandle());
        std::unique_ptr<TpWidgetItem> before(look->copy());
        TpItemPreviewContainer strip;
        strip.setItems({look.get()});
        strip.setWidgetType(TpWidget::Slider);
        strip.show();
        QVERIFY(strip.keepSliderHandleInsideTrack());
        // Prepares the handling of one dialog and returns at once, so it is called anew before
        // each click. The callback runs later, during that click, and therefore holds its own copy
        // of the button.
        const auto toggleKeepInside = [](QDialogButtonBox::StandardButton button) {
            nvtest::whenModalShown<TpSliderHandleItemEditDialog>([button](TpSliderHandleItemEditDialog* dialog) {
                QVERIFY(dialog);
                QCheckBox* box = dialog->geometryEditor()->keepInsideCheckBox();
                // Holds on both openings: on the second it shows that the choice dropped with
                // Cancel did not come back into the dialog.
                QVERIFY(box->isChecked());
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
                press(dialog, button);
            });
        };
        toggleKeepInside(QDialogButtonBox::Cancel);
        QTest::mouseClick(strip.itemsPreview().at(0)->editButton(), Qt::LeftButton);
        QVERIFY(nvtest::modalHandled());
        QVERIFY(strip.keepSliderHandleInsideTrack());
        toggleKeepInside(QDialogButtonBox::Ok);
        QTest::mouseClick(strip.itemsPreview().at(0)->editButton(), Qt::LeftButton);
        QVERIFY(nvtest::modalHandled());
        QVERIFY(!strip.keepSliderHandleInsideTrack());
        // The flag belongs to the strip and not to the handle's look, so even OK leaves the look
        // equal to its copy.
        QVERIFY(*look == *before);
    }
};

NV_TEST_MAIN(TestItemEditDialogs)
#include "tst_itemeditdialogs.moc"
