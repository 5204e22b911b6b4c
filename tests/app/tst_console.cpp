/*
 * Logs messages under several Qt categories and checks which ones the console prints in colour and
 * which it passes on to the handler that was installed before it. init() directs the console to a
 * buffer in memory, installs a recording handler and puts the console on top of it. A message then
 * shows up either in m_output or in consoleTestSeen, and the tests look at both. Handler, output
 * device and filter rules apply to the whole process, so cleanup() puts them back after each test.
 */
#include "app/console.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QtTest>

namespace {

struct SeenMessage
{
    QtMsgType type;
    QString category;
    QString text;
};
// Global because a Qt message handler is a plain function without an object to store into; init()
// empties it before each test.
QList<SeenMessage> consoleTestSeen;

void consoleTestPrevious(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    consoleTestSeen.append({type, QString::fromLatin1(context.category), message});
}

// The quoted names are what the console goes by. The first three are printed by it, the last
// stands for a category it does not handle.
Q_LOGGING_CATEGORY(consoleTestReader, "projectReader")
Q_LOGGING_CATEGORY(consoleTestPanel, "tpReaderLog")
Q_LOGGING_CATEGORY(consoleTestFonts, "fontManager")
Q_LOGGING_CATEGORY(consoleTestOther, "qt.network.ssl")

} // namespace

class TestConsole : public QObject
{
    Q_OBJECT

    QBuffer m_output;
    QtMessageHandler m_before = nullptr;

private slots:
    void init()
    {
        consoleTestSeen.clear();
        m_output.setData(QByteArray());
        m_output.open(QIODevice::ReadWrite);
        Console::setOutputDevice(&m_output);
        // The recorder has to be in place before Console::install(), which takes the handler it
        // finds as the previous one.
        m_before = qInstallMessageHandler(consoleTestPrevious);
        Console::install();
        // Replaces rules left by an earlier test; loggingRules() would otherwise keep two of the
        // categories silent.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    }

    void cleanup()
    {
        // The console is taken out of the message path before its device is removed and the buffer
        // closed.
        qInstallMessageHandler(m_before);
        Console::setOutputDevice(nullptr);
        m_output.close();
        QLoggingCategory::setFilterRules(QString());
    }

    void printedCategories_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QByteArray>("expected");
        // 38;2;r;g;b sets a 24-bit text colour and 0 resets it. Only tpReaderLog gets a text in
        // front of the message.
        QTest::newRow("projectReader") << 0 << QByteArray("\x1b[38;2;208;136;27m" "text\x1b[0m\n");
        QTest::newRow("tpReaderLog") << 1 << QByteArray("\x1b[38;2;0;255;255mTouch panel reader: text\x1b[0m\n");
        QTest::newRow("fontManager") << 2 << QByteArray("\x1b[38;2;0;180;0mtext\x1b[0m\n");
    }

    void printedCategories()
    {
        QFETCH(int, which);
        QFETCH(QByteArray, expected);
        if (which == 0)
            qCWarning(consoleTestReader) << "text";
        else if (which == 1)
            qCWarning(consoleTestPanel) << "text";
        else
            qCWarning(consoleTestFonts) << "text";
        QCOMPARE(m_output.data(), expected);
        QVERIFY(consoleTestSeen.isEmpty()); // the previous handler does not see them
    }

    void othersGoToThePreviousHandler()
    {
        qDebug("plain %d", 1);
        qCWarning(consoleTestOther) << "foreign";
        QCOMPARE(consoleTestSeen.size(), 2);
        QCOMPARE(consoleTestSeen.at(0).type, QtDebugMsg);
        // A plain qDebug() belongs to Qt's category "default", and the text arrives with its
        // arguments already filled in.
        QCOMPARE(consoleTestSeen.at(0).category, QStringLiteral("default"));
        QCOMPARE(consoleTestSeen.at(0).text, QStringLiteral("plain 1"));
        QCOMPARE(consoleTestSeen.at(1).type, QtWarningMsg);
        QCOMPARE(consoleTestSeen.at(1).category, QStringLiteral("qt.network.ssl"));
        QVERIFY(m_output.data().isEmpty());
    }

    void loggingRules()
    {
        QCOMPARE(Console::startupLoggingRules(), QStringLiteral("fontManager=false\ntpReaderLog=false"));
        QCOMPARE(Console::loggingRules(), QStringLiteral("fontManager=false\ntpReaderLog=false\nqml=false"));
        Console::applyLoggingRules();
        // The rules name no message type, so they switch off warnings along with debug messages. A
        // category without a rule stays enabled.
        QVERIFY(!consoleTestFonts().isWarningEnabled());
        QVERIFY(!consoleTestPanel().isWarningEnabled());
        QVERIFY(consoleTestReader().isWarningEnabled());
    }
};

NV_TEST_MAIN(TestConsole)
#include "tst_console.moc"
