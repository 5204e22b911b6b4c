#pragma once

#include <QQuickPaintedItem>
#include <QString>

// A painted tab for a category title: a slanted step line in the palette's shades with
// the title on it.
class TouchpanelLibraryTabWidget : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit TouchpanelLibraryTabWidget(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void paint(QPainter* painter) override;

public slots:
    void setText(const QString& text);
    void requestUpdate();

signals:
    void textChanged(const QString& text);

private:
    QString m_text;
};
