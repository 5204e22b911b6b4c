/*
 * Edits one smartphone item: its name, the element it operates, its options and, for an event, a
 * state element. The constructor fills the boxes from the item it is given but does not bind it;
 * setItem does, and from then on changes of the name and of the master and speed options reach the
 * item at once. The choices of type, element and state stay in the boxes until updateItem writes
 * them. Each type box steers the model behind its element box, so a changed type reloads the
 * elements before one is selected.
 */
#include "controller/settings/smartphonezoneconfigitemwidget.h"

#include "lists/smartphoneelementcombobox.h"
#include "lists/smartphoneelementmodel.h"
#include "lists/smartphonestateelementcombobox.h"
#include "lists/smartphonestateelementmodel.h"
#include "model/hardware/projectzone.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

using Type = SmartphoneZoneConfigItem::Type;

// Entries carry their type in two forms, the enum itself in m_typeCombo and an int in
// m_stateTypeCombo, so both are read here. A type that is not offered gives -1, which clears the
// selection when used as an index; None does so in m_typeCombo.
int entryOfType(const QComboBox* box, Type type)
{
    for (int i = 0; i < box->count(); ++i) {
        const QVariant value = box->itemData(i);
        const int entry = value.userType() == qMetaTypeId<Type>() ? int(value.value<Type>()) : value.toInt();
        if (entry == int(type))
            return i;
    }
    return -1;
}

Type typeOfEntry(const QComboBox* box)
{
    const QVariant value = box->currentData();
    if (box->currentIndex() >= 0 && value.userType() == qMetaTypeId<Type>())
        return value.value<Type>();
    bool ok = false;
    const int type = value.toInt(&ok);
    // An int becomes a Type only between None and Status, so an enum value added outside that span
    // would read as None, just as a missing selection does.
    if (box->currentIndex() < 0 || !ok || type < SmartphoneZoneConfigItem::None || type > SmartphoneZoneConfigItem::Status)
        return SmartphoneZoneConfigItem::None;
    return Type(type);
}

// An empty box gets -1, which configItem and stateItem turn into a null element.
void selectFirst(QComboBox* box)
{
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
}

} // namespace

// m_item stays null here, so updateItem and setEditableScene do nothing until setItem has been
// called.
SmartphoneZoneConfigItemWidget::SmartphoneZoneConfigItemWidget(QSharedPointer<SmartphoneZoneConfigItem> item,
                                                               Project* project, QSharedPointer<ProjectZone> zone,
                                                               bool customName, QWidget* parent)
    : QWidget(parent)
    , m_project(project)
    , m_zone(zone)
    , m_customName(customName)
{
    m_elementModel = new SmartphoneElementModel(project, zone, item, this);
    m_elementCombo = new SmartphoneElementComboBox(this);
    m_elementCombo->setObjectName(QStringLiteral("elementComboBox"));
    m_elementCombo->setModel(m_elementModel);
    selectFirst(m_elementCombo);

    m_stateElementModel = new SmartphoneStateElementModel(project, zone, this);
    m_stateElementCombo = new SmartphoneStateElementComboBox(this);
    m_stateElementCombo->setObjectName(QStringLiteral("stateElementComboBox"));
    m_stateElementCombo->setModel(m_stateElementModel);
    m_stateElementCombo->hide();

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_typeCombo = new QComboBox(this);
    m_typeCombo->setObjectName(QStringLiteral("typeComboBox"));
    const QList<QPair<QString, Type>> types = {{tr("Scene"), SmartphoneZoneConfigItem::Scene},
                                               {tr("Program"), SmartphoneZoneConfigItem::Program},
                                               {tr("Show"), SmartphoneZoneConfigItem::Movie},
                                               {tr("Event"), SmartphoneZoneConfigItem::Event},
                                               {tr("Event with value"), SmartphoneZoneConfigItem::EventValue},
                                               {tr("Status"), SmartphoneZoneConfigItem::Status}};
    for (const auto& entry : types)
        m_typeCombo->addItem(entry.first, QVariant::fromValue(entry.second));
    m_masterCheck = new QCheckBox(tr("Allow master control"), this);
    m_speedCheck = new QCheckBox(tr("Allow speed control"), this);
    m_editableCheck = new QCheckBox(tr("Allow editing from smartphone"), this);
    m_stateLabel = new QLabel(tr("State:"), this);
    m_stateTypeCombo = new QComboBox(this);
    m_stateTypeCombo->setObjectName(QStringLiteral("stateTypeComboBox"));
    const QList<QPair<QString, Type>> stateTypes = {{tr("None"), SmartphoneZoneConfigItem::None},
                                                    {tr("Scene"), SmartphoneZoneConfigItem::Scene},
                                                    {tr("Program"), SmartphoneZoneConfigItem::Program},
                                                    {tr("Show"), SmartphoneZoneConfigItem::Movie},
                                                    {tr("Status"), SmartphoneZoneConfigItem::Status}};
    for (const auto& entry : stateTypes)
        m_stateTypeCombo->addItem(entry.first, int(entry.second));

    auto* layout = new QGridLayout(this);
    layout->setColumnStretch(0, 0);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 1);
    layout->addWidget(new QLabel(tr("Displayed name:"), this), 0, 0);
    layout->addWidget(m_nameEdit, 0, 1);
    layout->addWidget(new QLabel(tr("Element:"), this), 1, 0);
    layout->addWidget(m_typeCombo, 1, 1);
    auto* elementLayout = new QVBoxLayout;
    elementLayout->setContentsMargins(0, 0, 0, 0);
    elementLayout->setSpacing(0);
    elementLayout->addWidget(m_elementCombo);
    layout->addLayout(elementLayout, 1, 2);
    layout->addWidget(m_masterCheck, 2, 1);
    layout->addWidget(m_speedCheck, 3, 1);
    layout->addWidget(m_editableCheck, 4, 1);
    layout->addWidget(m_stateLabel, 5, 0);
    layout->addWidget(m_stateTypeCombo, 5, 1);
    layout->addWidget(m_stateElementCombo, 5, 2);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 1);

    // textEdited fires for typing but not for setText, so filling the field in setItem does not
    // mark the name as the user's own.
    connect(m_nameEdit, &QLineEdit::textEdited, this, &SmartphoneZoneConfigItemWidget::nameEdited);
    connect(m_typeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SmartphoneZoneConfigItemWidget::typeComboChanged);
    connect(m_elementCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SmartphoneZoneConfigItemWidget::elementComboChanged);
    connect(m_stateTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SmartphoneZoneConfigItemWidget::stateItemTypeComboChanged);
    connect(m_stateElementCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SmartphoneZoneConfigItemWidget::stateItemComboChanged);

    {
        // Without the blockers, setting the type would run typeComboChanged, which selects the
        // first element of the list. Only what the boxes emit is silenced; they still follow the
        // changes of their models.
        const QSignalBlocker typeBlocker(m_typeCombo);
        const QSignalBlocker elementBlocker(m_elementCombo);
        const QSignalBlocker stateTypeBlocker(m_stateTypeCombo);
        const QSignalBlocker stateElementBlocker(m_stateElementCombo);
        const Type itemType = item ? item->getType() : SmartphoneZoneConfigItem::None;
        const Type stateType = item ? item->stateItemType() : SmartphoneZoneConfigItem::None;
        // The models get their types before the elements are selected below, so each element is
        // looked up in a list of its own kind.
        m_elementModel->setType(itemType);
        m_stateElementModel->setType(stateType);
        m_typeCombo->setCurrentIndex(entryOfType(m_typeCombo, itemType));
        m_elementCombo->setCurrentElemnt(item ? item->getProjectConfigElement() : nullptr);
        m_stateTypeCombo->setCurrentIndex(entryOfType(m_stateTypeCombo, stateType));
        m_stateElementCombo->setCurrentElemnt(item ? item->getStateItem() : nullptr);
        // The blocked slots have not run, so the visibility has to be brought up to date directly.
        updateWidgetsVisibility();
        adjustSize();
    }
}

SmartphoneZoneConfigItemWidget::~SmartphoneZoneConfigItemWidget() = default;

SmartphoneZoneConfigItem::Type SmartphoneZoneConfigItemWidget::type() const
{
    return typeOfEntry(m_typeCombo);
}

SmartphoneZoneConfigItem::Type SmartphoneZoneConfigItemWidget::stateItemType() const
{
    return typeOfEntry(m_stateTypeCombo);
}

QSharedPointer<ProjectConfigElement> SmartphoneZoneConfigItemWidget::configItem() const
{
    if (m_elementCombo->currentIndex() < 0)
        return {};
    return m_elementCombo->currentData(SmartphoneElementListModel::ElementRole).value<QSharedPointer<ProjectConfigElement>>();
}

QSharedPointer<ProjectConfigElement> SmartphoneZoneConfigItemWidget::stateItem() const
{
    if (m_stateElementCombo->currentIndex() < 0)
        return {};
    return m_stateElementCombo->currentData(SmartphoneElementListModel::ElementRole)
        .value<QSharedPointer<ProjectConfigElement>>();
}

bool SmartphoneZoneConfigItemWidget::isSceneEditable() const
{
    return m_editableCheck->isChecked();
}

void SmartphoneZoneConfigItemWidget::setItem(QSharedPointer<SmartphoneZoneConfigItem> item)
{
    // The previous item is cut off first, in both directions; otherwise the setText below would
    // give it the name of the new item. A null item just ends the binding and leaves the fields as
    // they are.
    if (m_item) {
        for (QObject* other : {static_cast<QObject*>(this), static_cast<QObject*>(m_nameEdit),
                               static_cast<QObject*>(m_masterCheck), static_cast<QObject*>(m_speedCheck)}) {
            disconnect(m_item.data(), nullptr, other, nullptr);
            disconnect(other, nullptr, m_item.data(), nullptr);
        }
        m_item.reset();
    }
    if (item) {
        // If the constructor has already selected this type, the index does not change, no signal
        // fires and the element selected there stays. A change to another offered type runs
        // typeComboChanged, which goes to the first element of that type.
        m_typeCombo->setCurrentIndex(entryOfType(m_typeCombo, item->getType()));
        if (item->getType() == SmartphoneZoneConfigItem::Scene) {
            const QSignalBlocker blocker(m_editableCheck);
            const QSharedPointer<ProjectScene> scene = item->getProjectScene();
            m_editableCheck->setChecked(scene && scene->isEditable());
        }
        const bool event = item->getType() == SmartphoneZoneConfigItem::Event;
        m_stateLabel->setVisible(event);
        m_stateTypeCombo->setVisible(event);
        // The fields are filled before they are connected, so loading writes nothing back to the
        // item. The connection uses textChanged, which also passes on later changes made by code.
        m_nameEdit->setText(item->getName());
        connect(m_nameEdit, &QLineEdit::textChanged, item.data(), &NamedEntity::setName);
        m_masterCheck->setChecked(item->isMasterAllowed());
        m_speedCheck->setChecked(item->isAccelAllowed());
        connect(m_masterCheck, &QCheckBox::toggled, item.data(), &SmartphoneZoneConfigItem::setAllowMaster);
        connect(m_speedCheck, &QCheckBox::toggled, item.data(), &SmartphoneZoneConfigItem::setAllowAccel);
    }
    m_item = item;
}

// Writes to the scene of the bound item, not to the one selected in the box; a newly selected
// scene is reached only once updateItem has handed it to the item.
void SmartphoneZoneConfigItemWidget::setEditableScene(bool editable)
{
    if (!m_item || m_item->getType() != SmartphoneZoneConfigItem::Scene || !m_item->getProjectScene())
        return;
    m_item->getProjectScene()->setEditable(editable);
}

void SmartphoneZoneConfigItemWidget::updateItem()
{
    if (!m_item)
        return;
    const Type t = type();
    const QSharedPointer<ProjectConfigElement> element = configItem();
    const QSharedPointer<ProjectConfigElement> state = stateItem();
    // A name typed by the user is kept. Otherwise the item takes the element's name, or keeps its
    // present one when no element is selected.
    if (!m_customName && element)
        m_item->setName(element->getName());
    // staticCast checks nothing, so each case relies on m_elementModel offering only elements of
    // the selected type. With no element selected the cast gives a null pointer.
    switch (t) {
    case SmartphoneZoneConfigItem::Scene:
        m_item->setType(t, element.staticCast<ProjectScene>());
        break;
    case SmartphoneZoneConfigItem::Program:
        m_item->setType(t, element.staticCast<ProjectProgram>());
        break;
    case SmartphoneZoneConfigItem::Movie:
        m_item->setType(t, element.staticCast<ProjectMovie>());
        break;
    case SmartphoneZoneConfigItem::Event:
        m_item->setType(t, element.staticCast<ProjectEvent>(), QSharedPointer<ProjectConfigElement>());
        // Event is the one type that keeps a state element, and only together with an element of
        // its own. The return skips the last line, which would clear it again.
        m_item->setStateItem(element ? state : QSharedPointer<ProjectConfigElement>());
        return;
    case SmartphoneZoneConfigItem::EventValue:
        m_item->setType(t, element.staticCast<ProjectEvent>(), QSharedPointer<ProjectConfigElement>());
        break;
    case SmartphoneZoneConfigItem::Status:
        m_item->setType(t, element.staticCast<ProjectStatus>());
        break;
    case SmartphoneZoneConfigItem::None:
        break;
    }
    m_item->setStateItem(QSharedPointer<ProjectConfigElement>());
}

// The flag tells updateItem whether to leave the name alone. Typing "Bar" into an untouched field
// sets it at the "B"; emptying the field afterwards takes it back, and the element's name is used
// again.
void SmartphoneZoneConfigItemWidget::nameEdited(const QString& text)
{
    if (!m_customName)
        m_customName = true;
    else if (text.isEmpty())
        m_customName = false;
}

void SmartphoneZoneConfigItemWidget::typeComboChanged()
{
    {
        // Index changes caused by the reload stay silent. selectFirst runs after the block has
        // ended, so listeners hear of the final selection only.
        const QSignalBlocker blocker(m_elementCombo);
        m_elementModel->setType(type());
    }
    selectFirst(m_elementCombo);
    // Called directly because a box whose index does not change, such as one that stays at -1,
    // emits nothing and elementComboChanged would not run.
    reloadSceneEditable();
    updateWidgetsVisibility();
}

void SmartphoneZoneConfigItemWidget::elementComboChanged()
{
    reloadSceneEditable();
}

void SmartphoneZoneConfigItemWidget::stateItemTypeComboChanged()
{
    const Type stateType = stateItemType();
    m_stateElementCombo->setVisible(stateType != SmartphoneZoneConfigItem::None);
    {
        // Same order as in typeComboChanged: reload silently, then select the first entry with
        // signals on.
        const QSignalBlocker blocker(m_stateElementCombo);
        m_stateElementModel->setType(stateType);
    }
    selectFirst(m_stateElementCombo);
}

void SmartphoneZoneConfigItemWidget::stateItemComboChanged()
{
}

void SmartphoneZoneConfigItemWidget::reloadSceneEditable()
{
    if (type() != SmartphoneZoneConfigItem::Scene)
        return;
    // The scene comes from the box instead of m_item, as the user may have picked another one. The
    // cast gives null for anything but a scene, and the check box is then cleared.
    const QSharedPointer<ProjectScene> scene = configItem().dynamicCast<ProjectScene>();
    const QSignalBlocker blocker(m_editableCheck);
    m_editableCheck->setChecked(scene && scene->isEditable());
}

void SmartphoneZoneConfigItemWidget::updateWidgetsVisibility()
{
    // A scene shows the master and editing options, a program or show the master and speed
    // options, an event the state row. For an event with value, a status or no type, all of these
    // are hidden. The state element box also needs a state type other than None.
    const Type t = type();
    const bool playable = t == SmartphoneZoneConfigItem::Program || t == SmartphoneZoneConfigItem::Movie;
    const bool event = t == SmartphoneZoneConfigItem::Event;
    m_masterCheck->setVisible(t == SmartphoneZoneConfigItem::Scene || playable);
    m_speedCheck->setVisible(playable);
    m_editableCheck->setVisible(t == SmartphoneZoneConfigItem::Scene);
    m_stateLabel->setVisible(event);
    m_stateTypeCombo->setVisible(event);
    m_stateElementCombo->setVisible(event && stateItemType() != SmartphoneZoneConfigItem::None);
}
