// Renders the touch-panel tab over the fixture's page for a person to look at:
// touchpaneltab.png (workspace with a selection, page list, library and parameters).

#include "model/project.h"
#include "model/projectmanager.h"
#include "support/projectfixture.h"
#include "support/widgets/galleryskin.h"
#include "touchpanel/model/tpconfig.h"
#include "touchpanel/model/tpconfigfilterproxymodel.h"
#include "touchpanel/model/tppage.h"
#include "touchpanel/library/touchpanellibrarywidget.h"
#include "touchpanel/library/tpwidgetlibraryquickwidget.h"
#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "touchpanel/workspace/touchpaneltab.h"
#include "touchpanel/workspace/tppagelistquickwidget.h"
#include "touchpanel/workspace/tpworkspacequickwidget.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "widgets/iconloader.h"

#include <QQuickItem>
#include <QtTest>

class TestTouchpanelTabGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(tptest::openGLAvailable(), "no OpenGL context: run the tests under an X server (the test command starts Xvfb)");
        nvtest::applyDefaultSkin();
        IconLoader::getInstance()->loadIcons();
        TouchpanelQmlTypes::registerTypes();
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
    }

    void tab()
    {
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        const QSharedPointer<TpPage> page = ProjectFixture::addTouchpanelWidgets(*project);
        TouchpanelTab tab;
        // A multisampled quick widget grabs black on Mesa.
        for (QQuickWidget* view : { static_cast<QQuickWidget*>(tab.workspaceView()), static_cast<QQuickWidget*>(tab.pageListView()),
                                    static_cast<QQuickWidget*>(tab.libraryWidget()->libraryView()) }) {
            QSurfaceFormat format = view->format();
            format.setSamples(0);
            view->setFormat(format);
        }
        tab.resize(1600, 1000);
        tab.setProject(project.get());
        tab.configProxyModel()->currentConfigPtr()->setCurrentPage(page);
        tab.setCurrentConfigIndex(0);
        page->selectWidgetsForRect(QRectF(30, 30, 500, 100), true);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QTRY_VERIFY(tab.workspaceView()->rootObject() && tab.workspaceView()->rootObject()->isVisible());
        QTest::qWait(500);
        const QImage image = tab.grab().toImage();
        QVERIFY(image.save(QStringLiteral("touchpaneltab.png")));
    }
};

QTEST_MAIN(TestTouchpanelTabGallery)
#include "tst_touchpaneltabgallery.moc"
