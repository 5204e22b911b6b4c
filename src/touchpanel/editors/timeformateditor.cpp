/*
 * Lets the user pick a preset time format or type a custom one, with a check box deciding which of
 * the two counts. The combo box, the check box and the text edit hold all the state, and
 * effectiveFormat() combines them. setFormat() works in the other direction, sorting a given
 * string into preset or custom.
 */
#include "touchpanel/editors/timeformateditor.h"

#include "touchpanel/editors/clocktextedit.h"
#include "widgets/nvcombobox.h"

#include <QCheckBox>
#include <QVBoxLayout>

TimeFormatEditor::TimeFormatEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_presets = new NvComboBox(this);
    m_presets->addItems({QStringLiteral("hh:mm"), QStringLiteral("hh:mm:ss"), QStringLiteral("dd-MM-yyyy\nhh:mm:ss")});
    m_custom = new QCheckBox(tr("Custom format"), this);
    m_customEdit = new ClockTextEdit(this);
    m_customEdit->setPlainText(QStringLiteral("hh:mm"));
    // Matches the unchecked box. onCustomToggled() runs on a change alone, so the starting state
    // has to be set by hand.
    m_customEdit->setEnabled(false);
    layout->addWidget(m_presets);
    layout->addWidget(m_custom);
    layout->addWidget(m_customEdit);
    connect(m_presets, &QComboBox::currentTextChanged, this, &TimeFormatEditor::formatChanged);
    connect(m_custom, &QCheckBox::toggled, this, &TimeFormatEditor::onCustomToggled);
    connect(m_customEdit, &QTextEdit::textChanged, this,
            [this] { emit customFormatChanged(m_customEdit->toPlainText()); });
}

QString TimeFormatEditor::format() const
{
    return m_presets->currentText();
}

bool TimeFormatEditor::useCustomFormat() const
{
    return m_custom->isChecked();
}

QString TimeFormatEditor::customFormat() const
{
    return m_customEdit->toPlainText();
}

QString TimeFormatEditor::effectiveFormat() const
{
    return useCustomFormat() ? customFormat() : format();
}

// Picks the mode from the string: "hh:mm:ss" is found at row 1 and unticks the custom box, while
// "hh:mm:ss.zzz" is in no row and becomes the custom text. After that second case format() returns
// "hh:mm", the preset at row 0, and effectiveFormat() returns the string that was passed.
void TimeFormatEditor::setFormat(const QString& format)
{
    // Exact, case-sensitive matching matters because case carries meaning in Qt formats: MM is the
    // month and mm the minutes.
    const int row = m_presets->findText(format, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0) {
        m_presets->setCurrentIndex(row);
        setUseCustomFormat(false);
        return;
    }
    m_presets->setCurrentIndex(0);
    setUseCustomFormat(true);
    setCustomFormat(format);
}

void TimeFormatEditor::setUseCustomFormat(bool custom)
{
    m_custom->setChecked(custom);
}

void TimeFormatEditor::setCustomFormat(const QString& format)
{
    m_customEdit->setPlainText(format);
}

// Exactly one of the two inputs is enabled at a time. This runs for clicks and for
// setUseCustomFormat() alike, since both go through the check box.
void TimeFormatEditor::onCustomToggled(bool custom)
{
    m_customEdit->setEnabled(custom);
    m_presets->setEnabled(!custom);
    emit useCustomFormatChanged(custom);
}
