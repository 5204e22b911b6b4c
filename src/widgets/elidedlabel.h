#pragma once

#include <QLabel>

// A label that centres each of its lines and shortens the ones too wide with an ellipsis.
class ElidedLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool elided READ elided WRITE setElided NOTIFY elidedChanged)

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    bool elided() const { return m_elided; }
    // The lines as drawn while eliding is on: one per line feed, too wide ones shortened.
    QStringList shownLines() const;

public slots:
    void setElided(bool newElided);

signals:
    void elidedChanged(bool elided);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_elided = true;
};
