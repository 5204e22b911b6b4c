/*
 * Wraps a check box in a widget so that it can be aligned within the space it is given, and
 * forwards its state, text and toggled signal. The inner check box holds all the state; nothing is
 * copied here.
 */
#include "widgets/alignedcheckbox.h"

#include "ui_alignedcheckbox.h"

#include <QEvent>

AlignedCheckBox::AlignedCheckBox(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::AlignedCheckBox)
{
    m_ui->setupUi(this);
    makeConnections();
}

AlignedCheckBox::AlignedCheckBox(Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::AlignedCheckBox)
{
    m_ui->setupUi(this);
    m_ui->gridLayout->setAlignment(m_ui->checkBox, alignment);
    makeConnections();
}

// Frees only the struct of pointers; the widgets themselves are children and go with the QWidget
// base.
AlignedCheckBox::~AlignedCheckBox() { delete m_ui; }

void AlignedCheckBox::makeConnections()
{
    // Connects signal to signal; the unique flag keeps a repeated call from emitting twice per
    // toggle.
    connect(m_ui->checkBox, &QCheckBox::toggled, this, &AlignedCheckBox::toggled, Qt::UniqueConnection);
}

Qt::CheckState AlignedCheckBox::checkState() const { return m_ui->checkBox->checkState(); }
void AlignedCheckBox::setCheckState(Qt::CheckState state) { m_ui->checkBox->setCheckState(state); }
bool AlignedCheckBox::isChecked() const { return m_ui->checkBox->isChecked(); }
void AlignedCheckBox::setChecked(bool checked) { m_ui->checkBox->setChecked(checked); }
QString AlignedCheckBox::text() const { return m_ui->checkBox->text(); }
void AlignedCheckBox::setText(const QString& text) { m_ui->checkBox->setText(text); }

void AlignedCheckBox::setFocusPolicy(Qt::FocusPolicy policy)
{
    QWidget::setFocusPolicy(policy);
    m_ui->checkBox->setFocusPolicy(policy);
}

void AlignedCheckBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Form"));
}
