#pragma once

#include "model/abstractmovieelement.h"

#include <QSharedPointer>

class ProjectMovie;

// A show element that plays the stored frames of a stream show.
class MovieStream : public AbstractMovieElement
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<ProjectMovie> movie READ movie WRITE setMovie NOTIFY movieChanged)

public:
    // A show that is not a stream is refused: the element is made without content.
    explicit MovieStream(QSharedPointer<ProjectMovie> movie, QObject* parent = nullptr);
    MovieStream(const MovieStream& other);

    QSharedPointer<AbstractMovieElement> copy() const override;
    MovieElementType type() const override { return MovieStreamType; }
    void restoreParameters() override;
    void paint(QPainter* painter, MovieTime from, MovieTime to, bool preview) const override;
    QColor previewColor() const override;
    QString getName() const override;
    // Writes nothing: a stream has no flat form.
    void channelValues(std::vector<unsigned char>& values, MovieTime time, MergeType* merge, double* weight,
                       double* offset, QSharedPointer<ProjectZone>* zone, Project* project) const override;
    void channelValues(UniverseChannels& values, MovieTime time, MergeType* merge, double* weight, double* offset,
                       QSharedPointer<ProjectZone>* zone, Project* project) const override;
    void clearTmpData() override {}
    bool isStreamUsed(QSharedPointer<ProjectMovie> movie) const override;

    QSharedPointer<ProjectMovie> movie() const { return m_movie; }
    // The stream time played at a show time, in milliseconds.
    int streamTime(MovieTime time) const;

public slots:
    void setMovie(QSharedPointer<ProjectMovie> movie);

signals:
    void movieChanged(QSharedPointer<ProjectMovie> movie);

private:
    QSharedPointer<ProjectMovie> m_movie;
};
