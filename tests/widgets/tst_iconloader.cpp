/*
 * Fills a temporary installation folder with small solid-colour images, points AppPaths at it and
 * has the shared IconLoader scan it, so that a lookup can be judged by whether an icon comes back
 * and in which colour. The loader, the installation folder and the skin name are global state, and
 * Qt Test runs the slots in the order they are declared. The last test goes over to the shipped
 * icons and leaves the loader unloaded, so a test that needs the temporary images has to stand
 * above it.
 */
#include "core/apppaths.h"
#include "core/preferences.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/iconnames.h"
#include "support/testregistry.h"

#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The folder is made first because QImage::save does not create one. A failing QVERIFY here
// returns from this helper, not from its caller: the failure is recorded and the caller carries
// on.
void writeImage(const QString& path, const QColor& colour, int size = 16)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

const char* const kSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\">"
                         "<rect width=\"24\" height=\"24\" fill=\"#ff0000\"/></svg>";

} // namespace

class TestIconLoader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_install;
    QString m_shippedDir;

    QString icons() const { return m_install.path() + QStringLiteral("/assets/icons/"); }

private slots:
    void initTestCase()
    {
        // Read before the override below, since the last test and the cleanup need the real folder
        // again.
        m_shippedDir = AppPaths::installationDir();
        QVERIFY(m_install.isValid());
        AppPaths::setInstallationDir(m_install.path());
        writeImage(icons() + "16px/normal/tool_add_n.png", Qt::red);
        writeImage(icons() + "16px/active/tool_add_a.png", Qt::green);
        writeImage(icons() + "16px/normal/con_info.png", Qt::blue);
        writeImage(icons() + "16px/normal/line_1.png", Qt::red);
        writeImage(icons() + "16px/normal/line_2.png", Qt::red);
        writeImage(icons() + "16px/normal/tool_text_it_n.png", Qt::red);
        // This one collides with the two files written to the icon root below;
        // timeFreezeHoldsItsTwoFiles expects those to win.
        writeImage(icons() + "32px/normal/time_freeze_n.png", Qt::red);
        writeText(icons() + "16px/normal/icon.txt", "not an image");
        writeText(icons() + "normal/Icon-24/lib_read.svg", kSvg);
        writeText(icons() + "active/Icon-24/lib_read.svg", kSvg);
        writeText(icons() + "normal/Icon-24/notes.txt", "not an image");
        // The 20 pixel size occurs nowhere else in the fixture, so a test can tell these two from
        // the scanned images; red stands for normal and green for active.
        writeImage(icons() + "time_freeze.png", Qt::red, 20);
        writeImage(icons() + "time_freeze_n.png", Qt::green, 20);
        IconLoader::getInstance()->unloadIcons();
        IconLoader::getInstance()->loadIcons();
    }

    // The skin is put to a fixed name because skinFilePreferred and the shipped icon test leave
    // their own behind.
    void cleanupTestCase()
    {
        IconLoader::getInstance()->unloadIcons();
        AppPaths::setInstallationDir(m_shippedDir);
        Preferences::getInstance()->setSkinName(QStringLiteral("default"));
    }

    void flatNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("registered");
        QTest::newRow("state suffix") << "tool_add" << true;
        // The _n ending is cut off on loading, so the full file name finds nothing.
        QTest::newRow("file name with suffix") << "tool_add_n" << false;
        QTest::newRow("no suffix") << "con_info" << true;
        QTest::newRow("numbered files share a name") << "line" << true;
        // Just the last _n goes: tool_text_it_n is registered as tool_text_it, with its inner
        // underscores kept.
        QTest::newRow("longest capture") << "tool_text_it" << true;
        // icon.txt holds plain text, yet the flat folders register it; the Icon-24 folder skips
        // notes.txt.
        QTest::newRow("any readable file") << "icon" << true;
        QTest::newRow("tree image") << "Icon-24/lib_read.svg" << true;
        QTest::newRow("tree non-image skipped") << "Icon-24/notes.txt" << false;
        QTest::newRow("unknown") << "nothing" << false;
        QTest::newRow("case matters") << "TOOL_ADD" << false;
    }

    void flatNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, registered);
        QCOMPARE(!IconLoader::getInstance()->getIcon(name).isNull(), registered);
    }

    void activeImagesServeThreeUses()
    {
        const QIcon add = IconLoader::getInstance()->getIcon(QStringLiteral("tool_add"));
        // Samples the centre of a 16 pixel image; the fills are solid, so one pixel tells which
        // file was used.
        const auto colourOf = [&](QIcon::Mode mode, QIcon::State state) {
            return add.pixmap(QSize(16, 16), mode, state).toImage().pixelColor(8, 8);
        };
        QCOMPARE(colourOf(QIcon::Normal, QIcon::Off), QColor(Qt::red));
        QCOMPARE(colourOf(QIcon::Normal, QIcon::On), QColor(Qt::green));
        QCOMPARE(colourOf(QIcon::Active, QIcon::Off), QColor(Qt::green));
        QCOMPARE(colourOf(QIcon::Selected, QIcon::Off), QColor(Qt::green));
    }

    void lineCollectsBothFiles()
    {
        const QIcon line = IconLoader::getInstance()->getIcon(QStringLiteral("line"));
        QVERIFY(!line.pixmap(QSize(16, 16)).isNull());
    }

    void unknownNameCreatesNoEntry()
    {
        IconLoader* loader = IconLoader::getInstance();
        QVERIFY(loader->getIcon(QStringLiteral("ghost")).isNull());
        QVERIFY(loader->getIcon(QStringLiteral("ghost")).isNull());
    }

    void timeFreezeHoldsItsTwoFiles()
    {
        const QIcon freeze = IconLoader::getInstance()->getIcon(QStringLiteral("time_freeze"));
        QCOMPARE(freeze.availableSizes(QIcon::Normal, QIcon::Off), QList<QSize>{QSize(20, 20)});
        QCOMPARE(freeze.pixmap(QSize(20, 20), QIcon::Normal).toImage().pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(freeze.pixmap(QSize(20, 20), QIcon::Active).toImage().pixelColor(5, 5), QColor(Qt::green));
        // The 32-pixel scan's "time_freeze" image was replaced.
        QVERIFY(freeze.availableSizes(QIcon::Normal, QIcon::Off).indexOf(QSize(32, 32)) < 0);
    }

    void skinFilePreferred()
    {
        IconLoader* loader = IconLoader::getInstance();
        Preferences::getInstance()->setSkinName(QStringLiteral("dark"));
        const QString fallback = icons() + "time_freeze.png";
        // Asked before the skin file exists, then again once it is written: the answer changes
        // without a reload, so the path is worked out from the files present at the call.
        QCOMPARE(loader->getIconPath(QStringLiteral("time_freeze")), fallback);
        const QString skinned = m_install.path() + "/skins/dark/time_freeze.png";
        writeImage(skinned, Qt::blue, 20);
        QCOMPARE(loader->getIconPath(QStringLiteral("time_freeze")), skinned);
        // A missing file still gives the icon folder's path.
        QCOMPARE(loader->getIconPath(QStringLiteral("effectsIcons/none")), icons() + "effectsIcons/none.png");
    }

    void shippedIconsCoverTheNamesInUse_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<bool>("drawnDark");
        QTest::newRow("dark skin") << "default" << false;
        QTest::newRow("light skin") << "light" << true;
    }

    // The installed icon set of each skin provides every name the views ask for, in every
    // state; the light skin's icons are drawn dark, for its light faces.
    void shippedIconsCoverTheNamesInUse()
    {
        QFETCH(QString, skin);
        QFETCH(bool, drawnDark);
        AppPaths::setInstallationDir(m_shippedDir);
        Preferences::getInstance()->setSkinName(skin);
        IconLoader* loader = IconLoader::getInstance();
        loader->unloadIcons();
        loader->loadIcons();
        const QStringList flat = nvtest::flatIconNames();
        const QStringList tree = nvtest::treeIconNames();
        for (const QString& name : flat) {
            const QIcon icon = loader->getIcon(name);
            QVERIFY2(!icon.isNull(), qPrintable(name));
            // time_freeze has its own pair of images instead of the 16, 24 and 32 pixel set, so
            // the size check would fail for it.
            if (name == QLatin1String("time_freeze"))
                continue;
            // availableSizes lists what was registered for the mode, whereas pixmap() can derive a
            // disabled look from the normal image and so would hide a gap.
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Disabled}) {
                for (int px : {16, 24, 32})
                    QVERIFY2(icon.availableSizes(mode, QIcon::Off).contains(QSize(px, px)), qPrintable(name));
            }
        }
        for (const QString& name : tree) {
            const QIcon icon = loader->getIcon(name);
            QVERIFY2(!icon.isNull(), qPrintable(name));
            const QImage normal = icon.pixmap(QSize(32, 32), QIcon::Normal).toImage();
            const QImage disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
            QVERIFY2(!normal.isNull() && normal != disabled, qPrintable(name));
        }
        // The strokes of the add icon: the opaque pixels.
        const QImage add = loader->getIcon(QStringLiteral("tool_add")).pixmap(QSize(24, 24)).toImage();
        // -1 means no opaque pixel yet and doubles as the loop condition, so the scan stops at the
        // first one. Partly transparent pixels are passed over, since lightness() takes no account
        // of alpha.
        int lightness = -1;
        for (int y = 0; y < add.height() && lightness < 0; ++y)
            for (int x = 0; x < add.width() && lightness < 0; ++x)
                if (add.pixelColor(x, y).alpha() == 255)
                    lightness = add.pixelColor(x, y).lightness();
        // Without this check an icon with no opaque pixel would keep -1, which is below 128 and
        // would pass as drawn dark.
        QVERIFY(lightness >= 0);
        QCOMPARE(lightness < 128, drawnDark);
        loader->unloadIcons();
    }
};

NV_TEST_MAIN(TestIconLoader)
#include "tst_iconloader.moc"
