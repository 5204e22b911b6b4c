/*
 * Edits a project's slave controllers as a count and a table of rows, and turns them into a single
 * command on Apply. showProject loads the stored slaves, and slotSlavesCount adds or cuts rows as
 * the count changes. Apply reads the rows back, asks for confirmation and then pushes the command
 * on the undo stack, or runs it directly when there is none. Refusing the question reloads the
 * stored slaves.
 */
#include "controller/settings/systemcontrollerssubtab.h"

#include "ui_systemcontrollerssubtab.h"

#include "editing/setslavedriverscommand.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "widgets/iconmessagebox.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QUndoStack>

#include <memory>

SystemControllersSubTab::SystemControllersSubTab(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SystemControllersSubTab)
{
    ui->setupUi(this);
    // The page stays disabled until showProject has a project to show.
    setEnabled(false);
    ui->tableWidget_slaves->setHorizontalHeaderLabels(tr("Address;Label").split(QLatin1Char(';')));
    // The address column is hidden but still in use: its spin boxes carry each slave's address
    // from showProject to Apply.
    ui->tableWidget_slaves->setColumnHidden(0, true);
    connect(ui->spinBox_slaves, qOverload<int>(&QSpinBox::valueChanged), this,
            &SystemControllersSubTab::slotSlavesCount);
    connect(ui->slavesApplyButton, &QPushButton::clicked, this, &SystemControllersSubTab::onSlavesApplyClicked);
    connect(ui->slavesResetButton, &QPushButton::clicked, this, &SystemControllersSubTab::onSlavesResetClicked);
}

SystemControllersSubTab::~SystemControllersSubTab()
{
    delete ui;
}

void SystemControllersSubTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

int SystemControllersSubTab::maxSlaves() const
{
    return m_project ? ProjectDetails::getMaxSlavesCount(m_project->getDriverType()) : 0;
}

int SystemControllersSubTab::addressLimit() const
{
    // The count box's maximum is included because showProject raises it when more slaves are
    // stored than the family allows: with 4 allowed and 6 stored, addresses go up to 6. The floor
    // of 1 keeps the range of a row's box, which starts at 1, from being reversed.
    return qMax(1, qMax(maxSlaves(), ui->spinBox_slaves->maximum()));
}

void SystemControllersSubTab::setProject(Project* project)
{
    // A different project is loaded at once. The same project is loaded again too, except on the
    // first call after a confirmed Apply, which only uses up m_skipReload and leaves the rows as
    // they are.
    if (project != m_project) {
        m_skipReload = false;
        m_project = project;
        if (!m_project) {
            setEnabled(false);
            return;
        }
    } else if (!m_project || m_skipReload) {
        m_skipReload = false;
        return;
    }
    showProject();
}

void SystemControllersSubTab::showProject()
{
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    const int stored = settings->getSlaveDriverCount();
    // A project made with more slaves than the family allows now keeps every one of them.
    const int limit = qMax(maxSlaves(), stored);
    {
        // Both setRange and setValue can emit valueChanged, which would rebuild rows too early.
        // slotSlavesCount is called by hand below, once the old rows are gone.
        const QSignalBlocker blocker(ui->spinBox_slaves);
        ui->spinBox_slaves->setRange(0, limit);
        ui->spinBox_slaves->setValue(stored);
    }
    ui->slavesGroupBox->setVisible(limit > 0);

    // slotSlavesCount leaves existing rows untouched, so they are all dropped first. Otherwise
    // address boxes would keep the range they were given for an earlier project.
    ui->tableWidget_slaves->setRowCount(0);
    slotSlavesCount(stored);
    for (int i = 0; i < stored; ++i) {
        const QSharedPointer<Driver> slave = settings->getSlaveDriverAt(i);
        setRowAddress(i, slave->getAddress());
        ui->tableWidget_slaves->setItem(i, 1, new QTableWidgetItem(slave->getName()));
    }
    setEnabled(true);
}

void SystemControllersSubTab::setRowAddress(int row, int address)
{
    auto* box = qobject_cast<QSpinBox*>(ui->tableWidget_slaves->cellWidget(row, 0));
    if (!box)
        return;
    // QSpinBox clamps to its maximum, and Apply would then store the clamped address. With a
    // maximum of 4 and a stored address of 9, the maximum becomes 9 first.
    if (address > box->maximum())
        box->setMaximum(address);
    box->setValue(address);
}

void SystemControllersSubTab::slotSlavesCount(int count)
{
    QTableWidget* table = ui->tableWidget_slaves;
    const int before = table->rowCount();
    // Lowering the count deletes the last rows with whatever was typed in them; raising it again
    // brings back defaults. Going from 2 rows to 4 keeps the first two and adds rows with
    // addresses 3 and 4 and the labels "Slave 3" and "Slave 4".
    table->setRowCount(count);
    for (int r = before; r < count; ++r) {
        const int n = r + 1;
        table->setItem(r, 1, new QTableWidgetItem(tr("Slave %1").arg(n)));
        table->setItem(r, 0, new QTableWidgetItem(QString::number(n)));
        auto* address = new QSpinBox;
        address->setRange(1, addressLimit());
        address->setValue(n);
        table->setCellWidget(r, 0, address);
    }
}

void SystemControllersSubTab::onSlavesResetClicked()
{
    if (!m_project)
        return;
    const int stored = m_project->getSystemSettings()->getSlaveDriverCount();
    {
        const QSignalBlocker blocker(ui->spinBox_slaves);
        ui->spinBox_slaves->setValue(stored);
    }
    slotSlavesCount(stored);
}

bool SystemControllersSubTab::getQuestion(bool removing, int unpatched)
{
    QString text = tr("Changes made here will alter existing settings.\nAre you sure you want to change configuration?");
    if (removing) {
        const QString patch = unpatched == 0 ? tr("No fixture is patched on the controllers removed")
                              : unpatched == 1
                                  ? tr("1 fixture patched on the controllers removed loses its patch")
                                  : tr("%1 fixtures patched on the controllers removed lose their patch").arg(unpatched);
        text = tr("Changes made here will alter existing settings.\n%1; scenes, masks and stream shows lose their "
                  "values on those controllers' lines.\nAre you sure you want to change configuration?")
                   .arg(patch);
    }
    // Cancel is the default button, so pressing Enter does not confirm.
    const int answer = IconMessageBox::question(this, tr("Confirm change"), text,
                                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    return answer == QMessageBox::Ok;
}

void SystemControllersSubTab::onSlavesApplyClicked()
{
    if (!m_project)
        return;
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    QTableWidget* table = ui->tableWidget_slaves;
    QList<SetSlaveDriversCommand::Slave> slaves;
    for (int i = 0; i < table->rowCount(); ++i) {
        SetSlaveDriversCommand::Slave slave;
        // Rows within the stored count keep the project's own Driver object at that index, and
        // later rows get a new one of the project's type. With 2 slaves stored and 4 rows, rows 0
        // and 1 reuse theirs and rows 2 and 3 are created here.
        slave.driver = i < settings->getSlaveDriverCount()
                           ? settings->getSlaveDriverAt(i)
                           : QSharedPointer<Driver>(new Driver(m_project->getDriverType(), false));
        QTableWidgetItem* label = table->item(i, 1);
        slave.name = label ? label->text() : slave.driver->getName();
        auto* address = qobject_cast<QSpinBox*>(table->cellWidget(i, 0));
        slave.address = address ? address->value() : slave.driver->getAddress();
        slaves.append(slave);
    }
    // Built before the question because its wording depends on what the command would remove. The
    // unique_ptr deletes the command if the user refuses or nothing would change.
    auto command = std::make_unique<SetSlaveDriversCommand>(m_project, slaves);
    if (!getQuestion(command->removesLines(), command->unpatchedElements().size())) {
        // Nothing changed: the page shows the project's slaves again, not the ones refused.
        showProject();
        return;
    }
    // Set ahead of the push and the signal, so that a setProject call made in response to either
    // already finds it.
    m_skipReload = true;
    if (!command->changesNothing()) {
        // QUndoStack::push takes ownership and calls redo() itself, hence release(). Without a
        // stack, redo() is called here and the command is deleted on return.
        if (m_undoStack)
            m_undoStack->push(command.release());
        else
            command->redo();
    }
    // Sent after every confirmed Apply, even one that changed nothing.
    emit projectConfigChanged();
}

void SystemControllersSubTab::setUndoStack(QUndoStack* undoStack)
{
    m_undoStack = undoStack;
}

Project* SystemControllersSubTab::project() const
{
    return m_project;
}
