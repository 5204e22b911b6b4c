// Colour editors with their saved colours, the image previews and the palette editor.

#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/colorimagepreview.h"
#include "widgets/coloreditor.h"
#include "widgets/colorsliderwidget.h"
#include "widgets/colorwheel.h"
#include "widgets/gradientslider.h"
#include "widgets/gradientsliderspinboxlabel.h"
#include "widgets/monocoloreditor.h"
#include "widgets/paletteeditor.h"
#include "widgets/savecolorbutton.h"
#include "widgets/savecolorcheckbutton.h"
#include "widgets/saveloadcolorwidget.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Searches the whole object tree below the editor, not just its direct children. Tests pick rows
// by index, so they rely on the order in which the tree yields them.
QList<SaveLoadColorWidget*> savedRows(QWidget* editor)
{
    return editor->findChildren<SaveLoadColorWidget*>();
}

// Every brush of the three groups, for comparing palettes brush by brush.
QList<QBrush> brushes(const QPalette& palette)
{
    // Both sides of a comparison come from this function, so position in the list stands for group
    // and role. Comparing brushes also covers the fill style, not only the colour.
    QList<QBrush> all;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            all.append(palette.brush(group, QPalette::ColorRole(role)));
    return all;
}

// A palette with a different colour in every slot, so that a swap of any two shows.
QPalette distinctPalette()
{
    QPalette palette;
    // Runs on across the three groups instead of restarting, so no two slots share a red value.
    // Slot 0 gets (0, 255, 0), slot 1 (3, 253, 37) and slot 7 (21, 241, 3), as 259 % 256 is 3. Red
    // is the tightest limit: n * 3 stays a valid channel up to n = 85.
    int n = 0;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
        for (int role = 0; role < QPalette::NColorRoles; ++role, ++n)
            palette.setBrush(group, QPalette::ColorRole(role), QColor(n * 3, 255 - n * 2, (n * 37) % 256));
    return palette;
}

// Uses the stream's default version. The bytes can equal a saved file only if the editor writes
// with the same version and adds no header.
QByteArray paletteBytes(const QPalette& palette)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << palette;
    return bytes;
}

// Succeeds only if the whole array was accepted. An empty array gives an empty file and true,
// since 0 bytes written equals size 0. The file is closed on return, so the editor can open it
// next. The folder must already exist.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The message boxes shown, without the file dialogs.
QList<ScriptedPrompts::Asked> messages(const ScriptedPrompts* prompts)
{
    QList<ScriptedPrompts::Asked> shown;
    for (const ScriptedPrompts::Asked& asked : prompts->asked)
        if (asked.icon != UserPrompts::Icon::NoIcon)
            shown.append(asked);
    return shown;
}

} // namespace

// Tests for the colour and palette editors. What could leak from one test into the next is the
// stored settings and the installed prompts, so init() clears the first before each test and
// cleanup() removes the second after it.
class TestColorEditors : public QObject
{
    Q_OBJECT

private slots:
    // Saved colours are kept in the settings, so a colour stored by an earlier test would replace
    // the default swatches that savedSlotLoadsIntoTheEditor() counts on.
    void init() { QSettings().clear(); }
    // Runs even when a test stops early at a failed check, so scripted prompts never outlast their
    // test.
    void cleanup() { UserPrompts::install(nullptr); }

    void editorStartsRedAndFollowsSetColor()
    {
        ColorEditor editor;
        QCOMPARE(editor.getTabWidget()->count(), 3);
        QCOMPARE(editor.getTabWidget()->tabToolTip(2), QStringLiteral("Color wheel and sliders"));
        QCOMPARE(editor.getColor(), QColor(Qt::red));
        // The rows begin black although the editor begins red: the starting colour is not passed
        // on to them, only later changes are.
        for (SaveLoadColorWidget* row : savedRows(&editor))
            QCOMPARE(row->getColor(), QColor(Qt::black));
        QSignalSpy changed(&editor, &AbstractColorEditor::colorChanged);
        editor.setColor(Qt::red);
        QCOMPARE(changed.count(), 0);
        editor.setColor(QColor(255, 128, 0));
        // Many views follow the change, but it must be announced once. A view that reported its
        // update back as an edit would raise the count.
        QCOMPARE(changed.count(), 1);
        // Every wheel, slider widget and swatch follows the master wheel.
        for (ColorWheel* wheel : editor.findChildren<ColorWheel*>())
            QCOMPARE(wheel->getColor().toRgb(), QColor(255, 128, 0));
        for (ColorSliderWidget* sliders : editor.findChildren<ColorSliderWidget*>())
            QCOMPARE(sliders->getColor(), QColor(255, 128, 0));
        for (SaveLoadColorWidget* row : savedRows(&editor))
            QCOMPARE(row->getColor(), QColor(255, 128, 0));
    }

    void editorTakesColoursFromItsSecondViews()
    {
        ColorEditor editor;
        QSignalSpy changed(&editor, &AbstractColorEditor::colorChanged);
        // The slider widget on the third tab.
        ColorSliderWidget* second = editor.findChildren<ColorSliderWidget*>().last();
        second->setColor(QColor(0x12, 0x34, 0x56));
        // QColor's comparison includes the colour model, so an HSV colour would differ from an RGB
        // one that looks the same. toRgb() brings both to one model first.
        QCOMPARE(editor.getColor().toRgb(), QColor(0x12, 0x34, 0x56));
        // The edit enters through a secondary view and still gives one signal, with no echo from
        // the views updated after it.
        QCOMPARE(changed.count(), 1);
    }

    void savedSlotLoadsIntoTheEditor()
    {
        ColorEditor editor;
        QSignalSpy changed(&editor, &AbstractColorEditor::colorChanged);
        QSignalSpy released(&editor, &AbstractColorEditor::editorReleased);
        SaveLoadColorWidget* row = savedRows(&editor).first();
        QCOMPARE(row->getButtons().size(), 16);
        // With the settings cleared, slot 3 holds its default colour, cyan.
        QTest::mouseClick(row->getButtons().at(3), Qt::LeftButton);
        QCOMPARE(editor.getColor().toRgb(), QColor(Qt::cyan));
        QCOMPARE(changed.count(), 1);
        // Loading a slot is a finished edit, so it reports the release as well as the new colour.
        QCOMPARE(released.count(), 1);
    }

    void storeToggleSavesIntoEveryRow()
    {
        ColorEditor editor;
        ColorEditor other;
        editor.setColor(QColor(0x7f, 0x3f, 0xbf));
        QSignalSpy changed(&editor, &AbstractColorEditor::colorChanged);
        SaveLoadColorWidget* row = savedRows(&editor).at(1);
        // Arms storing: the next swatch click writes the current colour into that slot instead of
        // loading from it, and then switches the toggle off again.
        QTest::mouseClick(row->getStoreButton(), Qt::LeftButton);
        QVERIFY(row->getStoreButton()->isChecked());
        QTest::mouseClick(row->getButtons().at(9), Qt::LeftButton);
        QVERIFY(!row->getStoreButton()->isChecked());
        // Storing leaves the editor's own colour as it was, so nothing is announced.
        QCOMPARE(changed.count(), 0);
        // The key is "color" plus the slot index, and the value is the colour's #rrggbb name.
        QCOMPARE(QSettings().value(QStringLiteral("color9")).toString(), QStringLiteral("#7f3fbf"));
        // Slots are shared by all rows of both editors, so slot 9 has to be refreshed in the
        // second editor too, while the current colour of that editor stays red.
        for (ColorEditor* e : {&editor, &other})
            for (SaveLoadColorWidget* r : savedRows(e))
                QCOMPARE(r->getButtons().at(9)->color(), QColor(0x7f, 0x3f, 0xbf));
        QCOMPARE(other.getColor(), QColor(Qt::red));
    }

    // The expected levels follow qGray(), which weighs red, green and blue as (11 * r + 16 * g + 5
    // * b) / 32 in integer arithmetic, so fractions are cut off.
    void monoEditorUsesTheGreyLevel_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("level");
        QTest::newRow("blue") << QColor(Qt::blue) << 39;  // (5 * 255) / 32
        QTest::newRow("red") << QColor(Qt::red) << 87;    // (11 * 255) / 32
        QTest::newRow("green") << QColor(Qt::green) << 127;
        // (11 * 255 + 16 * 128) / 32 = 4853 / 32, cut to 151.
        QTest::newRow("ff8000") << QColor(255, 128, 0) << 151;
        QTest::newRow("white") << QColor(Qt::white) << 255;
    }
    void monoEditorUsesTheGreyLevel()
    {
        QFETCH(QColor, color);
        QFETCH(int, level);
        // Checks the table itself first, so a wrong expectation is not mistaken for an editor
        // failure.
        QCOMPARE(qGray(color.rgb()), level);
        MonoColorEditor editor(AbstractGradient::Mono_GradientType);
        QSignalSpy changed(&editor, &AbstractColorEditor::colorChanged);
        editor.setColor(color);
        QCOMPARE(editor.getColor(), QColor(level, level, level));
        QCOMPARE(changed.count(), 1);
    }

    void monoEditorGradientFollowsItsType()
    {
        MonoColorEditor grey(AbstractGradient::Mono_GradientType);
        MonoColorEditor temperature(AbstractGradient::Temperature_GradientType);
        // The outer getSlider() returns the labelled spin box row, the inner one the gradient bar
        // that holds the stops.
        const QGradientStops greyStops = grey.getSlider()->getSlider()->getGradient().stops();
        const QGradientStops warmCold = temperature.getSlider()->getSlider()->getGradient().stops();
        QCOMPARE(greyStops.last().second, QColor(Qt::white));
        // The temperature gradient runs from a warm white at the first stop to a cold one at the
        // last.
        QCOMPARE(warmCold.first().second, QColor(255, 241, 224));
        QCOMPARE(warmCold.last().second, QColor(201, 226, 255));
    }

    void imagePreviews()
    {
        ImagePreview plain;
        QVERIFY(!plain.sizeHint().isValid());
        QImage picture(40, 20, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        plain.setImage(picture);
        QCOMPARE(plain.sizeHint(), QSize(40, 20));

        ColorImagePreview tinted;
        // Without a picture there is no aspect ratio to keep, and -1 says that the height does not
        // depend on the width.
        QCOMPARE(tinted.heightForWidth(100), -1);
        QSignalSpy changed(&tinted, &ColorImagePreview::colorChanged);
        tinted.setColor(Qt::red);
        // Red is the starting tint, so setting it again is no change.
        QCOMPARE(changed.count(), 0);
        tinted.setColor(Qt::green);
        QCOMPARE(changed.count(), 1);
        tinted.setImage(picture);
        // The 40x20 picture keeps its 2:1 ratio, so width 100 gives 100 * 20 / 40 = 50.
        QCOMPARE(tinted.heightForWidth(100), 50);
        QImage opaque = tinted.tinted(picture).convertToFormat(QImage::Format_ARGB32);
        // The tint replaces the picture's colour instead of mixing with it: the blue is gone. The
        // picture's alpha is kept, so the transparent picture below stays transparent.
        QCOMPARE(opaque.pixelColor(5, 5), QColor(Qt::green));
        QImage clear(40, 20, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        QCOMPARE(tinted.tinted(clear).convertToFormat(QImage::Format_ARGB32).pixelColor(5, 5).alpha(), 0);

        // Painted centred at the scaled size: a 40x20 image in a 100x100 widget is 100x50 at y 25.
        tinted.resize(100, 100);
        QImage shot = tinted.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The image covers y 25 to 74. The point at y 50 is inside it and the one at y 10 lies in
        // the empty band above.
        QCOMPARE(shot.pixelColor(50, 50), QColor(Qt::green));
        QVERIFY(shot.pixelColor(50, 10) != QColor(Qt::green));
    }

    void paletteEditorStartsOnActiveWindow()
    {
        PaletteEditor editor;
        QCOMPARE(editor.getGroupCombo()->currentText(), QStringLiteral("Active / Normal"));
        QCOMPARE(editor.getRoleCombo()->currentText(), QStringLiteral("Window"));
        QCOMPARE(editor.getGroupCombo()->itemText(0), QStringLiteral("Disabled"));
        QCOMPARE(editor.getColorEditor()->getColor().toRgb(),
                 QApplication::palette().color(QPalette::Active, QPalette::Window).toRgb());
    }

    void paletteEditorChangesOneBrush()
    {
        PaletteEditor editor;
        const QPalette before = editor.getPalette();
        editor.getGroupCombo()->setCurrentIndex(0);  // Disabled
        editor.getRoleCombo()->setCurrentText(QStringLiteral("Text"));
        // Selecting a slot loads its brush into the colour editor. If that load were taken for an
        // edit, it would write into the palette.
        QVERIFY(brushes(editor.getPalette()) == brushes(before));  // selecting writes nothing
        QCOMPARE(editor.getColorEditor()->getColor().toRgb(), before.color(QPalette::Disabled, QPalette::Text).toRgb());
        editor.getColorEditor()->setColor(QColor(1, 2, 3));
        const QPalette after = editor.getPalette();
        QCOMPARE(after.color(QPalette::Disabled, QPalette::Text), QColor(1, 2, 3));
        // The neighbours must be untouched: the same role in the other two groups, and another
        // role in the same group.
        QCOMPARE(after.color(QPalette::Active, QPalette::Text), before.color(QPalette::Active, QPalette::Text));
        QCOMPARE(after.color(QPalette::Inactive, QPalette::Text), before.color(QPalette::Inactive, QPalette::Text));
        QCOMPARE(after.color(QPalette::Disabled, QPalette::Window), before.color(QPalette::Disabled, QPalette::Window));
    }

    void paletteFilesOfPlainQtLoadAndSaveBack()
    {
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("plain.bin"));
        const QPalette source = distinctPalette();
        QVERIFY(writeFile(plain, paletteBytes(source)));

        ScriptedPrompts* prompts = ScriptedPrompts::install();
        PaletteEditor editor;
        // The answer has to be queued first, because openPaletteFile() asks for the name and loads
        // the file before it returns.
        prompts->fileNames.enqueue(plain);
        editor.openPaletteFile();
        // Only the file dialog was asked, so no error box came up.
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.first().title, QStringLiteral("Open palette"));
        QVERIFY(brushes(editor.getPalette()) == brushes(source));
        // Loading also refreshes the colour shown for the selected slot, still Active and Window
        // as at the start.
        QCOMPARE(editor.getColorEditor()->getColor().toRgb(), source.color(QPalette::Active, QPalette::Window).toRgb());

        const QString saved = dir.filePath(QStringLiteral("saved.bin"));
        prompts->fileNames.enqueue(saved);
        editor.savePaletteFile();
        QCOMPARE(prompts->asked.size(), 2);
        QCOMPARE(prompts->asked.last().title, QStringLiteral("Save palette"));
        QVERIFY(messages(prompts).isEmpty());
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Nothing before or after the palette: the same bytes plain Qt writes.
        QCOMPARE(bytes, paletteBytes(source));
        // Reads the saved bytes back with plain Qt, independently of the editor's own loader.
        QDataStream in(bytes);
        QPalette back;
        in >> back;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(brushes(back) == brushes(source));
    }

    void paletteFileFailuresAreReportedAndKeepThePalette_data()
    {
        QTest::addColumn<QByteArray>("content");  // null: no file at all
        // The test tells a null array from an empty one: QByteArray() creates no file, while
        // QByteArray("") creates a file of 0 bytes.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        // The first 100 bytes hold only the start of the palette, so the stream runs out partway
        // through reading.
        QTest::newRow("truncated") << paletteBytes(distinctPalette()).left(100);
    }
    void paletteFileFailuresAreReportedAndKeepThePalette()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.bin"));
        if (!content.isNull())
            QVERIFY(writeFile(path, content));
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        PaletteEditor editor;
        // Moves the palette away from its defaults, so that a failed load that reset it would be
        // noticed.
        editor.getColorEditor()->setColor(QColor(9, 8, 7));
        const QList<QBrush> before = brushes(editor.getPalette());
        prompts->fileNames.enqueue(path);
        editor.openPaletteFile();
        QCOMPARE(messages(prompts).size(), 1);
        QCOMPARE(messages(prompts).first().icon, UserPrompts::Icon::Warning);
        QVERIFY(messages(prompts).first().text.contains(path));
        QVERIFY(brushes(editor.getPalette()) == before);
        QCOMPARE(editor.getColorEditor()->getColor().toRgb(), QColor(9, 8, 7));
    }

    void paletteWriteFailureIsReported()
    {
        QTemporaryDir dir;
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        PaletteEditor editor;
        // Opening a file for writing does not create missing folders, so the save fails at the
        // open.
        prompts->fileNames.enqueue(dir.filePath(QStringLiteral("no/such/folder/p.bin")));
        editor.savePaletteFile();
        QCOMPARE(messages(prompts).size(), 1);
        QCOMPARE(messages(prompts).first().icon, UserPrompts::Icon::Warning);
        // A cancelled dialog does nothing.
        const QPalette before = editor.getPalette();
        // The queue is empty now, which the prompts answer as a cancelled dialog. The message
        // count stays at 1, from the failed save above.
        editor.savePaletteFile();
        editor.openPaletteFile();
        QCOMPARE(messages(prompts).size(), 1);
        QVERIFY(brushes(editor.getPalette()) == brushes(before));
    }
};

NV_TEST_MAIN(TestColorEditors)
#include "tst_coloreditors.moc"
