#pragma once

#include <QGroupBox>

class DynamicEffectPlayer;
class LabelSliderDefaultToolTip;
class NvButton;
class QCheckBox;

// Controls of an effect player: play, pause and stop, the preview speed, "Stop at end",
// and the program, scene and show actions.
class EffectPlayerWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit EffectPlayerWidget(QWidget* parent = nullptr);
    // Controls the player from now on (the player outlives no panel it is shown in).
    void setPlayer(DynamicEffectPlayer* player);

    void showSceneButton(bool show);
    void showProgramButton(bool show);
    void showMovieButton(bool show);

    NvButton* playButton() const { return m_playButton; }
    NvButton* pauseButton() const { return m_pauseButton; }
    NvButton* stopButton() const { return m_stopButton; }
    NvButton* programButton() const { return m_programButton; }
    NvButton* sceneButton() const { return m_sceneButton; }
    NvButton* movieButton() const { return m_movieButton; }
    LabelSliderDefaultToolTip* speedSlider() const { return m_speedSlider; }
    QCheckBox* stopAtEndBox() const { return m_stopAtEndBox; }

signals:
    void playClicked(bool checked = false);
    void pauseClicked(bool checked = false);
    void stopClicked(bool checked = false);
    void generateProgramClicked(bool checked = false);
    void generateSceneClicked(bool checked = false);
    void generateMovieClicked(bool checked = false);
    void stopCheckBoxToggled(bool checked);
    void speedChanged(float speed);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    NvButton* m_playButton = nullptr;
    NvButton* m_pauseButton = nullptr;
    NvButton* m_stopButton = nullptr;
    LabelSliderDefaultToolTip* m_speedSlider = nullptr;
    NvButton* m_programButton = nullptr;
    NvButton* m_sceneButton = nullptr;
    NvButton* m_movieButton = nullptr;
    QCheckBox* m_stopAtEndBox = nullptr;
};
