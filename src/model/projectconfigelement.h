#pragma once

#include "model/namedentity.h"

#include <QSharedPointer>

class Project;
class ProjectZone;

// Base of every configuration element: the items a project keeps in its per-kind lists
// and that other items refer to by kind and position.
class ProjectConfigElement : public NamedEntity
{
    Q_OBJECT
    Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged FINAL)

public:
    enum Type {
        Unknown = 0,
        Scene = 1,
        Mask = 2,
        Program = 3,
        Movie = 4,
        Sequence = 5,
        Status = 6,
        Event = 7,
        Delay = 8,
        Zone = 9,
        Touchpanel = 10,
        ElementGroup = 11,
        ProgStep = 12,
        SeqStep = 13,
        Effect = 14
    };
    Q_ENUM(Type)

    explicit ProjectConfigElement(QObject* parent = nullptr);
    ProjectConfigElement(const ProjectConfigElement& other);
    ~ProjectConfigElement() override = default;

    Project* project() const { return m_project; }

    virtual QSharedPointer<ProjectZone> getProjectZone() const;
    virtual Type type() const = 0;

    // Whether the DMX channel belongs to the element's zone; true without a zone.
    bool channelInZone(int universe, int channel) const;

public slots:
    void setProject(Project* newProject);

signals:
    void projectChanged(Project* project);

protected:
    // Stores the value; true when it differs from the stored one.
    template <typename T>
    static bool changeField(T& field, const T& value)
    {
        if (field == value)
            return false;
        field = value;
        return true;
    }

private:
    Project* m_project = nullptr;
};

Q_DECLARE_METATYPE(ProjectConfigElement::Type)
