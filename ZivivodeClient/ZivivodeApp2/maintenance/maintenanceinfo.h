#pragma once

#include "zivivodeapp_export.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

// The maintenance notice of one game: whether the game is under maintenance now and the text to
// show. Writes of an equal value change nothing and emit nothing.
class ZIVIVODEAPP_EXPORT MaintenanceInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qlonglong gameId READ gameId WRITE setGameId NOTIFY gameId_changed)
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setIsEnabled NOTIFY isEnabled_changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY title_changed)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY message_changed)

public:
    explicit MaintenanceInfo(QObject *parent = nullptr);
    MaintenanceInfo(qlonglong gameId, bool isEnabled, const QString &title, const QString &message,
                    QObject *parent = nullptr);

    qlonglong gameId() const { return m_gameId; }
    void setGameId(qlonglong gameId);
    bool isEnabled() const { return m_isEnabled; }
    void setIsEnabled(bool isEnabled);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString message() const { return m_message; }
    void setMessage(const QString &message);

    // Takes a newer notice of the same game: stores all three values and emits title_changed,
    // message_changed and isEnabled_changed, in that order, changed or not.
    void update(const QString &title, const QString &message, bool isEnabled);

    // "id", "isEnabled", "title" and "message", for the home page.
    QVariantMap toVariantMap() const;

signals:
    void gameId_changed();
    void isEnabled_changed();
    void title_changed();
    void message_changed();

private:
    qlonglong m_gameId = -1;
    bool m_isEnabled = false;
    QString m_title;
    QString m_message;
};
