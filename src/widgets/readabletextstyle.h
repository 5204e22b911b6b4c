#pragma once

#include <QProxyStyle>

// The program's style: Fusion, with the texts of item views kept readable on their row.
// Models colour some texts (an active item's green, a missing label's red, a greyed
// "none"); those colours were chosen for one skin, so each is taken toward black or white
// just far enough to stand 4.5:1 off what the row is drawn on.
class ReadableTextStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ReadableTextStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
