#pragma once

#include "model/abstractmovieelement.h"
#include "model/movieelementtimeparams.h"
#include "model/movietime.h"

#include <QCoreApplication>
#include <QSharedPointer>
#include <QUndoCommand>

// Undo commands that change the times of a show element. A null element makes them do
// nothing.

// One time value set through a setter and read back through a getter; undo sets the value
// the getter gave when the command was made.
template <MovieTime (AbstractMovieElement::*Getter)() const, void (*Setter)(AbstractMovieElement&, MovieTime)>
class MovieElementTimeValueCommand : public QUndoCommand
{
public:
    MovieElementTimeValueCommand(QSharedPointer<AbstractMovieElement> element, MovieTime value,
                                 QUndoCommand* parent = nullptr)
        : QUndoCommand(parent)
        , m_element(element)
        , m_new(value)
        , m_old(element ? ((*element).*Getter)() : MovieTime())
    {
        setText(QCoreApplication::translate("SetMovieElementParamsCommand", "Set element times"));
    }
    void undo() override
    {
        if (m_element)
            Setter(*m_element, m_old);
    }
    void redo() override
    {
        if (m_element)
            Setter(*m_element, m_new);
    }

private:
    QSharedPointer<AbstractMovieElement> m_element;
    MovieTime m_new;
    MovieTime m_old;
};

namespace MovieElementSetters {
inline void begin(AbstractMovieElement& e, MovieTime t) { e.setBegin(t); }
inline void end(AbstractMovieElement& e, MovieTime t) { e.setEnd(t); }
inline void risingEnd(AbstractMovieElement& e, MovieTime t) { e.setRisingEnd(t, false); }
inline void fallingBegin(AbstractMovieElement& e, MovieTime t) { e.setFallingBegin(t, false); }
inline void risingTime(AbstractMovieElement& e, MovieTime t) { e.setRisingTime(t); }
inline void fallingTime(AbstractMovieElement& e, MovieTime t) { e.setFallingTime(t); }
} // namespace MovieElementSetters

class SetMovieElementBeginCommand
    : public MovieElementTimeValueCommand<&AbstractMovieElement::begin, &MovieElementSetters::begin>
{
public:
    using MovieElementTimeValueCommand::MovieElementTimeValueCommand;
};

class SetMovieElementEndCommand
    : public MovieElementTimeValueCommand<&AbstractMovieElement::end, &MovieElementSetters::end>
{
public:
    using MovieElementTimeValueCommand::MovieElementTimeValueCommand;
};

class SetMovieElementRisingEndCommand
    : public MovieElementTimeValueCommand<&AbstractMovieElement::risingEnd, &MovieElementSetters::risingEnd>
{
public:
    using MovieElementTimeValueCommand::MovieElementTimeValueCommand;
};

class SetMovieElementFallingBegin
    : public MovieElementTimeValueCommand<&AbstractMovieElement::fallingBegin, &MovieElementSetters::fallingBegin>
{
public:
    using MovieElementTimeValueCommand::MovieElementTimeValueCommand;
};

class SetMovieElementRisingTimeCommand
    : public MovieElementTimeValueCommand<&AbstractMovieElement::risingTime, &MovieElementSetters::risingTime>
{
public:
    using MovieElementTimeValueCommand::MovieElementTimeValueCommand;
};

class SetMovieElementFallingTime
    : public MovieElementTimeValueCommand<&AbstractMovieElement::fallingTime, &MovieElementSetters::fallingTime>
{
public:
    using MovieElementTimeValueCommand::MovieElementTimeValueCommand;
};

// Applies new times on redo and restores old ones on undo, when valid.
class SetMovieElementParamsCommand : public QUndoCommand
{
public:
    // Records an edit already applied: old are the given times, new the element's own.
    SetMovieElementParamsCommand(QSharedPointer<AbstractMovieElement> element, MovieTime begin, MovieTime rising,
                                 MovieTime last, MovieTime falling, QUndoCommand* parent = nullptr);
    // Old times from `from`, new from `to`, read now.
    SetMovieElementParamsCommand(QSharedPointer<AbstractMovieElement> element,
                                 QSharedPointer<AbstractMovieElement> from, QSharedPointer<AbstractMovieElement> to,
                                 QUndoCommand* parent = nullptr);
    // Old times the element's own, new from `to`.
    SetMovieElementParamsCommand(QSharedPointer<AbstractMovieElement> element,
                                 QSharedPointer<AbstractMovieElement> to, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

protected:
    SetMovieElementParamsCommand(QSharedPointer<AbstractMovieElement> element, const MovieElementTimeParams& oldTimes,
                                 bool valid, QUndoCommand* parent);

    QSharedPointer<AbstractMovieElement> m_element;
    MovieElementTimeParams m_old;
    MovieElementTimeParams m_new;
    bool m_valid = false;
};

// Places the element so that the aligned point lies at the time; undo restores all times.
class SetMovieElementPositionCommand : public SetMovieElementParamsCommand
{
public:
    SetMovieElementPositionCommand(QSharedPointer<AbstractMovieElement> element, MovieTime time,
                                   AbstractMovieElement::MovieAlignment alignment, QUndoCommand* parent = nullptr);
    void redo() override;

private:
    MovieTime m_time;
    AbstractMovieElement::MovieAlignment m_alignment;
};

// Gives the element a duration with its begin kept; undo restores all times.
class SetMovieElementDurationCommand : public SetMovieElementParamsCommand
{
public:
    SetMovieElementDurationCommand(QSharedPointer<AbstractMovieElement> element, MovieTime duration,
                                   AbstractMovieElement::MovieAlignment alignment, QUndoCommand* parent = nullptr);
    void redo() override;

private:
    MovieTime m_duration;
    AbstractMovieElement::MovieAlignment m_alignment;
};
