// The plan's two dialogs: the plan settings (lengths in a unit, Y up or down, the
// background picture and its placing) and the position and rotation of the selection.

#include "core/preferences.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "plan/mydoublespinbox.h"
#include "plan/projectsettingsdialog.h"
#include "plan/setdevicexyangledialog.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <QtTest>

namespace {

// The name has to match a widget's object name in the dialog. findChild gives null for an unknown
// name, and the callers here use the result without checking it, so renaming a widget means
// renaming it here too.
QDoubleSpinBox* field(QWidget* dialog, const char* name)
{
    return dialog->findChild<QDoubleSpinBox*>(QLatin1String(name));
}

QString labelText(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLabel*>(QLatin1String(name))->text();
}

// Types into a field as a user does: everything selected, the new text, Return.
void type(QDoubleSpinBox* box, const QString& text)
{
    // The text goes to the spin box's inner line edit, which is where selectAll works, while
    // Return goes to the box itself, whose key handling commits the text and reports that editing
    // is finished.
    QLineEdit* edit = box->findChild<QLineEdit*>();
    box->setFocus();
    // Without the selection the new characters would be inserted into the old text instead of
    // replacing it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Members are destroyed in reverse order: the dialog goes first, then the stack, then the project.
// The dialog holds plain pointers to the other two, so keep this order when adding members.
struct Positions
{
    std::unique_ptr<Project> project;
    QUndoStack stack;
    SetDeviceXYAngleDialog dialog;

    // Builds one fixture per place and sets the positions before the dialog knows the project or
    // the stack, so each test starts with an undo count of 0 and can compare it with exact
    // numbers.
    explicit Positions(const QList<QPointF>& places)
    {
        ProjectFixture::Options options;
        options.fixtures = places.size();
        project = ProjectFixture::build(options);
        for (int i = 0; i < places.size(); ++i)
            project->getProjectElementAt(i)->setPosition(places.at(i));
        dialog.setProject(project.get());
        dialog.setUndoStack(&stack);
    }
    QSharedPointer<ProjectElement> element(int i) const { return project->getProjectElementAt(i); }
    // Hands the dialog its selection in the order of the indexes. Tests that never call this check
    // the dialog with no selection at all.
    void select(const QList<int>& indexes)
    {
        QList<QSharedPointer<ProjectElement>> elements;
        for (int i : indexes)
            elements.append(element(i));
        dialog.setProjectElements(elements);
    }
    // Focus, typed keys and shortcuts depend on an active window. When activation fails, only a
    // warning is printed and the test goes on, so look for that warning first if a key or focus
    // check fails.
    void show()
    {
        dialog.show();
        dialog.activateWindow();
        if (!QTest::qWaitForWindowActive(&dialog))
            qWarning("dialog not active");
    }
    // click() runs the connected slots before it returns, so the results can be checked on the
    // next line. It does nothing on a disabled button.
    void press(const char* button) { dialog.findChild<QPushButton*>(QLatin1String(button))->click(); }
    QDoubleSpinBox* x() { return field(&dialog, "xSpinBox"); }
    QDoubleSpinBox* y() { return field(&dialog, "ySpinBox"); }
    QDoubleSpinBox* r() { return field(&dialog, "rSpinBox"); }
};

} // namespace

class TestPlanDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The preference lives in a shared instance and some tests turn it on. Qt Test calls
        // init() before each test function and each data row, so all of them start with Y up.
        Preferences::getInstance()->setStartCoordsAtTopLeft(false);
        m_prompts = ScriptedPrompts::install();
    }

    // With Y up the first field holds the negated bottom edge, -(y + height). In the feet row that
    // is -(3.048 + 3.048) = -6.096 m, or -20 ft. With Y down it is simply the top: 2 m gives 200
    // cm.
    void settingsLengths_data()
    {
        QTest::addColumn<bool>("topLeft");
        // The unit travels as an int and is cast back to the enum in the test. QFETCH needs the
        // same type as the column declared here, and each row must stream its values in column
        // order.
        QTest::addColumn<int>("unit");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QString>("originLabel");
        QTest::addColumn<QList<double>>("fields");  // top, left, width, height
        QTest::addColumn<QString>("unitText");
        QTest::newRow("Y up, metres") << false << int(GraphicProjectRuler::METER) << QRectF(0, 0, 10, 10)
                                      << "Bottom:" << QList<double>{-10, 0, 10, 10} << "m";
        QTest::newRow("Y down, centimetres")
            << true << int(GraphicProjectRuler::CENTIMETER) << QRectF(1, 2, 3, 4) << "Top:"
            << QList<double>{200, 100, 300, 400} << "cm";
        QTest::newRow("Y up, feet") << false << int(GraphicProjectRuler::FOOT) << QRectF(-3.048, 3.048, 6.096, 3.048)
                                    << "Bottom:" << QList<double>{-20, -10, 20, 10} << "ft";
    }

    void settingsLengths()
    {
        QFETCH(bool, topLeft);
        QFETCH(int, unit);
        QFETCH(QRectF, rect);
        QFETCH(QString, originLabel);
        QFETCH(QList<double>, fields);
        QFETCH(QString, unitText);
        // The preference is set before the dialog is built, and the unit before the lengths, so
        // the fields are filled with both already known.
        Preferences::getInstance()->setStartCoordsAtTopLeft(topLeft);
        ProjectSettingsDialog dialog;
        dialog.setUnit(GraphicProjectRuler::Unit(unit));
        dialog.setProjectRect(rect);
        // In feet, 0.5 m is rounded to 1.640 ft, which is 0.499872 m again. That misses by about
        // 0.00013, too much for the 1e-4 used on the rectangle, so the grid check allows 1e-3.
        dialog.setGridSize(QSizeF(1, 0.5));
        QCOMPARE(labelText(&dialog, "topLabel"), originLabel);
        // Same order as the "fields" column: top, left, width, height. The name is also the
        // failure message, so a failed row tells which field was wrong.
        const char* names[] = {"topSpin", "leftSpin", "sizeWspin", "sizeHspin"};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(qAbs(field(&dialog, names[i])->value() - fields.at(i)) < 1e-3, names[i]);
        for (const char* name : {"unitLabel1", "unitLabel2", "unitLabel3", "unitLabel4", "unitLabel5", "unitLabel6"})
            QCOMPARE(labelText(&dialog, name), unitText);
        // The way back must undo the flip. In the feet row, bottom -20 and height 10 give a top of
        // 20 - 10 = 10 ft, which is the 3.048 m that went in.
        const QRectF back = dialog.getProjectRect();
        QVERIFY(qAbs(back.x() - rect.x()) < 1e-4 && qAbs(back.y() - rect.y()) < 1e-4);
        QVERIFY(qAbs(back.width() - rect.width()) < 1e-4 && qAbs(back.height() - rect.height()) < 1e-4);
        // Three decimals of the unit: half a metre in feet comes back as 1.640 ft.
        QVERIFY(qAbs(dialog.getGridSize().height() - 0.5) < 1e-3);
    }

    // The numbers are Qt::Alignment flags: 0x01 left, 0x02 right, 0x04 horizontal centre, 0x20
    // top, 0x40 bottom, 0x80 vertical centre. An axis that is not given comes back centred: 0x20
    // returns as 0x20 + 0x04 = 0x24, and 0 as 0x84.
    void settingsAlignment_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("returned");
        QTest::newRow("left, vertical centre") << 0x81 << "L" << 0x81;
        QTest::newRow("left alone") << 0x01 << "L" << 0x81;
        QTest::newRow("none") << 0 << "C" << 0x84;
        QTest::newRow("top left") << 0x21 << "TL" << 0x21;
        QTest::newRow("top alone") << 0x20 << "T" << 0x24;
        QTest::newRow("top right") << 0x22 << "TR" << 0x22;
        QTest::newRow("centre") << 0x84 << "C" << 0x84;
        QTest::newRow("right alone") << 0x02 << "R" << 0x82;
        QTest::newRow("bottom left") << 0x41 << "BL" << 0x41;
        QTest::newRow("bottom alone") << 0x40 << "B" << 0x44;
        QTest::newRow("bottom right") << 0x42 << "BR" << 0x42;
    }

    void settingsAlignment()
    {
        QFETCH(int, given);
        QFETCH(QString, checked);
        QFETCH(int, returned);
        ProjectSettingsDialog dialog;
        // The expanding mode goes in on purpose. With one of the nine placing buttons checked, the
        // getter reports plain KeepAspectRatio, so the expanding variant does not survive the
        // round trip.
        dialog.setBackground(QByteArray(), Qt::KeepAspectRatioByExpanding, Qt::Alignment(given), QColor(Qt::red));
        QVERIFY(dialog.findChild<QRadioButton*>(checked)->isChecked());
        QCOMPARE(int(dialog.getBackgroundImageAlignment()), returned);
        QCOMPARE(dialog.getBackgroundImageAcpectRatioMode(), Qt::KeepAspectRatio);
        QCOMPARE(dialog.getBackgroundColor(), QColor(Qt::red));
    }

    void settingsBackgroundFile()
    {
        // The first picture is 4 by 2 and the later one 8 by 8, so the pixmap's size alone tells
        // which of them the dialog holds.
        QImage first(4, 2, QImage::Format_RGB32);
        first.fill(Qt::blue);
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            first.save(&buffer, "PNG");
        }
        ProjectSettingsDialog dialog;
        dialog.setBackground(bytes, Qt::IgnoreAspectRatio, Qt::AlignCenter, QColor(Qt::black));
        // Ignoring the aspect ratio selects the stretch button, even though a centred alignment is
        // passed along with it.
        QVERIFY(dialog.findChild<QRadioButton*>("stretchButton")->isChecked());
        QCOMPARE(dialog.getBackgroundPixmap().size(), QSize(4, 2));

        // A file that is no picture leaves the background as it was.
        const QString text = QDir::temp().filePath(QStringLiteral("notes.png"));
        {
            // The inner block closes the file before the dialog reads it; until then the text
            // could still sit in QFile's write buffer.
            QFile file(text);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        // The answer must be queued before the click, because the click opens the prompt and uses
        // the answer before it returns.
        m_prompts->fileNames.enqueue(text);
        dialog.findChild<QPushButton*>("backgroundButton")->click();
        QCOMPARE(m_prompts->asked.last().title, QStringLiteral("Open Image"));
        // The raw bytes and the decoded pixmap are checked separately, since a failed load must
        // replace neither of them.
        QCOMPARE(dialog.getImageData(), bytes);
        QCOMPARE(dialog.getBackgroundPixmap().size(), QSize(4, 2));

        const QString picture = QDir::temp().filePath(QStringLiteral("floor.png"));
        QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(picture));
        m_prompts->fileNames.enqueue(picture);
        dialog.findChild<QPushButton*>("backgroundButton")->click();
        QCOMPARE(dialog.getBackgroundPixmap().size(), QSize(8, 8));

        // No picture is written under this name here, so this covers a path that cannot be opened,
        // after the file that opens but does not decode.
        m_prompts->fileNames.enqueue(QDir::temp().filePath(QStringLiteral("missing.png")));
        dialog.findChild<QPushButton*>("backgroundButton")->click();
        QCOMPARE(dialog.getBackgroundPixmap().size(), QSize(8, 8));

        dialog.findChild<QPushButton*>("clearBackgroundButton")->click();
        QVERIFY(dialog.getImageData().isEmpty());
        QVERIFY(dialog.getBackgroundPixmap().isNull());
    }

    void positionYUp()
    {
        // The fixture lies at y = 2 and the plan is 10 m high. With Y up the field shows the
        // negated value, -2, in a range from -10 to 0.
        Positions positions({QPointF(4, 2)});
        positions.select({0});
        positions.show();
        QCOMPARE(positions.y()->minimum(), -10.0);
        QCOMPARE(positions.y()->maximum(), 0.0);
        QCOMPARE(positions.y()->value(), -2.0);
        QCOMPARE(positions.y()->suffix(), QStringLiteral("m"));
        // Typing -3 stores y = 3: the sign is turned on the way in as well as on the way out, and
        // X stays at 4.
        type(positions.y(), QStringLiteral("-3"));
        QCOMPARE(positions.element(0)->getPosition(), QPointF(4, 3));
        QCOMPARE(positions.stack.count(), 1);
        QCOMPARE(positions.y()->value(), -3.0);

        // The project and the selection are handed over again after the preference changes, so
        // that range and value are worked out anew. The same fixture at y = 3 now shows 3, in a
        // range from 0 to 10.
        Preferences::getInstance()->setStartCoordsAtTopLeft(true);
        positions.dialog.setProject(positions.project.get());
        positions.select({0});
        QCOMPARE(positions.y()->minimum(), 0.0);
        QCOMPARE(positions.y()->maximum(), 10.0);
        QCOMPARE(positions.y()->value(), 3.0);
    }

    void positionOneUndoStep()
    {
        Positions positions({QPointF(1, 1), QPointF(1, 5), QPointF(1, 8)});
        positions.element(2)->setRotation(30);
        // All three share x = 1, so X shows it. Y (1, 5, 8) and rotation (0, 0, 30) differ between
        // fixtures, and a field with mixed values is left blank.
        positions.select({0, 1, 2});
        positions.show();
        QCOMPARE(positions.x()->value(), 1.0);
        QVERIFY(positions.y()->cleanText().isEmpty());
        QVERIFY(positions.r()->cleanText().isEmpty());

        // X shared, Y blank: "Set X, Y" moves along X only.
        positions.x()->setValue(3);
        positions.press("xyButton");
        QCOMPARE(positions.element(0)->getPosition(), QPointF(3, 1));
        QCOMPARE(positions.element(1)->getPosition(), QPointF(3, 5));
        // Two of the moved fixtures are checked above, yet the whole selection makes a single undo
        // step.
        QCOMPARE(positions.stack.count(), 1);

        positions.x()->setValue(2);
        // Giving Y a value ends its blank state, so this time it is applied: -4 becomes y = 4 for
        // all three fixtures.
        positions.y()->setValue(-4);
        positions.r()->setValue(90);
        positions.press("xyrButton");
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(positions.element(i)->getPosition(), QPointF(2, 4));
            QCOMPARE(positions.element(i)->getRotation(), 90.0f);
        }
        QCOMPARE(positions.stack.count(), 2);
        // One undo takes back position and rotation together, and only the last press: X returns
        // to 3, set by the first press, and not to the initial 1. Each fixture gets its own old
        // rotation back, 30 or 0.
        positions.stack.undo();
        QCOMPARE(positions.element(1)->getPosition(), QPointF(3, 5));
        QCOMPARE(positions.element(2)->getRotation(), 30.0f);
        QCOMPARE(positions.element(0)->getRotation(), 0.0f);
    }

    void positionFollowsValue()
    {
        Positions positions({QPointF(1, 1), QPointF(2, 1)});
        positions.select({0, 1});
        positions.show();
        // Without following, a value set in the field stays in the dialog: the fixtures are
        // untouched until a button is pressed or Return commits typed text.
        positions.r()->setValue(45);
        QCOMPARE(positions.stack.count(), 0);
        positions.dialog.findChild<QCheckBox*>("followCheckBox")->setChecked(true);
        // The value must differ from the 45 already in the field, because a spin box reports no
        // change when it is set to the value it holds.
        positions.r()->setValue(50);
        QCOMPARE(positions.element(0)->getRotation(), 50.0f);
        QCOMPARE(positions.element(1)->getRotation(), 50.0f);
        // Only Y is applied. The two fixtures have different X values, and the second keeps its
        // own x = 2.
        positions.y()->setValue(-6);
        QCOMPARE(positions.element(1)->getPosition(), QPointF(2, 6));
        QCOMPARE(positions.stack.count(), 2);
    }

    // Return applies the value in both modes. Leaving the field applies it only while following,
    // so the last row is the one that expects no change.
    void positionTypedIsOneStep_data()
    {
        QTest::addColumn<bool>("follow");
        QTest::addColumn<bool>("byReturn");
        QTest::addColumn<bool>("applied");
        QTest::newRow("following, Return") << true << true << true;
        QTest::newRow("following, leaving the field") << true << false << true;
        QTest::newRow("not following, Return") << false << true << true;
        QTest::newRow("not following, leaving the field") << false << false << false;
    }

    // A typed X moves the fixtures once committed, as one step that Ctrl+Z takes back
    // whole; following the value changes nothing while the text is typed.
    void positionTypedIsOneStep()
    {
        QFETCH(bool, follow);
        QFETCH(bool, byReturn);
        QFETCH(bool, applied);
        Positions positions({QPointF(1, 1), QPointF(1, 4)});
        positions.select({0, 1});
        positions.show();
        positions.dialog.findChild<QCheckBox*>("followCheckBox")->setChecked(follow);
        QLineEdit* edit = positions.x()->findChild<QLineEdit*>();
        // A real click puts the focus in the field, and Ctrl+A then selects the old text so that
        // the digits replace it.
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("6.25"));
        // Typing passes through 6, 6. and 6.2 on the way to 6.25. None of these may move a fixture
        // or push a step, even while following.
        QCOMPARE(positions.stack.count(), 0);
        QCOMPARE(positions.element(0)->getPosition(), QPointF(1, 1));
        if (byReturn) {
            QTest::keyClick(positions.x(), Qt::Key_Return);
        } else {
            QLineEdit* other = positions.y()->findChild<QLineEdit*>();
            QTest::mouseClick(other, Qt::LeftButton, Qt::NoModifier, other->rect().center());
            // The inner line edit passes its focus on to the spin box, so the focus widget is the
            // box and not the editor that was clicked.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(positions.y()));
        }
        QCOMPARE(positions.stack.count(), applied ? 1 : 0);
        const double x = applied ? 6.25 : 1;
        QCOMPARE(positions.element(0)->getPosition(), QPointF(x, 1));
        QCOMPARE(positions.element(1)->getPosition(), QPointF(x, 4));
        if (!applied)
            return;
        // The shortcut is sent to the dialog, not to the field. The field must follow the undo as
        // well, which is why it is read again at the end.
        QTest::keyClick(&positions.dialog, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(positions.element(0)->getPosition(), QPointF(1, 1));
        QCOMPARE(positions.element(1)->getPosition(), QPointF(1, 4));
        QCOMPARE(positions.x()->value(), 1.0);
    }

    void positionKeepsFixtureOffPlan()
    {
        // Off the plan and turned past a full turn: shown as it is, written back unchanged.
        Positions positions({QPointF(12.5, -3)});
        positions.element(0)->setRotation(400);
        positions.select({0});
        positions.show();
        QCOMPARE(positions.x()->value(), 12.5);
        // The field shows 3 although positionYUp has 0 as the maximum for Y up. A spin box clamps
        // to its range, so the range has to widen here, or pressing the button would move the
        // fixture onto the plan.
        QCOMPARE(positions.y()->value(), 3.0);
        QCOMPARE(positions.r()->value(), 400.0);
        positions.press("xyrButton");
        QCOMPARE(positions.element(0)->getPosition(), QPointF(12.5, -3));
        QCOMPARE(positions.element(0)->getRotation(), 400.0f);
    }

    void positionNothingSelected()
    {
        Positions positions({QPointF(1, 1)});
        positions.show();
        QVERIFY(positions.x()->cleanText().isEmpty());
        QVERIFY(positions.y()->cleanText().isEmpty());
        QVERIFY(positions.r()->cleanText().isEmpty());
        // The buttons are pressed with every field blank and nothing selected; none of them may
        // leave an empty step on the undo stack.
        for (const char* button : {"xButton", "yButton", "rButton", "xyButton", "xyrButton"})
            positions.press(button);
        QCOMPARE(positions.stack.count(), 0);
    }

    void positionUnits()
    {
        Positions positions({QPointF(1.5, 1)});
        positions.select({0});
        positions.show();
        // The first unit sets the suffix and the value: 1.5 m shows as 150 cm. The second sets the
        // step when it is the smaller one: 1 cm is 0.01 m, and 1 inch is 0.0254 / 0.3048 = 0.0833
        // ft. Centimetres with metres still step by 1, not by 100.
        positions.dialog.setUnits(GraphicProjectRuler::CENTIMETER, GraphicProjectRuler::METER);
        QCOMPARE(positions.x()->suffix(), QStringLiteral("cm"));
        QCOMPARE(positions.x()->singleStep(), 1.0);
        QVERIFY(qAbs(positions.x()->value() - 150) < 1e-3);
        positions.dialog.setUnits(GraphicProjectRuler::METER, GraphicProjectRuler::CENTIMETER);
        QCOMPARE(positions.x()->suffix(), QStringLiteral("m"));
        QVERIFY(qAbs(positions.x()->singleStep() - 0.01) < 1e-6);
        positions.dialog.setUnits(GraphicProjectRuler::FOOT, GraphicProjectRuler::INCH);
        QVERIFY(qAbs(positions.x()->singleStep() - 0.0254 / 0.3048) < 1e-6);
    }

    void positionUndoKeys()
    {
        Positions positions({QPointF(1, 1)});
        positions.select({0});
        positions.show();
        // The typed value makes one step, which Ctrl+Z and Ctrl+Y on the dialog then move over in
        // both directions.
        type(positions.x(), QStringLiteral("5"));
        QCOMPARE(positions.element(0)->getPosition().x(), 5.0);
        QTest::keyClick(&positions.dialog, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(positions.element(0)->getPosition().x(), 1.0);
        QTest::keyClick(&positions.dialog, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(positions.element(0)->getPosition().x(), 5.0);
    }

private:
    // Set anew by init(), so it is valid inside the test functions but null before the first of
    // them.
    ScriptedPrompts* m_prompts = nullptr;
};

NV_TEST_MAIN(TestPlanDialogs)
#include "tst_plandialogs.moc"
