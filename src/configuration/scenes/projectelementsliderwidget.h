/*
 * Declares a fixture panel that shows a scene's values and reports user changes by DMX address,
 * leaving the writing to whoever receives the signal.
 */
#pragma once

#include <QGroupBox>
#include <QList>
#include <QSharedPointer>

class LabeledChannelSliderSpinBox;
class ProjectElement;
class ProjectScene;
class ProjectZone;
class QGridLayout;
class QLabel;

// One fixture's panel of the device sliders: its name and one slider per channel, each
// at the channel's DMX address.
class ProjectElementSliderWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit ProjectElementSliderWidget(QWidget* parent = nullptr);

    void setProjectElement(QSharedPointer<ProjectElement> element);
    QSharedPointer<ProjectElement> getElement() const { return m_element; }
    // In channel order; the sliders are children of the panel, which deletes them.
    QList<LabeledChannelSliderSpinBox*> sliders() const { return m_sliders; }
    QLabel* nameLabel() const { return m_nameLabel; }
    bool readOnly() const { return m_readOnly; }

    // Shows the values of any scene, not only the followed one; null leaves the sliders as they
    // are.
    void updateFromScene(ProjectScene* scene);
    void setReadOnly(bool readOnly);

public slots:
    void setPreviewScene(QSharedPointer<ProjectScene> scene);
    void sceneValueChanged();
    void sceneZoneChanged(QSharedPointer<ProjectZone> zone);

signals:
    // Sent for user changes only, and not while read-only or for a slider without an address.
    void sliderValueUpdated(int universe, int channel, int value);

private slots:
    void sliderValueChanged(int value);
    void addressingChanged();

private:
    QGridLayout* m_layout = nullptr;
    QLabel* m_nameLabel = nullptr;
    QSharedPointer<ProjectElement> m_element;
    QList<LabeledChannelSliderSpinBox*> m_sliders;
    // The followed scene, kept alive by this reference; null disables the panel.
    QSharedPointer<ProjectScene> m_ownScene;
    bool m_readOnly = false;
};
