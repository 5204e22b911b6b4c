/*
 * Declares the widget that the action column's delegate opens over a cell, reporting clicks
 * without knowing the row.
 */
#pragma once

#include <QWidget>

class QPushButton;

// The "Identify" and "Edit" buttons of a device row.
class RdmItemActionEditor : public QWidget
{
    Q_OBJECT

public:
    explicit RdmItemActionEditor(QWidget* parent = nullptr);

    QPushButton* identifyButton() const { return m_identify; }
    QPushButton* editButton() const { return m_edit; }

signals:
    // Emitted by the editor itself, so a slot's sender() is this widget.
    void identifyClicked();
    void editClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPushButton* m_identify;
    QPushButton* m_edit;
};
