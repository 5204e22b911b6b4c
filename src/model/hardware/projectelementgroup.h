#pragma once

#include "model/hardware/fixture.h"
#include "model/namedentity.h"

#include <QList>
#include <QPair>
#include <QPointF>
#include <QSharedPointer>
#include <QVector>

class Project;
class ProjectElement;

// A named group of plan elements: either a plain selection grouped by the user, or a
// template that makes its own identical elements and lays them out as a line, a grid or
// the rings of an ellipse between two points.
class ProjectElementGroup : public NamedEntity
{
    Q_OBJECT

public:
    enum Shape { Line = 0, Rectangle = 1, Ellipse = 2, NoTemplate = 3 };
    Q_ENUM(Shape)

    using ElementGrid = QVector<QVector<QSharedPointer<ProjectElement>>>;

    ProjectElementGroup();
    // A template. The eleven unnamed values are the group dialog's layout options, which
    // the group does not keep.
    ProjectElementGroup(const Fixture& fixture, Shape shape, int count1, int count2, QPointF point1, QPointF point2,
                        int, int, int, int, int, int, bool, bool, int, bool, float, QString name,
                        QString elementName);
    // Template data only: no elements, no grid.
    ProjectElementGroup(const ProjectElementGroup& other);
    ProjectElementGroup& operator=(const ProjectElementGroup&) = delete;
    ~ProjectElementGroup() override;

    bool hasTemplate() const { return m_shape != NoTemplate; }
    Shape getShape() const { return m_shape; }
    int getCount1() const { return m_count1; }
    int getCount2() const { return m_count2; }
    QPointF getPoint1() const { return m_point1; }
    QPointF getPoint2() const { return m_point2; }
    Fixture getFixture() const { return m_fixture; }
    // grid[i][j], i along the first dimension.
    ElementGrid getGrid() const { return m_grid; }

    // For the file reader and the project copy, which rebuild a template as stored.
    void setTemplateData(const Fixture& fixture, Shape shape, int count1, int count2, QPointF point1, QPointF point2);
    void setGrid(const ElementGrid& grid) { m_grid = grid; }

    void setPos(QPointF point1, QPointF point2);

    // The plain list; a template's grid with the first index fastest.
    QList<QSharedPointer<ProjectElement>> getProjectElements() const;
    // Each template element with its DMX offset from the group's first address.
    QList<QPair<QSharedPointer<ProjectElement>, int>> getRelativeAddresses() const;
    int getDMXsize() const;

    static void addProjectElement(QSharedPointer<ProjectElementGroup> group, QSharedPointer<ProjectElement> element);
    void addProjectElement(const QSharedPointer<ProjectElement>& element);
    void insertProjectElement(int index, const QSharedPointer<ProjectElement>& element);
    void removeProjectElement(QSharedPointer<ProjectElement> element);
    void clearProjectElements();

    bool isAddressed() const;
    bool isAddressed(Project* project) const;
    bool containsNotAddressedDevices() const;
    // (universe, address) of the lowest first channel of the plain list; (-1, -1) when none.
    QPair<int, int> firstChannel() const;

signals:
    void posChanged(QPointF point1, QPointF point2);

private:
    QList<QSharedPointer<ProjectElement>> m_elements;
    Fixture m_fixture;
    Shape m_shape = NoTemplate;
    int m_count1 = 0;
    int m_count2 = 0;
    QPointF m_point1;
    QPointF m_point2;
    ElementGrid m_grid;
};
