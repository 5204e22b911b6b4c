/*
 * Edits what an indicator shows: nothing, the master or speed of a project element, or a DMX
 * channel. The type combo decides which of the other controls are visible, the kind combo picks a
 * list, and the element combo picks from it. Both lower combos sit on identity proxies, so
 * indexChanged() swaps a proxy's source model and never the combo's own model. Loading an action
 * therefore has to go in the order type, kind, element. updateAction() stores the result through
 * the setter that fits the current type.
 */
#include "touchpanel/editors/tpindicatoractionwidget.h"

#include "model/project.h"
#include "model/projectconfigelement.h"
#include "model/projectmanager.h"
#include "model/touchpanel/tpaction.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIdentityProxyModel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStandardItemModel>

TpIndicatorActionWidget::TpIndicatorActionWidget(QWidget* parent)
    : TpAbstractActionWidget(parent)
{
    auto* layout = new QGridLayout(this);
    m_kindProxy = new QIdentityProxyModel(this);
    m_elementProxy = new QIdentityProxyModel(this);
    m_typeCombo = new QComboBox(this);
    m_typeCombo->setObjectName(QStringLiteral("typeCombo"));
    m_typeModel = new QStandardItemModel(this);
    const std::pair<const char*, ActionTypeIndex> choices[] = {{QT_TR_NOOP("None"), NoneActionIndex},
                                                               {QT_TR_NOOP("Master"), MasterIndex},
                                                               {QT_TR_NOOP("Speed"), SpeedIndex},
                                                               {QT_TR_NOOP("DMX channel"), DmxChannelIndex}};
    // The rows are appended in the order of the enum values, so row number and ActionTypeIndex
    // agree; updateFromAction() relies on this when it passes enum values to setCurrentIndex().
    // The value is also stored in the item for currentChoice().
    for (const auto& choice : choices) {
        auto* item = new QStandardItem(tr(choice.first));
        item->setData(QVariant::fromValue(choice.second), Qt::UserRole + 1);
        m_typeModel->appendRow(item);
    }
    m_typeCombo->setModel(m_typeModel);

    Project* project = ProjectManager::getInstance()->currentProject();
    auto list = [&](QStandardItemModel* (Project::*create)(QObject*) const) {
        // With no open project the lists are empty models, so the combos and proxies still have a
        // valid source.
        return project ? (project->*create)(this) : new QStandardItemModel(this);
    };
    QStandardItemModel* scenes = list(&Project::createStandardSceneModel);
    QStandardItemModel* programs = list(&Project::createStandardProgramModel);
    QStandardItemModel* shows = list(&Project::createStandardMovieModel);
    QStandardItemModel* zones = list(&Project::createStandardZoneModel);
    m_masterKinds = createKindModel({{tr("Scene"), scenes, ProjectConfigElement::Scene},
                                     {tr("Program"), programs, ProjectConfigElement::Program},
                                     {tr("Show"), shows, ProjectConfigElement::Movie},
                                     {tr("Zone"), zones, ProjectConfigElement::Zone}},
                                    this);
    // Uses the same program and show models as the master kinds. indexChanged() compares these
    // pointers to find the same kind again after a switch between master and speed.
    m_speedKinds = createKindModel({{tr("Program"), programs, ProjectConfigElement::Program},
                                    {tr("Show"), shows, ProjectConfigElement::Movie}},
                                   this);

    m_kindProxy->setSourceModel(m_masterKinds);
    m_elementTypeCombo = new QComboBox(this);
    m_elementTypeCombo->setObjectName(QStringLiteral("elementTypeCombo"));
    m_elementTypeCombo->setModel(m_kindProxy);
    m_elementCombo = new QComboBox(this);
    m_elementCombo->setObjectName(QStringLiteral("elementCombo"));
    m_channelSpinBox = new QSpinBox(this);
    m_channelSpinBox->setObjectName(QStringLiteral("channelSpinBox"));
    // A DMX universe has 512 channels, counted here from 1.
    m_channelSpinBox->setRange(1, 512);
    m_elementProxy->setSourceModel(scenes);
    m_elementCombo->setModel(m_elementProxy);

    layout->addWidget(m_typeCombo, 0, 0);
    layout->addWidget(m_elementTypeCombo, 1, 0);
    layout->addWidget(m_elementCombo, 1, 1);
    layout->addWidget(m_channelSpinBox, 0, 1);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 2, 2, 1);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 0, 1, 2);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(1, 1);

    for (QComboBox* combo : {m_typeCombo, m_elementTypeCombo, m_elementCombo}) {
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TpIndicatorActionWidget::indexChanged);
        watch(combo);
    }
    watch(m_channelSpinBox);
    m_elementTypeCombo->hide();
    m_elementCombo->hide();
    m_channelSpinBox->hide();
    // Called outside a signal, so sender() is null and the call takes the same path as a change of
    // type; with row 0 (None) selected, the other controls stay hidden.
    indexChanged();
}

// Reads the enum from the selected row's data; with no row selected the result is NoneActionIndex.
TpIndicatorActionWidget::ActionTypeIndex TpIndicatorActionWidget::currentChoice() const
{
    const QVariant value = m_typeCombo->currentData(Qt::UserRole + 1);
    return value.canConvert<ActionTypeIndex>() ? value.value<ActionTypeIndex>() : NoneActionIndex;
}

// One slot serves all three combos and uses sender() to see how much has to be updated. A type
// change updates visibility, kind list and element list, a kind change only the element list, and
// an element change nothing.
void TpIndicatorActionWidget::indexChanged()
{
    // The code below moves the selection in these combos itself; without the blockers each move
    // would enter this slot again.
    const QSignalBlocker typeBlocker(m_typeCombo);
    const QSignalBlocker kindBlocker(m_elementTypeCombo);
    const QSignalBlocker elementBlocker(m_elementCombo);
    // Must be read before the proxy gets another source model, since that resets the kind combo
    // and loses its selection.
    QAbstractItemModel* rememberedKind = currentKindList(m_elementTypeCombo);
    QObject* source = sender();
    if (source == m_elementCombo)
        return;
    if (source != m_elementTypeCombo) {
        const ActionTypeIndex choice = currentChoice();
        const bool elements = choice == MasterIndex || choice == SpeedIndex;
        m_elementTypeCombo->setVisible(elements);
        m_elementCombo->setVisible(elements);
        m_channelSpinBox->setVisible(choice == DmxChannelIndex);
        if (choice == MasterIndex && m_kindProxy->sourceModel() != m_masterKinds)
            m_kindProxy->setSourceModel(m_masterKinds);
        else if (choice == SpeedIndex && m_kindProxy->sourceModel() != m_speedKinds)
            m_kindProxy->setSourceModel(m_speedKinds);
        // For None and DMX channel the hidden combos keep their lists and selection, so they are
        // still there when the user returns to master or speed.
        if (!elements)
            return;
    }
    // Finds the remembered kind in the new list by its model pointer, as its row may differ. Show
    // is row 2 for master but row 1 for speed, so master to speed moves from 2 to 1. Zone has no
    // row under speed, so row stays -1 and row 0, Program, is selected.
    if (source != m_elementTypeCombo) {
        int row = -1;
        for (int i = 0; i < m_elementTypeCombo->count(); ++i) {
            if (qobject_cast<QAbstractItemModel*>(m_elementTypeCombo->itemData(i, Qt::UserRole + 1).value<QObject*>())
                == rememberedKind)
                row = i;
        }
        m_elementTypeCombo->setCurrentIndex(row < 0 ? 0 : row);
    }
    QAbstractItemModel* list = currentKindList(m_elementTypeCombo);
    // When the kind survived the type change, the source is already this list and the chosen
    // element stays selected. Otherwise the new list starts at its first row, or at -1 when it is
    // empty.
    if (list && m_elementProxy->sourceModel() != list) {
        m_elementProxy->setSourceModel(list);
        m_elementCombo->setCurrentIndex(m_elementCombo->count() > 0 ? 0 : -1);
    }
}

// Searches only the list of the kind selected now, so the kind has to be set first. An element
// that isn't found selects the first row, or none if the list is empty.
void TpIndicatorActionWidget::setCurrentElement(QSharedPointer<ProjectConfigElement> element)
{
    const int row = findObjectRow(m_elementCombo, Qt::UserRole + 3, element.data());
    m_elementCombo->setCurrentIndex(row < 0 ? (m_elementCombo->count() > 0 ? 0 : -1) : row);
}

QSharedPointer<ProjectConfigElement> TpIndicatorActionWidget::currentElement() const
{
    return currentElementOf(m_elementCombo);
}

void TpIndicatorActionWidget::updateFromAction(QSharedPointer<TpAction> action)
{
    // Held until the method returns, so every selection change below takes place while loading.
    const Loading loading(this);
    if (!action)
        return;
    switch (action->type()) {
    case TpAction::NoneAction:
        m_typeCombo->setCurrentIndex(NoneActionIndex);
        break;
    case TpAction::MasterAction:
    case TpAction::SpeedAction: {
        // The type comes first because it decides which kinds are listed: a show is found at row 2
        // for master and at row 1 for speed.
        m_typeCombo->setCurrentIndex(action->type() == TpAction::MasterAction ? MasterIndex : SpeedIndex);
        const QSharedPointer<ProjectConfigElement> element = action->configElement();
        // An action without an element sets the type only; kind and element keep what they showed.
        if (element) {
            const int kind = findRow(m_elementTypeCombo, Qt::UserRole + 2, static_cast<int>(element->type()));
            // The kind has to be selected before the element, as it decides which list
            // setCurrentElement() searches. A kind that isn't listed falls back to row 0.
            m_elementTypeCombo->setCurrentIndex(kind < 0 ? 0 : kind);
            setCurrentElement(element);
        }
        break;
    }
    case TpAction::ChannelAction:
        m_typeCombo->setCurrentIndex(DmxChannelIndex);
        m_channelSpinBox->setValue(action->channel());
        break;
    // Other action types have no counterpart here and leave the controls as they were.
    default:
        break;
    }
}

void TpIndicatorActionWidget::updateAction(QSharedPointer<TpAction> action)
{
    // An action is left untouched unless isEdited() reports true, so merely showing it does not
    // rewrite it.
    if (!action || !isEdited())
        return;
    switch (currentChoice()) {
    case MasterIndex:
        action->setMaster(currentElement());
        break;
    case SpeedIndex:
        action->setSpeed(currentElement());
        break;
    case DmxChannelIndex:
        action->setDmxChannel(m_channelSpinBox->value());
        break;
    // Reached for NoneActionIndex, including the case that no type row is selected.
    default:
        action->setNoneAction();
        break;
    }
}
