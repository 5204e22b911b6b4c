// The colour swatch (signals, click, copy and paste), the colour dialogs, the range
// widgets and the one-row channel selector.

#include "effectpanels/channelselectorvaluewidget.h"
#include "effectpanels/colordialog.h"
#include "effectpanels/colorview.h"
#include "effectpanels/effectscolordialog.h"
#include "effectpanels/monoparamswidget.h"
#include "effectpanels/multiwhiteparamswidget.h"
#include "support/testenv.h"
#include "support/widgets/contextmenudriver.h"
#include "widgets/coloreditor.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

// Exercises the small colour and range widgets one at a time, each built on its own without a
// project. Input comes through mouse events, context menu entries, the clipboard or direct
// setters, and signal spies record what a listener would receive. The checks share two themes:
// setting an unchanged value stays quiet on the swatch, and dependent ranges follow each other so
// that a minimum cannot pass its maximum.
class TestColorWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { IconLoader::getInstance()->loadIcons(); }

    void swatch()
    {
        ColorView view(QColor(255, 0, 0, 128));
        view.resize(100, 25);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy changed(&view, &ColorView::colorChanged);
        // Same colour as the one given to the constructor, alpha included, so no signal may
        // follow.
        view.setColor(QColor(255, 0, 0, 128));
        QCOMPARE(changed.count(), 0);

        QSignalSpy clicked(&view, &ColorView::clicked);
        QTest::mousePress(&view, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(clicked.count(), 0);
        // clicked comes with the left press itself: the count is already 1 before the release is
        // sent.
        QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicked.count(), 1);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(5, 5));

        QGuiApplication::clipboard()->setText(QStringLiteral("probe"));
        // A round trip shows whether the clipboard works here. The skip leaves the function, so
        // the checks above still count while the copy and paste ones are passed over.
        if (QGuiApplication::clipboard()->text() != QLatin1String("probe"))
            QSKIP("this platform has no clipboard");
        QVERIFY(nvtest::runContextMenuEntry(&view, QStringLiteral("Copy")));
        // Copied text has the form #AARRGGBB: alpha 128 is 80 in hex and red 255 is ff, giving
        // #80ff0000.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#80ff0000"));
        QGuiApplication::clipboard()->setText(QStringLiteral("#00ff00"));
        QVERIFY(nvtest::runContextMenuEntry(&view, QStringLiteral("Paste")));
        // Text without an alpha part pastes as opaque; the earlier alpha of 128 is not carried
        // over.
        QCOMPARE(view.color(), QColor(0, 255, 0));
        QCOMPARE(changed.count(), 1);
        QVERIFY(nvtest::runContextMenuEntry(&view, QStringLiteral("Paste")));
        QCOMPARE(changed.count(), 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("notacolour"));
        // With text that names no colour the helper cannot run Paste, so it returns false.
        QVERIFY(!nvtest::runContextMenuEntry(&view, QStringLiteral("Paste")));
    }

    void colorDialogKeepsAlphaAndCancelRestores()
    {
        ColorDialog dialog(QColor(10, 20, 30, 100));
        QSignalSpy changed(&dialog, &ColorDialog::colorChanged);
        // The editor is given an opaque colour, yet the dialog must report it with the alpha of
        // 100 it was opened with. More than one signal is accepted, so the last one is examined.
        dialog.editor()->setColor(QColor(200, 100, 50));
        QVERIFY(changed.count() >= 1);
        QCOMPARE(changed.last().first().value<QColor>().alpha(), 100);
        // Rejecting sends the opening colour once more, which lets a listener that followed the
        // edits go back to it.
        dialog.reject();
        QCOMPARE(changed.last().first().value<QColor>(), QColor(10, 20, 30, 100));
    }

    void effectsColorDialog()
    {
        EffectsColorDialog dialog;
        QCOMPARE(dialog.editor()->getColor(), QColor(255, 0, 0));
        QSignalSpy changed(&dialog, &EffectsColorDialog::colorChanged);
        QSignalSpy applied(&dialog, &EffectsColorDialog::applyClicked);
        dialog.setColor(QColor(1, 2, 3));
        QCOMPARE(dialog.editor()->getColor(), QColor(1, 2, 3));
        // Invoked by name through the meta-object system, which does not depend on the slot's C++
        // access level.
        QMetaObject::invokeMethod(&dialog, "applied");
        QMetaObject::invokeMethod(&dialog, "applied");
        QCOMPARE(applied.count(), 2);
        // One signal from setColor() and one from each of the two applies: applying repeats the
        // colour even when it has not changed.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(dialog.color(), QColor(1, 2, 3));
    }

    void rangeWidgets()
    {
        MonoParamsWidget mono;
        // The two ranges are offset by one, because the maximum has to stay strictly above the
        // minimum: a minimum of 100 lifts the lowest maximum to 101.
        QCOMPARE(mono.minimumBox()->maximum(), 254);
        QCOMPARE(mono.maximumBox()->minimum(), 1);
        mono.minimumBox()->setValue(100);
        QCOMPARE(mono.maximumBox()->minimum(), 101);
        mono.minimumBox()->setValue(60);
        // 0 lies below the range, so the spin box clamps it to 61, one above the minimum of 60.
        mono.maximumBox()->setValue(0);
        QCOMPARE(mono.maximumBox()->value(), 61);

        MultiWhiteParamsWidget white;
        QSignalSpy minBright(&white, &MultiWhiteParamsWidget::minBrightChanged);
        QSignalSpy shift(&white, &MultiWhiteParamsWidget::shiftChanged);
        white.minBrightBox()->setValue(200);
        QCOMPARE(minBright.count(), 1);
        // Unlike the mono widget, equal bounds are allowed here: a minimum of 200 still permits a
        // maximum of 200.
        QCOMPARE(white.maxBrightBox()->minimum(), 200);
        white.maxBrightBox()->setValue(200);
        QCOMPARE(white.maxBrightBox()->value(), 200);
        // A double spin box rounds to its number of decimals, so 0.35 arrives intact only with at
        // least two.
        white.shiftBox()->setValue(0.35);
        QCOMPARE(shift.last().first().toDouble(), 0.35);
    }

    void oneRowSelector()
    {
        ChannelSelectorValueWidget row(QStringLiteral("Red"));
        QVERIFY(row.checkBox()->isChecked());
        QVERIFY(!row.spinBox()->isEnabled());
        QSignalSpy enabled(&row, &ChannelSelectorValueWidget::channelEnabledChanged);
        row.checkBox()->click();
        QCOMPARE(enabled.count(), 1);
        QVERIFY(row.spinBox()->isEnabled());
        row.setDefaultValue(40);
        row.restoreDefaultValue();
        QCOMPARE(row.value(), 40);
    }
};

NV_TEST_MAIN(TestColorWidgets)
#include "tst_colorwidgets.moc"
