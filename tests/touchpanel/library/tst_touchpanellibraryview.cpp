/*
 * Drives the touch panel library dock in a shown window and checks tiles, tool bar actions,
 * selection, dragging, pasting and the file dialogs. One dock is built at the start and shared by
 * the tests, along with the library model, the scripted prompts and a project page that lends
 * sample widgets. Mouse events go to the Quick window at the place of a tile found by object name;
 * actions are triggered on the dock, and the outcome is read from the model, the view or the
 * recorded prompts. Entries stay in the model from test to test, so a test that adds some takes
 * them out again.
 */
#include "editing/pointermimedata.h"
#include "model/project.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldriver.h"
#include "touchpanel/editors/touchpaneleditwidgetdialog.h"
#include "touchpanel/library/touchpanellibrarycategorymodel.h"
#include "touchpanel/library/touchpanellibrarymodel.h"
#include "touchpanel/library/touchpanellibrarywidget.h"
#include "touchpanel/library/tpcategoryitemmousearea.h"
#include "touchpanel/library/tplibwidget.h"
#include "touchpanel/library/tpwidgetlibraryquickwidget.h"
#include "touchpanel/library/tpwidgetlibraryview.h"
#include "model/touchpanel/touchpanelclipboard.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "support/testregistry.h"

#include <QAction>
#include <QDataStream>
#include <QDrag>
#include <QMimeData>
#include <QQmlEngine>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// Walks the tree of visual children, depth first and in child order, without testing the root
// itself. A match is searched further too, so nested items of the same name are all found. The
// order lets tests pick a tile by its position in the list.
QList<QQuickItem*> descendantsNamed(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> found;
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        found += descendantsNamed(child, name);
    }
    return found;
}

// Mouse events straight to a scene item, with the buttons held that the test says.
void sendMouse(QQuickWindow* window, QQuickItem* item, QEvent::Type type, const QPointF& local,
               Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The event goes to the window, which looks up the item under the point, so the local position
    // is turned into scene coordinates first. In the event, button is the one that changed and
    // buttons are those still held: a release has the left button and none held, a move has no
    // button and perhaps the left one held.
    const QPointF scene = item->mapToScene(local);
    QMouseEvent event(type, scene, scene, window->mapToGlobal(scene.toPoint()), button, buttons, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and its effects can be checked on the next line.
    QCoreApplication::sendEvent(window, &event);
}

} // namespace

// Qt Test runs the slots in the order they are declared. The test of the built-in library comes
// first because it expects every entry to be protected and the model to be unmodified.
class TestTouchpanelLibraryView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(tptest::openGLAvailable(), "no OpenGL context: run the tests under an X server (the test command starts Xvfb)");
        // The QML types must be known before the dock loads its QML, which uses them.
        TouchpanelQmlTypes::registerTypes();
        m_prompts = ScriptedPrompts::install();
        m_project = ProjectFixture::build(QStringLiteral("NV515"));
        m_page = ProjectFixture::addTouchpanelWidgets(*m_project);
        m_dock = std::make_unique<TouchpanelLibraryWidget>();
        // Multisampling is switched off before the dock is shown, because a surface format has no
        // effect on a window that already exists.
        QSurfaceFormat format = m_dock->libraryView()->format();
        format.setSamples(0);
        m_dock->libraryView()->setFormat(format);
        m_dock->resize(360, 700);
        m_dock->show();
        // Tiles are laid out and mouse events find their targets only once the window is on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_dock.get()));
        QVERIFY(m_dock->libraryView()->libraryItem());
        // A QML error leaves the view partly or wholly empty, so its text is reported here, ahead
        // of the less telling failures it would cause later.
        QVERIFY2(m_dock->libraryView()->errors().isEmpty(),
                 qPrintable(m_dock->libraryView()->errors().value(0).toString()));
    }

    // Destroys the window while the application is still running instead of leaving it to the
    // destructor of the test object.
    void cleanupTestCase()
    {
        m_dock.reset();
    }

    // The built-in library is read once, protected, before the view shows it.
    void embeddedLibraryShown()
    {
        TouchpanelLibraryModel* model = TouchpanelLibraryModel::getInstance();
        QVERIFY(model->category(TpWidget::Button)->rowCount() >= 5);
        for (const auto& entry : model->widgets())
            QVERIFY(!entry->editable());
        QVERIFY(!model->modified());
        // The view creates its tiles while events are processed, so this check is repeated until
        // they appear or the time is up.
        QTRY_VERIFY(!tiles().isEmpty());

        const QList<QAction*> actions = m_dock->toolBar()->actions();
        QCOMPARE(m_dock->toolBar()->objectName(), QStringLiteral("Touch panel library tool bar"));
        QCOMPARE(actions.size(), 9);
        // Collected in tool bar order, so the comparison fixes both which actions are disabled
        // without a selection and how they are arranged.
        QStringList disabled;
        for (QAction* action : actions) {
            if (!action->isEnabled())
                disabled.append(action->text());
        }
        QCOMPARE(disabled, QStringList({"Delete item", "Edit item", "Save item", "Add item to project",
                                        "Add group of items to project"}));
    }

    // A click selects; protected widgets refuse removal and editing; a duplicate is
    // editable and can be removed, which ends the selection.
    void selectDuplicateRemove()
    {
        TpWidgetLibraryView* view = m_dock->libraryView()->libraryItem();
        QQuickItem* first = dragAreas().value(0);
        QVERIFY(first);
        QQuickWindow* window = m_dock->libraryView()->quickWindow();
        sendMouse(window, first, QEvent::MouseButtonPress, QPointF(20, 20), Qt::LeftButton, Qt::LeftButton);
        sendMouse(window, first, QEvent::MouseButtonRelease, QPointF(20, 20), Qt::LeftButton, Qt::NoButton);
        QVERIFY(view->isWidgetSelected());
        // Delete and edit are enabled for a protected widget as well; the refusal comes as a
        // message once they are triggered.
        QVERIFY(m_dock->removeSelectedWidgetAction()->isEnabled());
        QVERIFY(m_dock->editSelectedWidgetAction()->isEnabled());
        const QSharedPointer<TpLibWidget> chosen = m_dock->selectedWidget();
        QVERIFY(chosen && !chosen->editable());
        QCOMPARE(chosen->widget().data(), qobject_cast<TpCategoryItemMouseArea*>(first)->widget());
        // The selected property belongs to the tile, which is the parent of the drag area that
        // received the click.
        QTRY_VERIFY(first->parentItem()->property("selected").toBool());

        TouchpanelLibraryModel* model = TouchpanelLibraryModel::getInstance();
        const int before = model->widgets().size();
        m_prompts->asked.clear();
        // Triggered in this order, delete leaves the first recorded prompt and edit the second,
        // which is how they are told apart below.
        m_dock->removeSelectedWidgetAction()->trigger();
        m_dock->editSelectedWidgetAction()->trigger();
        QCOMPARE(model->widgets().size(), before);
        QCOMPARE(m_prompts->asked.size(), 2);
        QCOMPARE(m_prompts->asked.at(0).title, QStringLiteral("Cannot delete widget"));
        QCOMPARE(m_prompts->asked.at(1).text,
                 QStringLiteral("Cannot edit widget, the widget is protected. Duplicate the widget first."));

        m_dock->duplicateSelectedWidgetAction()->trigger();
        QCOMPARE(model->widgets().size(), before + 1);
        const TpWidget::WidgetType type = chosen->widget()->widgetType();
        QSharedPointer<TpLibWidget> copy;
        // The built-in entries are protected, so the editable one in the category is the
        // duplicate.
        for (const auto& entry : model->category(type)->widgets()) {
            if (entry->editable())
                copy = entry;
        }
        QVERIFY(copy);
        QVERIFY(copy->name().isEmpty());
        // The duplicate has no name and a widget of its own, so editing it leaves the protected
        // original as it was.
        QVERIFY(copy->widget() != chosen->widget());

        view->setSelectedWidget(copy.toWeakRef());
        // An editable one opens the edit dialog on its own widget.
        QSharedPointer<TpWidget> edited;
        // Set up before the action is triggered, because the modal dialog keeps trigger() from
        // returning until it is closed; the reject() inside does that.
        nvtest::whenModalShown([&edited](QWidget* window) {
            auto* dialog = qobject_cast<TouchpanelEditWidgetDialog*>(window);
            QVERIFY(dialog);
            edited = dialog->editedWidget();
            dialog->reject();
        });
        m_dock->editSelectedWidgetAction()->trigger();
        QVERIFY(nvtest::modalHandled());
        // The same object, not an equal one: the dialog works on the widget of the entry itself.
        QCOMPARE(edited, copy->widget());
        // The view is given the selection as a weak reference. The test drops its own strong one,
        // so that nothing here keeps the entry alive after the removal and the selection can end
        // with it.
        copy.clear();
        m_dock->removeSelectedWidgetAction()->trigger();
        QCOMPARE(model->widgets().size(), before);
        QTRY_VERIFY(!view->isWidgetSelected());
        QVERIFY(!m_dock->removeSelectedWidgetAction()->isEnabled());
        QVERIFY(!m_dock->editSelectedWidgetAction()->isEnabled());
    }

    // Three pixels after a left press start nothing, four start one drag; the data hands
    // the tile's widget over inside the process only.
    void dragStartsAfterMoreThanThreePixels()
    {
        QList<QDrag*> drags;
        QByteArray payload;
        QString text;
        TpWidget* handedOver = nullptr;
        TpWidget* shown = nullptr;
        // Takes the place of the real drag, which would run an event loop of its own and wait for
        // a drop. What the checks need is copied out here, while the drag and its data certainly
        // exist; the stored drag pointers are only counted afterwards.
        TpCategoryItemMouseArea::setDragRunner([&](QDrag* drag) {
            // The tile the pointer pressed on starts the drag.
            if (auto* source = qobject_cast<TpCategoryItemMouseArea*>(drag->source()))
                shown = source->widget();
            drags.append(drag);
            payload = drag->mimeData()->data(QStringLiteral("TpWidget"));
            text = drag->mimeData()->text();
            handedOver = static_cast<TpWidget*>(PointerMimeData::pointerFrom(drag->mimeData(), QStringLiteral("TpWidget")));
            return Qt::IgnoreAction;
        });
        auto* area = qobject_cast<TpCategoryItemMouseArea*>(dragAreas().value(1));
        QVERIFY(area);
        QQuickWindow* window = m_dock->libraryView()->quickWindow();
        sendMouse(window, area, QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton);
        // Distance is the sum of both axes. From (10, 10) to (12, 11) that is 2 + 1 = 3, not
        // enough; to (12, 12) it is 2 + 2 = 4, which starts the drag, although the straight line
        // is only about 2.8 long.
        sendMouse(window, area, QEvent::MouseMove, QPointF(12, 11), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(drags.size(), 0);
        sendMouse(window, area, QEvent::MouseMove, QPointF(12, 12), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(drags.size(), 1);
        // Much farther away but within the same press, so no second drag may start.
        sendMouse(window, area, QEvent::MouseMove, QPointF(30, 30), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(drags.size(), 1);
        sendMouse(window, area, QEvent::MouseButtonRelease, QPointF(30, 30), Qt::LeftButton, Qt::NoButton);

        // The data is the address of the widget written as a 64-bit integer through QDataStream.
        // It is read back the same way, since the stream fixes the byte order.
        QCOMPARE(payload.size(), 8);
        QDataStream stream(payload);
        qint64 address = 0;
        stream >> address;
        QVERIFY(shown);
        QCOMPARE(quintptr(address), reinterpret_cast<quintptr>(shown));
        QCOMPARE(handedOver, shown);
        QCOMPARE(text, QStringLiteral("Touchpanel widget"));

        // A move without the left button held, even after a press, starts none.
        sendMouse(window, area, QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton);
        sendMouse(window, area, QEvent::MouseMove, QPointF(40, 40), Qt::NoButton, Qt::NoButton);
        sendMouse(window, area, QEvent::MouseButtonRelease, QPointF(40, 40), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(drags.size(), 1);
        // The runner refers to local variables of this test, so it has to be taken out before they
        // go out of scope.
        TpCategoryItemMouseArea::setDragRunner({});
    }

    void tileScaleAndColumns_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("scale");
        // The width may fill 0.9 * 74 = 66.6 pixels, so a widget 200 wide is scaled by 66.6 / 200
        // = 0.333.
        QTest::newRow("wide widget shrinks") << QSize(200, 50) << 0.9 * 74 / 200;
        // At 60 the width is below 66.6 already, and the scale stays at 1: tiles shrink widgets
        // but do not enlarge them.
        QTest::newRow("small widget keeps its size") << QSize(60, 30) << 1.0;
    }

    void tileScaleAndColumns()
    {
        QFETCH(QSize, size);
        QFETCH(double, scale);
        QSharedPointer<TpWidget> widget(TpWidget::createShared(TpWidget::Timer));
        widget->setWidth(size.width());
        widget->setHeight(size.height());
        TouchpanelLibraryModel::getInstance()->addWidget(widget, true, QStringLiteral("scaled"));
        QQuickItem* tile = nullptr;
        // The tile comes into being some time after the model gains the entry. tileOf returns null
        // until then, and the macro asks again.
        QTRY_VERIFY((tile = tileOf(widget.data())) != nullptr);
        QCOMPARE(tile->property("tileScale").toDouble(), scale);
        // The entry was made inside addWidget, so it is found again by its widget.
        for (const auto& entry : TouchpanelLibraryModel::getInstance()->widgets()) {
            if (entry->widget() == widget)
                TouchpanelLibraryModel::getInstance()->removeWidget(entry);
        }

        QQuickItem* grid = descendantsNamed(m_dock->libraryView()->rootObject(), QStringLiteral("tileGrid")).value(0);
        QVERIFY(grid);
        // The grid fills its page: one column per 105 pixels of its width, at least one.
        const QSize dockSize = m_dock->size();
        for (int dockWidth : { 360, 240, 120 }) {
            m_dock->resize(dockWidth, dockSize.height());
            // The quotient is rounded, not cut off: a grid 160 wide gives 1.52 and so 2 columns,
            // while one 50 wide rounds to 0 and is raised to 1. Repeated, because the layout
            // follows the resize with a delay.
            QTRY_COMPARE(grid->property("columns").toInt(), qMax(1, qRound(grid->width() / 105)));
        }
        // The other tests share this dock, so it gets its old size back.
        m_dock->resize(dockSize);
    }

    // Among these rows only monostable and bistable buttons pass into each other's category, in
    // both directions; other types have to match exactly.
    void pasteFitsTheCategory_data()
    {
        QTest::addColumn<int>("copied");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("same type") << int(TpWidget::Clock) << int(TpWidget::Clock) << true;
        QTest::newRow("bistable into buttons") << int(TpWidget::BistableButton) << int(TpWidget::Button) << true;
        QTest::newRow("button into bistables") << int(TpWidget::Button) << int(TpWidget::BistableButton) << true;
        QTest::newRow("other pair") << int(TpWidget::Slider) << int(TpWidget::Button) << false;
        QTest::newRow("indicator light into buttons") << int(TpWidget::Control) << int(TpWidget::Button) << false;
    }

    void pasteFitsTheCategory()
    {
        QFETCH(int, copied);
        QFETCH(int, category);
        QFETCH(bool, enabled);
        // The clipboard is shared by the whole process and still holds the widget of the row
        // before. Emptied, it must offer nothing for any category.
        TouchpanelClipboard::getInstance()->clear();
        TouchpanelLibraryCategoryModel* target = TouchpanelLibraryModel::getInstance()->category(TpWidget::WidgetType(category));
        QVERIFY(!TpWidgetLibraryView::canPaste(target));

        QSharedPointer<TpLibWidget> source(new TpLibWidget);
        source->setName(QStringLiteral("copied"));
        source->setWidget(widgetOf(TpWidget::WidgetType(copied)));
        TpWidgetLibraryView::copy(source);
        QCOMPARE(TouchpanelClipboard::getInstance()->widgets().size(), 1);
        QCOMPARE(TpWidgetLibraryView::canPaste(target), enabled);

        const int rows = target->rowCount();
        // Called in the refused cases too: paste has to check the fit itself and add nothing, even
        // if a caller has not asked canPaste.
        TpWidgetLibraryView::paste(target);
        QCOMPARE(target->rowCount(), rows + (enabled ? 1 : 0));
        if (!enabled)
            return;
        // The pasted entry is expected at the end of the category.
        const QSharedPointer<TpLibWidget> added = target->widgets().last();
        QCOMPARE(added->name(), QStringLiteral("copied"));
        // The pasted widget takes the type of the category: a bistable button pasted into the
        // buttons comes out as a monostable one.
        QCOMPARE(int(added->widget()->widgetType()), category);
        QVERIFY(added->widget() != source->widget());
        // A converted widget becomes editable; a same-type paste keeps the flag.
        QCOMPARE(added->editable(), copied != category);
        // Leaves the shared model as it was, for the next row and for the tests after it.
        target->removeWidget(added);
    }

    void saveAndReadThroughTheDialogs()
    {
        TouchpanelLibraryModel* model = TouchpanelLibraryModel::getInstance();
        model->addWidget(widgetOf(TpWidget::Indicator), true, QStringLiteral("mine"));
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("saved.wl"));
        // Without a file left from an earlier run, its existence after the save proves that the
        // save wrote it.
        QFile::remove(path);
        // The answer has to be waiting before the action is triggered, because the file question
        // is asked inside trigger().
        m_prompts->fileNames.enqueue(path);
        m_dock->saveLibraryAction()->trigger();
        QVERIFY(QFile::exists(path));

        const int before = model->category(TpWidget::Indicator)->rowCount();
        m_prompts->fileNames.enqueue(path);
        m_dock->readLibraryAction()->trigger();
        // Reading adds to the library and does not replace it or merge equal names: the saved
        // "mine" joins the one still present, which makes the two counted below.
        QCOMPARE(model->category(TpWidget::Indicator)->rowCount(), before + 1);
        int mine = 0;
        for (const auto& entry : model->widgets())
            mine += entry->name() == QStringLiteral("mine") && entry->editable() ? 1 : 0;
        QCOMPARE(mine, 2);

        // A file that is no library is reported and adds nothing.
        QFile bad(QDir::current().absoluteFilePath(QStringLiteral("bad.wl")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(QByteArray(4096, 'z'));
        bad.close();
        m_prompts->asked.clear();
        const int all = model->widgets().size();
        m_prompts->fileNames.enqueue(bad.fileName());
        m_dock->readLibraryAction()->trigger();
        QCOMPARE(model->widgets().size(), all);
        // The file question, then the one report.
        QCOMPARE(m_prompts->asked.size(), 2);
        QCOMPARE(m_prompts->asked.last().title, QStringLiteral("Cannot read library"));
        // Removes both "mine" entries; the built-in ones are protected and stay.
        for (const auto& entry : model->widgets()) {
            if (entry->editable())
                model->removeWidget(entry);
        }
    }

    // Saves a picture of the dock to the working directory for people to look at. It is compared
    // with nothing: the test fails only if no tile shows up, the grab is empty or the file cannot
    // be written.
    void gallery()
    {
        QTRY_VERIFY(!tiles().isEmpty());
        // Gives the scene time to finish drawing, since tiles can exist before their first frame
        // is painted.
        QTest::qWait(200);
        const QImage image = m_dock->grab().toImage();
        QVERIFY(!image.isNull());
        QVERIFY(image.save(QStringLiteral("library.png")));
    }

private:
    QList<QQuickItem*> tiles() const
    {
        return descendantsNamed(m_dock->libraryView()->rootObject(), QStringLiteral("tile"));
    }
    QList<QQuickItem*> dragAreas() const
    {
        return descendantsNamed(m_dock->libraryView()->rootObject(), QStringLiteral("tileDragArea"));
    }
    // Finds a tile through its drag area, which knows the widget, and returns the parent that
    // carries the tile's properties. Null means that no tile shows the widget at the moment.
    QQuickItem* tileOf(TpWidget* widget) const
    {
        for (QQuickItem* area : dragAreas()) {
            if (qobject_cast<TpCategoryItemMouseArea*>(area)->widget() == widget)
                return area->parentItem();
        }
        return nullptr;
    }
    // Returns the page's own widget, so each call for a type yields the same object; null if the
    // page has none.
    QSharedPointer<TpWidget> widgetOf(TpWidget::WidgetType type) const
    {
        for (const QSharedPointer<TpWidget>& widget : m_page->widgets()) {
            if (widget->widgetType() == type)
                return widget;
        }
        return {};
    }

    ScriptedPrompts* m_prompts = nullptr;
    std::unique_ptr<Project> m_project;
    QSharedPointer<TpPage> m_page;
    // Declared last and so destroyed first, ahead of the page and the project, if cleanupTestCase
    // has not reset it before.
    std::unique_ptr<TouchpanelLibraryWidget> m_dock;
};

NV_TEST_MAIN(TestTouchpanelLibraryView)
#include "tst_touchpanellibraryview.moc"
