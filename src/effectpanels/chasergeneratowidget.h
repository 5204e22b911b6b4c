/*
 * Declares a panel that keeps its input in child widgets and a list model and has no copy of its
 * own of the values. Input leaves through the signals, which can be connected to a generator by
 * the second constructor or by any other owner. Project and selection changes come in through the
 * public slots.
 */
#pragma once

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QTime>
#include <QWidget>

class ChaserElementsModel;
class ChaserGenerator;
class NvButton;
class Project;
class ProjectElement;
class ProjectScene;
class ProjectSceneComboBox;
class QCheckBox;
class QListView;
class QTimeEdit;

// The chaser generator's panel: the reference scene, the chaser list picked on the plan
// or dropped in, the modes and times, the preview player and "Apply". It reports every
// change; the generator holds the logic.
class ChaserGeneratoWidget : public QWidget
{
    Q_OBJECT

public:
    // A null player widget is allowed and leaves out the preview page.
    explicit ChaserGeneratoWidget(QWidget* playerWidget, QWidget* parent = nullptr);
    // The panel of a generator: its player's controls inside, every change sent to it.
    explicit ChaserGeneratoWidget(ChaserGenerator* effect, QWidget* parent = nullptr);
    ~ChaserGeneratoWidget() override;

    QList<QSharedPointer<ProjectElement>> getElements() const;
    // The accessors hand out objects that stay owned by the panel; none of them may be deleted by
    // the caller.
    ChaserElementsModel* elementsModel() const { return m_elementsModel; }
    QListView* elementsView() const { return m_elementsView; }
    NvButton* selectElementsButton() const { return m_selectElementsButton; }
    NvButton* editValuesButton() const { return m_editValuesButton; }
    NvButton* applyButton() const { return m_applyButton; }
    NvButton* cancelButton() const { return m_cancelButton; }
    NvButton* removeButton() const { return m_removeButton; }
    QCheckBox* incrementalCheckBox() const { return m_incrementalCheckBox; }
    QCheckBox* pushValuesCheckBox() const { return m_pushValuesCheckBox; }
    QTimeEdit* riseTimeEdit() const { return m_riseTimeEdit; }
    QTimeEdit* lastTimeEdit() const { return m_lastTimeEdit; }
    ProjectSceneComboBox* sceneComboBox() const { return m_sceneComboBox; }

signals:
    // Follows the scene box, so a reset by slotCancel() can cause it just as a user's choice can.
    void activeScene(QSharedPointer<ProjectScene> scene);
    void incrementalChanged(bool incremental);
    void pushValuesChanged(bool pushValues);
    // Sent by "Apply" without any data; a receiver has to know the elements and times from the
    // earlier signals or ask for them.
    void accepted();
    void begin();
    // Comes from the rise time field, while stepTimeChanged comes from the last time field.
    void switchInTimeChanged(QTime time);
    void stepTimeChanged(QTime time);
    void elementsChanged(QList<QSharedPointer<ProjectElement>> elements);

public slots:
    void slotSelectionChanged(QList<QSharedPointer<ProjectElement>> newSelection);
    // Empties the element list and returns the scene box to its first entry; the panel itself
    // stays open.
    void slotCancel();
    void setProject(Project* project);

private slots:
    void slotRemoveSelected();

private:
    NvButton* m_selectElementsButton = nullptr;
    NvButton* m_editValuesButton = nullptr;
    NvButton* m_applyButton = nullptr;
    NvButton* m_cancelButton = nullptr;
    NvButton* m_removeButton = nullptr;
    QListView* m_elementsView = nullptr;
    ChaserElementsModel* m_elementsModel = nullptr;
    QCheckBox* m_incrementalCheckBox = nullptr;
    QCheckBox* m_pushValuesCheckBox = nullptr;
    QTimeEdit* m_riseTimeEdit = nullptr;
    QTimeEdit* m_lastTimeEdit = nullptr;
    ProjectSceneComboBox* m_sceneComboBox = nullptr;
};
