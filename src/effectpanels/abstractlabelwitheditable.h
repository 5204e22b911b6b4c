#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;

// A caption with one editor beside it; the owner reaches the editor directly.
class AbstractLabelWithEditable : public QWidget
{
    Q_OBJECT

public:
    explicit AbstractLabelWithEditable(const QString& caption);

    QLabel* label() const { return m_label; }

protected:
    QLabel* m_label = nullptr;
    QGridLayout* m_layout = nullptr;
};
