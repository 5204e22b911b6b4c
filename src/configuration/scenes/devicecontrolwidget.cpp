/*
 * Shows the controls that fit the channel types of the selected elements and turns user actions
 * into undo commands on the channels of the chosen scenes. setProjectElements sorts the elements'
 * channels by type, and updateControls then shows and fills the matching widgets from the active
 * scene without writing anything back. In the other direction a widget's signal reaches a save
 * slot, which builds parallel lists of (universe, address) pairs and values and hands them to
 * push. The flag m_merge, shared by these slots, tells a command whether it may join the one
 * before.
 */
#include "configuration/scenes/devicecontrolwidget.h"

#include "configuration/scenes/channelcontrolslider.h"
#include "editing/setchannelsvaluesinscenes.h"
#include "model/hardware/projectelement.h"
#include "model/projectscene.h"
#include "widgets/coloreditor.h"
#include "widgets/fittedstackedwidget.h"
#include "widgets/flowlayout.h"
#include "widgets/gradientsliderspinboxlabel.h"
#include "widgets/iconloader.h"
#include "widgets/movingheadxywidget.h"
#include "widgets/widgetutils.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// The light channel types with a slider of their own, in layout order.
const QList<ChannelItem::channel_type_enum>& sliderTypes()
{
    // buildControls makes one slider per entry and keys it by type in m_typeSliders, so a type
    // added here is also displayed by updateControls and written by saveSliderValue.
    static const QList<ChannelItem::channel_type_enum> types = {
        ChannelItem::ColorWW,  ChannelItem::ColorNW,    ChannelItem::ColorCW,   ChannelItem::WhiteBalance,
        ChannelItem::ColorAmber, ChannelItem::Dimmer,   ChannelItem::Brightness, ChannelItem::Multicolor,
        ChannelItem::Water,    ChannelItem::Gobo};
    return types;
}

// A vertical slider is as tall as the panel's least height holds, in whichever row of the
// panel it comes: long enough for each of its 256 values to have a pixel of its own.
constexpr int sliderHeight = 320;

struct ModeButtonInfo
{
    ChannelZone::zone_value_enum meaning;
    const char* icon;
    const char* tip;
};

// The order fixes the buttons' columns, and retranslateUi pairs entry i with the i-th button of
// m_modeButtons, so both must keep the same order and length. The context named in
// QT_TRANSLATE_NOOP has to match the class whose tr() looks the tip up.
const ModeButtonInfo modeButtonInfo[] = {
    {ChannelZone::Shuffle, "media_shuffle", QT_TRANSLATE_NOOP("DeviceControlWidget", "Shuffle")},
    {ChannelZone::AllRepeat, "media_loop_list", QT_TRANSLATE_NOOP("DeviceControlWidget", "Repeat all")},
    {ChannelZone::All, "media_list", QT_TRANSLATE_NOOP("DeviceControlWidget", "All")},
    {ChannelZone::SingleRepeat, "media_loop_single", QT_TRANSLATE_NOOP("DeviceControlWidget", "Repeat single")},
    {ChannelZone::Single, "media_single", QT_TRANSLATE_NOOP("DeviceControlWidget", "Single")},
};

// The explicit hide matters to callers: a child hidden this way stays hidden when its parent box
// is shown, so updateControls has to show each button itself.
QPushButton* makeIconButton(const char* icon, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setCheckable(true);
    button->setFixedSize(24, 24);
    button->setIcon(IconLoader::getInstance()->getIcon(QLatin1String(icon)));
    button->hide();
    return button;
}

void setTips(QWidget* widget, const QString& text)
{
    widget->setToolTip(text);
    widget->setStatusTip(text);
}

} // namespace

DeviceControlWidget::DeviceControlWidget(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setMinimumHeight(330);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The order is fixed: connectControls and retranslateUi use the widgets that buildControls
    // makes.
    buildControls();
    connectControls();
    retranslateUi();
}

DeviceControlWidget::~DeviceControlWidget() = default;

void DeviceControlWidget::buildControls()
{
    // As wide as the page in sight: the note that no device is selected needs less. The
    // controls run in rows, wrapping where the dock ends: the panel scrolls down rather than
    // widen the window.
    m_pages = new FittedStackedWidget;
    m_controlsPage = new QWidget;
    auto* row = new FlowLayout(m_controlsPage, 2);

    m_colorEditor = new ColorEditor(m_controlsPage);
    m_colorEditor->hide();
    row->addWidget(m_colorEditor);
    // Adds a hidden slider for values 0 to 255 to the row; the order of the calls is the order on
    // screen. The gradient follows the type, but updateControls replaces the Multicolor one with
    // the colours of the channel's zones.
    auto makeColorSlider = [this, row](ChannelItem::channel_type_enum type) {
        auto* slider = new GradientSliderSpinboxLabel(Qt::Vertical, QString(), m_controlsPage);
        slider->setMinimumHeight(sliderHeight);
        slider->setChannelGradient(type);
        slider->setRange(0, 255);
        slider->hide();
        row->addWidget(slider);
        return slider;
    };
    m_redSlider = makeColorSlider(ChannelItem::ColorRed);
    m_greenSlider = makeColorSlider(ChannelItem::ColorGreen);
    m_blueSlider = makeColorSlider(ChannelItem::ColorBlue);
    for (ChannelItem::channel_type_enum type : sliderTypes()) {
        GradientSliderSpinboxLabel* slider = makeColorSlider(type);
        slider->setLabel(ChannelItem::getTypeString(type));
        m_typeSliders.insert(type, slider);
    }

    m_headXY = new MovingHeadXYwidget(m_controlsPage);
    m_headXY->hide();
    row->addWidget(m_headXY);

    m_switchBox = new QWidget(m_controlsPage);
    m_switchBox->hide();
    auto* switchColumn = new QVBoxLayout(m_switchBox);
    switchColumn->setContentsMargins(0, 0, 0, 0);
    m_onButton = new QPushButton(m_controlsPage);
    m_onButton->setCheckable(true);
    m_onButton->hide();
    m_offButton = new QPushButton(m_controlsPage);
    m_offButton->setCheckable(true);
    m_offButton->hide();
    m_switchLabel = new QLabel(m_controlsPage);
    m_switchLabel->hide();
    switchColumn->addWidget(m_onButton);
    switchColumn->addWidget(m_offButton);
    switchColumn->addStretch();
    switchColumn->addWidget(m_switchLabel);
    row->addWidget(m_switchBox);

    m_mediaBox = new QWidget(m_controlsPage);
    m_mediaBox->hide();
    auto* media = new QGridLayout(m_mediaBox);
    media->setContentsMargins(0, 0, 0, 0);
    m_controlLabel = new QLabel(m_controlsPage);
    m_controlLabel->hide();
    m_playButton = makeIconButton("time_play", m_controlsPage);
    m_pauseButton = makeIconButton("time_pause", m_controlsPage);
    m_stopButton = makeIconButton("time_stop", m_controlsPage);
    media->addWidget(m_controlLabel, 0, 0);
    media->addWidget(m_playButton, 0, 1);
    media->addWidget(m_pauseButton, 0, 2);
    media->addWidget(m_stopButton, 0, 3);
    m_trackLabel = new QLabel(m_controlsPage);
    m_trackLabel->hide();
    m_trackSpinBox = new QSpinBox(m_controlsPage);
    m_trackSpinBox->hide();
    // A typed track is written once committed (Return, leaving the box): typing "12" would
    // start track 1 first.
    m_trackSpinBox->setKeyboardTracking(false);
    media->addWidget(m_trackLabel, 1, 0);
    media->addWidget(m_trackSpinBox, 1, 1, 1, 3, Qt::AlignLeft);
    m_modeLabel = new QLabel(m_controlsPage);
    m_modeLabel->hide();
    media->addWidget(m_modeLabel, 2, 0);
    int column = 1;
    for (const ModeButtonInfo& info : modeButtonInfo) {
        QPushButton* button = makeIconButton(info.icon, m_controlsPage);
        m_modeButtons.append({info.meaning, button});
        media->addWidget(button, 2, column++);
    }
    // An expanding spacer below the modes takes up the spare height, which keeps the three rows at
    // the top.
    media->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    row->addWidget(m_mediaBox);

    // Unlike the colour sliders, these do not show the channel value itself: volume is a
    // percentage, and the other three show the integer of a channel zone, from -10 to 10.
    auto makeMediaSlider = [this, row](int minimum, int maximum) {
        auto* slider = new ChannelControlSlider(QString(), m_controlsPage);
        slider->setMinimumHeight(sliderHeight);
        slider->setRange(minimum, maximum);
        slider->hide();
        row->addWidget(slider);
        return slider;
    };
    m_volumeSlider = makeMediaSlider(0, 100);
    m_balanceSlider = makeMediaSlider(-10, 10);
    m_bassSlider = makeMediaSlider(-10, 10);
    m_trebleSlider = makeMediaSlider(-10, 10);

    m_noDeviceLabel = new QLabel;
    m_noDeviceLabel->setAlignment(Qt::AlignCenter);
    // Page 0 holds the controls and page 1 the note; setProjectElements selects them by these
    // numbers, so the order of the two calls matters.
    m_pages->addWidget(m_controlsPage);
    m_pages->addWidget(m_noDeviceLabel);
    m_pages->setCurrentIndex(1);
    setWidget(m_pages);
    WidgetUtils::keepContentWidth(this);
}

void DeviceControlWidget::connectControls()
{
    connect(m_colorEditor, &AbstractColorEditor::colorChanged, this, [this](QColor color) { slotSaveRGB(color); });
    connect(m_redSlider, &QAbstractSlider::valueChanged, this, [this](int value) { slotSaveRed(value); });
    connect(m_greenSlider, &QAbstractSlider::valueChanged, this, [this](int value) { slotSaveGreen(value); });
    connect(m_blueSlider, &QAbstractSlider::valueChanged, this, [this](int value) { slotSaveBlue(value); });
    // Connected after the writers: the write happens first, then the other side follows.
    connect(m_colorEditor, &AbstractColorEditor::colorChanged, this, &DeviceControlWidget::slotColorChanged);
    for (GradientSliderSpinboxLabel* slider : {m_redSlider, m_greenSlider, m_blueSlider})
        connect(slider, &QAbstractSlider::valueChanged, this, &DeviceControlWidget::slotColorChanged);
    for (GradientSliderSpinboxLabel* slider : qAsConst(m_typeSliders))
        connect(slider, &QAbstractSlider::valueChanged, this, &DeviceControlWidget::saveSliderValue);
    connect(m_headXY, &MovingHeadXYwidget::dmxXYchanged, this, &DeviceControlWidget::slotSaveHeadXY);
    // The buttons are followed through clicked, which setChecked does not emit, so the slots can
    // correct the check marks without calling themselves.
    connect(m_onButton, &QPushButton::clicked, this, &DeviceControlWidget::slotSaveSwitch);
    connect(m_offButton, &QPushButton::clicked, this, &DeviceControlWidget::slotSaveSwitch);
    for (QPushButton* button : {m_playButton, m_pauseButton, m_stopButton})
        connect(button, &QPushButton::clicked, this, &DeviceControlWidget::savePlayer);
    for (const auto& mode : qAsConst(m_modeButtons))
        connect(mode.second, &QPushButton::clicked, this, &DeviceControlWidget::savePlayer);
    connect(m_trackSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &DeviceControlWidget::saveTrack);
    connect(m_volumeSlider, &QAbstractSlider::valueChanged, this, &DeviceControlWidget::saveVolume);
    connect(m_balanceSlider, &QAbstractSlider::valueChanged, this, &DeviceControlWidget::saveBalance);
    connect(m_bassSlider, &QAbstractSlider::valueChanged, this, &DeviceControlWidget::saveBass);
    connect(m_trebleSlider, &QAbstractSlider::valueChanged, this, &DeviceControlWidget::saveTreble);

    // A press or release on a dragged control starts a new undo step.
    connect(m_colorEditor, &AbstractColorEditor::editorPressed, this, &DeviceControlWidget::shouldMergeSlot);
    connect(m_colorEditor, &AbstractColorEditor::editorReleased, this, &DeviceControlWidget::shouldMergeSlot);
    QList<GradientSliderSpinboxLabel*> sliders = {m_redSlider, m_greenSlider, m_blueSlider};
    sliders += m_typeSliders.values();
    for (GradientSliderSpinboxLabel* slider : qAsConst(sliders)) {
        connect(slider, &QAbstractSlider::sliderPressed, this, &DeviceControlWidget::shouldMergeSlot);
        connect(slider, &QAbstractSlider::sliderReleased, this, &DeviceControlWidget::shouldMergeSlot);
    }
    connect(m_headXY, &MovingHeadXYwidget::pressed, this, &DeviceControlWidget::shouldMergeSlot);
    connect(m_headXY, &MovingHeadXYwidget::released, this, &DeviceControlWidget::shouldMergeSlot);
}

void DeviceControlWidget::retranslateUi()
{
    m_redSlider->setLabel(tr("red"));
    m_greenSlider->setLabel(tr("green"));
    m_blueSlider->setLabel(tr("blue"));
    m_onButton->setText(tr("On"));
    setTips(m_onButton, tr("On"));
    m_offButton->setText(tr("Off"));
    setTips(m_offButton, tr("Off"));
    m_switchLabel->setText(tr("switch"));
    m_controlLabel->setText(tr("control"));
    m_trackLabel->setText(tr("track"));
    m_modeLabel->setText(tr("mode"));
    setTips(m_playButton, tr("Play"));
    setTips(m_pauseButton, tr("Pause"));
    setTips(m_stopButton, tr("Stop"));
    setTips(m_trackSpinBox, tr("track"));
    for (int i = 0; i < m_modeButtons.size(); ++i)
        setTips(m_modeButtons.at(i).second, tr(modeButtonInfo[i].tip));
    m_volumeSlider->setLabel(tr("volume"));
    m_balanceSlider->setLabel(tr("balance"));
    m_bassSlider->setLabel(tr("bass"));
    m_trebleSlider->setLabel(tr("treble"));
    m_noDeviceLabel->setText(tr("No device selected"));
}

void DeviceControlWidget::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

QSize DeviceControlWidget::sizeHint() const
{
    return QSize(1000, 275);
}

// Returns null when no button has the meaning, which savePlayerMode checks for.
QPushButton* DeviceControlWidget::modeButton(ChannelZone::zone_value_enum meaning) const
{
    for (const auto& mode : m_modeButtons) {
        if (mode.first == meaning)
            return mode.second;
    }
    return nullptr;
}

// Gives the smallest percentage that reaches the value, as the inverse of saveVolume. With a
// maximum of 255, 50 percent is written as 127; on the way back 12700 / 255 gives 49, and since 49
// * 255 / 100 = 124 is below 127, the result is raised to 50 again. Rounding down alone would let
// the slider slip to 49. A value in between reads as the next percentage: 128 gives 51.
int DeviceControlWidget::volumePercent(int value, int maximum)
{
    if (maximum <= 0)
        return 0;
    int percent = value * 100 / maximum;
    if (percent * maximum / 100 < value)
        ++percent;
    return percent;
}

// Takes the scenes the save slots write into; the last one becomes the active scene, whose values
// are displayed. The controls are not refreshed here but on the next setProjectElements or
// setActiveProjectScene.
void DeviceControlWidget::setProjectScenes(QList<QSharedPointer<ProjectScene>> scenes)
{
    m_scenes = scenes;
    m_merge = false;
    m_activeScene = scenes.isEmpty() ? QSharedPointer<ProjectScene>() : scenes.constLast();
}

// Changes the scene on display, not the scenes written to, and refills the controls by setting the
// same elements again.
void DeviceControlWidget::setActiveProjectScene(const QSharedPointer<ProjectScene>& scene)
{
    m_activeScene = scene;
    setProjectElements(m_elements);
}

// Rebuilds the channel lists from scratch, leaving out null elements and those without an address.
// Selection order is kept within a type, so the last entry of a list, the one on display, comes
// from the last selected element that has such a channel.
void DeviceControlWidget::setProjectElements(QList<QSharedPointer<ProjectElement>> elements)
{
    m_elements = elements;
    m_pages->setCurrentIndex(elements.isEmpty() ? 1 : 0);
    m_channelsByType.clear();
    for (const QSharedPointer<ProjectElement>& element : qAsConst(m_elements)) {
        if (!element || !element->isAddressed())
            continue;
        for (int i = 0; i < element->getChannelCount(); ++i) {
            if (const QSharedPointer<ChannelItem> channel = element->getChannelAt(i))
                m_channelsByType[channel->getType()].append(channel);
        }
    }
    m_merge = false;
    // Without an active scene there are no values to read, so the controls stay as they are,
    // although the page has already been switched.
    if (m_activeScene)
        updateControls();
}

// The last channel of a list stands for all of them on display. An empty list reads as 0, which
// lets updateControls fill the colour sliders without checking for channels.
int DeviceControlWidget::lastValue(const ChannelList& channels) const
{
    return channels.isEmpty() ? 0 : channels.constLast()->getValue(m_activeScene);
}

// Translates the last channel's value into the integer of the zone it falls in, such as a track
// number. Gives 0 when there is no channel or no zone at that value.
int DeviceControlWidget::zoneIntegerOfLast(const ChannelList& channels) const
{
    if (channels.isEmpty())
        return 0;
    const QSharedPointer<ChannelZone> zone = channels.constLast()->getChannelZoneAtValue(lastValue(channels));
    return zone ? zone->getIntegerValue() : 0;
}

// Shows the controls whose channel types are present and sets them from m_activeScene, which must
// not be null. Where valueChanged or colorChanged leads to a save slot, the widget is set under a
// QSignalBlocker; otherwise merely selecting another element would push undo commands.
void DeviceControlWidget::updateControls()
{
    const ChannelList red = m_channelsByType.value(ChannelItem::ColorRed);
    const ChannelList green = m_channelsByType.value(ChannelItem::ColorGreen);
    const ChannelList blue = m_channelsByType.value(ChannelItem::ColorBlue);

    // The colour editor needs all three primaries. A selection with only red and green channels
    // gets two separate sliders instead, so the editor and these sliders are never shown together.
    const bool rgb = !red.isEmpty() && !green.isEmpty() && !blue.isEmpty();
    m_colorEditor->setVisible(rgb);
    if (rgb) {
        const int r = lastValue(red);
        const int g = lastValue(green);
        const int b = lastValue(blue);
        const QSignalBlocker blocker(m_colorEditor);
        // A two-byte channel can hold more than 255, which QColor cannot take as a component here;
        // the editor is then given an invalid colour.
        m_colorEditor->setColor(r > 255 || g > 255 || b > 255 ? QColor() : QColor(r, g, b));
    }
    const QList<QPair<GradientSliderSpinboxLabel*, ChannelList>> colorSliders = {
        {m_redSlider, red}, {m_greenSlider, green}, {m_blueSlider, blue}};
    for (const auto& slider : colorSliders) {
        slider.first->setVisible(!rgb && !slider.second.isEmpty());
        const QSignalBlocker blocker(slider.first);
        slider.first->setValue(lastValue(slider.second));
    }

    for (auto it = m_typeSliders.cbegin(); it != m_typeSliders.cend(); ++it) {
        const ChannelList channels = m_channelsByType.value(it.key());
        it.value()->setVisible(!channels.isEmpty());
        if (channels.isEmpty())
            continue;
        const QSignalBlocker blocker(it.value());
        it.value()->setValue(lastValue(channels));
        if (it.key() == ChannelItem::Multicolor) {
            // Paints each zone of the last channel in its colour, with a stop just after its start
            // and one at its end: a zone from 128 to 255 gets stops at about 0.503 and 1. The
            // added 0.001 keeps the start apart from a neighbour's end at the same position, since
            // setColorAt replaces a stop already there. qBound keeps a start of 255 from passing
            // 1, the highest position accepted.
            QLinearGradient gradient;
            const QSharedPointer<ChannelItem>& last = channels.constLast();
            for (int i = 0; i < last->getChannelZonesCount(); ++i) {
                const QSharedPointer<ChannelZone> zone = last->getChannelZoneAt(i);
                gradient.setColorAt(qBound(0.0, zone->getStart() / 255.0 + 0.001, 1.0), zone->getColor());
                gradient.setColorAt(qBound(0.0, zone->getEnd() / 255.0, 1.0), zone->getColor());
            }
            it.value()->setGradient(gradient);
        }
    }

    const ChannelList pan = m_channelsByType.value(ChannelItem::HeadX);
    const ChannelList tilt = m_channelsByType.value(ChannelItem::HeadY);
    // One axis is enough to show the widget; a missing one keeps its old position and is not
    // written, as slotSaveHeadXY finds no channel for it.
    m_headXY->setVisible(!pan.isEmpty() || !tilt.isEmpty());
    {
        const QSignalBlocker blocker(m_headXY);
        if (!pan.isEmpty())
            m_headXY->setDMXx(lastValue(pan));
        if (!tilt.isEmpty())
            m_headXY->setDMXy(lastValue(tilt));
    }

    const ChannelList switches = m_channelsByType.value(ChannelItem::Switch);
    m_switchBox->setVisible(!switches.isEmpty());
    // The children were hidden one by one in buildControls, so showing the box alone would leave
    // it empty.
    for (QWidget* widget : {static_cast<QWidget*>(m_onButton), static_cast<QWidget*>(m_offButton),
                            static_cast<QWidget*>(m_switchLabel)})
        widget->setVisible(!switches.isEmpty());
    if (!switches.isEmpty()) {
        const QSharedPointer<ChannelItem>& last = switches.constLast();
        const int v = last->getValue(m_activeScene);
        // Below the lower threshold is off and above the upper one is on; in between, 128 decides.
        // With thresholds of 100 and 150, 90 is off, 160 is on, 128 is off and 129 is on.
        const bool on = v < last->hystLvlLo() ? false : v > last->hystLvlHi() ? true : v > 128;
        const QSignalBlocker onBlocker(m_onButton);
        const QSignalBlocker offBlocker(m_offButton);
        m_onButton->setChecked(on);
        m_offButton->setChecked(!on);
    }

    const ChannelList control = m_channelsByType.value(ChannelItem::MediaControl);
    m_mediaBox->setVisible(!control.isEmpty() || !m_channelsByType.value(ChannelItem::MediaTrack).isEmpty()
                           || !m_channelsByType.value(ChannelItem::MediaMode).isEmpty());
    for (QWidget* widget : {static_cast<QWidget*>(m_playButton), static_cast<QWidget*>(m_pauseButton),
                            static_cast<QWidget*>(m_stopButton), static_cast<QWidget*>(m_controlLabel)})
        widget->setVisible(!control.isEmpty());
    if (!control.isEmpty()) {
        const QSharedPointer<ChannelZone> zone = control.constLast()->getChannelZoneAtValue(lastValue(control));
        // With no zone at the value, NotDefined leaves all three buttons unchecked. They need no
        // blocker, since only their clicked signal is connected.
        const ChannelZone::zone_value_enum meaning = zone ? zone->getValue() : ChannelZone::NotDefined;
        m_playButton->setChecked(meaning == ChannelZone::Play);
        m_pauseButton->setChecked(meaning == ChannelZone::Pause);
        m_stopButton->setChecked(meaning == ChannelZone::Stop);
    }

    const ChannelList track = m_channelsByType.value(ChannelItem::MediaTrack);
    m_trackSpinBox->setVisible(!track.isEmpty());
    m_trackLabel->setVisible(!track.isEmpty());
    if (!track.isEmpty()) {
        const QSignalBlocker blocker(m_trackSpinBox);
        // Shows the integer of the zone, not the raw value; saveTrack goes the other way and looks
        // for a zone with that integer.
        m_trackSpinBox->setValue(zoneIntegerOfLast(track));
    }

    const ChannelList modes = m_channelsByType.value(ChannelItem::MediaMode);
    m_modeLabel->setVisible(!modes.isEmpty());
    const QSharedPointer<ChannelZone> modeZone =
        modes.isEmpty() ? QSharedPointer<ChannelZone>() : modes.constLast()->getChannelZoneAtValue(lastValue(modes));
    for (const auto& mode : qAsConst(m_modeButtons)) {
        mode.second->setVisible(!modes.isEmpty());
        // A mode can be chosen as soon as one channel has a zone for it; saveZoneMeaning passes
        // over the channels that have none.
        bool available = false;
        for (const QSharedPointer<ChannelItem>& channel : modes)
            available = available || channel->getChannelZoneWithValue(mode.first);
        const QSignalBlocker blocker(mode.second);
        mode.second->setEnabled(available);
        mode.second->setChecked(modeZone && modeZone->getValue() == mode.first);
    }

    const ChannelList volume = m_channelsByType.value(ChannelItem::MediaVolume);
    m_volumeSlider->setVisible(!volume.isEmpty());
    if (!volume.isEmpty()) {
        const QSignalBlocker blocker(m_volumeSlider);
        m_volumeSlider->setValue(volumePercent(lastValue(volume), volume.constLast()->maxValue()));
    }
    const QList<QPair<ChannelControlSlider*, ChannelItem::channel_type_enum>> zoneSliders = {
        {m_balanceSlider, ChannelItem::MediaBalance},
        {m_bassSlider, ChannelItem::MediaBass},
        {m_trebleSlider, ChannelItem::MediaTreble}};
    for (const auto& slider : zoneSliders) {
        const ChannelList channels = m_channelsByType.value(slider.second);
        slider.first->setVisible(!channels.isEmpty());
        if (channels.isEmpty())
            continue;
        const QSignalBlocker blocker(slider.first);
        slider.first->setValue(zoneIntegerOfLast(channels));
    }
}

// All writes of the panel go through here. The lists are parallel: values[i] belongs to the
// universe and address in channels[i]. The first write after m_merge was cleared starts an undo
// step and sets the flag, so the next writes of a drag are passed as mergeable until a press, a
// release or a new selection clears it. Without an undo stack nothing is written.
void DeviceControlWidget::push(const QList<QPair<int, int>>& channels, const QList<int>& values)
{
    if (!m_undoStack)
        return;
    m_undoStack->push(new SetChannelsValuesInScenes(m_scenes, channels, values, m_merge));
    m_merge = true;
}

void DeviceControlWidget::saveChannels(QList<QSharedPointer<ChannelItem>> channels, int value)
{
    // saveSingleColor leaves -1 in place when it finds no value to use.
    if (value == -1)
        return;
    QList<QPair<int, int>> pairs;
    QList<int> values;
    for (const QSharedPointer<ChannelItem>& channel : qAsConst(channels)) {
        if (channel->isDouble()) {
            pairs << qMakePair(channel->getUniverseIndex(), channel->getAddress())
                  << qMakePair(channel->getUniverseIndex(), channel->getAddress() + 1);
            // A double channel takes two addresses, low byte first: 4660 (0x1234) at address 10
            // becomes 52 at 10 and 18 at 11.
            values << (value & 0xFF) << (value >> 8);
        } else {
            pairs << qMakePair(channel->getUniverseIndex(), channel->getAddress());
            values << value;
        }
    }
    push(pairs, values);
}

// Takes, for each channel, the first zone with the given integer and writes its middle value.
// Searching by integer lets devices with different layouts follow one control: for track 3, a
// channel with that zone at 20 to 29 and another with it at 30 to 39 each get a value from their
// own zone. Channels without such a zone are left out.
void DeviceControlWidget::saveZoneValueChannels(QList<QSharedPointer<ChannelItem>> channels, int number)
{
    QList<QPair<int, int>> pairs;
    QList<int> values;
    for (const QSharedPointer<ChannelItem>& channel : qAsConst(channels)) {
        for (const QSharedPointer<ChannelZone>& zone : channel->getChannelZones()) {
            if (zone && zone->getIntegerValue() == number) {
                pairs << qMakePair(channel->getUniverseIndex(), channel->getAddress());
                values << zone->getMidValue();
                break;
            }
        }
    }
    push(pairs, values);
}

// Works like saveZoneValueChannels but picks the zone by its meaning, such as Play or Shuffle.
// Channels without such a zone are left out.
void DeviceControlWidget::saveZoneMeaning(const ChannelList& channels, ChannelZone::zone_value_enum meaning)
{
    QList<QPair<int, int>> pairs;
    QList<int> values;
    for (const QSharedPointer<ChannelItem>& channel : channels) {
        if (const QSharedPointer<ChannelZone> zone = channel->getChannelZoneWithValue(meaning)) {
            pairs << qMakePair(channel->getUniverseIndex(), channel->getAddress());
            values << zone->getMidValue();
        }
    }
    push(pairs, values);
}

// Writes the three components in one command, so that one undo takes back the whole colour. An
// invalid colour stands for the editor's current one, provided the editor is visible; if that is
// invalid too, nothing is written.
void DeviceControlWidget::slotSaveRGB(QColor color)
{
    if (!color.isValid() && m_colorEditor->isVisible())
        color = m_colorEditor->getColor();
    if (!color.isValid())
        return;
    QList<QPair<int, int>> pairs;
    QList<int> values;
    const QList<QPair<ChannelItem::channel_type_enum, int>> parts = {
        {ChannelItem::ColorRed, color.red()}, {ChannelItem::ColorGreen, color.green()},
        {ChannelItem::ColorBlue, color.blue()}};
    for (const auto& part : parts) {
        for (const QSharedPointer<ChannelItem>& channel : m_channelsByType.value(part.first)) {
            pairs << qMakePair(channel->getUniverseIndex(), channel->getAddress());
            values << part.second;
        }
    }
    push(pairs, values);
}

// Treats -1 as a request for the value on display: the editor's component while the editor is
// visible, otherwise the slider's. With both hidden the value stays -1 and saveChannels drops it.
// The sliders range from 0 to 255, so their own signals never carry -1.
void DeviceControlWidget::saveSingleColor(const ChannelList& channels, int value, int editorComponent,
                                          GradientSliderSpinboxLabel* slider)
{
    if (value == -1) {
        if (m_colorEditor->isVisible())
            value = editorComponent;
        else if (slider->isVisible())
            value = slider->value();
    }
    saveChannels(channels, value);
}

void DeviceControlWidget::slotSaveRed(int value)
{
    saveSingleColor(m_channelsByType.value(ChannelItem::ColorRed), value, m_colorEditor->getColor().red(),
                    m_redSlider);
}

void DeviceControlWidget::slotSaveGreen(int value)
{
    saveSingleColor(m_channelsByType.value(ChannelItem::ColorGreen), value, m_colorEditor->getColor().green(),
                    m_greenSlider);
}

void DeviceControlWidget::slotSaveBlue(int value)
{
    saveSingleColor(m_channelsByType.value(ChannelItem::ColorBlue), value, m_colorEditor->getColor().blue(),
                    m_blueSlider);
}

// Keeps the colour editor and the three primary sliders in step, whichever side changed. It relies
// on sender(), so it does something only when called by a signal of one of these four. The
// receiving side is blocked; otherwise it would signal in turn and write the colour again.
void DeviceControlWidget::slotColorChanged()
{
    QObject* source = sender();
    if (source == m_colorEditor) {
        const QColor color = m_colorEditor->getColor();
        const QList<QPair<GradientSliderSpinboxLabel*, int>> parts = {
            {m_redSlider, color.red()}, {m_greenSlider, color.green()}, {m_blueSlider, color.blue()}};
        for (const auto& part : parts) {
            const QSignalBlocker blocker(part.first);
            part.first->setValue(part.second);
        }
        return;
    }
    QColor color = m_colorEditor->getColor();
    // updateControls can leave the editor with an invalid colour. Starting from black gives the
    // two components that this slider does not supply a value of 0.
    if (!color.isValid())
        color = Qt::black;
    if (source == m_redSlider)
        color.setRed(m_redSlider->value());
    else if (source == m_greenSlider)
        color.setGreen(m_greenSlider->value());
    else if (source == m_blueSlider)
        color.setBlue(m_blueSlider->value());
    else
        return;
    const QSignalBlocker blocker(m_colorEditor);
    m_colorEditor->setColor(color);
}

// One slot serves all the type sliders by looking up the sender in m_typeSliders. It has to be
// reached through a signal of one of them, as nothing else tells it the type.
void DeviceControlWidget::saveSliderValue(int value)
{
    ChannelItem::channel_type_enum type = ChannelItem::ColorRed;
    for (auto it = m_typeSliders.cbegin(); it != m_typeSliders.cend(); ++it) {
        if (it.value() == sender())
            type = it.key();
    }
    saveChannels(m_channelsByType.value(type), value);
}

// Writes both axes in one command, so that one undo takes back the whole position.
void DeviceControlWidget::slotSaveHeadXY()
{
    QList<QPair<int, int>> pairs;
    QList<int> values;
    for (const QSharedPointer<ChannelItem>& channel : m_channelsByType.value(ChannelItem::HeadX)) {
        pairs << qMakePair(channel->getUniverseIndex(), channel->getAddress());
        values << m_headXY->getDMXx();
    }
    for (const QSharedPointer<ChannelItem>& channel : m_channelsByType.value(ChannelItem::HeadY)) {
        pairs << qMakePair(channel->getUniverseIndex(), channel->getAddress());
        values << m_headXY->getDMXy();
    }
    push(pairs, values);
}

void DeviceControlWidget::slotSaveSwitch()
{
    const bool on = sender() == m_onButton;
    if (!on && sender() != m_offButton)
        return;
    // The two buttons act as a pair of which one is on. A click on the button already checked has
    // just unchecked it, and this puts the mark back.
    m_onButton->setChecked(on);
    m_offButton->setChecked(!on);
    QList<QPair<int, int>> pairs;
    QList<int> values;
    for (const QSharedPointer<ChannelItem>& channel : m_channelsByType.value(ChannelItem::Switch)) {
        pairs << qMakePair(channel->getUniverseIndex(), channel->getAddress());
        // The two ends of the byte range read back correctly in updateControls for any thresholds
        // within that range: 0 is off and 255 is on.
        values << (on ? 255 : 0);
    }
    push(pairs, values);
}

// Finds the group of the clicked button, checks that button alone within its group and then
// writes. The marks must be set first, because savePlayerControl and savePlayerMode read the
// choice from them. Setting them also restores the mark when the click fell on a button that was
// already checked.
void DeviceControlWidget::savePlayer()
{
    QObject* source = sender();
    const QList<QPushButton*> controls = {m_playButton, m_pauseButton, m_stopButton};
    if (controls.contains(static_cast<QPushButton*>(source))) {
        for (QPushButton* button : controls)
            button->setChecked(button == source);
        savePlayerControl();
        return;
    }
    bool isMode = false;
    for (const auto& mode : qAsConst(m_modeButtons))
        isMode = isMode || mode.second == source;
    if (!isMode)
        return;
    for (const auto& mode : qAsConst(m_modeButtons))
        mode.second->setChecked(mode.second == source);
    savePlayerMode();
}

void DeviceControlWidget::savePlayerControl()
{
    ChannelZone::zone_value_enum meaning = ChannelZone::NotDefined;
    if (m_stopButton->isChecked())
        meaning = ChannelZone::Stop;
    else if (m_pauseButton->isChecked())
        meaning = ChannelZone::Pause;
    else if (m_playButton->isChecked())
        meaning = ChannelZone::Play;
    saveZoneMeaning(m_channelsByType.value(ChannelItem::MediaControl), meaning);
}

void DeviceControlWidget::savePlayerMode()
{
    ChannelZone::zone_value_enum meaning = ChannelZone::NotDefined;
    // The order of the candidates would matter only with several buttons checked, which savePlayer
    // prevents.
    for (ChannelZone::zone_value_enum candidate : {ChannelZone::Single, ChannelZone::SingleRepeat, ChannelZone::All,
                                                   ChannelZone::AllRepeat, ChannelZone::Shuffle}) {
        QPushButton* button = modeButton(candidate);
        if (button && button->isChecked()) {
            meaning = candidate;
            break;
        }
    }
    saveZoneMeaning(m_channelsByType.value(ChannelItem::MediaMode), meaning);
}

void DeviceControlWidget::saveTrack(int number)
{
    // Each track chosen is an undo step of its own, not merged into the one before.
    m_merge = false;
    saveZoneValueChannels(m_channelsByType.value(ChannelItem::MediaTrack), number);
}

// Turns the percentage into a channel value, cut to a whole number: 50 with a maximum of 255 gives
// 12750 / 100 = 127, which volumePercent turns back into 50.
void DeviceControlWidget::saveVolume(int percent)
{
    const ChannelList volume = m_channelsByType.value(ChannelItem::MediaVolume);
    if (volume.isEmpty())
        return;
    saveChannels(volume, volume.constFirst()->maxValue() * percent / 100);
}

// The number is the integer of a zone, from -10 to 10, and not a channel value; bass and treble
// work the same way.
void DeviceControlWidget::saveBalance(int number)
{
    saveZoneValueChannels(m_channelsByType.value(ChannelItem::MediaBalance), number);
}

void DeviceControlWidget::saveBass(int number)
{
    saveZoneValueChannels(m_channelsByType.value(ChannelItem::MediaBass), number);
}

void DeviceControlWidget::saveTreble(int number)
{
    saveZoneValueChannels(m_channelsByType.value(ChannelItem::MediaTreble), number);
}

// Ends the current undo step, so the next push starts a new command. It is connected to press as
// well as release, so that neither an earlier write nor a later one, such as a number typed into a
// box, joins the drag.
void DeviceControlWidget::shouldMergeSlot()
{
    m_merge = false;
}
