/*
 * Puts a zone's displayed name and list of controls beside a preview of its phone page. setZone
 * hands the same zone to the list and the preview, and a pair of connected signals then passes a
 * selection made in either one to the other. Typing a name writes it straight into the zone's
 * phone page, while a page chosen in the preview is passed on through this widget's own signal.
 */
#include "controller/settings/smartphonezoneconfigwidget.h"

#include "controller/settings/smartphonepreviewwidget.h"
#include "controller/settings/smartphonezoneconfigitemslistwidget.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

SmartphoneZoneConfigWidget::SmartphoneZoneConfigWidget(QWidget* parent)
    : QSplitter(Qt::Horizontal, parent)
{
    auto* pane = new QWidget(this);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    m_nameLabel = new QLabel(pane);
    m_nameEdit = new QLineEdit(pane);
    m_nameEdit->setObjectName(QStringLiteral("smartphoneZoneNameEdit"));
    m_listLabel = new QLabel(pane);
    m_itemsList = new SmartphoneZoneConfigItemsListWidget(pane);
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_nameEdit);
    layout->addWidget(m_listLabel);
    layout->addWidget(m_itemsList);
    addWidget(pane);

    m_preview = new SmartphonePreviewWidget(this);
    m_preview->setMinimumSize(300, 0);
    addWidget(m_preview);
    setSizes({100, 400});
    setChildrenCollapsible(false);
    retranslate();

    connect(m_itemsList, &SmartphoneZoneConfigItemsListWidget::ItemsSelected, m_preview,
            &SmartphonePreviewWidget::setItems);
    connect(m_preview, &SmartphonePreviewWidget::ItemsSelected, m_itemsList,
            &SmartphoneZoneConfigItemsListWidget::setItems);
    connect(m_preview, &SmartphonePreviewWidget::ZoneConfigSelected, this,
            &SmartphoneZoneConfigWidget::ZoneConfigSelected);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &SmartphoneZoneConfigWidget::nameEditChanged);
}

void SmartphoneZoneConfigWidget::retranslate()
{
    m_nameLabel->setText(tr("Displayed name:"));
    m_listLabel->setText(tr("List of elements:"));
}

void SmartphoneZoneConfigWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QSplitter::changeEvent(event);
}

void SmartphoneZoneConfigWidget::setProject(Project* project)
{
    // A zone of another project is never edited through this one.
    if (project != m_project)
        setZone(nullptr);
    m_project = project;
    m_itemsList->setProject(project);
}

void SmartphoneZoneConfigWidget::setUndoStack(QUndoStack* undoStack)
{
    m_undoStack = undoStack;
    m_itemsList->setUndoStack(undoStack);
}

void SmartphoneZoneConfigWidget::setZone(QSharedPointer<ProjectZone> zone)
{
    // Without the blocker, setText would reach nameEditChanged while m_zone is already the new
    // zone, and the loaded name would be written back as if it had been typed.
    const QSignalBlocker blocker(m_nameEdit);
    m_zone = zone;
    m_itemsList->setZone(zone);
    m_preview->setZone(zone);
    m_nameEdit->setText(zone ? zone->smartphoneZone()->getName() : QString());
}

void SmartphoneZoneConfigWidget::nameEditChanged(const QString& text)
{
    // With no zone shown, the text is dropped.
    if (m_zone)
        m_zone->smartphoneZone()->setName(text);
}

void SmartphoneZoneConfigWidget::nameChanged(const QString& text)
{
    // QLineEdit::setText moves the cursor to the end, so an equal text is left alone. A different
    // one is set with signals on and therefore also reaches the zone through nameEditChanged.
    if (m_nameEdit->text() != text)
        m_nameEdit->setText(text);
}
