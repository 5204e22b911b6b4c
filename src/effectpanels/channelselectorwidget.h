#pragma once

#include "effects/channelitemsettings.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class EffectChannelSettings;
class NvButton;
class SelectorWidgets;

// One row per channel group: which groups an effect drives, and the fixed values of the
// others. Reports every change through its two signals.
class ChannelSelectorWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPointer<EffectChannelSettings> target READ target WRITE setTarget NOTIFY targetChanged)

public:
    explicit ChannelSelectorWidget(QWidget* parent = nullptr);

    QPointer<EffectChannelSettings> target() const { return m_target; }
    // The row of a group; null for a group without row.
    SelectorWidgets* row(ChannelItemSettings::ChannelType_e group) const { return m_selectors.value(group); }
    // Gives the settings the rows' check states and values.
    void copyTo(EffectChannelSettings& settings) const;
    void copyFrom(const EffectChannelSettings& settings);

public slots:
    void setAllChannelsEnabled();
    void setAllChannelsDisabled();
    void restoreDefaultValues();
    void setChannelVisible(ChannelItemSettings::ChannelType_e channelType, bool visible);
    void setChannelChecked(ChannelItemSettings::ChannelType_e channelType, bool checked);
    void setTarget(QPointer<EffectChannelSettings> target);

signals:
    void channelEnabledChanged(ChannelItemSettings::ChannelType_e type, bool value);
    void channelValueChanged(ChannelItemSettings::ChannelType_e type, int value);
    void targetChanged(QPointer<EffectChannelSettings> target);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The row's group is looked up, so every change names the group it belongs to.
    void slotChannelEnabledChanged(SelectorWidgets* row);
    void slotChannelValueChanged(SelectorWidgets* row);
    void retranslate();
    ChannelItemSettings::ChannelType_e groupOf(QObject* row) const;

    QList<QPair<ChannelItemSettings::ChannelType_e, SelectorWidgets*>> m_rows;
    QHash<ChannelItemSettings::ChannelType_e, SelectorWidgets*> m_selectors;
    NvButton* m_selectAllButton = nullptr;
    NvButton* m_deselectButton = nullptr;
    NvButton* m_defaultButton = nullptr;
    QPointer<EffectChannelSettings> m_target;
};
