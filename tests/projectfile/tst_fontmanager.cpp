/*
 * Checks how FontManager hashes fonts, finds the font data behind a QFont and keeps its lists of
 * registered fonts, together with the FontPattern and TtfNameRecord helpers. The installed DejaVu
 * fonts serve as known input, and copies with a changed family name stand for fonts the computer
 * doesn't have. All tests share the one FontManager instance and the process-wide Qt font
 * database, so fonts registered by one test can still be there in the next. For that reason each
 * renamed font has a tag of its own, and list sizes are compared with the size before the test.
 */
#include "model/project.h"
#include "projectfile/fontmanager.h"
#include "projectfile/fontpattern.h"
#include "projectfile/ttfnamerecord.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QCryptographicHash>
#include <QFontDatabase>
#include <QRawFont>
#include <QStandardItemModel>
#include <QtConcurrent>
#include <QtTest>

#include <fontconfig/fontconfig.h>

namespace {

// Ends in a slash because the file names are appended to it directly.
const QString kDejaVuDir = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

// A file that can't be opened gives an empty array and no error, the same as an empty file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// DejaVu Sans renamed to a family no computer has installed: "DejaVu" becomes `tag`
// (six characters) in the one-byte and the UTF-16BE strings of the font.
QByteArray renamedDejaVu(const QByteArray& tag)
{
    // The tag has to be as long as "DejaVu". A font file finds its tables and strings by stored
    // offsets and lengths, so a longer or shorter name would shift everything behind it and the
    // font could no longer be read.
    QByteArray data = readFile(kDejaVuDir + "DejaVuSans.ttf");
    data.replace("DejaVu", tag);
    // In UTF-16BE each of these letters is a zero byte followed by its ASCII code, so "D" becomes
    // 00 44. The plain replacement above can't find such strings, as the zero bytes stand between
    // the letters.
    QByteArray wideFrom;
    QByteArray wideTo;
    for (char c : QByteArray("DejaVu"))
        wideFrom.append('\0').append(c);
    for (char c : tag)
        wideTo.append('\0').append(c);
    data.replace(wideFrom, wideTo);
    return data;
}

QByteArray sha256(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

} // namespace

class TestFontManager : public QObject
{
    Q_OBJECT

    FontManager* fm() { return FontManager::getInstance(); }

private slots:
    void initTestCase()
    {
        // QSKIP in initTestCase skips the test functions too, so none of them has to check for the
        // fonts again.
        if (!QFile::exists(kDejaVuDir + "DejaVuSans.ttf"))
            QSKIP("fonts-dejavu-core is not installed");
    }

    // Digests computed with Python's struct and hashlib over the font files of
    // fonts-dejavu-core: the fifth "name" record is the Macintosh full name.
    void hashOfInstalledFonts_data()
    {
        // The digests are written as hex text, 64 characters for 32 bytes, which is why the test
        // compares them with toHex().
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("DejaVu Sans") << "DejaVuSans.ttf"
                                     << QByteArray("b1c1c5b9cb38131c697fd4d86d8535a590fcce988ec868df21b3080e0bc51c64");
        QTest::newRow("DejaVu Sans Bold")
            << "DejaVuSans-Bold.ttf" << QByteArray("6566492d2555eab20424483b3ac4f205fcefa741ef3522d1f447083768e2f1f6");
    }

    void hashOfInstalledFonts()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, digest);
        const QRawFont font(readFile(kDejaVuDir + file), 12.0);
        QVERIFY(font.isValid());
        QCOMPARE(fm()->fontHash(font).toHex(), digest);
        QCOMPARE(fm()->fontHash(font).size(), 32);
    }

    // The second column holds the bytes expected to go into the hash, not the digest. For a good
    // table these are the string of the fifth name record; when that string can't be reached, the
    // whole table is hashed instead, so a damaged or empty table still gets a hash.
    void nameTableHash_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QByteArray>("hashed");

        const QByteArray header = QByteArray::fromHex("0000"   // format
                                                      "0001"   // record count (not consulted)
                                                      "0042"); // string storage at 66 = 6 + 5 * 12
        const QByteArray fourRecords = QByteArray::fromHex("000300010409000100020000" // record 1
                                                           "000300010409000200020000" // record 2
                                                           "000300010409000300020000" // record 3
                                                           "000300010409000400020000" // record 4
        );
        // The fifth record starts at 6 + 4 * 12 = 54 and ends at 66, where the storage begins.
        // Offset 2 leads to byte 68, and the three bytes there are "XYZ", the last of a table of
        // 71 bytes.
        const QByteArray fifth = QByteArray::fromHex("0001"  // platform
                                                     "0000"  // encoding
                                                     "0000"  // language
                                                     "0004"  // name id
                                                     "0003"  // length 3
                                                     "0002"); // offset 2 into the storage
        const QByteArray storage("abXYZ");
        const QByteArray good = header + fourRecords + fifth + storage;
        QTest::newRow("fifth string") << good << QByteArray("XYZ");

        // Index 63 is the low byte of the fifth record's length. With length 4 the string would
        // end at 68 + 4 = 72, one more than the 71 bytes there are.
        QByteArray pastEnd = good;
        pastEnd[6 + 4 * 12 + 9] = 4; // length 4 runs one byte past the table
        QTest::newRow("length past the table") << pastEnd << pastEnd;

        // Byte 4 is the high byte of the storage offset, so 0x0042 becomes 0xFF42, far behind the
        // end of the table.
        QByteArray farOffset = good;
        farOffset[4] = char(0xFF); // storage offset 0xFF42
        QTest::newRow("offset past the table") << farOffset << farOffset;

        // One byte of the fifth record is missing: 65 bytes where the header and five records need
        // 66.
        const QByteArray tooShort = header + fourRecords + fifth.left(11);
        QTest::newRow("too short for five records") << tooShort << tooShort;
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void nameTableHash()
    {
        QFETCH(QByteArray, table);
        QFETCH(QByteArray, hashed);
        QCOMPARE(FontManager::nameTableHash(table), sha256(hashed));
    }

    void nameRecordStreams()
    {
        const QByteArray bytes = QByteArray::fromHex("0003"  // platform_id
                                                     "0001"  // encoding_id
                                                     "0409"  // language_id
                                                     "0004"  // name_id
                                                     "0016"  // len_str
                                                     "01f0"); // ofs_str
        QDataStream in(bytes);
        // Font files store their numbers with the high byte first. Read the other way round, the
        // platform 0003 would come out as 768.
        in.setByteOrder(QDataStream::BigEndian);
        TtfNameRecord record;
        in >> record;
        QCOMPARE(record.platform_id, quint16(3));
        QCOMPARE(record.language_id, quint16(0x409));
        QCOMPARE(record.len_str, quint16(0x16));
        QCOMPARE(record.ofs_str, quint16(0x1f0));
        QByteArray written;
        QDataStream out(&written, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::BigEndian);
        out << record;
        // Writing the record back must give the same 12 bytes. This also covers encoding_id and
        // name_id, which aren't compared one by one above.
        QCOMPARE(written, bytes);
    }

    // Qt's weights run from 0 to 99, OpenType's from 100 to 900. Between two named weights the
    // value is interpolated and cut to a whole number: 56 lies between 50 (400) and 57 (500), so
    // 400 + 6 * 100 / 7 gives 485. Weights below 0 or above 87 take the nearest end, 100 or 900.
    void weights_data()
    {
        QTest::addColumn<int>("qt");
        QTest::addColumn<int>("openType");
        QTest::newRow("below") << -1 << 100;
        QTest::newRow("thin") << 0 << 100;
        QTest::newRow("extra light") << 12 << 200;
        QTest::newRow("light") << 25 << 300;
        QTest::newRow("normal") << 50 << 400;
        QTest::newRow("56") << 56 << 485;
        QTest::newRow("medium") << 57 << 500;
        QTest::newRow("60") << 60 << 550;
        QTest::newRow("demibold") << 63 << 600;
        QTest::newRow("bold") << 75 << 700;
        QTest::newRow("extra bold") << 81 << 800;
        QTest::newRow("black") << 87 << 900;
        QTest::newRow("99") << 99 << 900;
    }

    void weights()
    {
        QFETCH(int, qt);
        QFETCH(int, openType);
        QCOMPARE(FontManager::openTypeWeight(qt), openType);
        QFont font("DejaVu Sans");
        // QFont takes weights from 0 to 99 only, so the row with -1 tests the conversion as it is
        // but builds its pattern with 0.
        font.setWeight(qBound(0, qt, 99));
        FcPattern* pattern = FontManager::paternFromFont(font);
        QVERIFY(pattern);
        // Fontconfig has a weight scale of its own, so the OpenType value is converted once more
        // before it is compared.
        QCOMPARE(FontPattern::getPatternInteger(pattern, FC_WEIGHT),
                 FcWeightFromOpenType(FontManager::openTypeWeight(font.weight())));
        // The pattern belongs to the caller and has to be destroyed here.
        FcPatternDestroy(pattern);
    }

    // Of the weights tried, 57 gives no word and 63 gives "Bold". Oblique is reported as "Italic",
    // so the two slants can't be told apart by the words.
    void styleWords_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("words");
        QTest::newRow("normal") << 50 << int(QFont::StyleNormal) << "";
        QTest::newRow("57 not bold") << 57 << int(QFont::StyleNormal) << "";
        QTest::newRow("63 bold") << 63 << int(QFont::StyleNormal) << "Bold";
        QTest::newRow("italic") << 50 << int(QFont::StyleItalic) << "Italic";
        QTest::newRow("oblique") << 50 << int(QFont::StyleOblique) << "Italic";
        QTest::newRow("bold italic") << 75 << int(QFont::StyleItalic) << "Bold Italic";
    }

    void styleWords()
    {
        QFETCH(int, weight);
        QFETCH(int, style);
        QFETCH(QString, words);
        QFont font("DejaVu Serif");
        font.setWeight(weight);
        font.setStyle(QFont::Style(style));
        FcPattern* pattern = FontManager::paternFromFont(font);
        FontPattern read;
        read.updateFromPattern(pattern);
        // The pattern is destroyed before the fields are compared, so FontPattern must hold its
        // own copies and not pointers into the pattern.
        FcPatternDestroy(pattern);
        QCOMPARE(read.family, QStringLiteral("DejaVu Serif"));
        QCOMPARE(read.style, words);
        QVERIFY(!read.patternText.isEmpty());

        // The stored text alone must be enough to build a pattern with the same family again.
        FcPattern* again = read.patternFromText();
        QVERIFY(again);
        QCOMPARE(FontPattern::getPatternString(again, FC_FAMILY), QStringLiteral("DejaVu Serif"));
        FcPatternDestroy(again);
        // An empty FontPattern gives a null pattern, and a number asked from a null pattern is -1,
        // so neither case has to be caught by the caller.
        QVERIFY(FontPattern().patternFromText() == nullptr);
        QCOMPARE(FontPattern::getPatternInteger(nullptr, FC_WEIGHT), -1);
    }

    void matchesInstalledFonts()
    {
        // Matching may use temporary folders. Those present now are listed, so that folders left
        // by something else don't fail the comparison at the end.
        const QStringList foldersBefore = QDir(AppPaths::tempDir()).entryList({"NvDesignerFonts_*"}, QDir::Dirs);
        QFont regular("DejaVu Sans");
        QFont regularAgain("DejaVu Sans", 30);
        QFont bold("DejaVu Sans");
        bold.setWeight(QFont::Bold);
        const auto result = fm()->matchFonts({&regular, &regularAgain, &bold}, {});
        // Three fonts but two results: the two regular ones differ only in size and come from the
        // same font file, which is returned once.
        QCOMPARE(result.size(), 2);
        // Each result pairs a family name with the file's bytes. Keyed by the bytes, the entries
        // can be looked up without relying on their order.
        QMap<QByteArray, QString> byData;
        for (const auto& entry : result)
            byData.insert(entry.second, entry.first);
        const QByteArray regularData = readFile(kDejaVuDir + "DejaVuSans.ttf");
        const QByteArray boldData = readFile(kDejaVuDir + "DejaVuSans-Bold.ttf");
        QVERIFY(byData.contains(regularData));
        QVERIFY(byData.contains(boldData));
        QCOMPARE(byData.value(regularData), QStringLiteral("DejaVu Sans"));
        QVERIFY(fm()->matchFonts({}, {}).isEmpty());

        // No temporary font folder is left behind.
        QCOMPARE(QDir(AppPaths::tempDir()).entryList({"NvDesignerFonts_*"}, QDir::Dirs), foldersBefore);
    }

    void matchesOfferedAndWidgetLibraryFonts()
    {
        const QByteArray offered = renamedDejaVu("NvTstA");
        QFont font("NvTstA Sans");
        // Fonts in the second argument count for this call only. The same request without them,
        // below, must no longer find the renamed font.
        auto result = fm()->matchFonts({&font}, {offered});
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.first().first, QStringLiteral("NvTstA Sans"));
        QCOMPARE(result.first().second, offered);

        // Not offered: fontconfig falls back to some installed font.
        result = fm()->matchFonts({&font}, {});
        QCOMPARE(result.size(), 1);
        QVERIFY(result.first().second != offered);

        const QByteArray library = renamedDejaVu("NvTstB");
        // A widget library font stays registered, so it is found without being offered. The
        // returned id is -1 when the data can't be registered.
        QVERIFY(fm()->addWidgetLibraryFont(library) != -1);
        QFont libraryFont("NvTstB Sans");
        result = fm()->matchFonts({&libraryFont}, {});
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.first().second, library);
        QVERIFY(fm()->widgetLibraryFontList().contains(library));
    }

    // Matches on three pool threads while the main thread registers another font, so the manager
    // has to cope with its lists changing during a match. Each run must still find exactly one
    // font.
    void matchingOnOtherThreads()
    {
        QFont font("DejaVu Sans");
        QList<QFuture<int>> runs;
        for (int i = 0; i < 3; ++i)
            runs << QtConcurrent::run([&font] { return FontManager::getInstance()->matchFonts({&font}, {}).size(); });
        fm()->addWidgetLibraryFont(renamedDejaVu("NvTstC"));
        for (auto& run : runs)
            QCOMPARE(run.result(), 1);
    }

    void registeringTwiceKeepsOneEntry()
    {
        const QByteArray data = renamedDejaVu("NvTstD");
        const int before = fm()->applicationFontList().size();
        const int first = fm()->addApplicationFont(data);
        const int second = fm()->addApplicationFont(data);
        // Each registration gets an id of its own although the data is the same, while the list of
        // fonts keeps the data once. Data that is no font gives -1 and adds nothing to the list.
        QVERIFY(first != -1 && second != -1 && first != second);
        QCOMPARE(fm()->applicationFontList().size(), before + 1);
        QCOMPARE(fm()->addApplicationFont(QByteArray("not a font")), -1);
        QCOMPARE(fm()->applicationFontList().size(), before + 1);
        QVERIFY(QFontDatabase().families().contains("NvTstD Sans"));
    }

    void projectFontsFollowTheCurrentProject()
    {
        Project first(QStringLiteral("NV515"));
        first.setEmbeddedFonts({renamedDejaVu("NvTstE"), QByteArray("junk")});
        fm()->currentProjectChanged(&first);
        const QList<int> ids = fm()->projectFontIds();
        // The ids run parallel to the project's embedded fonts. Data that can't be loaded keeps
        // its place with -1, so the index of an id still matches the index of its font.
        QCOMPARE(ids.size(), 2);
        QVERIFY(ids.at(0) != -1);
        QCOMPARE(ids.at(1), -1);
        QVERIFY(QFontDatabase().families().contains("NvTstE Sans"));

        Project second(QStringLiteral("NV515"));
        // A change of project takes the former project's fonts out of the Qt font database, even
        // when the new one embeds none.
        fm()->currentProjectChanged(&second);
        QVERIFY(fm()->projectFontIds().isEmpty());
        QVERIFY(!QFontDatabase().families().contains("NvTstE Sans"));

        fm()->currentProjectChanged(&first);
        // No current project at all must clear the fonts in the same way. The test also ends in
        // this state, before the two projects go out of scope.
        fm()->currentProjectChanged(nullptr);
        QVERIFY(fm()->projectFontIds().isEmpty());
        QVERIFY(!QFontDatabase().families().contains("NvTstE Sans"));
    }

    void embeddedFontSetMarksFontsNotInstalled()
    {
        QVERIFY(fm()->embeddedFontSet(nullptr) == nullptr);
        Project project(QStringLiteral("NV515"));
        project.setEmbeddedFonts({renamedDejaVu("NvTstF")});
        FcFontSet* set = fm()->embeddedFontSet(&project);
        QVERIFY(set);
        QCOMPARE(set->nfont, 1);
        // Starts as true, so the false checked below can only have come from the pattern.
        FcBool installed = FcTrue;
        QCOMPARE(FcPatternGetBool(set->fonts[0], "installed", 0, &installed), FcResultMatch);
        QCOMPARE(installed, FcFalse);
        QCOMPARE(FontPattern::getPatternString(set->fonts[0], FC_FAMILY), QStringLiteral("NvTstF Sans"));
        // The set belongs to the caller, who has to destroy it with the patterns in it.
        FcFontSetDestroy(set);
    }

    void familyModelIsSortedAndUnique()
    {
        QScopedPointer<QStandardItemModel> model(fm()->createFontModel());
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->item(row)->text();
        QVERIFY(names.contains("DejaVu Sans"));
        QStringList sorted = names;
        // The names must be sorted as the user's language sorts them, not by character code, so
        // the expected order uses the same comparison. The set below then shows that no family is
        // listed twice.
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
        QCOMPARE(names, sorted);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }

    void builtinFontsFolder()
    {
        QTemporaryDir install;
        QDir().mkpath(install.filePath("assets/fonts"));
        QFile file(install.filePath("assets/fonts/extra.ttf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(renamedDejaVu("NvTstG"));
        // Closing writes out the buffered data, so the complete font is on disk before init()
        // reads the folder.
        file.close();
        // A file that is no font lies in the same folder and must not keep the real one from being
        // loaded.
        QFile junk(install.filePath("assets/fonts/readme.txt"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a font");
        junk.close();
        const QString before = AppPaths::installationDir();
        AppPaths::setInstallationDir(install.path());
        // init() has to run after the installation folder is set, since it is from there that the
        // extra font is loaded.
        fm()->init();
        QVERIFY(QFontDatabase().families().contains("NvTstG Sans"));
        QFont font("NvTstG Sans");
        const auto result = fm()->matchFonts({&font}, {});
        // The installation folder is shared by the whole process, so the former one is put back
        // once the match is done.
        AppPaths::setInstallationDir(before);
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.first().first, QStringLiteral("NvTstG Sans"));
    }
};

NV_TEST_MAIN(TestFontManager)
#include "tst_fontmanager.moc"
