/*
 * Keeps a combo box in step with one list of a project. m_mirror copies that list index for index,
 * null entries and filtered-out items included, while m_shown matches the rows, with a leading
 * null for "none". Project indexes address m_mirror, and listedRow() turns them into rows. A
 * changed item or filter is handled by taking items out and inserting them again with signals
 * blocked, after which restoreChoice() settles the current row.
 */
#include "lists/projectconfigelementcombobox.h"

#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"

#include <QCoreApplication>

ProjectConfigElementComboBox::ProjectConfigElementComboBox(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ProjectConfigElementComboBox::onCurrentIndexChanged);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ProjectConfigElementComboBox::onCurrentIndexChanged()
{
    announce(currentElement());
}

bool ProjectConfigElementComboBox::isListed(const Element& element) const
{
    if (!m_useZone)
        return true;
    // With the filter on, a null m_zone selects the items that have no zone, unless
    // m_disallowGlobalZone empties the list in that case.
    if (!m_zone && m_disallowGlobalZone)
        return false;
    return element && element->getProjectZone() == m_zone;
}

void ProjectConfigElementComboBox::setProject(Project* project)
{
    const bool wasBlocked = blockSignals(true);
    // When the project's destroyed signal leads here, the QPointer already reads null and there is
    // nothing to disconnect.
    if (m_project) {
        disconnect(m_project, nullptr, this, nullptr);
        disconnect(this, nullptr, m_project, nullptr);
    }
    // Our own lists say what to take out: the old project may be gone already.
    clearMirror();
    // Set before the items are added, because elementAdded() does nothing while m_project is null.
    m_project = project;
    if (project) {
        connectProject(project);
        // A project deleted under the box empties it, as setProject(nullptr) would.
        connect(project, &QObject::destroyed, this, [this] { setProject(nullptr); });
        const int count = projectCount(project);
        for (int i = 0; i < count; ++i)
            addOperation(i);
    }
    blockSignals(wasBlocked);
    // QComboBox makes the first row inserted into an empty box current by itself, here with
    // signals blocked. setCurrentIndex(0) may therefore change nothing and stay silent, hence the
    // explicit announcement.
    if (count() > 0) {
        setCurrentIndex(0);
        announce(currentElement());
    }
}

void ProjectConfigElementComboBox::elementAdded(int index)
{
    if (!m_project)
        return;
    insertMirrored(index, projectAt(m_project, index));
}

void ProjectConfigElementComboBox::insertMirrored(int index, const Element& element)
{
    index = qBound(0, index, m_mirror.size());
    m_mirror.insert(index, element);
    // Connected even when the filter hides the item, so that a later change can bring it into the
    // box.
    if (element) {
        connect(element.data(), &NamedEntity::nameChanged, this, &ProjectConfigElementComboBox::refreshSender);
        connect(element.data(), &NamedEntity::descriptionChanged, this, &ProjectConfigElementComboBox::refreshSender);
        connectElement(element.data());
    }
    if (!isListed(element))
        return;
    const int row = listedRow(index);
    // m_shown changes before the row: inserting or removing a row can fire currentIndexChanged,
    // whose slot looks the current item up in m_shown.
    m_shown.insert(row, element);
    insertElementRow(row, element);
}

// Counts the listed items before mirrorIndex, plus the "none" row. With "none" on, A listed and B
// hidden, C at mirror index 2 gets row 2. The count uses the present filter, so a changed filter
// needs rebuild() before further insertions.
int ProjectConfigElementComboBox::listedRow(int mirrorIndex) const
{
    int row = m_none ? 1 : 0;
    for (int i = 0; i < mirrorIndex; ++i) {
        if (isListed(m_mirror.at(i)))
            ++row;
    }
    return row;
}

void ProjectConfigElementComboBox::insertElementRow(int row, const Element& element)
{
    if (!element) {
        insertItem(row, QCoreApplication::translate(metaObject()->className(), "none"));
        return;
    }
    insertItem(row, element->getName());
    const QString description = element->getDescription();
    setItemData(row, description.isEmpty() ? element->getName() : description, Qt::ToolTipRole);
}

void ProjectConfigElementComboBox::elementRemoved(int index)
{
    removeMirrored(index);
}

void ProjectConfigElementComboBox::removeMirrored(int index)
{
    if (index < 0 || index >= m_mirror.size())
        return;
    const Element element = m_mirror.takeAt(index);
    // A null entry must not be searched for, since indexOf() would find the "none" row and remove
    // it.
    const int row = element ? m_shown.indexOf(element) : -1;
    if (row >= 0) {
        m_shown.removeAt(row);
        removeItem(row);
    }
    if (element) {
        disconnect(element.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, element.data(), nullptr);
    }
}

void ProjectConfigElementComboBox::clearMirror()
{
    for (int i = m_mirror.size() - 1; i >= 0; --i)
        removeMirrored(i);
}

void ProjectConfigElementComboBox::refreshSender()
{
    refresh(sender());
}

// Removing and inserting the item again renews its text and tooltip and tests it against the
// filter anew: an item moved out of the filter zone loses its row. A source that is not mirrored
// is ignored.
void ProjectConfigElementComboBox::refresh(QObject* source)
{
    int index = -1;
    for (int i = 0; i < m_mirror.size(); ++i) {
        if (m_mirror.at(i).data() == source) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    const Element element = m_mirror.at(index);
    // A null current element means either "none" or no row at all; this flag tells the two apart.
    const bool hadCurrent = currentIndex() >= 0;
    const Element chosen = currentElement();
    const bool wasBlocked = blockSignals(true);
    removeMirrored(index);
    insertMirrored(index, element);
    restoreChoice(hadCurrent, chosen, wasBlocked);
}

void ProjectConfigElementComboBox::restoreChoice(bool hadCurrent, const Element& chosen, bool wasBlocked)
{
    // Called with the signals blocked. A choice still listed stays, silently; a choice
    // that is gone is cleared and announced.
    const int row = !hadCurrent ? -1 : (chosen ? m_shown.indexOf(chosen) : (m_none ? 0 : -1));
    if (row >= 0 || !hadCurrent) {
        // Needed even for -1, because refilling an empty box may have made row 0 current.
        setCurrentIndex(row);
        blockSignals(wasBlocked);
        return;
    }
    blockSignals(wasBlocked);
    // Unblocked first, so that setCurrentIndex(-1) announces through the slot. If the index is
    // already -1 no signal comes, and the announcement is made directly.
    if (currentIndex() == -1)
        announce(Element());
    else
        setCurrentIndex(-1);
}

void ProjectConfigElementComboBox::setNoneRow(bool none)
{
    if (m_none == none)
        return;
    const Element chosen = currentElement();
    m_none = none;
    if (none) {
        m_shown.insert(0, Element());
        insertElementRow(0, Element());
    } else {
        m_shown.removeAt(0);
        removeItem(0);
    }
    // No current row reads as "none": turning the row on selects it.
    selectElement(chosen);
}

void ProjectConfigElementComboBox::selectElement(const Element& element)
{
    if (!element) {
        setCurrentIndex(m_none ? 0 : -1);
        return;
    }
    // An item without a row gives -1, which clears the choice.
    setCurrentIndex(m_shown.indexOf(element));
}

void ProjectConfigElementComboBox::setZoneFilter(QSharedPointer<ProjectZone> zone, bool useZone,
                                                 bool disallowGlobalZone)
{
    m_zone = zone;
    m_useZone = useZone;
    m_disallowGlobalZone = disallowGlobalZone;
    rebuild();
}

void ProjectConfigElementComboBox::rebuild()
{
    const bool wasBlocked = blockSignals(true);
    const bool hadCurrent = currentIndex() >= 0;
    const Element chosen = currentElement();
    // Copied first, because clearMirror() empties m_mirror.
    const QList<Element> items = m_mirror;
    clearMirror();
    for (int i = 0; i < items.size(); ++i)
        insertMirrored(i, items.at(i));
    restoreChoice(hadCurrent, chosen, wasBlocked);
}

bool ProjectConfigElementComboBox::pageOffers(const Element& element,
                                              const QSharedPointer<SmartphoneZoneConfigItem>& item) const
{
    if (!element || !m_zone || !item)
        return false;
    const SmartphoneZone* page = m_zone->smartphoneZone();
    bool onPage = false;
    Element own;
    switch (element->type()) {
    case ProjectConfigElement::Scene:
        onPage = page && page->hasScene(element.objectCast<ProjectScene>());
        own = item->getProjectScene();
        break;
    case ProjectConfigElement::Program:
        onPage = page && page->hasProgram(element.objectCast<ProjectProgram>());
        own = item->getProjectProgram();
        break;
    case ProjectConfigElement::Movie:
        onPage = page && page->hasMovie(element.objectCast<ProjectMovie>());
        own = item->getProjectMovie();
        break;
    case ProjectConfigElement::Event:
        onPage = page && page->hasEvent(element.objectCast<ProjectEvent>());
        own = item->getProjectEvent();
        break;
    default:
        return false;
    }
    // Without a phone page onPage stays false and the element is offered. The second test keeps
    // the edited item's own element in its picker, while an element operated by another item is
    // left out.
    return !onPage || own == element;
}
