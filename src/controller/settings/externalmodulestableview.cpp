#include "controller/settings/externalmodulestableview.h"

#include "controller/settings/externalmoduleedit.h"
#include "controller/settings/externalmoduleeditparamsdelegate.h"
#include "controller/settings/externalmoduleidentifywidget.h"
#include "controller/settings/externalmodulestablemodel.h"
#include "controller/settings/identifydelegate.h"
#include "controller/settings/keyboardlogicalinputswidget.h"
#include "controller/settings/logicaladdressdelegate.h"
#include "controller/settings/nv405settingsdialog.h"
#include "controller/settings/nv459settingsdialog.h"
#include "controller/settings/nv482settingsdialog.h"
#include "model/project.h"
#include "model/projectdetails.h"

#include <QHeaderView>
#include <QSignalMapper>

ExternalModulesTableView::ExternalModulesTableView(QWidget* parent)
    : QTableView(parent)
{
    m_addressDelegate = new LogicalAddressDelegate(this);
    m_editDelegate = new ExternalModuleEditParamsDelegate(this);
    m_identifyDelegate = new IdentifyDelegate(this);
    setItemDelegateForColumn(ExternalModulesTableModel::AddressColumn, m_addressDelegate);
    setItemDelegateForColumn(ExternalModulesTableModel::ParametersColumn, m_editDelegate);
    setItemDelegateForColumn(ExternalModulesTableModel::IdentifyColumn, m_identifyDelegate);
    horizontalHeader()->setMinimumSectionSize(100);
    verticalHeader()->setMinimumSectionSize(50);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    m_editMapper = new QSignalMapper(this);
    connect(m_editMapper, &QSignalMapper::mappedInt, this, &ExternalModulesTableView::slotEdit);
    updateBounds();
}

void ExternalModulesTableView::setModel(ExternalModulesTableModel* model)
{
    if (m_model && m_model != model) {
        disconnect(m_model, nullptr, this, nullptr);
        disconnect(this, nullptr, m_model, nullptr);
    }
    m_model = model;
    QTableView::setModel(model);
}

Project* ExternalModulesTableView::project() const
{
    return m_project;
}

void ExternalModulesTableView::setProject(Project* project)
{
    if (m_project == project)
        return;
    m_project = project;
    updateBounds();
    emit projectChanged(project);
}

void ExternalModulesTableView::updateBounds()
{
    // The family's bounds hold on every reload of a row, not only after a rebuild.
    if (m_project) {
        const QString family = m_project->getDriverType();
        m_addressDelegate->setBounds(ProjectDetails::getMaxExternalDigitalInputsCount(family),
                                     qMin(256, ProjectDetails::getMaxExternalAnalogInputsCount(family)));
    } else {
        m_addressDelegate->setBounds(1024, 256);
    }
}

void ExternalModulesTableView::reset()
{
    QList<int> heights;
    for (int row = 0; m_model && row < m_model->rowCount(); ++row)
        heights.append(rowHeight(row));
    QTableView::reset();
    if (!m_model)
        return;
    updateBounds();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex address = m_model->index(row, ExternalModulesTableModel::AddressColumn);
        const QModelIndex edit = m_model->index(row, ExternalModulesTableModel::ParametersColumn);
        const QModelIndex identify = m_model->index(row, ExternalModulesTableModel::IdentifyColumn);
        openPersistentEditor(address);
        openPersistentEditor(edit);
        openPersistentEditor(identify);
        if (auto* widget = qobject_cast<KeyboardLogicalInputsWidget*>(indexWidget(address)))
            connect(widget, &KeyboardLogicalInputsWidget::valueChanged, this, &ExternalModulesTableView::widgetChanged,
                    Qt::UniqueConnection);
        if (auto* button = qobject_cast<ExternalModuleEdit*>(indexWidget(edit))) {
            m_editMapper->setMapping(button, row);
            connect(button, &ExternalModuleEdit::clicked, m_editMapper, QOverload<>::of(&QSignalMapper::map),
                    Qt::UniqueConnection);
        }
        if (auto* widget = qobject_cast<ExternalModuleIdentifyWidget*>(indexWidget(identify))) {
            connect(widget, &ExternalModuleIdentifyWidget::onButtonClicked, this, &ExternalModulesTableView::slotIdentifyOn,
                    Qt::UniqueConnection);
            connect(widget, &ExternalModuleIdentifyWidget::offButtonClicked, this,
                    &ExternalModulesTableView::slotIdentifyOff, Qt::UniqueConnection);
        }
    }
    resizeRowsToContents();
    for (int row = 0; row < heights.size() && row < m_model->rowCount(); ++row)
        setRowHeight(row, heights.at(row));
}

void ExternalModulesTableView::restoreData()
{
    if (m_model)
        m_model->restoreData();
}

void ExternalModulesTableView::widgetChanged()
{
    auto* editor = qobject_cast<QWidget*>(sender());
    if (!editor || !m_model)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex address = m_model->index(row, ExternalModulesTableModel::AddressColumn);
        if (indexWidget(address) == editor) {
            m_addressDelegate->setModelData(editor, m_model, address);
            m_addressDelegate->setEditorData(editor, address);
            return;
        }
    }
}

void ExternalModulesTableView::slotIdentifyOn(uint32_t serialNumber)
{
    emit identifyModule(serialNumber, true, sender());
}

void ExternalModulesTableView::slotIdentifyOff(uint32_t serialNumber)
{
    emit identifyModule(serialNumber, false, sender());
}

void ExternalModulesTableView::slotEdit(int index)
{
    if (!m_model || index < 0 || index >= m_model->rowCount())
        return;
    const QModelIndex cell = m_model->index(index, ExternalModulesTableModel::ParametersColumn);
    const ExternalModule module = cell.data(ExternalModulesTableModel::ModuleRole).value<ExternalModule>();
    ModuleSettngs block;
    if (module.isNV459() || module.isNV937()) {
        nv459_settings_t settings = moduleSettingsToNv459(module.m_settings);
        NV459SettingsDialog dialog(settings, nullptr);
        if (module.isNV937())
            dialog.setWindowTitle(tr("NV937 Settings"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        nv459ToModuleSettings(&block, dialog.settings());
    } else if (module.isNV405()) {
        nv405_settings_t settings = moduleSettingsToNv405(module.m_settings);
        NV405SettingsDialog dialog(settings, nullptr);
        if (dialog.exec() != QDialog::Accepted)
            return;
        nv405ToModuleSettings(&block, dialog.settings());
    } else if (module.isNV482()) {
        nv482_settings_t settings = moduleSettingsToNv482(module.m_settings);
        NV482SettingsDialog dialog(settings, nullptr);
        if (dialog.exec() != QDialog::Accepted)
            return;
        nv482ToModuleSettings(&block, dialog.settings());
    } else {
        return;
    }
    m_model->setData(cell, QVariant::fromValue(block), ExternalModulesTableModel::SettingsRole);
}
