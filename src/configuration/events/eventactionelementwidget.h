#pragma once

#include "model/eventaction.h"

#include <QHash>
#include <QSharedPointer>
#include <QWidget>

class Project;
class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QSpinBox;

// Chooses an action's target: the kind (scene, mask, ..., touch-panel page) and, for
// most kinds, the element of the project. It reads an action and writes its choice into
// an action; it pushes no command, so its caller decides what to do with the result.
class EventActionElementWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EventActionElementWidget(QWidget* parent = nullptr);
    ~EventActionElementWidget() override;

    // `reset` gives the chosen kind's default type; otherwise an action whose kind stays
    // keeps its type, its panel signal number and its page.
    void updateEventAction(const QSharedPointer<EventAction>& action, bool reset) const;
    QSharedPointer<ProjectConfigElement> configElement() const;
    EventAction::ActionElement getElementType() const;

    QComboBox* kindComboBox() const { return m_kindCombo; }
    QComboBox* elementComboBox() const { return m_elementCombo; }
    QSpinBox* panelNumberSpinBox() const { return m_panelNumber; }
    QCheckBox* allPanelsCheckBox() const { return m_allPanels; }
    QSpinBox* diodeSpinBox() const { return m_diodeNumber; }

public slots:
    void setProject(Project* project);
    void setEventAction(QSharedPointer<EventAction> action);

private slots:
    void elementTypeComboIndexChanged(int index);

private:
    void freeLists();
    void showList(EventAction::ActionElement kind);
    // The row of the list whose element under `role` is `element`; -1 when none.
    static int rowOf(QAbstractItemModel* list, int role, const QObject* element);

    QComboBox* m_kindCombo = nullptr;
    QComboBox* m_elementCombo = nullptr;
    QSpinBox* m_panelNumber = nullptr;
    QCheckBox* m_allPanels = nullptr;
    QSpinBox* m_diodeNumber = nullptr;
    Project* m_project = nullptr;
    QHash<EventAction::ActionElement, QAbstractItemModel*> m_lists;
};
