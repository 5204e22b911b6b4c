#pragma once

#include <QLineEdit>

// A line edit holding an integer value; text that is no number counts as 0.
class IntLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit IntLineEdit(QWidget* parent = nullptr);

    int value() const { return m_value; }
    void makeConnections();

public slots:
    void setValue(int value);
    void setText(QString text);

signals:
    void valueChanged(int value);

private slots:
    void slotEditingFinished();

private:
    int m_value = 0;
};
