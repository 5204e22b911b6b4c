/*
 * Declares the toggle button page, whose pickers feed a single action: the public slots load and
 * store it, while the private handlers keep the visible pickers and the element list in step with
 * the selected type and kind.
 */
#pragma once

#include "touchpanel/editors/tpabstractactionwidget.h"

class QComboBox;
class QGridLayout;
class QStandardItemModel;

// The action of a toggle button: none, control a scene, mask, program, show or status, or
// send an internal event together with controlling an element.
class TpBistableActionWidget : public TpAbstractActionWidget
{
    Q_OBJECT

public:
    // The values double as row numbers of the type picker, so a new choice needs the same position
    // in both.
    enum ActionType { NoneAction = 0, ControlElement = 1, SendEvent = 2 };
    Q_ENUM(ActionType)

    explicit TpBistableActionWidget(QWidget* parent = nullptr);

    QComboBox* typeComboBox() const { return m_typeCombo; }
    QComboBox* elementTypeComboBox() const { return m_elementTypeCombo; }
    QComboBox* elementComboBox() const { return m_elementCombo; }
    QComboBox* eventComboBox() const { return m_eventCombo; }

public slots:
    void updateAction(QSharedPointer<TpAction> action) override;
    void updateFromAction(QSharedPointer<TpAction> action) override;

private slots:
    void mainTypeIndexChanged(int index);
    void elementTypeIndexChanged(int index);

private:
    // Falls back to NoneAction when the current row carries no convertible value.
    ActionType currentChoice() const;
    void selectElement(const QSharedPointer<ProjectConfigElement>& element);

    QComboBox* m_typeCombo = nullptr;
    QComboBox* m_elementTypeCombo = nullptr;
    QComboBox* m_elementCombo = nullptr;
    QComboBox* m_eventCombo = nullptr;
    QStandardItemModel* m_typeModel = nullptr;
    QStandardItemModel* m_kindModel = nullptr;
    QStandardItemModel* m_eventModel = nullptr;
};
