/*
 * Collects icon files and passes them to an inner QIcon on the first call that needs image data.
 * Painting, sizes and pixmaps all go through loaded(), which does this once; later files go to the
 * inner icon directly.
 */
#include "widgets/lazyiconengine.h"

#include <QPainter>

void LazyIconEngine::addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // The list also grows after loading, so that a clone receives every file name.
    m_files.append({fileName, size, mode, state});
    if (m_loaded)
        m_icon.addFile(fileName, size, mode, state);
}

void LazyIconEngine::addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state)
{
    // The files named so far go in first; otherwise the pixmap would come before them in the inner
    // icon.
    loaded();
    m_icon.addPixmap(pixmap, mode, state);
}

const QIcon& LazyIconEngine::loaded()
{
    if (!m_loaded) {
        m_loaded = true;
        for (const File& file : qAsConst(m_files))
            m_icon.addFile(file.name, file.size, file.mode, file.state);
    }
    return m_icon;
}

void LazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize LazyIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().actualSize(size, mode, state);
}

QPixmap LazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().pixmap(size, mode, state);
}

QString LazyIconEngine::key() const { return QStringLiteral("LazyIconEngine"); }

QIconEngine* LazyIconEngine::clone() const
{
    // A clone of an engine that has not loaded yet stays lazy and reads the files itself when
    // first used. A loaded one passes on its icon, including pixmaps that m_files does not know.
    auto* copy = new LazyIconEngine;
    copy->m_files = m_files;
    if (m_loaded) {
        copy->m_loaded = true;
        copy->m_icon = m_icon;
    }
    return copy;
}

void LazyIconEngine::virtual_hook(int id, void* data)
{
    switch (id) {
    case QIconEngine::AvailableSizesHook: {
        auto* argument = reinterpret_cast<QIconEngine::AvailableSizesArgument*>(data);
        argument->sizes = loaded().availableSizes(argument->mode, argument->state);
        break;
    }
    case QIconEngine::IsNullHook:
        // Styles ask while they measure buttons: an icon with files is taken for one that
        // has an image, without reading them.
        *reinterpret_cast<bool*>(data) = m_loaded ? m_icon.isNull() : m_files.isEmpty();
        break;
    case QIconEngine::ScaledPixmapHook: {
        auto* argument = reinterpret_cast<QIconEngine::ScaledPixmapArgument*>(data);
        argument->pixmap = loaded().pixmap(argument->size, argument->mode, argument->state);
        break;
    }
    default:
        QIconEngine::virtual_hook(id, data);
        break;
    }
}
