#pragma once

#include <QItemDelegate>

// Paints a row of a configuration-element list: its name, bold and coloured when the
// element is the project's active one or one of those open in an editor.
class ProjectConfigElementDelegate : public QItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(bool ignoreActive READ ignoreActive WRITE setIgnoreActive NOTIFY ignoreActiveChanged)
    Q_PROPERTY(bool ignoreEdited READ ignoreEdited WRITE setIgnoreEdited NOTIFY ignoreEditedChanged)

public:
    ProjectConfigElementDelegate();

    // The font and text colour of a row, from its marks and its own roles.
    struct RowLook
    {
        QFont font;
        QColor color;
    };
    RowLook rowLook(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    bool ignoreActive() const { return m_ignoreActive; }
    bool ignoreEdited() const { return m_ignoreEdited; }

    static QColor activeColor() { return QColor(65, 169, 76); }
    static QColor editedColor() { return QColor(78, 148, 235); }

public slots:
    void setIgnoreActive(bool ignoreActive);
    void setIgnoreEdited(bool ignoreEdited);

signals:
    void ignoreActiveChanged(bool ignoreActive);
    void ignoreEditedChanged(bool ignoreEdited);

private:
    bool m_ignoreActive = false;
    bool m_ignoreEdited = true;
};
