/*
 * Edits a timestamp pattern through a list, a check box and a free text field, and forwards each
 * control's change signal as its own. The three values are independent: format() returns the
 * list's pattern even while the custom box is checked, so the reader has to choose between them.
 */
#include "touchpanel/editors/timestampeditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TimestampEditor::TimestampEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_patterns = new QComboBox(this);
    // Becomes the current entry at once; no formatChanged goes out, since the signals are
    // connected further down.
    m_patterns->addItem(tr("yyyy-MM-dd hh:mm:ss"));
    m_custom = new QCheckBox(tr("Custom format"), this);
    m_customEdit = new QLineEdit(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Format:"), this));
    row->addWidget(m_patterns, 1);
    layout->addLayout(row);
    layout->addWidget(m_custom);
    layout->addWidget(m_customEdit);
    connect(m_patterns, &QComboBox::currentTextChanged, this, &TimestampEditor::formatChanged);
    connect(m_custom, &QCheckBox::toggled, this, &TimestampEditor::useCustomFormatChanged);
    connect(m_customEdit, &QLineEdit::textChanged, this, &TimestampEditor::customFormatChanged);
}

QString TimestampEditor::format() const { return m_patterns->currentText(); }
bool TimestampEditor::useCustomFormat() const { return m_custom->isChecked(); }
QString TimestampEditor::customFormat() const { return m_customEdit->text(); }
void TimestampEditor::setUseCustomFormat(bool custom) { m_custom->setChecked(custom); }
void TimestampEditor::setCustomFormat(const QString& format) { m_customEdit->setText(format); }

void TimestampEditor::setFormat(const QString& format)
{
    // Case matters in Qt date patterns: MM is the month and mm the minutes, so a match that
    // ignored case could select a different format.
    int row = m_patterns->findText(format, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0) {
        m_patterns->addItem(format);
        // addItem() appends, so the new pattern sits in the last row.
        row = m_patterns->count() - 1;
    }
    m_patterns->setCurrentIndex(row);
}
