#pragma once

#include "model/project.h"
#include "support/projectfixture.h"

#include <QDate>
#include <QDateTime>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

// A project with every kind of cross reference, shows and groups, channel settings and
// the settings a file keeps, for the copies to get right.
inline std::unique_ptr<Project> crossReferencedProject(const QString& family)
{
    ProjectFixture::Options options;
    options.family = family;
    options.fixtures = 6;
    std::unique_ptr<Project> project = ProjectFixture::build(options);
    ProjectFixture::addCrossReferences(*project);
    ProjectFixture::addShowsAndGroups(*project);
    ProjectFixture::addChannelSettings(*project);
    ProjectFixture::addKeptSettings(*project);
    project->setDescription(QStringLiteral("A project for the copy"));
    project->setDateCreated(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    project->setDateLastModified(QDateTime(QDate(2024, 3, 2), QTime(11, 30)));
    project->setProjectRect(QRectF(-5, -5, 40, 30));
    project->setGridSize(QSizeF(0.5, 0.5));
    project->addEmbeddedFont(QByteArray("font bytes"));
    return project;
}
