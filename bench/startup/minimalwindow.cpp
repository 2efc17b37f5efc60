// The references of the start-up benchmark: the smallest Qt Quick program that shows a window,
// made the way the launcher makes its windows (QML engine, Window item); built a second time
// (WITH_BROWSER) with the start-up step that loads the embedded browser's libraries at start,
// QtWebEngine::initialize before the application object.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#ifdef WITH_BROWSER
#include <QtWebEngine/qtwebengineglobal.h>
#endif

int main(int argc, char **argv)
{
#ifdef WITH_BROWSER
    QtWebEngine::initialize();
#endif
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.12\nimport QtQuick.Window 2.12\n"
                    "Window { visible: true; width: 800; height: 600; title: \"reference\"\n"
                    "    Rectangle { anchors.fill: parent; color: \"#202830\"\n"
                    "        Text { anchors.centerIn: parent; color: \"white\"; text: \"Reference window\" } } }\n");
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}
