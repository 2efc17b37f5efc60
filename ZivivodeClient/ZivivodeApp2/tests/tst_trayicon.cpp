// The tray icon document of the interface library with the launcher's style, on an X server whose
// desktop has a tray (a status-notifier host on a private session bus): the tray shows the style's
// application icon from the start and the document's tooltip. The icon as the tray received it is
// kept in SCREENSHOT_DIR as TrayIcon.png.

#include "style/uistylemanager.h"
#include "windows/windowcontroller.h"

#include "logcapture.h"
#include "trayhost.h"
#include "xvfbserver.h"

#include "library/uiassets.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace {

// A property of the tray's status-notifier item, read as the desktop reads it: over a connection
// of its own (a call on the item's own connection would not go through the bus), waiting with the
// event loop running, since the item answers on this thread.
QVariant itemProperty(const QString &service, const char *name)
{
    static QDBusConnection reader = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("reader"));
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.kde.StatusNotifierItem") << QLatin1String(name);
    QDBusPendingCall pending = reader.asyncCall(call);
    if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, ZivivodeTest::EventTimeout) || pending.isError())
        return QVariant();
    const QDBusMessage reply = pending.reply();
    if (reply.arguments().isEmpty())
        return QVariant();
    return reply.arguments().first().value<QDBusVariant>().variant();
}

// The largest of the pictures a(iiay): width, height and ARGB32 pixels in network byte order.
QImage largestPicture(const QDBusArgument &pictures)
{
    QImage largest;
    pictures.beginArray();
    while (!pictures.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray data;
        pictures.beginStructure();
        pictures >> width >> height >> data;
        pictures.endStructure();
        if (width <= largest.width() || data.size() != width * height * 4)
            continue;
        QImage image(width, height, QImage::Format_ARGB32);
        const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uchar *p = bytes + (y * width + x) * 4;
                image.setPixel(x, y, qRgba(p[1], p[2], p[3], p[0]));
            }
        }
        largest = image;
    }
    pictures.endArray();
    return largest;
}

} // namespace

class TestTrayIcon : public QObject
{
    Q_OBJECT

private:
    TrayHost m_trayHost;
    QQmlEngine *m_engine = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_trayHost.start());
        // The working folder is the program folder: the style and its images.
        const QString bin = qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/bin/");
        for (const char *entry : {"UIStyle.json", "images"})
            QVERIFY2(QFile::link(bin + QLatin1String(entry), QLatin1String(entry)), entry);
        UIStyleManager::instance()->loadStyle(QDir::currentPath() + QStringLiteral("/UIStyle.json"), QJsonObject());
        QVERIFY(!UIStyleManager::instance()->isError());
        InitGui();
        m_engine = new QQmlEngine(this);
        QQmlContext *context = m_engine->rootContext();
        context->setContextProperty(QStringLiteral("UIStyleManager"), UIStyleManager::instance());
        context->setContextProperty(QStringLiteral("WindowController"), WindowController::instance());
        // No game is current yet.
        QQmlComponent hub(m_engine);
        hub.setData("import QtQml 2.2\nQtObject { property var gamesController: null }\n", QUrl());
        context->setContextProperty(QStringLiteral("ZivivodeManager"), hub.create());
    }

    void trayShowsTheApplicationIcon()
    {
        ZivivodeTest::LogCapture log;
        QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/qml/UI/SystemTrayIcon.qml")));
        QScopedPointer<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QObject *tray = root->property("trayIcon").value<QObject *>();
        QVERIFY(tray && tray->property("visible").toBool());

        QStringList items;
        QTRY_VERIFY_WITH_TIMEOUT(!(items = m_trayHost.items()).isEmpty(), ZivivodeTest::EventTimeout);
        const QString service = items.first().section(QLatin1Char('/'), 0, 0);
        QImage icon;
        QTRY_VERIFY_WITH_TIMEOUT(!(icon = largestPicture(itemProperty(service, "IconPixmap").value<QDBusArgument>())).isNull(), ZivivodeTest::EventTimeout);
        // A drawn icon, not an empty square.
        QSet<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x)
                colours.insert(icon.pixel(x, y));
        }
        QVERIFY2(colours.size() > 8, qPrintable(QString::number(colours.size())));

        // The tooltip the document gives.
        const QDBusArgument toolTip = itemProperty(service, "ToolTip").value<QDBusArgument>();
        QString iconName;
        QString title;
        toolTip.beginStructure();
        toolTip >> iconName;
        largestPicture(toolTip);
        toolTip >> title;
        toolTip.endStructure();
        QCOMPARE(title, tray->property("tooltip").toString());
        QCOMPARE(log.linesContaining(QStringLiteral("No Icon set")), QStringList());

        // The picture: the icon as the tray got it, on a dark panel.
        QImage shot(icon.width() + 32, icon.height() + 32, QImage::Format_ARGB32);
        shot.fill(QColor(QStringLiteral("#1f2126")));
        QPainter(&shot).drawImage(16, 16, icon);
        QVERIFY(QDir().mkpath(QStringLiteral(SCREENSHOT_DIR)));
        QVERIFY(shot.save(QStringLiteral(SCREENSHOT_DIR "/TrayIcon.png")));
    }
};

int main(int argc, char **argv)
{
    return execTestOnTrayDesktop<TestTrayIcon>(argc, argv);
}

#include "tst_trayicon.moc"
