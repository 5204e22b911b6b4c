/*
 * Switches a page between two backgrounds, each made of a colour, a picture and a fill mode. The
 * constructor saves the current background, so it has to run before the new one is set. undo and
 * redo both go through apply, which writes all three values.
 */
#include "model/touchpanel/settppagebackgroundcommand.h"

#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tppage.h"

#include <QCoreApplication>

SetTpPageBackgroundCommand::SetTpPageBackgroundCommand(QSharedPointer<TpPage> page, const QColor& color,
                                                       QSharedPointer<TpImageResource> image,
                                                       Qt::AspectRatioMode fillMode, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_page(page)
    , m_color(color)
    , m_image(image)
    , m_fillMode(fillMode)
{
    setText(QCoreApplication::translate("SetTpPageBackgroundCommand", "Set page background"));
    // A null page is accepted: the old values then keep their defaults and apply does nothing.
    if (m_page) {
        m_oldColor = m_page->backgroundColor();
        m_oldImage = m_page->image();
        m_oldFillMode = m_page->imageFillMode();
    }
}

SetTpPageBackgroundCommand::~SetTpPageBackgroundCommand() = default;

void SetTpPageBackgroundCommand::apply(const QColor& color, const QSharedPointer<TpImageResource>& image,
                                       Qt::AspectRatioMode fillMode)
{
    if (!m_page)
        return;
    m_page->setBackgroundColor(color);
    m_page->setImage(image);
    m_page->setImageFillMode(fillMode);
}

void SetTpPageBackgroundCommand::undo()
{
    apply(m_oldColor, m_oldImage, m_oldFillMode);
}

void SetTpPageBackgroundCommand::redo()
{
    apply(m_color, m_image, m_fillMode);
}
