/*
 * Collects a step, a first and last row and a mode, and lets the dialog close as accepted only
 * when they pass its checks. The spin boxes themselves hold the numbers, while the mode is kept in
 * m_mode beside the radio buttons. During editing, a change at one end of the range moves the
 * limit of the other. accept() then compares the ends with the bounds stored by setRange().
 */
#include "widgets/selectiondialog.h"

#include "ui_selectiondialog.h"
#include "widgets/iconmessagebox.h"

#include <QEvent>

SelectionDialog::SelectionDialog(int every, int from, int to, int minimum, int maximum, QString label,
                                 QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::SelectionDialog)
{
    m_ui->setupUi(this);
    m_ui->everySpinBox->setRange(1, 10000);
    // The first row is below the last; a list of a single row has both ends on it.
    m_ui->fromSpinBox->setRange(minimum, qMax(minimum, maximum - 1));
    // For rows 1 to 10, from may be 1 to 9 and to 2 to 10; for the single row 5 both are fixed at
    // 5.
    m_ui->toSpinBox->setRange(qMin(minimum + 1, maximum), maximum);
    // A spin box clamps a value to its range, so the ranges must be set first.
    m_ui->everySpinBox->setValue(every);
    m_ui->fromSpinBox->setValue(from);
    m_ui->toSpinBox->setValue(to);
    setMode(Select);
    setRange(minimum, maximum);
    if (!label.isEmpty())
        m_ui->labelElementName->setText(label);
    // Connected last, so filling in the starting values does not run the handlers.
    makeConnections();
}

SelectionDialog::~SelectionDialog() { delete m_ui; }

void SelectionDialog::makeConnections()
{
    // Queued, so a limit moves only once control is back in the event loop. Right after setFrom(),
    // the other box still has its old minimum.
    connect(m_ui->fromSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &SelectionDialog::fromChanged,
            Qt::QueuedConnection);
    connect(m_ui->toSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &SelectionDialog::toChanged,
            Qt::QueuedConnection);
    // clicked is not emitted by setChecked(), so modeChanged() answers the user and not setMode().
    for (QRadioButton* button : {m_ui->selectRadioButton, m_ui->deselectRadioButton, m_ui->invSelectionRadioButton})
        connect(button, &QRadioButton::clicked, this, &SelectionDialog::modeChanged, Qt::UniqueConnection);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &SelectionDialog::accept, Qt::UniqueConnection);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &SelectionDialog::reject, Qt::UniqueConnection);
}

int SelectionDialog::every() const { return m_ui->everySpinBox->value(); }
int SelectionDialog::from() const { return m_ui->fromSpinBox->value(); }
int SelectionDialog::to() const { return m_ui->toSpinBox->value(); }
void SelectionDialog::setEvery(int every) { m_ui->everySpinBox->setValue(every); }
void SelectionDialog::setFrom(int from) { m_ui->fromSpinBox->setValue(from); }
void SelectionDialog::setTo(int to) { m_ui->toSpinBox->setValue(to); }

void SelectionDialog::setMode(const SelectionMode& mode)
{
    // Set here because checking a button from code does not reach modeChanged().
    m_mode = mode;
    switch (mode) {
    case Select:
        m_ui->selectRadioButton->setChecked(true);
        break;
    case Deselect:
        m_ui->deselectRadioButton->setChecked(true);
        break;
    case Invert:
        m_ui->invSelectionRadioButton->setChecked(true);
        break;
    }
}

// Changes the bounds for accept() alone; the spin boxes keep the limits they have.
bool SelectionDialog::setRange(int minimum, int maximum)
{
    if (maximum < minimum)
        return false;
    m_minimum = minimum;
    m_maximum = maximum;
    return true;
}

bool SelectionDialog::setRange(QList<int> range)
{
    // Needs two entries, minimum then maximum; further ones are ignored.
    if (range.size() < 2)
        return false;
    return setRange(range.at(0), range.at(1));
}

SelectionParameters SelectionDialog::getParameters() const { return {every(), from(), to(), int(m_mode)}; }

void SelectionDialog::accept()
{
    if (every() <= 0) {
        IconMessageBox::critical(this, tr("Error"), tr("Interval must be greater than zero."), QMessageBox::Ok);
        return;
    }
    // Both bounds are inclusive. On failure the base accept() is not called, so the dialog stays
    // open with its values.
    if (from() >= m_minimum && to() <= m_maximum) {
        QDialog::accept();
        return;
    }
    IconMessageBox::critical(this, tr("Error"),
                             tr("Out of range.") + QLatin1Char('\n') +
                                 tr("Allowed range: (%1, %2)").arg(m_minimum).arg(m_maximum),
                             QMessageBox::Ok);
}

void SelectionDialog::fromChanged(int from)
{
    // With from at 4, to starts at 5. The qMin matters at the top end: a minimum above the maximum
    // would make the spin box raise its maximum.
    m_ui->toSpinBox->setMinimum(qMin(from + 1, m_ui->toSpinBox->maximum()));
}

void SelectionDialog::toChanged(int to)
{
    // The mirror case: with to at 6, from ends at 5, and the limit does not drop below from's own
    // minimum.
    m_ui->fromSpinBox->setMaximum(qMax(to - 1, m_ui->fromSpinBox->minimum()));
}

void SelectionDialog::modeChanged()
{
    auto* button = qobject_cast<QRadioButton*>(sender());
    if (!button || !button->isChecked())
        return;
    if (button == m_ui->selectRadioButton)
        m_mode = Select;
    else if (button == m_ui->deselectRadioButton)
        m_mode = Deselect;
    else if (button == m_ui->invSelectionRadioButton)
        m_mode = Invert;
}

// The element label is left alone, as its text may come from the caller.
void SelectionDialog::retranslateTexts()
{
    m_ui->selectRadioButton->setText(tr("Select"));
    m_ui->deselectRadioButton->setText(tr("Deselect"));
    m_ui->invSelectionRadioButton->setText(tr("Invert selection"));
    m_ui->label->setText(tr("Every"));
    m_ui->label_3->setText(tr("In range"));
    m_ui->label_4->setText(tr("to"));
}

void SelectionDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
}
