#include "widgets/previewdialog.h"

#include "ui_previewdialog.h"

PreviewDialog::PreviewDialog(QWidget* parent) : QDialog(parent), m_ui(new Ui::PreviewDialog)
{
    m_ui->setupUi(this);
    m_ui->lineEdit->setPlaceholderText(tr("Placeholder text"));
    // Wide enough for every tab and field of the preview, whatever the font.
    resize(size().expandedTo(sizeHint()));
}

PreviewDialog::~PreviewDialog()
{
    delete m_ui;
}
