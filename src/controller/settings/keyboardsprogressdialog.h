#pragma once

#include <QProgressDialog>

// The progress of "Send changes", which also carries the session's result.
class KeyboardsProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    explicit KeyboardsProgressDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    bool uploadingResult() const { return m_result; }
    QString errorString() const { return m_errorString; }

public slots:
    void uploadingFinished(bool result, QString errorString);

private:
    bool m_result = false;
    QString m_errorString;
};
