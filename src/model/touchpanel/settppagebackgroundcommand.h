/*
 * Holds both backgrounds in full, so that neither undo nor redo depends on what the page shows at
 * that moment.
 */
#pragma once

#include <QColor>
#include <QSharedPointer>
#include <QUndoCommand>

class TpImageResource;
class TpPage;

// Sets a page's background colour, picture and fill mode together.
class SetTpPageBackgroundCommand : public QUndoCommand
{
public:
    SetTpPageBackgroundCommand(QSharedPointer<TpPage> page, const QColor& color,
                               QSharedPointer<TpImageResource> image, Qt::AspectRatioMode fillMode,
                               QUndoCommand* parent = nullptr);
    ~SetTpPageBackgroundCommand() override;

    void undo() override;
    void redo() override;

private:
    // Shared by undo and redo, which differ only in the values passed.
    void apply(const QColor& color, const QSharedPointer<TpImageResource>& image, Qt::AspectRatioMode fillMode);

    QSharedPointer<TpPage> m_page;
    QColor m_color;
    QSharedPointer<TpImageResource> m_image;
    Qt::AspectRatioMode m_fillMode;
    QColor m_oldColor;
    // Keeps the replaced picture alive while the command exists.
    QSharedPointer<TpImageResource> m_oldImage;
    Qt::AspectRatioMode m_oldFillMode = Qt::IgnoreAspectRatio;
};
