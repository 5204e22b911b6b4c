#pragma once

#include <QCursor>
#include <QTableView>

class EventActionHeaderView;

// The action table's view: sizes its columns to their contents on its first show and
// follows the header's dragged section widths.
class EventActionTableView : public QTableView
{
    Q_OBJECT

public:
    explicit EventActionTableView(QWidget* parent = nullptr);

    EventActionHeaderView* actionHeader() const { return m_header; }

protected:
    void showEvent(QShowEvent* event) override;
    // The table's own copy, cut, paste and delete keys pass to it.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void headerSectionResized();
    void updateCursor(QCursor cursor);

private:
    EventActionHeaderView* m_header = nullptr;
    bool m_shown = false;
};
