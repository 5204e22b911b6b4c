/*
 * Declares a panel that edits the selection of whichever page setPage() last supplied, with x, y
 * and page exposed as Qt properties. User edits arrive at the private slots, and page changes
 * return through onWidgetSelectionChanged(). The panel edits geometry itself, but aligning and
 * distributing leave it as signals, so an outside receiver must do that work.
 */
#pragma once

#include "model/touchpanel/tppage.h"

#include <QSharedPointer>
#include <QWidget>

class NvComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;

// Position and size of the widgets selected on the current page, applied to all of them as
// undo commands, and the align and distribute buttons with the alignment reference.
class TpParametersWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(int y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(QSharedPointer<TpPage> page READ page WRITE setPage NOTIFY pageChanged)

public:
    explicit TpParametersWidget(QWidget* parent = nullptr);

    int x() const;
    int y() const;
    QSharedPointer<TpPage> page() const { return m_page; }

    QSpinBox* xSpinBox() const { return m_xSpinBox; }
    QSpinBox* ySpinBox() const { return m_ySpinBox; }
    QSpinBox* widthSpinBox() const { return m_widthSpinBox; }
    QSpinBox* heightSpinBox() const { return m_heightSpinBox; }
    NvComboBox* alignmentCombo() const { return m_alignmentCombo; }
    // The buttons by the name of the signal they emit ("alignLeft", "distributeHSpace"...).
    QToolButton* button(const QString& signalName) const;

public slots:
    void setX(int x);
    void setY(int y);
    void setPage(QSharedPointer<TpPage> page);

signals:
    void xChanged(int x);
    void yChanged(int y);
    void pageChanged(QSharedPointer<TpPage> page);
    // The align and distribute signals are also looked up by their text name from the button
    // tables, so renaming one or changing its parameters still compiles but leaves its button
    // without effect unless the table and the call follow.
    void alignLeft(TpPage::AlignType alignmentType);
    void alignHCenter(TpPage::AlignType alignmentType);
    void alignRight(TpPage::AlignType alignmentType);
    void alignTop(TpPage::AlignType alignmentType);
    void alignVCenter(TpPage::AlignType alignmentType);
    void alignBottom(TpPage::AlignType alignmentType);
    void distributeTop();
    void distributeVCenter();
    void distributeBottom();
    void distributeVSpace();
    void distributeLeft();
    void distributeHCenter();
    void distributeRight();
    void distributeHSpace();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onXChanged(int value);
    void onYChanged(int value);
    void onWidthChanged(int value);
    void onHeightChanged(int value);
    void onWidgetSelectionChanged();

private:
    QSpinBox* makeSpinBox();
    TpPage::AlignType alignType() const;
    // The two helpers differ in setter type because TpPage takes positions as double and sizes as
    // int.
    void moveSelection(void (TpPage::*setter)(int, double), int value);
    void resizeSelection(void (TpPage::*setter)(int, int), int value);
    void retranslateUi();

    // Shared ownership keeps the page alive while its widgets are shown here; null until setPage()
    // supplies one.
    QSharedPointer<TpPage> m_page;
    // Set while this panel writes a value into the selected widgets.
    bool m_applying = false;
    QSpinBox* m_xSpinBox = nullptr;
    QSpinBox* m_ySpinBox = nullptr;
    QSpinBox* m_widthSpinBox = nullptr;
    QSpinBox* m_heightSpinBox = nullptr;
    QLabel* m_xLabel = nullptr;
    QLabel* m_yLabel = nullptr;
    QLabel* m_widthLabel = nullptr;
    QLabel* m_heightLabel = nullptr;
    QGroupBox* m_positionGroup = nullptr;
    QGroupBox* m_sizeGroup = nullptr;
    QGroupBox* m_alignmentGroup = nullptr;
    QGroupBox* m_distributeGroup = nullptr;
    NvComboBox* m_alignmentCombo = nullptr;
    // Keyed by signal name; the buttons are children of the panel, so the hash does not own them.
    QHash<QString, QToolButton*> m_buttons;
};
