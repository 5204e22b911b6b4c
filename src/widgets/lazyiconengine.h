#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>

// An icon that reads its image files the first time it is drawn, measured or asked about.
// Until then it only remembers the files, so naming every icon of the installation at
// start-up costs no decoding. The files are then added in the order they were given, as
// they would have been to a plain QIcon.
class LazyIconEngine : public QIconEngine
{
public:
    LazyIconEngine() = default;

    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    void virtual_hook(int id, void* data) override;

private:
    struct File
    {
        QString name;
        QSize size;
        QIcon::Mode mode;
        QIcon::State state;
    };

    const QIcon& loaded();

    QList<File> m_files;
    QIcon m_icon;
    bool m_loaded = false;
};
