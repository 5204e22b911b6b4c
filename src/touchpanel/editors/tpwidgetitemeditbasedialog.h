#pragma once

#include "model/touchpanel/tpwidgetitem.h"

#include <QDialog>
#include <QList>
#include <QPair>

class QDialogButtonBox;
class QScrollArea;
class QVBoxLayout;
class TpItemEditQuickWidget;

// The frame of every look edit dialog: editors in a scroll area above OK and Cancel, and a
// QML view that draws a copy of the look bound to the editors. OK copies the view's look
// into the source look; Cancel writes nothing.
class TpWidgetItemEditBaseDialog : public QDialog
{
    Q_OBJECT
    // The designed widget's size and orientation, for the views that draw the look at it.
    Q_PROPERTY(int targetWidgetWidth READ targetWidgetWidth WRITE setTargetWidgetWidth NOTIFY targetWidgetWidthChanged)
    Q_PROPERTY(int targetWidgetHeight READ targetWidgetHeight WRITE setTargetWidgetHeight NOTIFY targetWidgetHeightChanged)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)

public:
    explicit TpWidgetItemEditBaseDialog(QWidget* parent = nullptr);
    ~TpWidgetItemEditBaseDialog() override;

    // Remembers the look; when it is of the dialog's kind the editors show it and the view's
    // copy starts equal to it.
    void setWidgetItem(TpWidgetItem* item);
    TpWidgetItem* widgetItem() const { return m_sourceItem; }
    TpItemEditQuickWidget* quickWidget() const { return m_quickWidget; }

    int targetWidgetWidth() const { return m_targetWidgetWidth; }
    int targetWidgetHeight() const { return m_targetWidgetHeight; }
    Qt::Orientation orientation() const { return m_orientation; }

public slots:
    void setTargetWidgetWidth(int width);
    void setTargetWidgetHeight(int height);
    void setOrientation(Qt::Orientation orientation);

signals:
    void targetWidgetWidthChanged(int width);
    void targetWidgetHeightChanged(int height);
    void orientationChanged(Qt::Orientation orientation);

protected:
    virtual TpWidgetItem::ItemType itemKind() const = 0;
    // Fills the editors from a look of the dialog's kind.
    virtual void loadEditors(TpWidgetItem* item) = 0;

    // Creates the view with its context properties set before its source is.
    TpItemEditQuickWidget* createQuickWidget(const QList<QPair<QString, QObject*>>& contextProperties,
                                             const QString& source);
    // 900 pixels wide, 0.8 of the screen high, centred on the dialog's screen.
    void applyDefaultGeometry();

    QVBoxLayout* m_layout = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_content = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    TpWidgetItem* m_sourceItem = nullptr;

private slots:
    void accept() override;
    void reject() override;

private:
    TpItemEditQuickWidget* m_quickWidget = nullptr;
    int m_targetWidgetWidth = 200;
    int m_targetWidgetHeight = 80;
    Qt::Orientation m_orientation = Qt::Horizontal;
};
