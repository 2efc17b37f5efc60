#pragma once

#include "startup/abstactaction.h"

#include <QPointer>

namespace Vantel {
namespace Zivivode {

// Starts the home-page download when the hub's property `homePageEnabled` is true: hands the
// hub's `homePageResLink` to the downloader's setHomePageResLink(QString) and calls its
// updateHomePage(), once the first window has been drawn (WindowController::afterFirstWindow).
// Always succeeds at once; the download reports through the downloader's own signals. `downloader` is the HomePageDownloader, `hub` the hub ZivivodeManager.
class ZIVIVODEAPP_EXPORT HomePageDownloaderAction : public AbstactAction
{
    Q_OBJECT

public:
    HomePageDownloaderAction(QObject *downloader, QObject *hub, QObject *parent = nullptr);

public slots:
    void execute() override;

private:
    QPointer<QObject> m_downloader;
    QPointer<QObject> m_hub;
};

} // namespace Zivivode
} // namespace Vantel
