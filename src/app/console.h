#pragma once

#include <QString>
#include <QtGlobal>

class QIODevice;

// The process-wide Qt message handler: prints the messages of a few of the program's
// logging categories in colour on the standard output and hands every other message
// to the handler that was installed before it.
class Console
{
public:
    static Console* getInstance();

    // Installs the handler (keeping the previous one) and switches off the chatty categories.
    static void install();
    // The filter rules in force once the application object exists.
    static void applyLoggingRules();
    static QString startupLoggingRules();
    static QString loggingRules();

    static void m_messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static QtMessageHandler m_defaultMessageHandler;

    // Where the coloured lines go instead of the standard output (tests); null restores it.
    static void setOutputDevice(QIODevice* device);

private:
    Console() = default;
};
