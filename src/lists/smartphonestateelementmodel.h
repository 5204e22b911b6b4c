#pragma once

#include "lists/smartphoneelementlistmodel.h"

// The elements whose state a phone-page item may show, by state type: every scene,
// program, show or status of the project. Taken once, when the model is made.
class SmartphoneStateElementModel : public SmartphoneElementListModel
{
    Q_OBJECT

public:
    SmartphoneStateElementModel(Project* project, QSharedPointer<ProjectZone> zone, QObject* parent = nullptr);

private:
    ElementList m_none;
    ElementList m_scenes;
    ElementList m_programs;
    ElementList m_movies;
    ElementList m_statuses;
};
