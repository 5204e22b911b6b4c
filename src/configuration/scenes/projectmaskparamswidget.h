/*
 * Adds a mask type field, mask-typed accessors and zone drops to the shared scene form. The shown
 * mask and the edited masks are set separately, by slots that callers and the selection handler
 * share. The overrides let the base class fill and connect the type field together with its own
 * fields.
 */
#pragma once

#include "configuration/scenes/sceneparamsformbase.h"
#include "model/projectmask.h"

#include <QVariant>

class QComboBox;

// The parameters of masks: as the scene form, plus the mask type; a zone or type chosen
// here reaches every edited mask as one undo step. Follows the masks of the project's
// selection.
class ProjectMaskParamsWidget : public SceneParamsFormBase
{
    Q_OBJECT
    Q_PROPERTY(QString defaultMaskName READ defaultMaskName WRITE setDefaultMaskName NOTIFY defaultMaskNameChanged)

public:
    explicit ProjectMaskParamsWidget(QWidget* parent = nullptr);
    ~ProjectMaskParamsWidget() override;

    void setProject(Project* project);
    QString defaultMaskName() const { return defaultName(); }
    QSize sizeHint() const override;

    QComboBox* typeComboBox() const { return m_typeComboBox; }
    // Null when nothing is shown or the shown element isn't a mask.
    QSharedPointer<ProjectMask> shownMask() const { return shownElement().objectCast<ProjectMask>(); }

public slots:
    // Sets the mask whose values are displayed; a null pointer shows none.
    void setActiveProjectMask(QSharedPointer<ProjectMask> mask);
    void setProjectMasks(QList<QSharedPointer<ProjectMask>> masks);
    void setDefaultMaskName(QString name);

signals:
    void defaultMaskNameChanged(QString name);

protected slots:
    void onSelectedConfigElementChanged(QVariant selection);

private slots:
    void slotMaskTypeChanged(ProjectMask::ProjectMaskType type);
    void zoneEditChanged(QSharedPointer<ProjectZone> zone) override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    void fillExtraFields(const QSharedPointer<ProjectScene>& element) override;
    void connectExtraFields(const QSharedPointer<ProjectScene>& element) override;
    QList<QObject*> extraQuietControls() const override;

private:
    void handleDrag(QDropEvent* event);
    // Builds a new list from the base class's edited elements at each call.
    QList<QSharedPointer<ProjectMask>> editedMasks() const;

    QComboBox* m_typeComboBox = nullptr;
    QLabel* m_groupLabel = nullptr;
    // Kept so that setProject() can cut the link to the previous project alone.
    QMetaObject::Connection m_selectionConnection;
};
