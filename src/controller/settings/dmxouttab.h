#pragma once

#include <QWidget>

class DmxChannelsConfigModel;
class DmxOutSettingsWidget;
class Project;
class QListView;

// The "DMX output" settings page: the chosen line's channels as a grid of tiles beside
// the panel that edits the line and the selected channels.
class DMXoutTab : public QWidget
{
    Q_OBJECT

public:
    explicit DMXoutTab(QWidget* parent = nullptr);

    void setProject(Project* project);

    QListView* channelGrid() const { return m_grid; }
    DmxOutSettingsWidget* settingsWidget() const { return m_settings; }
    DmxChannelsConfigModel* channelsModel() const { return m_model; }

signals:
    // The channel count of a line changed, so the controller's output count did too.
    void dmxChannelNoChanged();

private:
    QListView* m_grid = nullptr;
    DmxChannelsConfigModel* m_model = nullptr;
    DmxOutSettingsWidget* m_settings = nullptr;
};
