#pragma once

#include <QColor>
#include <QDialog>

class ColorEditor;

// The colour editor in a dialog: every change is reported at once; Cancel reports the
// opening colour again.
class ColorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ColorDialog(const QColor& color, QWidget* parent = nullptr);

    ColorEditor* editor() const { return m_editor; }

public slots:
    void reject() override;

signals:
    void colorChanged(QColor color);

private slots:
    void onEditorColorChanged(QColor color);

private:
    QColor m_color;
    ColorEditor* m_editor = nullptr;
};
