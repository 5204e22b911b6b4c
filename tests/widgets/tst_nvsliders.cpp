#include "support/testenv.h"
#include "widgets/doublevalueslider.h"
#include "widgets/elidedlabel.h"
#include "widgets/intlineedit.h"
#include "widgets/nvcombobox.h"
#include "widgets/nvslider.h"
#include "widgets/nvspinbox.h"
#include "widgets/nvstyle.h"
#include "widgets/sliderspinbox.h"
#include "support/testregistry.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

class TestNvSliders : public QObject
{
    Q_OBJECT

private slots:
    void sliderFillFollowsTheHandle()
    {
        NvSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.resize(200, 20);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        QCOMPARE(slider.fillRect().width(), 0);
        slider.setFocus();
        QTest::keyClick(&slider, Qt::Key_End);
        QCOMPARE(slider.value(), 100);
        QCOMPARE(slider.fillRect(), QRect(0, 8, 200, 4));
        QTest::keyClick(&slider, Qt::Key_Home);
        QTest::keyClick(&slider, Qt::Key_PageUp);
        QCOMPARE(slider.value(), 10);
        QCOMPARE(slider.fillRect().width(), 20);

        NvSlider vertical(Qt::Vertical);
        vertical.setRange(0, 10);
        vertical.resize(20, 100);
        vertical.setValue(5);
        QCOMPARE(vertical.fillRect(), QRect(8, 50, 4, 50));
    }

    void sliderFillColour()
    {
        QWidget window;
        auto* slider = new NvSlider(Qt::Horizontal, &window);
        auto* other = new QLineEdit(&window);
        other->move(0, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QSignalSpy updated(slider, &NvSlider::updated);
        slider->setFocus();
        QCOMPARE(updated.count(), 1);
        QCOMPARE(slider->genFillColor(), NvStyle::getInstance()->mainColor(5));
        other->setFocus();
        QCOMPARE(updated.count(), 2);
        QCOMPARE(slider->genFillColor(), QColor(0xC8, 0xC8, 0xC8));
        slider->setEnabled(false);
        QCOMPARE(slider->genFillColor(), NvStyle::getInstance()->mainColor(3));
    }

    void spinBoxStepsWithKeysAndWheelArea()
    {
        NvSpinBox spin;
        // The dark skin's field.
        QPalette dark = spin.palette();
        dark.setColor(QPalette::Mid, QColor(0x37, 0x37, 0x37));
        spin.setPalette(dark);
        spin.setRange(0, 20);
        spin.resize(80, 30);
        spin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spin));
        QCOMPARE(spin.alignment(), Qt::AlignLeft);
        QSignalSpy changed(&spin, QOverload<int>::of(&QSpinBox::valueChanged));
        spin.setFocus();
        QTest::keyClick(&spin, Qt::Key_Up);
        QTest::keyClick(&spin, Qt::Key_Up);
        QCOMPARE(spin.value(), 2);
        QCOMPARE(changed.count(), 2);
        spin.findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(spin.findChild<QLineEdit*>(), QStringLiteral("15"));
        QCOMPARE(spin.value(), 15);
        // The number sits left of the arrow column.
        QCOMPARE(spin.findChild<QLineEdit*>()->geometry(), QRect(QPoint(2, 2), QPoint(60, 27)));
        // Both arrow images are there, painted in the arrow column.
        const QImage image = spin.grab().toImage();
        bool arrowSeen = false;
        for (int y = 0; y < 30 && !arrowSeen; ++y)
            arrowSeen = image.pixelColor(70, y) == QColor(0xd2, 0xd2, 0xd2);
        QVERIFY(arrowSeen);
        // On a light skin's field the arrows are drawn dark.
        QPalette light = spin.palette();
        light.setColor(QPalette::Mid, QColor(0xd4, 0xd4, 0xd4));
        spin.setPalette(light);
        const QImage lightImage = spin.grab().toImage();
        bool darkArrowSeen = false;
        for (int y = 0; y < 30 && !darkArrowSeen; ++y)
            darkArrowSeen = lightImage.pixelColor(70, y).lightness() < 100;
        QVERIFY(darkArrowSeen);
    }

    void comboBoxHint()
    {
        NvComboBox combo;
        combo.addItem(QStringLiteral("px"));
        QVERIFY(combo.sizeHint().width() >= 100);
        QCOMPARE(combo.minimumWidth(), 100);
        QSignalSpy spy(&combo, &NvComboBox::minWithHintChanged);
        combo.setMinWithHint(100);
        QCOMPARE(spy.count(), 0);
        combo.setMinWithHint(300);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(combo.sizeHint().width(), 300);
        combo.setMinWithHint(30);
        const QStringList units{"px", "a very long unit name that is wider than anything"};
        NvComboBox wide;
        wide.addItems(units);
        QComboBox plain;
        plain.addItems(units);
        QCOMPARE(wide.sizeHint().width(), plain.sizeHint().width() + 12);
    }

    void sliderSpinBoxKeepsBothInStep()
    {
        SliderSpinBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.spinBox()->suffix(), QStringLiteral(" %"));
        QCOMPARE(box.focusProxy(), box.spinBox());
        QSignalSpy changed(&box, &SliderSpinBox::valueChanged);
        box.slider()->setFocus();
        QTest::keyClick(box.slider(), Qt::Key_End);
        QCOMPARE(box.spinBox()->value(), 100);
        QCOMPARE(box.value(), 100);
        box.spinBox()->setFocus();
        QTest::keyClick(box.spinBox(), Qt::Key_Down);
        QCOMPARE(box.slider()->value(), 99);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0).toInt(), 99);
        box.setRange(10, 20);
        box.setValue(15);
        QCOMPARE(box.spinBox()->value(), 15);
        QCOMPARE(box.minimum(), 10);
        QCOMPARE(box.property("value").toInt(), 15);
    }

    void doubleValueBars()
    {
        DoubleValueSlider bars;
        bars.resize(40, 100);
        bars.setValues(0, 255);
        QCOMPARE(bars.barHeight(bars.value1()), 0);
        QCOMPARE(bars.barHeight(bars.value2()), 100);
        bars.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bars));
        QImage image = bars.grab().toImage();
        QCOMPARE(image.pixelColor(30, 50), bars.getColor2());
        QVERIFY(image.pixelColor(5, 50) != bars.getColor1());

        bars.setRange(0, 100);
        bars.setValue1(50);
        QCOMPARE(bars.barHeight(50), 50);
        image = bars.grab().toImage();
        QCOMPARE(image.pixelColor(5, 80), bars.getColor1());
        QVERIFY(image.pixelColor(5, 20) != bars.getColor1());
        // Out of scale: not clamped, clipped by the widget.
        bars.setValue1(400);
        QCOMPARE(bars.barHeight(400), 400);
        // A scale of one point draws no bar instead of dividing by zero.
        bars.setRange(7, 7);
        QCOMPARE(bars.barHeight(9), 0);
        bars.grab();
        QCOMPARE(bars.getColor1(), QColor(52, 170, 135));
        QCOMPARE(bars.getColor2(), QColor(30, 135, 180));
    }

    void intLineEditTyping()
    {
        IntLineEdit edit;
        QCOMPARE(edit.text(), QStringLiteral("0"));
        QSignalSpy changed(&edit, &IntLineEdit::valueChanged);
        edit.setText(QStringLiteral("abc"));
        QCOMPARE(edit.text(), QStringLiteral("0"));
        QCOMPARE(changed.count(), 0);
        edit.setValue(42);
        QCOMPARE(edit.text(), QStringLiteral("42"));
        QCOMPARE(changed.count(), 1);

        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("17"));
        QCOMPARE(changed.count(), 1);
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(edit.value(), 17);
        QCOMPARE(changed.count(), 2);
        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("x1"));
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(edit.value(), 0);
        QCOMPARE(edit.text(), QStringLiteral("x1"));
        QCOMPARE(changed.count(), 3);
    }

    void elidedLabelLines()
    {
        ElidedLabel label;
        label.resize(80, 60);
        label.setText(QStringLiteral("Dimmer\n\nA caption far too long to fit in eighty pixels"));
        const QStringList lines = label.shownLines();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("Dimmer"));
        QCOMPARE(lines.at(1), QString());
        QVERIFY(lines.at(2).endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(label.font()).horizontalAdvance(lines.at(2)) <= 80);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        label.grab();

        QSignalSpy spy(&label, &ElidedLabel::elidedChanged);
        label.setElided(true);
        QCOMPARE(spy.count(), 0);
        label.setElided(false);
        QCOMPARE(spy.count(), 1);
        label.grab();
    }
};

NV_TEST_MAIN(TestNvSliders)
#include "tst_nvsliders.moc"
