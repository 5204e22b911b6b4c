#pragma once

#include "model/abstractgradient.h"

#include <QAbstractListModel>
#include <QSharedPointer>

// The one list of gradient presets: the application's, then the user's, then those
// added during the run.
class GradientListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QList<QSharedPointer<AbstractGradient>> gradients READ gradients WRITE setGradients NOTIFY
                   gradientsChanged)

public:
    explicit GradientListModel(QObject* parent = nullptr);

    static GradientListModel* getInstance();
    static QString appGradientsPath;
    static QString userGradientsPath;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    QList<QSharedPointer<AbstractGradient>> gradients() const { return m_gradients; }
    QSharedPointer<AbstractGradient> gradientAt(int row) const { return m_gradients.value(row); }

public slots:
    void setGradients(QList<QSharedPointer<AbstractGradient>> gradients);
    void addGradient(QSharedPointer<AbstractGradient> gradient);
    // Writes the editable gradients to the user file; false, with error set, on failure.
    // A user file that was not read whole is first renamed aside (keptAside gets its new
    // name), never written over: it may hold presets this list does not.
    bool saveGradients(QString* error = nullptr, QString* keptAside = nullptr);
    // Why the user file was not read whole at the last load; empty when it was (or when
    // there was none).
    QString userFileError() const { return m_userFileError; }
    void updateModel();
    // Reads the two files again (the application's, then the user's).
    void load();

signals:
    void gradientsChanged(QList<QSharedPointer<AbstractGradient>> gradients);

private:
    static GradientListModel* instance;
    QList<QSharedPointer<AbstractGradient>> m_gradients;
    QString m_userFileError;
    // The user file that was not read whole, until it is kept aside.
    QString m_unreadUserPath;
};
