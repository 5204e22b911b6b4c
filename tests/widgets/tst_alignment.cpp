/*
 * Drives the small input widgets and the alignment picker as a user would, with simulated clicks
 * and keys, and counts the signals that come back. The icons and the Qt::Alignment meta type are
 * set up once, before the other slots run. After that each test builds its own widgets on the
 * stack, so the tests do not depend on one another's widgets. The mapping test is fed by its table
 * slot, and the other tests are single runs that often build on the state left by their previous
 * step, so the order of lines inside them matters.
 */
#include "support/testenv.h"
#include "widgets/alignedcheckbox.h"
#include "widgets/alignmentoffsetwidget.h"
#include "widgets/alignmentradiobutton.h"
#include "widgets/alignmentwidget.h"
#include "widgets/editlinewithcheckbox.h"
#include "widgets/iconloader.h"
#include "widgets/mytoolbutton.h"
#include "widgets/nvcombobox.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSignalSpy>
#include <QtTest>

// Qt Test finds the private slots through the meta-object and calls them by name: initTestCase
// comes first, and a slot ending in _data fills the table for the slot it is named after.
class TestAlignment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as QVariants, so the type has to be registered before
        // a spy records alignmentChanged and value<Qt::Alignment>() reads it back.
        qRegisterMetaType<Qt::Alignment>();
        // The icons must be there before the eye button test, which needs a real pixmap for each
        // of the button's two states.
        IconLoader::getInstance()->loadIcons();
    }

    void checkBoxLocksTheField()
    {
        // The constructor argument turns locking on. Without it a checked box leaves the line edit
        // enabled, as typingIsForwarded shows.
        EditLineWithCheckBox field(true);
        field.setCheckToolTip(QStringLiteral("Copy from master"));
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        auto* box = field.findChild<QCheckBox*>(QStringLiteral("checkBox_Edit"));
        QVERIFY(box);
        QCOMPARE(box->toolTip(), QStringLiteral("Copy from master"));
        QSignalSpy toggled(&field, &EditLineWithCheckBox::toggled);
        QVERIFY(field.lineEdit()->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() / 2, box->height() / 2));
        QVERIFY(field.isChecked());
        QVERIFY(!field.lineEdit()->isEnabled());
        // A partial check counts as checked: the field stays locked and no toggled signal is due.
        field.setCheckState(Qt::PartiallyChecked);
        QVERIFY(!field.lineEdit()->isEnabled());
        field.setChecked(false);
        QVERIFY(field.lineEdit()->isEnabled());
        // One signal from the click and one from setChecked(false); the step to the partial state
        // adds none.
        QCOMPARE(toggled.count(), 2);

        // No longer locking: the field keeps its state, toggles still arrive.
        field.setDisableEditOnCheck(false);
        field.setChecked(true);
        QVERIFY(field.lineEdit()->isEnabled());
        QCOMPARE(toggled.count(), 3);
    }

    void typingIsForwarded()
    {
        EditLineWithCheckBox field;
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QSignalSpy changed(&field, &EditLineWithCheckBox::textChanged);
        QSignalSpy finished(&field, &EditLineWithCheckBox::editingFinished);
        field.setChecked(true);
        QVERIFY(field.lineEdit()->isEnabled());  // not locking by default
        field.lineEdit()->setFocus();
        QTest::keyClicks(field.lineEdit(), QStringLiteral("admin"));
        QTest::keyClick(field.lineEdit(), Qt::Key_Return);
        // One signal for each letter of "admin". Return changes no text and only ends the editing,
        // which gives the single editingFinished.
        QCOMPARE(changed.count(), 5);
        QCOMPARE(field.text(), QStringLiteral("admin"));
        QCOMPARE(finished.count(), 1);
    }

    void eyeButtonShowsThePassword()
    {
        EditLineWithCheckBox field;
        field.setCheckVisible(false);
        auto* eye = field.findChild<MyToolButton*>();
        QVERIFY(eye);
        // The field is not shown yet, so isVisible() would be false whatever the button's own
        // state. isVisibleTo() tells whether it would appear together with the field.
        QVERIFY(!eye->isVisibleTo(&field));
        QCOMPARE(eye->sizeHint(), QSize(20, 20));
        QSignalSpy eyeToggled(eye, &QAbstractButton::toggled);
        field.setEchoMode(QLineEdit::Password);
        // Switching to password mode must not look like a press of the eye, so the button stays
        // unchecked and silent.
        QCOMPARE(eyeToggled.count(), 0);
        QVERIFY(!eye->isChecked());
        field.setModeVisible(true);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QVERIFY(eye->isVisible());
        QTest::mouseClick(eye, Qt::LeftButton);
        QCOMPARE(field.lineEdit()->echoMode(), QLineEdit::Normal);
        // Taken while the password is readable, because the next click switches the button to its
        // other pixmap.
        const QImage active = eye->currentPixmap().toImage();
        QTest::mouseClick(eye, Qt::LeftButton);
        QCOMPARE(field.lineEdit()->echoMode(), QLineEdit::Password);
        // Rules out a missing icon, which would otherwise let the inequality below pass with a
        // null image.
        QVERIFY(!active.isNull());
        QVERIFY(active != eye->currentPixmap().toImage());
    }

    void toolButtonWithoutIconPaintsNothing()
    {
        QWidget host;
        // The button lies over the whole magenta host, so anything it painted, the text included,
        // would show up as a pixel of another colour.
        host.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::magenta);
        host.setPalette(palette);
        auto* button = new MyToolButton(&host);
        button->setText(QStringLiteral("text never drawn"));
        button->setGeometry(0, 0, 30, 30);
        host.resize(30, 30);
        // grab() renders the host and its child without showing a window.
        const QImage image = host.grab().toImage();
        // Samples every third pixel both ways, 10 by 10 points over the 30x30 area.
        for (int y = 0; y < 30; y += 3) {
            for (int x = 0; x < 30; x += 3)
                QCOMPARE(image.pixelColor(x, y), QColor(Qt::magenta));
        }
    }

    void alignedCheckBox()
    {
        AlignedCheckBox cell(Qt::AlignCenter);
        cell.resize(110, 38);
        cell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        auto* box = cell.findChild<QCheckBox*>();
        QCOMPARE(cell.layout()->itemAt(0)->alignment(), Qt::Alignment(Qt::AlignCenter));
        QSignalSpy toggled(&cell, &AlignedCheckBox::toggled);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() / 2, box->height() / 2));
        QCOMPARE(toggled.count(), 1);
        QVERIFY(cell.isChecked());
        cell.makeConnections();  // unique: still one signal per toggle
        cell.setChecked(false);
        // A second connection made by makeConnections() would bring this to 3.
        QCOMPARE(toggled.count(), 2);
        cell.setFocusPolicy(Qt::NoFocus);
        // The policy set on the outer widget has to reach the inner box, which is what takes the
        // focus.
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        cell.setText(QStringLiteral("On"));
        QCOMPARE(cell.text(), QStringLiteral("On"));
        cell.setCheckState(Qt::PartiallyChecked);
        QCOMPARE(cell.checkState(), Qt::PartiallyChecked);
    }

    void gridPicksAnAlignment()
    {
        AlignmentWidget picker;
        QCOMPARE(picker.alignment(), Qt::Alignment(Qt::AlignCenter));
        QVERIFY(picker.buttonAt(1, 1)->isChecked());
        // The picker asks for a square, as high as it is wide.
        QCOMPARE(picker.heightForWidth(90), 90);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));

        QSignalSpy changed(&picker, &AlignmentWidget::alignmentChanged);
        picker.setAlignment(Qt::AlignCenter);
        // Centre is already selected, so setting it again must stay silent.
        QCOMPARE(changed.count(), 0);
        picker.setAlignment(Qt::AlignTop | Qt::AlignLeft);
        QVERIFY(picker.buttonAt(0, 0)->isChecked());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).value<Qt::Alignment>(), Qt::AlignTop | Qt::AlignLeft);

        AlignmentRadioButton* bottomRight = picker.buttonAt(2, 2);
        QTest::mouseClick(bottomRight, Qt::LeftButton, Qt::NoModifier,
                          QPoint(bottomRight->width() / 2, bottomRight->height() / 2));
        // A click takes the same route as the setter: one signal, and the value of the button that
        // was hit.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(picker.alignment(), Qt::AlignBottom | Qt::AlignRight);

        // Missing flags select the last row or column; the button's own value wins.
        picker.setAlignment(Qt::AlignLeft);
        QVERIFY(picker.buttonAt(2, 0)->isChecked());
        QCOMPARE(picker.alignment(), Qt::AlignBottom | Qt::AlignLeft);
        QCOMPARE(changed.last().at(0).value<Qt::Alignment>(), Qt::AlignBottom | Qt::AlignLeft);

        // Indexes run row by row over three columns, so 3 is row 3 / 3 = 1 and column 3 % 3 = 0,
        // the button checked through buttonAt(1, 0).
        picker.setItemEnabledAt(3, false);
        QVERIFY(!picker.isItemEnabledAt(3));
        QVERIFY(!picker.buttonAt(1, 0)->isEnabled());
        picker.setButtonChecked(0, 2, 1);
        QCOMPARE(picker.alignment(), Qt::AlignTop | Qt::AlignRight);
    }

    void alignmentMapping_data()
    {
        // The flags travel as int and are cast back in alignmentMapping().
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("top left") << int(Qt::AlignTop | Qt::AlignLeft) << 0 << 0;
        QTest::newRow("centre") << int(Qt::AlignCenter) << 1 << 1;
        QTest::newRow("bottom right") << int(Qt::AlignBottom | Qt::AlignRight) << 2 << 2;
        // No vertical flag is set, so the row falls through to 2, while the left flag still gives
        // column 0.
        QTest::newRow("left only") << int(Qt::AlignLeft) << 2 << 0;
        QTest::newRow("nothing") << 0 << 2 << 2;
        // AlignJustify matches neither left nor centre and so ends in column 2, like a missing
        // horizontal flag; AlignTop still gives row 0.
        QTest::newRow("justify ignored") << int(Qt::AlignJustify | Qt::AlignTop) << 0 << 2;
    }

    void alignmentMapping()
    {
        QFETCH(int, alignment);
        QFETCH(int, row);
        QFETCH(int, column);
        QCOMPARE(AlignmentWidget::rowForVerticalAlignment(Qt::Alignment(alignment)), row);
        QCOMPARE(AlignmentWidget::columnForHorizontalAlignment(Qt::Alignment(alignment)), column);
        // Indexes outside 0 to 2 fall back to the last entry in the same way: 7 gives bottom and
        // -1 gives right. These two checks do not use the table row.
        QCOMPARE(AlignmentWidget::VerticalAlignmentForIndex(7), Qt::Alignment(Qt::AlignBottom));
        QCOMPARE(AlignmentWidget::horizontalAlignmentForIndex(-1), Qt::Alignment(Qt::AlignRight));
    }

    void radioButtonProperty()
    {
        AlignmentRadioButton button(Qt::AlignLeft);
        QSignalSpy spy(&button, &AlignmentRadioButton::alignmentChanged);
        // The value passed to the constructor counts as set, so repeating it emits nothing.
        button.setAlignment(Qt::AlignLeft);
        QCOMPARE(spy.count(), 0);
        button.setAlignment(Qt::AlignRight);
        QCOMPARE(spy.count(), 1);
    }

    void offsetWidgetForwards()
    {
        AlignmentOffsetWidget widget;
        QSignalSpy changed(&widget, &AlignmentOffsetWidget::alignmentChanged);
        widget.setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
        QCOMPARE(widget.alignment(), Qt::AlignBottom | Qt::AlignHCenter);
        // The inner picker's change must come out once, not once per layer.
        QCOMPARE(changed.count(), 1);
        const auto combos = widget.findChildren<NvComboBox*>();
        QCOMPARE(combos.size(), 2);
        // Compares pointers: both combo boxes share one model object, so a change of the unit list
        // shows in both.
        QCOMPARE(combos.at(0)->model(), combos.at(1)->model());
        QCOMPARE(combos.at(0)->itemText(1), QStringLiteral("%"));
    }
};

// The class is declared in a source file, so its moc output has to be compiled here too, after the
// full class definition.
NV_TEST_MAIN(TestAlignment)
#include "tst_alignment.moc"
