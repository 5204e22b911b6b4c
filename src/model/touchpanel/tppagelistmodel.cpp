/*
 * Keeps an ordered list of shared pages, presents it as a flat Qt list model and tracks which page
 * is the start-up page. Pages enter through insertPage or setPages, which connect their change
 * signals to the model, and leave through removePageAt or setPages, which cut those connections. A
 * change made on a page comes back through the slots at the end, which find the row of the sender
 * and emit dataChanged for the matching role. The start-up page is held as a page, so a changed
 * list is followed by a check that it is still a member.
 */
#include "model/touchpanel/tppagelistmodel.h"

#include <QQmlEngine>
#include <QRegularExpression>

TpPageListModel::TpPageListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // A QML engine may otherwise take ownership of a parentless QObject that an invokable method
    // returns, and delete it while C++ still uses it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // The list starts with one page, which insertPage also makes the start-up page.
    addPage(QColor(QStringLiteral("#9fa9b0")));
    m_pages.first()->setName(tr("Main page"));
}

TpPageListModel::~TpPageListModel() = default;

int TpPageListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pages.size();
}

QVariant TpPageListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_pages.size())
        return {};
    // The bounds check above is needed because at() requires a valid row.
    const QSharedPointer<TpPage>& page = m_pages.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return page->getName();
    case BackgroundRole: return page->backgroundColor();
    case ImageRole: return page->imageUrl();
    // PageRole hands out a bare pointer that does not keep the page alive; PageSharedRole below
    // shares ownership.
    case PageRole: return QVariant::fromValue(page.data());
    case ImageFillModeRole: return static_cast<int>(page->imageFillMode());
    case PageSharedRole: return QVariant::fromValue(page);
    case IsPublicRole: return page->isPublic();
    // Shared pointers compare by address, so this asks for the same page, not an equal one.
    case IsStartPageRole: return page == m_startUpPage;
    default: return {};
    }
}

bool TpPageListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // A value equal to the present one is refused here, so views get no dataChanged for it.
    if (data(index, role) == value)
        return false;
    if (role == BackgroundRole && index.isValid() && index.row() < m_pages.size())
        m_pages.at(index.row())->setBackgroundColor(value.value<QColor>());
    emit dataChanged(index, index, { role });
    return true;
}

Qt::ItemFlags TpPageListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> TpPageListModel::roleNames() const
{
    // Delegates find roles by these strings, and so does TpRowFilterProxyModel::firstRowData when
    // it is set over this model, so a renamed entry fails only at run time.
    return {
        { BackgroundRole, "backgroundColor" }, { NameRole, "pageName" },     { ImageRole, "image" },
        { PageRole, "pagePtr" },               { ImageFillModeRole, "imageFillMode" },
        { PageSharedRole, "pageSharedPtr" },   { IsPublicRole, "isPublic" }, { IsStartPageRole, "isStartPage" },
    };
}

int TpPageListModel::indexOfPage(QSharedPointer<TpPage> page) const
{
    return m_pages.indexOf(page);
}

void TpPageListModel::addPage(QColor color)
{
    insertPage(m_pages.size(), color);
}

void TpPageListModel::addPage(QSharedPointer<TpPage> page)
{
    insertPage(m_pages.size(), page);
}

void TpPageListModel::insertPage(int index, QColor color)
{
    // The cast picks the QObject* parameter for the null parent: the shared pointer alone owns the
    // page.
    auto page = QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr));
    page->setBackgroundColor(color);
    insertPage(index, page);
}

void TpPageListModel::insertPage(int index, QSharedPointer<TpPage> page)
{
    // Out-of-range positions are clamped, not refused: with 3 pages, 7 becomes 3 (append) and -1
    // becomes 0.
    index = qBound(0, index, m_pages.size());
    beginInsertRows(QModelIndex(), index, index);
    connectPage(page.data());
    m_pages.insert(index, page);
    // Done before endInsertRows, so a view that reads the new row at once already sees the right
    // IsStartPageRole.
    if (!m_startUpPage)
        m_startUpPage = page;
    endInsertRows();
}

void TpPageListModel::removePageAt(int index)
{
    // Rows are announced only for a row that exists: views must not be told of a
    // removal that does not happen.
    if (index < 0 || index >= m_pages.size())
        return;
    beginRemoveRows(QModelIndex(), index, index);
    // The local copy keeps the page alive until the function ends, even if the list held the last
    // other reference.
    const QSharedPointer<TpPage> page = m_pages.takeAt(index);
    disconnectPage(page.data());
    endRemoveRows();
    // If the start-up page has left, the first remaining page takes over; value(0) gives null for
    // an empty list.
    if (!m_pages.contains(m_startUpPage))
        m_startUpPage = m_pages.value(0);
    emitStartPageRole();
}

void TpPageListModel::removePage(QSharedPointer<TpPage> page)
{
    // An unknown page gives index -1, which removePageAt ignores.
    removePageAt(m_pages.indexOf(page));
}

QSharedPointer<TpPage> TpPageListModel::pageAt(int index) const
{
    // value() returns a null pointer for a row out of range, where at() would not be allowed.
    return m_pages.value(index);
}

TpPage* TpPageListModel::pagePtrAt(int index) const
{
    return m_pages.value(index).data();
}

void TpPageListModel::movePage(int from, int to)
{
    // The target is the row in front of which the page goes, so both from and from + 1 leave it
    // where it is. Qt rejects such a move in beginMoveRows, and endMoveRows must not follow a
    // rejected one.
    if (from < 0 || from >= m_pages.size() || to < 0 || to > m_pages.size() || to == from || to == from + 1)
        return;
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to);
    // The list wants the final position, while beginMoveRows counts rows before the move. Moving
    // row 0 of 3 pages to 3 announces target 3 but calls move(0, 2).
    m_pages.move(from, to > from ? to - 1 : to);
    endMoveRows();
}

void TpPageListModel::setStartUpPage(int index)
{
    // An index out of range clears the start-up page; the next insertPage then fills it.
    m_startUpPage = m_pages.value(index);
    emitStartPageRole();
}

void TpPageListModel::emitStartPageRole()
{
    // The whole range is announced because two rows may change, the former start page and the new
    // one.
    emit dataChanged(this->index(0), this->index(m_pages.size() - 1), { IsStartPageRole });
}

void TpPageListModel::setPages(QList<QSharedPointer<TpPage>> pages)
{
    beginResetModel();
    // Old pages are disconnected first, since one may also be in the new list: its queued
    // connections would otherwise be made twice and report each change twice.
    for (const QSharedPointer<TpPage>& page : qAsConst(m_pages))
        disconnectPage(page.data());
    m_pages = pages;
    for (const QSharedPointer<TpPage>& page : qAsConst(m_pages))
        connectPage(page.data());
    if (!m_pages.contains(m_startUpPage))
        m_startUpPage = m_pages.value(0);
    endResetModel();
}

int TpPageListModel::startUpPageIndex() const
{
    return m_startUpPage ? m_pages.indexOf(m_startUpPage) : -1;
}

QString TpPageListModel::generateDefaultName() const
{
    // The pattern is translated too, and a translation must keep the number in the first group. It
    // is not anchored, so the text may stand anywhere in the name.
    const QRegularExpression pattern(tr("page\\s+(\\d+)"), QRegularExpression::CaseInsensitiveOption);
    int highest = 0;
    bool found = false;
    for (const QSharedPointer<TpPage>& page : m_pages) {
        const QRegularExpressionMatch match = pattern.match(page->getName());
        if (!match.hasMatch())
            continue;
        const int number = match.captured(1).toInt();
        // Gaps are not filled: "Main page", "Page 2" and "page 7" give highest 7 and the result
        // "Page 8". "Main page" has no number and is skipped.
        highest = found ? qMax(highest, number) : number;
        found = true;
    }
    return found ? tr("Page %1").arg(highest + 1) : tr("Page 1");
}

int TpPageListModel::pageIndex(TpPage* page) const
{
    if (!page)
        return -1;
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages.at(i).data() == page)
            return i;
    }
    return -1;
}

void TpPageListModel::connectPage(TpPage* page)
{
    if (!page)
        return;
    // Queued, so the model reports a new name from the event loop and not inside the page's
    // setter. Unlike the unique connections below, a second call would add this one again, so pair
    // connectPage with disconnectPage.
    connect(page, &TpPage::nameChanged, this, &TpPageListModel::onPageNameChanged, Qt::QueuedConnection);
    connect(page, &TpPage::backgroundColorChanged, this, &TpPageListModel::onPageBackgroundChanged,
            Qt::UniqueConnection);
    connect(page, &TpPage::imageUrlChanged, this, &TpPageListModel::onPageImageChanged, Qt::UniqueConnection);
    connect(page, &TpPage::imageFillModeChanged, this, &TpPageListModel::onImageFillModeChanged,
            Qt::UniqueConnection);
    connect(page, &TpPage::isPublicChanged, this, &TpPageListModel::onIsPublicChanged, Qt::QueuedConnection);
}

void TpPageListModel::disconnectPage(TpPage* page)
{
    if (!page)
        return;
    // The null arguments are wildcards: they cut the connections from page to model whatever the
    // signal, and the next line does the same for the other direction.
    disconnect(page, nullptr, this, nullptr);
    disconnect(this, nullptr, page, nullptr);
}

void TpPageListModel::emitForSender(const QVector<int>& roles)
{
    // sender() is set only while a slot runs because of a signal. A queued change can arrive after
    // its page has left the list; the row is then -1 and nothing is emitted.
    const int row = pageIndex(qobject_cast<TpPage*>(sender()));
    if (row >= 0)
        emit dataChanged(index(row), index(row), roles);
}

// The name is served under two roles by data(), so both are reported.
void TpPageListModel::onPageNameChanged() { emitForSender({ NameRole, Qt::DisplayRole }); }
void TpPageListModel::onPageBackgroundChanged() { emitForSender({ BackgroundRole }); }
void TpPageListModel::onPageImageChanged() { emitForSender({ ImageRole }); }
void TpPageListModel::onImageFillModeChanged() { emitForSender({ ImageFillModeRole }); }
void TpPageListModel::onIsPublicChanged() { emitForSender({ IsPublicRole }); }

#include "moc_tppagelistmodel.cpp"
