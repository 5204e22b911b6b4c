#include "app/startscreentab.h"

#include "core/preferences.h"
#include "core/apppaths.h"
#include "ui_startscreentab.h"

#include <QEvent>
#include <QFileInfo>
#include <QListWidgetItem>

namespace {

void startScreenSetEntry(QListWidgetItem* item, const QString& text, const QString& tip)
{
    item->setText(text);
    item->setData(Qt::ToolTipRole, tip);
    item->setData(Qt::StatusTipRole, tip);
}

} // namespace

StartScreenTab::StartScreenTab(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui_StartScreen>())
{
    m_ui->setupUi(this);
    const QString installation = AppPaths::installationDir();
    const QString skinLogo =
        installation + QStringLiteral("/skins/") + Preferences::getInstance()->getSkin() + QStringLiteral("/logo.png");
    if (QFileInfo::exists(skinLogo))
        m_ui->imageWidget->setImage(QImage(skinLogo));
    else
        m_ui->imageWidget->setImage(QImage(installation + QStringLiteral("/assets/icons/logo.png")));

    m_newProjectItem = new QListWidgetItem;
    m_openProjectItem = new QListWidgetItem;
    m_manualItem = new QListWidgetItem;
    m_autosaveItem = new QListWidgetItem;
    setEntryTexts();
    m_ui->imageWidget->setFixedHeight(150);
    m_ui->listWidgetStart->addItem(m_newProjectItem);
    m_ui->listWidgetStart->addItem(m_openProjectItem);
    m_ui->listWidgetStart->addItem(m_manualItem);
    reloadRecentProjects();
    connect(m_ui->listWidgetStart, &QListWidget::itemClicked, this, &StartScreenTab::slotItemClicked);
    connect(m_ui->listWidgetRecent, &QListWidget::itemClicked, this, &StartScreenTab::slotRecentProjectItemClicked);
    m_ui->listWidgetStart->setMouseTracking(true);
    m_ui->listWidgetRecent->setMouseTracking(true);
}

StartScreenTab::~StartScreenTab()
{
    // Withdrawn, the autosave entry belongs to no list and goes here.
    const bool withdrawn = !m_autosaveItem->listWidget();
    m_ui->listWidgetStart->clear();
    m_ui->listWidgetRecent->clear();
    if (withdrawn)
        delete m_autosaveItem;
}

QListWidget* StartScreenTab::quickStartList() const { return m_ui->listWidgetStart; }

QListWidget* StartScreenTab::recentProjectsList() const { return m_ui->listWidgetRecent; }

QImage StartScreenTab::logo() const { return m_ui->imageWidget->image(); }

void StartScreenTab::setEntryTexts()
{
    startScreenSetEntry(m_newProjectItem, tr("New project"), tr("Creates empty project"));
    startScreenSetEntry(m_openProjectItem, tr("Open project"), tr("Opens project file"));
    startScreenSetEntry(m_manualItem, tr("Manual"), tr("Opens manual"));
    startScreenSetEntry(m_autosaveItem, tr("Autosave"), tr("Opens autosaved project"));
}

void StartScreenTab::setAllowAutosave(bool allow)
{
    QListWidget* list = m_ui->listWidgetStart;
    const int row = list->row(m_autosaveItem);
    if (allow && row < 0)
        list->addItem(m_autosaveItem);
    else if (!allow && row >= 0)
        list->takeItem(row);
}

void StartScreenTab::setAllowedExtensions(QList<QString> allowedExtensions)
{
    if (allowedExtensions != m_allowedExtensions)
        m_allowedExtensions = allowedExtensions;
    reloadRecentProjects();
}

void StartScreenTab::reloadRecentProjects()
{
    const QList<QString> paths = Preferences::getInstance()->getRecentProjects(m_allowedExtensions);
    m_ui->listWidgetRecent->clear();
    // Only the newest six fit; the list keeps up to ten.
    for (int i = 0; i < paths.size() && i < 6; ++i) {
        const QString& path = paths.at(i);
        auto* item = new QListWidgetItem(QFileInfo(path).baseName());
        item->setData(Qt::ToolTipRole, path);
        item->setData(Qt::StatusTipRole, path);
        item->setData(Qt::UserRole, path);
        m_ui->listWidgetRecent->addItem(item);
    }
}

void StartScreenTab::slotItemClicked(QListWidgetItem* item)
{
    if (item == m_newProjectItem)
        emit newProjectRequested();
    else if (item == m_openProjectItem)
        emit openRequested();
    else if (item == m_manualItem)
        emit openManualRequested();
    else if (item == m_autosaveItem)
        emit retrieveProjectRequested();
}

void StartScreenTab::slotRecentProjectItemClicked(QListWidgetItem* item)
{
    if (item)
        emit openPathRequested(item->data(Qt::UserRole).toString());
}

void StartScreenTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        setEntryTexts();
    }
}
