#pragma once

// Shared by the touch-panel view tests: a QQuickView set up as the program's touch-panel
// views are (the "Touchpanel" module, both image providers, the clock source), with the
// engine's warnings collected, and the check that OpenGL is there at all.

#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "touchpanel/quick/cpputils.h"
#include "touchpanel/quick/touchpanelasynchtextureprovider.h"
#include "touchpanel/quick/touchpanelclocksource.h"
#include "touchpanel/quick/touchpanelimageprovider.h"

#include <QDir>
#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickView>
#include <QTextStream>
#include <QtTest>

#include <memory>

namespace tptest {

// Rendering needs a GL context: the test command runs the tests under a virtual X
// server; without one this fails the test instead of skipping it.
inline bool openGLAvailable()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    return context.create() && context.makeCurrent(&surface);
}

class QuickHarness
{
public:
    QuickHarness()
    {
        TouchpanelQmlTypes::registerTypes();
        m_view = std::make_unique<QQuickView>();
        QQmlEngine* engine = m_view->engine();
        engine->addImageProvider(QStringLiteral("panel_image"), new TouchpanelImageProvider);
        engine->addImageProvider(QStringLiteral("panel_texture"), new TouchpanelAsynchTextureProvider);
        engine->rootContext()->setContextProperty(QStringLiteral("clockSource"), TouchpanelClockSource::getInstance());
        engine->rootContext()->setContextProperty(QStringLiteral("cppUtils"), new CppUtils(m_view.get()));
        QObject::connect(engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                m_warnings.append(warning.toString());
        });
        // A multisampled view grabs black on Mesa; the tests read single samples.
        QSurfaceFormat format = m_view->format();
        format.setSamples(0);
        m_view->setFormat(format);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    }

    QQuickView& view() { return *m_view; }
    QQmlContext* context() { return m_view->rootContext(); }
    QStringList warnings() const { return m_warnings; }

    // Loads QML text (written to the test's folder, so relative imports of qrc views work
    // through absolute URLs) and shows it.
    bool load(const QString& name, const QString& qml, const QSize& size)
    {
        const QString path = QDir::current().absoluteFilePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QTextStream(&file) << qml;
        file.close();
        m_view->resize(size);
        m_view->setSource(QUrl::fromLocalFile(path));
        if (m_view->status() != QQuickView::Ready) {
            for (const QQmlError& error : m_view->errors())
                m_warnings.append(error.toString());
            return false;
        }
        m_view->show();
        return QTest::qWaitForWindowExposed(m_view.get());
    }

    template <class T = QQuickItem>
    T* find(const QString& objectName) const
    {
        QQuickItem* root = m_view->rootObject();
        if (!root)
            return nullptr;
        if (root->objectName() == objectName)
            return qobject_cast<T*>(root);
        return root->findChild<T*>(objectName);
    }

    // True once no image of the scene is still loading (pictures arrive from a pool thread).
    bool imagesReady() const
    {
        return m_view->rootObject() && imagesReady(m_view->rootObject());
    }

    QImage grab()
    {
        // Grabs what is there after five seconds even when a picture is still loading.
        if (!QTest::qWaitFor([this] { return imagesReady(); }, 5000))
            qWarning("pictures still loading");
        return m_view->grabWindow();
    }

private:
    // Through the visual tree: the delegates of repeaters have no QObject parent.
    static bool imagesReady(QQuickItem* item)
    {
        if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
            return false;
        for (QQuickItem* child : item->childItems()) {
            if (!imagesReady(child))
                return false;
        }
        return true;
    }

    std::unique_ptr<QQuickView> m_view;
    QStringList m_warnings;
};

inline bool closeTo(const QColor& actual, const QColor& expected, int tolerance = 2)
{
    return std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

inline QString describe(const QColor& color)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

} // namespace tptest

#define TP_COMPARE_PIXEL(image, x, y, expected)                                                                         \
    QVERIFY2(tptest::closeTo((image).pixelColor((x), (y)), (expected)),                                                 \
             qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")                                             \
                            .arg(x).arg(y).arg(tptest::describe((image).pixelColor((x), (y))), tptest::describe(expected))))
