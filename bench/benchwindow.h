#pragma once

// What the main-window benchmarks share: the program's own start-up steps before its
// window, the largest NV296 project saved to a file, and the figures' helpers.

#include "app/commandline.h"
#include "benchfigures.h"
#include "core/apppaths.h"
#include "core/userprompts.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectmanager.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tppage.h"
#include "projectfile/fontmanager.h"
#include "projectfile/projectsaver.h"
#include "services/metatyperegistry.h"
#include "simulation/driversimulator.h"
#include "support/projectfixture.h"
#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "widgets/iconloader.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QString>

namespace nvbench {

// File > Open answers with the benchmark's file; every question takes its way out.
class BenchPrompts : public NonInteractivePrompts
{
public:
    QString file;
    QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return file; }
};

// The start-up steps the window relies on, for an NV296 run with the installation the
// build made and a user folder of its own; the prompts answer File > Open with `file`.
inline BenchPrompts* prepareWindowRun(const QString& userFolder)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.3"));
    QLoggingCategory::setFilterRules(QStringLiteral("projectReader.warning=false"));
    AppPaths::setInstallationDir(QStringLiteral(NV_BENCH_INSTALL_DIR));
    AppPaths::setUserDir(userFolder);
    CommandLine::getInstance()->parse({QStringLiteral("NvDesigner")});
    FontManager::getInstance()->init();
    MetaTypeRegistry::registerAll();
    DriverSimulator::registerMetaTypes();
    TouchpanelQmlTypes::registerTypes();
    IconLoader::getInstance()->loadIcons();
    ProjectManager::getInstance()->setProjectType(ProjectDetails::sNV296);
    auto* prompts = new BenchPrompts;
    UserPrompts::install(prompts);
    return prompts;
}

// The largest NV296 project with shows and touch-panel widgets, saved at `path`. Its touch
// panel opens on the page with the widgets, as a user's panel opens on a page in use.
inline bool saveLargestProject(const QString& path)
{
    const auto project = ProjectFixture::build(ProjectFixture::largest(ProjectDetails::sNV296));
    ProjectFixture::addShows(*project);
    const QSharedPointer<TpPage> widgets = ProjectFixture::addTouchpanelWidgets(*project);
    const QSharedPointer<TpConfig> config = project->getTpConfigModel()->configAt(0);
    config->removePage(widgets);
    config->insertPage(0, widgets);
    ProjectSaver saver;
    return saver.saveProject(project.get(), path);
}

} // namespace nvbench
