#pragma once

#include <QWidget>

class ClockTextEdit;
class NvComboBox;
class QCheckBox;

// The time format of a clock: one of three presets, or a custom format of Qt's date and
// time syntax (a line break makes two lines).
class TimeFormatEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString format READ format WRITE setFormat NOTIFY formatChanged)
    Q_PROPERTY(bool useCustomFormat READ useCustomFormat WRITE setUseCustomFormat NOTIFY useCustomFormatChanged)
    Q_PROPERTY(QString customFormat READ customFormat WRITE setCustomFormat NOTIFY customFormatChanged)

public:
    explicit TimeFormatEditor(QWidget* parent = nullptr);

    QString format() const;
    bool useCustomFormat() const;
    QString customFormat() const;
    // The format the clock shows: the custom one when chosen, else the preset.
    QString effectiveFormat() const;

    NvComboBox* presetComboBox() const { return m_presets; }
    QCheckBox* customCheckBox() const { return m_custom; }
    ClockTextEdit* customEdit() const { return m_customEdit; }

public slots:
    void setFormat(const QString& format);
    void setUseCustomFormat(bool custom);
    void setCustomFormat(const QString& format);

signals:
    void formatChanged(const QString& format);
    void useCustomFormatChanged(bool custom);
    void customFormatChanged(const QString& format);

private slots:
    void onCustomToggled(bool custom);

private:
    NvComboBox* m_presets = nullptr;
    QCheckBox* m_custom = nullptr;
    ClockTextEdit* m_customEdit = nullptr;
};
