/*
 * Edits one setting through two dependent combo boxes: the kind picks which project list the
 * second box shows, and the row picked there is written into the setting. Showing a setting runs
 * through the same slots as a user's choice, so filling the boxes also writes to the setting for a
 * moment and emits edited. The activated signals, which Qt sends for user input only, are what
 * tells a real choice apart.
 */
#include "touchpanel/editors/logbookactiondelegatewidget.h"

#include "model/project.h"
#include "model/projectconfigelement.h"
#include "model/projectmanager.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectmaskmodel.h"
#include "model/projectmoviemodel.h"
#include "model/projectprogrammodel.h"
#include "model/projectscenemodel.h"
#include "model/projectstatuslistmodel.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"
#include "model/touchpanel/tplogsettingsitem.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// Maps a kind from the first combo box to the project's own list model, which stays the property
// of the project. No project or an unlisted kind gives null, and the caller has to handle that.
QAbstractItemModel* elementList(Project* project, int type)
{
    if (!project)
        return nullptr;
    switch (type) {
    case ProjectConfigElement::Scene:
        return project->sceneModel();
    case ProjectConfigElement::Mask:
        return project->maskModel();
    case ProjectConfigElement::Program:
        return project->programModel();
    case ProjectConfigElement::Movie:
        return project->movieModel();
    case ProjectConfigElement::Status:
        return project->statusModel();
    default:
        return nullptr;
    }
}

// The project's lists hold their elements under their own shared-pointer types.
QSharedPointer<ProjectConfigElement> elementAt(const QComboBox* combo, int index)
{
    // No current row means no element, and the null pointer clears the setting.
    if (index < 0)
        return {};
    // The list models must give the element itself under this role.
    const QVariant value = combo->itemData(index, Qt::UserRole + 1);
    // A variant knows the exact pointer type it was filled with, so a pointer to a scene is not
    // found by asking for the base type. Each type is tried in turn and converted to the base on
    // return.
    if (value.canConvert<QSharedPointer<ProjectScene>>())
        return value.value<QSharedPointer<ProjectScene>>();
    if (value.canConvert<QSharedPointer<ProjectMask>>())
        return value.value<QSharedPointer<ProjectMask>>();
    if (value.canConvert<QSharedPointer<ProjectProgram>>())
        return value.value<QSharedPointer<ProjectProgram>>();
    if (value.canConvert<QSharedPointer<ProjectMovie>>())
        return value.value<QSharedPointer<ProjectMovie>>();
    if (value.canConvert<QSharedPointer<ProjectStatus>>())
        return value.value<QSharedPointer<ProjectStatus>>();
    // Covers a list that stores the base type directly; any other content gives a null pointer.
    return value.value<QSharedPointer<ProjectConfigElement>>();
}

} // namespace

LogBookActionDelegateWidget::LogBookActionDelegateWidget(QWidget* parent)
    : QWidget(parent)
    , m_item(QSharedPointer<TpLogSettingsItem>::create())
    , m_project(ProjectManager::getInstance()->currentProject())
{
    m_noElements = new QStandardItemModel(this);
    setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    // The 21 pixels at the bottom leave room for the line that paintEvent draws.
    layout->setContentsMargins(0, 0, 16, 21);
    auto* first = new QHBoxLayout;
    first->setContentsMargins(0, 0, 0, 0);
    first->setSpacing(8);
    m_kindCombo = new QComboBox(this);
    m_elementCombo = new QComboBox(this);
    first->addWidget(new QLabel(tr("Element"), this), 0);
    first->addWidget(m_kindCombo, 1);
    first->addWidget(m_elementCombo, 1);
    auto* second = new QHBoxLayout;
    second->setContentsMargins(0, 0, 0, 0);
    second->setSpacing(8);
    m_configureButton = new QPushButton(tr("Configure"), this);
    m_removeButton = new QPushButton(tr("Remove"), this);
    m_configureButton->setFixedSize(87, 23);
    m_removeButton->setFixedSize(87, 23);
    second->addWidget(m_configureButton);
    second->addWidget(m_removeButton);
    second->addStretch(1);
    layout->addLayout(first);
    layout->addLayout(second);

    // The item data is the element type that elementTypeIndexChanged and updateComboBoxes look up,
    // so the order and the texts can change freely.
    m_kindCombo->addItem(tr("Scene"), static_cast<int>(ProjectConfigElement::Scene));
    m_kindCombo->addItem(tr("Mask"), static_cast<int>(ProjectConfigElement::Mask));
    m_kindCombo->addItem(tr("Program"), static_cast<int>(ProjectConfigElement::Program));
    m_kindCombo->addItem(tr("Show"), static_cast<int>(ProjectConfigElement::Movie));
    m_kindCombo->addItem(tr("Status"), static_cast<int>(ProjectConfigElement::Status));

    connect(m_kindCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LogBookActionDelegateWidget::elementTypeIndexChanged);
    connect(m_elementCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LogBookActionDelegateWidget::elementIndexChanged);
    // Qt moves the current index before it sends activated, so the setting already holds the new
    // element when userChoseElement goes out.
    connect(m_kindCombo, QOverload<int>::of(&QComboBox::activated), this, &LogBookActionDelegateWidget::userChoseElement);
    connect(m_elementCombo, QOverload<int>::of(&QComboBox::activated), this,
            &LogBookActionDelegateWidget::userChoseElement);
    connect(m_configureButton, &QPushButton::clicked, this, &LogBookActionDelegateWidget::onConfigurationClicked);
    connect(m_removeButton, &QPushButton::clicked, this, &LogBookActionDelegateWidget::onRemoveClicked);
    connect(m_item.data(), &TpLogSettingsItem::configElementChanged, this,
            &LogBookActionDelegateWidget::onConfigElementChanged);
    // The first addItem above made index 0 current before the slot was connected, so the element
    // list has to be filled by hand here.
    elementTypeIndexChanged(m_kindCombo->currentIndex());
}

void LogBookActionDelegateWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    QPen pen(QColor(80, 80, 80));
    // A cosmetic pen keeps its width in pixels even if the painter is scaled.
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter.setPen(pen);
    // In a row 69 pixels high the line is at y = 60, inside the bottom margin, which begins at 48.
    painter.drawLine(0, height() - 9, width() - 1, height() - 9);
}

// Swaps the list behind the element box and selects its first row, which stores that element in
// the setting through elementIndexChanged. An index of -1 leads to the empty list.
void LogBookActionDelegateWidget::elementTypeIndexChanged(int index)
{
    QAbstractItemModel* list = index < 0 ? nullptr : elementList(m_project, m_kindCombo->itemData(index).toInt());
    if (!list) {
        // QComboBox does not accept a null model, so an empty one takes its place.
        m_elementCombo->setModel(m_noElements);
        return;
    }
    m_elementCombo->setModel(list);
    m_elementCombo->setCurrentIndex(list->rowCount() > 0 ? 0 : -1);
    // With an empty list the index may already be -1, and then the box sends no signal. The direct
    // call makes sure the setting loses the element of the former kind.
    if (list->rowCount() == 0)
        elementIndexChanged(-1);
}

// Writes the chosen element into the setting. If the setting then reports the change,
// onConfigElementChanged emits edited as well, so one choice can emit it more than once.
void LogBookActionDelegateWidget::elementIndexChanged(int index)
{
    if (m_item)
        m_item->setConfigElement(elementAt(m_elementCombo, index));
    emit edited();
}

void LogBookActionDelegateWidget::onConfigurationClicked()
{
    emit configureItem(m_item);
}

void LogBookActionDelegateWidget::onRemoveClicked()
{
    emit removeItem(m_item);
}

void LogBookActionDelegateWidget::onConfigElementChanged(QSharedPointer<ProjectConfigElement> element)
{
    Q_UNUSED(element)
    emit edited();
}

void LogBookActionDelegateWidget::setLogSettingsItem(QSharedPointer<TpLogSettingsItem> newLogSettingsItem)
{
    // Setting the same object again does not read it again; call updateComboBoxes for that.
    if (newLogSettingsItem == m_item)
        return;
    if (m_item) {
        // Without this the former setting would go on emitting edited through this row.
        disconnect(m_item.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_item.data(), nullptr);
    }
    m_item = newLogSettingsItem;
    // Runs before the new connection, because filling the boxes can change the element for a
    // moment and those steps should not come back through onConfigElementChanged.
    updateComboBoxes();
    if (m_item) {
        connect(m_item.data(), &TpLogSettingsItem::configElementChanged, this,
                &LogBookActionDelegateWidget::onConfigElementChanged);
    }
    emit logSettingsItemChanged(m_item);
}

// Shows the setting's element by choosing its kind first and then searching the list that this
// loads. If the element is not found there, the setting is cleared so that it matches the empty
// box.
void LogBookActionDelegateWidget::updateComboBoxes()
{
    if (!m_item || !m_item->configElement()) {
        m_kindCombo->setCurrentIndex(-1);
        m_elementCombo->setCurrentIndex(-1);
        emit edited();
        return;
    }
    // This copy is needed: changing the kind below selects row 0 and overwrites the element in the
    // setting. For a mask in row 2 while scenes are shown, the setting briefly holds mask 0, and
    // only the search for this pointer brings mask 2 back.
    const QSharedPointer<ProjectConfigElement> element = m_item->configElement();
    const int type = m_project ? static_cast<int>(m_project->getProjectConfigElementIndex(element).first)
                               : static_cast<int>(element->type());
    // findData returns -1 for a kind that is not offered. The element list is then empty and the
    // search finds nothing.
    const int kind = m_kindCombo->findData(type);
    m_kindCombo->setCurrentIndex(kind);
    int row = -1;
    // Compares addresses, so an equal element that is another object does not match.
    for (int i = 0; i < m_elementCombo->count() && row < 0; ++i) {
        if (elementAt(m_elementCombo, i).data() == element.data())
            row = i;
    }
    m_elementCombo->setCurrentIndex(row);
    if (row < 0 && m_item)
        m_item->setConfigElement({});
    emit edited();
}
