#pragma once

#include <QStackedWidget>

// A page stack as large as its current page asks, not as its largest page: a page shown
// elsewhere in the stack does not make a form wider or higher than the one in sight.
class FittedStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit FittedStackedWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The room a page asks for at the least: its own minimum where set, else its hint.
    static QSize leastRoomOf(const QWidget* page);
    // The size a page asks for, never below its own minimum.
    static QSize hintOf(const QWidget* page);
};
