#pragma once

#include <QHash>
#include <QIcon>
#include <QSize>
#include <QString>

class LazyIconEngine;

// The application's icons by name, found once at start-up in the installation's icon
// folders (each image is read when its icon is first drawn). Views ask for names, never
// for files.
class IconLoader
{
public:
    static const QString folderPath;
    static const QString fileExtension;
    static const QSize iconSize;
    static const QSize mainTabIconSize;

    static IconLoader* getInstance();
    virtual ~IconLoader();

    void loadIcons();
    void unloadIcons();

    // A null icon for a name that no file provided.
    QIcon getIcon(QString name) const;
    // The current skin's file of that name when it exists, else the icon folder's one.
    QString getIconPath(const QString& name) const;

    // One folder of sized images named "<icon>_<letter>.<ext>" (or "<icon>.<ext>").
    void addIcons(const QString& path, const QSize& size, QIcon::Mode mode, QIcon::State state);
    // One folder tree of images named by their relative path.
    void addIcons2(const QString& path, const QSize& size, QIcon::Mode mode, QIcon::State state);

private:
    IconLoader() = default;
    LazyIconEngine* iconFor(const QString& name);

    QHash<QString, QIcon> m_icons;
    // The engines of the icons above (each owned by its icon), which take the files.
    QHash<QString, LazyIconEngine*> m_engines;
};
