#pragma once

#include "zivivodeapp_export.h"

#include <QObject>
#include <QString>

// What the launcher asks of a user-attributes client: string values kept on the server per user
// and publisher project, read with get() for the keys given with setKey() and written back with
// update(). Each request ends with its signal; code 0 is success, anything else a failure.
class ZIVIVODEAPP_EXPORT IUserAttributes : public QObject
{
    Q_OBJECT

public:
    virtual void setPublisherID(int publisherID) = 0;
    virtual void setUserID(const QString &userID) = 0;
    virtual void setKey(const QString &key) = 0;
    virtual void get() = 0;
    virtual void update() = 0;
    virtual QString value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QString &value) = 0;

signals:
    void getFinished(int code, const QString &message);
    void updateFinished(int code, const QString &message);

protected:
    explicit IUserAttributes(QObject *parent = nullptr);
};
