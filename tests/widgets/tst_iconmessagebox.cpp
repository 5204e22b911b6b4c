/*
 * Checks the message box helpers at two levels: against a scripted prompt object that records what
 * was asked, and with real modal dialogs put up by WidgetPrompts. A modal call blocks until its
 * dialog closes, so a test queues its clicks and keys on a timer first; they then run inside the
 * dialog's own event loop, and the call returns the result to compare. The prompt object is
 * installed globally, and cleanup() takes it out after each test. Further tests drive NvMessageBox
 * directly and measure box widths with the title fitter installed.
 */
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/iconmessagebox.h"
#include "widgets/iconmessageboxlongprivate.h"
#include "widgets/nvmessagebox.h"
#include "widgets/widgetprompts.h"
#include "widgets/windowfitter.h"
#include "support/testregistry.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

#include <memory>

#include <functional>

namespace {

// Runs an action on the modal dialog once it is up.
void whenModal(std::function<void(QWidget*)> action)
{
    // A zero timer runs as soon as an event loop does, which is normally the one of the dialog
    // opened next. If no modal widget is up yet, the function queues itself again, so it has to be
    // called before the blocking call, and it acts once on whichever modal dialog comes first.
    QTimer::singleShot(0, [action]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            whenModal(action);
            return;
        }
        action(modal);
    });
}

// Covers both kinds of dialog: a QMessageBox knows its buttons, while for others each
// QDialogButtonBox inside is searched. The cast works because Qt gives the two StandardButton
// enums the same values, such as 0x4000 for Yes. Returns null when the dialog has no such button.
QAbstractButton* buttonWithValue(QWidget* dialog, QMessageBox::StandardButton value)
{
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        return box->button(value);
    for (auto* buttons : dialog->findChildren<QDialogButtonBox*>()) {
        if (QAbstractButton* b = buttons->button(QDialogButtonBox::StandardButton(int(value))))
            return b;
    }
    return nullptr;
}

} // namespace

class TestIconMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { IconLoader::getInstance()->loadIcons(); }

    // Qt Test calls this after every test function and every data row, so no prompt object carries
    // over to the next one.
    void cleanup() { UserPrompts::install(nullptr); }

    // Every helper asks through the seam with its kind's icon and look.
    void helpersRouteThroughTheSeam_data()
    {
        // The number selects the case in the switch of the test below; a new helper needs a row
        // here and a case there.
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("icon");
        QTest::newRow("critical") << 0 << int(UserPrompts::Icon::Critical);
        QTest::newRow("criticalRF") << 1 << int(UserPrompts::Icon::Critical);
        QTest::newRow("information") << 2 << int(UserPrompts::Icon::Information);
        QTest::newRow("question") << 3 << int(UserPrompts::Icon::Question);
        QTest::newRow("warningRF") << 4 << int(UserPrompts::Icon::Warning);
        QTest::newRow("informationTimeout") << 5 << int(UserPrompts::Icon::Information);
        QTest::newRow("warningTimeout") << 6 << int(UserPrompts::Icon::Warning);
        QTest::newRow("questionL") << 7 << int(UserPrompts::Icon::Question);
        QTest::newRow("criticalTimeoutL") << 8 << int(UserPrompts::Icon::Critical);
        // The timed long boxes show their own kind's icon.
        QTest::newRow("informationTimeoutL") << 9 << int(UserPrompts::Icon::Information);
        QTest::newRow("warningTimeoutL") << 10 << int(UserPrompts::Icon::Warning);
    }

    void helpersRouteThroughTheSeam()
    {
        QFETCH(int, which);
        QFETCH(int, icon);
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        // No call below names Retry, so getting it back shows that the scripted answer passed
        // through the helper unchanged.
        prompts->buttons.enqueue(UserPrompts::Retry);
        const QString t = QStringLiteral("Title");
        const QString x = QStringLiteral("Text");
        int result = -1;
        switch (which) {
        case 0: result = IconMessageBox::critical(nullptr, t, x); break;
        case 1: result = IconMessageBox::criticalRF(nullptr, t, x); break;
        case 2: result = IconMessageBox::information(nullptr, t, x); break;
        case 3: result = IconMessageBox::question(nullptr, t, x); break;
        case 4: result = IconMessageBox::warningRF(nullptr, t, x); break;
        case 5: result = IconMessageBox::informationTimeout(100, nullptr, t, x); break;
        case 6: result = IconMessageBox::warningTimeout(100, nullptr, t, x); break;
        case 7: result = IconMessageBox::questionL(nullptr, t, x); break;
        case 8: result = IconMessageBox::criticalTimeoutL(100, nullptr, t, x); break;
        case 9: result = IconMessageBox::informationTimeoutL(100, nullptr, t, x); break;
        case 10: result = IconMessageBox::warningTimeoutL(100, nullptr, t, x); break;
        }
        QCOMPARE(result, int(QMessageBox::Retry));
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(int(prompts->asked.first().icon), icon);
        QCOMPARE(prompts->asked.first().title, t);
        QCOMPARE(prompts->asked.first().text, x);
    }

    // Installs nothing itself: it relies on cleanup() having taken out the previous test's script,
    // so that the built-in answer is what comes back.
    void defaultPromptsNeverAgree()
    {
        // Headless without a script: the way out, never Yes.
        QCOMPARE(IconMessageBox::question(nullptr, "Delete?", "Delete everything?"), int(QMessageBox::No));
    }

    void iconsOfTheKinds()
    {
        for (auto kind : {UserPrompts::Icon::Critical, UserPrompts::Icon::Information, UserPrompts::Icon::Question,
                          UserPrompts::Icon::Warning})
            QVERIFY(!IconMessageBox::iconFor(kind).isNull());
        QVERIFY(IconMessageBox::iconFor(UserPrompts::Icon::NoIcon).isNull());
    }

    void questionBoxClickAndEnter()
    {
        UserPrompts::install(new WidgetPrompts);
        whenModal([](QWidget* box) {
            QVERIFY(!static_cast<QMessageBox*>(box)->iconPixmap().isNull());
            QTest::mouseClick(buttonWithValue(box, QMessageBox::Yes), Qt::LeftButton);
        });
        // Yes is clicked although No is the default. The plain number is the value of
        // QMessageBox::Yes, which pins the integer that callers receive.
        QCOMPARE(IconMessageBox::question(nullptr, "Q", "Sure?", QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
                 16384);
        // Return goes to the box, not to a chosen button, so the default button No answers.
        whenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
        QCOMPARE(IconMessageBox::question(nullptr, "Q", "Sure?", QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
                 int(QMessageBox::No));
    }

    void promptWithoutParentBelongsToTheActiveWindow()
    {
        UserPrompts::install(new WidgetPrompts);
        QWidget window;
        window.resize(400, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        // Activation arrives through the event loop; without this wait the first prompt might find
        // no active window to stand on.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* owner = nullptr;
        whenModal([&owner](QWidget* box) {
            owner = box->parentWidget();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        UserPrompts::instance()->critical(nullptr, QStringLiteral("E"), QStringLiteral("Asked by the engine"));
        QCOMPARE(owner, &window);

        // Never shown and so not the active window: a parent that is passed in wins over the
        // active one.
        QWidget other;
        whenModal([&owner](QWidget* box) {
            owner = box->parentWidget();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        UserPrompts::instance()->critical(&other, QStringLiteral("E"), QStringLiteral("Asked by a panel"));
        QCOMPARE(owner, &other);
    }

    // A box never stands on a window that goes by itself while the box is open (a progress
    // window at its job's end, a window deleted on close): asked over one, or without a
    // parent while one is active, it takes the window that one stands on, and stays open
    // when the other goes.
    void promptOverAWindowThatGoesTakesTheWindowBelow_data()
    {
        QTest::addColumn<bool>("progress"); // else a dialog deleted on close
        QTest::addColumn<bool>("asked");    // else asked without a parent while it is active
        QTest::newRow("progress window, asked over it") << true << true;
        QTest::newRow("progress window, active") << true << false;
        QTest::newRow("deleted on close, asked over it") << false << true;
        QTest::newRow("deleted on close, active") << false << false;
    }
    // Opens a window that will go, raises a box over it, lets the window go while the box is up
    // and answers the box 200 milliseconds later. A child widget is destroyed with its parent, so
    // a box that had taken the going window as parent would vanish unanswered.
    void promptOverAWindowThatGoesTakesTheWindowBelow()
    {
        QFETCH(bool, progress);
        QFETCH(bool, asked);
        UserPrompts::install(new WidgetPrompts);
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Becomes null when the dialog is destroyed, which is how the test learns that it has
        // really gone and not merely been hidden.
        QPointer<QDialog> going;
        if (progress) {
            auto* bar = new QProgressDialog(&window);
            bar->setMinimumDuration(0);
            bar->setValue(0);
            going = bar;
        } else {
            going = new QDialog(&window);
            going->setAttribute(Qt::WA_DeleteOnClose);
        }
        going->show();
        QApplication::setActiveWindow(going);
        QVERIFY(QTest::qWaitForWindowActive(going));

        QPointer<QWidget> owner;
        bool goneWhileOpen = false;
        // Looks for a QMessageBox in particular, so another modal window is not mistaken for it,
        // and tries again every 10 milliseconds. The captures by reference, whenBox itself
        // included, hold because critical() below blocks this function until the box is answered.
        std::function<void()> whenBox = [&]() {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(10, whenBox);
                return;
            }
            owner = box->parentWidget();
            // The window's job ends as the box stands open, as a progress window's does.
            if (progress) {
                going->hide();
                going->deleteLater();
            } else {
                going->close();
            }
            // The box is the timer's context object: if it were destroyed first, the call would be
            // dropped, goneWhileOpen would stay false and the last check would fail.
            QTimer::singleShot(200, box, [&goneWhileOpen, &going, box] {
                goneWhileOpen = going.isNull();
                QTest::mouseClick(buttonWithValue(box, QMessageBox::Ok), Qt::LeftButton);
            });
        };
        QTimer::singleShot(0, whenBox);
        // With a null parent the going window is the active one, so the prompt must look past it
        // by itself.
        QWidget* parent = asked ? going.data() : nullptr;
        QCOMPARE(UserPrompts::instance()->critical(parent, QStringLiteral("E"), QStringLiteral("Failed")),
                 UserPrompts::Ok);
        QCOMPARE(owner.data(), &window);
        QVERIFY(goneWhileOpen);
    }

    void richTextBox()
    {
        UserPrompts::install(new WidgetPrompts);
        whenModal([](QWidget* box) {
            QCOMPARE(static_cast<QMessageBox*>(box)->textFormat(), Qt::RichText);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(IconMessageBox::warningRF(nullptr, "W", "<b>bold</b>"), int(QMessageBox::Ok));
    }

    void timedBoxClosesItself()
    {
        UserPrompts::install(new WidgetPrompts);
        // It was up, modal, and went away by itself with the timeout's result.
        auto shown = std::make_shared<bool>(false);
        whenModal([shown](QWidget* box) { *shown = box->isVisible(); });
        // An expired box returns 1, which cannot be confused with a click on Ok, worth 1024 as
        // checked below.
        QCOMPARE(IconMessageBox::informationTimeout(50, nullptr, "I", "Closing soon"), 1);
        QVERIFY(*shown);

        whenModal([](QWidget* box) { QTest::mouseClick(buttonWithValue(box, QMessageBox::Ok), Qt::LeftButton); });
        QCOMPARE(IconMessageBox::informationTimeout(5000, nullptr, "I", "Click first"), 1024);
    }

    void zeroTimeoutWaitsForTheUser()
    {
        UserPrompts::install(new WidgetPrompts);
        bool stillOpen = false;
        // Looks in after 150 milliseconds: with a timeout of 0 the box must still be there and end
        // by the click with 1024, not by itself with 1.
        QTimer::singleShot(150, [&]() {
            QWidget* box = QApplication::activeModalWidget();
            stillOpen = box != nullptr;
            if (box)
                QTest::mouseClick(buttonWithValue(box, QMessageBox::Ok), Qt::LeftButton);
        });
        QCOMPARE(IconMessageBox::warningTimeout(0, nullptr, "W", "Stays"), 1024);
        QVERIFY(stillOpen);
    }

    void longTextDialog()
    {
        UserPrompts::install(new WidgetPrompts);
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines << QStringLiteral("Line %1 of the report").arg(i);
        // A large application font makes the 9 point check below meaningful: the dialog has to set
        // that size itself rather than inherit 20.
        QFont big = QApplication::font();
        big.setPointSize(20);
        QApplication::setFont(big);
        whenModal([](QWidget* dialog) {
            QVERIFY(qobject_cast<IconMessageBoxLongPrivate*>(dialog));
            auto* area = dialog->findChild<QScrollArea*>();
            QVERIFY(area);
            auto* text = qobject_cast<QLabel*>(area->widget());
            QCOMPARE(text->font().pointSize(), 9);
            // The text scrolls inside the area; the dialog stays on screen.
            QVERIFY(text->sizeHint().height() > area->viewport()->height());
            QVERIFY(dialog->height() < text->sizeHint().height());
            QPushButton* def = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Retry);
            QVERIFY(def->isDefault());
            QTest::mouseClick(buttonWithValue(dialog, QMessageBox::Cancel), Qt::LeftButton);
        });
        QCOMPARE(IconMessageBox::warningL(nullptr, "Report", lines.join('\n'), QMessageBox::Retry | QMessageBox::Cancel,
                                          QMessageBox::Retry),
                 int(QMessageBox::Cancel));
        // Puts the default font back, as the application font would otherwise stay at 20 points
        // for the tests that follow.
        QApplication::setFont(QFont());

        whenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        // Escape on the long dialog gives 0, the value of QDialog::Rejected, where the rich text
        // box above answers Escape with Ok.
        QCOMPARE(IconMessageBox::informationL(nullptr, "Report", "Short"), 0);

        QCOMPARE(IconMessageBox::criticalTimeoutL(30, nullptr, "Report", "Gone soon"), 1);
    }

    void nvMessageBoxLabels()
    {
        NvMessageBox box;
        box.show();
        auto labels = box.findChildren<QLabel*>();
        // Both labels exist before any content is set; empty content hides them rather than
        // removing them, so the pointers in the list stay valid.
        QCOMPARE(labels.size(), 2);
        box.setText(QStringLiteral("Items are open in an editor."));
        box.setIcon(IconMessageBox::iconFor(UserPrompts::Icon::Warning), QSize(32, 32));
        QVERIFY(labels.at(0)->isVisible() && labels.at(1)->isVisible());
        box.setText(QString());
        box.setIcon(QPixmap());
        QVERIFY(!labels.at(0)->isVisible() && !labels.at(1)->isVisible());
    }

    void nvMessageBoxRemembersTheClick()
    {
        NvMessageBox box;
        box.addButton(nullptr);
        auto* deselect = new QPushButton(QStringLiteral("Deselect items"));
        auto* cancel = new QPushButton(QStringLiteral("Cancel"));
        box.addButton(deselect);
        box.addButton(cancel);
        // The box becomes the parent and so deletes the buttons it still holds when it goes out of
        // scope at the end of the test.
        QCOMPARE(deselect->parent(), &box);
        connect(deselect, &QPushButton::clicked, &box, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, &box, &QDialog::reject);
        QVERIFY(!box.clickedButton());

        whenModal([deselect](QWidget*) { QTest::mouseClick(deselect, Qt::LeftButton); });
        QCOMPARE(box.exec(), int(QDialog::Accepted));
        QCOMPARE(box.clickedButton(), deselect);
        // A child deleted early drops out of its parent, so the box does not delete it twice, and
        // clickedButton() must then give null rather than a dangling pointer.
        delete deselect;
        QVERIFY(!box.clickedButton());

        NvMessageBox escaped;
        escaped.addButton(new QPushButton(QStringLiteral("Ok")));
        whenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QCOMPARE(escaped.exec(), int(QDialog::Rejected));
        QVERIFY(!escaped.clickedButton());
    }

    // A short message under a title: the box as the window shows it (the title fitter
    // installed) is wide enough for its whole title, "Login OK" after a login too.
    void boxIsWideEnoughForItsTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("longText");
        QTest::newRow("login") << QStringLiteral("Login OK") << QStringLiteral("Logged in.") << false;
        QTest::newRow("long title") << QStringLiteral("Controller firmware upgrade finished") << QStringLiteral("Done.")
                                    << false;
        QTest::newRow("long box") << QStringLiteral("Controller firmware upgrade finished") << QStringLiteral("Done.")
                                  << true;
    }

    void boxIsWideEnoughForItsTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, longText);
        WindowFitter fitter;
        qApp->installEventFilter(&fitter);
        int shownWidth = 0;
        whenModal([&](QWidget* box) {
            // Measured while the box is up; the close() that follows spares the wait for the 5
            // second timeout, which is there to end the box if this action does not.
            shownWidth = box->width();
            box->close();
        });
        UserPrompts::MessageStyle style;
        style.timeoutMs = 5000;
        style.longText = longText;
        IconMessageBox::showBox(nullptr, UserPrompts::Icon::Information, title, text, QMessageBox::Ok, QMessageBox::Ok,
                                style);
        qApp->removeEventFilter(&fitter);
        QVERIFY2(shownWidth >= WindowFitter::widthForTitle(title),
                 qPrintable(QStringLiteral("%1 < %2").arg(shownWidth).arg(WindowFitter::widthForTitle(title))));
    }
};

NV_TEST_MAIN(TestIconMessageBox)
#include "tst_iconmessagebox.moc"
