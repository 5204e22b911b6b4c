/*
 * Keeps one text editor per language code and copies texts between the editors and a Description
 * by that code. Typing in an editor is passed on as changed(), while loading a description stays
 * silent.
 */
#include "widgets/descriptioneditwidget.h"

#include "core/preferences.h"

#include <QLocale>
#include <QPlainTextEdit>

DescriptionEditWidget::DescriptionEditWidget(QWidget* parent)
    : QTabWidget(parent)
{
    QStringList languages{QStringLiteral("pl"), QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")};
    const QString current = Preferences::getInstance()->getLanguage();
    // With "de" the tabs become de, pl, en, fr. A language outside the four leaves the order
    // alone.
    if (languages.removeOne(current))
        languages.prepend(current);
    for (const QString& code : qAsConst(languages)) {
        auto* editor = new QPlainTextEdit(this);
        m_editors.insert(code, editor);
        const int tab = addTab(editor, code);
        setTabToolTip(tab, QLocale(code).nativeLanguageName());
        connect(editor, &QPlainTextEdit::textChanged, this, &DescriptionEditWidget::changed);
    }
    setCurrentIndex(0);
}

DescriptionEditWidget::~DescriptionEditWidget() = default;

void DescriptionEditWidget::setDescription(const Description& description)
{
    // The editors still emit textChanged, but this widget's changed() is held back. Restoring the
    // earlier state keeps a block the caller had set.
    const bool wasBlocked = blockSignals(true);
    for (auto it = m_editors.cbegin(); it != m_editors.cend(); ++it)
        it.value()->setPlainText(description.get(it.key()));
    blockSignals(wasBlocked);
}

Description DescriptionEditWidget::getDescription() const
{
    Description description;
    for (auto it = m_editors.cbegin(); it != m_editors.cend(); ++it)
        description.set(it.key(), it.value()->toPlainText());
    return description;
}

void DescriptionEditWidget::setReadOnly(bool readOnly)
{
    // Stops typing only; setDescription() can still replace the texts.
    for (QPlainTextEdit* editor : qAsConst(m_editors))
        editor->setReadOnly(readOnly);
}
