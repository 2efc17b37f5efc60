#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Receives the addresses of a scheme that the code opens through the desktop's URL handler.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    ~UrlCatcher() override
    {
        for (const QString &scheme : qAsConst(m_schemes))
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void catchScheme(const QString &scheme)
    {
        QDesktopServices::setUrlHandler(scheme, this, "open");
        m_schemes.append(scheme);
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }

private:
    QStringList m_schemes;
};
