#pragma once

// Shared by the show editor tests: the fixture's edited show, a layer table shown at a
// scale of 20 ms per pixel, and drag events delivered the way a platform's drag loop
// delivers them.

#include "model/movielayer.h"
#include "model/moviescene.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "shows/movielayerstablewidget.h"
#include "shows/movielayerwidget.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

#include <cmath>

namespace showtest {

inline QSharedPointer<ProjectMovie> fixtureShow(Project& project)
{
    for (int i = 0; i < project.getProjectMoviesCount(); ++i) {
        if (project.getProjectMovieAt(i)->getName() == QLatin1String("Show 1"))
            return project.getProjectMovieAt(i);
    }
    return {};
}

inline QSharedPointer<AbstractMovieElement> addScene(Project& project, const QSharedPointer<MovieLayer>& layer,
                                                     int begin)
{
    auto element = QSharedPointer<MovieScene>::create(project.getProjectSceneAt(1));
    element->setTimeParams(MovieTime(begin), MovieTime(100), MovieTime(2000), MovieTime(300));
    layer->addElement(element);
    layer->sort();
    return element;
}

// The viewport point of a time in a row, `level` from 0 (bottom) to 1 (top).
inline QPoint pointAt(MovieLayersTableWidget& table, int row, int msecs, double level = 0.5)
{
    const QRect cell = table.visualRect(table.model()->index(row, 0));
    MovieLayerWidget* widget = table.getMovieLayerWidget(row);
    return QPoint(cell.left() + widget->posAtMsecs(msecs), cell.top() + int((1 - level) * (cell.height() - 1)));
}

// Gives the table a range of 20 ms per pixel of its rows (a row is its cell, one pixel
// narrower than the viewport for the grid line).
inline void twentyMsPerPixel(MovieLayersTableWidget& table)
{
    table.setRange(MovieTime(0), MovieTime(20 * table.getMovieLayerWidget(0)->width()));
}

enum class DragEnd { Drop, Escape };

// Enters the row at the time, moves there and then drops or leaves; returns the action
// the drop took (IgnoreAction when refused or left).
inline Qt::DropAction deliverDrag(MovieLayersTableWidget& table, const QMimeData* data, Qt::DropActions actions,
                                  Qt::KeyboardModifiers modifiers, int row, int msecs, DragEnd end)
{
    MovieLayerWidget* widget = table.getMovieLayerWidget(row);
    const QPoint point(widget->posAtMsecs(msecs), widget->height() / 2);
    QDragEnterEvent enter(point, actions, data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(widget, &enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent move(point, actions, data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(widget, &move);
    if (end == DragEnd::Escape || !move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(widget, &leave);
        return Qt::IgnoreAction;
    }
    QDropEvent drop(point, actions, data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(widget, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// A drag loop for the table that takes every drag it starts to the row and time.
inline void dragTo(MovieLayersTableWidget& table, int row, int msecs, DragEnd end = DragEnd::Drop)
{
    table.setDragRunner([&table, row, msecs, end](QDrag* drag, Qt::DropAction action) {
        const Qt::KeyboardModifiers modifiers = action == Qt::CopyAction ? Qt::ControlModifier : Qt::NoModifier;
        return deliverDrag(table, drag->mimeData(), action, modifiers, row, msecs, end);
    });
}

// Sends a left-button move with the modifiers, as a drag of the mouse does.
inline void leftDragMove(QWidget* viewport, const QPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(viewport, &move);
}

// A mono 16-bit PCM WAVE file: a 440 Hz tone whose loudness swells and fades.
inline bool writeWave(const QString& path, int seconds)
{
    const int rate = 8000;
    const int samples = rate * seconds;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / rate;
        const double envelope = std::fabs(std::sin(M_PI * t / 3.0));
        out << qint16(28000 * envelope * std::sin(2 * M_PI * 440 * t));
    }
    return true;
}

} // namespace showtest
