/*
 * Declares the text style editor, whose values are Qt properties backed by widgets and tool bar
 * actions. Code can load a whole style with updateFromFont() or set single values through the
 * slots; a user's edits leave through the change signals. Colour and opacity are two views of one
 * value, so setting either affects the other. Subclasses can reach the style and alignment actions
 * and the row layout to extend the editor.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

class ColorView;
class QAction;
class QActionGroup;
class QCheckBox;
class QFontComboBox;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QToolBar;
class QVBoxLayout;
class SliderSpinBox;

// Editor of a text style: family, pixel size, the five style flags, colour with its alpha as
// opacity and the text's own alignment; optionally "The same text in all states".
class FontEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged)
    Q_PROPERTY(bool italic READ italic WRITE setItalic NOTIFY italicChanged)
    Q_PROPERTY(bool strikeOut READ strikeOut WRITE setStrikeOut NOTIFY strikeOutChanged)
    Q_PROPERTY(bool underline READ underline WRITE setUnderline NOTIFY underlineChanged)
    Q_PROPERTY(bool overline READ overline WRITE setOverline NOTIFY overlineChanged)
    Q_PROPERTY(int opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)
    Q_PROPERTY(Qt::Alignment textAlignment READ textAlignment WRITE setTextAlignment NOTIFY textAlignmentChanged)
    Q_PROPERTY(bool theSameTextVisible READ theSameTextVisible WRITE setTheSameTextVisible NOTIFY theSameTextVisibleChanged)

public:
    explicit FontEditor(QWidget* parent = nullptr);

    int fontSize() const;
    QString fontFamily() const;
    QColor color() const;
    bool bold() const;
    bool italic() const;
    bool strikeOut() const;
    bool underline() const;
    bool overline() const;
    int opacity() const;
    Qt::Alignment textAlignment() const;
    bool theSameTextVisible() const;

    // Takes the colour separately because a QFont has none. The font is read during the call and
    // not kept.
    void updateFromFont(const QFont* font, const QColor& color);
    // Has no property or change signal here; to follow the check box, connect to
    // theSameTextCheckBox().
    bool theSameTextChecked() const;
    void setColorVisible(bool visible);
    // Affects display only: opacity() and the colour's alpha go on working while the row is
    // hidden.
    void setOpacityVisible(bool visible);

    QSpinBox* sizeSpinBox() const { return m_sizeSpinBox; }
    QFontComboBox* familyComboBox() const { return m_familyComboBox; }
    QToolBar* toolBar() const { return m_toolBar; }
    SliderSpinBox* opacityWidget() const { return m_opacityWidget; }
    QCheckBox* theSameTextCheckBox() const { return m_theSameTextCheckBox; }

public slots:
    void setFontSize(int size);
    void setFontFamily(const QString& family);
    // Sets the opacity as well, from the colour's alpha.
    void setColor(QColor color);
    void setBold(bool on);
    void setItalic(bool on);
    void setStrikeOut(bool on);
    void setUnderline(bool on);
    void setOverline(bool on);
    // Replaces the alpha of the current colour and keeps its other channels; values outside 0..100
    // are clamped.
    void setOpacity(int opacity);
    // Uses the horizontal flags and ignores the vertical ones.
    void setTextAlignment(Qt::Alignment alignment);
    void setTheSameTextVisible(bool visible);
    void setTheSameTextChecked(bool checked);

signals:
    void fontSizeChanged(int size);
    void fontFamilyChanged(const QString& family);
    void colorChanged(QColor color);
    void boldChanged(bool on);
    void italicChanged(bool on);
    void strikeOutChanged(bool on);
    void underlineChanged(bool on);
    void overlineChanged(bool on);
    void opacityChanged(int opacity);
    // Carries one of AlignLeft, AlignHCenter and AlignRight, never a vertical flag.
    void textAlignmentChanged(Qt::Alignment alignment);
    void theSameTextVisibleChanged(bool visible);

protected:
    // Percentage for the alpha of the colour shown now, computed afresh rather than read from the
    // opacity field.
    int opacityFromColor() const;
    // The editor's rows, for subclasses that add their own above or below.
    QVBoxLayout* rowsLayout() const { return m_rows; }

    // The checked state of these actions is the only record of the style flags and the alignment.
    QAction* m_boldAction = nullptr;
    QAction* m_italicAction = nullptr;
    QAction* m_strikeOutAction = nullptr;
    QAction* m_underlineAction = nullptr;
    QAction* m_overlineAction = nullptr;
    QAction* m_alignLeftAction = nullptr;
    QAction* m_alignCenterAction = nullptr;
    QAction* m_alignRightAction = nullptr;

private slots:
    void onFontSizeChanged();
    void onFontFamilyChanged();
    void onColorChanged();
    void onColorClicked();
    // Ties the opacity field to the colour, unlike the plain forwarding slots above.
    void onOpacityChanged(int opacity);
    void onAlignmentButtonToggled(QAction* action);

private:
    // Set while setColor shows the colour's alpha, so the field does not round it.
    bool m_showingColor = false;
    // Top-level layout of the editor; every row the constructor makes is added to it.
    QVBoxLayout* m_rows = nullptr;
    QToolBar* m_toolBar = nullptr;
    // Keeps the three alignment actions exclusive and reports which one the user picked.
    QActionGroup* m_alignGroup = nullptr;
    QCheckBox* m_theSameTextCheckBox = nullptr;
    QFontComboBox* m_familyComboBox = nullptr;
    QSpinBox* m_sizeSpinBox = nullptr;
    ColorView* m_colorView = nullptr;
    // The colour and opacity captions are kept as members because they are hidden and shown
    // together with their fields.
    QLabel* m_colorLabel = nullptr;
    QLabel* m_opacityLabel = nullptr;
    SliderSpinBox* m_opacityWidget = nullptr;
};
