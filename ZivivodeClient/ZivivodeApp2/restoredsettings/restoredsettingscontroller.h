#pragma once

#include "zivivodeapp_export.h"

#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class RestoredSettingsReceiver;

// Resets the user settings that the launcher API names to the project's defaults (the template
// release's "default_result"), once per call of loadRestoredSettings. Once the launcher's end has
// begun (LauncherEnd) nothing is asked, nothing is reset and no outcome is reported.
class ZIVIVODEAPP_EXPORT RestoredSettingsController : public QObject
{
    Q_OBJECT

public:
    explicit RestoredSettingsController(QObject *parent = nullptr);
    ~RestoredSettingsController() override;

    virtual void loadRestoredSettings(QJsonObject defaults);

signals:
    void loadRestoredSettingsFinished();
    void loadRestoredSettingsFailed(QString message);

private:
    QSharedPointer<RestoredSettingsReceiver> m_receiver;
};
