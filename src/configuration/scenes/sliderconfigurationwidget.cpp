/*
 * Hosts two slider views of a project's DMX channels under one tool bar and routes actions,
 * shortcuts and the owner's settings to them. Preview, read-only and zone settings go to both
 * views, while the selection commands act on the channel view. setProject refills the line
 * selector silently and, if it has entries, ends in applyLine, the path a user's choice of line
 * also takes. applyLine loads the line and returns to channel mode; setDeviceMode swaps the
 * visible view and lets the device view hold the project only while it is in use.
 */
#include "configuration/scenes/sliderconfigurationwidget.h"

#include "addressing/driverslinescombobox.h"
#include "configuration/scenes/channelsliders.h"
#include "configuration/scenes/devicesliders.h"
#include "configuration/scenes/labeledchannelsliderspinbox.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "widgets/iconloader.h"

#include <QAction>
#include <QEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

void setTexts(QAction* action, const QString& text, const QString& tip)
{
    action->setText(text);
    action->setToolTip(tip);
    action->setStatusTip(tip);
}

} // namespace

SliderConfigurationWidget::SliderConfigurationWidget(QWidget* parent) : QWidget(parent)
{
    IconLoader* icons = IconLoader::getInstance();
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("Slider configuration tool bar"));

    m_lineSelector = new DriversLinesComboBox(this);
    m_lineSelector->setMinimumWidth(150);
    // The action is kept because a tool bar shows or hides an embedded widget through its action;
    // calling setVisible on the widget itself does not work there.
    m_lineSelectorAction = m_toolBar->addWidget(m_lineSelector);
    connect(m_lineSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SliderConfigurationWidget::slotLineSelectChange);
    m_lineSeparator = m_toolBar->addSeparator();

    m_selectAllAction = m_toolBar->addAction(icons->getIcon(QStringLiteral("tool_select_all")), QString());
    connect(m_selectAllAction, &QAction::triggered, this, &SliderConfigurationWidget::slotSelectAll);
    m_deselectAllAction = m_toolBar->addAction(icons->getIcon(QStringLiteral("tool_deselect")), QString());
    connect(m_deselectAllAction, &QAction::triggered, this, &SliderConfigurationWidget::slotDeselectAll);
    m_selectAction = m_toolBar->addAction(icons->getIcon(QStringLiteral("tool_select")), QString());
    connect(m_selectAction, &QAction::triggered, this, &SliderConfigurationWidget::openSelectionDialog);

    QFont colourFont(QStringLiteral("Roboto Condensed Light"));
    colourFont.setWeight(QFont::Bold);
    m_redAction = m_toolBar->addAction(QString());
    m_greenAction = m_toolBar->addAction(QString());
    m_blueAction = m_toolBar->addAction(QString());
    for (QAction* action : {m_redAction, m_greenAction, m_blueAction})
        action->setFont(colourFont);
    connect(m_redAction, &QAction::triggered, this, &SliderConfigurationWidget::slotSelectR);
    connect(m_greenAction, &QAction::triggered, this, &SliderConfigurationWidget::slotSelectG);
    connect(m_blueAction, &QAction::triggered, this, &SliderConfigurationWidget::slotSelectB);
    m_toolBar->addSeparator();

    m_modeAction = m_toolBar->addAction(icons->getIcon(QStringLiteral("tool_sliders_dev")), QString());
    m_modeAction->setCheckable(true);
    // triggered fires on a user's click or trigger(), not on setChecked, and passes the new check
    // state as deviceMode.
    connect(m_modeAction, &QAction::triggered, this, &SliderConfigurationWidget::setDeviceMode);
    m_toolBar->addSeparator();
    m_graphicProjectAction = m_toolBar->addAction(icons->getIcon(QStringLiteral("tool_bckg")), QString());
    // Connects signal to signal: the request is passed on to whoever owns this widget.
    connect(m_graphicProjectAction, &QAction::triggered, this, &SliderConfigurationWidget::graphicProjectRequest);
    // Needs all the actions to exist, since it writes to each of them; they were created with
    // empty or missing texts for this call to fill.
    retranslate();

    m_channelSliders = new ChannelSliders(this);
    m_deviceSliders = new DeviceSliders(this);
    m_deviceSliders->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    auto* stack = new QStackedLayout;
    // In this mode the layout does not hide the pages that are not current, so both views share
    // one area and the visibility set in setDeviceMode stands.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_channelSliders);
    stack->addWidget(m_deviceSliders);
    layout->addLayout(stack);
    // The stack shows its current page; the view itself decides which one is visible.
    m_deviceSliders->hide();
    m_channelSliders->show();

    const QList<QPair<const char*, void (SliderConfigurationWidget::*)()>> shortcuts = {
        {"Ctrl+A", &SliderConfigurationWidget::slotSelectDeselectAll},
        {"Ctrl+I", &SliderConfigurationWidget::slotInvertSelection},
        {"Ctrl+R", &SliderConfigurationWidget::slotSelectR},
        {"Ctrl+G", &SliderConfigurationWidget::slotSelectG},
        {"Ctrl+B", &SliderConfigurationWidget::slotSelectB},
    };
    for (const auto& shortcut : shortcuts) {
        auto* key = new QShortcut(QKeySequence(QString::fromLatin1(shortcut.first)), this);
        // Limits the keys to focus in this widget or its children, so that Ctrl+A, for instance,
        // keeps its meaning in other parts of the window.
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, this, shortcut.second);
    }
}

// Runs at construction and again on each language change, so a new action's text belongs here; set
// in the constructor alone it would keep the old language.
void SliderConfigurationWidget::retranslate()
{
    setTexts(m_selectAllAction, tr("Select all"), tr("Select all"));
    setTexts(m_deselectAllAction, tr("Deselect all"), tr("Deselect all"));
    setTexts(m_selectAction, tr("Select"), tr("Select"));
    setTexts(m_redAction, tr("R"), tr("Select red"));
    setTexts(m_greenAction, tr("G"), tr("Select green"));
    setTexts(m_blueAction, tr("B"), tr("Select blue"));
    setTexts(m_modeAction, tr("Mode"), tr("Group sliders by device"));
    setTexts(m_graphicProjectAction, tr("Graphic project"), tr("Graphic project"));
}

void SliderConfigurationWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SliderConfigurationWidget::setProject(Project* project)
{
    // The device view is passed the project only if it is in use; otherwise setDeviceMode hands it
    // over on entering device mode.
    m_channelSliders->setProject(project);
    if (m_deviceMode)
        m_deviceSliders->setProject(project);
    m_project = project;
    {
        // The line is applied once below, not for every entry the refill passes through.
        const QSignalBlocker blocker(m_lineSelector);
        m_lineSelector->setProject(project);
    }
    if (project) {
        const QString type = project->getDriverType();
        // A DMX universe has 512 channels, so a type with at most 512 outputs and no slaves leaves
        // no line to choose. A maximum of 1024 outputs, or a single slave, brings the selector up.
        m_lineSelectorAction->setVisible(ProjectDetails::getMaxDMXoutCount(type) > 512 ||
                                         ProjectDetails::getMaxSlavesCount(type) >= 1);
    }
    // Follows the selector, so that no separator stands alone at the start of the bar.
    m_lineSeparator->setVisible(m_lineSelectorAction->isVisible());
    if (m_lineSelector->count() > 0) {
        {
            const QSignalBlocker blocker(m_lineSelector);
            m_lineSelector->setCurrentIndex(0);
        }
        // Called directly because the signal is blocked, and because an index that is already 0
        // would emit none even without the block. The new project's line is thus applied exactly
        // once.
        applyLine(m_lineSelector->getLine());
    }
}

void SliderConfigurationWidget::setPreviewScene(QSharedPointer<ProjectScene> scene)
{
    m_channelSliders->setPreviewScene(scene);
    m_deviceSliders->setPreviewScene(scene);
}

void SliderConfigurationWidget::setPreview(EffectPreview* preview)
{
    m_channelSliders->setPreview(preview);
    m_deviceSliders->setPreview(preview);
}

void SliderConfigurationWidget::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_channelSliders->setReadOnly(readOnly);
    m_deviceSliders->setReadOnly(readOnly);
    // A selection made earlier would otherwise remain, while the slots below refuse to make a new
    // one.
    if (readOnly)
        m_channelSliders->deselectAll();
}

void SliderConfigurationWidget::setIgnoreZones(bool ignoreZones)
{
    m_channelSliders->setIgnoreZones(ignoreZones);
    m_deviceSliders->setIgnoreZone(ignoreZones);
}

void SliderConfigurationWidget::setSelectedSteps(QList<QSharedPointer<ProgramStep>> steps)
{
    // Steps go to the channel view alone; the device view takes no part in them.
    m_channelSliders->setProgramSteps(steps);
}

void SliderConfigurationWidget::slotScenesSelectionChanged(QList<QSharedPointer<ProjectScene>> scenes)
{
    Q_UNUSED(scenes)
}

void SliderConfigurationWidget::selectEveryNElement(uint32_t interval, QItemSelectionModel::SelectionFlag op)
{
    m_channelSliders->selectEveryNElement(interval, op);
}

void SliderConfigurationWidget::selectEveryNElement(uint32_t interval, int first, int last,
                                                    SelectionDialog::SelectionMode command)
{
    m_channelSliders->selectEveryNElement(interval, first, last, command);
}

void SliderConfigurationWidget::setLabels() { m_channelSliders->setLabels(); }

void SliderConfigurationWidget::slotLineSelectChange(int index)
{
    // The selector reports -1 when it has no current entry, for example after being emptied; the
    // line shown before then stays.
    if (index == -1)
        return;
    applyLine(m_lineSelector->getLine());
}

// Every change of line ends device mode, whether it comes from the user or from setProject.
void SliderConfigurationWidget::applyLine(QSharedPointer<DMXoutConfig> line)
{
    m_channelSliders->setDmxLine(line);
    m_channelSliders->setLabels();
    // setChecked does not emit triggered, so the button and the mode have to be reset separately.
    m_modeAction->setChecked(false);
    setDeviceMode(false);
}

void SliderConfigurationWidget::setDeviceMode(bool deviceMode)
{
    // applyLine asks for channel mode on each line change; this makes the call free of effect when
    // that mode is already on.
    if (m_deviceMode == deviceMode)
        return;
    m_deviceMode = deviceMode;
    m_channelSliders->setVisible(!deviceMode);
    m_deviceSliders->setVisible(deviceMode);
    // The selection dialog counts channels and has no counterpart for device panels;
    // openSelectionDialog checks the mode as well.
    m_selectAction->setEnabled(!deviceMode);
    // Leaving device mode takes the project away from the device view, which is why setProject may
    // pass it by in channel mode.
    m_deviceSliders->setProject(deviceMode ? m_project : nullptr);
}

void SliderConfigurationWidget::openSelectionDialog()
{
    if (m_deviceMode)
        return;
    const int count = m_channelSliders->size();
    SelectionDialog dialog(2, 1, count, 1, count, tr("channel"));
    dialog.setWindowTitle(tr("Select"));
    dialog.setModal(true);
    // exec waits for the user, and a cancelled dialog leaves the selection as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const SelectionParameters parameters = dialog.getParameters();
    // Only the start is shifted to count from 0: channels 1 to 10 in the dialog are handed on as 0
    // and 10. The qMax stops a negative interval from turning into a huge unsigned number.
    m_channelSliders->selectEveryNElement(uint(qMax(0, parameters.every)), parameters.from - 1, parameters.to,
                                          SelectionDialog::SelectionMode(parameters.mode));
}

void SliderConfigurationWidget::slotSelectAll()
{
    if (!m_readOnly)
        m_channelSliders->selectAll();
}

// Works in read-only mode too, unlike the slots that select, since it can only take a selection
// away.
void SliderConfigurationWidget::slotDeselectAll() { m_channelSliders->deselectAll(); }

void SliderConfigurationWidget::slotSelectDeselectAll()
{
    if (!m_readOnly)
        m_channelSliders->selectDeselectAll();
}

void SliderConfigurationWidget::slotInvertSelection()
{
    if (!m_readOnly)
        m_channelSliders->invertSelection();
}

void SliderConfigurationWidget::slotSelectR() { slotSelectChannels(ChannelItem::ColorRed); }

void SliderConfigurationWidget::slotSelectG() { slotSelectChannels(ChannelItem::ColorGreen); }

void SliderConfigurationWidget::slotSelectB() { slotSelectChannels(ChannelItem::ColorBlue); }

// Shared by the R, G and B buttons and their shortcuts, so the read-only check is made once for
// both routes.
void SliderConfigurationWidget::slotSelectChannels(ChannelItem::channel_type_enum type)
{
    if (!m_readOnly)
        m_channelSliders->selectChannels(type);
}

void SliderConfigurationWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Sets the labels anew at each showing, so that changes made while the widget was hidden can
    // appear.
    m_channelSliders->setLabels();
}
