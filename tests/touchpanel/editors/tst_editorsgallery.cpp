// Renders the widget dialogs for a person to look at: addwidget_slider.png (the add-widget
// dialog with a slider's looks), editwidget_timer.png (the edit dialog of the fixture's
// timer) and lookdialog_<kind>.png (each look edit dialog on a look of the fixture).

#include "core/preferences.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/widgets/galleryskin.h"
#include "touchpanel/editors/touchpaneladdwidget.h"
#include "touchpanel/editors/touchpaneladdwidgetdialog.h"
#include "touchpanel/editors/touchpaneleditwidget.h"
#include "touchpanel/editors/touchpaneleditwidgetdialog.h"
#include "touchpanel/editors/tpitempreviewcontainer.h"
#include "touchpanel/editors/tpclockitemeditdialog.h"
#include "touchpanel/editors/tpcolorpickerdisplayeditdialog.h"
#include "touchpanel/editors/tpcolorpickereditoreditdialog.h"
#include "touchpanel/editors/tpindicatoritemeditdialog.h"
#include "touchpanel/editors/tplogbookfulleditdialog.h"
#include "touchpanel/editors/tplogbookprevieweditdialog.h"
#include "touchpanel/editors/tptimerdisplayeditdialog.h"
#include "touchpanel/editors/tptimereditoreditdialog.h"
#include "touchpanel/editors/tpitemeditquickwidget.h"
#include "touchpanel/editors/tpitempreviewwidget.h"
#include "touchpanel/editors/tpsliderbackgrounditemeditdialog.h"
#include "touchpanel/editors/tpsliderhandleitemeditdialog.h"
#include "touchpanel/editors/tpwidgetitemeditdialog.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/touchpanelwidgettypemodel.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tppage.h"
#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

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
        nvtest::verifyLook(&dialog, name);
        QVERIFY(dialog.grab().toImage().save(name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(tptest::openGLAvailable(), "no OpenGL context: run the tests under an X server (the test command starts Xvfb)");
        QVERIFY(nvtest::applyGallerySkin());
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

    void lookDialogs_data()
    {
        QTest::addColumn<int>("widgetType");
        QTest::addColumn<int>("look");
        QTest::addColumn<QString>("file");
        QTest::newRow("rectangle") << int(TpWidget::Button) << 0 << "lookdialog_rectangle.png";
        QTest::newRow("indicator") << int(TpWidget::Indicator) << 0 << "lookdialog_indicator.png";
        QTest::newRow("slider handle") << int(TpWidget::Slider) << 0 << "lookdialog_sliderhandle.png";
        QTest::newRow("slider track") << int(TpWidget::Slider) << 2 << "lookdialog_slidertrack.png";
        QTest::newRow("clock") << int(TpWidget::Clock) << 0 << "lookdialog_clock.png";
        QTest::newRow("timer display") << int(TpWidget::Timer) << 0 << "lookdialog_timerdisplay.png";
        QTest::newRow("timer edit") << int(TpWidget::Timer) << 1 << "lookdialog_timeredit.png";
        QTest::newRow("colour picker display") << int(TpWidget::ColorPicker) << 0 << "lookdialog_colorpickerdisplay.png";
        QTest::newRow("colour picker edit") << int(TpWidget::ColorPicker) << 1 << "lookdialog_colorpickeredit.png";
        QTest::newRow("log book preview") << int(TpWidget::LogBook) << 0 << "lookdialog_logbookpreview.png";
        QTest::newRow("log book full") << int(TpWidget::LogBook) << 1 << "lookdialog_logbookfull.png";
    }

    void lookDialogs()
    {
        QFETCH(int, widgetType);
        QFETCH(int, look);
        QFETCH(QString, file);
        const QSharedPointer<TpWidget> widget = m_page->widgets().at(widgetType);
        TpWidgetItem* item = widget->widgetItems().at(look);
        std::unique_ptr<TpWidgetItemEditBaseDialog> dialog;
        switch (item->itemType()) {
        case TpWidgetItem::Rectangle:
            dialog.reset(new TpWidgetItemEditDialog(widget->rect().size().toSize()));
            break;
        case TpWidgetItem::SliderHandle:
            dialog.reset(new TpSliderHandleItemEditDialog);
            break;
        case TpWidgetItem::IndicatorBackground:
            dialog.reset(new TpIndicatorItemEditDialog);
            break;
        case TpWidgetItem::SliderBackground:
            dialog.reset(new TpSliderBackgroundItemEditDialog);
            break;
        case TpWidgetItem::ClockBackground:
            dialog.reset(new TpClockItemEditDialog);
            break;
        case TpWidgetItem::TimerDisplay:
            dialog.reset(new TpTimerDisplayEditDialog);
            break;
        case TpWidgetItem::TimerEdit:
            dialog.reset(new TpTimerEditorEditDialog);
            break;
        case TpWidgetItem::ColorPickerDisplay:
            dialog.reset(new TpColorPickerDisplayEditDialog);
            break;
        case TpWidgetItem::ColorPickerEdit:
            dialog.reset(new TpColorPickerEditorEditDialog);
            break;
        case TpWidgetItem::LogBookPreview:
            dialog.reset(new TpLogBookPreviewEditDialog);
            break;
        case TpWidgetItem::LogBookFull:
            dialog.reset(new TpLogBookFullEditDialog);
            break;
        default:
            QFAIL("no dialog for the look");
        }
        QSurfaceFormat format = dialog->quickWidget()->format();
        format.setSamples(0);
        dialog->quickWidget()->setFormat(format);
        dialog->setTargetWidgetWidth(int(widget->rect().width()));
        dialog->setTargetWidgetHeight(int(widget->rect().height()));
        dialog->setOrientation(widget->orientation());
        dialog->setWidgetItem(item);
        dialog->resize(900, 860);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QVERIFY(dialog->quickWidget()->rootObject());
        QTest::qWait(600); // the zoom item's start animation
        nvtest::verifyLook(dialog.get(), file);
        QVERIFY(dialog->grab().toImage().save(file));
    }
};

NV_TEST_MAIN(TestEditorsGallery)
#include "tst_editorsgallery.moc"
