#pragma once

// What the window tests of the configuration tab share: the start-up a run does once, and a
// shown window over a fixture project on the configuration tab.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "library/devicelibrarycategorytableview.h"
#include "library/devicelibrarycategoryview.h"
#include "library/devicelibrarywidget.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "services/metatyperegistry.h"
#include "support/projectfixture.h"
#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "touchpanel/quick/tpbasequickwidget.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"
#include "widgets/skin.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QStringList>
#include <QtTest>

#include <memory>

namespace nvtest {

// The value types and the touch-panel tab's QML types are registered as the program does
// before its window: without the QML types the tab's views stay empty and log that the
// module is missing. Its views draw single-sampled: the software renderer multisamples
// several times slower. `arguments` is the command line the window reads its options from.
inline void prepareWindowRun(const QString& family = QStringLiteral("NV515"),
                             const QStringList& arguments = {QStringLiteral("NvDesigner")})
{
    QVERIFY(CommandLine::getInstance()->parse(arguments));
    MetaTypeRegistry::registerAll();
    IconLoader::getInstance()->loadIcons();
    TouchpanelQmlTypes::registerTypes();
    TpBaseQuickWidget::setSamples(0);
    ProjectManager::getInstance()->setProjectType(family);
}

// The font the program sets for itself while it lives (the tests run on Qt's default).
class ProgramFont
{
public:
    ProgramFont()
        : m_saved(QApplication::font())
    {
        QApplication::setFont(Skin::programFont());
    }
    ~ProgramFont() { QApplication::setFont(m_saved); }
    ProgramFont(const ProgramFont&) = delete;
    ProgramFont& operator=(const ProgramFont&) = delete;

private:
    QFont m_saved;
};

// The one window of a test at a time (two would share the program's singletons). The
// functions and rows that check neither how a window starts nor what a turn leaves behind
// take turns with it (get): building one costs seconds under the sanitizers. Each turn
// gets it hidden and without a project. The others build their own (fresh), used once.
class SharedWindow
{
public:
    Nolvex_Designer& get()
    {
        if (!m_window || !m_shared) {
            m_window.reset();
            m_window = std::make_unique<Nolvex_Designer>();
        }
        m_shared = true;
        return *m_window;
    }

    Nolvex_Designer& fresh()
    {
        m_window.reset();
        m_window = std::make_unique<Nolvex_Designer>();
        m_shared = false;
        return *m_window;
    }

    // Ends a turn: the project goes without the save reminder (its changes are dropped).
    // A window of its own goes as it is.
    void release()
    {
        if (!m_shared)
            m_window.reset();
        if (!m_window)
            return;
        m_window->hide();
        if (m_window->getProject())
            m_window->currentProjectChanged(nullptr);
    }

    void reset() { m_window.reset(); }

private:
    std::unique_ptr<Nolvex_Designer> m_window;
    bool m_shared = false;
};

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

// The File menu's command of that text, as the menu shows it; null when it has none.
inline QAction* fileAction(const Nolvex_Designer& window, const QString& text)
{
    for (QAction* action : window.fileMenu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// What dragging the device library's fixture of that model carries, picked in the "All"
// list as the user picks it first; null when the list has no such fixture.
inline std::unique_ptr<QMimeData> libraryDragData(DeviceLibraryWidget* library, const QString& model)
{
    QListView* list = library->allCategoryView()->listView();
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        if (list->model()->data(index, Qt::ToolTipRole).toString().contains(QStringLiteral("Model: ") + model)) {
            list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
            return std::unique_ptr<QMimeData>(list->model()->mimeData({index}));
        }
    }
    return nullptr;
}

} // namespace nvtest
