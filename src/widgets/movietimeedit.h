#pragma once

#include <QPair>
#include <QSpinBox>
#include <QString>
#include <QTime>

// A spin box of signed milliseconds written "hh:mm:ss.zzz" ("-" before a negative time).
// The arrows step the section under the cursor, Tab and Shift+Tab move between the
// sections, and a committed entry may be relative ("00:01:00.000+30s") or a list of
// amounts ("1h 30min"). Sums are taken in 64 bits and clamped to the range, so a long
// typed text can never wrap around.
class MovieTimeEdit : public QSpinBox
{
    Q_OBJECT

public:
    // Hours, minutes, seconds and milliseconds as typed or normalised from a total (every
    // field then carries the sign of the total).
    struct Time
    {
        Time(int hours = 0, int minutes = 0, int seconds = 0, int milliseconds = 0);

        qint64 toMs() const;
        void fromMs(qint64 total);
        void fromString(const QString& text);
        QString toString() const;
        // Both change this value and return it.
        Time& operator+(const Time& other);
        Time& operator*(int factor);

        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        int milliseconds = 0;
    };

    // The time pattern: sign, hours, minutes, seconds and milliseconds.
    static const QString m_rxPattern;

    explicit MovieTimeEdit(QWidget* parent = nullptr);

    // The value as milliseconds since midnight, also when negative or beyond a day.
    QTime time() const;

    bool moveToNextSection();
    bool moveToPrevSection();
    // Start and end of a group of the time pattern in the text; (-1, -1) without a match.
    QPair<int, int> sectionRange(int group) const;

public slots:
    void setTime(QTime time);

signals:
    void timeChanged(QTime time);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private slots:
    void onValueChanged();

private:
    int clampToRange(qint64 value) const;
    // Selects text from start to end with the cursor at start.
    void selectBackwards(int start, int end);
};
