/*
 * Builds a form from a font family box, a size box and two style editors. Family and size live
 * only in their input widgets: getters read them, setters write them, and the widgets' own change
 * signals are passed on. A user edit and a setter call therefore reach listeners by the same path.
 */
#include "touchpanel/editors/logbookmessageseditor.h"

#include "touchpanel/editors/logbookmessagefonteditor.h"

#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

LogBookMessagesEditor::LogBookMessagesEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_family = new QFontComboBox(this);
    m_size = new QSpinBox(this);
    // Wide enough for any size a look can carry.
    m_size->setRange(0, 1000);
    // Set before the connections below, so building the form emits no fontSizeChanged.
    m_size->setValue(12);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(new QLabel(tr("Font:"), this));
    fontRow->addWidget(m_family);
    fontRow->addStretch();
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(tr("Size:"), this));
    sizeRow->addWidget(m_size);
    sizeRow->addStretch();
    m_newMessagesEditor = new LogBookMessageFontEditor(this);
    m_oldMessagesEditor = new LogBookMessageFontEditor(this);
    layout->addLayout(fontRow);
    layout->addLayout(sizeRow);
    layout->addWidget(new QLabel(tr("New messages:"), this));
    layout->addWidget(m_newMessagesEditor);
    layout->addWidget(new QLabel(tr("Old messages"), this));
    layout->addWidget(m_oldMessagesEditor);
    // The family box is editable, so this also fires while a name is being typed.
    connect(m_family, &QComboBox::currentTextChanged, this, &LogBookMessagesEditor::fontFamilyChanged);
    connect(m_size, QOverload<int>::of(&QSpinBox::valueChanged), this, &LogBookMessagesEditor::fontSizeChanged);
}

QString LogBookMessagesEditor::fontFamily() const { return m_family->currentText(); }
int LogBookMessagesEditor::fontSize() const { return m_size->value(); }
// As the box is editable, a family that is not installed is still shown and returned by
// fontFamily().
void LogBookMessagesEditor::setFontFamily(const QString& family) { m_family->setCurrentText(family); }
// The box clamps to its range, so 1500 becomes 1000; setting the present size emits nothing.
void LogBookMessagesEditor::setFontSize(int size) { m_size->setValue(size); }

void LogBookMessagesEditor::setNewMessagesEditor(LogBookMessageFontEditor* editor)
{
    // Setting the same editor again emits nothing, so two properties bound to each other settle.
    if (editor == m_newMessagesEditor)
        return;
    m_newMessagesEditor = editor;
    emit newMessagesEditorChanged(editor);
}

void LogBookMessagesEditor::setOldMessagesEditor(LogBookMessageFontEditor* editor)
{
    if (editor == m_oldMessagesEditor)
        return;
    m_oldMessagesEditor = editor;
    emit oldMessagesEditorChanged(editor);
}
