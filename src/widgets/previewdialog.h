#pragma once

#include <QDialog>

namespace Ui {
class PreviewDialog;
}

// Sample widgets, enabled beside disabled, to judge a palette.
class PreviewDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreviewDialog(QWidget* parent = nullptr);
    ~PreviewDialog() override;

private:
    Ui::PreviewDialog* m_ui;
};
