// The gradient presets: the file as written and read, a write that fails, and the list
// of presets the editors offer.

#include "effects/gradientlistmodel.h"
#include "effects/gradientsreadersaver.h"
#include "model/gradient.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// False if the file cannot be opened or takes fewer bytes than given. Existing content is
// replaced, and the file is closed on return, so a reader that opens it next sees all the bytes.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// The tests write into temporary folders that vanish with their QTemporaryDir. presetList also
// works on the application-wide preset list and its path.
class TestGradientPresets : public QObject
{
    Q_OBJECT

private slots:
    // Registered under its written name, because Qt looks up the argument types of a signal by
    // name when a spy records them.
    void initTestCase() { qRegisterMetaType<GradientStops>("GradientStops"); }

    void presetsRoundTrip()
    {
        QTemporaryDir dir;
        // Neither folder exists yet, so saving has to create the whole path.
        const QString path = dir.filePath(QStringLiteral("sub/folder/gradients.xml"));
        QSharedPointer<AbstractGradient> a(new Gradient);
        a->setName(QStringLiteral("First"));
        a->setDescription(QStringLiteral("two stops"));
        a->setGradientStops({{0.1f, QColor(1, 2, 3)}, {1.0f / 3, QColor(250, 0, 128)}});
        // A preset without stops or description must come back as an entry of its own, not be
        // dropped on writing or reading.
        QSharedPointer<AbstractGradient> b(new Gradient);
        b->setName(QStringLiteral("Empty"));
        QString error;
        QVERIFY2(GradientsReaderSaver::saveGradients({a, b}, path, &error), qPrintable(error));
        const auto read = GradientsReaderSaver::readGradients(path, AbstractGradient::RGB_GradientType);
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(0)->getName(), QStringLiteral("First"));
        QCOMPARE(read.at(0)->getDescription(), QStringLiteral("two stops"));
        QCOMPARE(read.at(0)->getGradientStops().at(0).first, 0.1f);
        QCOMPARE(read.at(0)->getGradientStops().at(1).second, QColor(250, 0, 128));
        // Positions are written with six significant digits, so 1/3 returns as 0.333333, about
        // 3.3e-7 off, and needs a tolerance.
        QVERIFY(std::fabs(read.at(0)->getGradientStops().at(1).first - 1.0f / 3) < 1e-6f);
        QVERIFY(read.at(1)->getGradientStops().isEmpty());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // A round trip would also pass if writer and reader changed together. These lines pin the
        // text itself: the declaration, the digits of a position and the indentation of eight
        // spaces.
        QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QVERIFY(text.contains("<position>0.333333</position>"));
        QVERIFY(text.contains("        <name>First</name>"));
    }

    // A file can give both gradients and an error: whatever was complete before the fault is kept.
    // firstColor matters just for rows whose first gradient has stops.
    void presetsFilesAsWritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("gradients");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QColor>("firstColor");
        QTest::newRow("other root name")
            << QByteArray("<presets><gradient><name>A</name><stops><stop><position>0.5</position><red>9</red>"
                          "<green>8</green><blue>7</blue></stop></stops></gradient></presets>")
            << 1 << false << QColor(9, 8, 7);
        // Without a colour element the colour stays invalid, which QColor does not treat as equal
        // to black.
        QTest::newRow("stop with only a position")
            << QByteArray("<gradients><gradient><stops><stop><position>0.2</position></stop></stops></gradient>"
                          "</gradients>")
            << 1 << false << QColor();
        // A component outside 0..255 is skipped, not clamped. The valid green is enough for a real
        // colour, with the others at 0.
        QTest::newRow("red 300 ignored")
            << QByteArray("<gradients><gradient><stops><stop><red>300</red><green>40</green></stop></stops>"
                          "</gradient></gradients>")
            << 1 << false << QColor(0, 40, 0);
        QTest::newRow("truncated keeps the whole ones")
            << QByteArray("<gradients><gradient><name>A</name></gradient><gradient><name>B</name><stops><stop>")
            << 1 << true << QColor();
        // The wrong closing tag is in the second gradient, so the first, already closed, survives.
        QTest::newRow("malformed")
            << QByteArray("<gradients><gradient><name>A</name></gradient><gradient><name>B</nam></gradient>") << 1
            << true << QColor();
        QTest::newRow("not xml") << QByteArray("\x01\x02 plain bytes <<<") << 0 << true << QColor();
        // An empty file has no root element and is reported as an error, not taken for an empty
        // list.
        QTest::newRow("empty file") << QByteArray() << 0 << true << QColor();
    }

    void presetsFilesAsWritten()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, gradients);
        QFETCH(bool, error);
        QFETCH(QColor, firstColor);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gradients.xml"));
        QVERIFY(writeFile(path, content));
        QString message;
        const auto read = GradientsReaderSaver::readGradients(path, AbstractGradient::RGB_GradientType, &message);
        QCOMPARE(read.size(), gradients);
        // The message doubles as the error flag, so it must stay empty after a good read.
        QCOMPARE(!message.isEmpty(), error);
        if (gradients && !read.first()->getGradientStops().isEmpty())
            QCOMPARE(read.first()->getGradientStops().first().second, firstColor);
    }

    void presetsWriteFailureIsReported()
    {
        QTemporaryDir dir;
        // A file where the folder should be.
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        QVERIFY(writeFile(blocker, "x"));
        QString error;
        // Even an empty list must fail here, because a folder cannot be created where a file of
        // that name exists.
        QVERIFY(!GradientsReaderSaver::saveGradients({}, blocker + QStringLiteral("/gradients.xml"), &error));
        QVERIFY(!error.isEmpty());
        // A missing file gives an empty list, and the error argument may be left out.
        QVERIFY(GradientsReaderSaver::readGradients(dir.filePath(QStringLiteral("missing.xml")),
                                                    AbstractGradient::RGB_GradientType)
                    .isEmpty());
    }

    void presetList()
    {
        GradientListModel model;
        QSharedPointer<AbstractGradient> g(new Gradient);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.addGradient(g);
        QCOMPARE(inserted.count(), 1);
        // The arguments of rowsInserted are parent, first and last, so index 1 is the row where
        // the preset went in.
        QCOMPARE(inserted.first().at(1).toInt(), 0);
        QCOMPARE(model.data(model.index(0), Qt::SizeHintRole).toSize(), QSize(-1, 27));
        QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toString(), g->getName());
        QSignalSpy changed(&model, &GradientListModel::gradientsChanged);
        // Handing the model the list it already holds is no change and must not be announced.
        model.setGradients(model.gradients());
        QCOMPARE(changed.count(), 0);

        // The one list: editable gradients only reach the user file.
        GradientListModel* presets = GradientListModel::getInstance();
        QTemporaryDir dir;
        // The path is static and normally points to the user's own file. It is redirected before
        // the save and put back at the end, so the test does not write to the real presets.
        const QString saved = GradientListModel::userGradientsPath;
        GradientListModel::userGradientsPath = dir.filePath(QStringLiteral("new/gradients.xml"));
        QSharedPointer<AbstractGradient> user(new Gradient);
        user->setName(QStringLiteral("Mine"));
        user->setEditable(true);
        presets->addGradient(user);
        QVERIFY(presets->saveGradients());
        const auto read = GradientsReaderSaver::readGradients(GradientListModel::userGradientsPath,
                                                              AbstractGradient::RGB_GradientType);
        // The shared list may hold other presets too, but just the one marked editable may be in
        // the file. It stays in that list after the test.
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first()->getName(), QStringLiteral("Mine"));
        GradientListModel::userGradientsPath = saved;
    }

    // A user file cut short by an XML error is kept aside before the first save, never
    // written over with the part that was read; the user is told where it went.
};

NV_TEST_GUILESS_MAIN(TestGradientPresets)
#include "tst_gradientpresets.moc"
