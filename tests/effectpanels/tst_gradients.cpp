// Gradients in the panels: sampling a stop list, the bar view, the stop bar under the
// mouse, the editor dialogs, and the presets as the editor loads and overwrites them.

#include "effectpanels/gradientbareditwidget.h"
#include "effectpanels/gradienteditdialog.h"
#include "effectpanels/gradientcombobox.h"
#include "effectpanels/gradienteditwidget.h"
#include "effects/gradientlistmodel.h"
#include "effects/gradientsreadersaver.h"
#include "effectpanels/gradientview.h"
#include "core/clock.h"
#include "core/preferences.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/coloreditor.h"
#include "model/gradient.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Rebuilds the colour from its 8-bit channels, dropping alpha. QColor compares its stored 16-bit
// components, so an interpolated colour could differ from QColor(127, 0, 127) in digits that the
// 8-bit values don't show.
QColor rgb(const QColor& c) { return QColor(c.red(), c.green(), c.blue()); }

// Replaces what the path held, since WriteOnly truncates. The write is tried only after a
// successful open, and the QFile closes on return, so the content is flushed before the caller
// hands the path to a reader.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// Qt Test runs the private slots in the order they are declared. The two preset tests at the end
// work on process-wide state (the GradientListModel instance, its userGradientsPath, the installed
// clock and prompts), so they put paths, clock and prompts back for whatever runs after them.
class TestGradients : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::getInstance()->loadIcons();
        // The meta type system looks a signal's argument types up by name, so the alias is
        // registered under the spelling used in signatures before a spy or a queued connection
        // needs it.
        qRegisterMetaType<GradientStops>("GradientStops");
    }

    // Rows for sampleStopList(). Expected channels are truncated, not rounded: halfway from 0 to
    // 255 is 127.5, which gives 127. Without wrap, positions outside the stops take the nearest
    // end colour.
    void sampleStopList_data()
    {
        QTest::addColumn<GradientStops>("stops");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<float>("position");
        QTest::addColumn<QColor>("expected");
        const GradientStops bw{{0.0f, QColor(0, 0, 0)}, {1.0f, QColor(255, 255, 255)}};
        const GradientStops rb{{0.25f, QColor(255, 0, 0)}, {0.75f, QColor(0, 0, 255)}};
        const GradientStops three{{0.0f, QColor(0, 0, 0)}, {0.5f, QColor(255, 0, 0)}, {1.0f, QColor(255, 255, 255)}};
        // The two degenerate lists: no stops gives black, and a single stop gives its own colour
        // at whatever position, here 0.1 for a stop at 0.9.
        QTest::newRow("no stops") << GradientStops{} << false << 0.5f << QColor(0, 0, 0);
        QTest::newRow("one stop") << GradientStops{{0.9f, QColor(1, 2, 3)}} << true << 0.1f << QColor(1, 2, 3);
        QTest::newRow("truncated mid") << bw << false << 0.5f << QColor(127, 127, 127);
        QTest::newRow("before first") << bw << false << -0.3f << QColor(0, 0, 0);
        QTest::newRow("after last") << bw << false << 1.7f << QColor(255, 255, 255);
        // With wrap, positions 0 and 1 are the same point, so the white stop at 1 decides the
        // colour at 0. From there white fades to black over the whole turn: at 0.9 a tenth is
        // left, 25.5, cut to 25.
        QTest::newRow("wrap: 1 folds to 0") << bw << true << 0.0f << QColor(255, 255, 255);
        QTest::newRow("wrap mid") << bw << true << 0.5f << QColor(127, 127, 127);
        QTest::newRow("wrap 0.9") << bw << true << 0.9f << QColor(25, 25, 25);
        // The gap runs from blue at 0.75 over the end to red at 1.25. Position 0 counts as 1.0,
        // halfway, giving 127 and 127. Position 0.9 is 0.15 / 0.5 = 0.3 of the way: red 76.5
        // becomes 76, blue 178.5 becomes 178.
        QTest::newRow("wrap gap at 0") << rb << true << 0.0f << QColor(127, 0, 127);
        QTest::newRow("wrap gap at 0.9") << rb << true << 0.9f << QColor(76, 0, 178);
        QTest::newRow("three: middle stop") << three << false << 0.5f << QColor(255, 0, 0);
        QTest::newRow("three: quarter") << three << false << 0.25f << QColor(127, 0, 0);
        // Two stops at one position leave a span of zero length to interpolate over. The stop
        // listed first wins.
        QTest::newRow("same position: first")
            << GradientStops{{0.5f, QColor(9, 9, 9)}, {0.5f, QColor(200, 0, 0)}} << false << 0.5f << QColor(9, 9, 9);
    }

    void sampleStopList()
    {
        QFETCH(GradientStops, stops);
        QFETCH(bool, wrap);
        QFETCH(float, position);
        QFETCH(QColor, expected);
        // Only the sampled colour goes through rgb(); the expected ones are already built from
        // plain 8-bit channels.
        QCOMPARE(rgb(GradientEditWidget::getGradientColorAt(position, stops, wrap)), expected);
    }

    void gradientView()
    {
        GradientView view;
        QSignalSpy changed(&view, &GradientView::gradientChanged);
        // An empty list given to a fresh view emits nothing, so the count of 1 below belongs to
        // the two-stop gradient alone.
        view.setGradient(GradientStops{});
        QCOMPARE(changed.count(), 0);
        view.setGradient(GradientStops{{0.25f, QColor(255, 0, 0)}, {0.75f, QColor(0, 0, 255)}});
        QCOMPARE(changed.count(), 1);
        const QGradientStops stops = view.stops();
        // The view adds a stop at each end, so two stops become four and red moves to index 1. The
        // end colour is the middle of the wrapped gap between blue and red. It comes out as 128
        // here, where getGradientColorAt() truncates to 127.
        QCOMPARE(stops.size(), 4);
        QCOMPARE(stops.first().first, 0.0);
        QCOMPARE(rgb(stops.at(1).second), QColor(255, 0, 0));
        QCOMPARE(rgb(stops.last().second), QColor(128, 0, 128));
        // Pure red becomes the grey that qGray() yields: 255 * 11 / 32 = 87.66, cut to 87.
        QCOMPARE(view.stopsMono().at(1).second, QColor(87, 87, 87));
        const QLinearGradient same = view.gradient();
        // Handing the view its own gradient back must not emit again; otherwise two widgets that
        // pass gradients to each other could loop.
        view.setGradient(same);
        QCOMPARE(changed.count(), 1);

        view.resize(100, 20);
        QSignalSpy clicked(&view, &GradientView::clicked);
        // A press alone is not a click. The signal comes with the release, so both halves are sent
        // separately and counted after each.
        QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, 10));
        QCOMPARE(clicked.count(), 0);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(50, 10));
        QCOMPARE(clicked.count(), 1);
    }

    void stopBarSortsAndFollows()
    {
        GradientBarEditWidget bar(AbstractGradient::RGB_GradientType);
        QCOMPARE(bar.getGradientStops().size(), 6);
        // For stops at the same position the sort decides which comes first: red is passed first,
        // yet blue is at index 0 afterwards.
        bar.setGradientStops({{0.5f, QColor(255, 0, 0)}, {0.5f, QColor(0, 0, 255)}});
        QCOMPARE(bar.getGradientStops().first().second, QColor(0, 0, 255));
        // The second argument is the index of a stop to follow through the sort, and the result is
        // its new index. Red at 0.7 is passed as 0 and ends behind blue at 0.2, so 1 comes back.
        QCOMPARE(bar.setGradientStops({{0.7f, Qt::red}, {0.2f, Qt::blue}}, 0), 1);
        bar.shiftStops(0.2f);
        QCOMPARE(bar.getGradientStops().at(1).first, 0.9f);
        // 0.9 + 0.2 = 1.1 wraps to 0.1. The stop stays at index 1 although its neighbour is now at
        // 0.6, so a shift keeps indices and does not sort again. The tolerance absorbs float
        // rounding.
        bar.shiftStops(0.2f);
        QVERIFY(std::fabs(bar.getGradientStops().at(1).first - 0.1f) < 1e-5f);

        // A mono bar converts colours as it takes them in, so the getter returns grey 87 and not
        // the red that was set.
        GradientBarEditWidget mono(AbstractGradient::Mono_GradientType);
        mono.setGradientStops({{0.3f, QColor(255, 0, 0)}});
        QCOMPARE(mono.getGradientStops().first().second, QColor(87, 87, 87));
    }

    void stopBarUnderTheMouse()
    {
        GradientBarEditWidget bar(AbstractGradient::RGB_GradientType);
        bar.resize(220, 100);
        bar.setGradientStops({{0.25f, QColor(255, 0, 0)}, {0.75f, QColor(0, 0, 255)}});
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // repaint() paints at once, where update() would wait for the event loop. The bar has thus
        // drawn its current stops before the test asks for its rectangles; the later calls do the
        // same after each edit.
        bar.repaint();
        QSignalSpy chosen(&bar, &GradientBarEditWidget::stepChoosen);

        // Double-clicking the bar's middle adds a black stop there and selects it.
        const QRect area = bar.barRect();
        // The new stop falls between 0.25 and 0.75, hence index 1. QRect::center() is a whole
        // pixel, so the position is only near 0.5 and gets a tolerance of 0.01.
        QTest::mouseDClick(&bar, Qt::LeftButton, {}, area.center());
        QCOMPARE(bar.getGradientStops().size(), 3);
        QCOMPARE(bar.getSelectedStep(), 1);
        QCOMPARE(bar.getGradientStops().at(1).second, QColor(Qt::black));
        QVERIFY(std::fabs(bar.getGradientStops().at(1).first - 0.5f) < 0.01f);
        QCOMPARE(chosen.last().first().toInt(), 1);
        bar.repaint();

        // Dragging the first stop past the left end pins it at 0.0001.
        const QPoint handle = bar.handleRect(0).center();
        QTest::mousePress(&bar, Qt::LeftButton, {}, handle);
        // Built by hand so that the event names no button as its cause but reports the left one as
        // held, which is what a drag looks like. The bar is 220 wide and the handle sits about a
        // quarter along it, so 150 pixels to the left is well outside.
        QMouseEvent move(QEvent::MouseMove, QPointF(handle.x() - 150, handle.y()), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);
        QCOMPARE(bar.getGradientStops().at(0).first, 0.0001f);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(handle.x() - 150, handle.y()));
        // Dragging stop 0 leaves the selection on the black stop at index 1.
        QCOMPARE(bar.getSelectedStep(), 1);
        bar.repaint();

        // A right click on a handle left of the selection removes it; the selection follows.
        const QPoint first = bar.handleRect(0).center();
        QTest::mousePress(&bar, Qt::RightButton, {}, first);
        QTest::mouseRelease(&bar, Qt::RightButton, {}, first);
        QCOMPARE(bar.getGradientStops().size(), 2);
        // The black stop was index 1 and slides to 0 when its left neighbour goes. The signal must
        // report the new index, or a listener would go on editing the wrong stop.
        QCOMPARE(bar.getSelectedStep(), 0);
        QCOMPARE(chosen.last().first().toInt(), 0);
        bar.repaint();
        const QPoint selected = bar.handleRect(0).center();
        QTest::mousePress(&bar, Qt::RightButton, {}, selected);
        QTest::mouseRelease(&bar, Qt::RightButton, {}, selected);
        // Removing the selected stop itself selects no neighbour: the index becomes -1, and the
        // signal carries -1 as well.
        QCOMPARE(bar.getSelectedStep(), -1);
        QCOMPARE(chosen.last().first().toInt(), -1);
    }

    void cancelDiscardsTheEdits()
    {
        GradientEditDialog dialog;
        GradientEditWidget* editor = dialog.m_gradientEditWidget;
        editor->setGradientStops({{0.0f, QColor(255, 0, 0)}, {0.5f, QColor(0, 255, 0)}});
        const GradientStops opened = editor->getGradientStops();
        // exec() blocks, so the edit is queued beforehand and runs inside the dialog's own event
        // loop. It has to happen there, because cancelling returns to the stops held when exec()
        // began.
        QTimer::singleShot(0, &dialog, [&] {
            editor->setGradientStops({{0.3f, QColor(1, 2, 3)}});
            dialog.reject();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(editor->getGradientStops(), opened);
        // The same dialog object is run a second time. Now the edit is accepted, and the single
        // stop replaces the two restored by the cancelled run.
        QTimer::singleShot(0, &dialog, [&] {
            editor->setGradientStops({{0.3f, QColor(1, 2, 3)}});
            dialog.accept();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(editor->getGradientStops().size(), 1);
    }

    void editorColourGoesToTheSelectedStop()
    {
        GradientEditWidget editor(AbstractGradient::RGB_GradientType);
        editor.setGradientStops({{0.2f, QColor(255, 0, 0)}, {0.6f, QColor(0, 255, 0)}});
        // Signals are public, so the test emits the bar's own signal directly and needs no mouse
        // position. The colour editor must then show stop 1, and a colour set there must reach
        // that same stop.
        emit editor.bar()->stepChoosen(1);
        editor.bar()->setSelectedStep(1);
        QCOMPARE(editor.colorEditor()->getColor(), QColor(0, 255, 0));
        editor.colorEditor()->setColor(QColor(10, 20, 30));
        QCOMPARE(editor.getGradientStops().at(1).second, QColor(10, 20, 30));
    }

    void damagedUserPresetsAreKeptAside()
    {
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        // The fixed time makes the name of the kept copy predictable: 4 March 2026, 05:06:07 turns
        // into the suffix 20260304-050607.
        ManualClock* clock = new ManualClock(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        Clock::install(clock);
        const QString folder = Preferences::getInstance()->getUserFilesPath();
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("gradients.xml");
        // The trailing wildcard also catches copies set aside under a longer name, so remains of
        // an earlier run can't disturb the directory listing compared below.
        const auto removeUserFiles = [&folder]() {
            for (const QString& name : QDir(folder).entryList({QStringLiteral("gradients.xml*")}))
                QFile::remove(folder + name);
        };
        removeUserFiles();
        // The third entry closes name with a wrong tag, which ends the parse there. The two
        // complete entries before it are kept; the well-formed one after it is not reached, so
        // Kept B is the last row.
        const QByteArray damaged("<gradients><gradient><name>Kept A</name></gradient>"
                                 "<gradient><name>Kept B</name></gradient>"
                                 "<gradient><name>Lost</nam></gradient><gradient><name>After</name></gradient>");
        QVERIFY(writeFile(path, damaged));

        GradientListModel* presets = GradientListModel::getInstance();
        presets->load();
        QCOMPARE(GradientListModel::userGradientsPath, path);
        QVERIFY(!presets->userFileError().isEmpty());
        const int rows = presets->rowCount();
        QCOMPARE(presets->gradientAt(rows - 1)->getName(), QStringLiteral("Kept B"));

        GradientEditWidget editor(AbstractGradient::RGB_GradientType);
        editor.setGradientStops({{0.25f, QColor(4, 5, 6)}});
        editor.comboBox()->setCurrentIndex(rows - 1);
        QPushButton* overwrite = nullptr;
        for (QPushButton* button : editor.findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("Overwrite current gradient"))
                overwrite = button;
        }
        QVERIFY(overwrite);
        // The answer is queued before the click, because the click asks its question and saves
        // before it returns.
        prompts->buttons.enqueue(UserPrompts::Yes);
        QTest::mouseClick(overwrite, Qt::LeftButton);

        const QString kept = path + QStringLiteral(".unreadable-20260304-050607");
        QFile keptFile(kept);
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        // The copy must match the damaged file byte for byte, including the entries that could not
        // be read. The new file holds just the two readable presets, the second with the editor's
        // stop.
        QCOMPARE(keptFile.readAll(), damaged);
        QVERIFY(prompts->asked.last().text.contains(kept));
        const auto written = GradientsReaderSaver::readGradients(path, AbstractGradient::RGB_GradientType);
        QCOMPARE(written.size(), 2);
        QCOMPARE(written.at(1)->getGradientStops().first().second, QColor(4, 5, 6));

        // The new file is whole: the next save writes over it and keeps nothing more.
        prompts->asked.clear();
        // With the clock moved on, a second copy would get a different timestamp and show up as an
        // extra name in the listing, not hide behind the first.
        clock->advance(60000);
        prompts->buttons.enqueue(UserPrompts::Yes);
        QTest::mouseClick(overwrite, Qt::LeftButton);
        QCOMPARE(QDir(folder).entryList({QStringLiteral("gradients.xml.unreadable-*")}), QStringList{QFileInfo(kept).fileName()});
        for (const ScriptedPrompts::Asked& asked : qAsConst(prompts->asked))
            QVERIFY(!asked.text.contains(QLatin1String("kept as")));
        removeUserFiles();
        // Reloading after the files are gone drops the test's presets from the shared model.
        presets->load();
        Clock::install(nullptr);
        ScriptedPrompts::install();
    }

    void overwriteAsksAndRefusesShippedPresets()
    {
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        GradientListModel* presets = GradientListModel::getInstance();
        QTemporaryDir dir;
        const QString saved = GradientListModel::userGradientsPath;
        // Points the static path at a temporary folder, so the save triggered by Yes leaves the
        // user's own preset file alone. It is restored at the end.
        GradientListModel::userGradientsPath = dir.filePath(QStringLiteral("gradients.xml"));
        QSharedPointer<AbstractGradient> shipped(new Gradient);
        shipped->setGradientStops({{0.5f, Qt::green}});
        // The model shares these objects with the test, so an overwrite shows through the local
        // pointers. Appended in this order, the shipped preset is at rowCount() - 2 and the
        // editable one at rowCount() - 1.
        presets->addGradient(shipped);
        QSharedPointer<AbstractGradient> user(new Gradient);
        user->setEditable(true);
        user->setGradientStops({{0.5f, Qt::green}});
        presets->addGradient(user);

        GradientEditWidget editor(AbstractGradient::RGB_GradientType);
        editor.setGradientStops({{0.1f, QColor(1, 1, 1)}});
        // value(0) yields null for an empty list where at(0) would assert. The loop then picks the
        // button by its caption.
        auto* overwrite = editor.findChildren<QPushButton*>().value(0);
        for (QPushButton* button : editor.findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("Overwrite current gradient"))
                overwrite = button;
        }
        editor.comboBox()->setCurrentIndex(presets->rowCount() - 2);
        // No answer is queued here: a preset that isn't editable leads to a message, not a
        // question.
        overwrite->click();
        QCOMPARE(prompts->asked.last().text, QStringLiteral("This gradient cannot be modified. Choose another one or save as new"));
        QCOMPARE(shipped->getGradientStops().first().second, QColor(Qt::green));

        editor.comboBox()->setCurrentIndex(presets->rowCount() - 1);
        prompts->buttons.enqueue(UserPrompts::No);
        overwrite->click();
        QCOMPARE(user->getGradientStops().first().second, QColor(Qt::green));
        prompts->buttons.enqueue(UserPrompts::Yes);
        overwrite->click();
        QCOMPARE(user->getGradientStops().first().second, QColor(1, 1, 1));
        QVERIFY(QFile::exists(GradientListModel::userGradientsPath));

        // Loading the chosen preset puts its stops in the bar.
        editor.comboBox()->setCurrentIndex(presets->rowCount() - 2);
        // The editable preset was overwritten with (1, 1, 1) above, so green in the bar can only
        // come from the shipped one.
        for (QPushButton* button : editor.findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("Load"))
                button->click();
        }
        QCOMPARE(editor.getGradientStops().first().second, QColor(Qt::green));
        GradientListModel::userGradientsPath = saved;
        ScriptedPrompts::install();
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated meta-object code has
// to be included here for the slots to be found and the program to link.
NV_TEST_MAIN(TestGradients)
#include "tst_gradients.moc"
