#pragma once

#include <QColor>
#include <QTabBar>

// The main window's tab bar: large icons and bold captions in the skin's colours.
class MainTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit MainTabBar(QWidget* parent = nullptr);

    QColor backgroundColor() const { return m_background; }
    QColor textColor() const { return m_text; }
    QColor currentBackgroundColor() const { return m_currentBackground; }
    QColor currentTextColor() const { return m_currentText; }
    QColor disabledTextColor() const { return m_disabledText; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background;
    QColor m_text;
    QColor m_currentBackground;
    QColor m_currentText;
    QColor m_disabledText;
};
