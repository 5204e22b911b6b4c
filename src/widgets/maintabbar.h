#pragma once

#include <QColor>
#include <QFont>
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

    // The caption's font and where it starts in its tab.
    QFont captionFont() const;
    static constexpr int captionLeft = 47;

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void tabLayoutChange() override;

private:
    QColor m_background;
    QColor m_text;
    QColor m_currentBackground;
    QColor m_currentText;
    QColor m_disabledText;
};
