/*
 * Routes each Qt message by its category name: a match in the table is written as one coloured
 * line through a shared stream, and anything else goes to the handler that install() saved. The
 * stream and its target device are process-wide state, touched only with the mutex held.
 */
#include "app/console.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QTextStream>
#include <cstring>

QtMessageHandler Console::m_defaultMessageHandler = nullptr;

namespace {

struct ConsoleCategory
{
    const char* name;
    int red, green, blue;
    const char* prefix;
};

const ConsoleCategory consoleCategories[] = {
    {"tpReaderLog", 0, 255, 255, "Touch panel reader: "},
    {"fontManager", 0, 180, 0, ""},
    {"projectReader", 208, 136, 27, ""},
};

// Messages may come from several threads at once: one line at a time.
QMutex& consoleMutex()
{
    static QMutex mutex;
    return mutex;
}

QIODevice* consoleDevice = nullptr;

// The caller must hold consoleMutex(). The target is compared on every call, so a device set by
// setOutputDevice takes effect at the next write.
QTextStream& consoleStream()
{
    static QFile out;
    static QTextStream stream;
    QIODevice* wanted = consoleDevice;
    if (!wanted) {
        if (!out.isOpen())
            out.open(stdout, QIODevice::ReadWrite);
        wanted = &out;
    }
    if (stream.device() != wanted)
        stream.setDevice(wanted);
    return stream;
}

} // namespace

Console* Console::getInstance()
{
    static Console instance;
    return &instance;
}

QString Console::startupLoggingRules()
{
    return QStringLiteral("fontManager=false\ntpReaderLog=false");
}

QString Console::loggingRules()
{
    // Repeats the startup rules because setFilterRules replaces the earlier set instead of adding
    // to it.
    return QStringLiteral("fontManager=false\ntpReaderLog=false\nqml=false");
}

void Console::install()
{
    m_defaultMessageHandler = qInstallMessageHandler(&Console::m_messageHandler);
    QLoggingCategory::setFilterRules(startupLoggingRules());
}

void Console::applyLoggingRules()
{
    QLoggingCategory::setFilterRules(loggingRules());
}

void Console::setOutputDevice(QIODevice* device)
{
    QMutexLocker locker(&consoleMutex());
    // Pending text goes to the old device before the switch, so that device must still exist here.
    consoleStream().flush();
    consoleDevice = device;
}

void Console::m_messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    for (const ConsoleCategory& category : consoleCategories) {
        // Qt may pass a null category, which strcmp must not receive.
        if (!context.category || std::strcmp(context.category, category.name) != 0)
            continue;
        QMutexLocker locker(&consoleMutex());
        QTextStream& stream = consoleStream();
        stream << QStringLiteral("\x1b[38;2;%1;%2;%3m").arg(category.red).arg(category.green).arg(category.blue)
               << QLatin1String(category.prefix) << message << QStringLiteral("\x1b[0m") << '\n';
        stream.flush();
        return;
    }
    if (m_defaultMessageHandler)
        m_defaultMessageHandler(type, context, message);
}
