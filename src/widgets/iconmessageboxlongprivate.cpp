/*
 * Builds a dialog with an icon on the left, unwrapped text in a scroll area and a row of standard
 * buttons below. A click ends exec() with the number of the button.
 */
#include "widgets/iconmessageboxlongprivate.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

IconMessageBoxLongPrivate::IconMessageBoxLongPrivate(const QIcon& icon, QWidget* parent, const QString& title,
                                                     const QString& text, QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
    : QDialog(parent)
{
    setWindowTitle(title);

    auto* iconLabel = new QLabel(this);
    iconLabel->setPixmap(icon.pixmap(QSize(32, 32)));
    iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // Created without a parent because setWidget() below hands it to the scroll area.
    auto* textLabel = new QLabel(text);
    QFont font = textLabel->font();
    font.setPointSize(9);
    textLabel->setFont(font);
    textLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    textLabel->setWordWrap(false);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Comes after the font and wrap settings: the scroll area sizes the label from its hint here
    // and does not resize it later.
    scroll->setWidget(textLabel);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(20);
    top->addWidget(iconLabel, 0, Qt::AlignLeft | Qt::AlignTop);
    top->addWidget(scroll);

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::StandardButtons(int(buttons)), this);
    // Null for NoButton or for a button that is not in the box; then no default is set here.
    if (QPushButton* def = m_buttonBox->button(QDialogButtonBox::StandardButton(int(defaultButton))))
        def->setDefault(true);
    // done() gets the button's own value instead of accepted or rejected, so callers can compare
    // it with QMessageBox's constants.
    connect(m_buttonBox, &QDialogButtonBox::clicked, this,
            [this](QAbstractButton* button) { done(int(m_buttonBox->standardButton(button))); });

    auto* main = new QVBoxLayout(this);
    main->setSpacing(12);
    main->addLayout(top);
    main->addWidget(m_buttonBox);
}
