// The look property editors: a change is reported once, writing the current value reports
// nothing, and the shadow's opacity percent and colour alpha convert as the panel expects.

#include "effects/colorview.h"
#include "touchpanel/editors/shadoweditor.h"
#include "touchpanel/model/tpshadow.h"

#include <QSpinBox>
#include <QtTest>

class TestPropertyEditors : public QObject
{
    Q_OBJECT

private slots:
    void shadowSignalsOnce()
    {
        ShadowEditor editor;
        QSignalSpy x(&editor, &ShadowEditor::horizontalOffsetChanged);
        QSignalSpy opacity(&editor, &ShadowEditor::opacityChanged);
        QSignalSpy color(&editor, &ShadowEditor::colorChanged);
        editor.setHorizontalOffset(editor.horizontalOffset());
        editor.setOpacity(editor.opacity());
        editor.setColor(editor.color());
        QCOMPARE(x.count() + opacity.count() + color.count(), 0);
        QTest::keyClick(editor.horizontalSpinBox(), Qt::Key_Up);
        QCOMPARE(x.count(), 1);
        QCOMPARE(editor.horizontalOffset(), 11);
        editor.setOpacity(40);
        QCOMPARE(opacity.count(), 1);
    }

    // Opacity and colour alpha are separate fields; the widget's colour takes the percent.
    void shadowOpacity_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("written");
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("1") << 1 << 0 << 0;
        QTest::newRow("64") << 64 << 25 << 64;
        QTest::newRow("128") << 128 << 50 << 127;
        QTest::newRow("127") << 127 << 50 << 127;
        QTest::newRow("255") << 255 << 100 << 255;
    }

    void shadowOpacity()
    {
        QFETCH(int, alpha);
        QFETCH(int, percent);
        QFETCH(int, written);
        TpShadow shadow;
        shadow.setColor(QColor(10, 20, 30, alpha));
        shadow.setHorizontalOffset(3);
        shadow.setVerticalOffset(4);
        shadow.setRadius(5);
        ShadowEditor editor;
        editor.setParameters(&shadow);
        QCOMPARE(editor.opacity(), percent);
        QCOMPARE(editor.color(), QColor(10, 20, 30, alpha));
        QCOMPARE(editor.colorWithOpacity(), QColor(10, 20, 30, written));
        QCOMPARE(editor.horizontalOffset(), 3);
        QCOMPARE(editor.verticalOffset(), 4);
        QCOMPARE(editor.radius(), 5);
        editor.setOpacity(40);
        QCOMPARE(editor.color().alpha(), alpha);
        QCOMPARE(editor.colorWithOpacity().alpha(), 102);
    }

    void shadowRanges()
    {
        ShadowEditor editor;
        editor.setHorizontalOffset(-5);
        editor.setVerticalOffset(5000);
        editor.setRadius(500);
        QCOMPARE(editor.horizontalOffset(), 0);
        QCOMPARE(editor.verticalOffset(), 1000);
        QCOMPARE(editor.radius(), 99);
    }
};

QTEST_MAIN(TestPropertyEditors)
#include "tst_propertyeditors.moc"
