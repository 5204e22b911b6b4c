/*
 * Lets the user edit a workspace's grid: setWorkspace loads the current values into the controls
 * and accept stores them. A workspace therefore has to be set before the dialog is confirmed.
 */
#pragma once

#include <QDialog>

class ColorView;
class QComboBox;
class QSpinBox;
class TpWorkspace;

// The workspace grid's colour, line style and spacings; OK writes them to the workspace.
class TouchpanelGridSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TouchpanelGridSettingsDialog(QWidget* parent = nullptr);

    TpWorkspace* getWorkspace() const { return m_workspace; }
    void setWorkspace(TpWorkspace* workspace);

    ColorView* colorView() const { return m_colorView; }
    QComboBox* styleComboBox() const { return m_styleComboBox; }
    QSpinBox* horizontalSpacingBox() const { return m_horizontalSpacing; }
    QSpinBox* verticalSpacingBox() const { return m_verticalSpacing; }

public slots:
    void accept() override;
    void onColorClicked();

private:
    // Not owned. It is null until setWorkspace is called, and accept returns early while it is.
    TpWorkspace* m_workspace = nullptr;
    ColorView* m_colorView = nullptr;
    QComboBox* m_styleComboBox = nullptr;
    QSpinBox* m_horizontalSpacing = nullptr;
    QSpinBox* m_verticalSpacing = nullptr;
};
