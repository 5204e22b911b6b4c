// A widget in the menu bar's corner, kept placed (WidgetUtils::keepCornerWidgetsPlaced),
// stays whole as its content changes: a button in it shown or hidden, its text set longer
// or shorter. The bar gives it the size it asks each time, at the bar's right end.

#include "support/testregistry.h"
#include "widgets/widgetutils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <functional>

class TestMenuBarCorner : public QObject
{
    Q_OBJECT

private slots:
    void cornerFollowsItsContent_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("button shown") << 0;
        QTest::newRow("text set longer") << 1;
        QTest::newRow("button hidden") << 2;
        QTest::newRow("text set shorter") << 3;
    }

    void cornerFollowsItsContent()
    {
        QFETCH(int, change);
        QMainWindow window;
        auto* bar = new QMenuBar(&window);
        bar->addMenu(QStringLiteral("File"));
        bar->addMenu(QStringLiteral("Edit"));
        window.setMenuBar(bar);
        window.setCentralWidget(new QWidget);
        auto* corner = new QWidget;
        auto* layout = new QHBoxLayout(corner);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(QStringLiteral("Connected with: NV-EMULATOR"));
        auto* live = new QPushButton(QStringLiteral("Live mode"));
        live->setMinimumWidth(100);
        auto* connect = new QPushButton(QStringLiteral("Connect"));
        layout->addWidget(label);
        layout->addWidget(live);
        layout->addWidget(connect);
        live->setVisible(change == 2);
        if (change == 3)
            label->setText(QStringLiteral("Connected with:\nA controller of a long name"));
        bar->setCornerWidget(corner, Qt::TopRightCorner);
        WidgetUtils::keepCornerWidgetsPlaced(bar);
        window.resize(800, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const std::function<void()> changes[] = {
            [live] { live->show(); },
            [label] { label->setText(QStringLiteral("Connected with:\nA controller of a long name")); },
            [live] { live->hide(); },
            [label] { label->setText(QStringLiteral("Disconnected")); },
        };
        changes[change]();
        QTRY_COMPARE(corner->size(), corner->sizeHint());
        QVERIFY(bar->rect().contains(corner->geometry()));
        QVERIFY(corner->geometry().right() >= bar->width() - 12);
        // Side by side, each as wide as it asks.
        QWidget* previous = nullptr;
        for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(live), static_cast<QWidget*>(connect)}) {
            if (!control->isVisible())
                continue;
            QVERIFY2(control->width() >= qMax(control->sizeHint().width(), control->minimumWidth()),
                     qPrintable(control->objectName() + control->metaObject()->className()));
            if (previous)
                QVERIFY(control->x() > previous->geometry().right());
            previous = control;
        }
        QVERIFY(corner->rect().contains(connect->geometry()));
    }
};

NV_TEST_MAIN(TestMenuBarCorner)
#include "tst_menubarcorner.moc"
