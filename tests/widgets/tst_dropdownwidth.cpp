// A combo box's list, under the program's style and skin, opens as wide as its widest entry
// needs, whatever the width of the closed box, and stays on the screen: the walking check
// (support/widgets/lookcheck.h) opens it and reads each entry as drawn.

#include "support/testregistry.h"
#include "support/widgets/galleryskin.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

class TestDropDownWidth : public QObject
{
    Q_OBJECT

    // A remote controller's mark, as the controller box shows one beside each name.
    static QIcon remoteMark()
    {
        QPixmap pixmap(15, 15);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(2, 2, 11, 8);
        return QIcon(pixmap);
    }

private slots:
    void initTestCase() { QVERIFY(nvtest::applyDefaultSkin()); }

    void listShowsEachEntryWhole_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("icons");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("boxWidth");
        const QStringList remote = {QStringLiteral("Main stage NV515"), QStringLiteral("emu1")};
        QTest::newRow("names with icons") << remote << true << false << 0;
        QTest::newRow("a short name alone") << QStringList{QStringLiteral("emu1")} << true << false << 0;
        QTest::newRow("a narrow box") << remote << false << false << 70;
        QTest::newRow("editable") << remote << false << true << 70;
        QStringList scenes;
        for (int i = 1; i < 40; ++i)
            scenes << QStringLiteral("Scene %1").arg(i);
        scenes << QStringLiteral("Scene with the longest name of all");
        QTest::newRow("more than it shows at once") << scenes << false << false << 90;
    }

    void listShowsEachEntryWhole()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, icons);
        QFETCH(bool, editable);
        QFETCH(int, boxWidth);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* combo = new QComboBox;
        combo->setEditable(editable);
        for (const QString& entry : entries)
            combo->addItem(icons ? remoteMark() : QIcon(), entry);
        if (boxWidth > 0)
            combo->setFixedWidth(boxWidth);
        // As wide as it asks, or as it is set.
        layout->addWidget(combo, 0, Qt::AlignLeft);
        layout->addStretch();
        window.resize(400, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList cut = nvtest::lookFaults(&window, QStringLiteral("drop-down")).filter(QStringLiteral("drop-down cut"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

        combo->showPopup();
        QWidget* list = combo->view()->window();
        QTRY_VERIFY(list->isVisible());
        QVERIFY(list->width() >= combo->width());
        combo->hidePopup();
    }

    // An entry wider than the screen: the list is as wide as the screen, not past it.
    void listStaysOnTheScreen()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* combo = new QComboBox;
        const QRect screen = window.screen()->availableGeometry();
        QString longest = QStringLiteral("Scene");
        while (combo->fontMetrics().horizontalAdvance(longest) < 2 * screen.width())
            longest += QStringLiteral(" and scene");
        combo->addItems({QStringLiteral("Scene 1"), longest});
        layout->addWidget(combo);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        combo->showPopup();
        QWidget* list = combo->view()->window();
        QTRY_VERIFY(list->isVisible());
        QVERIFY2(screen.contains(list->geometry()),
                 qPrintable(QStringLiteral("list at %1, %2, %3 x %4 on a screen of %5 x %6")
                                .arg(list->x())
                                .arg(list->y())
                                .arg(list->width())
                                .arg(list->height())
                                .arg(screen.width())
                                .arg(screen.height())));
        QCOMPARE(list->width(), screen.width());
        combo->hidePopup();
    }
};

NV_TEST_MAIN(TestDropDownWidth)
#include "tst_dropdownwidth.moc"
