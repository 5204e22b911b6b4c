#pragma once

#include "model/hardware/dmxoutconfig.h"

#include <QItemSelection>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class DmxUniverseListModel;
class Project;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QItemSelectionModel;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The settings panel of the DMX output page: the chosen line's channel count and MTBF
// with the frame rate they give, and the output settings of the selected channels.
class DmxOutSettingsWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<DMXoutConfig> dmxUniverse READ dmxUniverse WRITE setDmxUniverse NOTIFY dmxUniverseChanged)

public:
    explicit DmxOutSettingsWidget(QWidget* parent = nullptr);

    QSharedPointer<DMXoutConfig> dmxUniverse() const { return m_dmxUniverse; }
    Project* project() const;

public slots:
    void setProject(Project* newProject);
    void setDmxUniverse(QSharedPointer<DMXoutConfig> newDmxUniverse);
    void setSelectionModel(QItemSelectionModel* newSelectionModel);
    void recalculateDmxPerSecond();

signals:
    void dmxUniverseChanged(QSharedPointer<DMXoutConfig> dmxUniverse);
    // The user changed the channel count of the line on show.
    void dmxChannelCountEdited();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void dmxUniverseIndexChanged(int index);
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void minimalValueChanged(int value);
    void maximalValueChanged(int value);
    void masterableComboBoxIndexChanged(int index);
    void channelFunctionChanged(QAbstractButton* button, bool checked);
    void useMasterSmoothChanged(bool checked);
    void setMinimum();
    void resetConfig();

private:
    void retranslate();
    void setChannelEditorsEnabled(bool enabled);
    // Writes a value into every selected channel.
    void writeSelected(int role, const QVariant& value);
    QModelIndexList selectedRows() const;
    // Highest slot used by a patched channel on the universe (both slots of a 16-bit
    // channel), -1 when none.
    int highestUsedSlot(int universe) const;

    QPointer<Project> m_project;
    QSharedPointer<DMXoutConfig> m_dmxUniverse;
    DmxUniverseListModel* m_lines = nullptr;
    QPointer<QItemSelectionModel> m_selectionModel;

    QLabel* m_title = nullptr;
    QLabel* m_mtbfLabel = nullptr;
    QSpinBox* m_mtbf = nullptr;
    QLabel* m_lineLabel = nullptr;
    QComboBox* m_lineCombo = nullptr;
    QLabel* m_countLabel = nullptr;
    QSpinBox* m_count = nullptr;
    QPushButton* m_setMinimum = nullptr;
    QPushButton* m_reset = nullptr;
    QLabel* m_fps = nullptr;
    QLabel* m_selectedHeading = nullptr;
    QLabel* m_outputHeading = nullptr;
    QLabel* m_minLabel = nullptr;
    QSpinBox* m_min = nullptr;
    QLabel* m_maxLabel = nullptr;
    QSpinBox* m_max = nullptr;
    QGroupBox* m_functionBox = nullptr;
    QRadioButton* m_linear = nullptr;
    QRadioButton* m_nonLinear = nullptr;
    QButtonGroup* m_functionGroup = nullptr;
    QLabel* m_masterableLabel = nullptr;
    QComboBox* m_masterable = nullptr;
    QCheckBox* m_smooth = nullptr;
};
