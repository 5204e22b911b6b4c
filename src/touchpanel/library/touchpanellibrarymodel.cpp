/*
 * Builds the library out of one category model per widget type and carries entries between these
 * categories and library files. Entries read or added here go through addWidget(), which picks the
 * category by the widget's type or parks the entry in m_hidden; widgets() joins both again for
 * saving. Adding and removing raise the modified flag, while a finished read or save clears it.
 * For the user's file, two flags set by readUserLibrary() decide whether saveUserLibrary() writes,
 * first moves the old file aside, or refuses.
 */
#include "touchpanel/library/touchpanellibrarymodel.h"

#include "core/preferences.h"
#include "core/unreadablefile.h"
#include "core/userprompts.h"
#include "projectfile/touchpanellibraryfile.h"
#include "touchpanel/library/touchpanellibrarycategorymodel.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tpwidgetitem.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <algorithm>

TouchpanelLibraryModel* TouchpanelLibraryModel::m_instance = nullptr;
const char* const TouchpanelLibraryModel::m_connectionName = TouchpanelLibraryFile::connectionName;

TouchpanelLibraryModel* TouchpanelLibraryModel::getInstance()
{
    if (!m_instance)
        m_instance = new TouchpanelLibraryModel;
    return m_instance;
}

TouchpanelLibraryModel::TouchpanelLibraryModel(QObject* parent)
    : QAbstractListModel(parent)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // Read once here, so switching developer mode later changes no categories. The loop makes a
    // category for each number from Button up to and including the last type.
    const int last = Preferences::getInstance()->isDeveloper() ? TpWidget::LogBook : TpWidget::Timer;
    for (int type = TpWidget::Button; type <= last; ++type) {
        auto* category = new TouchpanelLibraryCategoryModel(TpWidget::WidgetType(type));
        category->setDefaultName();
        m_categories.append(category);
    }
}

int TouchpanelLibraryModel::rowCount(const QModelIndex&) const
{
    return m_categories.size();
}

QVariant TouchpanelLibraryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_categories.size())
        return {};
    TouchpanelLibraryCategoryModel* category = m_categories.at(index.row());
    if (role == Qt::DisplayRole)
        return category->name();
    if (role == CategoryRole)
        return QVariant::fromValue(category);
    return {};
}

QHash<int, QByteArray> TouchpanelLibraryModel::roleNames() const
{
    return {{Qt::DisplayRole, "name"}, {CategoryRole, "category"}};
}

TouchpanelLibraryCategoryModel* TouchpanelLibraryModel::category(TpWidget::WidgetType type) const
{
    for (TouchpanelLibraryCategoryModel* category : m_categories) {
        if (category->widgetType() == int(type))
            return category;
    }
    // Null for a type that got no category; addWidget() then keeps the entry in m_hidden.
    return nullptr;
}

void TouchpanelLibraryModel::addWidget(QSharedPointer<TpWidget> widget, bool editable, const QString& name)
{
    if (!widget)
        return;
    QSharedPointer<TpLibWidget> entry(new TpLibWidget);
    entry->setWidget(widget);
    entry->setEditable(editable);
    entry->setName(name);
    addWidget(entry);
}

void TouchpanelLibraryModel::addWidget(QSharedPointer<TpLibWidget> entry)
{
    if (!entry)
        return;
    TouchpanelLibraryCategoryModel* target = entry->widget() ? category(entry->widget()->widgetType()) : nullptr;
    if (target) {
        target->addWidget(entry);
        // Sorted on each add, so entries end up by name whatever their order in the file.
        target->sortWidgets();
    } else if (entry->widget()) {
        // No category outside developer mode: kept out of sight and written back.
        m_hidden.append(entry);
    }
    setModified(true);
}

void TouchpanelLibraryModel::removeWidget(QSharedPointer<TpLibWidget> entry)
{
    // Where the entry sits is not looked up: each category is asked, and one that does not hold it
    // does nothing.
    for (TouchpanelLibraryCategoryModel* category : qAsConst(m_categories))
        category->removeWidget(entry);
    m_hidden.removeAll(entry);
    setModified(true);
}

QList<QSharedPointer<TpLibWidget>> TouchpanelLibraryModel::widgets() const
{
    QList<QSharedPointer<TpLibWidget>> all;
    for (TouchpanelLibraryCategoryModel* category : m_categories)
        all += category->widgets();
    all += m_hidden;
    return all;
}

QList<QSharedPointer<TpImageResource>> TouchpanelLibraryModel::images() const
{
    QList<QSharedPointer<TpImageResource>> images;
    for (const QSharedPointer<TpLibWidget>& entry : widgets()) {
        if (!entry->widget())
            continue;
        for (TpWidgetItem* item : entry->widget()->widgetItems()) {
            if (!item)
                continue;
            for (const QSharedPointer<TpImageResource>& image : item->images()) {
                // Pictures are compared by object, so two objects with equal content are both
                // listed.
                const bool known = std::any_of(images.cbegin(), images.cend(),
                                               [&image](const auto& kept) { return kept.data() == image.data(); });
                if (image && !known)
                    images.append(image);
            }
        }
    }
    return images;
}

void TouchpanelLibraryModel::retranslateModel()
{
    // Takes the titles anew from the current translation; a title given through setName() is
    // replaced as well.
    for (TouchpanelLibraryCategoryModel* category : qAsConst(m_categories))
        category->setDefaultName();
    if (!m_categories.isEmpty())
        emit dataChanged(index(0), index(m_categories.size() - 1));
}

bool TouchpanelLibraryModel::saveLibrary(const QString& fileName, TouchpanelLibraryModel::SaveMode mode)
{
    QList<TouchpanelLibraryFile::Entry> entries;
    for (const QSharedPointer<TpLibWidget>& entry : widgets()) {
        // With 40 built-in and 3 user entries, AllWidgets writes 43 entries and EditableWidgets
        // only the 3, which keeps the built-in widgets out of the user's file.
        if (mode == AllWidgets || entry->editable())
            entries.append({entry->name(), entry->widget()});
    }
    m_lastError.clear();
    // A failed save leaves the modified flag as it was, so the changes still count as unsaved.
    if (!TouchpanelLibraryFile::save(fileName, entries, &m_lastError))
        return false;
    setModified(false);
    return true;
}

bool TouchpanelLibraryModel::saveLibrary(const QString& fileName)
{
    return saveLibrary(fileName, AllWidgets);
}

bool TouchpanelLibraryModel::readLibrary(const QString& fileName, bool editable)
{
    QList<TouchpanelLibraryFile::Entry> entries;
    m_lastError.clear();
    // Damaged rows still give their entries; lastError then names them.
    if (!TouchpanelLibraryFile::read(fileName, &entries, &m_lastError))
        return false;
    // A read adds to the entries already there and does not replace them; reading the same file
    // twice lists its widgets twice.
    for (const TouchpanelLibraryFile::Entry& read : qAsConst(entries)) {
        QSharedPointer<TpLibWidget> entry(new TpLibWidget);
        entry->setName(read.name);
        entry->setEditable(editable);
        entry->setWidget(read.widget);
        addWidget(entry);
    }
    setModified(false);
    return true;
}

bool TouchpanelLibraryModel::readLibrary(const QString& fileName)
{
    return readLibrary(fileName, true);
}

bool TouchpanelLibraryModel::saveUserLibrary()
{
    const QString path = Preferences::getInstance()->getUserWidgetLibraryPath();
    // Entries of a file never read are not in the model: writing would drop them all.
    if (!m_userLibraryRead && QFileInfo::exists(path))
        return false;
    UserPrompts* prompts = UserPrompts::instance();
    if (m_userLibraryUnreadable && QFileInfo::exists(path)) {
        const QString kept = UnreadableFile::keepAside(path);
        // The old file could not be moved, so nothing is written over it: it may still hold
        // widgets that the model lacks.
        if (kept.isEmpty()) {
            m_lastError = tr("The widget library %1 could not be read whole and could not be kept aside; the "
                             "widgets of this session were not saved.")
                              .arg(path);
            prompts->critical(nullptr, tr("Widget library"), m_lastError);
            return false;
        }
        // The damaged file has left this path. With the flag still set, the next save would move
        // the newly written library aside as well.
        m_userLibraryUnreadable = false;
        prompts->warning(nullptr, tr("Widget library"),
                         tr("The widget library %1 could not be read whole. It was kept as %2, and the widgets of "
                            "this session were saved in a new library.")
                             .arg(path, kept));
    }
    if (!saveLibrary(path, EditableWidgets))
        return false;
    // The file was just written from the model, so later saves may overwrite it even if it was
    // never read in this run.
    m_userLibraryRead = true;
    return true;
}

bool TouchpanelLibraryModel::readEmbeddedLibrary()
{
    // SQLite cannot open a resource in place.
    QTemporaryDir folder;
    // The folder and the copy in it are deleted when the method ends, by which time readLibrary()
    // is done with them.
    const QString copy = folder.filePath(QStringLiteral("widgetlibrary.wl"));
    if (!folder.isValid() || !QFile::copy(QStringLiteral(":/assets/widgetlibrary.wl"), copy)) {
        m_lastError = tr("The built-in widget library is missing.");
        return false;
    }
    // A file copied out of the resources keeps their read-only permissions, which would hinder
    // opening it for writing and, on Windows, deleting it.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return readLibrary(copy, false);
}

bool TouchpanelLibraryModel::readUserLibrary()
{
    const QString path = Preferences::getInstance()->getUserWidgetLibraryPath();
    // Set even if the file is absent or the read fails: from here on it is the unreadable flag
    // that decides how a save treats the file.
    m_userLibraryRead = true;
    m_userLibraryUnreadable = false;
    if (!QFileInfo::exists(path))
        return true;
    const bool read = readLibrary(path, true);
    // Damaged widgets came in with default looks: the file still holds more than the model.
    m_userLibraryUnreadable = !read || !m_lastError.isEmpty();
    return read && !m_userLibraryUnreadable;
}

void TouchpanelLibraryModel::loadStartLibraries()
{
    if (m_startLibrariesLoaded)
        return;
    // Set before reading, so a failed start read is not repeated and a second call adds no entry
    // twice.
    m_startLibrariesLoaded = true;
    if (!readEmbeddedLibrary())
        qCWarning(tpReaderLog) << "built-in widget library:" << m_lastError;
    if (!readUserLibrary())
        qCWarning(tpReaderLog) << "user widget library:" << m_lastError;
}

void TouchpanelLibraryModel::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(m_modified);
}
