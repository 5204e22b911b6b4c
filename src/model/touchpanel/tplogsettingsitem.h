/*
 * Declares a setting that combines one watched element with the entries for on and off. Shared
 * pointers hold the three parts, so a part handed out by a getter stays alive even if the setting
 * is deleted. The setters replace a pointer and signal it, whereas assignment fills the existing
 * entries with values.
 */
#pragma once

#include "model/projectconfigelement.h"
#include "model/touchpanel/tplogsettingsitemstate.h"

#include <QObject>
#include <QSharedPointer>

// One project element that a log book watches, with its on- and off-entries.
class TpLogSettingsItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<ProjectConfigElement> configElement READ configElement WRITE setConfigElement NOTIFY configElementChanged)
    Q_PROPERTY(QSharedPointer<TpLogSettingsItemState> stateOn READ stateOn WRITE setStateOn NOTIFY stateOnChanged)
    Q_PROPERTY(QSharedPointer<TpLogSettingsItemState> stateOff READ stateOff WRITE setStateOff NOTIFY stateOffChanged)

public:
    explicit TpLogSettingsItem(QObject* parent = nullptr);

    // The element is shared; the entries' values go into this setting's own entries.
    TpLogSettingsItem& operator=(const TpLogSettingsItem& other);
    bool operator==(const TpLogSettingsItem& other) const;
    // Defined as the negation of ==, so a new field needs adding there alone.
    bool operator!=(const TpLogSettingsItem& other) const { return !(*this == other); }
    // The result has entries of its own, so editing their text or colour leaves this setting
    // unchanged; the element remains common to both.
    QSharedPointer<TpLogSettingsItem> copyShared() const;

    QSharedPointer<ProjectConfigElement> configElement() const { return m_configElement; }
    QSharedPointer<TpLogSettingsItemState> stateOn() const { return m_stateOn; }
    QSharedPointer<TpLogSettingsItemState> stateOff() const { return m_stateOff; }

public slots:
    void setConfigElement(const QSharedPointer<ProjectConfigElement>& configElement);
    // The setting then shares the given entry with the caller, and later edits to it show in both
    // places. Pass a copyShared() result to keep them apart.
    void setStateOn(const QSharedPointer<TpLogSettingsItemState>& stateOn);
    void setStateOff(const QSharedPointer<TpLogSettingsItemState>& stateOff);

signals:
    void configElementChanged(QSharedPointer<ProjectConfigElement> configElement);
    void stateOnChanged(QSharedPointer<TpLogSettingsItemState> stateOn);
    void stateOffChanged(QSharedPointer<TpLogSettingsItemState> stateOff);

private:
    // Null until setConfigElement() is called; comparison copes with that, as it compares the
    // pointers without dereferencing them.
    QSharedPointer<ProjectConfigElement> m_configElement;
    QSharedPointer<TpLogSettingsItemState> m_stateOn;
    QSharedPointer<TpLogSettingsItemState> m_stateOff;
};
