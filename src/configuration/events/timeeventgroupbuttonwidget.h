#pragma once

#include <QWidget>

class QLayout;

// A titled column around one group of buttons of the time-event editor: the title on
// top, a small gap, the buttons, and a stretch below so groups align at their tops.
class TimeEventGroupButtonWidget : public QWidget
{
    Q_OBJECT
public:
    TimeEventGroupButtonWidget(QLayout* layout, const QString& title, QWidget* parent = nullptr);
};
