#pragma once

#include <QWidget>

class EffectPlayerWidget;
class MatrixDynamicEffect;
class QGridLayout;
class QLabel;
class QSpinBox;

// The panel every grid effect shows: the channel groups, the effect's own editors and the
// player. The grid's size editors are placed by the effect's own panel.
class MatrixDynamicEffectPanel : public QWidget
{
    Q_OBJECT

public:
    explicit MatrixDynamicEffectPanel(MatrixDynamicEffect* effect, QWidget* parent = nullptr);

    QSpinBox* widthSpinBox() const { return m_widthSpinBox; }
    QSpinBox* heightSpinBox() const { return m_heightSpinBox; }
    EffectPlayerWidget* playerWidget() const { return m_playerWidget; }

protected:
    // The size editors, labelled, to be laid into the effect's own editors.
    QWidget* sizeWidget(const QString& widthLabel, const QString& heightLabel) const;
    // The size editors' grid: rows 0 and 1 are taken.
    QGridLayout* sizeLayout() const { return m_sizeLayout; }
    // Places the effect's own editors between the channels and the player.
    void setControls(QWidget* controls);

protected slots:
    // Shows the effect's values in the editors, their signals held back.
    virtual void syncEditors();

private slots:
    void slotSizeChanged();

private:
    MatrixDynamicEffect* m_effect = nullptr;
    QWidget* m_sizeWidget = nullptr;
    QGridLayout* m_sizeLayout = nullptr;
    QLabel* m_widthLabel = nullptr;
    QLabel* m_heightLabel = nullptr;
    QSpinBox* m_widthSpinBox = nullptr;
    QSpinBox* m_heightSpinBox = nullptr;
    EffectPlayerWidget* m_playerWidget = nullptr;
};
