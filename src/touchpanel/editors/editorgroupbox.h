#pragma once

#include <QGroupBox>
#include <QString>
#include <QVBoxLayout>

// The group box around one editor in the look edit dialogs.
namespace EditorGroupBox {

inline QGroupBox* create(const QString& title, QWidget* editor, QWidget* parent, bool checkable = false)
{
    auto* box = new QGroupBox(title, parent);
    box->setCheckable(checkable);
    auto* layout = new QVBoxLayout(box);
    editor->setParent(box);
    layout->addWidget(editor);
    return box;
}

} // namespace EditorGroupBox
