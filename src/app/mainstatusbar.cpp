/*
 * Shows connection, live mode, simulation and autosave failure as labels and icons at the right of
 * the status bar, and paints the background and the message itself. Each setter returns at once
 * when its value is unchanged; otherwise it stores the value and then updates the widgets
 * concerned. Connection and live mode also decide the background, and the text and icon colours
 * are worked out against that background, so these two setters recolour after storing the new
 * state.
 */
#include "app/mainstatusbar.h"

#include "app/colorlabelstyle.h"
#include "core/apppaths.h"
#include "widgets/colorimagepreview.h"
#include "widgets/widgetutils.h"
#include "widgets/nvstyle.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QUrl>

namespace {

// Read from the installation, so the icons show whatever the working folder.
QUrl mainStatusBarIcon(const QString& relative)
{
    return QUrl::fromLocalFile(AppPaths::installationDir() + QStringLiteral("/assets/icons/normal/") + relative);
}

} // namespace

MainStatusBar::MainStatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    m_connectionLabel = new QLabel(tr("Disconnected"), this);
    m_driverNameLabel = new QLabel(this);
    m_liveModeLabel = new QLabel(tr("Live mode"), this);
    m_simulationLabel = new QLabel(tr("Simulation"), this);
    m_autosaveLabel = new QLabel(tr("Autosave failing"), this);
    m_autosaveIcon = new ColorImagePreview(this);
    m_autosaveIcon->setImage(mainStatusBarIcon(QStringLiteral("Icon-32/warning.svg")));
    m_autosaveIcon->setMaximumSize(16, 16);
    m_autosaveLabel->setObjectName(QStringLiteral("autosaveLabel"));
    // Set apart from the connection's state, which follows.
    m_autosaveLabel->setContentsMargins(0, 0, 16, 0);
    m_autosaveIcon->setObjectName(QStringLiteral("autosaveIcon"));
    m_liveModeIcon = new ColorImagePreview(this);
    m_liveModeIcon->setImage(mainStatusBarIcon(QStringLiteral("Icon-16/show.svg")));
    m_liveModeIcon->setMaximumSize(16, 16);
    m_simulationIcon = new ColorImagePreview(this);
    m_simulationIcon->setImage(mainStatusBarIcon(QStringLiteral("Icon-32/sim.svg")));
    m_simulationIcon->setMaximumSize(16, 16);
    m_connectionLabel->setObjectName(QStringLiteral("connectionLabel"));
    m_driverNameLabel->setObjectName(QStringLiteral("driverNameLabel"));
    m_liveModeLabel->setObjectName(QStringLiteral("liveModeLabel"));
    m_simulationLabel->setObjectName(QStringLiteral("simulationLabel"));
    m_liveModeIcon->setObjectName(QStringLiteral("liveModeIcon"));
    m_simulationIcon->setObjectName(QStringLiteral("simulationIcon"));

    QFont bold = m_driverNameLabel->font();
    bold.setWeight(75);
    m_driverNameLabel->setFont(bold);

    // These colours come from the state members' initial values; recolorLabels() renews them after
    // a change.
    m_labelStyle = new ColorLabelStyle(labelColor());
    m_liveModeIcon->setColor(labelColor());
    m_simulationIcon->setColor(labelColor());
    m_autosaveIcon->setColor(labelColor());
    // setStyle() takes no ownership. One object serves all five labels, so a single setColor() on
    // it recolours their text.
    for (QLabel* label : {m_connectionLabel, m_driverNameLabel, m_liveModeLabel, m_simulationLabel, m_autosaveLabel})
        label->setStyle(m_labelStyle);

    // Seen first: the state of the user's work comes before the controller's.
    addPermanentWidget(m_autosaveIcon);
    // Permanent widgets line up in the order they are added, so each icon stands directly before
    // its label.
    addPermanentWidget(m_autosaveLabel);
    addPermanentWidget(m_connectionLabel);
    addPermanentWidget(m_driverNameLabel);
    addPermanentWidget(m_liveModeIcon);
    addPermanentWidget(m_liveModeLabel);
    addPermanentWidget(m_simulationIcon);
    addPermanentWidget(m_simulationLabel);
    setContentsMargins(0, 0, 8, 0);
    // Nothing but the state colour at the right end.
    setSizeGripEnabled(false);

    // Not connected: no name to show, as after a logout.
    m_driverNameLabel->hide();
    // The setters do nothing for an unchanged value, so the widgets have to start out matching the
    // members' initial values.
    m_liveModeLabel->hide();
    m_liveModeIcon->hide();
    m_simulationIcon->hide();
    m_simulationLabel->hide();
    m_autosaveIcon->hide();
    m_autosaveLabel->hide();
}

// A deleted child leaves its parent's list, so the base destructor does not delete the labels a
// second time. The icons do not use the shared style and are left to that destructor.
MainStatusBar::~MainStatusBar()
{
    // The style is shared by the labels and has no parent: they go first, then it.
    delete m_connectionLabel;
    delete m_driverNameLabel;
    delete m_liveModeLabel;
    delete m_simulationLabel;
    delete m_autosaveLabel;
    delete m_labelStyle;
}

// Live mode counts here only while connected. Disconnected gives the surface of mainColor(0)
// whatever the live mode; connected gives that of mainColor(1), or auxColor(3) as it is once live
// mode is on.
QColor MainStatusBar::backgroundColor() const
{
    const NvStyle* style = NvStyle::getInstance();
    if (!m_connectedToDriver)
        return WidgetUtils::skinSurface(style->mainColor(0));
    return m_liveMode ? style->auxColor(3) : WidgetUtils::skinSurface(style->mainColor(1));
}

// Tests the same two flags as backgroundColor(), so the message and the surface under it change
// together.
QColor MainStatusBar::messageColor() const
{
    const NvStyle* style = NvStyle::getInstance();
    const QColor wanted = m_connectedToDriver && m_liveMode ? style->mainColor(0) : style->auxColor(12);
    return WidgetUtils::readableOn(wanted, backgroundColor(), 4.5);
}

// The result depends on the background as well as on the wanted colour, so it must be taken again
// after either flag changes. Connecting with live mode off, for example, still wants auxColor(12),
// but the background moves from mainColor(0) to mainColor(1).
QColor MainStatusBar::labelColor() const
{
    const NvStyle* style = NvStyle::getInstance();
    return WidgetUtils::readableOn(m_liveMode ? style->mainColor(0) : style->auxColor(12), backgroundColor(), 4.5);
}

void MainStatusBar::recolorLabels()
{
    const QColor color = labelColor();
    m_labelStyle->setColor(color);
    m_liveModeIcon->setColor(color);
    m_simulationIcon->setColor(color);
    m_autosaveIcon->setColor(color);
    // A widget is not told when its style object changes, so each label is asked to repaint.
    for (QLabel* label : {m_connectionLabel, m_driverNameLabel, m_liveModeLabel, m_simulationLabel, m_autosaveLabel})
        label->update();
}

void MainStatusBar::setConnectedToDriver(bool connectedToDriver)
{
    if (m_connectedToDriver == connectedToDriver)
        return;
    m_connectedToDriver = connectedToDriver;
    // Sent with the flag already stored but the labels not yet changed: a directly connected slot
    // still finds the old texts and colours.
    emit connectedToDriverChanged(m_connectedToDriver);
    if (m_connectedToDriver) {
        m_connectionLabel->setText(tr("Connected with:"));
        m_driverNameLabel->setText(m_driverName);
        m_driverNameLabel->show();
    } else {
        m_connectionLabel->setText(tr("Disconnected"));
        // Only the label is emptied. m_driverName stays, so the next connection shows the same
        // name without another setDriverName().
        m_driverNameLabel->clear();
        m_driverNameLabel->hide();
    }
    recolorLabels();
    // The bar paints its own background from the flag, so it needs a repaint besides the labels.
    update();
}

void MainStatusBar::setLiveMode(bool liveMode)
{
    if (m_liveMode == liveMode)
        return;
    m_liveMode = liveMode;
    m_liveModeLabel->setVisible(m_liveMode);
    m_liveModeIcon->setVisible(m_liveMode);
    // Has to follow the assignment above, since labelColor() and backgroundColor() read
    // m_liveMode.
    recolorLabels();
    emit liveModeChanged(m_liveMode);
    update();
}

void MainStatusBar::setDriverName(QString driverName)
{
    if (m_driverName == driverName)
        return;
    m_driverName = driverName;
    emit driverNameChanged(m_driverName);
    // Before the login the name is only remembered; the login shows it.
    if (m_connectedToDriver) {
        m_driverNameLabel->setText(m_driverName);
        update();
    }
}

void MainStatusBar::setSimulationStatus(DriverSimulator::SimulationStatus simulationStatus)
{
    if (m_simulationStatus == simulationStatus)
        return;
    m_simulationStatus = simulationStatus;
    // Every status but SimulationStopped shows the label, so a change between two others leaves
    // the visibility as it is and only emits the signal.
    const bool shown = m_simulationStatus != DriverSimulator::SimulationStopped;
    m_simulationLabel->setVisible(shown);
    m_simulationIcon->setVisible(shown);
    emit simulationStatusChanged(m_simulationStatus);
}

void MainStatusBar::setAutosaveFailure(const QString& failure)
{
    if (m_autosaveFailure == failure)
        return;
    m_autosaveFailure = failure;
    // An empty text means that autosave is not failing. A second, different failure replaces the
    // tip while label and icon stay shown.
    const bool failing = !failure.isEmpty();
    // The reason and the folder are long: the tip holds them.
    m_autosaveLabel->setToolTip(failure);
    m_autosaveIcon->setToolTip(failure);
    m_autosaveLabel->setVisible(failing);
    m_autosaveIcon->setVisible(failing);
    update();
}

// Texts set from code keep the old language until they are set again. The driver name and the
// failure tip are left as they were given.
void MainStatusBar::retranslateUi()
{
    m_autosaveLabel->setText(tr("Autosave failing"));
    m_connectionLabel->setText(tr("Disconnected"));
    m_liveModeLabel->setText(tr("Live mode"));
    m_simulationLabel->setText(tr("Simulation"));
    m_connectionLabel->setText(m_connectedToDriver ? tr("Connected with:") : tr("Disconnected"));
}

// The base class's painting is not called, so the text given to showMessage() appears only because
// it is drawn here.
void MainStatusBar::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor());
    QPen pen(messageColor());
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter.setPen(pen);
    // The message ends where the labels at the right begin.
    int right = width();
    for (QWidget* widget : {static_cast<QWidget*>(m_autosaveIcon), static_cast<QWidget*>(m_autosaveLabel),
                            static_cast<QWidget*>(m_connectionLabel), static_cast<QWidget*>(m_driverNameLabel),
                            static_cast<QWidget*>(m_liveModeIcon), static_cast<QWidget*>(m_liveModeLabel),
                            static_cast<QWidget*>(m_simulationIcon), static_cast<QWidget*>(m_simulationLabel)}) {
        // Hidden widgets are passed over, as their position says nothing about the space in use.
        // With none visible the message may use the full width, less the margins.
        if (widget->isVisible())
            right = qMin(right, widget->x());
    }
    // With a width of 800 and the leftmost visible widget at x = 600, right is 600 and the area
    // runs from x = 8 to 591, 584 pixels wide. A longer message is cut at its end with an
    // ellipsis.
    const QRect area = rect().adjusted(8, 0, 0, 0).intersected(QRect(0, 0, right - 8, height()));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(currentMessage(), Qt::ElideRight, area.width()));
}

void MainStatusBar::changeEvent(QEvent* event)
{
    QStatusBar::changeEvent(event);
    // Qt sends this event when a translator is installed or removed, so the texts follow a
    // language change while the window is open.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
