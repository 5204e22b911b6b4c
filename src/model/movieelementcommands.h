#pragma once

#include "model/abstractmovieelement.h"
#include "model/movielayer.h"
#include "model/movietime.h"

#include <QSharedPointer>
#include <QUndoCommand>

// Undo commands that put show elements on layers and take them off. They hold the layer
// and the element, so a removed element comes back with the same identity. None checks
// for overlaps: the pushing code validates first.

// Shared by the element list commands: an element leaves a layer deselected and comes
// back with the selection it had.
class MovieElementListCommand : public QUndoCommand
{
protected:
    MovieElementListCommand(QSharedPointer<MovieLayer> layer, QSharedPointer<AbstractMovieElement> element,
                            QUndoCommand* parent);
    void enter(int index);  // -1 appends
    void leave();

    QSharedPointer<MovieLayer> m_layer;
    QSharedPointer<AbstractMovieElement> m_element;
    bool m_selected = false;
};

class AddMovieElement : public MovieElementListCommand
{
public:
    AddMovieElement(QSharedPointer<MovieLayer> layer, QSharedPointer<AbstractMovieElement> element,
                    QUndoCommand* parent = nullptr);
    void undo() override { leave(); }
    void redo() override { enter(-1); }
};

class InsertMovieElement : public MovieElementListCommand
{
public:
    InsertMovieElement(QSharedPointer<MovieLayer> layer, QSharedPointer<AbstractMovieElement> element, int index,
                       QUndoCommand* parent = nullptr);
    void undo() override { leave(); }
    void redo() override { enter(m_index); }

private:
    int m_index;
};

class RemoveMovieElement : public MovieElementListCommand
{
public:
    // The element must be on the layer.
    RemoveMovieElement(QSharedPointer<MovieLayer> layer, QSharedPointer<AbstractMovieElement> element,
                       QUndoCommand* parent = nullptr);
    void undo() override { enter(m_index); }
    void redo() override { leave(); }

private:
    int m_index;
};

class AddCopiedMovieElement : public MovieElementListCommand
{
public:
    AddCopiedMovieElement(QSharedPointer<MovieLayer> layer, QSharedPointer<AbstractMovieElement> element,
                          MovieTime offset, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    MovieTime m_offset;
};

// Moves one element to another layer and in time; it arrives deselected.
class AddMovedMovieElements : public QUndoCommand
{
public:
    AddMovedMovieElements(QSharedPointer<MovieLayer> source, QSharedPointer<MovieLayer> destination,
                          QSharedPointer<AbstractMovieElement> element, MovieTime offset,
                          QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    QSharedPointer<MovieLayer> m_source;
    QSharedPointer<MovieLayer> m_destination;
    QSharedPointer<AbstractMovieElement> m_element;
    MovieTime m_offset;
};
