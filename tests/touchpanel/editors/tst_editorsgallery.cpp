// Renders the widget dialogs for a person to look at: addwidget_slider.png (the add-widget
// dialog with a slider's looks), editwidget_timer.png (the edit dialog of the fixture's
// timer), lookdialog_<kind>.png (each look edit dialog on a look of the fixture) and
// lookdialog_<kind>_opened.png (the dialog as its widget's Edit opens it on the screen).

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
#include "touchpanel/quick/tpbasequickwidget.h"
#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"
#include "widgets/windowfitter.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

// Runs the touch panel's widget and look dialogs against one project built in initTestCase,
// grabbing some as pictures and checking where others open on the screen. A look is one entry of a
// widget's widgetItems, and newDialogFor turns that entry into the dialog that edits it. lookRows
// feeds both lookDialogs, which sets up each dialog by hand, and lookDialogsOpenOnScreen, which
// also reaches it through the edit button of its preview. Modal dialogs block the click that opens
// them, so work on them runs from a timer inside whileLookDialogOpen. The project and its page are
// shared by the tests and live until cleanupTestCase.
class TestEditorsGallery : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;
    // The page addTouchpanelWidgets returned for m_project. Tests look up its widgets by TpWidget
    // type, and since they all share it, a change made to a look here would show in the tests that
    // run later.
    QSharedPointer<TpPage> m_page;

    // A multisampled quick widget grabs black on Mesa.
    static void singleSampled(TpItemPreviewContainer* strip)
    {
        for (TpItemPreviewWidget* preview : strip->itemsPreview()) {
            // Read, changed and written back, so that nothing but the sample count differs from
            // what the preview asked for. Callers do this before they show the dialog.
            QSurfaceFormat format = preview->quickPreview()->format();
            format.setSamples(0);
            preview->quickPreview()->setFormat(format);
        }
    }

    // QVERIFY returns from this function alone when it fails, so callers make the call their last
    // step. The name is relative, which puts the picture in the working directory, and its suffix
    // picks the image format.
    static void save(QDialog& dialog, const QString& name)
    {
        dialog.show();
        // An exposed window can still have views without a scene, hence the second wait, for the
        // root objects.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (TpItemPreviewWidget* preview : dialog.findChildren<TpItemPreviewWidget*>()) {
            // A hidden preview does not appear in the picture, so its view is not waited for.
            if (preview->isVisible())
                QTRY_VERIFY(preview->quickPreview()->rootObject());
        }
        // A root object means the scene is loaded, not that it is painted; this gives the views
        // time to draw before the grab.
        QTest::qWait(500);
        nvtest::verifyLook(&dialog, name);
        QVERIFY(dialog.grab().toImage().save(name));
    }

    // The look's edit dialog, as the program makes it before it is given a size.
    static TpWidgetItemEditBaseDialog* newDialogFor(TpWidgetItem* item, const TpWidget& widget)
    {
        // The caller owns the dialog, which has no parent. A kind without a case gives nullptr, so
        // callers check the result before using it; a new kind of look needs a case here and a row
        // in lookRows.
        switch (item->itemType()) {
        case TpWidgetItem::Rectangle:
            // The one dialog here that takes the widget's size when it is made. toSize() rounds to
            // whole pixels, so 79.6 x 40.2 becomes 80 x 40.
            return new TpWidgetItemEditDialog(widget.rect().size().toSize());
        case TpWidgetItem::SliderHandle:
            return new TpSliderHandleItemEditDialog;
        case TpWidgetItem::IndicatorBackground:
            return new TpIndicatorItemEditDialog;
        case TpWidgetItem::SliderBackground:
            return new TpSliderBackgroundItemEditDialog;
        case TpWidgetItem::ClockBackground:
            return new TpClockItemEditDialog;
        case TpWidgetItem::TimerDisplay:
            return new TpTimerDisplayEditDialog;
        case TpWidgetItem::TimerEdit:
            return new TpTimerEditorEditDialog;
        case TpWidgetItem::ColorPickerDisplay:
            return new TpColorPickerDisplayEditDialog;
        case TpWidgetItem::ColorPickerEdit:
            return new TpColorPickerEditorEditDialog;
        case TpWidgetItem::LogBookPreview:
            return new TpLogBookPreviewEditDialog;
        case TpWidgetItem::LogBookFull:
            return new TpLogBookFullEditDialog;
        default:
            return nullptr;
        }
    }

    // Clicks the button and runs `inside` on the look dialog it opens, once shown with its
    // view drawn; then closes it with Escape. False when no look dialog opened.
    static bool whileLookDialogOpen(QAbstractButton* button, const std::function<void(TpWidgetItemEditBaseDialog*)>& inside)
    {
        bool opened = false;
        QTimer poll;
        poll.setInterval(20);
        // The modal dialog runs its own event loop inside the click below, and this timer keeps
        // firing there. Ticks that find no modal widget, one of another type or one not yet
        // visible do nothing and leave the work to a later tick.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<TpWidgetItemEditBaseDialog*>(QApplication::activeModalWidget());
            if (opened || !dialog || !dialog->isVisible())
                return;
            // Set before `inside` runs, because `inside` may wait and so process events; a tick
            // arriving then must not enter it a second time.
            opened = true;
            poll.stop();
            inside(dialog);
            // Ends the dialog's event loop, which lets the click below return. A failed QVERIFY in
            // `inside` leaves only that lambda, so the key is still sent and the dialog closes.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // Has to come before the click, which does not return while the dialog is open. The
        // lambda's references to locals stay valid for the same reason: the timer dies with this
        // function.
        poll.start();
        QTest::mouseClick(button, Qt::LeftButton);
        return opened;
    }

    // The dialog's frame lies on its screen and on a 1280 x 800 one, and so do OK and Cancel.
    static void verifyOnScreen(QDialog* dialog, const QString& view)
    {
        // The overlap of the two areas, so the tighter limit counts in each direction. An
        // available area of 1920 x 1040 at the origin is cut to 1280 x 800, while one of 1024 x
        // 768 stays as it is.
        const QRect screen = dialog->screen()->availableGeometry() & QRect(QPoint(), nvtest::smallScreen());
        // Unlike geometry(), this includes the title bar and borders where the window system adds
        // them.
        const QRect frame = dialog->frameGeometry();
        const auto text = [](const QRect& r) {
            return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
        };
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1, %2: the dialog opens %3 on a screen of %4")
                                                        .arg(nvtest::gallerySkin(), view, text(frame), text(screen))));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        for (QAbstractButton* button : buttons->buttons()) {
            // The button's own top left corner mapped to screen coordinates, the same ones the
            // frame is in. The frame being on the screen does not prove this for the buttons:
            // contents laid out larger than the window reach past its edge.
            const QRect onScreen(button->mapToGlobal(QPoint()), button->size());
            QVERIFY2(screen.contains(onScreen), qPrintable(QStringLiteral("%1, %2: %3 lies %4 on a screen of %5")
                                                               .arg(nvtest::gallerySkin(), view, button->text(),
                                                                    text(onScreen), text(screen))));
        }
    }

private slots:
    void initTestCase()
    {
        // Comes first, since a failure in initTestCase keeps Qt Test from running the test
        // functions, and the message then names the cause instead of each dialog failing by
        // itself.
        QVERIFY2(tptest::openGLAvailable(), "no OpenGL context: run the tests under an X server (the test command starts Xvfb)");
        QVERIFY(nvtest::applyGallerySkin());
        IconLoader::getInstance()->loadIcons();
        // The views the dialogs make themselves: a multisampled one grabs black on Mesa.
        TpBaseQuickWidget::setSamples(0);
        Preferences::getInstance()->setDeveloper(true);
        // QML finds C++ types only once they are registered, so this precedes the first dialog
        // that loads a view.
        TouchpanelQmlTypes::registerTypes();
        m_project = ProjectFixture::build(QStringLiteral("NV515"));
        m_page = ProjectFixture::addTouchpanelWidgets(*m_project);
        // The manager gets a plain pointer and m_project stays the owner, which is why
        // cleanupTestCase has to take the pointer back.
        ProjectManager::getInstance()->setCurrentProject(m_project.get());
    }

    void cleanupTestCase()
    {
        // The manager lets go of the project first, then the page reference is dropped, and the
        // project is destroyed last, so nothing set up here is left pointing at a deleted project.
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
        // Finds the entry by the type stored under its role, not by row or label, so the order and
        // the wording of the list do not matter. findData gives -1 for a type that is not listed,
        // and the combo box then has no selection.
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

    void lookDialogs_data() { lookRows(); }

    static void lookRows()
    {
        // One table for both look tests. The second column is a position in widgetItems: the row
        // "timer edit" holds Timer and 1, which the tests read as
        // m_page->widgets().at(Timer)->widgetItems().at(1).
        QTest::addColumn<int>("widgetType");
        QTest::addColumn<int>("look");
        // The rows stream plain literals into this column; QTestData turns a const char* into the
        // QString that QFETCH asks for.
        QTest::addColumn<QString>("file");
        QTest::newRow("rectangle") << int(TpWidget::Button) << 0 << "lookdialog_rectangle.png";
        QTest::newRow("indicator") << int(TpWidget::Indicator) << 0 << "lookdialog_indicator.png";
        QTest::newRow("slider handle") << int(TpWidget::Slider) << 0 << "lookdialog_sliderhandle.png";
        // The track is the slider's entry 2, not 1. If the order of a widget's looks changes,
        // these positions have to follow, or a row shows another look under this name.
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
        std::unique_ptr<TpWidgetItemEditBaseDialog> dialog(newDialogFor(item, *widget));
        QVERIFY2(dialog, "no dialog for the look");
        // singleSampled works on a preview strip, and this dialog is used without one, so its own
        // view gets the same change here, before it is shown.
        QSurfaceFormat format = dialog->quickWidget()->format();
        format.setSamples(0);
        dialog->quickWidget()->setFormat(format);
        // Size and orientation go in before the look, so the dialog already knows the widget's
        // shape when setWidgetItem hands it the look to show.
        dialog->setTargetWidgetWidth(int(widget->rect().width()));
        dialog->setTargetWidgetHeight(int(widget->rect().height()));
        dialog->setOrientation(widget->orientation());
        dialog->setWidgetItem(item);
        dialog->resize(900, 860);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Checked without a retry, so the view must be loaded by the time the window is exposed.
        QVERIFY(dialog->quickWidget()->rootObject());
        QTest::qWait(600); // the zoom item's start animation
        nvtest::verifyLook(dialog.get(), file);
        QVERIFY(dialog->grab().toImage().save(file));
    }

    // Each look opened from its widget's Edit as the user opens it: the first time at the
    // size the dialog gives itself, the next at the size a look dialog was left at before,
    // taller and wider than the screen. Both times it opens on the screen.
    void lookDialogsOpenOnScreen_data() { lookRows(); }

    void lookDialogsOpenOnScreen()
    {
        QFETCH(int, widgetType);
        QFETCH(int, look);
        QFETCH(QString, file);
        // As the window installs it for every dialog.
        WindowFitter fitter;
        // A filter on the application sees the events of every widget, so it is installed before
        // the first dialog is made. The fitter is declared ahead of the dialogs and therefore
        // outlives them, also when a QVERIFY returns early.
        qApp->installEventFilter(&fitter);
        TpConfig* config = m_project->getTpConfigModel()->configAt(0).data();
        TouchpanelEditWidgetDialog editor(config);
        singleSampled(editor.form()->previewContainer());
        editor.setEditedWidget(m_page->widgets().at(widgetType));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // A failure in there returns from verifyOnScreen only: the test is marked as failed but
        // goes on with the remaining openings.
        verifyOnScreen(&editor, QStringLiteral("Edit widget"));
        const QString view = QString::fromLatin1(QTest::currentDataTag());
        {
            // Made directly and given no size or position, so it shows what the dialog picks for
            // itself. The block destroys it before the edit button opens another.
            std::unique_ptr<TpWidgetItemEditBaseDialog> own(newDialogFor(m_page->widgets().at(widgetType)->widgetItems().at(look),
                                                                          *m_page->widgets().at(widgetType)));
            QVERIFY(own);
            own->show();
            // No events are processed between show() and this check, so the dialog must be in its
            // place by the time show() returns.
            verifyOnScreen(own.get(), view + QStringLiteral(", at its own size"));
        }
        // The strip keeps its previews in the order of the widget's looks, so the same position
        // serves for both.
        TpItemPreviewWidget* preview = editor.form()->previewContainer()->itemsPreview().at(look);
        QVERIFY(whileLookDialogOpen(preview->editButton(), [&](TpWidgetItemEditBaseDialog* dialog) {
            verifyOnScreen(dialog, view + QStringLiteral(", first opened"));
            // Left larger than any screen, as on a larger screen before.
            dialog->setGeometry(QRect(-40, 20, 2000, 1400));
        }));
        // The first opening was closed at 2000 x 1400 from (-40, 20). Taken over unchanged, that
        // would reach x = 1960 and y = 1420, far past a screen of 1280 x 800, and verifyOnScreen
        // would fail.
        QVERIFY(whileLookDialogOpen(preview->editButton(), [&](TpWidgetItemEditBaseDialog* dialog) {
            verifyOnScreen(dialog, view + QStringLiteral(", opened again"));
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QTRY_VERIFY(dialog->quickWidget()->rootObject());
            QTest::qWait(600); // the zoom item's start animation
            // replace() works in place, hence the copy. lookdialog_clock.png becomes
            // lookdialog_clock_opened.png, which keeps the picture from lookDialogs.
            QVERIFY(dialog->grab().toImage().save(QString(file).replace(QLatin1String(".png"), QLatin1String("_opened.png"))));
        }));
        qApp->removeEventFilter(&fitter);
    }

    // The add and edit widget dialogs share the geometry one of them was closed at: left
    // larger than any screen, each opens on the screen the next time.
    void widgetDialogsOpenOnScreen()
    {
        WindowFitter fitter;
        qApp->installEventFilter(&fitter);
        TpConfig* config = m_project->getTpConfigModel()->configAt(0).data();
        {
            // Each dialog lives in its own block, so it is closed and destroyed before the next
            // one is made and shown.
            TouchpanelAddWidgetDialog add(config);
            add.show();
            QVERIFY(QTest::qWaitForWindowExposed(&add));
            verifyOnScreen(&add, QStringLiteral("Add widget, first opened"));
            add.setGeometry(QRect(-40, 20, 2000, 1400));
            QTest::keyClick(&add, Qt::Key_Escape);
        }
        {
            TouchpanelEditWidgetDialog edit(config);
            edit.setEditedWidget(m_page->widgets().at(TpWidget::Slider));
            edit.show();
            QVERIFY(QTest::qWaitForWindowExposed(&edit));
            // The first time this dialog is shown here, yet "again" fits: the add dialog before it
            // was closed at the oversized geometry.
            verifyOnScreen(&edit, QStringLiteral("Edit widget, opened again"));
            // Another way of not fitting: the corner (300, 300) is on the screen, but the right
            // edge at 1800 and the bottom at 1300 are not. The add dialog below opens after this
            // one.
            edit.setGeometry(QRect(300, 300, 1500, 1000));
            QTest::keyClick(&edit, Qt::Key_Escape);
        }
        TouchpanelAddWidgetDialog add(config);
        add.show();
        QVERIFY(QTest::qWaitForWindowExposed(&add));
        verifyOnScreen(&add, QStringLiteral("Add widget, opened again"));
        qApp->removeEventFilter(&fitter);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file;
// Qt Test finds the private slots through the meta-object code in it.
NV_TEST_MAIN(TestEditorsGallery)
#include "tst_editorsgallery.moc"
