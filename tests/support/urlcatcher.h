#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace ZivivodeTest {

// Stands in for the system browser: QDesktopServices::setUrlHandler(scheme, &catcher, "open")
// sends it every address the code under test opens.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace ZivivodeTest
