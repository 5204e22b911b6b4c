/*
 * Declares a widget that offers one text style as seven Qt properties, each with a getter, a
 * setter slot and a change signal, so other code can bind to a property or connect to its signal.
 * No style value has a member of its own: the class keeps only pointers to widgets and actions,
 * and one flag.
 */
#pragma once

#include <QColor>
#include <QWidget>

// Only pointers to these types appear here, so a caller that does more with toolBar() or
// opacityWidget() than pass the pointer on must include the full type itself.
class ColorView;
class QAction;
class QToolBar;
class SliderSpinBox;
class TpLabel;

// The style of new or old log messages: five style flags and a colour with its alpha as
// opacity.
class LogBookMessageFontEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged)
    Q_PROPERTY(bool italic READ italic WRITE setItalic NOTIFY italicChanged)
    Q_PROPERTY(bool strikeOut READ strikeOut WRITE setStrikeOut NOTIFY strikeOutChanged)
    Q_PROPERTY(bool underline READ underline WRITE setUnderline NOTIFY underlineChanged)
    Q_PROPERTY(bool overline READ overline WRITE setOverline NOTIFY overlineChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)

public:
    explicit LogBookMessageFontEditor(QWidget* parent = nullptr);

    bool bold() const;
    bool italic() const;
    bool strikeOut() const;
    bool underline() const;
    bool overline() const;
    QColor color() const;
    int opacity() const;

    void updateFromLabel(TpLabel* label);
    QToolBar* toolBar() const { return m_toolBar; }
    SliderSpinBox* opacityWidget() const { return m_opacityWidget; }

public slots:
    void setBold(bool on);
    void setItalic(bool on);
    void setStrikeOut(bool on);
    void setUnderline(bool on);
    void setOverline(bool on);
    void setColor(QColor color);
    void setOpacity(int opacity);

signals:
    void boldChanged(bool on);
    void italicChanged(bool on);
    void strikeOutChanged(bool on);
    void underlineChanged(bool on);
    void overlineChanged(bool on);
    void colorChanged(QColor color);
    void opacityChanged(int opacity);

private slots:
    void colorEditorClicked();
    void onOpacityChanged();

private:
    QToolBar* m_toolBar = nullptr;
    // The empty braces make all five entries null until they are assigned.
    QAction* m_actions[5] = {};
    ColorView* m_colorView = nullptr;
    SliderSpinBox* m_opacityWidget = nullptr;
    // Set while a colour is shown, so its exact alpha is kept.
    bool m_showingColor = false;
};
