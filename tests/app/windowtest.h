#pragma once

// What the window tests of the configuration tab share: the start-up a run does once, and a
// shown window over a fixture project on the configuration tab.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "support/projectfixture.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"

#include <QtTest>

#include <memory>

namespace nvtest {

inline void prepareWindowRun(const QString& family = QStringLiteral("NV515"))
{
    QVERIFY(CommandLine::getInstance()->parse({QStringLiteral("NvDesigner")}));
    IconLoader::getInstance()->loadIcons();
    ProjectManager::getInstance()->setProjectType(family);
}

// Shows a new window with `project` open on the configuration tab; `opened` gets the project.
inline void showConfigWindow(std::unique_ptr<Nolvex_Designer>& window, std::unique_ptr<Project> project,
                             Project*& opened)
{
    window.reset(new Nolvex_Designer);
    window->resize(1400, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    opened = project.get();
    window->projectReadOk(project.release(), QString());
    QCOMPARE(window->getProject(), opened);
    window->mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
}

} // namespace nvtest
