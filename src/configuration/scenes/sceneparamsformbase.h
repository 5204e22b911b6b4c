#pragma once

#include "model/project.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSharedPointer>
#include <QTime>
#include <QWidget>

class ProjectScene;
class ProjectSceneProgramGroup;
class ProjectZone;
class ProjectZoneComboBox;
class SceneProgramGroupComboBox;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTimeEdit;
class QUndoStack;

// The form shared by the scene and mask editors: one shown element whose fields the form
// holds, and a list of edited elements that most edits reach. Masks are scenes, so the
// form works on scenes; the editors add their own rows and the zone rule.
//
// A value typed, ticked or chosen is one undo step once committed (the master slider
// writes straight into the elements). Values that reach the form from the model are
// shown with the controls' signals blocked: an undo or another editor never writes back
// into the other edited elements.
class SceneParamsFormBase : public QWidget
{
    Q_OBJECT

public:
    explicit SceneParamsFormBase(QWidget* parent = nullptr);
    ~SceneParamsFormBase() override;

    Project* project() const { return m_project; }
    void setUndoStack(QUndoStack* stack) { m_undoStack = stack; }
    QUndoStack* undoStack() const { return m_undoStack; }
    void setParams(bool params);
    bool params() const { return m_params; }

    QSharedPointer<ProjectScene> shownElement() const { return m_shown; }
    QList<QSharedPointer<ProjectScene>> editedElements() const { return m_edited; }

    QLineEdit* nameEdit() const { return m_nameEdit; }
    ProjectZoneComboBox* zoneComboBox() const { return m_zoneComboBox; }
    SceneProgramGroupComboBox* groupComboBox() const { return m_groupComboBox; }
    QTimeEdit* riseTimeEdit() const { return m_riseTimeEdit; }
    QTimeEdit* lastTimeEdit() const { return m_lastTimeEdit; }
    QTimeEdit* fallTimeEdit() const { return m_fallTimeEdit; }
    QCheckBox* infTimeCheckBox() const { return m_infTimeCheckBox; }
    QLabel* timesErrorLabel() const { return m_timesErrorLabel; }
    QSlider* masterSlider() const { return m_masterSlider; }
    QLabel* masterValueLabel() const { return m_masterLabel1; }
    QPushButton* descriptionButton() const { return m_descriptionButton; }
    QPlainTextEdit* descriptionTextEdit() const { return m_descriptionTextEdit; }

protected slots:
    void slotNameChanged(const QString& name);
    void slotDescriptionChanged(const QString& description);
    virtual void zoneEditChanged(QSharedPointer<ProjectZone> zone) = 0;
    void groupEditChanged(QSharedPointer<ProjectSceneProgramGroup> group);
    void masterEditChanged(int value);
    void slotMasterChanged(int value);
    void checkTimes();

protected:
    // Stores the project and hands it to the pickers.
    void storeProject(Project* project);
    // Shows the element (null: none, the form disabled) with the controls quiet.
    void showElement(const QSharedPointer<ProjectScene>& element);
    void setEditedElements(const QList<QSharedPointer<ProjectScene>>& elements);
    // The editor's own fields of the element, filled while the controls are quiet.
    virtual void fillExtraFields(const QSharedPointer<ProjectScene>& element) { Q_UNUSED(element) }
    // Model-to-form connections of the editor's own fields.
    virtual void connectExtraFields(const QSharedPointer<ProjectScene>& element) { Q_UNUSED(element) }
    // Controls that must stay quiet while an element is shown, beyond the common ones.
    virtual QList<QObject*> extraQuietControls() const { return {}; }

    // Puts a right-aligned label and an editor on the next row of the grid.
    QLabel* addRow(const char* labelText, QWidget* editor);
    // A row across both columns: a long check box text does not widen the form beyond its
    // labels and fields, which a narrow dock could not give.
    void addSpanningRow(QWidget* widget, Qt::Alignment alignment = Qt::Alignment());
    void addMasterRow();
    void addDescriptionRows(const char* buttonText);
    void finishGrid();
    void retranslateCommonTexts();
    void setDefaultName(const QString& name);
    QString defaultName() const { return m_defaultName; }
    // Whether drag data carries exactly one zone, or no zone and one group (groupsAllowed).
    bool acceptsDrop(const class QMimeData* data, bool groupsAllowed) const;

    QSize sizeForHeight(int height) const;
    // The stack for the edits of the shown elements: none while the project does not hold
    // them (a new element in its dialog).
    QUndoStack* editStack() const;
    // A connection to the shown element that goes when another element is shown.
    void keepShownConnection(const QMetaObject::Connection& connection) { m_shownConnections << connection; }

    QGridLayout* m_grid = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    ProjectZoneComboBox* m_zoneComboBox = nullptr;
    SceneProgramGroupComboBox* m_groupComboBox = nullptr;
    QTimeEdit* m_riseTimeEdit = nullptr;
    QTimeEdit* m_lastTimeEdit = nullptr;
    QCheckBox* m_infTimeCheckBox = nullptr;
    QTimeEdit* m_fallTimeEdit = nullptr;
    QLabel* m_timesErrorLabel = nullptr;
    QLabel* m_masterLabel = nullptr;
    QLabel* m_masterLabel1 = nullptr;
    QSlider* m_masterSlider = nullptr;
    QPushButton* m_descriptionButton = nullptr;
    QPlainTextEdit* m_descriptionTextEdit = nullptr;
    QWidget* m_lastTimeRow = nullptr;
    QUndoStack* m_undoStack = nullptr;

    QList<QPair<QLabel*, const char*>> m_rowLabels;
    const char* m_descriptionButtonText = nullptr;

private:
    void connectShown(const QSharedPointer<ProjectScene>& element);
    void disconnectShown();

    QPointer<Project> m_project;
    QSharedPointer<ProjectScene> m_shown;
    QList<QSharedPointer<ProjectScene>> m_edited;
    QList<QMetaObject::Connection> m_shownConnections;
    QString m_defaultName;
    bool m_params = false;
    int m_row = 0;
};
