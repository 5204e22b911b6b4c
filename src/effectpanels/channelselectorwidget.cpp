/*
 * Builds one check box and number box row for each entry of a static table and translates between
 * those rows and effect settings. The same row objects sit in two containers: an ordered list for
 * layout, texts and copying, and a hash for finding a row by its group. A row's change passes
 * through a lambda to a slot, which looks up the group and emits the widget's own signal. Copying
 * to or from settings happens only when a caller asks for it; setting a target copies nothing.
 */
#include "effectpanels/channelselectorwidget.h"

#include "effects/effectchannelsettings.h"
#include "effectpanels/selectorwidgets.h"
#include "widgets/nvbutton.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
struct RowDef
{
    ChannelItemSettings::ChannelType_e group;
    // Untranslated source text; tr() turns it into the current language each time the labels are
    // written.
    const char* text;
    int defaultValue;
};

// The order here is the order on screen, and retranslate() pairs entry i with row i. The context
// string in the macros has to match the class name, because tr() looks the texts up under that
// context. Dimmer and Brightness default to 255, the other groups to 0.
const RowDef kRows[] = {
    {ChannelItemSettings::RedChannel, QT_TRANSLATE_NOOP("ChannelSelectorWidget", "Red"), 0},
    {ChannelItemSettings::GreenChannel, QT_TRANSLATE_NOOP("ChannelSelectorWidget", "Green"), 0},
    {ChannelItemSettings::BlueChannel, QT_TRANSLATE_NOOP("ChannelSelectorWidget", "Blue"), 0},
    {ChannelItemSettings::AmberChannel, QT_TRANSLATE_NOOP("ChannelSelectorWidget", "Amber"), 0},
    {ChannelItemSettings::WhiteChannel, QT_TRANSLATE_NOOP("ChannelSelectorWidget", "White"), 0},
    {ChannelItemSettings::WaterChannel, QT_TRANSLATE_NOOP("ChannelSelectorWidget", "Water"), 0},
    {ChannelItemSettings::DimmerChannel, QT_TRANSLATE_NOOP("ChannelSelectorWidget", "Dimmer"), 255},
    {ChannelItemSettings::WhiteBalanceChannel, QT_TRANSLATE_NOOP("ChannelSelectorWidget", "CT"), 0},
    {ChannelItemSettings::BrightnessChannel, QT_TRANSLATE_NOOP("ChannelSelectorWidget", "Brightness"), 255},
    {ChannelItemSettings::MultiColorChannel, QT_TRANSLATE_NOOP("ChannelSelectorWidget", "Multicolor"), 0},
    {ChannelItemSettings::SwitchChannel, QT_TRANSLATE_NOOP("ChannelSelectorWidget", "Switch"), 0},
};
} // namespace

ChannelSelectorWidget::ChannelSelectorWidget(QWidget* parent)
    : QWidget(parent)
{
    for (const RowDef& def : kRows) {
        auto* row = new SelectorWidgets(tr(def.text), def.defaultValue, this);
        m_rows.append({def.group, row});
        m_selectors.insert(def.group, row);
    }

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop | Qt::AlignBottom);
    // The two parts of a row are placed separately, so that check boxes and number boxes line up
    // in two columns across all rows.
    for (int i = 0; i < m_rows.size(); ++i) {
        grid->addWidget(m_rows.at(i).second->checkBox(), i, 0);
        grid->addWidget(m_rows.at(i).second->spinBox(), i, 1);
    }
    layout->addLayout(grid);

    for (auto it = m_selectors.cbegin(); it != m_selectors.cend(); ++it) {
        SelectorWidgets* row = it.value();
        // The lambda captures the row because the signal does not say who sent it. Passing this as
        // context ends the connection when the selector is destroyed.
        connect(row, &SelectorWidgets::channelEnabledChanged, this, [this, row] { slotChannelEnabledChanged(row); });
        connect(row, &SelectorWidgets::valueChanged, this, [this, row] { slotChannelValueChanged(row); });
    }

    auto* buttons = new QHBoxLayout;
    buttons->setAlignment(Qt::AlignLeft);
    buttons->setSpacing(4);
    m_selectAllButton = new NvButton(this);
    m_deselectButton = new NvButton(this);
    m_defaultButton = new NvButton(this);
    buttons->addWidget(m_selectAllButton);
    buttons->addWidget(m_deselectButton);
    buttons->addWidget(m_defaultButton);
    layout->addLayout(buttons);
    connect(m_selectAllButton, &QAbstractButton::clicked, this, &ChannelSelectorWidget::setAllChannelsEnabled);
    connect(m_deselectButton, &QAbstractButton::clicked, this, &ChannelSelectorWidget::setAllChannelsDisabled);
    connect(m_defaultButton, &QAbstractButton::clicked, this, &ChannelSelectorWidget::restoreDefaultValues);
    // The buttons were created without text; this call gives them their first captions.
    retranslate();
}

void ChannelSelectorWidget::retranslate()
{
    // Relies on the constructor having appended one row per table entry in table order; a row
    // skipped there would shift the labels after it.
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows.at(i).second->setText(tr(kRows[i].text));
    // The row label is only the short "CT", so the tooltip spells it out.
    if (SelectorWidgets* ct = m_selectors.value(ChannelItemSettings::WhiteBalanceChannel))
        ct->checkBox()->setToolTip(tr("Color temperature"));
    m_selectAllButton->setText(tr("Select all"));
    m_deselectButton->setText(tr("Deselect"));
    m_defaultButton->setText(tr("Default"));
}

void ChannelSelectorWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt sends LanguageChange when a translator is installed or removed; without this the labels
    // would keep the old language.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Goes through the rows one by one, hidden ones included, so listeners may get a signal per
// changed row rather than one for the whole action. The hash gives no fixed order. qAsConst keeps
// the loop from detaching the shared container.
void ChannelSelectorWidget::setAllChannelsEnabled()
{
    for (SelectorWidgets* row : qAsConst(m_selectors))
        row->setChannelEnabled(true);
}

void ChannelSelectorWidget::setAllChannelsDisabled()
{
    for (SelectorWidgets* row : qAsConst(m_selectors))
        row->setChannelEnabled(false);
}

void ChannelSelectorWidget::restoreDefaultValues()
{
    for (SelectorWidgets* row : qAsConst(m_selectors))
        row->restoreDefaultValue();
}

void ChannelSelectorWidget::setChannelVisible(ChannelItemSettings::ChannelType_e channelType, bool visible)
{
    // value() yields null for a group that has no row, and the call then does nothing.
    if (SelectorWidgets* row = m_selectors.value(channelType))
        row->setVisible(visible);
}

void ChannelSelectorWidget::setChannelChecked(ChannelItemSettings::ChannelType_e channelType, bool checked)
{
    if (SelectorWidgets* row = m_selectors.value(channelType))
        row->setChannelEnabled(checked);
}

// Replaces the object this selector is tied to. The new target is neither read nor connected here;
// whoever listens to targetChanged does that. The QPointer turns null by itself when the target is
// destroyed.
void ChannelSelectorWidget::setTarget(QPointer<EffectChannelSettings> target)
{
    if (m_target == target || (target.isNull() && m_target.isNull()))
        return;
    if (m_target) {
        // Must run before m_target is overwritten, as the old pointer is needed to cut the
        // connections in both directions; otherwise the former target would go on exchanging
        // signals with this widget.
        disconnect(m_target.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_target.data(), nullptr);
    }
    m_target = target;
    emit targetChanged(m_target);
}

// Reverse lookup by a linear search, cheap for eleven rows. A null or foreign pointer gives
// UndefinedChannel.
ChannelItemSettings::ChannelType_e ChannelSelectorWidget::groupOf(QObject* row) const
{
    for (auto it = m_selectors.cbegin(); it != m_selectors.cend(); ++it) {
        if (it.value() == row)
            return it.key();
    }
    return ChannelItemSettings::UndefinedChannel;
}

void ChannelSelectorWidget::slotChannelEnabledChanged(SelectorWidgets* row)
{
    emit channelEnabledChanged(groupOf(row), row && row->channelEnabled());
}

void ChannelSelectorWidget::slotChannelValueChanged(SelectorWidgets* row)
{
    emit channelValueChanged(groupOf(row), row ? row->value() : 0);
}

// Writes directly into the records that the settings hand out; a group for which they return no
// record is skipped.
void ChannelSelectorWidget::copyTo(EffectChannelSettings& settings) const
{
    for (const auto& entry : m_rows) {
        ChannelItemSettings* record = settings.channelSettings(entry.first);
        if (!record || !entry.second)
            continue;
        record->setEnabled(entry.second->channelEnabled());
        record->setValue(entry.second->value());
    }
}

// Signals are not blocked, so changes reported by the rows go out as if a user had made them. They
// arrive row by row, while rows further down still show their former state.
void ChannelSelectorWidget::copyFrom(const EffectChannelSettings& settings)
{
    for (const auto& entry : m_rows) {
        const ChannelItemSettings* record = settings.channelSettings(entry.first);
        if (!record || !entry.second)
            continue;
        entry.second->setChannelEnabled(record->enabled());
        entry.second->setValue(record->value());
    }
}
