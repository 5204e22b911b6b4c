#pragma once

#include "plan/graphicprojectruler.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSharedPointer>

namespace Ui {
class SetDeviceXYAngleDialog;
}

class MyDoubleSpinBox;
class Project;
class ProjectElement;
class QShortcut;
class QUndoStack;

// The window in which the position and rotation of the fixtures selected on the plan are
// typed. A field shows a value when every selected fixture shares it; what is applied
// goes onto the undo stack as one step.
class SetDeviceXYAngleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SetDeviceXYAngleDialog(QWidget* parent = nullptr);
    ~SetDeviceXYAngleDialog() override;

    GraphicProjectRuler::Unit getUnit() const { return m_unit; }
    QList<QSharedPointer<ProjectElement>> getProjectElements() const { return m_elements; }

public slots:
    void setProject(Project* project);
    void setUndoStack(QUndoStack* undoStack);
    void setProjectElements(QList<QSharedPointer<ProjectElement>> elements);
    void setUnits(GraphicProjectRuler::Unit primaryUnit, GraphicProjectRuler::Unit secondaryUnit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

protected slots:
    void setX(double x);
    void setY(double y);
    void setR(double r);
    void slotReturnPressed();
    void slotValueChanged();
    void slotButtonPressed();
    void setValues(bool xOk, bool yOk, bool rOk);
    void unitsChanged();
    void projectRectChanged(QRectF rect);
    void positionRotationChanged();

private:
    void recalc();
    void applyRanges();
    void setStep(GraphicProjectRuler::Unit primaryUnit, GraphicProjectRuler::Unit secondaryUnit);
    void pushPlacements(const QString& text, double x, double y, double r, bool setX, bool setY, bool setR);

    Ui::SetDeviceXYAngleDialog* m_ui;
    QPointer<Project> m_project;
    QPointer<QUndoStack> m_undoStack;
    QList<QSharedPointer<ProjectElement>> m_elements;
    GraphicProjectRuler::Unit m_unit = GraphicProjectRuler::METER;
    QShortcut* m_undoShortcut;
    QShortcut* m_redoShortcut;
    // The field whose value change moved the fixtures last, following the value; cleared
    // when the fields show the fixtures again.
    const QObject* m_followed = nullptr;
    // The plan's extent in the fields' units, before the selection widens it.
    QRectF m_planRange;
    bool m_hasPlanRange = false;
};
