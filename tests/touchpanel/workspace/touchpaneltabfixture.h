#pragma once

// Shared by the touch-panel tab tests: the tab over a fresh fixture project, mouse events
// into the workspace scene at page points, and the check that undo gives the project back.

#include "editing/pointermimedata.h"
#include "effectpanels/colorview.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/undostack.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/widgets/modaldriver.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpwidget.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpconfigfilterproxymodel.h"
#include "model/touchpanel/tpcurrentpagemodel.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tppagelistmodel.h"
#include "touchpanel/library/touchpanellibrarymodel.h"
#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "touchpanel/workspace/selectedwidgetframe.h"
#include "touchpanel/workspace/touchpanelpagepermissionsdialog.h"
#include "touchpanel/workspace/touchpanelpagepropertiesdialog.h"
#include "touchpanel/workspace/touchpaneltab.h"
#include "touchpanel/quick/tpbasequickwidget.h"
#include "touchpanel/workspace/tpconfigcombobox.h"
#include "touchpanel/workspace/tppagelistquickwidget.h"
#include "touchpanel/workspace/tppagelistview.h"
#include "touchpanel/workspace/tppagepreviewdroparea.h"
#include "touchpanel/workspace/tpparameterswidget.h"
#include "touchpanel/workspace/tpworkspace.h"
#include "touchpanel/workspace/tpworkspacequickwidget.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "widgets/dependencydeletedialog.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"
#include "widgets/nvcombobox.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>


namespace tabtest {


inline QList<QQuickItem*> descendants(QQuickItem* root)
{
    QList<QQuickItem*> items;
    for (QQuickItem* child : root->childItems()) {
        items.append(child);
        items += descendants(child);
    }
    return items;
}

inline QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    for (QQuickItem* item : descendants(root)) {
        if (item->objectName() == name)
            return item;
    }
    return nullptr;
}

// Mouse events into the workspace's scene at page points, as the pointer makes them.
inline void sendMouse(QQuickWindow* window, QEvent::Type type, const QPoint& scene, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, scene, scene, window->mapToGlobal(scene), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// The tab over a fresh fixture project whose touch-panel page holds the ten widget types,
// with that page current.
struct TabFixture
{
    std::unique_ptr<Project> project;
    QSharedPointer<TpPage> page;
    std::unique_ptr<TouchpanelTab> tab;
    QStringList before;

    // With readablePixels the workspace renders single-sampled: a multisampled quick widget
    // grabs black on Mesa.
    explicit TabFixture(bool readablePixels = false)
    {
        // Only the pixels tests read matter, and they read single samples.
        TpBaseQuickWidget::setSamples(0);
        project = ProjectFixture::build(QStringLiteral("NV515"));
        page = ProjectFixture::addTouchpanelWidgets(*project);
        before = ProjectSnapshot::take(*project);
        tab = std::make_unique<TouchpanelTab>();
        if (readablePixels) {
            QSurfaceFormat format = tab->workspaceView()->format();
            format.setSamples(0);
            tab->workspaceView()->setFormat(format);
        }
        // Wide enough to show the page at zoom 1 beside the docks.
        tab->resize(2300, 1300);
        tab->setProject(project.get());
        tab->configProxyModel()->currentConfigPtr()->setCurrentPage(page);
        tab->setCurrentConfigIndex(0);
        tab->show();
    }

    ~TabFixture()
    {
        tab.reset();
        UndoStack::getUndoStack()->clear();
    }

    TpWorkspace* workspace() const { return tab->workspace(); }
    TpWorkspaceQuickWidget* view() const { return tab->workspaceView(); }

    // The whole page in sight: the zoom item leaves the centre and fills the view's width.
    bool ready() const
    {
        tab->activateWindow();
        if (!QTest::qWaitForWindowActive(tab.get()) || !view()->rootObject()
            || !QTest::qWaitFor([this] { return view()->rootObject()->isVisible(); }, 5000))
            return false;
        QQuickItem* zoom = findItem(view()->rootObject(), QStringLiteral("zoomItem"));
        // Off the start as a first click leaves it.
        QMetaObject::invokeMethod(zoom, "leaveStart");
        zoom->setPosition(QPointF(5, 5));
        zoom->setSize(QSizeF(1280, 800));
        return view()->width() >= 1290 && view()->height() >= 810;
    }

    // The page at the start, in the middle of the workspace, with the pointer out of the
    // view: the tab's window may have shown under the screen's pointer, which takes the
    // page off the start. Null when the view did not come.
    QQuickItem* pageAtTheStart() const
    {
        tab->activateWindow();
        if (!QTest::qWaitForWindowActive(tab.get()) || !view()->rootObject()
            || !QTest::qWaitFor([this] { return view()->rootObject()->isVisible(); }, 5000))
            return nullptr;
        QQuickItem* zoom = findItem(view()->rootObject(), QStringLiteral("zoomItem"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(view()->quickWindow(), &leave);
        zoom->setState(QStringLiteral("initState"));
        const auto centred = [zoom] {
            return qAbs(zoom->x() + zoom->width() / 2 - zoom->parentItem()->width() / 2) < 0.5
                && qAbs(zoom->y() + zoom->height() / 2 - zoom->parentItem()->height() / 2) < 0.5;
        };
        return QTest::qWaitFor(centred, 5000) ? zoom : nullptr;
    }

    QPoint at(QPointF pagePoint) const
    {
        auto* target = findItem(view()->rootObject(), QStringLiteral("gridTargetItem"));
        return target->mapToScene(pagePoint).toPoint();
    }

    void press(QPointF pagePoint) const
    {
        sendMouse(view()->quickWindow(), QEvent::MouseButtonPress, at(pagePoint), Qt::LeftButton, Qt::LeftButton);
    }
    void move(QPointF pagePoint) const
    {
        sendMouse(view()->quickWindow(), QEvent::MouseMove, at(pagePoint), Qt::NoButton, Qt::LeftButton);
    }
    void release(QPointF pagePoint) const
    {
        sendMouse(view()->quickWindow(), QEvent::MouseButtonRelease, at(pagePoint), Qt::LeftButton, Qt::NoButton);
    }
    void click(QPointF pagePoint) const
    {
        press(pagePoint);
        release(pagePoint);
    }

    void select(const QList<int>& rows)
    {
        page->deselectAllWidgets();
        for (int row : rows)
            page->selectWidgetsForRect(QRectF(page->widgetAt(row)->rect()).adjusted(1, 1, -1, -1), false);
    }

    // Saved and opened again, the touch-panel configurations are the ones in memory
    // (the rest of the project is the file tests' business).
    void compareSavedAndRead() const
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("panel.cfg"));
        ProjectSaver saver;
        QVERIFY2(saver.saveProject(project.get(), path), qPrintable(saver.errorString()));
        ProjectReader reader;
        std::unique_ptr<Project> read(reader.readProject(path));
        QVERIFY(read);
        const auto panels = [](const Project& p) {
            return ProjectSnapshot::take(p).filter(QRegularExpression(QStringLiteral("^tp#")));
        };
        const QStringList expected = panels(*project);
        const QStringList actual = panels(*read);
        ProjectFixture::releaseReferences(*read);
        QVERIFY(!expected.isEmpty());
        QVERIFY2(actual == expected, qPrintable(ProjectSnapshot::firstDifference(expected, actual)));
    }

    // Undoes everything and checks the project is what it was.
    void undoAllAndCompare()
    {
        QUndoStack* stack = UndoStack::getUndoStack();
        while (stack->canUndo())
            stack->undo();
        page->deselectAllWidgets();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }
};

} // namespace tabtest
