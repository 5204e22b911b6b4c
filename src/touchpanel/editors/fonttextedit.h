#pragma once

#include <QTextEdit>

// The label text field, as high as a number of text rows.
class FontTextEdit : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(int rows READ rows WRITE setRows NOTIFY rowsChanged)

public:
    explicit FontTextEdit(QWidget* parent = nullptr);

    int rows() const { return m_rows; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setRows(int rows);

signals:
    void rowsChanged(int rows);

private:
    int m_rows = -1;
};
