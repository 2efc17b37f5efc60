#include "restoredsettings/restoredsettingscontroller.h"

#include "app/launcherend.h"

#include "core/vapplication.h"
#include "restoredsettings/restoredsettingsreceiver.h"
#include "settings/sdksettings.h"

#include <QLoggingCategory>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcRestoredSettingsController, "RestoredSettingsController")

RestoredSettingsController::RestoredSettingsController(QObject *parent)
    : QObject(parent)
    , m_receiver(new RestoredSettingsReceiver(this))
{
}

RestoredSettingsController::~RestoredSettingsController() = default;

void RestoredSettingsController::loadRestoredSettings(QJsonObject defaults)
{
    // One-shot: whichever outcome arrives removes both connections.
    auto connections = QSharedPointer<QList<QMetaObject::Connection>>::create();
    const auto disconnectAll = [connections]() {
        for (const QMetaObject::Connection &connection : qAsConst(*connections))
            QObject::disconnect(connection);
    };
    // Once the launcher's end has begun, nothing is asked and an answer under way changes nothing.
    if (!LauncherEnd::instance()->track(this, "the restored settings", disconnectAll))
        return;
    connections->append(connect(m_receiver.data(), &RestoredSettingsReceiver::getSettingsListFinished, this,
                                [this, defaults, disconnectAll](const QStringList &list) {
                                    disconnectAll();
                                    qCInfo(lcRestoredSettingsController) << "Restored settings list" << list;
                                    QVariantMap restored;
                                    for (const QString &name : list) {
                                        if (defaults.contains(name))
                                            restored.insert(name, defaults.value(name).toVariant());
                                    }
                                    VantelSDK::VApplication::instance().settingsManager()->resetUserManagedSettings(
                                        restored);
                                    emit loadRestoredSettingsFinished();
                                }));
    connections->append(connect(m_receiver.data(), &RestoredSettingsReceiver::getSettingsListFailed, this,
                                [this, disconnectAll](const QString &message) {
                                    disconnectAll();
                                    emit loadRestoredSettingsFailed(message);
                                }));
    m_receiver->getSettingsList();
}
