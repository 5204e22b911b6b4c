#pragma once

#include "model/project.h"
#include "model/projectconfigelement.h"

#include <QComboBox>
#include <QList>
#include <QPointer>
#include <QSharedPointer>

class ProjectZone;
class SmartphoneZoneConfigItem;

// The logic shared by the pickers of one kind of project item (scenes, programs, shows,
// events): the box mirrors the project's list in project order, shows the items that
// pass its filter after an optional "none" row, follows the project's added and removed
// signals and each item's own changes, and keeps the user's choice while the chosen
// item is still listed. Rebuilds hide their intermediate states; each kind announces
// the current item through its own signal.
class ProjectConfigElementComboBox : public QComboBox
{
    Q_OBJECT

public:
    using Element = QSharedPointer<ProjectConfigElement>;

    Project* getProject() const { return m_project; }
    // The item of the current row; null for "none" and when no row is current.
    Element currentElement() const { return m_shown.value(currentIndex()); }
    // The items of the rows, in row order (null for "none").
    const QList<Element>& shownElements() const { return m_shown; }

public slots:
    // Shows the items of the project; null empties the box ("none" stays).
    virtual void setProject(Project* project);

protected:
    explicit ProjectConfigElementComboBox(QWidget* parent = nullptr);

    // What each kind supplies.
    virtual int projectCount(Project* project) const = 0;
    virtual Element projectAt(Project* project, int index) const = 0;
    // Connects the project's added and removed signals of the kind.
    virtual void connectProject(Project* project) = 0;
    // Connects the kind's own change signal of an item (zone, event type) to refreshSender().
    virtual void connectElement(ProjectConfigElement* element) = 0;
    // The add operation, through the kind's own (virtual) slot.
    virtual void addOperation(int index) = 0;
    virtual void announce(const Element& element) = 0;
    // The zone rule; the event box has its own.
    virtual bool isListed(const Element& element) const;

    // The shared steps behind the kinds' slots.
    void elementAdded(int index);
    void elementRemoved(int index);
    void insertElementRow(int row, const Element& element);
    void refresh(QObject* sender);
    void setNoneRow(bool none);
    void setZoneFilter(QSharedPointer<ProjectZone> zone, bool useZone, bool disallowGlobalZone);
    void selectElement(const Element& element);
    // Lists the mirrored items again under a changed filter, keeping the choice.
    void rebuild();
    // The smartphone pickers: listed with the filter on when the filter zone's phone page
    // does not already operate the element, or operates it through the edited item itself.
    bool pageOffers(const Element& element, const QSharedPointer<SmartphoneZoneConfigItem>& item) const;

    bool m_none = false;
    bool m_useZone = false;
    bool m_disallowGlobalZone = false;
    QSharedPointer<ProjectZone> m_zone;

protected slots:
    void refreshSender();

private slots:
    void onCurrentIndexChanged();

private:
    void insertMirrored(int index, const Element& element);
    void removeMirrored(int index);
    void clearMirror();
    int listedRow(int mirrorIndex) const;
    void restoreChoice(bool hadCurrent, const Element& chosen, bool wasBlocked);

    QPointer<Project> m_project;
    QList<Element> m_mirror;
    QList<Element> m_shown;
};
