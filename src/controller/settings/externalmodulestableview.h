#pragma once

#include "controller/settings/externalmodulestablemodel.h"

#include <QPointer>
#include <QTableView>

class ExternalModuleEditParamsDelegate;
class IdentifyDelegate;
class LogicalAddressDelegate;
class Project;
class QSignalMapper;

// The external modules table: a persistent address editor, Edit button and identify
// buttons in every row.
class ExternalModulesTableView : public QTableView
{
    Q_OBJECT

public:
    explicit ExternalModulesTableView(QWidget* parent = nullptr);

    void setModel(ExternalModulesTableModel* model);
    ExternalModulesTableModel* tableModel() const { return m_model; }
    void setProject(Project* project);
    Project* project() const;
    void reset() override;

signals:
    void projectChanged(Project* project);
    void identifyModule(uint32_t serialNumber, bool on, QObject* senderWidget);

public slots:
    void restoreData();
    void widgetChanged();
    void slotIdentifyOn(uint32_t serialNumber);
    void slotIdentifyOff(uint32_t serialNumber);
    void slotEdit(int index);

protected:
    int sizeHintForColumn(int) const override { return 150; }

private:
    void updateBounds();

    QPointer<Project> m_project;
    QPointer<ExternalModulesTableModel> m_model;
    LogicalAddressDelegate* m_addressDelegate = nullptr;
    ExternalModuleEditParamsDelegate* m_editDelegate = nullptr;
    IdentifyDelegate* m_identifyDelegate = nullptr;
    QSignalMapper* m_editMapper = nullptr;
};
