/*
 * Lays out the saved-colour slots eight to a row, with the store toggle and the swatch to their
 * right. A slot click goes one of two ways: with the toggle down it writes the current colour into
 * the slot and the preferences, otherwise it loads the slot's saved colour and reports it. The
 * preferences hold the saved colours, and their change signal brings the slots back in step.
 */
#include "widgets/saveloadcolorwidget.h"

#include "core/preferences.h"
#include "widgets/fittedfontfactory.h"
#include "widgets/savecolorbutton.h"
#include "widgets/savecolorcheckbutton.h"

#include <QGridLayout>
#include <QPixmap>
#include <QSpacerItem>

SaveLoadColorWidget::SaveLoadColorWidget(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    Preferences* preferences = Preferences::getInstance();
    for (int i = 0; i < preferences->maxSavedColors(); ++i) {
        auto* button = new SaveColorButton;
        button->setFixedSize(m_iconSize + 4, m_iconSize + 4);
        QPixmap pixmap(SaveColorButton::colorIconSize, SaveColorButton::colorIconSize);
        pixmap.fill(preferences->getSavedColor(i));
        button->setIcon(QIcon(pixmap));
        // Slot 10 lands in row 1, column 2.
        grid->addWidget(button, i / 8, i % 8);
        m_buttons.append(button);
        connect(button, &QAbstractButton::clicked, this, &SaveLoadColorWidget::buttonClicked);
        connect(button, &QAbstractButton::released, this, &SaveLoadColorWidget::editorReleased);
    }
    connect(preferences, &Preferences::savedColorsChanged, this, &SaveLoadColorWidget::onSavedColorChanged);
    m_swatch = new NvButton;
    m_swatch->setFixedSize(2 * m_iconSize + 4, 2 * m_iconSize + 4);
    m_storeButton = new SaveColorCheckButton;
    m_storeButton->setText(tr("<<"));
    m_storeButton->setFixedSize(m_iconSize + 4, m_iconSize + 4);
    // So small a button draws its sign without a text button's padding, in a font that fits.
    m_storeButton->setStyleSheet(QStringLiteral("padding: 0px;"));
    QFont bold = m_storeButton->font();
    bold.setBold(true);
    // The fixed size has to be set before this, as the font is fitted to the button's rect.
    m_storeButton->setFont(FittedFontFactory::fitStringInRect(bold, QRectF(m_storeButton->rect()), m_storeButton->text(), 1));
    // columnCount() grows with each addition: after eight or more slots the toggle takes column 8,
    // the swatch 9 and 10, the stretching spacer 11.
    grid->addWidget(m_storeButton, 0, grid->columnCount(), 2, 1, Qt::AlignCenter);
    grid->addWidget(m_swatch, 0, grid->columnCount(), 2, 2);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, grid->columnCount());
    setColor(preferences->getSavedColor(0));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
}

// Emits nothing, so a caller can set the colour without hearing it back.
void SaveLoadColorWidget::setColor(QColor color)
{
    m_color = color;
    QPixmap pixmap(2 * m_iconSize, 2 * m_iconSize);
    pixmap.fill(color);
    m_swatch->setIcon(QIcon(pixmap));
    m_swatch->setIconSize(pixmap.size());
}

void SaveLoadColorWidget::buttonClicked()
{
    // A sender that is not one of the slots gives -1 and is ignored.
    const int slot = m_buttons.indexOf(qobject_cast<SaveColorButton*>(sender()));
    if (slot < 0)
        return;
    Preferences* preferences = Preferences::getInstance();
    if (m_storeButton->isChecked()) {
        m_buttons.at(slot)->setColor(m_color);
        preferences->saveColor(slot, m_color);
        // The toggle serves one store; the next click loads again.
        m_storeButton->setChecked(false);
        return;
    }
    const QColor saved = preferences->getSavedColor(slot);
    setColor(saved);
    emit colorChanged(saved);
}

// Rereads all slots, since the signal handler takes no slot number; buttons whose colour is the
// same do nothing.
void SaveLoadColorWidget::onSavedColorChanged()
{
    Preferences* preferences = Preferences::getInstance();
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setColor(preferences->getSavedColor(i));
}
