/*
 * Tests the colour lists, the tab order helper and the text fitting used by the widgets. The _data
 * slots supply rows that QtTest feeds, one run per row, to the slot of the same name, which
 * fetches them by column name. The colour test reaches NvStyle by method name, while the other
 * tests call the helpers directly on widgets and fonts built for that test. Keyboard focus is
 * tested on a shown, active window, since Tab has no effect on focus that a test could rely on
 * without one.
 */
#include "support/testenv.h"
#include "widgets/fittedfontfactory.h"
#include "widgets/nvstyle.h"
#include "widgets/widgetutils.h"
#include "support/testregistry.h"

#include <QLineEdit>
#include <QtTest>

class TestNvStyle : public QObject
{
    Q_OBJECT

private slots:
    void colours_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");  // empty: invalid colour
        QTest::newRow("main first") << "main" << 0 << "#262626";
        QTest::newRow("main blue") << "main" << 5 << "#4b93e8";
        QTest::newRow("main last") << "main" << 8 << "#d08119";
        // The list has nine colours, indexes 0 to 8, so 9 is the first index past the end.
        QTest::newRow("main past end") << "main" << 9 << "";
        QTest::newRow("main negative") << "main" << -1 << "";
        QTest::newRow("aux last") << "aux" << 12 << "#c8c8c8";
        QTest::newRow("aux past end") << "aux" << 13 << "";
        QTest::newRow("gray") << "gray" << 4 << "#c8c8c8";
        QTest::newRow("primary red") << "primary" << 2 << "#d92a36";
        QTest::newRow("primary past end") << "primary" << 4 << "";
        QTest::newRow("dark cyan") << "dark" << 5 << "#1eb6b6";
        QTest::newRow("light pink") << "light" << 3 << "#df8ab3";
        QTest::newRow("light past end") << "light" << 6 << "";
    }

    void colours()
    {
        QFETCH(QString, list);
        QFETCH(int, index);
        QFETCH(QString, expected);
        // Through the meta-object, as the QML views call them.
        QColor colour;
        // The row's list name makes the method name: "main" calls mainColor. The bytes are kept in
        // a named variable so that constData() stays valid during the call.
        const QByteArray method = (list + QStringLiteral("Color")).toLatin1();
        // The result of the call is checked too: a method that was not found would leave colour
        // invalid, and the rows expecting an invalid colour would pass without a lookup.
        QVERIFY(QMetaObject::invokeMethod(NvStyle::getInstance(), method.constData(), Q_RETURN_ARG(QColor, colour),
                                          Q_ARG(int, index)));
        if (expected.isEmpty()) {
            QVERIFY(!colour.isValid());
        } else {
            QCOMPARE(colour.name(), expected);
            // name() gives #rrggbb and leaves out the alpha, so opacity needs a check of its own.
            QCOMPARE(colour.alpha(), 255);
        }
    }

    void singleton() { QCOMPARE(NvStyle::getInstance(), NvStyle::getInstance()); }

    void tabOrderChainsAlongTheVector()
    {
        QWidget form;
        auto* a = new QLineEdit(&form);
        auto* b = new QLineEdit(&form);
        auto* c = new QLineEdit(&form);
        new QLineEdit(&form);  // keeps the chained ones off the end of the window's chain
        // Neither an empty list nor a single widget has a pair to link, so both calls must leave
        // the creation order a, b, c as it is.
        WidgetUtils::setTabOrder(&form, {});
        WidgetUtils::setTabOrder(&form, {b});
        QCOMPARE(a->nextInFocusChain(), b);
        QCOMPARE(b->nextInFocusChain(), c);
        WidgetUtils::setTabOrder(&form, {c, b, a});
        QCOMPARE(c->nextInFocusChain(), b);
        QCOMPARE(b->nextInFocusChain(), a);

        // Tab moves along the chain.
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b);
        QTest::keyClick(b, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), a);
    }

    void fittingText()
    {
        QFont font;
        font.setPixelSize(10);
        const QString text = QStringLiteral("MMMMMMMM");
        // Fits already: the height decides, the stretch is untouched.
        const QFont roomy = FittedFontFactory::fitStringInRect(font, QRectF(0, 0, 1000, 24), text, 2);
        // The height of 24 less the margin of 2 above and below leaves 20 pixels for the font.
        QCOMPARE(roomy.pixelSize(), 20);
        QCOMPARE(roomy.stretch(), font.stretch());

        // Half the natural width: the size halves (or the stretch condenses it further).
        const int natural = QFontMetrics(roomy).horizontalAdvance(text);
        const QFont narrow =
            FittedFontFactory::fitStringInRect(font, QRectF(0, 0, natural / 2.0 + 4, 24), text, 2);
        // The extra 4 in the width are the two side margins, so the text gets exactly half its
        // natural width: 20 pixels shrink to about 10.
        QVERIFY(narrow.pixelSize() <= 10);
        // Advances are whole pixels, so one pixel is allowed for rounding.
        QVERIFY(QFontMetrics(narrow).horizontalAdvance(text) <= natural / 2.0 + 1);
    }

    void fittingDegenerateRectangles_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QString>("text");
        QTest::newRow("height not above twice the margin") << QRectF(0, 0, 100, 4) << "Label";
        QTest::newRow("no inner width") << QRectF(0, 0, 4, 30) << "Label";
        // The inner width is 2 - 2 * 2 = -2 and the text has no advance either, so both sides of a
        // width ratio are unusable.
        QTest::newRow("negative inner width, empty text") << QRectF(0, 0, 2, 30) << "";
        QTest::newRow("empty text") << QRectF(0, 0, 100, 30) << "";
    }

    void fittingDegenerateRectangles()
    {
        QFETCH(QRectF, rect);
        QFETCH(QString, text);
        QFont font;
        font.setPixelSize(12);
        // Neither a division by zero nor a size or stretch the font cannot take.
        const QFont fitted = FittedFontFactory::fitStringInRect(font, rect, text, 2);
        QVERIFY(fitted.pixelSize() > 0);
        QCOMPARE(fitted.stretch(), font.stretch());
        // With a height of 4 and margins of 2 nothing is left to derive a size from, so the font
        // keeps the 12 it came with.
        if (rect.height() <= 4)
            QCOMPARE(fitted.pixelSize(), 12);
    }
};

NV_TEST_MAIN(TestNvStyle)
#include "tst_nvstyle.moc"
