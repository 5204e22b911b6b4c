#pragma once

#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// A small dialog with an optional icon, a text and buttons the caller makes. It only
// remembers which button was clicked: callers connect each button to accept() or
// reject() and ask clickedButton() after exec().
class NvMessageBox : public QDialog
{
    Q_OBJECT

public:
    explicit NvMessageBox(QWidget* parent = nullptr);

    void setText(const QString& text);
    void setIcon(const QPixmap& pixmap);
    void setIcon(const QIcon& icon, const QSize& size);
    // Takes ownership; a null button is ignored.
    void addButton(QAbstractButton* button);
    QAbstractButton* clickedButton() const;

private slots:
    void onButtonClicked();

private:
    QVBoxLayout* m_mainLayout = nullptr;
    QHBoxLayout* m_contentLayout = nullptr;
    QHBoxLayout* m_buttonLayout = nullptr;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QPointer<QAbstractButton> m_clickedButton;
};
