#include "model/movieelementcommands.h"

#include <QCoreApplication>

MovieElementListCommand::MovieElementListCommand(QSharedPointer<MovieLayer> layer,
                                                 QSharedPointer<AbstractMovieElement> element, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_layer(layer)
    , m_element(element)
    , m_selected(element && element->selected())
{
}

void MovieElementListCommand::enter(int index)
{
    if (!m_layer || !m_element)
        return;
    if (index < 0)
        m_layer->addElement(m_element);
    else
        m_layer->insertElement(index, m_element);
    m_element->setSelected(m_selected);
}

void MovieElementListCommand::leave()
{
    if (!m_layer || !m_element)
        return;
    m_selected = m_element->selected();
    m_element->setSelected(false);
    m_layer->removeElement(m_element);
}

AddMovieElement::AddMovieElement(QSharedPointer<MovieLayer> layer, QSharedPointer<AbstractMovieElement> element,
                                 QUndoCommand* parent)
    : MovieElementListCommand(layer, element, parent)
{
    setText(QCoreApplication::translate("AddMovieElement", "Add show element"));
}

InsertMovieElement::InsertMovieElement(QSharedPointer<MovieLayer> layer, QSharedPointer<AbstractMovieElement> element,
                                       int index, QUndoCommand* parent)
    : MovieElementListCommand(layer, element, parent)
    , m_index(index)
{
    setText(QCoreApplication::translate("InsertMovieElement", "Add show element"));
}

RemoveMovieElement::RemoveMovieElement(QSharedPointer<MovieLayer> layer, QSharedPointer<AbstractMovieElement> element,
                                       QUndoCommand* parent)
    : MovieElementListCommand(layer, element, parent)
    , m_index(layer ? layer->elements().indexOf(element) : -1)
{
    setText(QCoreApplication::translate("RemoveMovieElement", "Remove show element"));
}

AddCopiedMovieElement::AddCopiedMovieElement(QSharedPointer<MovieLayer> layer,
                                             QSharedPointer<AbstractMovieElement> element, MovieTime offset,
                                             QUndoCommand* parent)
    : MovieElementListCommand(layer, element, parent)
    , m_offset(offset)
{
    setText(QCoreApplication::translate("AddCopiedMovieElement", "Paste show element"));
}

void AddCopiedMovieElement::redo()
{
    if (!m_layer || !m_element)
        return;
    m_element->moveMs(m_offset.ms());
    enter(-1);
}

void AddCopiedMovieElement::undo()
{
    if (!m_layer || !m_element)
        return;
    m_selected = m_element->selected();
    m_element->setSelected(false);
    m_element->moveMs(-m_offset.ms());
    m_layer->removeElement(m_element);
}

AddMovedMovieElements::AddMovedMovieElements(QSharedPointer<MovieLayer> source, QSharedPointer<MovieLayer> destination,
                                             QSharedPointer<AbstractMovieElement> element, MovieTime offset,
                                             QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_source(source)
    , m_destination(destination)
    , m_element(element)
    , m_offset(offset)
{
    setText(QCoreApplication::translate("AddMovedMovieElements", "Move show element"));
}

void AddMovedMovieElements::redo()
{
    if (!m_source || !m_destination || !m_element)
        return;
    m_element->moveMs(m_offset.ms());
    m_source->removeElement(m_element);
    m_destination->addElement(m_element);
}

void AddMovedMovieElements::undo()
{
    if (!m_source || !m_destination || !m_element)
        return;
    m_element->moveMs(-m_offset.ms());
    m_destination->removeElement(m_element);
    m_source->addElement(m_element);
    // Layers keep their elements in time order; the element goes back to its place.
    m_source->sort();
}
