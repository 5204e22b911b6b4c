#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    QApplication::setOrganizationName(QStringLiteral("Nolvex"));
    QApplication::setApplicationName(QStringLiteral("NvDesigner"));
    QApplication::setApplicationVersion(QStringLiteral("1.1.3"));
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("NvDesigner: DMX installation designer"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
    return 0;
}
