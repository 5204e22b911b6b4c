#include "controller/settings/timezonecombo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QTimeZone>

void TimeZoneCombo::fill(QComboBox* combo)
{
    combo->clear();
    const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    for (const QByteArray& id : ids) {
        combo->addItem(QString::fromUtf8(id), id);
        combo->setItemData(combo->count() - 1, QTimeZone(id).comment(), Qt::ToolTipRole);
    }
    QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), combo, [combo](int index) {
        combo->setToolTip(combo->itemData(index, Qt::ToolTipRole).toString());
    });
}

void TimeZoneCombo::select(QComboBox* combo, const QByteArray& id)
{
    int index = id.isEmpty() ? -1 : combo->findData(id);
    if (index < 0 && !id.isEmpty()) {
        combo->addItem(QString::fromUtf8(id), id);
        index = combo->count() - 1;
        combo->setItemData(index, true, UnknownRole);
        const QTimeZone zone(id);
        if (zone.isValid()) {
            // A zone the list leaves out, such as the computer's own "Etc/UTC".
            combo->setItemData(index, zone.comment(), Qt::ToolTipRole);
        } else {
            QFont font = combo->font();
            font.setItalic(true);
            combo->setItemData(index, font, Qt::FontRole);
            combo->setItemData(index,
                               QCoreApplication::translate("TimeZoneCombo", "A time zone this computer does not know"),
                               Qt::ToolTipRole);
        }
    }
    combo->setCurrentIndex(index);
}

void TimeZoneCombo::removeUnknown(QComboBox* combo)
{
    for (int i = combo->count() - 1; i >= 0; --i) {
        if (combo->itemData(i, UnknownRole).toBool())
            combo->removeItem(i);
    }
}

QByteArray TimeZoneCombo::current(const QComboBox* combo)
{
    return combo->currentData().toByteArray();
}
