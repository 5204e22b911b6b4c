/*
 * Merges two XML preset files into one Qt list model and writes the editable part back. The shared
 * instance loads itself on first use, and load() sets each gradient's editable flag according to
 * the file it came from. saveGradients() selects by that flag alone, so the flag decides what
 * reaches the user file. load() also remembers a user file that was read only in part, and the
 * next save moves that file aside before writing.
 */
#include "effects/gradientlistmodel.h"

#include "core/apppaths.h"
#include "core/preferences.h"
#include "core/unreadablefile.h"
#include "effects/gradientsreadersaver.h"

#include <QFileInfo>
#include <QSize>

GradientListModel* GradientListModel::instance = nullptr;
QString GradientListModel::appGradientsPath;
QString GradientListModel::userGradientsPath;

GradientListModel::GradientListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

GradientListModel* GradientListModel::getInstance()
{
    // Only this path loads by itself: a model constructed directly stays empty until load() is
    // called.
    if (!instance) {
        instance = new GradientListModel;
        instance->load();
    }
    return instance;
}

void GradientListModel::load()
{
    appGradientsPath = AppPaths::installationDir() + QStringLiteral("/assets/gradients.xml");
    userGradientsPath = Preferences::getInstance()->getUserFilesPath() + QStringLiteral("gradients.xml");
    beginResetModel();
    m_gradients = GradientsReaderSaver::readGradients(appGradientsPath, AbstractGradient::RGB_GradientType);
    // Without this flag the application's presets would be copied into the user file at the next
    // save.
    for (const auto& gradient : qAsConst(m_gradients))
        gradient->setEditable(false);
    const auto user =
        GradientsReaderSaver::readGradients(userGradientsPath, AbstractGradient::RGB_GradientType, &m_userFileError);
    // The path is kept beside the message because saveGradients() compares it with the public
    // userGradientsPath, which may have changed by then.
    m_unreadUserPath = m_userFileError.isEmpty() ? QString() : userGradientsPath;
    if (!m_userFileError.isEmpty())
        qCWarning(lcGradientPresets) << "not read whole:" << userGradientsPath << m_userFileError;
    for (const auto& gradient : user) {
        gradient->setEditable(true);
        m_gradients.append(gradient);
    }
    endResetModel();
}

int GradientListModel::rowCount(const QModelIndex&) const { return m_gradients.size(); }

QVariant GradientListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_gradients.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_gradients.at(index.row())->getName();
    if (role == Qt::SizeHintRole)
        return QSize(-1, 27);
    return QVariant();
}

void GradientListModel::setGradients(QList<QSharedPointer<AbstractGradient>> gradients)
{
    // The lists are compared by shared pointer, so other objects with equal contents count as a
    // change.
    if (gradients == m_gradients)
        return;
    m_gradients = gradients;
    emit gradientsChanged(m_gradients);
}

void GradientListModel::addGradient(QSharedPointer<AbstractGradient> gradient)
{
    const int row = m_gradients.size();
    // The new row number must be announced before the append: with 5 presets, first and last are
    // both 5.
    beginInsertRows(QModelIndex(), row, row);
    m_gradients.append(gradient);
    endInsertRows();
}

bool GradientListModel::saveGradients(QString* error, QString* keptAside)
{
    if (keptAside)
        keptAside->clear();
    if (!m_unreadUserPath.isEmpty() && m_unreadUserPath == userGradientsPath && QFileInfo::exists(userGradientsPath)) {
        const QString kept = UnreadableFile::keepAside(userGradientsPath);
        if (kept.isEmpty()) {
            if (error)
                *error = tr("The file could not be read whole at start (%1) and could not be kept aside.")
                             .arg(m_userFileError);
            return false;
        }
        // Forgotten after the rename, or the next save would move aside the file written just
        // below.
        m_userFileError.clear();
        m_unreadUserPath.clear();
        if (keptAside)
            *keptAside = kept;
    }
    QList<QSharedPointer<AbstractGradient>> editable;
    for (const auto& gradient : qAsConst(m_gradients)) {
        if (gradient && gradient->isEditable())
            editable.append(gradient);
    }
    return GradientsReaderSaver::saveGradients(editable, userGradientsPath, error);
}

void GradientListModel::updateModel()
{
    // An empty list would make the last row -1, which is no valid index.
    if (m_gradients.isEmpty())
        return;
    emit dataChanged(index(0), index(m_gradients.size() - 1), {});
}
