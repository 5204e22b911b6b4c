#include "support/testenv.h"
#include "widgets/nvbutton.h"
#include "widgets/nvroundcheckbutton.h"
#include "widgets/nvroundedcheckbutton.h"
#include "widgets/nvstyle.h"
#include "widgets/nvswitch.h"
#include "support/testregistry.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QApplication>
#include <QtTest>

namespace {
QColor pixelAt(QWidget* widget, int x, int y)
{
    return widget->grab().toImage().pixelColor(x, y);
}
} // namespace

class TestNvButtons : public QObject
{
    Q_OBJECT

private slots:
    void buttonKeepsItsMinimumWidth()
    {
        QWidget form;
        auto* layout = new QHBoxLayout(&form);
        auto* button = new NvButton(QStringLiteral("Ok"), &form);
        layout->addWidget(button);
        form.resize(40, 40);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(button->width() >= 100);
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        button->setMinimumWidth(30);
        QCOMPARE(button->minimumWidth(), 30);
        QCOMPARE(NvButton(QIcon(), QStringLiteral("x")).minimumWidth(), 100);
        QCOMPARE(QString(button->metaObject()->className()), QStringLiteral("NvButton"));
    }

    void checkButtonsToggleOnClick()
    {
        NvRoundedCheckButton pill(QStringLiteral("TIME"));
        NvRoundCheckButton round(QStringLiteral("12"));
        for (NvCheckButton* button : {static_cast<NvCheckButton*>(&pill), static_cast<NvCheckButton*>(&round)}) {
            QVERIFY(button->isCheckable());
            QVERIFY(button->minimumHeight() >= 36);
            button->resize(80, 36);
            button->show();
            QVERIFY(QTest::qWaitForWindowExposed(button));
            QSignalSpy toggled(button, &QAbstractButton::toggled);
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(toggled.count(), 1);
            QVERIFY(button->isChecked());
            QTest::keyClick(button, Qt::Key_Space);
            QVERIFY(!button->isChecked());
        }
    }

    void checkButtonColours_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("fill");
        QTest::newRow("checked") << true << true << 5;
        QTest::newRow("unchecked") << true << false << 2;
        QTest::newRow("disabled checked") << false << true << 2;
        QTest::newRow("disabled unchecked") << false << false << 2;
    }

    void checkButtonColours()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, checked);
        QFETCH(int, fill);
        NvRoundedCheckButton pill;
        NvRoundCheckButton round;
        // On the dark skin, whose face and window are the dark gray the fills are told from.
        const QPalette saved = QApplication::palette();
        QPalette dark = saved;
        dark.setColor(QPalette::Button, NvStyle::getInstance()->mainColor(2));
        dark.setColor(QPalette::Window, NvStyle::getInstance()->mainColor(2));
        QApplication::setPalette(dark);
        for (NvCheckButton* button : {static_cast<NvCheckButton*>(&pill), static_cast<NvCheckButton*>(&round)}) {
            button->setPalette(dark);
            button->resize(60, 36);
            button->setChecked(checked);
            button->setEnabled(enabled);
            const QColor shown = pixelAt(button, 30, 18);
            if (shown != NvStyle::getInstance()->mainColor(fill))
                QApplication::setPalette(saved);
            QCOMPARE(shown, NvStyle::getInstance()->mainColor(fill));
        }
        QApplication::setPalette(saved);
    }

    void roundButtonStaysSquare()
    {
        NvRoundCheckButton withText(QStringLiteral("Mo"));
        QCOMPARE(withText.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(withText.sizeHint(), QSize(36, 36));
        NvRoundCheckButton plain;
        QVERIFY(plain.sizePolicy().horizontalPolicy() != QSizePolicy::Fixed);
        QVERIFY(plain.hasHeightForWidth());
        QCOMPARE(plain.heightForWidth(50), 50);
    }

    void switchKnobFollowsTheState()
    {
        NvSwitch sw;
        sw.setText(QStringLiteral("never drawn"));
        QCOMPARE(sw.sizeHint(), QSize(52, 32));
        QCOMPARE(sw.minimumSizeHint(), QSize(52, 32));
        sw.resize(52, 32);
        sw.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sw));
        NvStyle* style = NvStyle::getInstance();
        // On the dark skin's window, which the track's colours stand off.
        const QPalette saved = QApplication::palette();
        QPalette dark = saved;
        dark.setColor(QPalette::Window, style->mainColor(2));
        QApplication::setPalette(dark);

        QCOMPARE(sw.knobRect(), QRect(QPoint(7, 8), QPoint(22, 23)));
        QCOMPARE(pixelAt(&sw, 15, 15), style->auxColor(12));
        QCOMPARE(pixelAt(&sw, 38, 15), style->mainColor(0));

        QSignalSpy toggled(&sw, &QAbstractButton::toggled);
        QTest::mouseClick(&sw, Qt::LeftButton);
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(sw.knobRect(), QRect(QPoint(23, 4), QPoint(46, 27)));
        QCOMPARE(pixelAt(&sw, 35, 15), style->auxColor(12));
        QCOMPARE(pixelAt(&sw, 10, 15), style->mainColor(5));

        sw.setEnabled(false);
        QCOMPARE(pixelAt(&sw, 35, 15), style->mainColor(2));
        QCOMPARE(pixelAt(&sw, 10, 15), style->mainColor(3));
        sw.setChecked(false);
        QCOMPARE(pixelAt(&sw, 15, 15), style->mainColor(3));

        QApplication::setPalette(saved);
        // Smaller than the knob: still centred vertically with the same insets.
        sw.resize(20, 10);
        QCOMPARE(sw.knobRect(), QRect(7, -3, 16, 16));
    }
};

NV_TEST_MAIN(TestNvButtons)
#include "tst_nvbuttons.moc"
