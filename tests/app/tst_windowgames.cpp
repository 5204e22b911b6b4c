// The hidden games: with "games-enabled" on the command line the window's shortcuts open
// them in modal dialogs that pass their keys on to the game.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "core/preferences.h"
#include "displays/snake.h"
#include "displays/tetris.h"
#include "model/projectmanager.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldriver.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QDialog>
#include <QPointer>
#include <QShortcut>
#include <QtTest>

namespace {

// Each test drives a real main window: it parses an argument list into the one CommandLine
// instance, copies the result into the preferences, and only then builds the window. A game test
// arms a callback for the next modal dialog before it sends the shortcut. The callback plays a few
// keys, stores what it saw in locals of the test and closes the dialog with Escape, and the test
// compares those locals afterwards.
const Qt::KeyboardModifiers gameKeys = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;

// The search is recursive, so shortcuts owned by nested widgets are listed too, each as portable,
// untranslated text.
QStringList shortcutKeys(const QWidget& window)
{
    QStringList keys;
    for (const QShortcut* shortcut : window.findChildren<QShortcut*>())
        keys << shortcut->key().toString();
    return keys;
}

// A shortcut of window scope fires only while its window is active, so being visible is not enough
// before keys are sent.
void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

class TestWindowGames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
        ScriptedPrompts::install();
    }

    void hiddenWithoutTheOption()
    {
        // The first entry stands for the program name, so this list carries no option at all.
        QVERIFY(CommandLine::getInstance()->parse({QStringLiteral("NvDesigner")}));
        CommandLine::getInstance()->updatePreferences();
        Nolvex_Designer window;
        QVERIFY(!shortcutKeys(window).contains(QStringLiteral("Ctrl+Shift+Alt+S")));
        QVERIFY(!shortcutKeys(window).contains(QStringLiteral("Ctrl+Shift+Alt+T")));
    }

    void snakeOpens()
    {
        QVERIFY(CommandLine::getInstance()->parse({QStringLiteral("NvDesigner"), QStringLiteral("--games-enabled")}));
        CommandLine::getInstance()->updatePreferences();
        Nolvex_Designer window;
        showActive(window);

        // QPointer turns null when its object is destroyed, which lets the end of the test see
        // whether dialog and game are gone.
        QPointer<Snake> snake;
        QPointer<QDialog> dialog;
        int direction = -1;
        nvtest::whenModalShown([&](QWidget* shown) {
            dialog = qobject_cast<QDialog*>(shown);
            snake = shown->findChild<Snake*>();
            QVERIFY(snake);
            QTest::keyClick(shown, Qt::Key_Up);
            // Read before Escape, as the game is expected to be gone once the dialog has closed.
            direction = snake->getDirection();
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        // The callback must run within this call, because the next line already checks that it
        // did.
        QTest::keyClick(&window, Qt::Key_S, gameKeys);
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(direction, int(Snake::Up));
        // The dialog is the window's, and the game goes with it.
        QVERIFY(!dialog);
        QVERIFY(!snake);
    }

    void tetrisOpens()
    {
        QVERIFY(CommandLine::getInstance()->parse({QStringLiteral("NvDesigner"), QStringLiteral("--games-enabled")}));
        CommandLine::getInstance()->updatePreferences();
        Nolvex_Designer window;
        showActive(window);

        QPointer<Tetris> tetris;
        // Compared only as an address after the dialog has closed.
        QWidget* parent = nullptr;
        int fast = 0;
        int normal = 0;
        nvtest::whenModalShown([&](QWidget* shown) {
            parent = shown->parentWidget();
            tetris = shown->findChild<Tetris*>();
            QVERIFY(tetris);
            // Press and release are sent apart so the interval can be read while Down is held: 75
            // then, and 300 again after the release.
            QTest::keyPress(shown, Qt::Key_Down);
            fast = tetris->getStepInterval();
            QTest::keyRelease(shown, Qt::Key_Down);
            normal = tetris->getStepInterval();
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        QTest::keyClick(&window, Qt::Key_T, gameKeys);
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(parent, static_cast<QWidget*>(&window));
        QCOMPARE(fast, 75);
        QCOMPARE(normal, 300);
        QVERIFY(!tetris);
    }
};

NV_TEST_MAIN(TestWindowGames)
#include "tst_windowgames.moc"
