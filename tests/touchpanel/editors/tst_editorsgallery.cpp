// Renders the widget dialogs for a person to look at: addwidget_slider.png (the add-widget
// dialog with a slider's looks) and editwidget_timer.png (the edit dialog of the
// fixture's timer).

#include "core/preferences.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "support/projectfixture.h"
#include "support/widgets/galleryskin.h"
#include "touchpanel/editors/touchpaneladdwidget.h"
#include "touchpanel/editors/touchpaneladdwidgetdialog.h"
#include "touchpanel/editors/touchpaneleditwidget.h"
#include "touchpanel/editors/touchpaneleditwidgetdialog.h"
#include "touchpanel/editors/tpitempreviewcontainer.h"
#include "touchpanel/editors/tpitempreviewwidget.h"
#include "touchpanel/model/touchpanelconfiglistmodel.h"
#include "touchpanel/model/touchpanelwidgettypemodel.h"
#include "touchpanel/model/tpconfig.h"
#include "touchpanel/model/tppage.h"
#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "widgets/iconloader.h"

#include <QComboBox>
#include <QQuickItem>
#include <QQuickWidget>
#include <QtTest>

class TestEditorsGallery : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;
    QSharedPointer<TpPage> m_page;

    // A multisampled quick widget grabs black on Mesa.
    static void singleSampled(TpItemPreviewContainer* strip)
    {
        for (TpItemPreviewWidget* preview : strip->itemsPreview()) {
            QSurfaceFormat format = preview->quickPreview()->format();
            format.setSamples(0);
            preview->quickPreview()->setFormat(format);
        }
    }

    static void save(QDialog& dialog, const QString& name)
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (TpItemPreviewWidget* preview : dialog.findChildren<TpItemPreviewWidget*>()) {
            if (preview->isVisible())
                QTRY_VERIFY(preview->quickPreview()->rootObject());
        }
        QTest::qWait(500);
        QVERIFY(dialog.grab().toImage().save(name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(tptest::openGLAvailable(), "no OpenGL context: run the tests under an X server (the test command starts Xvfb)");
        nvtest::applyDefaultSkin();
        IconLoader::getInstance()->loadIcons();
        Preferences::getInstance()->setDeveloper(true);
        TouchpanelQmlTypes::registerTypes();
        m_project = ProjectFixture::build(QStringLiteral("NV515"));
        m_page = ProjectFixture::addTouchpanelWidgets(*m_project);
        ProjectManager::getInstance()->setCurrentProject(m_project.get());
    }

    void cleanupTestCase()
    {
        ProjectManager::getInstance()->setCurrentProject(nullptr);
        m_page.reset();
        m_project.reset();
    }

    void addSlider()
    {
        TpConfig* config = m_project->getTpConfigModel()->configAt(0).data();
        TouchpanelAddWidgetDialog dialog(config);
        singleSampled(dialog.form()->previewContainer());
        dialog.resize(720, 900);
        QCoreApplication::processEvents();
        auto* type = dialog.findChild<QComboBox*>(QStringLiteral("typeComboBox"));
        type->setCurrentIndex(type->findData(int(TpWidget::Slider), TouchpanelWidgetTypeModel::WidgetTypeRole));
        save(dialog, QStringLiteral("addwidget_slider.png"));
    }

    void editTimer()
    {
        TpConfig* config = m_project->getTpConfigModel()->configAt(0).data();
        TouchpanelEditWidgetDialog dialog(config);
        singleSampled(dialog.form()->previewContainer());
        dialog.resize(720, 900);
        dialog.setEditedWidget(m_page->widgets().at(TpWidget::Timer));
        QCoreApplication::processEvents();
        save(dialog, QStringLiteral("editwidget_timer.png"));
    }
};

QTEST_MAIN(TestEditorsGallery)
#include "tst_editorsgallery.moc"
