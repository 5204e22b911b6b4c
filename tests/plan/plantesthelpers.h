/*
 * Builds a fixture project, binds a plan scene and an undo stack to it in a shown view, and sends
 * Qt events to that view. A test hands its project to Plan, whose constructor waits for the first
 * layout pass before it returns. Places go in as plan coordinates and are turned into viewport
 * pixels, while drags take raw pixels so that their length is exact. Layout runs later than the
 * edit that asks for it, so a test calls settle() before it reads items that depend on it.
 */
#pragma once

// A plan scene shown in an 800 x 600 view over a project, driven with the mouse, the
// wheel and the keys as a user would.

#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "plan/customgraphicsscene.h"
#include "support/projectfixture.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QMimeData>
#include <QUndoStack>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace plantest {

// A project with `count` plan elements, the first ones standing at the given places.
inline std::unique_ptr<Project> project(int count, const QList<QPointF>& places = {}, int zones = 2)
{
    ProjectFixture::Options options;
    options.fixtures = count;
    options.zones = zones;
    std::unique_ptr<Project> p = ProjectFixture::build(options);
    // Surplus places are ignored, and elements without a place keep the one the fixture gave them.
    // No undo stack is involved, so these moves belong to the starting state.
    for (int i = 0; i < places.size() && i < p->getProjectElementsCount(); ++i)
        p->getProjectElementAt(i)->setPosition(places.at(i));
    return p;
}

struct Plan
{
    // Declared first and so destroyed last: the view, the scene and the stack go before the
    // project.
    std::unique_ptr<Project> project;
    QUndoStack stack;
    CustomGraphicsScene scene;
    QGraphicsView view;

    explicit Plan(std::unique_ptr<Project> bound, bool master = true, QSize size = QSize(800, 600))
        : project(std::move(bound))
    {
        view.setScene(&scene);
        // Without frame and scroll bars the viewport has the full size of the view, on which the
        // zoom and the pixel distances in the tests rest.
        view.setFrameStyle(0);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(size);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("plan view not exposed");
        scene.setUndoStack(&stack);
        scene.setMasterGraphicsScene(master);
        scene.setProject(project.get());
        scene.setMode(CustomGraphicsScene::SelectMoveMode);
        settle();
    }
    ~Plan()
    {
        scene.setProject(nullptr);
        stack.clear();
    }

    // Waits for the pending layout pass.
    void settle()
    {
        view.centerOn(0, 0);
        if (!QTest::qWaitFor([this] { return !scene.isLayoutPending(); }))
            qWarning("layout still pending");
    }
    // Rounds to a whole pixel: at zoom 45 a place can be off by half of 1/45 m, about 0.011 m.
    QPoint at(QPointF p) const { return view.mapFromScene(scene.mapFromProject(p)); }
    QWidget* viewport() const { return view.viewport(); }
    QSharedPointer<ProjectElement> element(int i) const { return project->getProjectElementAt(i); }

    void click(QPointF p, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(viewport(), button, modifiers, at(p));
    }
    void press(QPoint pixel, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(viewport(), button, modifiers, pixel);
    }
    void release(QPoint pixel, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseRelease(viewport(), button, modifiers, pixel);
    }
    // A move with the buttons held, as the window system reports it.
    void move(QPoint pixel, Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // QTest::mouseMove takes neither buttons nor modifiers, so the event is built by hand. A
        // move has no causing button, hence NoButton ahead of the held ones.
        QMouseEvent event(QEvent::MouseMove, pixel, viewport()->mapToGlobal(pixel), Qt::NoButton, buttons, modifiers);
        QCoreApplication::sendEvent(viewport(), &event);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(from, Qt::LeftButton, modifiers);
        move((from + to) / 2, Qt::LeftButton, modifiers);
        move(to, Qt::LeftButton, modifiers);
        release(to, Qt::LeftButton, modifiers);
    }
    // Press, release, double click and the release that follows it.
    void doubleClick(QPointF p, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, modifiers, at(p));
        QTest::mouseRelease(viewport(), Qt::LeftButton, modifiers, at(p));
        QTest::mouseDClick(viewport(), Qt::LeftButton, modifiers, at(p));
        QTest::mouseRelease(viewport(), Qt::LeftButton, modifiers, at(p));
    }
    void wheel(QPoint pixel, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWheelEvent event(pixel, viewport()->mapToGlobal(pixel), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport(), &event);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the view itself, which passes them on to its scene; mouse and wheel events go
        // to the viewport.
        QTest::keyClick(&view, Qt::Key(key), modifiers);
    }
    void select(const QList<int>& indexes)
    {
        QList<QSharedPointer<ProjectElement>> elements;
        for (int i : indexes)
            elements.append(element(i));
        // Enters as a selection made elsewhere, so the scene emits no selectionChanged for it.
        scene.slotSelectionChanged(elements);
    }
};

} // namespace plantest
