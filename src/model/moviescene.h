/*
 * Declares the show element for a scene, which shares ownership of that scene and leaves timing to
 * its base class. Callers create it with a scene or through copy(), and may swap the scene later
 * through the property or slot, which announces the change.
 */
#pragma once

#include "model/abstractmovieelement.h"

#include <QSharedPointer>

class ProjectScene;

// A show element that plays a scene; the envelope only weights its values in the merge.
class MovieScene : public AbstractMovieElement
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<ProjectScene> scene READ scene WRITE setScene NOTIFY sceneChanged)

public:
    explicit MovieScene(QSharedPointer<ProjectScene> scene, QObject* parent = nullptr);
    MovieScene(const MovieScene& other);

    QSharedPointer<AbstractMovieElement> copy() const override;
    MovieElementType type() const override { return MovieSceneType; }
    // Overwrites the element's three lengths with the scene's; does nothing without a scene.
    void restoreParameters() override;
    void paint(QPainter* painter, MovieTime from, MovieTime to, bool preview) const override;
    QColor previewColor() const override;
    QString getName() const override;
    void channelValues(std::vector<unsigned char>& values, MovieTime time, MergeType* merge, double* weight,
                       double* offset, QSharedPointer<ProjectZone>* zone, Project* project) const override;
    void channelValues(UniverseChannels& values, MovieTime time, MergeType* merge, double* weight, double* offset,
                       QSharedPointer<ProjectZone>* zone, Project* project) const override;
    bool isSceneUsed(QSharedPointer<ProjectScene> scene) const override;

    QSharedPointer<ProjectScene> scene() const { return m_scene; }

public slots:
    // Both overloads are overridden together, since declaring just one here would hide the other
    // from callers using MovieScene.
    void setDuration(MovieTime duration) override { AbstractMovieElement::setDuration(duration); }
    void setDuration(MovieTime duration, AbstractMovieElement::MovieAlignment alignment) override
    {
        AbstractMovieElement::setDuration(duration, alignment);
    }
    void setScene(QSharedPointer<ProjectScene> scene);

signals:
    void sceneChanged(QSharedPointer<ProjectScene> scene);

private:
    // May be null; name, zone and channel code check for that.
    QSharedPointer<ProjectScene> m_scene;
};
