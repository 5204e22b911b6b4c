/*
 * Declares a form with the font shared by all log messages and one style editor each for new and
 * old ones. Family and size are plain values, while the style properties hand out whole editor
 * objects with signals of their own. To hear of a bold or colour change, connect to the style
 * editor; the two editor signals here tell only that a pointer was replaced.
 */
#pragma once

// The views read the two style editors through properties, so their type must be complete.
#include "touchpanel/editors/logbookmessagefonteditor.h"

#include <QWidget>

class QFontComboBox;
class QSpinBox;

// Font family and size of log messages, and the styles of new and old ones.
class LogBookMessagesEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(LogBookMessageFontEditor* newMessagesEditor READ newMessagesEditor WRITE setNewMessagesEditor NOTIFY newMessagesEditorChanged)
    Q_PROPERTY(LogBookMessageFontEditor* oldMessagesEditor READ oldMessagesEditor WRITE setOldMessagesEditor NOTIFY oldMessagesEditorChanged)

public:
    explicit LogBookMessagesEditor(QWidget* parent = nullptr);

    QString fontFamily() const;
    int fontSize() const;
    LogBookMessageFontEditor* newMessagesEditor() const { return m_newMessagesEditor; }
    LogBookMessageFontEditor* oldMessagesEditor() const { return m_oldMessagesEditor; }
    QSpinBox* sizeSpinBox() const { return m_size; }

public slots:
    void setFontFamily(const QString& family);
    // Sizes outside 0 to 1000 are clamped by the size box.
    void setFontSize(int size);
    void setNewMessagesEditor(LogBookMessageFontEditor* editor);
    void setOldMessagesEditor(LogBookMessageFontEditor* editor);

signals:
    void fontFamilyChanged(const QString& family);
    void fontSizeChanged(int size);
    void newMessagesEditorChanged(LogBookMessageFontEditor* editor);
    void oldMessagesEditorChanged(LogBookMessageFontEditor* editor);

private:
    QFontComboBox* m_family = nullptr;
    QSpinBox* m_size = nullptr;
    // Both point to children made by the constructor until a setter replaces them.
    LogBookMessageFontEditor* m_newMessagesEditor = nullptr;
    LogBookMessageFontEditor* m_oldMessagesEditor = nullptr;
};
