/*
 * Builds the addressing tab and links its two views, the slot grid and the read-only plan, so that
 * a selection made in one reaches the other and is also reported through the tab's own signals.
 * The addressing actions do not touch addresses themselves: they push an undo command, and so need
 * both a project and an undo stack. setProject hands the project to the child widgets and then
 * picks the first line, which decides the universe the grid shows. The exports ask for a file
 * name, write through addressingexport and warn when that fails.
 */
#include "addressing/addresstab.h"

#include "addressing/addressingexport.h"
#include "addressing/dmxaddresslistmodel.h"
#include "addressing/dmxaddresslistview.h"
#include "addressing/driverslinescombobox.h"
#include "core/preferences.h"
#include "core/userprompts.h"
#include "editing/addressingcommands.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectwidget.h"
#include "widgets/iconloader.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

// The actions are created without texts. retranslateUi fills them in and uses every one of them,
// so it must run after the last action has been created.
AddressTab::AddressTab(QWidget* parent)
    : QFrame(parent)
{
    IconLoader* icons = IconLoader::getInstance();
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("Addressing tab tool bar"));
    m_linesComboBox = new DriversLinesComboBox(this);
    m_linesComboBox->setMinimumWidth(150);
    // A widget inside a QToolBar is shown and hidden through the action that wraps it, not through
    // the widget, so that action is kept for setProject.
    m_linesComboBoxAction = m_toolBar->addWidget(m_linesComboBox);
    connect(m_linesComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &AddressTab::slotLineSelectChange);

    m_addressNotAddressedAction = new QAction(icons->getIcon(QStringLiteral("tool_addr_na")), QString(), this);
    m_addressAllAction = new QAction(icons->getIcon(QStringLiteral("tool_addr_all")), QString(), this);
    m_toolBar->addAction(m_addressNotAddressedAction);
    m_toolBar->addAction(m_addressAllAction);
    connect(m_addressAllAction, &QAction::triggered, this, &AddressTab::slotReddressAll);
    connect(m_addressNotAddressedAction, &QAction::triggered, this, &AddressTab::slotAddressNotAddressed);

    m_splitAction = new QAction(icons->getIcon(QStringLiteral("tool_addr_split")), QString(), this);
    m_mergeAction = new QAction(icons->getIcon(QStringLiteral("tool_addr_merge")), QString(), this);
    m_toolBar->addAction(m_splitAction);
    m_toolBar->addAction(m_mergeAction);
    connect(m_splitAction, &QAction::triggered, this, &AddressTab::slotSplitChannels);
    connect(m_mergeAction, &QAction::triggered, this, &AddressTab::slotConnectChannels);

    m_showVisualProjectAction = new QAction(icons->getIcon(QStringLiteral("tool_show_bckg")), QString(), this);
    m_showVisualProjectAction->setCheckable(true);
    m_toolBar->addAction(m_showVisualProjectAction);

    m_exportProjectAction = new QAction(icons->getIcon(QStringLiteral("tool_export_bckg")), QString(), this);
    connect(m_exportProjectAction, &QAction::triggered, this, &AddressTab::slotExportToImage);

    // Created without a parent, as the plan is below: the splitter becomes the parent of both when
    // they are added to it, and deletes them with the tab.
    m_listView = new DmxAddressListView(nullptr);
    m_listModel = new DmxAddressListModel(this);
    m_listView->setModel(m_listModel);
    connect(m_listModel, &DmxAddressListModel::dmxUniverseChanged, m_listView, &DmxAddressListView::universeChanged);

    m_projectWidget = new GraphicProjectWidget(nullptr);
    m_projectWidget->setObjectName(QStringLiteral("Address tab project widget"));
    m_projectWidget->setReadOnly(true);
    // Matches m_showVisualProjectAction, which starts unchecked and drives the plan's visibility
    // through its toggled signal.
    m_projectWidget->hide();

    m_showAddressesAction = new QAction(icons->getIcon(QStringLiteral("tool_show_addr")), QString(), this);
    m_showAddressesAction->setCheckable(true);
    // Checked before the connection exists, so this first change does not reach the scene. The
    // direct setShowAddressed(true) below brings the scene into the same state.
    m_showAddressesAction->setChecked(true);
    connect(m_showAddressesAction, &QAction::toggled, m_projectWidget->getScene(),
            &CustomGraphicsScene::setShowAddressed);
    m_projectWidget->getToolBar()->addAction(m_showAddressesAction);
    m_projectWidget->getScene()->setShowAddressed(true);
    m_projectWidget->getToolBar()->addAction(m_exportProjectAction);

    m_exportDocumentationAction =
        new QAction(icons->getIcon(QStringLiteral("Icon-24/lib_write.svg")), QString(), this);
    m_projectWidget->getToolBar()->addAction(m_exportDocumentationAction);
    connect(m_exportDocumentationAction, &QAction::triggered, this, &AddressTab::exportDocumentation);

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->addWidget(m_listView);
    m_splitter->addWidget(m_projectWidget);
    // The values act as proportions: two equal numbers share the available height evenly once the
    // plan is shown.
    m_splitter->setSizes({1000, 1000});
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_toolBar);
    m_layout->addWidget(m_splitter);

    // The views are linked both ways. Splitting and merging depend on it, because they read the
    // selection from the plan even when the user made it in the grid.
    connect(m_projectWidget, &GraphicProjectWidget::selectionChanged, m_listView,
            &DmxAddressListView::slotSelectionChanged);
    connect(m_listView, &DmxAddressListView::projectElementSelectionChanged, m_projectWidget,
            &GraphicProjectWidget::slotSelectionChanged);
    connect(m_projectWidget, &GraphicProjectWidget::selectionChanged, this, &AddressTab::selectionChanged);
    connect(m_listView, &DmxAddressListView::projectElementSelectionChanged, this, &AddressTab::selectionChanged);
    connect(m_listView, &DmxAddressListView::channelSelectionChanged, this, &AddressTab::channelSelectionChanged);
    connect(m_showVisualProjectAction, &QAction::toggled, m_projectWidget, &QWidget::setVisible);

    retranslateUi();
    setAutoFillBackground(true);
}

AddressTab::~AddressTab() = default;

void AddressTab::retranslateUi()
{
    const auto set = [](QAction* action, const QString& text, const QString& tip) {
        action->setText(text);
        action->setToolTip(tip);
        action->setStatusTip(tip);
    };
    set(m_addressNotAddressedAction, tr("Address not addressed"), tr("Address not addressed"));
    set(m_addressAllAction, tr("Address all"), tr("Address all"));
    set(m_splitAction, tr("Split channels"), tr("Split selected channels"));
    set(m_mergeAction, tr("Merge channels"), tr("Merge selected channels"));
    set(m_showVisualProjectAction, tr("Show visual project"), tr("Show visual project"));
    set(m_showAddressesAction, tr("Show addresses"), tr("Show addresses"));
    set(m_exportProjectAction, tr("Export project"), tr("Export project to image"));
    set(m_exportDocumentationAction, tr("Export documentation"), tr("Export documentation"));
}

void AddressTab::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // Qt sends this event when a translator is installed or removed, so the texts follow a
    // language change while the tab is open.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// The stack is shared with the plan and not owned here. While it is null, the addressing actions
// do nothing.
void AddressTab::setUndoStack(QUndoStack* stack)
{
    m_undoStack = stack;
    m_projectWidget->setUndoStack(stack);
}

CustomGraphicsScene* AddressTab::getScene() const { return m_projectWidget->getScene(); }

// Null is accepted and passed on to the children. The old project is disconnected first, since
// otherwise its addressingUpdated would go on repainting this tab after the switch.
void AddressTab::setProject(Project* project)
{
    if (m_project) {
        disconnect(m_project, nullptr, this, nullptr);
        disconnect(this, nullptr, m_project, nullptr);
    }
    m_project = project;
    if (m_project) {
        connect(m_project, &Project::addressingUpdated, this, qOverload<>(&QWidget::update));
        m_projectWidget->setProject(m_project);
        m_linesComboBox->setProject(m_project);
        m_listModel->setProject(m_project);
        m_listView->setProject(m_project);
        const QString type = m_project->getDriverType();
        // The line selector is only useful with more than one line to choose from. A driver type
        // with at most 512 output channels and no slaves hides it; one with 1024 channels, or with
        // any slaves, shows it.
        m_linesComboBoxAction->setVisible(ProjectDetails::getMaxDMXoutCount(type) > 512 ||
                                          ProjectDetails::getMaxSlavesCount(type) > 0);
    } else {
        m_projectWidget->setProject(nullptr);
        m_linesComboBox->setProject(nullptr);
        m_listModel->setProject(nullptr);
        m_listView->setProject(nullptr);
    }
    // setCurrentIndex emits nothing when the index is already 0, so the universe is also set
    // directly. If the signal did fire, the second call changes nothing, because the model ignores
    // the universe it already has.
    if (m_linesComboBox->count() > 0) {
        m_linesComboBox->setCurrentIndex(0);
        m_listModel->setDmxUniverse(m_linesComboBox->getLine());
    }
    // Each call returns to the starting view, plan hidden and addresses shown. toggle() is used so
    // that the toggled signals carry the change to the plan and its scene.
    if (m_showVisualProjectAction->isChecked())
        m_showVisualProjectAction->toggle();
    if (!m_showAddressesAction->isChecked())
        m_showAddressesAction->toggle();
}

// A combo box reports -1 when it has no current item, for instance while it is being cleared. The
// grid then keeps its present universe.
void AddressTab::slotLineSelectChange(int index)
{
    if (index != -1)
        m_listModel->setDmxUniverse(m_linesComboBox->getLine());
}

// Pushing a command also runs it, so the addresses change within this call, and the stack takes
// ownership of the command.
void AddressTab::autoAddress(bool all)
{
    if (!m_project || !m_undoStack)
        return;
    if (all)
        m_undoStack->push(new AutoAddressAllElementsCommand(m_project));
    else
        m_undoStack->push(new AutoAddressNotAddressedElementsCommand(m_project));
}

void AddressTab::slotReddressAll() { autoAddress(true); }

void AddressTab::slotAddressNotAddressed() { autoAddress(false); }

void AddressTab::slotSplitChannels()
{
    if (!m_project || !m_undoStack)
        return;
    // A null result means there is no step to record, so no empty entry lands on the undo stack.
    if (QUndoCommand* step = addressing::splitElements(m_project, m_projectWidget->selectedProjectElements()))
        m_undoStack->push(step);
}

// Follows the same pattern as slotSplitChannels: the selection comes from the plan, and only a
// step that exists is pushed.
void AddressTab::slotConnectChannels()
{
    if (!m_project || !m_undoStack)
        return;
    if (QUndoCommand* step = addressing::mergeElements(m_project, m_projectWidget->selectedProjectElements()))
        m_undoStack->push(step);
}

// Applies a selection that comes from outside the tab. Only the tab's own signals are blocked, so
// the child views still work, but selectionChanged is not sent back to the caller. The earlier
// blocking state is restored instead of plain false, which keeps nested calls correct.
void AddressTab::slotSelectionChanged(QList<QSharedPointer<ProjectElement>> elements)
{
    const bool wasBlocked = blockSignals(true);
    m_projectWidget->slotSelectionChanged(elements);
    m_listView->slotSelectionChanged(elements);
    blockSignals(wasBlocked);
}

// Goes to the grid alone, with the tab's signals blocked for the same reason as in
// slotSelectionChanged.
void AddressTab::slotChannelSelectionChanged(QList<QSharedPointer<ChannelItem>> channels)
{
    const bool wasBlocked = blockSignals(true);
    m_listView->slotChannelSelectionChanged(channels);
    blockSignals(wasBlocked);
}

void AddressTab::warn(const QString& text)
{
    UserPrompts::instance()->message(this, UserPrompts::Icon::Warning, tr("Export"), text);
}

void AddressTab::exportDocumentation()
{
    const QString filter = QStringLiteral("CSV (*.csv);;HTML (*.html);;PDF (*.pdf)");
    QString chosenFilter;
    const QString fileName = UserPrompts::instance()->getSaveFileName(this, tr("Save as"),
                                                                      QString(), filter, &chosenFilter);
    // An empty name means the dialog was cancelled. The project is tested after the dialog because
    // the guarded pointer may have become null while it was open.
    if (fileName.isEmpty() || !m_project)
        return;
    using addressingexport::DocumentFormat;
    bool written = false;
    switch (addressingexport::documentFormat(chosenFilter, fileName, Preferences::getInstance()->isDeveloper())) {
    case DocumentFormat::Csv: written = addressingexport::writeCsv(*m_project, fileName); break;
    case DocumentFormat::Html: written = addressingexport::writeHtml(*m_project, fileName); break;
    case DocumentFormat::Pdf: written = addressingexport::writePdf(*m_project, fileName); break;
    // Returns at once, so that the general message about a failed write does not follow this more
    // exact one.
    case DocumentFormat::None:
        warn(tr("Nothing was exported: %1 has no format the documentation can be written in.").arg(fileName));
        return;
    }
    if (!written)
        warn(tr("The file %1 could not be written.").arg(fileName));
}

// An SVG is drawn from the project's data, while the other formats are a picture of the plan
// widget as it currently stands.
void AddressTab::slotExportToImage()
{
    const QString fileName = UserPrompts::instance()->getSaveFileName(
        this, tr("Save image as"), QDir::currentPath() + tr("/export.svg"),
        tr("SVG (*.svg);;PNG (*.png);;Windows bitmap (*.bmp);;JPEG (*.jpg *.jpeg)"));
    if (fileName.isEmpty() || !m_project)
        return;
    // "export.svg" ends in "svg" and takes this branch. The state of the address action is passed
    // along, so the drawing shows addresses only if the plan does.
    if (fileName.split(QLatin1Char('.')).last() == QLatin1String("svg")) {
        if (!addressingexport::writeSvg(*m_project, fileName, m_showAddressesAction->isChecked()))
            warn(tr("The file %1 could not be written.").arg(fileName));
        return;
    }
    QWidget* plan = m_projectWidget->getMainWidget();
    // The picture has the widget's current size, so its pixel dimensions follow the layout of the
    // window.
    QPixmap pixmap(plan->size());
    plan->render(&pixmap, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // Encoded in memory first: the file is then written whole or not at all (and the
    // encoder never meets a failing write part way).
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name from which Qt could derive the format, so the suffix is passed
    // explicitly: "plan.png" gives "png".
    const bool made = pixmap.save(&buffer, QFileInfo(fileName).suffix().toLatin1().constData());
    // If encoding failed, writeWhole is not called and an existing file stays untouched. The
    // lambda counts a short write as a failure, which makes writeWhole keep the old file too.
    if (!made
        || !addressingexport::writeWhole(fileName, [&encoded](QIODevice& file) { return file.write(encoded) == encoded.size(); }))
        warn(tr("The picture could not be saved as %1.").arg(fileName));
}
