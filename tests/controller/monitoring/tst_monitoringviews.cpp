// The value views of the monitoring window: tiles, input squares, analog rows and the
// PID cards, each with the values a controller reports.

#include "configuration/scenes/labeledsliderspinbox.h"
#include "controller/monitoring/analoginputpreveiewwidget.h"
#include "controller/monitoring/analogsview.h"
#include "controller/monitoring/digitalinputsview.h"
#include "controller/monitoring/dmxvaluedelegate.h"
#include "controller/monitoring/dmxvaluelistmodel.h"
#include "controller/monitoring/pidcontrolleritemdelegate.h"
#include "controller/monitoring/pidcontrollertablemodel.h"
#include "controller/monitoring/pidcontrollerview.h"
#include "support/testenv.h"
#include "widgets/doublevalueslider.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <QtTest>

#include <cstdlib>

namespace {

// Builds an entry with only the state and the input set; other fields keep their defaults. The
// input serves as a marker to recognise an entry by and must fit a byte: 256 would become 0.
PidControllerInfo loop(bool active, int input = 0)
{
    PidControllerInfo info;
    info.active = active;
    info.input = quint8(input);
    return info;
}

} // namespace

// The views, models and delegates are fed directly through their setters, without a session or an
// emulator. Static helpers are checked by value, painting by reading pixels back, and the models
// also through QAbstractItemModelTester.
class TestMonitoringViews : public QObject
{
    Q_OBJECT

private slots:
    void tiles_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QString>("digits");
        // The expected backgrounds lie on a straight line from this colour at 0 to white at 255,
        // rounded per channel. For 7, green is 79 + 176 * 7 / 255 = 83.8, so 84, and blue is 124 +
        // 131 * 7 / 255 = 127.6, so 128.
        const QColor base(0, 79, 124);
        QTest::newRow("0") << 0 << base << QColor(Qt::white) << "000";
        QTest::newRow("7") << 7 << QColor(7, 84, 128) << QColor(Qt::white) << "007";
        QTest::newRow("127 still white text") << 127 << QColor(127, 167, 189) << QColor(Qt::white) << "127";
        // The text colour changes between 127 and 128: white on the darker half, the base colour
        // on the lighter half.
        QTest::newRow("128") << 128 << QColor(128, 167, 190) << base << "128";
        QTest::newRow("255") << 255 << QColor(255, 255, 255) << base << "255";
        // Out-of-range values must clamp in all three results, so 300 gives the digits 255 as well
        // as the white background.
        QTest::newRow("above a byte clamps") << 300 << QColor(255, 255, 255) << base << "255";
        QTest::newRow("below zero clamps") << -4 << base << QColor(Qt::white) << "000";
    }
    void tiles()
    {
        QFETCH(int, value);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(QString, digits);
        QCOMPARE(DmxValueDelegate::tileColor(value), background);
        QCOMPARE(DmxValueDelegate::textColor(value), text);
        QCOMPARE(DmxValueDelegate::valueText(value), digits);
    }

    // The painted tile, read back from the pixels.
    void tilePaintsItsColour()
    {
        DmxValueListModel model;
        model.setValues({128});
        QImage image(55, 55, QImage::Format_ARGB32);
        // Black is not a tile colour, so a pixel the delegate leaves unpainted fails the
        // comparison.
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 55, 55);
        DmxValueDelegate().paint(&painter, option, model.index(0));
        // The painter has to finish before the image is read back.
        painter.end();
        // A pixel near the corner shows the background, clear of the digits.
        QCOMPARE(image.pixelColor(2, 2), QColor(128, 167, 190));
    }

    void listModelRows()
    {
        DmxValueListModel model;
        // The tester listens to the model's signals and checks its consistency at each change; in
        // QtTest mode a violation fails the test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QList<int> values;
        for (int i = 0; i < 512; ++i)
            values.append(i % 256);
        model.setValues(values);
        QCOMPARE(model.rowCount(), 512);
        // rowsInserted carries parent, first and last, so arguments 1 and 2 are the row range. All
        // 512 rows must come in one insertion.
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 511);
        // Channels count from 1 while rows count from 0. Row 300 is channel 301 and holds 300 %
        // 256 = 44.
        QCOMPARE(model.index(300).data(DmxValueListModel::ChannelRole).toInt(), 301);
        QCOMPARE(model.index(300).data(DmxValueListModel::ValueRole).toInt(), 300 % 256);
        QVERIFY(!model.index(3).data(Qt::DisplayRole).isValid());

        // Shrinking from 512 to 2 has to remove rows 2 to 511 and report the two kept rows as
        // changed, since their values are new.
        model.setValues({9, 8});
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(removed.at(0).at(1).toInt(), 2);
        QCOMPARE(removed.at(0).at(2).toInt(), 511);
        QCOMPARE(changed.last().at(0).value<QModelIndex>().row(), 0);
        QCOMPARE(changed.last().at(1).value<QModelIndex>().row(), 1);
        // In a flat list a row has no children, so a valid parent gives 0.
        QCOMPARE(model.rowCount(model.index(0)), 0);
    }

    // The rows fit cells of 50 pixels plus one closing pixel. 16 inputs at width 420 make 8
    // columns and 2 rows, so 2 * 50 + 1 = 101. No inputs still take the height of one row, 51, and
    // a width of 30 keeps one column, so 3 inputs need 151.
    void digitalGridHeight_data()
    {
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("height");
        QTest::newRow("16 at 420") << 16 << 420 << 8 << 101;
        QTest::newRow("256 at 800") << 256 << 800 << 16 << 801;
        QTest::newRow("none") << 0 << 420 << 8 << 51;
        QTest::newRow("narrower than a cell keeps one column") << 3 << 30 << 1 << 151;
    }
    void digitalGridHeight()
    {
        QFETCH(int, inputs);
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(int, height);
        DigitalInputsView view;
        view.resize(width, 10);
        view.setValues(QList<bool>(QVector<bool>(inputs, true).toList()));
        QCOMPARE(view.columnCount(), columns);
        // The argument must be ignored: the height follows the view's present width. Were 12345
        // used, all inputs would fit far fewer rows and the taller cases would fail.
        QCOMPARE(view.heightForWidth(12345), height);
        QVERIFY(view.hasHeightForWidth());
    }

    // Squares are green when active, red when not, in rows of the columns that fit.
    void digitalGridPaints()
    {
        DigitalInputsView view;
        // 120 pixels hold two whole cells, so the second square starts at x = 50 and the third
        // moves to y = 50.
        view.resize(120, 101);
        view.setValues({true, false, true});
        const QImage image = view.grab().toImage();
        QCOMPARE(image.pixelColor(5, 5), QColor(0, 145, 0));
        QCOMPARE(image.pixelColor(55, 5), QColor(204, 0, 0));
        QCOMPARE(image.pixelColor(5, 55), QColor(0, 145, 0)); // third input wraps to row 2
    }

    // The byte range maps to 0 to 10 volts with two decimals: 128 * 10 / 255 = 5.0196 reads 5.02,
    // and 200 gives 7.84.
    void volts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("volts");
        QTest::newRow("0") << 0 << "0.00";
        QTest::newRow("128") << 128 << "5.02";
        QTest::newRow("200") << 200 << "7.84";
        QTest::newRow("255") << 255 << "10.00";
    }
    void volts()
    {
        QFETCH(int, value);
        QFETCH(QString, volts);
        QCOMPARE(AnalogInputPreveiewWidget::voltsNumber(value), volts);
        AnalogsView view;
        view.setValues({value});
        QCOMPARE(view.valueSliders().at(0)->primaryLabelAt(0)->text(), volts + QStringLiteral(" V"));
        QCOMPARE(view.valueSliders().at(0)->secondaryLabelAt(0)->text(), QStringLiteral("001"));
        // Two raw values against one plain value keep the lists unequal, the case in which
        // analogRowSequence() sees separate sliders instead of combined previews.
        view.setRawValues({value, 1});
        QCOMPARE(view.rawSliders().at(0)->primaryLabelAt(0)->text(), volts + QStringLiteral(" V RAW"));
    }

    // Walks one view through its layouts: plain sliders alone, one preview per input when both
    // lists have the same length, and alternating sliders when the lengths differ.
    void analogRowSequence()
    {
        AnalogsView view;
        view.show();
        view.setValues({10, 20, 30, 40});
        QCOMPARE(view.shownWidgets().size(), 4); // sliders until raw values come
        QVERIFY(view.previews().isEmpty());

        view.setRawValues({1, 2, 3, 4});
        QCOMPARE(view.previews().size(), 4);
        QList<QWidget*> shown = view.shownWidgets();
        QCOMPARE(shown.size(), 4);
        for (int i = 0; i < 4; ++i) {
            auto* preview = qobject_cast<AnalogInputPreveiewWidget*>(shown.at(i));
            QVERIFY(preview);
            QCOMPARE(preview->title(), QString::number(i + 1));
        }
        // A preview holds the raw value first and the plain one second: 3 from the raw list, 30
        // from the earlier values.
        QCOMPARE(view.previews().at(2)->slider()->value1(), 3);
        QCOMPARE(view.previews().at(2)->slider()->value2(), 30);

        // Three values now face four raw ones. Each pair stands as value then raw, and the fourth
        // raw slider is left alone at the end, seven widgets in all.
        view.setValues({11, 21, 31});
        QTest::qWait(0); // let the removed slider go
        shown = view.shownWidgets();
        const QList<QWidget*> expected{view.valueSliders().at(0), view.rawSliders().at(0), view.valueSliders().at(1),
                                       view.rawSliders().at(1), view.valueSliders().at(2), view.rawSliders().at(2),
                                       view.rawSliders().at(3)};
        QCOMPARE(shown, expected);
        // The previews are kept but hidden while the lengths differ.
        for (AnalogInputPreveiewWidget* preview : view.previews())
            QVERIFY(preview->isHidden());

        view.setRawValues({5, 6, 7});
        // Going from four previews to three may finish only in the event loop, hence the wait.
        QTRY_COMPARE(view.previews().size(), 3);
        shown = view.shownWidgets();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(qobject_cast<AnalogInputPreveiewWidget*>(shown.at(2))->slider()->value1(), 7);
        QCOMPARE(qobject_cast<AnalogInputPreveiewWidget*>(shown.at(2))->slider()->value2(), 31);
    }

    void pidModelPlacesLoops()
    {
        PIDControllerTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A new model already has 8 rows of 2 cells, before a list has been set.
        QCOMPARE(model.rowCount(), 8);
        QCOMPARE(model.columnCount(), 2);
        QList<PidControllerInfo> list;
        for (int i = 0; i < 16; ++i)
            list.append(loop(i % 3 == 0, i + 1));
        QSignalSpy changed(&model, &PIDControllerTableModel::controllersChanged);
        model.setControllers(list);
        QCOMPARE(changed.count(), 1);
        // Each entry's input is its position plus 1, so reading it tells which entry landed in a
        // cell. Entries run along the row: row 7, column 1 is 7 * 2 + 1 = 15, with input 16.
        auto inputAt = [&model](int row, int column) {
            return int(model.index(row, column).data(PIDControllerTableModel::ControllerRole).value<PidControllerInfo>().input);
        };
        QCOMPARE(inputAt(0, 0), 1);
        QCOMPARE(inputAt(0, 1), 2);
        QCOMPARE(inputAt(7, 1), 16);
        QCOMPARE(model.index(3, 1).data(Qt::DisplayRole).toString(), QStringLiteral("Controller"));
        // An active cell is enabled but not selectable; an inactive or missing one has no flags at
        // all.
        QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsEnabled);       // loop 1 active
        QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemFlags());         // loop 2 not

        // Five entries: three rows, the last cell has none.
        model.setControllers(list.mid(0, 5));
        QCOMPARE(model.rowCount(), 3);
        // This cell would need entry 2 * 2 + 1 = 5, but five entries end at index 4.
        QVERIFY(!model.index(2, 1).data(PIDControllerTableModel::ControllerRole).isValid());
        QCOMPARE(model.flags(model.index(2, 1)), Qt::ItemFlags());
        // No answer: no rows, announced as a reset.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setControllers({});
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(reset.count(), 1);
        model.setControllers(list);
        QCOMPARE(model.rowCount(), 8);
    }

    // The block is one line each for state, input, setpoint, output, error and integral. The
    // integral keeps six significant digits, so 1234567 turns into 1.23457e+06.
    void pidCardValues_data()
    {
        QTest::addColumn<int>("transmission");
        QTest::addColumn<int>("error");
        QTest::addColumn<float>("integral");
        QTest::addColumn<QString>("block");
        QTest::newRow("large integral") << 1 << 5 << 1234567.0f << "on\n11\n12\n13\n5\n1.23457e+06";
        QTest::newRow("half, negative error") << 0 << -10 << 0.5f << "off\n11\n12\n13\n-10\n0.5";
        QTest::newRow("any non-zero is on") << 200 << 0 << 0.0f << "on\n11\n12\n13\n0\n0";
    }
    void pidCardValues()
    {
        QFETCH(int, transmission);
        QFETCH(int, error);
        QFETCH(float, integral);
        QFETCH(QString, block);
        PidControllerInfo info;
        info.transmission = quint8(transmission);
        info.input = 11;
        info.setpoint = 12;
        info.output = 13;
        info.error = qint16(error);
        info.integral = integral;
        QCOMPARE(PIDControllerItemDelegate::valueBlock(info), block);
    }

    // The "Error" card of a missing entry is red; an active card's status line is green.
    void pidCardsPaint()
    {
        PIDControllerView view;
        view.resize(400, 500);
        // Three entries take two rows, which leaves the cell at row 1, column 1 without one.
        view.setControllers({loop(true), loop(false), loop(true)});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage image = view.grab().toImage();
        // The state is written in green or red (each taken as dark as the cell needs to
        // read): a pixel of that hue, well saturated.
        auto hasHue = [&image](const QRect& rect, int wanted) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    const QColor colour = image.pixelColor(x, y);
                    // Grey pixels have no hue and drop out by their saturation. The distance is
                    // not wrapped around the colour circle, so for red, wanted as 0, hues 0 to 14
                    // count and 350 does not.
                    if (colour.hsvSaturation() > 200 && std::abs(colour.hsvHue() - wanted) < 15)
                        return true;
                }
            }
            return false;
        };
        QTableView* table = view.table();
        // visualRect() is relative to the viewport, so its offset within the table is added. The
        // result matches the picture's coordinates as long as the table sits at the view's top
        // left corner.
        const QRect first = table->visualRect(table->model()->index(0, 0)).translated(table->viewport()->pos());
        const QRect missing = table->visualRect(table->model()->index(1, 1)).translated(table->viewport()->pos());
        QVERIFY(hasHue(first, 120));
        QVERIFY(hasHue(missing, 0));
        QVERIFY(!hasHue(missing, 120));
    }
};

NV_TEST_MAIN(TestMonitoringViews)
#include "tst_monitoringviews.moc"
