/*
 * Lists panel configurations with a selection editor in each row and collects the user's choice
 * together with a target file name. setConfigInfo fills the model and opens the editors, the two
 * selection buttons change the model, and accept() closes the dialog only when something is
 * selected and a file name was given. The model alone holds the selection, so the query methods
 * just pass on its answer.
 */
#include "controller/monitoring/panelconfigdownloaddialog.h"

#include "controller/monitoring/panelconfigdownloadselectiondelegate.h"
#include "core/userprompts.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>

namespace {

// The macro only marks the text for translation; tr() looks it up when it is used. The context
// must equal the class name, or tr() won't find the translation.
const char* const kAllFilesFilter = QT_TRANSLATE_NOOP("PanelConfigDownloadDialog", "All files (*)");
const char* const kZipFilter = QT_TRANSLATE_NOOP("PanelConfigDownloadDialog", "Zip (*.zip)");

QPushButton* button(QWidget* parent, const char* name, int minimumWidth)
{
    auto* result = new QPushButton(parent);
    result->setObjectName(QLatin1String(name));
    result->setMinimumWidth(minimumWidth);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
    // trigger one of them.
    result->setAutoDefault(false);
    return result;
}

} // namespace

PanelConfigDownloadDialog::PanelConfigDownloadDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PanelConfigDownloadDialog"));
    resize(488, 308);
    auto* grid = new QGridLayout(this);
    m_tableView = new QTableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    grid->addWidget(m_tableView, 0, 0);
    auto* selection = new QHBoxLayout;
    selection->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_selectButton = button(this, "selectButton", 82);
    m_deselectButton = button(this, "deselectButton", 82);
    selection->addWidget(m_selectButton);
    selection->addWidget(m_deselectButton);
    grid->addLayout(selection, 1, 0);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    auto* closing = new QHBoxLayout;
    closing->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_cancelButton = button(this, "cancelButton", 146);
    m_downloadSelectedButton = button(this, "downloadSelectedButton", 146);
    closing->addWidget(m_cancelButton);
    closing->addWidget(m_downloadSelectedButton);
    grid->addLayout(closing, 3, 0);

    m_model = new PanelConfigSelectionModel(this);
    m_tableView->setModel(m_model);
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    // The view doesn't take ownership of a delegate, so the delegate gets the view as its parent
    // and is deleted with it.
    m_tableView->setItemDelegateForColumn(0, new PanelConfigDownloadSelectionDelegate(m_tableView));

    connect(m_selectButton, &QPushButton::clicked, this, &PanelConfigDownloadDialog::selectAll);
    connect(m_deselectButton, &QPushButton::clicked, this, &PanelConfigDownloadDialog::deselectAll);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_downloadSelectedButton, &QPushButton::clicked, this, &PanelConfigDownloadDialog::accept);
    retranslateUi();
}

void PanelConfigDownloadDialog::setConfigInfo(const QList<Nv268::msgConfigInfo>& configList)
{
    for (const Nv268::msgConfigInfo& config : configList)
        m_model->addConfig(config.serialNumber, config.configType);
    // Persistent editors stay visible without a click into the cell. The rows have to be in the
    // model before their indexes can be asked for.
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_tableView->openPersistentEditor(m_model->index(row, 0));
}

QList<PanelConfigSelectionModel::Item> PanelConfigDownloadDialog::selectedConfigs() const
{
    return m_model->selectedItems();
}

int PanelConfigDownloadDialog::selectedItemCount() const
{
    return m_model->selectedItemCount();
}

void PanelConfigDownloadDialog::selectAll()
{
    m_model->selectAll();
}

void PanelConfigDownloadDialog::deselectAll()
{
    m_model->deselectAll();
}

// Each early return leaves the dialog open with the selection unchanged, so the user can correct
// the choice or try again.
void PanelConfigDownloadDialog::accept()
{
    QWidget* over = this;
    if (selectedItemCount() == 0) {
        UserPrompts::instance()->information(over, tr("Info"), tr("None configuration selected."));
        return;
    }
    const QString allFiles = tr(kAllFilesFilter);
    const QString zip = tr(kZipFilter);
    // Zip is preselected, and the variable is passed by address so that the chosen filter can be
    // compared below. That works because the offered list is built from the same translated
    // string.
    QString filter = zip;
    QString name = UserPrompts::instance()->getSaveFileName(over, QString(), QString(),
                                                            allFiles + QStringLiteral(";;") + zip, &filter);
    if (name.isEmpty())
        return;
    // With the zip filter "panel" becomes "panel.zip", while "panel.cfg" keeps its suffix. Under
    // the other filter the name stays as typed.
    if (QFileInfo(name).completeSuffix().isEmpty() && filter == zip)
        name += QStringLiteral(".zip");
    // Stored before the base call, because that call emits the accepted signal and a connected
    // slot may already want the name.
    m_fileName = name;
    QDialog::accept();
}

void PanelConfigDownloadDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void PanelConfigDownloadDialog::retranslateUi()
{
    setWindowTitle(tr("Dialog"));
    m_selectButton->setText(tr("Select all"));
    m_deselectButton->setText(tr("Deselect all"));
    m_cancelButton->setText(tr("Cancel"));
    m_downloadSelectedButton->setText(tr("Download selected"));
}
