#pragma once

#include "model/movieelementtimeparams.h"
#include "model/movietime.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QSharedPointer>
#include <QString>
#include <QTransform>

#include <vector>

class MovieLayer;
class Project;
class ProjectMovie;
class ProjectProgram;
class ProjectScene;
class ProjectZone;
class QPainter;
class UniverseChannels;

// A timed placement of content on a show layer. Its four times form a trapezoid
// envelope: it rises from its begin to full level, holds, then falls back to zero.
class AbstractMovieElement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MovieTime begin READ begin WRITE setPosition NOTIFY beginChanged)
    Q_PROPERTY(MovieTime risingTime READ risingTime WRITE setRisingTime NOTIFY risingTimeChanged)
    Q_PROPERTY(MovieTime lastTime READ lastTime WRITE setLastTime NOTIFY lastTimeChanged)
    Q_PROPERTY(MovieTime fallingTime READ fallingTime WRITE setFallingTime NOTIFY fallingTimeChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool lockScale READ lockScale WRITE setLockScale NOTIFY lockScaleChanged)
    Q_PROPERTY(MergeType merge READ merge WRITE setMerge NOTIFY mergeChanged)
    Q_PROPERTY(bool proportionalScale READ proportionalScale WRITE setProportionalScale NOTIFY
                   proportionalScaleChanged)
    Q_PROPERTY(bool keepOrginalTimes READ keepOrginalTimes WRITE setKeepOrginalTimes NOTIFY keepOrginalTimesChanged)
    Q_PROPERTY(bool loop READ loop WRITE setLoop NOTIFY loopChanged)
    Q_PROPERTY(MovieLayer* layer READ layer WRITE setLayer NOTIFY layerChanged)

public:
    enum MergeType {
        NoMerge = 0,
        BigWins = 1,
        Opaque = 2,
        Alpha = 3,
        Light = 4,
        Water = 5,
        Color = 6,
        Brightness = 7,
        WhiteBalance = 8,
        Add = 9,
        Subtract = 10,
        Multiply = 11,
        Mask = 12
    };
    Q_ENUM(MergeType)
    enum MovieAlignment { AlignBegin = 0, AlignEnd = 1, AlignRisingEnd = 2, AlignFallingBegin = 3 };
    Q_ENUM(MovieAlignment)
    enum PointType { StartPoint = 0, RisingEndPoint = 1, FallingStartPoint = 2, EndPoint = 3, NonePoint = 4 };
    Q_ENUM(PointType)
    enum MovieElementType { MovieSceneType = 0, MovieProgramType = 1, MovieStreamType = 2, MovieEffectType = 3 };
    Q_ENUM(MovieElementType)

    // The largest end a neighbour-free element may reach.
    static constexpr int noLimit = 2147483647;

    explicit AbstractMovieElement(QObject* parent = nullptr);
    // Copies times and flags; the copy has no layer and takes the source's selection.
    AbstractMovieElement(const AbstractMovieElement& other);
    ~AbstractMovieElement() override;

    virtual QSharedPointer<AbstractMovieElement> copy() const = 0;
    virtual MovieElementType type() const = 0;
    virtual bool containsPoint(const QPointF& point) const;
    // Takes the times back from the content.
    virtual void restoreParameters() = 0;
    virtual void paint(QPainter* painter, MovieTime from, MovieTime to, bool preview) const = 0;
    virtual QColor previewColor() const = 0;
    // The content's name; empty without content.
    virtual QString getName() const = 0;
    // The element's output at a time into a flat buffer of 512 values per universe.
    virtual void channelValues(std::vector<unsigned char>& values, MovieTime time, MergeType* merge, double* weight,
                               double* offset, QSharedPointer<ProjectZone>* zone, Project* project) const = 0;
    // The element's output at a time; also reports how it merges: its merge type, its
    // envelope weight, its offset and the content's zone. Safe on several threads at once.
    virtual void channelValues(UniverseChannels& values, MovieTime time, MergeType* merge, double* weight,
                               double* offset, QSharedPointer<ProjectZone>* zone, Project* project) const = 0;
    virtual void clearTmpData() {}
    virtual bool isSceneUsed(QSharedPointer<ProjectScene> scene) const;
    virtual bool isProgramUsed(QSharedPointer<ProjectProgram> program) const;
    virtual bool isStreamUsed(QSharedPointer<ProjectMovie> movie) const;

    MovieTime begin() const { return m_begin; }
    MovieTime risingTime() const { return m_risingTime; }
    MovieTime lastTime() const { return m_lastTime; }
    MovieTime fallingTime() const { return m_fallingTime; }
    MovieTime risingEnd() const { return m_begin + m_risingTime; }
    MovieTime fallingBegin() const { return m_begin + m_risingTime + m_lastTime; }
    MovieTime end() const { return m_begin + m_risingTime + m_lastTime + m_fallingTime; }
    MovieTime duration() const { return end() - m_begin; }
    MovieElementTimeParams timeParams() const { return {m_begin, m_risingTime, m_lastTime, m_fallingTime}; }
    bool selected() const { return m_selected; }
    MergeType merge() const { return m_merge; }
    bool proportionalScale() const { return m_proportionalScale; }
    bool keepOrginalTimes() const { return m_keepOrginalTimes; }
    bool lockScale() const { return m_lockScale; }
    bool loop() const { return m_loop; }
    MovieLayer* layer() const { return m_layer; }
    QPolygonF polygon() const { return m_polygon; }

    int layerIndex() const;
    // The end of the element before this one on the layer; 0 without a layer.
    MovieTime minBegin() const;
    // The begin of the element after this one on the layer; noLimit without a layer.
    MovieTime maxEnd() const;
    MovieTime timeValue(PointType point) const;
    QPointF timePoint(PointType point) const;
    // The envelope level, 0 to 1, at a show time.
    double weight(MovieTime time) const;
    // Whether the element and `other` shifted by d milliseconds overlap (touching does not).
    bool intersect(const AbstractMovieElement& other, int d) const;
    bool intersect(const QSharedPointer<AbstractMovieElement>& other, int d) const;
    PointType closestPoint(const QPointF& position, int distance, const QTransform& transform, double* found) const;
    void moveMs(int ms);
    bool setTimeValue(MovieTime time, PointType point, bool proportional);
    // The name over the element's fill, a gradient from `top` to `bottom` (invalid colours
    // while the element is previewed), in black or white, whichever reads there.
    void drawName(QPainter* painter, MovieTime from, MovieTime to, const QColor& top, const QColor& bottom) const;

public slots:
    virtual void setPosition(MovieTime time);
    virtual void setPosition(MovieTime time, AbstractMovieElement::MovieAlignment alignment);
    virtual void setDuration(MovieTime duration);
    virtual void setDuration(MovieTime duration, AbstractMovieElement::MovieAlignment alignment);
    void setBegin(MovieTime time);
    void setBegin(MovieTime time, bool proportional);
    void setRisingTime(MovieTime time);
    void setLastTime(MovieTime time);
    void setRisingTime2(MovieTime time);
    void setFallingTime(MovieTime time);
    void setFallingTime2(MovieTime time);
    void setEnd(MovieTime time);
    void setEnd(MovieTime time, bool proportional);
    void setRisingEnd(MovieTime time, bool proportional);
    void setFallingBegin(MovieTime time, bool proportional);
    void setSelected(bool selected);
    void setMerge(AbstractMovieElement::MergeType merge);
    void setProportionalScale(bool proportionalScale);
    void setKeepOrginalTimes(bool keepOrginalTimes);
    void setLayer(MovieLayer* layer);
    void setTimeParams(MovieTime begin, MovieTime rising, MovieTime last, MovieTime falling);
    void setTimeParams(const MovieElementTimeParams& params);
    void setLockScale(bool lockScale);
    void setLoop(bool loop);

signals:
    void beginChanged(MovieTime begin);
    void risingTimeChanged(MovieTime risingTime);
    void lastTimeChanged(MovieTime lastTime);
    void fallingTimeChanged(MovieTime fallingTime);
    void timeParamsChanged(MovieTime begin, MovieTime rising, MovieTime last, MovieTime falling);
    void selectedChanged(bool selected);
    void mergeChanged(AbstractMovieElement::MergeType merge);
    void proportionalScaleChanged(bool proportionalScale);
    void keepOrginalTimesChanged(bool keepOrginalTimes);
    void layerChanged(MovieLayer* layer);
    void layerIndexChanged(int index);
    void lockScaleChanged(bool lockScale);
    void loopChanged(bool loop);

protected slots:
    void updatePolygonData();
    void layerDestroyed();

protected:
    // The part every kind shares: weight, offset and merge type, then the zone when there
    // is content. False when there is no content to write.
    bool commonChannelValues(MovieTime time, MergeType* merge, double* weight, double* offset,
                             QSharedPointer<ProjectZone>* zone, const QSharedPointer<ProjectZone>& contentZone,
                             bool hasContent) const;
    // Stores the three lengths without signals (the caller signals).
    void storeLengths(MovieTime rising, MovieTime last, MovieTime falling);
    void emitTimeParams();
    // Paints the envelope with the kind's colours.
    void paintEnvelope(QPainter* painter, MovieTime from, MovieTime to, bool preview, const QColor& pen,
                       const QColor& previewStop0, const QColor& previewStop1, const QColor& selectedStop0,
                       const QColor& selectedStop1, const QColor& stop0, const QColor& stop1) const;
    // Startup of a new element of a kind: registers the element type name once.
    static void registerTypes();

private:
    // Moves the start with the end kept (the shared steps of setBegin).
    void moveStartKeepingEnd(MovieTime time);

    bool m_selected = false;
    MergeType m_merge = BigWins;
    bool m_proportionalScale = false;
    bool m_keepOrginalTimes = false;
    MovieLayer* m_layer = nullptr;
    bool m_lockScale = false;
    MovieTime m_begin;
    MovieTime m_risingTime;
    MovieTime m_lastTime;
    MovieTime m_fallingTime;
    QPolygonF m_polygon;
    bool m_loop = false;
};

