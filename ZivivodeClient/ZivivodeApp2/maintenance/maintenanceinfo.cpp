#include "maintenance/maintenanceinfo.h"

MaintenanceInfo::MaintenanceInfo(QObject *parent)
    : QObject(parent)
{
}

MaintenanceInfo::MaintenanceInfo(qlonglong gameId, bool isEnabled, const QString &title, const QString &message,
                                 QObject *parent)
    : QObject(parent)
    , m_gameId(gameId)
    , m_isEnabled(isEnabled)
    , m_title(title)
    , m_message(message)
{
}

void MaintenanceInfo::setGameId(qlonglong gameId)
{
    if (m_gameId == gameId)
        return;
    m_gameId = gameId;
    emit gameId_changed();
}

void MaintenanceInfo::setIsEnabled(bool isEnabled)
{
    if (m_isEnabled == isEnabled)
        return;
    m_isEnabled = isEnabled;
    emit isEnabled_changed();
}

void MaintenanceInfo::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit title_changed();
}

void MaintenanceInfo::setMessage(const QString &message)
{
    if (m_message == message)
        return;
    m_message = message;
    emit message_changed();
}

void MaintenanceInfo::update(const QString &title, const QString &message, bool isEnabled)
{
    m_title = title;
    emit title_changed();
    m_message = message;
    emit message_changed();
    m_isEnabled = isEnabled;
    emit isEnabled_changed();
}

QVariantMap MaintenanceInfo::toVariantMap() const
{
    return QVariantMap{
        {QStringLiteral("id"), m_gameId},
        {QStringLiteral("isEnabled"), m_isEnabled},
        {QStringLiteral("title"), m_title},
        {QStringLiteral("message"), m_message},
    };
}
