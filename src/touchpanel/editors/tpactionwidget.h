#pragma once

#include <QList>
#include <QSharedPointer>
#include <QWidget>

class TpAbstractActionWidget;
class TpAction;
class TpConfig;

// Holds one action editor per kind of widget in one cell and shows the current one.
class TpActionWidget : public QWidget
{
    Q_OBJECT

public:
    enum Page { ButtonPage = 0, BistablePage, ControlPage, SliderPage, IndicatorPage, TimerPage, LogBookPage, PageCount };

    TpActionWidget(TpConfig* config, QWidget* parent = nullptr);

    int currentIndex() const { return m_currentIndex; }
    TpAbstractActionWidget* page(int index) const { return m_pages.value(index); }

public slots:
    void setCurrentIndex(int index);
    void updateAction(QSharedPointer<TpAction> action);
    void updateFromAction(QSharedPointer<TpAction> action);

private:
    TpConfig* m_config = nullptr;
    int m_currentIndex = 0;
    QList<TpAbstractActionWidget*> m_pages;
};
