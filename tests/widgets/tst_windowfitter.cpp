// Every dialog opens on its screen: larger than the screen's free area it is made smaller,
// placed partly off it it is moved in, frame included, whatever size it had before.

#include "support/testenv.h"
#include "widgets/windowfitter.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A laptop's 1280 x 800 screen below a 24-pixel panel, and a window manager's frame.
const QRect kLaptopArea(0, 24, 1280, 776);
const QMargins kFrame(4, 28, 4, 4);

QString rectText(const QRect& r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class TestWindowFitter : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheFrameInTheArea_data()
    {
        QTest::addColumn<QRect>("before");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("after");
        QTest::newRow("remembered taller than the screen")
            << QRect(0, 20, 900, 860) << true << QSize() << QRect(4, 52, 900, 744);
        QTest::newRow("larger both ways, off the left")
            << QRect(-40, 20, 2000, 1400) << true << QSize() << QRect(4, 52, 1272, 744);
        QTest::newRow("off the bottom right") << QRect(1000, 700, 600, 400) << true << QSize()
                                              << QRect(676, 396, 600, 400);
        QTest::newRow("on the screen stays") << QRect(100, 100, 600, 400) << true << QSize()
                                             << QRect(100, 100, 600, 400);
        // QDialog centres it over its parent, within the screen, as it shows.
        QTest::newRow("given no place: its size only") << QRect(30, 30, 900, 860) << false << QSize()
                                                       << QRect(30, 30, 900, 744);
        QTest::newRow("needs more than the screen: title bar in reach")
            << QRect(200, 200, 1000, 800) << true << QSize(1400, 900) << QRect(4, 52, 1400, 900);
    }

    void keepsTheFrameInTheArea()
    {
        QFETCH(QRect, before);
        QFETCH(bool, placed);
        QFETCH(QSize, minimum);
        QFETCH(QRect, after);
        QDialog dialog;
        if (minimum.isValid())
            dialog.setMinimumSize(minimum);
        dialog.setGeometry(before);
        dialog.setAttribute(Qt::WA_Moved, placed);
        WindowFitter::keepWithin(&dialog, kLaptopArea, kFrame);
        QVERIFY2(dialog.geometry() == after, qPrintable(rectText(dialog.geometry()) + QStringLiteral(", not ") + rectText(after)));
        QCOMPARE(dialog.testAttribute(Qt::WA_Moved), placed);
    }

    // Installed on the application as the window installs it: a dialog given back a
    // geometry taller and wider than any screen opens with its frame and its buttons on
    // the screen, its content given way.
    void rememberedGeometryOpensOnScreen()
    {
        QByteArray remembered;
        {
            QDialog large;
            large.setGeometry(-40, 20, 2000, 1400);
            remembered = large.saveGeometry();
        }
        WindowFitter fitter;
        qApp->installEventFilter(&fitter);
        QWidget owner;
        owner.setGeometry(100, 100, 400, 300);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QDialog dialog(&owner);
        dialog.setWindowTitle(QStringLiteral("Edit log book"));
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QPlainTextEdit);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        layout->addWidget(buttons);
        QVERIFY(dialog.restoreGeometry(remembered));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        qApp->removeEventFilter(&fitter);
        const QRect screen = dialog.screen()->availableGeometry();
        QVERIFY2(screen.contains(dialog.frameGeometry()),
                 qPrintable(rectText(dialog.frameGeometry()) + QStringLiteral(" on ") + rectText(screen)));
        const QRect ok(buttons->button(QDialogButtonBox::Ok)->mapToGlobal(QPoint()), buttons->button(QDialogButtonBox::Ok)->size());
        QVERIFY2(screen.contains(ok), qPrintable(rectText(ok) + QStringLiteral(" on ") + rectText(screen)));
    }
};

NV_TEST_MAIN(TestWindowFitter)
#include "tst_windowfitter.moc"
