#pragma once

#include "touchpanel/library/tplibwidget.h"

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

class TouchpanelLibraryCategoryModel;
class TpImageResource;

// The widget library of the program: one row per category of widget type, each a list
// model of its entries. Entries come from the embedded library (read-only) and from the
// user's library file (editable), which the program writes back.
class TouchpanelLibraryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum SaveMode { AllWidgets = 0, EditableWidgets = 1 };
    Q_ENUM(SaveMode)

    enum Roles { CategoryRole = Qt::UserRole + 1 };

    static const char* const m_connectionName;

    static TouchpanelLibraryModel* getInstance();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<TouchpanelLibraryCategoryModel*> categories() const { return m_categories; }
    TouchpanelLibraryCategoryModel* category(TpWidget::WidgetType type) const;

    void addWidget(QSharedPointer<TpWidget> widget, bool editable, const QString& name);
    void addWidget(QSharedPointer<TpLibWidget> entry);
    void removeWidget(QSharedPointer<TpLibWidget> entry);

    bool modified() const { return m_modified; }
    // An entry's widget was edited in place: the user library needs writing.
    void widgetEdited() { setModified(true); }
    // All entries, category by category; entries of types that have no category here
    // (read outside developer mode) follow, so that a save keeps them.
    QList<QSharedPointer<TpLibWidget>> widgets() const;
    // Pictures used by the looks of all entries, each once, in the order first met.
    QList<QSharedPointer<TpImageResource>> images() const;
    // Why the last read or save failed, or which widgets the last read found damaged.
    QString lastError() const { return m_lastError; }
    // The user's library file was there but not read whole: it is kept aside before the
    // next save of the user library instead of being written over.
    bool userLibraryUnreadable() const { return m_userLibraryUnreadable; }

    void retranslateModel();

public slots:
    bool saveLibrary(const QString& fileName, TouchpanelLibraryModel::SaveMode mode);
    bool saveLibrary(const QString& fileName);
    bool readLibrary(const QString& fileName, bool editable);
    bool readLibrary(const QString& fileName);
    // Writes the editable entries to the user's library file. Nothing is written over a
    // file that was never read; one that was not read whole is first renamed
    // "<name>.unreadable-<date-time>" and the user is told so. False when nothing could be
    // saved.
    bool saveUserLibrary();
    // The library built into the program, read from a temporary copy of the resource.
    bool readEmbeddedLibrary();
    // The user's library, when it exists.
    bool readUserLibrary();
    // Both, once per run: the first library view fills the library.
    void loadStartLibraries();

signals:
    void modifiedChanged(bool modified);

private:
    explicit TouchpanelLibraryModel(QObject* parent = nullptr);
    void setModified(bool modified);

    static TouchpanelLibraryModel* m_instance;
    QList<TouchpanelLibraryCategoryModel*> m_categories;
    QList<QSharedPointer<TpLibWidget>> m_hidden;
    bool m_modified = false;
    bool m_startLibrariesLoaded = false;
    bool m_userLibraryRead = false;
    bool m_userLibraryUnreadable = false;
    QString m_lastError;
};
