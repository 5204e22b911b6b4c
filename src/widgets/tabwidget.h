#pragma once

#include <QIcon>
#include <QWidget>

class NvLayoutItem;
class QHBoxLayout;

// The 26-pixel header of a tool box page: an icon and a caption; a click toggles it.
class TabWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int headerHeight = 26;

    TabWidget(const QString& text, const QIcon& icon, QWidget* parent = nullptr);
    ~TabWidget() override;

    QSize sizeHint() const override;
    void setText(const QString& text);
    QString getText() const { return m_text; }
    bool isClicked() const { return m_clicked; }

signals:
    void clicked(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QIcon m_icon;
    bool m_clicked = false;
    // Places icon and caption; never installed on the widget.
    QHBoxLayout* m_layout = nullptr;
    NvLayoutItem* m_textItem = nullptr;
    NvLayoutItem* m_iconItem = nullptr;
};
