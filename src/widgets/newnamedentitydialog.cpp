/*
 * Runs a form for a name and a description: the setters fill the fields, the getters read their
 * current text, and accept guards the way out. The fields themselves hold the data, so the getters
 * also work after the dialog has closed, as long as it exists.
 */
#include "widgets/newnamedentitydialog.h"

#include "ui_newnamedentitydialog.h"
#include "widgets/iconmessagebox.h"

#include <QEvent>

NewNamedEntityDialog::NewNamedEntityDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::NewNamedEntityDialog)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("New scene"));
    m_ui->nameLabel->setText(tr("Name:"));
    m_ui->descriptionLabel->setText(tr("Description:"));
}

// The Ui object only points to the widgets; they are children of the dialog and go with it.
NewNamedEntityDialog::~NewNamedEntityDialog() { delete m_ui; }

QString NewNamedEntityDialog::getName() const { return m_ui->nameEdit->text(); }

void NewNamedEntityDialog::setName(const QString& name) { m_ui->nameEdit->setText(name); }

QString NewNamedEntityDialog::getDescription() const { return m_ui->descriptionEdit->toPlainText(); }

void NewNamedEntityDialog::setDescription(const QString& description) { m_ui->descriptionEdit->setText(description); }

void NewNamedEntityDialog::setWidget(QWidget* widget)
{
    m_widget = widget;
    // The index counts the items of the form's verticalLayout, so reordering them in the .ui file
    // moves this widget.
    m_ui->verticalLayout->insertWidget(2, widget);
}

void NewNamedEntityDialog::accept()
{
    if (!m_allowEmptyName && getName().isEmpty()) {
        IconMessageBox::warning(this, tr("Empty name"), tr("Empty name is not allowed."), QMessageBox::Ok);
        // Skipping QDialog::accept keeps the dialog open with the input intact.
        return;
    }
    QDialog::accept();
}

void NewNamedEntityDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Label texts don't follow a language change by themselves; keep these strings the same as
        // in the constructor.
        m_ui->nameLabel->setText(tr("Name:"));
        m_ui->descriptionLabel->setText(tr("Description:"));
    }
}
