/*
 * Edits a text style through a tool bar of checkable actions and rows for family, size, colour and
 * opacity. The widgets hold the state: setters write to them, and their signals come back out as
 * the editor's own. Colour and opacity are tied together, because the opacity is the colour's
 * alpha in percent: setColor() updates the opacity field, and onOpacityChanged() writes the alpha
 * back. m_showingColor keeps the first direction from setting off the second.
 */
#include "touchpanel/editors/fonteditor.h"

#include "effectpanels/colorview.h"
#include "projectfile/fontmanager.h"
#include "touchpanel/editors/opacityconversion.h"
#include "widgets/iconloader.h"
#include "widgets/sliderspinbox.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The row has no parent yet; adding it to m_rows hands over ownership.
QHBoxLayout* editorRow()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    return row;
}

} // namespace

FontEditor::FontEditor(QWidget* parent)
    : QWidget(parent)
{
    m_rows = new QVBoxLayout(this);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(10);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("Font editor tool bar"));
    // The tool bar owns the actions it creates here. They are checkable because their checked
    // state is where the style flags are stored.
    const auto addAction = [this](const QString& text, const char* icon) {
        auto* action = m_toolBar->addAction(IconLoader::getInstance()->getIcon(QLatin1String(icon)), text);
        action->setToolTip(text);
        action->setCheckable(true);
        return action;
    };
    m_boldAction = addAction(tr("Bold"), "tool_text_bold");
    m_italicAction = addAction(tr("Italic"), "tool_text_it");
    m_strikeOutAction = addAction(tr("Strike out"), "tool_text_str");
    m_underlineAction = addAction(tr("Underline"), "tool_text_under");
    m_overlineAction = addAction(tr("Overline"), "tool_text_over");
    m_alignLeftAction = addAction(tr("Align left"), "tool_text_left");
    m_alignCenterAction = addAction(tr("Align center"), "tool_text_center");
    m_alignRightAction = addAction(tr("Align right"), "tool_text_right");
    // Exclusive, so checking one alignment unchecks the others and textAlignment() finds a single
    // answer.
    m_alignGroup = new QActionGroup(this);
    m_alignGroup->setExclusive(true);
    for (QAction* action : {m_alignLeftAction, m_alignCenterAction, m_alignRightAction})
        m_alignGroup->addAction(action);
    m_alignLeftAction->setChecked(true);
    auto* toolRow = editorRow();
    toolRow->addWidget(m_toolBar);
    m_rows->addLayout(toolRow);

    m_theSameTextCheckBox = new QCheckBox(tr("The same text in all states"), this);
    // Hidden explicitly, so theSameTextVisible() starts out false and the row stays empty until
    // setTheSameTextVisible(true).
    m_theSameTextCheckBox->hide();
    auto* sameRow = editorRow();
    sameRow->addWidget(m_theSameTextCheckBox);
    m_rows->addLayout(sameRow);

    // A maximum width policy stops the label from growing beyond its size hint, so the field stays
    // next to it.
    const auto label = [this](const QString& text) {
        auto* result = new QLabel(text, this);
        result->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
        return result;
    };
    m_familyComboBox = new QFontComboBox(this);
    // The fonts a panel can show, not the fonts of this machine.
    QStandardItemModel* fonts = FontManager::getInstance()->createFontModel();
    // setModel() does not take ownership, so the editor becomes the parent and the model is
    // deleted with it.
    fonts->setParent(this);
    m_familyComboBox->setModel(fonts);
    m_familyComboBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* fontRow = editorRow();
    fontRow->addWidget(label(tr("Font:")));
    fontRow->addWidget(m_familyComboBox);
    fontRow->addStretch();
    m_rows->addLayout(fontRow);

    m_sizeSpinBox = new QSpinBox(this);
    // Pixels, never below 1; setFontSize(0) gives 1.
    m_sizeSpinBox->setRange(1, 1000);
    m_sizeSpinBox->setValue(16);
    m_sizeSpinBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* sizeRow = editorRow();
    sizeRow->addWidget(label(tr("Size:")));
    sizeRow->addWidget(m_sizeSpinBox);
    sizeRow->addStretch();
    m_rows->addLayout(sizeRow);

    m_colorView = new ColorView(Qt::white, this);
    m_colorView->setFixedSize(50, 22);
    m_colorView->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_colorLabel = label(tr("Color:"));
    auto* colorRow = editorRow();
    colorRow->addWidget(m_colorLabel);
    colorRow->addWidget(m_colorView);
    colorRow->addStretch();
    m_rows->addLayout(colorRow);

    m_opacityWidget = new SliderSpinBox(this);
    // Percent, not the 0..255 of a colour's alpha; OpacityConversion translates between the two.
    m_opacityWidget->setRange(0, 100);
    m_opacityWidget->setSuffix(tr(" %"));
    m_opacityLabel = new QLabel(tr("Opacity: "), this);
    auto* opacityRow = editorRow();
    opacityRow->addWidget(m_opacityLabel);
    opacityRow->addWidget(m_opacityWidget);
    m_rows->addLayout(opacityRow);

    // Connected after the starting values are set, so building the editor does not emit them as
    // changes.
    connect(m_sizeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &FontEditor::onFontSizeChanged);
    connect(m_familyComboBox, &QComboBox::currentTextChanged, this, &FontEditor::onFontFamilyChanged);
    connect(m_colorView, &ColorView::colorChanged, this, &FontEditor::onColorChanged);
    connect(m_colorView, &ColorView::clicked, this, &FontEditor::onColorClicked);
    connect(m_opacityWidget, &SliderSpinBox::valueChanged, this, &FontEditor::onOpacityChanged);
    connect(m_boldAction, &QAction::toggled, this, &FontEditor::boldChanged);
    connect(m_italicAction, &QAction::toggled, this, &FontEditor::italicChanged);
    connect(m_strikeOutAction, &QAction::toggled, this, &FontEditor::strikeOutChanged);
    connect(m_underlineAction, &QAction::toggled, this, &FontEditor::underlineChanged);
    connect(m_overlineAction, &QAction::toggled, this, &FontEditor::overlineChanged);
    // triggered comes from a user's action and not from setChecked(), which is why
    // setTextAlignment() emits its signal itself.
    connect(m_alignGroup, &QActionGroup::triggered, this, &FontEditor::onAlignmentButtonToggled);
}

int FontEditor::fontSize() const { return m_sizeSpinBox->value(); }
QString FontEditor::fontFamily() const { return m_familyComboBox->currentText(); }
QColor FontEditor::color() const { return m_colorView->color(); }
bool FontEditor::bold() const { return m_boldAction->isChecked(); }
bool FontEditor::italic() const { return m_italicAction->isChecked(); }
bool FontEditor::strikeOut() const { return m_strikeOutAction->isChecked(); }
bool FontEditor::underline() const { return m_underlineAction->isChecked(); }
bool FontEditor::overline() const { return m_overlineAction->isChecked(); }
int FontEditor::opacity() const { return m_opacityWidget->value(); }
// Reads the box's own hidden state, so the result holds even while the editor is not on screen.
bool FontEditor::theSameTextVisible() const { return !m_theSameTextCheckBox->isHidden(); }
bool FontEditor::theSameTextChecked() const { return m_theSameTextCheckBox->isChecked(); }

// Right is the remaining case, as one action of the exclusive group is checked from the
// constructor on.
Qt::Alignment FontEditor::textAlignment() const
{
    if (m_alignLeftAction->isChecked())
        return Qt::AlignLeft;
    if (m_alignCenterAction->isChecked())
        return Qt::AlignHCenter;
    return Qt::AlignRight;
}

void FontEditor::setFontSize(int size) { m_sizeSpinBox->setValue(size); }
void FontEditor::setBold(bool on) { m_boldAction->setChecked(on); }
void FontEditor::setItalic(bool on) { m_italicAction->setChecked(on); }
void FontEditor::setStrikeOut(bool on) { m_strikeOutAction->setChecked(on); }
void FontEditor::setUnderline(bool on) { m_underlineAction->setChecked(on); }
void FontEditor::setOverline(bool on) { m_overlineAction->setChecked(on); }
void FontEditor::setOpacity(int opacity) { m_opacityWidget->setValue(opacity); }
void FontEditor::setTheSameTextChecked(bool checked) { m_theSameTextCheckBox->setChecked(checked); }

// A QFontComboBox is editable by default, so a family missing from the model is still shown and
// returned by fontFamily().
void FontEditor::setFontFamily(const QString& family)
{
    m_familyComboBox->setCurrentText(family);
}

// Shows the colour first, then derives the opacity from it. Alpha has 256 levels and the field
// 101, so several alphas share one percentage; writing the field's value back could change the
// alpha just set. The flag makes onOpacityChanged() stop before that, though opacityChanged is
// still emitted.
void FontEditor::setColor(QColor color)
{
    m_colorView->setColor(color);
    m_showingColor = true;
    // Reads the alpha from the colour view, so the view must already have the new colour.
    m_opacityWidget->setValue(opacityFromColor());
    m_showingColor = false;
}

// Drops the vertical part, so AlignRight | AlignVCenter selects right. Everything other than
// centre and right, such as AlignJustify or no flag at all, becomes left.
void FontEditor::setTextAlignment(Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal == Qt::AlignHCenter)
        m_alignCenterAction->setChecked(true);
    else if (horizontal == Qt::AlignRight)
        m_alignRightAction->setChecked(true);
    else
        m_alignLeftAction->setChecked(true);
    // Sent on every call, even if the alignment stays the same, and with the value read back from
    // the actions.
    emit textAlignmentChanged(textAlignment());
}

void FontEditor::setTheSameTextVisible(bool visible)
{
    // The early return keeps theSameTextVisibleChanged to real changes.
    if (visible == theSameTextVisible())
        return;
    m_theSameTextCheckBox->setVisible(visible);
    emit theSameTextVisibleChanged(visible);
}

// Hides the caption along with the field. The colour itself is kept, and color() still returns it.
void FontEditor::setColorVisible(bool visible)
{
    m_colorLabel->setVisible(visible);
    m_colorView->setVisible(visible);
}

void FontEditor::setOpacityVisible(bool visible)
{
    m_opacityLabel->setVisible(visible);
    m_opacityWidget->setVisible(visible);
}

// Loads a whole style; a null font leaves everything alone, the colour included. The font must be
// sized in pixels: pixelSize() is -1 for one set in points, and the size field would turn that
// into 1. The alignment is not touched, since a QFont does not carry one. Listeners are told of
// the changes one by one while the style is still being loaded.
void FontEditor::updateFromFont(const QFont* font, const QColor& color)
{
    if (!font)
        return;
    setFontSize(font->pixelSize());
    setFontFamily(font->family());
    setColor(color);
    // Medium itself counts as not bold, DemiBold and heavier as bold. A later read of bold() gives
    // this yes or no, not the exact weight.
    setBold(font->weight() > QFont::Medium);
    // Oblique counts as italic too.
    setItalic(font->style() != QFont::StyleNormal);
    setStrikeOut(font->strikeOut());
    setUnderline(font->underline());
    setOverline(font->overline());
}

int FontEditor::opacityFromColor() const
{
    return OpacityConversion::alphaToPercent(m_colorView->color().alpha());
}

void FontEditor::onFontSizeChanged()
{
    emit fontSizeChanged(m_sizeSpinBox->value());
}

void FontEditor::onFontFamilyChanged()
{
    emit fontFamilyChanged(m_familyComboBox->currentText());
}

void FontEditor::onColorChanged()
{
    emit colorChanged(m_colorView->color());
}

void FontEditor::onColorClicked()
{
    m_colorView->openColorDialog();
}

// Runs for the user's input as well as for setOpacity(). The signal goes out before the alpha is
// written, so on this path a listener that reads color() at once still gets the old one.
void FontEditor::onOpacityChanged(int opacity)
{
    emit opacityChanged(opacity);
    // The value came from the colour itself, so there is nothing to write back.
    if (m_showingColor)
        return;
    QColor color = m_colorView->color();
    color.setAlpha(OpacityConversion::percentToAlpha(opacity));
    // Goes back through setColor(), which sets the field again from the new alpha. The flag is up
    // during that step, so the chain ends there.
    setColor(color);
}

// The group has already moved the check mark; this just turns the action into its alignment flag.
void FontEditor::onAlignmentButtonToggled(QAction* action)
{
    if (action == m_alignCenterAction)
        emit textAlignmentChanged(Qt::AlignHCenter);
    else if (action == m_alignRightAction)
        emit textAlignmentChanged(Qt::AlignRight);
    else
        emit textAlignmentChanged(Qt::AlignLeft);
}
