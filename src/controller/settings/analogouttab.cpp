#include "controller/settings/analogouttab.h"

#include "controller/settings/analogoutputwidget.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"

#include <QVBoxLayout>

AnalogOutTab::AnalogOutTab(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->addStretch();
}

void AnalogOutTab::setProject(Project* project)
{
    while (!m_rows.isEmpty()) {
        AnalogOutputWidget* row = m_rows.takeLast();
        m_layout->removeWidget(row);
        disconnect(row, nullptr, this, nullptr);
        row->hide();
        row->deleteLater();
    }
    m_project = project;
    const QSharedPointer<Driver> master = m_project ? m_project->getSystemSettings()->getMasterDriver() : nullptr;
    if (!master)
        return;
    for (int i = 0; i < master->getAnalogOutputsCount(); ++i) {
        auto* row = new AnalogOutputWidget(this);
        m_rows.append(row);
        row->setDriver(master);
        row->setAnalogOutput(i, master->isAnalogOutputUsed(i), master->getAnalogOutput(i));
        m_layout->insertWidget(m_layout->count() - 1, row);
        connect(row, &AnalogOutputWidget::analogOutputChanged, this, &AnalogOutTab::slotAnalogOutputChanged);
    }
}

void AnalogOutTab::slotAnalogOutputChanged(int outputNo, bool useOutput, int copyFromDMX)
{
    const QSharedPointer<Driver> master = m_project ? m_project->getSystemSettings()->getMasterDriver() : nullptr;
    if (!master)
        return;
    master->setUseAnalogOutput(outputNo, useOutput);
    master->setAnalogOutput(outputNo, copyFromDMX);
}
