#pragma once

#include "lists/smartphoneelementlistmodel.h"

// The elements a phone-page item may operate, by item type: the scenes, programs and
// shows of the zone, the internal events and the statuses, less those that another item
// of the same page already operates. The lists are taken once, when the model is made.
class SmartphoneElementModel : public SmartphoneElementListModel
{
    Q_OBJECT

public:
    SmartphoneElementModel(Project* project, QSharedPointer<ProjectZone> zone,
                           QSharedPointer<SmartphoneZoneConfigItem> item, QObject* parent = nullptr);

    // The first element of the first list that has one (scenes, programs, shows, events,
    // statuses); null when all are empty.
    QSharedPointer<ProjectConfigElement> getFirstElement() const;

protected:
    // The two event types show one list.
    bool keepsRows(SmartphoneZoneConfigItem::Type from, SmartphoneZoneConfigItem::Type to) const override;

private:
    ElementList m_scenes;
    ElementList m_programs;
    ElementList m_movies;
    ElementList m_events;
    ElementList m_statuses;
};
