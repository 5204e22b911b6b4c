/*
 * Runs the device library panel on three libraries: a default one, the user's own, and a merged
 * copy of both, which the pages show. The slots change the default or user library, never the
 * displayed copy, and then call resetDeviceLibrary() to merge again and rebuild the pages. The
 * pages share a single selection, which the device actions fetch by value through
 * singleSelection(). Placing a device or group goes to the plan's scene, and the files are read
 * and written through DevicesLibraryReader.
 */
#include "library/devicelibrarywidget.h"

#include "core/preferences.h"
#include "core/unreadablefile.h"
#include "core/userprompts.h"
#include "library/addelementsgroupdialog.h"
#include "library/devicelibrarycategoryview.h"
#include "library/fixtureeditdialog.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/deviceslibraryreader.h"
#include "model/project.h"
#include "plan/customgraphicsscene.h"
#include "widgets/emptydialog.h"
#include "widgets/iconloader.h"
#include "widgets/multitoolbox.h"
#include "widgets/nvscrollarea.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

// Builds the tool box, the tool bar and the two fixed pages first and loads the libraries last,
// because resetDeviceLibrary() fills pages that must exist by then.
DeviceLibraryWidget::DeviceLibraryWidget(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setMinimumWidth(120);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("Device library tool bar"));
    m_scrollArea = new NvScrollArea(QSize(380, 16777215), this);
    m_scrollArea->setWidgetResizable(true);
    m_toolBox = new MultiToolBox(m_scrollArea);
    m_scrollArea->setWidget(m_toolBox);
    layout->addWidget(m_scrollArea);
    layout->addWidget(m_toolBar);

    // These two pages live as long as the panel and are only refilled. The category pages are made
    // anew by setDeviceLibrary() and placed in front of them.
    m_noCategoryView = new DeviceLibraryCategoryView(this);
    m_allCategoryView = new DeviceLibraryCategoryView(this);
    m_toolBox->addItem(m_noCategoryView, tr("No category"), QIcon());
    m_toolBox->addItem(m_allCategoryView, tr("All"), QIcon());
    for (DeviceLibraryCategoryView* view : {m_noCategoryView, m_allCategoryView})
        connect(view, &DeviceLibraryCategoryView::selectionChanged, this, &DeviceLibraryWidget::slotSelectionChanged);

    // The texts are only marked for translation here and kept in the source language.
    // retranslateUi() translates them from these literals each time, so a change of language at
    // run time works.
    const struct
    {
        const char* text;
        const char* tip;
        const char* status;
        const char* icon;
        void (DeviceLibraryWidget::*slot)();
        bool separatorAfter;
    } actions[] = {
        {QT_TR_NOOP("Add device"), QT_TR_NOOP("Add device to project"), QT_TR_NOOP("Add device to project"),
         "Icon-24/lib_elem_ins.svg", &DeviceLibraryWidget::slotAddElementActionTriggered, false},
        {QT_TR_NOOP("Add group"), QT_TR_NOOP("Add group of devices to project"),
         QT_TR_NOOP("Add group of devices to project"), "Icon-24/lib_gr_ins.svg",
         &DeviceLibraryWidget::slotAddGroupActionTriggered, true},
        {QT_TR_NOOP("New device"), QT_TR_NOOP("New device"), QT_TR_NOOP("New device in library"),
         "Icon-24/lib_elem_add.svg", &DeviceLibraryWidget::slotNewActionTriggered, false},
        {QT_TR_NOOP("Delete device"), QT_TR_NOOP("Delete device"), QT_TR_NOOP("Delete device"),
         "Icon-24/lib_elem_rem.svg", &DeviceLibraryWidget::slotDeleteActionTriggered, false},
        {QT_TR_NOOP("Edit device"), QT_TR_NOOP("Edit device"), QT_TR_NOOP("Edit device"), "Icon-24/lib_elem_edit.svg",
         &DeviceLibraryWidget::slotEditActionTriggered, false},
        {QT_TR_NOOP("Duplicate device"), QT_TR_NOOP("Duplicate device"), QT_TR_NOOP("Duplicate device"), "tool_dupli",
         &DeviceLibraryWidget::slotDuplicateActionTriggered, true},
        {QT_TR_NOOP("New category"), QT_TR_NOOP("New category"), QT_TR_NOOP("New category"),
         "Icon-24/lib_cat_add.svg", &DeviceLibraryWidget::slotNewCategoryActionTriggered, false},
        {QT_TR_NOOP("Delete category"), QT_TR_NOOP("Delete category"), QT_TR_NOOP("Delete category"),
         "Icon-24/lib_cat_rem.svg", &DeviceLibraryWidget::slotDeleteCategoryActionTriggered, true},
        {QT_TR_NOOP("Save library"), QT_TR_NOOP("Save library to file"), QT_TR_NOOP("Save library to file"),
         "Icon-24/lib_write.svg", nullptr, false},
        {QT_TR_NOOP("Merge library"), QT_TR_NOOP("Merge library"), QT_TR_NOOP("Merge library"),
         "Icon-24/lib_read.svg", &DeviceLibraryWidget::slotMergeActionTriggered, false},
        {QT_TR_NOOP("Merge project library"), QT_TR_NOOP("Merge project library"),
         QT_TR_NOOP("Merge project library"), "Icon-24/lib_import.svg",
         &DeviceLibraryWidget::slotMergeProjectActionTriggered, false},
        {QT_TR_NOOP("Clear library"), QT_TR_NOOP("Clear library"), QT_TR_NOOP("Clear library"),
         "Icon-24/lib_clear.svg", &DeviceLibraryWidget::slotClearLibraryActionTriggered, false},
    };
    // The table's order is the order in the tool bar. The save entry has a null slot because
    // slotSaveActionTriggered() returns a bool and does not fit the table's void pointer type; it
    // is connected by hand.
    for (const auto& spec : actions) {
        auto* action = new QAction(IconLoader::getInstance()->getIcon(QLatin1String(spec.icon)), QString(), this);
        addAction(action);
        m_toolBar->addAction(action);
        if (spec.slot)
            connect(action, &QAction::triggered, this, spec.slot);
        else
            connect(action, &QAction::triggered, this, &DeviceLibraryWidget::slotSaveActionTriggered);
        if (spec.separatorAfter)
            m_toolBar->addSeparator();
        // Keeps pointers to string literals, which stay valid after the local table is gone.
        m_actionTexts.append({action, spec.text, spec.tip, spec.status});
    }
    retranslateUi();
    // The dock shares its side with the Configuration dock, which sizes it on other tabs:
    // never narrower than a tool bar with all its buttons in sight.
    m_toolBar->ensurePolished();
    setMinimumWidth(qMax(minimumWidth(), m_toolBar->sizeHint().width()));

    // Either library may come back null; resetDeviceLibrary() then puts an empty one in its place.
    DevicesLibraryReader reader;
    m_defaultLibrary = reader.readDeviceLibrary(QStringLiteral(":/assets/devicelibrary.dl"));
    const QString userPath = Preferences::getInstance()->getUserDeviceLibraryPath();
    DevicesLibraryReader userReader;
    m_userLibrary = userReader.readDeviceLibrary(userPath);
    // A file that is there but is no readable library must survive the close.
    m_userLibraryUnreadable = QFileInfo::exists(userPath) && !userReader.errorString().isEmpty();
    resetDeviceLibrary();
}

DeviceLibraryWidget::~DeviceLibraryWidget()
{
    // The displayed library is a copy of its own, so none of the three is deleted twice. Project
    // and scene are only borrowed and stay untouched.
    delete m_deviceLibrary;
    delete m_userLibrary;
    delete m_defaultLibrary;
}

void DeviceLibraryWidget::setProject(Project* project)
{
    m_project = project;
}

void DeviceLibraryWidget::setProjectScene(CustomGraphicsScene* scene)
{
    // While no scene is set, the two placing actions return without doing anything.
    m_projectScene = scene;
}

void DeviceLibraryWidget::retranslateUi()
{
    for (const ActionText& text : qAsConst(m_actionTexts)) {
        text.action->setText(tr(text.text));
        text.action->setToolTip(tr(text.tip));
        text.action->setStatusTip(tr(text.status));
    }
}

void DeviceLibraryWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void DeviceLibraryWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Catches up on a height distribution that was put off while the panel was hidden.
    recalculateSize();
}

// Libraries and pages

void DeviceLibraryWidget::resetDeviceLibrary()
{
    // Last step of each action that changes a library. It replaces the displayed library and the
    // category pages, so a caller must not keep pointers to either across this call.
    if (!m_defaultLibrary)
        m_defaultLibrary = new DeviceLibrary;
    if (!m_userLibrary)
        m_userLibrary = new DeviceLibrary;
    // The pages hold copies: the displayed library may go at once.
    delete m_deviceLibrary;
    // Cleared so that setDeviceLibrary() below does not delete the same object again.
    m_deviceLibrary = nullptr;
    // Both flags are set before the copy and the merge, so the displayed library is built from
    // their current state. The preference is read again each time.
    m_defaultLibrary->setEditable(Preferences::getInstance()->isLibraryEditable());
    m_userLibrary->setEditable(true);
    // Starts from the default library and merges the user's into it; both sources stay separate
    // and can be edited and saved on their own.
    auto* library = new DeviceLibrary(*m_defaultLibrary);
    library->mergeWithNoAsk(*m_userLibrary);
    setDeviceLibrary(library);
}

// Takes ownership of the library and rebuilds the category pages from it. Null empties the two
// fixed pages and leaves no category page.
void DeviceLibraryWidget::setDeviceLibrary(DeviceLibrary* library)
{
    // Read before the old pages go, since the state of a page is lost with it. It is matched again
    // by name further down.
    const QList<QPair<QString, bool>> states = categoryStates();
    const bool noCategoryExpanded = m_toolBox->isExpanded(m_noCategoryView);
    // Without category pages, as on the first fill, the page of all devices is opened so that the
    // panel does not start out closed.
    const bool allExpanded = m_toolBox->isExpanded(m_allCategoryView) || m_categoryViews.isEmpty();
    // Passing the library already shown only refills the pages; deleting it here would leave them
    // nothing to read.
    if (library != m_deviceLibrary) {
        delete m_deviceLibrary;
        m_deviceLibrary = library;
    }

    for (DeviceLibraryCategoryView* view : qAsConst(m_categoryViews)) {
        m_toolBox->removeItem(view);
        // Taken out of the tool box at once but deleted by the event loop, so a page is not
        // destroyed in the middle of a call that is still running on it.
        view->deleteLater();
    }
    m_categoryViews.clear();
    m_noCategoryView->setDeviceLibrary(nullptr, Category::NoCategory());
    m_allCategoryView->setDeviceLibrary(nullptr, Category::AllCategory());

    if (library) {
        for (int i = 0; i < library->getCategoriesCount(); ++i) {
            const Category category = library->getCategoryAt(i);
            auto* view = new DeviceLibraryCategoryView(this);
            view->setDeviceLibrary(library, category);
            view->adjustMinimumHeightToContents();
            m_categoryViews.append(view);
            // The old category pages are gone, so index i counts from the top and the two fixed
            // pages slide down behind the new ones.
            m_toolBox->insertItem(i, view, category.getName(), QIcon());
            connect(view, &DeviceLibraryCategoryView::selectionChanged, this,
                    &DeviceLibraryWidget::slotSelectionChanged);
            // Only a category that was open under the same name opens again. A renamed or new one
            // has no matching entry and is not expanded here.
            if (states.contains(qMakePair(category.getName(), true)))
                m_toolBox->expandItem(view);
        }
        m_noCategoryView->setDeviceLibrary(library, Category::NoCategory());
        m_allCategoryView->setDeviceLibrary(library, Category::AllCategory());
        m_noCategoryView->adjustMinimumHeightToContents();
        m_allCategoryView->adjustMinimumHeightToContents();
        if (noCategoryExpanded)
            m_toolBox->expandItem(m_noCategoryView);
        if (allExpanded)
            m_toolBox->expandItem(m_allCategoryView);
        m_toolBox->setChildrenCollapsible(false);
    }
    // Set before the call: if the panel is hidden, recalculateSize() leaves the flag standing for
    // showEvent().
    m_sizeDirty = true;
    recalculateSize();
}

void DeviceLibraryWidget::recalculateSize()
{
    // A hidden panel keeps the flag, so the work is postponed and not lost; a visible one does it
    // once per change.
    if (!isVisible() || !m_sizeDirty)
        return;
    m_sizeDirty = false;
    // The pages ask for the room their pictures take; the tool box shares its height out
    // by that, now and whenever it is resized (after another tab, too).
    m_toolBox->distributeHeights();
}

QList<DeviceLibraryCategoryView*> DeviceLibraryWidget::allViews() const
{
    // Category pages first, then the two fixed ones. Selection code has to go through this list,
    // because m_categoryViews alone misses the fixed pages.
    return m_categoryViews + QList<DeviceLibraryCategoryView*>{m_noCategoryView, m_allCategoryView};
}

QList<Fixture> DeviceLibraryWidget::selectedFixtures() const
{
    QList<Fixture> fixtures;
    for (const DeviceLibraryCategoryView* view : allViews())
        fixtures += view->selectedFixtures();
    return fixtures;
}

bool DeviceLibraryWidget::singleSelection(Fixture* fixture) const
{
    // Succeeds for exactly one selected device. With none or several the caller's fixture is left
    // as it was.
    const QList<Fixture> selected = selectedFixtures();
    if (selected.size() != 1)
        return false;
    *fixture = selected.first();
    fixture->setParent(nullptr);
    return true;
}

QList<QString> DeviceLibraryWidget::categoryNames() const
{
    // Only real categories; the two fixed pages are left out.
    QList<QString> names;
    for (const DeviceLibraryCategoryView* view : m_categoryViews)
        names.append(view->getCategoryName());
    return names;
}

QList<QPair<QString, bool>> DeviceLibraryWidget::categoryStates() const
{
    // Pairs of name and expanded, in page order, in the form setDeviceLibrary() searches.
    QList<QPair<QString, bool>> states;
    for (DeviceLibraryCategoryView* view : m_categoryViews)
        states.append({view->getCategoryName(), m_toolBox->isExpanded(view)});
    return states;
}

void DeviceLibraryWidget::slotSelectionChanged()
{
    // One selection across the pages: the page that changed keeps it.
    QObject* source = sender();
    // The same device can stand on its category page and on the page of all devices, so a
    // selection left on another page would count twice in selectedFixtures(). clearSelection()
    // sends no signal, which keeps this slot from being called again by its own work.
    for (DeviceLibraryCategoryView* view : allViews()) {
        if (view != source)
            view->clearSelection();
    }
}

// Placing

QPixmap DeviceLibraryWidget::placementPixmap(const QPixmap& picture)
{
    QPixmap cursor(picture.size());
    cursor.fill(Qt::transparent);
    QPainter painter(&cursor);
    painter.setOpacity(0.5);
    painter.drawPixmap(0, 0, picture);
    painter.setOpacity(1.0);
    painter.setPen(Qt::black);
    // The cross spans the middle half of the picture: for 64 by 64 it runs from 16 to 48 in both
    // directions and meets at 32, 32.
    const int w = picture.width();
    const int h = picture.height();
    painter.drawLine(w / 4, h / 2, int(0.75 * w), h / 2);
    painter.drawLine(w / 2, h / 4, w / 2, int(0.75 * h));
    return cursor;
}

void DeviceLibraryWidget::setFixtureCursor(const Fixture& fixture)
{
    // The hot spot of -1, -1 means the centre of the pixmap, where the cross is. Override cursors
    // are stacked, so each call needs its own restoreOverrideCursor().
    QGuiApplication::setOverrideCursor(QCursor(placementPixmap(fixture.getImage()), -1, -1));
}

void DeviceLibraryWidget::slotAddElementActionTriggered()
{
    Fixture fixture;
    if (!singleSelection(&fixture) || !m_projectScene)
        return;
    // Changed only once device and scene are certain, so an action that returns early leaves the
    // cursor alone.
    setFixtureCursor(fixture);
    m_projectScene->addElement(fixture);
}

void DeviceLibraryWidget::slotAddGroupActionTriggered()
{
    Fixture fixture;
    if (!singleSelection(&fixture) || !m_projectScene)
        return;
    AddElementsGroupDialog dialog;
    dialog.setFixture(fixture);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Comes after the dialog, so that cancelling it keeps the normal cursor. The group is newly
    // made by the dialog and handed straight to the scene; no pointer to it is kept here.
    setFixtureCursor(fixture);
    m_projectScene->addElementsGroup(dialog.getElementsGroup());
}

// Devices

void DeviceLibraryWidget::slotNewActionTriggered()
{
    FixtureEditDialog dialog(this);
    dialog.setCategories(m_deviceLibrary ? m_deviceLibrary->getCategoriesNames() : QList<QString>());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Copied because the dialog is local, and taken off any parent. One time stamp serves for both
    // dates, so a new device starts with equal ones.
    Fixture fixture(*dialog.getFixture());
    fixture.setParent(nullptr);
    const QDateTime now = QDateTime::currentDateTime();
    fixture.setCreationDate(now);
    fixture.setModificationDate(now);
    // New devices go to the default library while the preference makes it editable, otherwise to
    // the user's.
    DeviceLibrary* target = Preferences::getInstance()->isLibraryEditable() ? m_defaultLibrary : m_userLibrary;
    target->addFixture(fixture);
    resetDeviceLibrary();
}

void DeviceLibraryWidget::slotEditActionTriggered()
{
    Fixture fixture;
    if (!singleSelection(&fixture))
        return;
    // Checked before the dialog opens, so no one fills in changes to a protected device that could
    // not be kept.
    if (!fixture.isEditable()) {
        UserPrompts::instance()->warning(this, tr("Cannot edit device"),
                                         tr("Cannot edit device, device is protected. Duplicate device first."));
        return;
    }
    FixtureEditDialog dialog(this);
    dialog.setCategories(m_deviceLibrary ? m_deviceLibrary->getCategoriesNames() : QList<QString>());
    dialog.setFixture(fixture);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The device is looked up as it was before the edit, first in the user's library. The default
    // library is tried only when that fails and the preference allows changing it.
    DeviceLibrary* library = m_userLibrary;
    int index = library->getFixtureIndex(fixture);
    if (index < 0 && Preferences::getInstance()->isLibraryEditable()) {
        library = m_defaultLibrary;
        index = library->getFixtureIndex(fixture);
    }
    if (index >= 0) {
        Fixture edited(*dialog.getFixture());
        edited.setParent(nullptr);
        edited.setModificationDate(QDateTime::currentDateTime());
        // Inserting first and then removing the one behind keeps the device's place: with index 3
        // the edited device becomes 3, the old one moves to 4 and is removed. If neither library
        // holds the device, this is skipped and the edit is dropped.
        library->insertFixture(index, edited);
        library->removeFixtureAt(index + 1);
    }
    resetDeviceLibrary();
}

void DeviceLibraryWidget::slotDeleteActionTriggered()
{
    Fixture fixture;
    if (!singleSelection(&fixture))
        return;
    UserPrompts* prompts = UserPrompts::instance();
    if (!fixture.isEditable()) {
        prompts->warning(this, tr("Cannot delete device"), tr("Cannot delete device, device is protected."));
        return;
    }
    // Cancel is the preset button, and any answer but Ok leaves the device in place.
    if (prompts->question(this, tr("Confirm delete"), tr("Do you want to delete device?"),
                          UserPrompts::Ok | UserPrompts::Cancel, UserPrompts::Cancel)
        != UserPrompts::Ok)
        return;
    // Removed from both libraries when the default one is editable. A device left in one of them
    // would return with the merge.
    m_userLibrary->removeFixture(fixture);
    if (Preferences::getInstance()->isLibraryEditable())
        m_defaultLibrary->removeFixture(fixture);
    resetDeviceLibrary();
}

void DeviceLibraryWidget::slotDuplicateActionTriggered()
{
    Fixture fixture;
    if (!singleSelection(&fixture))
        return;
    DeviceLibrary* target = Preferences::getInstance()->isLibraryEditable() ? m_defaultLibrary : m_userLibrary;
    // Looked up before the model name changes, while the fixture still matches its source. A
    // source that is not in the target library gives a negative index.
    const int index = target->getFixtureIndex(fixture);
    fixture.setModel(fixture.getModel() + tr(" - copy"));
    // Makes the copy of a protected device editable, which is the way to change such a device.
    fixture.setEditable(true);
    // Before its source when the source is there, else at the end.
    if (index < 0)
        target->addFixture(fixture);
    else
        target->insertFixture(index, fixture);
    resetDeviceLibrary();
}

// Categories

void DeviceLibraryWidget::slotNewCategoryActionTriggered()
{
    bool ok = false;
    const QString name = UserPrompts::instance()->getText(this, tr("New category"), tr("Category name:"),
                                                          tr("New category"), &ok);
    // Cancelling and an empty name both end here without a category.
    if (!ok || name.isEmpty())
        return;
    Category category;
    category.setName(name);
    category.setEditable(true);
    // New categories go to the user's library whatever the preference says, unlike new devices.
    m_userLibrary->addCategory(category);
    resetDeviceLibrary();
}

void DeviceLibraryWidget::slotDeleteCategoryActionTriggered()
{
    // Built by hand around a plain content widget. The object names let the controls be found from
    // outside, as they are local variables here.
    EmptyDialog dialog(this);
    dialog.setWindowTitle(tr("Delete category"));
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    auto* category = new QComboBox(content);
    category->setObjectName(QStringLiteral("categoryCombo"));
    auto* removeDevices = new QCheckBox(tr("Also remove devices"), content);
    removeDevices->setObjectName(QStringLiteral("removeDevicesCheckBox"));
    auto* moveDevices = new QCheckBox(tr("Move devices to category:"), content);
    moveDevices->setObjectName(QStringLiteral("moveDevicesCheckBox"));
    auto* target = new QComboBox(content);
    target->setObjectName(QStringLiteral("targetCategoryCombo"));
    target->setEnabled(false);
    grid->addWidget(new QLabel(tr("Category:"), content), 0, 0);
    grid->addWidget(category, 0, 1);
    grid->addWidget(removeDevices, 1, 1);
    grid->addWidget(moveDevices, 2, 1);
    grid->addWidget(target, 3, 1);
    // Only categories of the user's library are offered, so those that exist in the default
    // library alone cannot be chosen.
    for (int i = 0; i < m_userLibrary->getCategoriesCount(); ++i) {
        const Category entry = m_userLibrary->getCategoryAt(i);
        for (QComboBox* box : {category, target}) {
            box->addItem(entry.getName());
            // The item just added is the last one, so its index is count() - 1.
            box->setItemData(box->count() - 1, entry.getDescription().get(QStringLiteral("en")), Qt::ToolTipRole);
        }
    }
    // Removing the devices rules out moving them, and the target matters only for a move. Both
    // boxes start unticked, which fits the target being disabled above.
    const auto enable = [removeDevices, moveDevices, target] {
        moveDevices->setEnabled(!removeDevices->isChecked());
        target->setEnabled(!removeDevices->isChecked() && moveDevices->isChecked());
    };
    connect(removeDevices, &QCheckBox::toggled, &dialog, enable);
    connect(moveDevices, &QCheckBox::toggled, &dialog, enable);
    dialog.setWidget(content);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_userLibrary->removeCategory(category->currentText(), removeDevices->isChecked(), moveDevices->isChecked(),
                                  target->currentText());
    resetDeviceLibrary();
}

// Files

bool DeviceLibraryWidget::saveLibraryAs(const DeviceLibrary* library)
{
    // Returns true only when the file has been written. A cancelled file dialog counts as a
    // failure, on which slotClearLibraryActionTriggered() relies.
    QString path = UserPrompts::instance()->getSaveFileName(this, tr("Save device library"), QString(),
                                                            tr("Device library files (*.dl)"));
    if (path.isEmpty())
        return false;
    // Adds the ending only when there is none: "stage" becomes "stage.dl", while "stage.old" stays
    // as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".dl");
    DevicesLibraryReader writer;
    if (!writer.saveDeviceLibrary(library, path)) {
        UserPrompts::instance()->critical(this, tr("Save device library"), writer.errorString());
        return false;
    }
    // Remembered only after a successful write, so a failed one leaves the preference unchanged.
    Preferences::getInstance()->setUserDeviceLibrary(path);
    return true;
}

bool DeviceLibraryWidget::slotSaveActionTriggered()
{
    // The result tells the clear action whether the devices really reached a file.
    return saveLibraryAs(m_userLibrary);
}

void DeviceLibraryWidget::saveDefaultLibraryAs()
{
    saveLibraryAs(m_defaultLibrary);
}

// Saves without a file dialog to the path from the preferences. False means that the devices were
// not written, and the user has been told why.
bool DeviceLibraryWidget::saveUserDeviceLibrary()
{
    const QString path = Preferences::getInstance()->getUserDeviceLibraryPath();
    UserPrompts* prompts = UserPrompts::instance();
    // A library that could not be read at start is moved out of the way before anything is written
    // to its path. If the file has disappeared since, there is nothing to keep and saving goes on.
    if (m_userLibraryUnreadable && QFileInfo::exists(path)) {
        const QString kept = UnreadableFile::keepAside(path);
        // Without a kept copy nothing is written, so the unreadable file stays where it is.
        if (kept.isEmpty()) {
            prompts->critical(this, tr("Device library"),
                              tr("The device library %1 could not be read and could not be kept aside; "
                                 "the devices of this session were not saved.")
                                  .arg(path));
            return false;
        }
        // Cleared so that the next save does not put aside the library written below.
        m_userLibraryUnreadable = false;
        prompts->warning(this, tr("Device library"),
                         tr("The device library %1 could not be read. It was kept as %2, and the devices of this "
                            "session were saved in a new library.")
                             .arg(path, kept));
    }
    DevicesLibraryReader writer;
    if (!writer.saveDeviceLibrary(m_userLibrary, path)) {
        prompts->critical(this, tr("Device library"), writer.errorString());
        return false;
    }
    return true;
}

void DeviceLibraryWidget::slotMergeActionTriggered()
{
    const QString path = UserPrompts::instance()->getOpenFileName(this, tr("Open device library"), QString(),
                                                                  tr("Device library files (*.dl)"));
    if (path.isEmpty())
        return;
    // Read into a local library first, so a file that fails to load leaves the user's library
    // unchanged.
    DeviceLibrary merged;
    DevicesLibraryReader reader;
    reader.readDeviceLibrary(path, &merged);
    // The reader's error text is the test for failure here; the return value is not used.
    if (!reader.errorString().isEmpty()) {
        UserPrompts::instance()->critical(this, tr("Open device library"), reader.errorString());
        return;
    }
    m_userLibrary->mergeWith(merged, this);
    resetDeviceLibrary();
}

void DeviceLibraryWidget::slotMergeProjectActionTriggered()
{
    // Both may be missing: no project is set, or the project has no library of its own.
    if (!m_project || !m_project->getProjectDeviceLibrary())
        return;
    // The project's library is only read from; the user's library takes in its devices.
    m_userLibrary->mergeWith(*m_project->getProjectDeviceLibrary(), this);
    resetDeviceLibrary();
}

void DeviceLibraryWidget::slotClearLibraryActionTriggered()
{
    // Offers to save first, with Yes as the preset button. Yes clears after a successful save, No
    // clears at once, and Cancel keeps everything.
    const UserPrompts::Button answer = UserPrompts::instance()->warning(
        this, tr("Save changes"), tr("All devices will be lost. Save to file?"),
        UserPrompts::Yes | UserPrompts::No | UserPrompts::Cancel, UserPrompts::Yes);
    if (answer == UserPrompts::Cancel)
        return;
    // Emptied only after a save that really wrote the file.
    if (answer == UserPrompts::Yes && !slotSaveActionTriggered())
        return;
    // Any answer other than a plain Yes or No must not empty the library.
    if (answer != UserPrompts::Yes && answer != UserPrompts::No)
        return;
    // Only the user's library is emptied, and devices of the default one show up again after the
    // reset. The displayed library is a separate copy, so it holds nothing of the deleted one.
    delete m_userLibrary;
    m_userLibrary = new DeviceLibrary;
    resetDeviceLibrary();
}
