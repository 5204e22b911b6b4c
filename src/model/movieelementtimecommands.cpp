#include "model/movieelementtimecommands.h"

#include <QCoreApplication>

SetMovieElementParamsCommand::SetMovieElementParamsCommand(QSharedPointer<AbstractMovieElement> element,
                                                           const MovieElementTimeParams& oldTimes, bool valid,
                                                           QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_element(element)
    , m_old(oldTimes)
    , m_valid(valid && element)
{
    setText(QCoreApplication::translate("SetMovieElementParamsCommand", "Set element times"));
    if (element)
        m_new = element->timeParams();
}

SetMovieElementParamsCommand::SetMovieElementParamsCommand(QSharedPointer<AbstractMovieElement> element,
                                                           MovieTime begin, MovieTime rising, MovieTime last,
                                                           MovieTime falling, QUndoCommand* parent)
    : SetMovieElementParamsCommand(element, MovieElementTimeParams(begin, rising, last, falling), true, parent)
{
    setText(QCoreApplication::translate("SetMovieElementParamsCommand", "Set element times"));
}

SetMovieElementParamsCommand::SetMovieElementParamsCommand(QSharedPointer<AbstractMovieElement> element,
                                                           QSharedPointer<AbstractMovieElement> from,
                                                           QSharedPointer<AbstractMovieElement> to,
                                                           QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_element(element)
    , m_valid(element && from && to)
{
    setText(QCoreApplication::translate("SetMovieElementParamsCommand", "Set element times"));
    m_old = from;
    m_new = to;
}

SetMovieElementParamsCommand::SetMovieElementParamsCommand(QSharedPointer<AbstractMovieElement> element,
                                                           QSharedPointer<AbstractMovieElement> to,
                                                           QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_element(element)
    , m_valid(element && to)
{
    setText(QCoreApplication::translate("SetMovieElementParamsCommand", "Set element times"));
    m_old = element;
    m_new = to;
}

void SetMovieElementParamsCommand::undo()
{
    if (m_valid)
        m_element->setTimeParams(m_old);
}

void SetMovieElementParamsCommand::redo()
{
    if (m_valid)
        m_element->setTimeParams(m_new);
}

SetMovieElementPositionCommand::SetMovieElementPositionCommand(QSharedPointer<AbstractMovieElement> element,
                                                               MovieTime time,
                                                               AbstractMovieElement::MovieAlignment alignment,
                                                               QUndoCommand* parent)
    : SetMovieElementParamsCommand(element, element ? element->timeParams() : MovieElementTimeParams(), true, parent)
    , m_time(time)
    , m_alignment(alignment)
{
    setText(QCoreApplication::translate("SetMovieElementPositionCommand", "Move show element"));
}

void SetMovieElementPositionCommand::redo()
{
    if (m_element)
        m_element->setPosition(m_time, m_alignment);
}

SetMovieElementDurationCommand::SetMovieElementDurationCommand(QSharedPointer<AbstractMovieElement> element,
                                                               MovieTime duration,
                                                               AbstractMovieElement::MovieAlignment alignment,
                                                               QUndoCommand* parent)
    : SetMovieElementParamsCommand(element, element ? element->timeParams() : MovieElementTimeParams(), true, parent)
    , m_duration(duration)
    , m_alignment(alignment)
{
    setText(QCoreApplication::translate("SetMovieElementDurationCommand", "Set element duration"));
}

void SetMovieElementDurationCommand::redo()
{
    if (m_element)
        m_element->setDuration(m_duration);
}
