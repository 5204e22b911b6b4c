/*
 * Shows one mask while editing a set of them: the shown mask fills the fields, and zone and type
 * changes are pushed for the edited masks. A selection change in the project sets both, the last
 * selected mask becoming the shown one. Edits go out through editStack(), and the shown mask's
 * maskTypeChanged signal brings the type box up to date. The selection is followed only after
 * setProject() has been given a project.
 */
#include "configuration/scenes/projectmaskparamswidget.h"

#include "configuration/scenes/sceneprogramgroupcombobox.h"
#include "editing/elementpropertycommands.h"
#include "editing/formproperties.h"
#include "lists/projectzonecombobox.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "widgets/committedfield.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QSignalBlocker>

ProjectMaskParamsWidget::ProjectMaskParamsWidget(QWidget* parent)
    : SceneParamsFormBase(parent)
{
    m_typeComboBox = new QComboBox(this);
    m_typeComboBox->setObjectName(QStringLiteral("typeComboBox"));
    // The enum value is stored as item data, so the handler below and slotMaskTypeChanged() don't
    // depend on the order of the items.
    m_typeComboBox->addItem(tr("Proportional"), QVariant::fromValue(ProjectMask::Proportional));
    m_typeComboBox->addItem(tr("Maximal"), QVariant::fromValue(ProjectMask::Maximal));
    m_typeComboBox->addItem(tr("Minimal"), QVariant::fromValue(ProjectMask::Minimal));

    addRow(QT_TR_NOOP("Name:"), m_nameEdit);
    addRow(QT_TR_NOOP("Zone:"), m_zoneComboBox);
    m_groupLabel = addRow(QT_TR_NOOP("Group:"), m_groupComboBox);
    addRow(QT_TR_NOOP("Type:"), m_typeComboBox);
    addRow(QT_TR_NOOP("Fade in time:"), m_riseTimeEdit);
    addRow(QT_TR_NOOP("Duration time:"), m_lastTimeRow);
    addRow(QT_TR_NOOP("Fade out time:"), m_fallTimeEdit);
    addSpanningRow(m_timesErrorLabel);
    addMasterRow();
    addDescriptionRows(QT_TR_NOOP("Description"));
    finishGrid();
    // Masks belong to no group.
    m_groupLabel->hide();
    m_groupComboBox->hide();

    CommittedField::connect(m_typeComboBox, this, [this](int index) {
        const auto type = m_typeComboBox->itemData(index).value<ProjectMask::ProjectMaskType>();
        pushPropertyEdit<FormProperty::MaskType>(editStack(), editedMasks(), type);
    });
    retranslateCommonTexts();
}

ProjectMaskParamsWidget::~ProjectMaskParamsWidget() = default;

QSize ProjectMaskParamsWidget::sizeHint() const
{
    return sizeForHeight(207);
}

void ProjectMaskParamsWidget::setProject(Project* project)
{
    // Setting the same project again keeps the current masks and avoids a second connection to its
    // signal.
    if (project == this->project())
        return;
    // The previous project's masks are let go and its signal is disconnected, so a later selection
    // change there can't refill the form.
    if (this->project()) {
        setActiveProjectMask({});
        setEditedElements({});
        disconnect(m_selectionConnection);
    }
    storeProject(project);
    if (project)
        m_selectionConnection = connect(project, &Project::selectedConfigElementsChanged, this,
                                        &ProjectMaskParamsWidget::onSelectedConfigElementChanged);
}

void ProjectMaskParamsWidget::setActiveProjectMask(QSharedPointer<ProjectMask> mask)
{
    showElement(mask);
}

void ProjectMaskParamsWidget::setProjectMasks(QList<QSharedPointer<ProjectMask>> masks)
{
    // The base class takes scenes, and a QList of mask pointers doesn't convert to a QList of
    // scene pointers, so the list is rebuilt.
    QList<QSharedPointer<ProjectScene>> scenes;
    for (const QSharedPointer<ProjectMask>& mask : qAsConst(masks))
        scenes.append(mask);
    setEditedElements(scenes);
}

void ProjectMaskParamsWidget::setDefaultMaskName(QString name)
{
    if (defaultName() == name)
        return;
    setDefaultName(name);
    emit defaultMaskNameChanged(name);
}

void ProjectMaskParamsWidget::onSelectedConfigElementChanged(QVariant selection)
{
    // An invalid QVariant leaves the form as it is, whereas a valid selection without masks clears
    // the shown and edited masks.
    if (!selection.isValid())
        return;
    QList<QSharedPointer<ProjectMask>> masks;
    for (const QSharedPointer<ProjectConfigElement>& element : Project::selectionElements(selection)) {
        // Other elements in a mixed selection are skipped: with mask A, a scene and mask B
        // selected in that order, A and B are edited and B is shown.
        if (element && element->type() == ProjectConfigElement::Mask)
            masks.append(element.objectCast<ProjectMask>());
    }
    setProjectMasks(masks);
    setActiveProjectMask(masks.isEmpty() ? QSharedPointer<ProjectMask>() : masks.constLast());
}

QList<QObject*> ProjectMaskParamsWidget::extraQuietControls() const
{
    return {m_typeComboBox};
}

void ProjectMaskParamsWidget::fillExtraFields(const QSharedPointer<ProjectScene>& element)
{
    if (const auto mask = element.objectCast<ProjectMask>())
        slotMaskTypeChanged(mask->getMaskType());
}

void ProjectMaskParamsWidget::connectExtraFields(const QSharedPointer<ProjectScene>& element)
{
    if (const auto mask = element.objectCast<ProjectMask>())
        keepShownConnection(connect(mask.data(), &ProjectMask::maskTypeChanged, this,
                                    &ProjectMaskParamsWidget::slotMaskTypeChanged));
}

void ProjectMaskParamsWidget::slotMaskTypeChanged(ProjectMask::ProjectMaskType type)
{
    // Keeps the box from emitting while it follows the mask. findData() gives -1 for a type not in
    // the list, which leaves no item selected.
    const QSignalBlocker blocker(m_typeComboBox);
    m_typeComboBox->setCurrentIndex(m_typeComboBox->findData(QVariant::fromValue(type)));
}

QList<QSharedPointer<ProjectMask>> ProjectMaskParamsWidget::editedMasks() const
{
    // Narrows the base class's scene list to masks, dropping entries that fail the cast.
    QList<QSharedPointer<ProjectMask>> masks;
    for (const QSharedPointer<ProjectScene>& element : editedElements()) {
        if (const auto mask = element.objectCast<ProjectMask>())
            masks.append(mask);
    }
    return masks;
}

void ProjectMaskParamsWidget::zoneEditChanged(QSharedPointer<ProjectZone> zone)
{
    // Also reached from dropEvent(), so a dropped zone takes the same undoable path.
    pushPropertyEdit<ElementProperty::Zone<ProjectMask>>(editStack(), editedMasks(), zone);
}

void ProjectMaskParamsWidget::handleDrag(QDropEvent* event)
{
    if (acceptsDrop(event->mimeData(), false))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ProjectMaskParamsWidget::dragEnterEvent(QDragEnterEvent* event)
{
    handleDrag(event);
}

void ProjectMaskParamsWidget::dragMoveEvent(QDragMoveEvent* event)
{
    handleDrag(event);
}

void ProjectMaskParamsWidget::dropEvent(QDropEvent* event)
{
    if (!acceptsDrop(event->mimeData(), false)) {
        event->ignore();
        return;
    }
    // The cast and constFirst() rest on the acceptsDrop() check above: the data must be an
    // NvMimeData with at least one zone. Further zones are ignored.
    zoneEditChanged(qobject_cast<const NvMimeData*>(event->mimeData())->zones().constFirst());
    event->acceptProposedAction();
}
