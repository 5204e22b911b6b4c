#pragma once

#include <QComboBox>

// The application's combo box: a minimum width and a settable lower bound of its hint.
class NvComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int minWithHint READ minWithHint WRITE setMinWithHint NOTIFY minWithHintChanged)

public:
    explicit NvComboBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    int minWithHint() const { return m_minWithHint; }

public slots:
    void setMinWithHint(int minWithHint);

signals:
    void minWithHintChanged(int minWithHint);

private:
    int m_minWithHint = 100;
};
