#include "startup/homepagedownloaderaction.h"

#include "windows/windowcontroller.h"

#include <QDebug>
#include <QMetaObject>
#include <QVariant>

namespace Vantel {
namespace Zivivode {

HomePageDownloaderAction::HomePageDownloaderAction(QObject *downloader, QObject *hub, QObject *parent)
    : AbstactAction(parent)
    , m_downloader(downloader)
    , m_hub(hub)
{
}

void HomePageDownloaderAction::execute()
{
    if (m_hub && m_hub->property("homePageEnabled").toBool()) {
        const QString link = m_hub->property("homePageResLink").toString();
        // The first window does not show the home page: its download starts once that window has
        // been drawn.
        WindowController::instance()->afterFirstWindow(m_downloader, [downloader = m_downloader, link] {
            const bool started = downloader
                && QMetaObject::invokeMethod(downloader, "setHomePageResLink", Qt::DirectConnection, Q_ARG(QString, link))
                && QMetaObject::invokeMethod(downloader, "updateHomePage", Qt::DirectConnection);
            if (!started)
                qWarning() << "Start-up: no home-page downloader can take the home page";
        }, "the home page's update");
    }
    emit success();
}

} // namespace Zivivode
} // namespace Vantel
