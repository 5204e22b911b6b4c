/*
 * Presents the edited page as one row and turns the page's own change signals into dataChanged for
 * the matching role. setCurrentPage moves those connections from the old page to the new one
 * inside a model reset. Values are read from the page on each query, so the model keeps no copies
 * that could go stale.
 */
#include "model/touchpanel/tpcurrentpagemodel.h"

TpCurrentPageModel::TpCurrentPageModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int TpCurrentPageModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : (m_page ? 1 : 0);
}

QVariant TpCurrentPageModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_page)
        return {};
    switch (role) {
    case BackgroundRole: return m_page->backgroundColor();
    case ImageRole: return m_page->imageUrl();
    case PageRole: return QVariant::fromValue(m_page.data());
    case ImageFillModeRole: return static_cast<int>(m_page->imageFillMode());
    case PageSharedRole: return QVariant::fromValue(m_page);
    default: return {};
    }
}

bool TpCurrentPageModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (data(index, role) == value)
        return false;
    if (role == BackgroundRole && m_page)
        m_page->setBackgroundColor(value.value<QColor>());
    emit dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> TpCurrentPageModel::roleNames() const
{
    return { { BackgroundRole, "backgroundColor" },
             { ImageRole, "image" },
             { PageRole, "pagePtr" },
             { ImageFillModeRole, "imageFillMode" },
             { PageSharedRole, "pageSharedPtr" } };
}

void TpCurrentPageModel::setCurrentPage(QSharedPointer<TpPage> page)
{
    // Setting the same page again stops here, which also keeps its signals from being connected
    // twice.
    if (m_page == page)
        return;
    beginResetModel();
    // Drops every connection from the old page to this model; otherwise a page still alive
    // elsewhere would report changes for a row that now shows another.
    if (m_page)
        disconnect(m_page.data(), nullptr, this, nullptr);
    m_page = page;
    // The roles follow the page's own changes.
    if (m_page) {
        connect(m_page.data(), &TpPage::backgroundColorChanged, this, &TpCurrentPageModel::onPageBackgroundChanged);
        connect(m_page.data(), &TpPage::imageUrlChanged, this, &TpCurrentPageModel::onPageImageChanged);
        connect(m_page.data(), &TpPage::imageFillModeChanged, this, &TpCurrentPageModel::onImageFillModeChanged);
    }
    endResetModel();
    emit currentPageChanged(page);
}

void TpCurrentPageModel::clearCurrentPage()
{
    // A null page takes the usual path: the old one is disconnected, the row disappears and
    // currentPageChanged carries null.
    setCurrentPage({});
}

void TpCurrentPageModel::emitRole(int role)
{
    // sender() is set only while a slot runs in answer to a signal, so a plain direct call emits
    // nothing.
    if (sender() && m_page)
        emit dataChanged(index(0), index(0), { role });
}

void TpCurrentPageModel::onPageBackgroundChanged() { emitRole(BackgroundRole); }
void TpCurrentPageModel::onPageImageChanged() { emitRole(ImageRole); }
void TpCurrentPageModel::onImageFillModeChanged() { emitRole(ImageFillModeRole); }

#include "moc_tpcurrentpagemodel.cpp"
