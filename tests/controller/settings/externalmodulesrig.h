#pragma once

// The external modules page of the controller settings over the emulator's hub: shared by
// the page's tests and the gallery.

#include "connection/drivercommunicationguimanager.h"
#include "controller/settings/externalmodulestablemodel.h"
#include "controller/settings/keyboardssubtab.h"
#include "link/sessionfixture.h"
#include "settingstest.h"

#include <QLineEdit>
#include <QThread>
#include <QtTest>

#include <memory>

namespace settingstest {

// How long a test waits for the session on its own thread: the bound of a failure only.
constexpr int HubAnswerWaitMs = 60000;

inline ControllerEmulator::Module hubModule(quint32 serial, quint8 type, quint8 digital, quint8 analog)
{
    ControllerEmulator::Module module;
    module.serial = serial;
    module.type = type;
    module.digitalInputs = digital;
    module.analogInputs = analog;
    module.label = "Module " + QByteArray::number(serial);
    return module;
}

struct ExternalModulesRig
{
    ControllerEmulator emulator{ControllerEmulator::NV296};
    std::unique_ptr<Upgrader_NV296> session;
    QThread thread;
    DriverCommunicationGUImanager manager;
    std::unique_ptr<Project> project;
    KeyboardsSubTab page;

    ~ExternalModulesRig()
    {
        if (!thread.isRunning())
            return;
        page.setDriverManager(nullptr);
        manager.setUpgrader(nullptr);
        Upgrader_NV296* ended = session.release();
        QMetaObject::invokeMethod(ended, [ended] { delete ended; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
};

// A page over an NV296 project, logged in to an emulator with a keyboard, an analog
// module and a missing NV405. `threaded`: as the program runs it, the session on a thread
// of its own, with the table read and nothing of that read left on its way.
inline std::unique_ptr<ExternalModulesRig> externalModulesRig(bool threaded = false)
{
    auto made = std::make_unique<ExternalModulesRig>();
    ControllerEmulator::Module keyboard = hubModule(0x0068E02A, 1, 16, 0);
    keyboard.settings = QByteArray::fromHex("0102030188130000");
    ControllerEmulator::Module analog = hubModule(0x00010001, 6, 0, 4);
    ControllerEmulator::Module gone = hubModule(0x00020002, 2, 8, 0);
    gone.missing = true;
    made->emulator.setModules({keyboard, analog, gone});
    if (!made->emulator.start())
        return nullptr;
    made->session = linktest::makeSession<Upgrader_NV296>(made->emulator);
    // On the window's thread too: every wait of the page's tests is for an answer that
    // comes, and a loaded machine may hold the emulator's thread past a short one.
    made->session->setTimings(linktest::patientTimings());
    if (threaded) {
        made->session->moveToThread(&made->thread);
        made->thread.start();
    }
    const Upgrader::LOGIN_RESULT login = threaded ? linktest::loginOnItsThread(made->session.get(), made->emulator)
                                                  : made->session->login();
    if (login != Upgrader::LOGIN_OK)
        return nullptr;
    made->manager.setUpgrader(made->session.get());
    made->project = project(QStringLiteral("NV296"));
    made->page.resize(1100, 500);
    made->page.show();
    made->page.setProject(made->project.get());
    made->page.setDriverManager(&made->manager);
    if (!threaded)
        return made;
    made->page.refreshTable();
    if (!QTest::qWaitFor([&made] { return made->page.tableModel()->rowCount() == 3; }, HubAnswerWaitMs)
        || !QTest::qWaitFor([&made] { return !child<QLineEdit>(&made->page, "firmwareLineEdit")->text().isEmpty(); },
                            HubAnswerWaitMs))
        return nullptr;
    made->emulator.clearReceived();
    return made;
}

} // namespace settingstest
