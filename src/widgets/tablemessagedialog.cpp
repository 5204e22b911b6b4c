/*
 * Builds the dialog in the constructor, with icon and text on top, the table in the middle and the
 * buttons below. Sizing takes two steps, because row heights depend on how the text wraps, and
 * that on the final column widths: the constructor picks a width and a provisional height, then
 * the first show measures the rows and grows the window if they need more. Later resizes of the
 * window or of a column fit the row heights again.
 */
#include "widgets/tablemessagedialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

TableMessageDialog::TableMessageDialog(const QIcon& icon, QWidget* parent, const QString& title, const QString& text,
                                       const QStringList& columns, const QList<QStringList>& rows,
                                       QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
    : QDialog(parent)
{
    setWindowTitle(title);
    setSizeGripEnabled(true);

    auto* iconLabel = new QLabel(this);
    iconLabel->setPixmap(icon.pixmap(QSize(32, 32)));
    iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    m_text = new QLabel(text, this);
    m_text->setObjectName(QStringLiteral("tableMessageText"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(16);
    top->addWidget(iconLabel, 0, Qt::AlignLeft | Qt::AlignTop);
    top->addWidget(m_text, 1);

    m_table = new QTableWidget(rows.size(), columns.size(), this);
    m_table->setObjectName(QStringLiteral("tableMessageTable"));
    m_table->setHorizontalHeaderLabels(columns);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setWordWrap(true);
    m_table->setTextElideMode(Qt::ElideNone);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < columns.size(); ++c) {
            // value() gives an empty text where a row is shorter than the header, so uneven rows
            // are allowed; texts beyond the last column are not shown.
            auto* item = new QTableWidgetItem(rows.at(r).value(c));
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            item->setToolTip(rows.at(r).value(c));
            m_table->setItem(r, c, item);
        }
    }
    // The short columns as wide as their texts, the last one takes the rest and wraps.
    QHeaderView* header = m_table->horizontalHeader();
    for (int c = 0; c + 1 < columns.size(); ++c)
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Rows follow the wrapped height of their text as the dialog is resized.
    connect(header, &QHeaderView::sectionResized, m_table, [this]() { m_table->resizeRowsToContents(); });

    // QMessageBox and QDialogButtonBox use the same numbers for their standard buttons, so the
    // casts keep the meaning and callers can compare the dialog's result with a QMessageBox
    // button.
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::StandardButtons(int(buttons)), this);
    // Null when the default is not among the buttons shown; no default is then set here.
    if (QPushButton* button = m_buttonBox->button(QDialogButtonBox::StandardButton(int(defaultButton))))
        button->setDefault(true);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this,
            [this](QAbstractButton* button) { done(int(m_buttonBox->standardButton(button))); });

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_buttonBox);

    // Comes last because initialSize() reads the header and font of the finished table.
    resize(initialSize());
}

// The parent's screen, or the primary one without a parent; the fixed rectangle serves when there
// is no screen.
QRect TableMessageDialog::availableArea() const
{
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
}

QSize TableMessageDialog::initialSize() const
{
    // Wide enough for the short columns and a reason of some 70 characters on one line,
    // never wider than most of the screen; the height follows the rows once laid out.
    int columnsWidth = 0;
    for (int c = 0; c + 1 < m_table->columnCount(); ++c)
        columnsWidth += m_table->horizontalHeader()->sectionSizeHint(c);
    // With header hints of 60 and 90 and an average character of 7 pixels this asks for 150 + 490
    // + 80 = 720, which stands on a screen 1920 wide, where the limit is 1440.
    const int width = qBound(480, columnsWidth + m_table->fontMetrics().averageCharWidth() * 70 + 80,
                             availableArea().width() * 3 / 4);
    return QSize(width, 320);
}

void TableMessageDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fitted on the first show only, so a size the user chose survives hiding and showing again.
    if (m_fitted)
        return;
    m_fitted = true;
    // Laid out now: as tall as the rows need, within most of the screen.
    m_table->resizeRowsToContents();
    // A header of 24, a frame of 1 on both sides and three rows of 40 need 24 + 2 + 120 = 146.
    int needed = m_table->horizontalHeader()->height() + 2 * m_table->frameWidth();
    for (int r = 0; r < m_table->rowCount(); ++r)
        needed += m_table->rowHeight(r);
    // The table is the item that stretches, so height added to the window goes to it: 420 needed
    // against 200 present turns a window of 320 into 540, if the screen limit allows.
    const int missing = needed - m_table->height();
    if (missing > 0)
        resize(width(), qMin(height() + missing, availableArea().height() * 3 / 4));
}

void TableMessageDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_table->resizeRowsToContents();
}
