/*
 * Draws the spin box's frame and arrows by hand and places its line edit itself. The resize
 * handler and paintEvent share fixed offsets from the right edge, which must change together: the
 * field ends one pixel left of the divider line at w - 19. At width 100 the field spans columns 2
 * to 80 and the divider stands at 81.
 */
#include "widgets/nvspinbox.h"

#include "widgets/widgetutils.h"

#include <QLineEdit>
#include <QPainter>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

// A free function because Q_INIT_RESOURCE may not be used inside a namespace. The constructor
// calls it before loading the arrow pixmaps, which come from resource paths.
static void nvSpinBoxInitResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(nvwidgets);
        done = true;
    }
}

NvSpinBox::NvSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    nvSpinBoxInitResources();
    m_arrowLayout = new QVBoxLayout;
    m_arrowLayout->setContentsMargins(0, 0, 0, 0);
    m_arrowLayout->setSpacing(0);
    // Two equal expanding spacers make the layout split its height evenly.
    m_topSpacer = new QSpacerItem(16, 16, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_bottomSpacer = new QSpacerItem(16, 16, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_arrowLayout->addItem(m_topSpacer);
    m_arrowLayout->addItem(m_bottomSpacer);
    m_upArrow.load(QStringLiteral(":/assets/icons/inputs/select_up_n.png"));
    m_downArrow.load(QStringLiteral(":/assets/icons/inputs/select_dn_n.png"));
    setAlignment(Qt::AlignLeft);
}

// The layout has no parent, so it is deleted here; it owns the two spacers and deletes them with
// it.
NvSpinBox::~NvSpinBox() { delete m_arrowLayout; }

void NvSpinBox::resizeEvent(QResizeEvent* event)
{
    // Skips QSpinBox's own handler, which would place the line edit by the style's rectangle
    // instead.
    QWidget::resizeEvent(event);
    lineEdit()->setGeometry(QRect(QPoint(2, 2), QPoint(width() - 20, height() - 3)));
    update();
}

void NvSpinBox::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    // The skin's field: its text colour reads on the fill, the frame stands 3:1 off the
    // window around it.
    const QColor fill = palette().color(QPalette::Mid);
    const QColor window = WidgetUtils::surroundingColor(this);
    QColor frame = WidgetUtils::readableOn(QColor(0x26, 0x26, 0x26), window, 3.0);
    if (!isEnabled())
        frame = QColor(0x50, 0x50, 0x50);
    else if (hasFocus())
        frame = WidgetUtils::readableOn(QColor(0x4B, 0x93, 0xE8), window, 3.0);
    QPen pen(frame, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(QBrush(fill, Qt::SolidPattern));
    painter.drawRoundedRect(QRectF(0, 0, w - 1, h - 1), 1, 1);
    painter.drawLine(w - 19, 0, w - 19, h - 1);

    // Setting the geometry is what gives the spacers their rectangles, so it must precede the
    // drawing of the arrows. At height 24 the halves are rows 0 to 11 and 12 to 23.
    m_arrowLayout->invalidate();
    m_arrowLayout->setGeometry(QRect(QPoint(w - 19, 0), QPoint(w - 1, h - 1)));
    // The arrows are drawn light; a light field takes their dark kind.
    const bool light = fill.lightness() > 128;
    const QPixmap up = light ? QPixmap(QStringLiteral(":/assets/icons/inputs/select_up_dark_n.png")) : m_upArrow;
    const QPixmap down = light ? QPixmap(QStringLiteral(":/assets/icons/inputs/select_dn_dark_n.png")) : m_downArrow;
    const QSize arrow = up.size();
    painter.drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, arrow, m_topSpacer->geometry()), up);
    painter.drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, arrow, m_bottomSpacer->geometry()),
                       down);
}
