/*
 * Declares the form around one shared delay, which is replaced together with its connections by
 * setProjectDelay.
 */
#pragma once

#include <QList>
#include <QMetaObject>
#include <QSharedPointer>
#include <QTime>
#include <QWidget>

class ProjectDelay;
class QLineEdit;
class QPlainTextEdit;
class QTimeEdit;

// The name, wait time and description of one delay, written straight into it.
class ProjectDelayParamsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectDelayParamsWidget(QWidget* parent = nullptr);

    QSharedPointer<ProjectDelay> getProjectDelay() const { return m_delay; }

public slots:
    void setProjectDelay(QSharedPointer<ProjectDelay> delay);

private slots:
    void slotDelayTimeChanged(const QTime& time);
    void slotNameChanged(const QString& name);
    void slotDescriptionChanged(const QString& description);

private:
    // The edit handlers read this at commit time, so replacing it redirects them.
    QSharedPointer<ProjectDelay> m_delay;
    QLineEdit* m_nameEdit = nullptr;
    QTimeEdit* m_timeEdit = nullptr;
    QPlainTextEdit* m_descriptionEdit = nullptr;
    // Belongs to m_delay: filled when one is set and emptied before the next, so it is empty while
    // none is shown.
    QList<QMetaObject::Connection> m_connections;
};
