#include "touchpanel/editors/colorpickerbuttoneditor.h"

#include "effectpanels/colorview.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

ColorPickerButtonEditor::ColorPickerButtonEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    const QStringList labels = {tr("Fill color"), tr("Contour color"), tr("Text color")};
    ColorView** views[3] = {&m_fill, &m_contour, &m_text};
    for (int row = 0; row < 3; ++row) {
        *views[row] = new ColorView(Qt::white, this);
        (*views[row])->setFixedSize(50, 22);
        grid->addWidget(new QLabel(labels.at(row), this), row, 0);
        grid->addWidget(*views[row], row, 1);
        ColorView* view = *views[row];
        connect(view, &ColorView::clicked, view, &ColorView::openColorDialog);
    }
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    connect(m_fill, &ColorView::colorChanged, this, &ColorPickerButtonEditor::fillColorChanged);
    connect(m_contour, &ColorView::colorChanged, this, &ColorPickerButtonEditor::contourColorChanged);
    connect(m_text, &ColorView::colorChanged, this, &ColorPickerButtonEditor::textColorChanged);
}

QColor ColorPickerButtonEditor::fillColor() const { return m_fill->color(); }
QColor ColorPickerButtonEditor::contourColor() const { return m_contour->color(); }
QColor ColorPickerButtonEditor::textColor() const { return m_text->color(); }
void ColorPickerButtonEditor::setFillColor(QColor color) { m_fill->setColor(color); }
void ColorPickerButtonEditor::setContourColor(QColor color) { m_contour->setColor(color); }
void ColorPickerButtonEditor::setTextColor(QColor color) { m_text->setColor(color); }
