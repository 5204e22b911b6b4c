#include "app/commandline.h"
#include "app/console.h"
#include "app/consoleconfigsender.h"
#include "app/nolvex_designer.h"
#include "app/opengldriverpreload.h"
#include "app/programendhandler.h"
#include "connection/communicationmanager.h"
#include "connection/driverinfomodel.h"
#include "connection/drivercommunicationguimanager.h"
#include "core/apppaths.h"
#include "core/multimediaaudioplayer.h"
#include "core/preferences.h"
#include "core/userprompts.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectmovie.h"
#include "projectfile/fontmanager.h"
#include "simulation/driversimulator.h"
#include "services/metatyperegistry.h"
#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"
#include "widgets/skin.h"
#include "widgets/widgetprompts.h"

#include <QApplication>
#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPalette>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

// The send mode opens no window, so it must also run where there is no display.
bool mainIsSendMode(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--send" || argument == "-send")
            return true;
    }
    return false;
}

// Help, version and a command line in error print and end the run: they need no display.
bool mainOnlyPrints(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine* commandLine = CommandLine::getInstance();
    if (!commandLine->parse(arguments))
        return true;
    const QStringList printing{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?"),
                               QStringLiteral("help-all"), QStringLiteral("v"), QStringLiteral("version")};
    for (const QString& name : commandLine->optionNames()) {
        if (printing.contains(name))
            return true;
    }
    return false;
}

// The program's style, with the skin's style sheet and palette when the skin has them.
void mainApplyLook()
{
    const QString installation = AppPaths::installationDir();
    QApplication::setWindowIcon(QIcon(installation + QStringLiteral("/assets/icons/app-icon.ico")));
    Skin::apply(installation + QStringLiteral("/skins/") + Preferences::getInstance()->getSkin());
}

// Several families to choose from: a small modal chooser. Empty when it is closed.
QString mainChooseFamily(const QList<QString>& candidates)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    QList<QRadioButton*> buttons;
    for (const QString& candidate : candidates) {
        const ProjectType type = ProjectManager::projectTypeFromString(candidate);
        auto* button = new QRadioButton(ProjectManager::projectTypeSelectorString(type, BRAND_NOLVEX), &dialog);
        layout->addWidget(button, 0, Qt::AlignHCenter);
        buttons << button;
    }
    if (!buttons.isEmpty())
        buttons.first()->setChecked(true);
    auto* ok = new NvButton(QObject::tr("OK"), &dialog);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.resize(200, dialog.sizeHint().height());
    // The chooser holds no OpenGL view: as a plain raster window it shows without waiting
    // for the OpenGL driver to load, which the main window loads after it.
    const bool forcedRaster = QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets);
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);
    const int answer = dialog.exec();
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, forcedRaster);
    if (answer != QDialog::Accepted)
        return QString();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isChecked())
            return candidates.at(i);
    return QString();
}

// The families the user may be offered: those chosen in the preferences, else those the
// installation allows.
QList<QString> mainFamilyCandidates()
{
    Preferences* preferences = Preferences::getInstance();
    QList<QString> candidates = preferences->getChosenDriverTypes();
    if (candidates.isEmpty())
        candidates = preferences->getPossibleDriverTypes();
    return candidates;
}

// Whether the family chooser is the run's first window.
bool mainChooserComes(const CommandLine& commandLine, const QString& projectPath)
{
    return projectPath.isEmpty() && !commandLine.isSet(QStringLiteral("device")) && mainFamilyCandidates().size() > 1;
}

// The controller family of the run: the project file's, else the "device" option's, else
// the one the user chose. Empty: none (the program ends); then refusal says why, when the
// user must be told.
QString mainDecideFamily(const CommandLine& commandLine, const QString& projectPath, QString* refusal)
{
    Preferences* preferences = Preferences::getInstance();
    if (!projectPath.isEmpty()) {
        const QString family = DriverCommunicationGUImanager::getDriverType(QFileInfo(projectPath).suffix());
        ProjectManager::getInstance()->setProjectType(family);
        if (family.isEmpty()) {
            *refusal = QCoreApplication::translate("main", "Cannot open %1: its file name extension names no "
                                                           "controller family.")
                           .arg(QDir::toNativeSeparators(projectPath));
            return QString();
        }
        if (!preferences->getPossibleDriverTypes().contains(family)) {
            *refusal = QCoreApplication::translate("main", "Cannot open %1.").arg(QDir::toNativeSeparators(projectPath))
                       + QLatin1Char(' ') + Nolvex_Designer::familyNotAllowedText(family);
            return QString();
        }
        return family;
    }
    if (commandLine.isSet(QStringLiteral("device"))) {
        const QString device = commandLine.value(QStringLiteral("device"));
        ProjectType type = PROJECT_NV515;
        if (device == QLatin1String("nv517"))
            type = PROJECT_NV517;
        else if (device == QLatin1String("nv296"))
            type = PROJECT_NV296;
        const QString family = ProjectManager::projectDriverString(type, BRAND_NOLVEX);
        if (!preferences->getPossibleDriverTypes().contains(family)) {
            *refusal = Nolvex_Designer::familyNotAllowedText(family);
            return QString();
        }
        return family;
    }
    const QList<QString> candidates = mainFamilyCandidates();
    if (candidates.size() == 1)
        return candidates.first();
    if (candidates.isEmpty())
        return QString();
    const QString chosen = mainChooseFamily(candidates);
    if (!chosen.isEmpty())
        ProjectManager::getInstance()->setProjectType(chosen);
    return chosen;
}

// fontconfig reads the installation's configuration, which keeps the system's fonts and
// adds the installation's own.
void mainPointFontconfigAtInstallation()
{
    const QDir installation(AppPaths::installationDir());
    const QString folder = installation.absoluteFilePath(QStringLiteral("fontconfig/windows/fonts"));
    const QString file = installation.absoluteFilePath(QStringLiteral("fontconfig/windows/fonts/fonts.conf"));
    // Without the file fontconfig would find no configuration and no font at all.
    if (!QFileInfo::exists(file))
        return;
    qputenv("FONTCONFIG_PATH", folder.toLatin1());
    qputenv("FONTCONFIG_FILE", file.toLatin1());
}

// Questions go to the program's own dialogs, except where nobody can see them.
UserPrompts* mainCreatePrompts()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return new NonInteractivePrompts;
    return new WidgetPrompts;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool sendMode = mainIsSendMode(argc, argv);
    if (sendMode && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!sendMode && mainOnlyPrints(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Messages of the program's own categories are coloured from the very first one.
    Console::install();
    QApplication::setFont(Skin::programFont());
    QApplication app(argc, argv);
    mainPointFontconfigAtInstallation();
    Console::applyLoggingRules();
    // Sets the organisation and application names: nothing may read settings before.
    Preferences* preferences = Preferences::getInstance();
    FontManager::getInstance()->init();
    MetaTypeRegistry::registerAll();
    DriverSimulator::registerMetaTypes();
    TouchpanelQmlTypes::registerTypes();
    // The known-controller table lives for the run; its column titles are filled before
    // the translations load and translated when shown.
    DriverInfoModel::initColumnNames();
    DriverInfoModel::getInstance();
    DriverInfoModel::setIconSource([](const QString& name) { return IconLoader::getInstance()->getIcon(name); });
    QApplication::setApplicationVersion(QStringLiteral("1.1.3"));
    QObject::connect(ProjectManager::getInstance(), &ProjectManager::currentProjectChanged, FontManager::getInstance(),
                     &FontManager::currentProjectChanged);

    // Help, version and unknown options end the process here.
    CommandLine* commandLine = CommandLine::getInstance();
    commandLine->process(app);
    // A signal ends the window and the send as Exit does; an exit not the program's own ends
    // them as far as it still can. Every return below is the program's own end.
    ProgramEndHandler::install();
    const auto ownEnd = qScopeGuard([] { ProgramEndHandler::finish(); });
    if (commandLine->isSet(QStringLiteral("send"))) {
        // No window and no event loop: the send's result is the exit code. The logoffs it
        // holds go at its end, on threads of their own.
        CommunicationManager::startControllerLogins(false);
        const auto sender = std::make_unique<ConsoleConfigSender>();
        const int result = sender->sendConfig(commandLine);
        for (const QString& left : CommunicationManager::finishControllerLogoffs())
            std::fprintf(stderr, "%s\n", qPrintable(left));
        return result;
    }

    commandLine->updatePreferences();
    QString projectPath;
    if (!commandLine->positionalArguments().isEmpty())
        projectPath = commandLine->positionalArguments().first();
    else if (commandLine->isSet(QStringLiteral("file")))
        projectPath = commandLine->value(QStringLiteral("file"));
    // A file that is not there decides nothing; the window says so once it shows.
    // Named whole from here on, in every message and list, whatever folder comes next.
    if (!projectPath.isEmpty())
        projectPath = QFileInfo(projectPath).absoluteFilePath();
    QString missingPath;
    if (!projectPath.isEmpty() && !QFileInfo::exists(projectPath))
        missingPath = std::exchange(projectPath, QString());

    // The main window needs the OpenGL driver before its first paint: it loads beside the
    // steps up to the window. Not beside the family chooser, which needs no driver and would
    // wait for the libraries the driver loads.
    std::unique_ptr<OpenGLDriverPreload> openGLDriver;
    if (!mainChooserComes(*commandLine, projectPath))
        openGLDriver = std::make_unique<OpenGLDriverPreload>();

    mainApplyLook();
    UserPrompts::install(mainCreatePrompts());
    AudioPlayerFactory::install(new MultimediaAudioPlayerFactory);
    preferences->translateWithCurrentLanguage();
    IconLoader::getInstance()->loadIcons();

    QString refusal;
    const QString family = mainDecideFamily(*commandLine, projectPath, &refusal);
    if (family.isEmpty()) {
        if (refusal.isEmpty())
            return 0;
        std::fprintf(stderr, "%s\n", qPrintable(refusal));
        UserPrompts::instance()->critical(nullptr, QCoreApplication::translate("main", "NvDesigner"), refusal);
        return 1;
    }
    ProjectManager::getInstance()->setProjectType(family);
    if (!openGLDriver)
        openGLDriver = std::make_unique<OpenGLDriverPreload>();

    ProjectMovie::removeStaleStreamTmpFiles();
    // A login a program of ours left when it went is logged off soon, without a click.
    CommunicationManager::startControllerLogins(true);
    CommunicationManager::getInstance();
    // The start screen shows at once; the other tabs' views are built when first needed.
    auto window = std::make_unique<Nolvex_Designer>(nullptr, Nolvex_Designer::ViewsWhenNeeded);
    if (commandLine->isSet(QStringLiteral("multiple-configs")))
        window->openMultipleConfigsFromPath(commandLine->value(QStringLiteral("multiple-configs")));
    if (commandLine->isSet(QStringLiteral("test-autosave")))
        preferences->setTestAutosave(true);
    if (!projectPath.isEmpty())
        window->openProjectFromPath(projectPath);
    window->show();
    if (!missingPath.isEmpty()) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate("main", "The project file \"%1\" does not exist.")
                                    .arg(QDir::toNativeSeparators(missingPath))));
        Nolvex_Designer* shown = window.get();
        QTimer::singleShot(0, shown, [shown, missingPath] { shown->openProjectFromPath(missingPath); });
    }
    return ProgramEndHandler::runWindow(std::move(window));
}
