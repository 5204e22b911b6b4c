// Renders the touch-panel tab over the fixture's page for a person to look at:
// touchpaneltab.png (workspace with a selection, page list, library and parameters), and
// the parameters panel on each skin (parameters-<skin>.png), whose tool icons must stand
// out from their buttons.

#include "model/project.h"
#include "model/projectmanager.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/widgets/galleryskin.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpconfigfilterproxymodel.h"
#include "model/touchpanel/tpcolorpicker.h"
#include "model/touchpanel/tpcolorpickeredititem.h"
#include "model/touchpanel/tplogbook.h"
#include "model/touchpanel/tplogbookfullitem.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tptimer.h"
#include "model/touchpanel/tptimeredititem.h"
#include "touchpanel/library/touchpanellibrarywidget.h"
#include "touchpanel/library/tpwidgetlibraryquickwidget.h"
#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "touchpanel/workspace/touchpaneltab.h"
#include "touchpanel/workspace/tppagelistquickwidget.h"
#include "touchpanel/workspace/tpworkspace.h"
#include "touchpanel/workspace/tpparameterswidget.h"
#include "touchpanel/workspace/tpworkspacequickwidget.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "widgets/iconloader.h"
#include "widgets/nvcombobox.h"
#include "support/testregistry.h"
#include "support/widgets/contrast.h"

#include <QPainter>
#include <QQuickItem>
#include <QToolButton>
#include <QtMath>
#include <QtTest>


// Drives the real tab and the parameters panel as widgets and saves grabs of them, adding the
// checks that need no eye: the look of the whole tab, an editor's loader turning active, the
// contrast of the tool icons. The tests of the tab build their own project, page and tab, pass
// them to showTab() and wait for the QML root before acting on it. initTestCase() has to run
// first, since it registers the QML types and sets the project type. The skin outlives a test, so
// each test applies the one it needs.
class TestTouchpanelTabGallery : public QObject
{
    Q_OBJECT

    static void showTab(TouchpanelTab& tab, Project& project, const QSharedPointer<TpPage>& page)
    {
        // A multisampled quick widget grabs black on Mesa.
        for (QQuickWidget* view : { static_cast<QQuickWidget*>(tab.workspaceView()), static_cast<QQuickWidget*>(tab.pageListView()),
                                    static_cast<QQuickWidget*>(tab.libraryWidget()->libraryView()) }) {
            // The format is set before tab.show(), because the view creates its context from it; a
            // later change would miss the grab.
            QSurfaceFormat format = view->format();
            format.setSamples(0);
            view->setFormat(format);
        }
        tab.resize(1600, 1000);
        tab.setProject(&project);
        // The config is reached through the proxy model, so the project is set first; the page is
        // current before config 0 is selected and the window shows.
        tab.configProxyModel()->currentConfigPtr()->setCurrentPage(page);
        tab.setCurrentConfigIndex(0);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() makes Qt Test skip the other slots, so a machine without
        // OpenGL reports this one message.
        QVERIFY2(tptest::openGLAvailable(), "no OpenGL context: run the tests under an X server (the test command starts Xvfb)");
        QVERIFY(nvtest::applyGallerySkin());
        TouchpanelQmlTypes::registerTypes();
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
    }

    void tab()
    {
        QVERIFY(nvtest::applyGallerySkin());
        // Declared before the tab, the project is destroyed after it, so the pointer given to the
        // tab outlives the tab.
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        const QSharedPointer<TpPage> page = ProjectFixture::addTouchpanelWidgets(*project);
        TouchpanelTab tab;
        showTab(tab, *project, page);
        page->selectWidgetsForRect(QRectF(30, 30, 500, 100), true);
        // rootObject() is null until the QML has loaded; the && keeps isVisible() off a null root
        // while the macro polls.
        QTRY_VERIFY(tab.workspaceView()->rootObject() && tab.workspaceView()->rootObject()->isVisible());
        // The docks' views come a turn at a time after the page: looked at once all are there.
        QTRY_VERIFY(tab.pageListView()->isVisible() && tab.libraryWidget()->isVisible());
        // qWait() runs the event loop, so the views go on rendering during the pause; a plain
        // sleep would freeze them.
        QTest::qWait(500);
        nvtest::verifyLook(&tab, QStringLiteral("touch-panel tab"));
        const QImage image = tab.grab().toImage();
        QVERIFY(image.save(QStringLiteral("touchpaneltab.png")));
    }

    void previewEditors_data()
    {
        // `row` is the widget's index on the page and must agree with the editor named beside it.
        // `function` and `loader` are looked up by name in the QML root, so a rename there has to
        // be made here too.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("loader");
        QTest::newRow("timer") << 7 << "openTimerEditor" << "timerEditorLoader";
        QTest::newRow("colour picker") << 8 << "openColorPickerEditor" << "colorPickerEditorLoader";
        QTest::newRow("log book") << 9 << "openLogBookEditor" << "logBookEditorLoader";
    }

    // The preview-mode editors over the page: touchpaneltab-<editor>.png.
    void previewEditors()
    {
        QFETCH(int, row);
        QFETCH(QString, function);
        QFETCH(QString, loader);
        QVERIFY(nvtest::applyGallerySkin());
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        const QSharedPointer<TpPage> page = ProjectFixture::addTouchpanelWidgets(*project);
        TouchpanelTab tab;
        showTab(tab, *project, page);
        tab.modeCombo()->setCurrentIndex(1);
        // Read once: the wait below polls the visibility of this root and does not fetch another.
        QQuickItem* root = tab.workspaceView()->rootObject();
        QTRY_VERIFY(root && root->isVisible());
        const QSharedPointer<TpWidget> widget = page->widgetAt(row);
        // staticCast() checks nothing at run time, so the type test picks the cast, and whatever
        // is neither timer nor colour picker is taken for a log book. The inner branches are cast
        // to TpWidgetItem* because ?: needs one common type.
        TpWidgetItem* look = widget->widgetType() == TpWidget::Timer ? widget.staticCast<TpTimer>()->editItem()
            : widget->widgetType() == TpWidget::ColorPicker
            ? static_cast<TpWidgetItem*>(widget.staticCast<TpColorPicker>()->editItem())
            : static_cast<TpWidgetItem*>(widget.staticCast<TpLogBook>()->logBookFullItem());
        // invokeMethod() matches name and argument count and returns false otherwise; the timer's
        // function takes a second argument, here 0. Arguments of QML functions travel as QVariant,
        // the look as a plain QObject*.
        if (widget->widgetType() == TpWidget::Timer)
            QVERIFY(QMetaObject::invokeMethod(root, function.toLatin1().constData(), Q_ARG(QVariant, QVariant::fromValue(static_cast<QObject*>(look))),
                                              Q_ARG(QVariant, 0)));
        else
            QVERIFY(QMetaObject::invokeMethod(root, function.toLatin1().constData(), Q_ARG(QVariant, QVariant::fromValue(static_cast<QObject*>(look)))));
        // Checked without a retry: the call above must have activated the loader by the time it
        // returns.
        QQuickItem* editor = root->findChild<QQuickItem*>(loader);
        QVERIFY(editor && editor->property("active").toBool());
        QTest::qWait(500);
        const QImage image = tab.grab().toImage();
        // The row's tag names the picture: "colour picker" becomes
        // touchpaneltab-colour-picker.png.
        QVERIFY(image.save(QStringLiteral("touchpaneltab-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'))));
    }

    void parametersPanelOnEachSkin_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::newRow("dark") << QStringLiteral("default");
        QTest::newRow("light") << QStringLiteral("light");
    }

    // The align and distribute icons are drawn light; on a light skin they vanished into
    // light buttons.
    void parametersPanelOnEachSkin()
    {
        QFETCH(QString, skin);
        QVERIFY(nvtest::applySkin(skin));
        TpParametersWidget panel;
        panel.resize(300, 420);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // These strings are the keys panel.button() looks up; an unknown one fails the check below
        // under its own name.
        const QStringList buttons = { "alignLeft",      "alignHCenter",      "alignRight",     "alignTop",
                                      "alignVCenter",   "alignBottom",       "distributeTop",  "distributeBottom",
                                      "distributeVCenter", "distributeVSpace", "distributeLeft", "distributeRight",
                                      "distributeHCenter", "distributeHSpace" };
        for (const QString& name : buttons) {
            QToolButton* button = panel.button(name);
            QVERIFY2(button && !button->icon().isNull(), qPrintable(name));
            // A ratio of 2.5 would fail with, say, "alignLeft on the light skin: contrast 2.5".
            const double ratio = nvtest::iconContrast(button);
            // Three to one: what a graphic needs to be told apart from its background.
            QVERIFY2(ratio >= 3, qPrintable(QStringLiteral("%1 on the %2 skin: contrast %3").arg(name, skin).arg(ratio)));
        }
        // Reached only when all the buttons pass, so a failing skin writes no new picture.
        QVERIFY(nvtest::rendered(&panel).save(QStringLiteral("parameters-%1.png").arg(skin)));
    }
};

// The class with Q_OBJECT lives in a .cpp, so its moc output has to be included after it.
NV_TEST_MAIN(TestTouchpanelTabGallery)
#include "tst_touchpaneltabgallery.moc"
