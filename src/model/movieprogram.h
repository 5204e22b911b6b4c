#pragma once

#include "model/abstractmovieelement.h"

#include <QMap>
#include <QSharedPointer>

class ProjectProgram;

// A show element that plays a program, stretched over the element or, with loop, at the
// program's own speed from the element's begin.
class MovieProgram : public AbstractMovieElement
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<ProjectProgram> program READ program WRITE setProgram NOTIFY programChanged)

public:
    explicit MovieProgram(QSharedPointer<ProjectProgram> program, QObject* parent = nullptr);
    MovieProgram(const MovieProgram& other);

    QSharedPointer<AbstractMovieElement> copy() const override;
    MovieElementType type() const override { return MovieProgramType; }
    void restoreParameters() override;
    void paint(QPainter* painter, MovieTime from, MovieTime to, bool preview) const override;
    QColor previewColor() const override;
    QString getName() const override;
    void channelValues(std::vector<unsigned char>& values, MovieTime time, MergeType* merge, double* weight,
                       double* offset, QSharedPointer<ProjectZone>* zone, Project* project) const override;
    void channelValues(UniverseChannels& values, MovieTime time, MergeType* merge, double* weight, double* offset,
                       QSharedPointer<ProjectZone>* zone, Project* project) const override;
    // Nothing fills the temporary data, so there is nothing to drop; safe from any thread.
    void clearTmpData() override {}
    bool isProgramUsed(QSharedPointer<ProjectProgram> program) const override;

    QSharedPointer<ProjectProgram> program() const { return m_program; }
    // The program time played at a show time, in milliseconds.
    int programTime(MovieTime time) const;

public slots:
    void setDuration(MovieTime duration) override { AbstractMovieElement::setDuration(duration); }
    void setProgram(QSharedPointer<ProjectProgram> program);

signals:
    void programChanged(QSharedPointer<ProjectProgram> program);

private:
    QSharedPointer<ProjectProgram> m_program;
};
