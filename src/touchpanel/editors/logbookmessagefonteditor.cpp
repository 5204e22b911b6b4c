/*
 * Edits a label's text style, colour and opacity. The opacity is not a separate value: the slider
 * shows the alpha of the colour in percent, and moving it writes a new alpha into the colour view.
 * Because each side updates the other, a flag marks when the slider is only following the colour.
 * Values are loaded with updateFromLabel and read back through the getters; the label itself is
 * not changed here.
 */
#include "touchpanel/editors/logbookmessagefonteditor.h"

#include "effectpanels/colorview.h"
#include "touchpanel/editors/opacityconversion.h"
#include "model/touchpanel/tplabel.h"
#include "widgets/iconloader.h"
#include "widgets/sliderspinbox.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

LogBookMessageFontEditor::LogBookMessageFontEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 0, 0);
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("Log book font tool bar"));
    // The order fixes the meaning of m_actions: texts, icons, the signals below and the numbered
    // accessors all use index 0 for bold up to 4 for overline.
    const QStringList texts = {tr("Bold"), tr("Italic"), tr("Strike out"), tr("Underline"), tr("Overline")};
    const char* icons[5] = {"tool_text_bold", "tool_text_it", "tool_text_str", "tool_text_under", "tool_text_over"};
    for (int i = 0; i < 5; ++i) {
        m_actions[i] = m_toolBar->addAction(IconLoader::getInstance()->getIcon(QLatin1String(icons[i])), texts.at(i));
        m_actions[i]->setToolTip(texts.at(i));
        m_actions[i]->setCheckable(true);
    }
    m_colorView = new ColorView(Qt::white, this);
    m_colorView->setFixedSize(50, 22);
    m_opacityWidget = new SliderSpinBox(this);
    m_opacityWidget->setRange(0, 100);
    m_opacityWidget->setSuffix(tr(" %"));
    auto* styleRow = new QHBoxLayout;
    styleRow->addWidget(new QLabel(tr("Text:"), this));
    styleRow->addWidget(m_toolBar);
    styleRow->addStretch();
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(tr("Font color:"), this));
    colorRow->addWidget(m_colorView);
    colorRow->addStretch();
    auto* opacityRow = new QHBoxLayout;
    opacityRow->addWidget(new QLabel(tr("Opacity:"), this));
    opacityRow->addWidget(m_opacityWidget);
    layout->addLayout(styleRow);
    layout->addLayout(colorRow);
    layout->addLayout(opacityRow);

    using Signal = void (LogBookMessageFontEditor::*)(bool);
    // One signal for each action, in the order of m_actions, so toggling action 2 emits
    // strikeOutChanged.
    const Signal flags[5] = {&LogBookMessageFontEditor::boldChanged, &LogBookMessageFontEditor::italicChanged,
                             &LogBookMessageFontEditor::strikeOutChanged, &LogBookMessageFontEditor::underlineChanged,
                             &LogBookMessageFontEditor::overlineChanged};
    for (int i = 0; i < 5; ++i)
        connect(m_actions[i], &QAction::toggled, this, flags[i]);
    connect(m_colorView, &ColorView::colorChanged, this, &LogBookMessageFontEditor::colorChanged);
    connect(m_colorView, &ColorView::clicked, this, &LogBookMessageFontEditor::colorEditorClicked);
    connect(m_opacityWidget, &SliderSpinBox::valueChanged, this, &LogBookMessageFontEditor::opacityChanged);
    // Connected to its own signal in the constructor, so it runs before slots that others connect
    // later. They already find the new alpha in color().
    connect(this, &LogBookMessageFontEditor::opacityChanged, this, &LogBookMessageFontEditor::onOpacityChanged);
}

bool LogBookMessageFontEditor::bold() const { return m_actions[0]->isChecked(); }
bool LogBookMessageFontEditor::italic() const { return m_actions[1]->isChecked(); }
bool LogBookMessageFontEditor::strikeOut() const { return m_actions[2]->isChecked(); }
bool LogBookMessageFontEditor::underline() const { return m_actions[3]->isChecked(); }
bool LogBookMessageFontEditor::overline() const { return m_actions[4]->isChecked(); }
QColor LogBookMessageFontEditor::color() const { return m_colorView->color(); }
int LogBookMessageFontEditor::opacity() const { return m_opacityWidget->value(); }
// setChecked emits toggled only when the state changes, so setting the present value again is
// silent.
void LogBookMessageFontEditor::setBold(bool on) { m_actions[0]->setChecked(on); }
void LogBookMessageFontEditor::setItalic(bool on) { m_actions[1]->setChecked(on); }
void LogBookMessageFontEditor::setStrikeOut(bool on) { m_actions[2]->setChecked(on); }
void LogBookMessageFontEditor::setUnderline(bool on) { m_actions[3]->setChecked(on); }
void LogBookMessageFontEditor::setOverline(bool on) { m_actions[4]->setChecked(on); }
void LogBookMessageFontEditor::setOpacity(int opacity) { m_opacityWidget->setValue(opacity); }

// Shows a colour and moves the slider to its alpha.
void LogBookMessageFontEditor::setColor(QColor color)
{
    m_colorView->setColor(color);
    // The slider has 101 steps and alpha has 256 values, so converting to percent and back cannot
    // keep each alpha. The flag stops onOpacityChanged from replacing the exact alpha with a
    // converted one; opacityChanged itself is still emitted.
    m_showingColor = true;
    m_opacityWidget->setValue(OpacityConversion::alphaToPercent(color.alpha()));
    m_showingColor = false;
}

// Loads the style through the setters, so listeners get signals for the values that change. A null
// label leaves the editor as it is.
void LogBookMessageFontEditor::updateFromLabel(TpLabel* label)
{
    if (!label)
        return;
    const QFont font = label->font();
    // DemiBold and heavier count as bold, Medium does not. The exact weight is reduced to on or
    // off.
    setBold(font.weight() > QFont::Medium);
    // Oblique text counts as italic too.
    setItalic(font.style() != QFont::StyleNormal);
    setStrikeOut(font.strikeOut());
    setUnderline(font.underline());
    setOverline(font.overline());
    // Sets the opacity as well, from the colour's alpha.
    setColor(label->color());
}

void LogBookMessageFontEditor::colorEditorClicked()
{
    m_colorView->openColorDialog();
}

void LogBookMessageFontEditor::onOpacityChanged()
{
    // Here the slider is following a colour set by setColor, which already has its alpha.
    if (m_showingColor)
        return;
    QColor color = m_colorView->color();
    color.setAlpha(OpacityConversion::percentToAlpha(opacity()));
    // Goes through setColor, which sets the flag again, so a slider value moved by the conversion
    // does not call back in here without end.
    setColor(color);
}
