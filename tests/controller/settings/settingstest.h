#pragma once

// Shared helpers of the controller settings page tests: the fixture project with the
// stored values the pages must show without rewriting, and a way to answer the modal
// dialogs a page opens.

#include "model/hardware/channelitem.h"
#include "model/hardware/drivertransitiontimes.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace settingstest {

inline const QStringList& families()
{
    static const QStringList all{QStringLiteral("NV515"), QStringLiteral("NV517"), QStringLiteral("NV296")};
    return all;
}

// The fixture project of a family, with a transition time of 75 s (above what the page
// offers), one of 1234 ms (finer than it offers) and a line with an MTBF of 120.
inline std::unique_ptr<Project> project(const QString& family, int slaves = -1)
{
    ProjectFixture::Options options;
    options.family = family;
    options.fixtures = 12;
    if (slaves >= 0)
        options.slaves = slaves;
    else if (family == QLatin1String("NV296"))
        options.slaves = 1;
    std::unique_ptr<Project> built = ProjectFixture::build(options);
    const QSharedPointer<SystemSettings> settings = built->getSystemSettings();
    settings->driverTransitionTimes()->setSceneMasterSmooth(QTime::fromMSecsSinceStartOfDay(75000));
    settings->driverTransitionTimes()->setShowSpeedSmooth(QTime::fromMSecsSinceStartOfDay(1234));
    settings->dmxUniverse(0)->setMtbf(120);
    return built;
}

// The handlers waiting for a dialog; a test's cleanup drops those that never met one.
inline QList<QPointer<QTimer>>& pendingModalHandlers()
{
    static QList<QPointer<QTimer>> handlers;
    return handlers;
}

inline void cancelPendingModals()
{
    for (const QPointer<QTimer>& timer : pendingModalHandlers()) {
        if (timer)
            timer->deleteLater();
    }
    pendingModalHandlers().clear();
}

// Runs `action` on the next modal dialog, as soon as it shows.
inline void onNextModal(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    pendingModalHandlers().append(timer);
    timer->start();
}

template<typename Dialog>
void onNextDialog(std::function<void(Dialog*)> action)
{
    onNextModal([action](QWidget* modal) {
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (!dialog) {
            qWarning("unexpected modal %s", modal->metaObject()->className());
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
            return;
        }
        action(dialog);
    });
}

// The child of that object name; the test stops when there is none.
template<typename T>
T* child(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// Replaces a spin box's text by typing, then Enter.
inline void typeValue(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Enter);
}

// Clicks a check box or radio button on its box, which lies at its left whatever its width.
inline void clickBox(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(qMin(8, button->width() / 2), button->height() / 2));
}

// A plan element of `channels` channels patched from `address` on a universe; the last
// channel is 16-bit when `wide`.
inline QSharedPointer<ProjectElement> patched(Project& project, int universe, int address, int channels, bool wide)
{
    auto element = QSharedPointer<ProjectElement>::create(nullptr);
    for (int i = 0; i < channels; ++i) {
        auto channel = QSharedPointer<ChannelItem>::create();
        if (wide && i == channels - 1)
            channel->setDouble(true);
        element->addChannel(channel);
    }
    element->setAddressing(universe, address);
    project.addProjectElement(element);
    return element;
}

} // namespace settingstest
