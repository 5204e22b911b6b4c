/*
 * Declares the editor of a slider's action: five combos whose rows are set from an action and read
 * back into it through the two overridden slots.
 */
#pragma once

#include "touchpanel/editors/tpabstractactionwidget.h"
#include "model/projectconfigelement.h"

class ProjectEvent;
class QComboBox;
class QStandardItemModel;

// The action of a slider: nothing, an event with the slider's value (alone or with the
// master or speed of an element), or the master or speed of an element.
class TpSliderActionWidget : public TpAbstractActionWidget
{
    Q_OBJECT

public:
    enum ActionType { NoneAction = 0, EventAction = 1, ControlElementAction = 2 };
    // Q_ENUM also makes the enum known to QVariant, which the choice models need to store its
    // values and the getters to read them.
    Q_ENUM(ActionType)
    enum ParameterType { NoneParameter = 0, MasterParameter = 1, SpeedParameter = 2 };
    Q_ENUM(ParameterType)
    enum Roles { ActionTypeRole = Qt::UserRole + 1 };
    Q_ENUM(Roles)

    explicit TpSliderActionWidget(QWidget* parent = nullptr);

    ActionType actionType() const;
    ParameterType parameterType() const;
    ProjectConfigElement::Type currentElementType() const;
    // Picks among the kinds offered for the current parameter, so set the parameter before calling
    // this, and call setCurrentElement after it.
    void setCurrentElementType(ProjectConfigElement::Type type);
    QSharedPointer<ProjectConfigElement> currentElement() const;
    void setCurrentElement(QSharedPointer<ProjectConfigElement> element);
    QSharedPointer<ProjectEvent> currentEvent() const;
    void setCurrentEvent(QSharedPointer<ProjectEvent> event);

public slots:
    void updateAction(QSharedPointer<TpAction> action) override;
    void updateFromAction(QSharedPointer<TpAction> action) override;

private slots:
    void elementTypeIndexChanged();

private:
    void loadEvent(const QSharedPointer<ProjectConfigElement>& element);
    void loadElement(const QSharedPointer<ProjectConfigElement>& element);

    QComboBox* m_typeCombo = nullptr;
    QComboBox* m_elementTypeCombo = nullptr;
    QComboBox* m_elementCombo = nullptr;
    QComboBox* m_eventCombo = nullptr;
    QComboBox* m_parameterCombo = nullptr;
    QStandardItemModel* m_typeModel = nullptr;
    // Each row stands for one kind of element: Qt::UserRole + 1 holds the model that lists its
    // elements, and Qt::UserRole + 2 its type.
    QStandardItemModel* m_masterKinds = nullptr;
    QStandardItemModel* m_speedKinds = nullptr;
    QStandardItemModel* m_eventModel = nullptr;
    QStandardItemModel* m_parameterModel = nullptr;
};
