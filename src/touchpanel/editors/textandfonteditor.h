/*
 * Declares a FontEditor extended with an editable text and its placement, both offered as Qt
 * properties. Text and placement are stored in two child widgets, which are also reachable through
 * accessors; edits made there are reported by this class's signals. A caller can fill the editor
 * from a TpLabel in one call or set the properties one by one.
 */
#pragma once

#include "touchpanel/editors/fonteditor.h"

// These types appear below as pointers alone, so callers that use textEdit() or positionEditor()
// must include the matching widget header themselves.
class FontPositionEditor;
class FontTextEdit;
class TpLabel;

// A text style editor with the label's text above it and its placement below.
class TextAndFontEditor : public FontEditor
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(bool textEnabled READ textEnabled WRITE setTextEnabled NOTIFY textEnabledChanged)
    Q_PROPERTY(int horizontalOffset READ horizontalOffset WRITE setHorizontalOffset NOTIFY horizontalOffsetChanged)
    Q_PROPERTY(int verticalOffset READ verticalOffset WRITE setVerticalOffset NOTIFY verticalOffsetChanged)
    Q_PROPERTY(int horizontalOffsetUnits READ horizontalOffsetUnits WRITE setHorizontalOffsetUnits NOTIFY horizontalOffsetUnitsChanged)
    Q_PROPERTY(int verticalOffsetUnits READ verticalOffsetUnits WRITE setVerticalOffsetUnits NOTIFY verticalOffsetUnitsChanged)

public:
    // The child pointers are null until the constructor body creates them, and most getters and
    // setters use them without a check.
    explicit TextAndFontEditor(QWidget* parent = nullptr);

    QString text() const;
    Qt::Alignment alignment() const;
    bool textEnabled() const { return m_textEnabled; }
    int horizontalOffset() const;
    int verticalOffset() const;
    int horizontalOffsetUnits() const;
    int verticalOffsetUnits() const;

    void updateFromLabel(TpLabel* label);
    // Returns the live child, which this editor owns as its Qt parent; callers must not delete it.
    FontTextEdit* textEdit() const { return m_textEdit; }
    FontPositionEditor* positionEditor() const { return m_positionEditor; }

public slots:
    void setText(const QString& text);
    void setAlignment(Qt::Alignment alignment);
    void setTextEnabled(bool enabled);
    void setHorizontalOffset(int offset);
    void setVerticalOffset(int offset);
    void setHorizontalOffsetUnits(int units);
    void setVerticalOffsetUnits(int units);

signals:
    void textChanged(const QString& text);
    void alignmentChanged(Qt::Alignment alignment);
    void textEnabledChanged(bool enabled);
    void horizontalOffsetChanged(int offset);
    void verticalOffsetChanged(int offset);
    void horizontalOffsetUnitsChanged(int units);
    void verticalOffsetUnitsChanged(int units);

private slots:
    // Turns the argument-free signal of the text edit into textChanged with the current text.
    void onTextChanged();

private:
    FontTextEdit* m_textEdit = nullptr;
    FontPositionEditor* m_positionEditor = nullptr;
    // The one value kept in the class itself; the other properties declared here are read from the
    // child widgets.
    bool m_textEnabled = true;
};
