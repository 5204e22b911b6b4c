#pragma once

#include <QWidget>

class NvButton;

// The "Edit" button of a module's settings cell.
class ExternalModuleEdit : public QWidget
{
    Q_OBJECT

public:
    explicit ExternalModuleEdit(QWidget* parent = nullptr);

    NvButton* button() const { return m_button; }

signals:
    void clicked(bool checked);

private:
    NvButton* m_button = nullptr;
};
