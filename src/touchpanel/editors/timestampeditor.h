#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The timestamp pattern of log messages: one from the list, or a custom one.
class TimestampEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString format READ format WRITE setFormat NOTIFY formatChanged)
    Q_PROPERTY(bool useCustomFormat READ useCustomFormat WRITE setUseCustomFormat NOTIFY useCustomFormatChanged)
    Q_PROPERTY(QString customFormat READ customFormat WRITE setCustomFormat NOTIFY customFormatChanged)

public:
    explicit TimestampEditor(QWidget* parent = nullptr);

    QString format() const;
    bool useCustomFormat() const;
    QString customFormat() const;

    QComboBox* patternComboBox() const { return m_patterns; }
    QCheckBox* customCheckBox() const { return m_custom; }
    QLineEdit* customEdit() const { return m_customEdit; }

public slots:
    // A pattern the list does not hold is added to it, so a stored pattern is kept.
    void setFormat(const QString& format);
    void setUseCustomFormat(bool custom);
    void setCustomFormat(const QString& format);

signals:
    void formatChanged(const QString& format);
    void useCustomFormatChanged(bool custom);
    void customFormatChanged(const QString& format);

private:
    QComboBox* m_patterns = nullptr;
    QCheckBox* m_custom = nullptr;
    QLineEdit* m_customEdit = nullptr;
};
