#pragma once

#include <QWidget>

class NvButton;
class QLabel;
class QQuickWidget;
class TpItemPreviewQuickWidget;
class TpWidgetItem;

// One look preview: its title, the live view and an "Edit" button; the context menu
// copies and pastes the look.
class TpItemPreviewWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TpWidgetItem* widgetItem READ widgetItem WRITE setWidgetItem NOTIFY widgetItemChanged)

public:
    explicit TpItemPreviewWidget(QWidget* parent = nullptr);

    QString name() const;
    TpWidgetItem* widgetItem() const { return m_widgetItem; }
    QQuickWidget* quickPreview() const;
    NvButton* editButton() const { return m_editButton; }

    // What the context menu offers, and its two choices.
    bool canPaste() const;
    void copyItem();
    void pasteItem();

public slots:
    void setName(const QString& name);
    void setWidgetItem(TpWidgetItem* widgetItem);
    void updateFromWidgetItem();

signals:
    void editClicked();
    void widgetItemChanged(TpWidgetItem* widgetItem);
    void targetWidgetWidthChanged(int width);
    void targetWidgetHeightChanged(int height);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TpWidgetItem* m_widgetItem = nullptr;
    QLabel* m_title = nullptr;
    TpItemPreviewQuickWidget* m_preview = nullptr;
    NvButton* m_editButton = nullptr;
};
