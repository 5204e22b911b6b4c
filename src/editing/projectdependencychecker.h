/*
 * Offers the search for an item's users and, built on it, the sorting of a list of items into a
 * used and an unused tree model. createDependencyModel() runs the search through the
 * ProjectDependence() overload for the item's type and turns the record into rows. The class keeps
 * no state; results live in the returned record and in the caller's models.
 */
#pragma once

#include "editing/dependencyelements.h"

#include <QFont>
#include <QList>
#include <QSharedPointer>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QVariant>

class Project;
class ProjectDelay;
class ProjectEvent;
class ProjectMask;
class ProjectMovie;
class ProjectProgram;
class ProjectScene;
class ProjectSceneProgramGroup;
class ProjectSequence;
class ProjectStatus;
class ProjectZone;
class TpPage;

// What in a project uses an item: every direct reference to it, one level deep, found
// by walking the whole project. The project is only read.
class ProjectDependencyChecker
{
public:
    // The role under which the dependency models keep the item itself.
    static constexpr int ItemRole = Qt::UserRole + 1;

    // The template below relies on overload resolution: an item type needs an overload here before
    // createDependencyModel() compiles for it.
    static DependencyElements ProjectDependence(const QSharedPointer<ProjectScene>& scene, Project* project);
    static DependencyElements ProjectDependence(const QSharedPointer<ProjectMask>& mask, Project* project);
    static DependencyElements ProjectDependence(const QSharedPointer<ProjectProgram>& program, Project* project);
    static DependencyElements ProjectDependence(const QSharedPointer<ProjectMovie>& movie, Project* project);
    static DependencyElements ProjectDependence(const QSharedPointer<ProjectEvent>& event, Project* project);
    static DependencyElements ProjectDependence(const QSharedPointer<ProjectDelay>& delay, Project* project);
    static DependencyElements ProjectDependence(const QSharedPointer<ProjectSequence>& sequence, Project* project);
    static DependencyElements ProjectDependence(const QSharedPointer<ProjectStatus>& status, Project* project);
    static DependencyElements ProjectDependence(const QSharedPointer<ProjectZone>& zone, Project* project);
    static DependencyElements ProjectDependence(const QSharedPointer<ProjectSceneProgramGroup>& group, Project* project);
    static DependencyElements ProjectDependence(const QSharedPointer<TpPage>& page, Project* project);

    // The same searches under a name per kind, for callers that know it; the overloads above
    // forward to these.
    static DependencyElements ProjectSceneDependence(const QSharedPointer<ProjectScene>& scene, Project* project);
    static DependencyElements ProjectMaskDependence(const QSharedPointer<ProjectMask>& mask, Project* project);
    static DependencyElements ProjectProgramDependence(const QSharedPointer<ProjectProgram>& program, Project* project);
    static DependencyElements ProjectMovieDependence(const QSharedPointer<ProjectMovie>& movie, Project* project);
    static DependencyElements ProjectEventDependence(const QSharedPointer<ProjectEvent>& event, Project* project);
    static DependencyElements ProjectDelayDependence(const QSharedPointer<ProjectDelay>& delay, Project* project);
    static DependencyElements ProjectSequenceDependence(const QSharedPointer<ProjectSequence>& sequence,
                                                        Project* project);
    static DependencyElements ProjectStatusDependence(const QSharedPointer<ProjectStatus>& status, Project* project);
    static DependencyElements ProjectZoneDependence(const QSharedPointer<ProjectZone>& zone, Project* project);
    static DependencyElements ProjectSceneProgramGroupDependence(const QSharedPointer<ProjectSceneProgramGroup>& group,
                                                                 Project* project);

    // Fills the used-items model (each used item in bold with its dependants below) and
    // the unused-items model; either may be null.
    template <typename T>
    static void createDependencyModel(QStandardItemModel* usedModel, QStandardItemModel* unusedModel,
                                      const QList<QSharedPointer<T>>& items, Project* project)
    {
        // With both models null there is nothing to fill, which saves the searches.
        if (!project || (!usedModel && !unusedModel))
            return;
        for (const QSharedPointer<T>& item : items) {
            if (!item)
                continue;
            // Runs once per item, and each search goes over the project again: 200 items mean 200
            // searches.
            const DependencyElements record = ProjectDependence(item, project);
            auto* row = new QStandardItem(item->getName());
            row->setEditable(false);
            // The variant holds a shared pointer, so the row keeps the item alive for as long as
            // the model has it.
            row->setData(QVariant::fromValue(item), ItemRole);
            if (record.isUsed()) {
                if (!usedModel) {
                    // No model has taken the row, so it must be freed by hand.
                    delete row;
                    continue;
                }
                QFont font = row->font();
                font.setBold(true);
                row->setFont(font);
                auto* kind = new QStandardItem;
                kind->setEditable(false);
                // From here on the model owns both cells; the second is an empty, read-only one
                // beside the name.
                usedModel->appendRow(QList<QStandardItem*>{row, kind});
                // Each group is inserted after the last child, which keeps the record's order, and
                // then belongs to the row.
                for (QStandardItem* group : record.toStandardTreeItems())
                    row->insertRow(row->rowCount(), group);
            } else if (unusedModel) {
                // An unused item stays in the normal font, in one column and without children.
                unusedModel->appendRow(row);
            } else {
                delete row;
            }
        }
    }
};
