/*
 * Declares the widget that takes in a state's text and colour and gives them back on request.
 */
#pragma once

#include <QSharedPointer>
#include <QWidget>

class ColorView;
class QLineEdit;
class TpLogSettingsItemState;

// The message text and colour of one log entry.
class TpLogBookSettingsItemStateEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TpLogBookSettingsItemStateEditor(QWidget* parent = nullptr);

    // Null is accepted here and in the method below; both then do nothing.
    void updateFromLogSettingsItemState(QSharedPointer<TpLogSettingsItemState> state);
    void updateLogSettingsItemState(QSharedPointer<TpLogSettingsItemState> state);

    QLineEdit* textEdit() const { return m_textEdit; }
    ColorView* colorView() const { return m_colorView; }

public slots:
    void onColorClicked();

private:
    QLineEdit* m_textEdit = nullptr;
    ColorView* m_colorView = nullptr;
};
