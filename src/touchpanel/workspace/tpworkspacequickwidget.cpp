/*
 * Hosts the workspace scene in a widget and hands QML the objects it needs as context properties:
 * the shortcuts, the style and a helper. The constructor creates the shortcuts first, since the
 * property list takes their pointers. Key handling itself is left to whoever listens to the
 * shortcuts; this class only creates and publishes them.
 */
#include "touchpanel/workspace/tpworkspacequickwidget.h"

#include "touchpanel/quick/cpputils.h"
#include "touchpanel/quick/touchpanelimageprovider.h"
#include "touchpanel/workspace/tpworkspace.h"
#include "widgets/nvstyle.h"
#include "widgets/widgetutils.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_1_0>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QShortcut>

#include <algorithm>

TpWorkspaceQuickWidget::TpWorkspaceQuickWidget(QWidget* parent)
    : TpBaseQuickWidget(parent)
{
    setClearColor(WidgetUtils::skinSurface(NvStyle::getInstance()->mainColor(1)));
    // The root item follows the widget's size, not the other way round.
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    // Shortcuts limited to this widget need it to take the focus, which this policy allows by
    // click as well as by Tab.
    setFocusPolicy(Qt::StrongFocus);
    m_copyShortcut = makeShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    m_pasteShortcut = makeShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    m_duplicateShortcut = makeShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    m_deleteShortcut = makeShortcut(QKeySequence(Qt::Key_Delete));
    m_upShortcut = makeShortcut(QKeySequence(Qt::Key_Up));
    m_downShortcut = makeShortcut(QKeySequence(Qt::Key_Down));
    m_leftShortcut = makeShortcut(QKeySequence(Qt::Key_Left));
    m_rightShortcut = makeShortcut(QKeySequence(Qt::Key_Right));
    m_escShortcut = makeShortcut(QKeySequence(Qt::Key_Escape));
    m_editShortcut = makeShortcut(QKeySequence(Qt::Key_F2));
    // QML finds these objects by name at run time, so renaming one here breaks its users without a
    // compile error. The context does not take ownership of them.
    rootContext()->setContextProperties({
        { QStringLiteral("copyShortcut"), QVariant::fromValue<QObject*>(m_copyShortcut) },
        { QStringLiteral("pasteShortcut"), QVariant::fromValue<QObject*>(m_pasteShortcut) },
        { QStringLiteral("duplicateShortcut"), QVariant::fromValue<QObject*>(m_duplicateShortcut) },
        { QStringLiteral("deleteShortcut"), QVariant::fromValue<QObject*>(m_deleteShortcut) },
        { QStringLiteral("upShortcut"), QVariant::fromValue<QObject*>(m_upShortcut) },
        { QStringLiteral("downShortcut"), QVariant::fromValue<QObject*>(m_downShortcut) },
        { QStringLiteral("leftShortcut"), QVariant::fromValue<QObject*>(m_leftShortcut) },
        { QStringLiteral("rightShortcut"), QVariant::fromValue<QObject*>(m_rightShortcut) },
        { QStringLiteral("escShortcut"), QVariant::fromValue<QObject*>(m_escShortcut) },
        { QStringLiteral("editShortcut"), QVariant::fromValue<QObject*>(m_editShortcut) },
        { QStringLiteral("nvStyle"), QVariant::fromValue<QObject*>(NvStyle::getInstance()) },
    });
    rootContext()->setContextProperty(QStringLiteral("cppUtils"), new CppUtils(this));
}

QShortcut* TpWorkspaceQuickWidget::makeShortcut(const QKeySequence& key)
{
    auto* shortcut = new QShortcut(key, this);
    // The default window context would also fire while another widget in the window has the focus,
    // so Delete pressed there would act here.
    shortcut->setContext(Qt::WidgetShortcut);
    return shortcut;
}

void TpWorkspaceQuickWidget::setProject(Project* project)
{
    // The image provider must get the same project, or images would be looked up in the previous
    // one.
    m_project = project;
    m_imageProvider->setProject(project);
}

// Null while no root object is loaded, or when the root is of another type, so callers have to
// check.
TpWorkspace* TpWorkspaceQuickWidget::workspaceItem() const { return qobject_cast<TpWorkspace*>(rootObject()); }

void TpWorkspaceQuickWidget::toggleRenderMode()
{
    const auto* current = std::find(polygonModes.begin(), polygonModes.end(), m_polygonMode);
    // Wraps to the first entry after the last one or an unlisted value: 0x1B02 is followed by
    // 0x1B00.
    const auto* next = current == polygonModes.end() || current + 1 == polygonModes.end() ? polygonModes.begin() : current + 1;
    m_polygonMode = *next;
    quickWindow()->update();
}

void TpWorkspaceQuickWidget::beforeRendering()
{
    QOpenGLContext* context = quickWindow()->openglContext();
    // OpenGL ES has no polygon modes. The call is as old as OpenGL 1.0, and contexts that
    // report version 2.0 refuse the 2.1 function set.
    auto* functions = context ? context->versionFunctions<QOpenGLFunctions_1_0>() : nullptr;
    if (!functions || !functions->initializeOpenGLFunctions())
        return;
    functions->glPolygonMode(GL_FRONT_AND_BACK, m_polygonMode);
}
