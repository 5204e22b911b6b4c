// A controller on the loopback interface, for trying the program without hardware.
#include "controlleremulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// Runs one emulated controller in the foreground until the process is ended. Options choose the
// model and the two ports, and without any it plays a 515 on 50000 and 50001.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Controller emulator (listens on 127.0.0.1 only)"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("model"), QStringLiteral("515, 517 or 296"), QStringLiteral("model"), QStringLiteral("515")});
    parser.addOption({QStringLiteral("login-port"), QStringLiteral("Login port"), QStringLiteral("port"), QStringLiteral("50000")});
    parser.addOption({QStringLiteral("command-port"), QStringLiteral("Command port"), QStringLiteral("port"), QStringLiteral("50001")});
    // Ends the process itself for --help or an unknown option, so nothing below runs then.
    parser.process(app);
    const QString model = parser.value(QStringLiteral("model"));
    // A model other than 517 or 296 falls through to 515 without a message: "600" plays a 515.
    ControllerEmulator emulator(model == QLatin1String("517")   ? ControllerEmulator::NV517
                                : model == QLatin1String("296") ? ControllerEmulator::NV296
                                                                : ControllerEmulator::NV515);
    if (!emulator.start(quint16(parser.value(QStringLiteral("login-port")).toUInt()),
                        quint16(parser.value(QStringLiteral("command-port")).toUInt()))) {
        QTextStream(stderr) << "Cannot listen on the given ports\n";
        return 1;
    }
    // The ports come from the emulator, not from the options, so the line shows what it reports
    // after the start.
    QTextStream(stdout) << "Controller emulator on 127.0.0.1, login port " << emulator.loginPort() << ", command port "
                        << emulator.commandPort() << "; user ADMIN, password " << emulator.adminPassword() << "\n";
    return app.exec();
}
