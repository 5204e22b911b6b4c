#pragma once

#include <QDialog>

class DependencyTreeView;
class QLabel;
class QListView;
class QSplitter;
class QStandardItemModel;

// Shows which of the selected items are used, with what uses them, and which are not.
// The caller fills the two models, then calls updateWidgets().
class DependencyInfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DependencyInfoDialog(QWidget* parent = nullptr);

    QStandardItemModel* usedModel = nullptr;
    QStandardItemModel* unusedModel = nullptr;

    void updateWidgets();
    void resizeColumnToContents(int column);
    int usedItemCount() const;
    int unusedItemCount() const;
    void setText(const QString& text);

    QString text() const;
    QList<int> splitterSizes() const;
    DependencyTreeView* usedView() const { return m_usedView; }

public slots:
    void expandAll();

private:
    DependencyTreeView* m_usedView = nullptr;
    QListView* m_unusedView = nullptr;
    QLabel* m_heading = nullptr;
    QSplitter* m_splitter = nullptr;
};
