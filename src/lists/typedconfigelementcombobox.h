#pragma once

#include "lists/projectconfigelementcombobox.h"

// Where a project keeps one kind of item, and how the box of that kind says which one
// is current. B is the concrete box: it declares the kind's own changed signal (moc
// cannot read a template).
template <typename T, typename B>
struct ConfigElementComboKind
{
    int (Project::*count)() const;
    QSharedPointer<T> (Project::*at)(int) const;
    void (Project::*added)(int);
    void (Project::*removed)(int, QSharedPointer<T>);
    void (B::*changed)(QSharedPointer<T>);
};

// The picker of one kind of item that a zone may own (scenes, programs, shows): the
// shared logic with the kind's project list, its signals and the item's zone signal.
template <typename T, typename B>
class TypedConfigElementComboBox : public ProjectConfigElementComboBox
{
public:
    using Ptr = QSharedPointer<T>;
    using Kind = ConfigElementComboKind<T, B>;

    Ptr currentItem() const { return currentElement().template objectCast<T>(); }
    void setCurrentItem(const Ptr& item) { selectElement(item); }
    // With useZone set, only the items of the zone are listed (for a null zone those
    // without one, or none at all with disallowGlobalZone).
    void setProjectZone(QSharedPointer<ProjectZone> zone, bool useZone = true, bool disallowGlobalZone = false)
    {
        setZoneFilter(zone, useZone, disallowGlobalZone);
    }

protected:
    TypedConfigElementComboBox(const Kind& kind, bool none, QWidget* parent)
        : ProjectConfigElementComboBox(parent)
        , m_kind(kind)
    {
        setNoneRow(none);
    }

    int projectCount(Project* project) const override { return (project->*m_kind.count)(); }
    Element projectAt(Project* project, int index) const override { return (project->*m_kind.at)(index); }

    void connectProject(Project* project) override
    {
        connect(project, m_kind.added, this, &TypedConfigElementComboBox::elementAdded);
        connect(project, m_kind.removed, this, &TypedConfigElementComboBox::elementRemoved);
    }

    void connectElement(ProjectConfigElement* element) override
    {
        if (auto* item = qobject_cast<T*>(element))
            connect(item, &T::projectZoneChanged, this, &TypedConfigElementComboBox::refreshSender);
    }

    void addOperation(int index) override { elementAdded(index); }

    void announce(const Element& element) override
    {
        // Null while the box is still being built (its none row is set then): nobody listens yet.
        if (B* box = qobject_cast<B*>(this))
            emit(box->*m_kind.changed)(element.template objectCast<T>());
    }

private:
    const Kind m_kind;
};
