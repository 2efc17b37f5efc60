// pelko-browser-window: shows one web page in a window of its own for the partner SDK.
//
//   pelko-browser-window [--title TEXT] [--geometry X,Y,WIDTH,HEIGHT] [--header "Name: value"]...
//                        [--commands] [URL]
//
// --commands reads JSON commands from standard input (see BrowserWindow). The program ends when
// the window is closed.

#include "browserwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QUrl>

#include <algorithm>
#include <csignal>

int main(int argc, char *argv[])
{
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pelko-browser-window"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption title(QStringLiteral("title"), QStringLiteral("Window title."), QStringLiteral("text"),
                             QStringLiteral("DRAVO"));
    QCommandLineOption geometry(QStringLiteral("geometry"), QStringLiteral("x,y,width,height"),
                                QStringLiteral("geometry"), QStringLiteral("120,120,881,522"));
    QCommandLineOption header(QStringLiteral("header"), QStringLiteral("Extra request header."), QStringLiteral("line"));
    QCommandLineOption commands(QStringLiteral("commands"), QStringLiteral("Read commands from standard input."));
    parser.addOptions({title, geometry, header, commands});
    parser.addPositionalArgument(QStringLiteral("url"), QStringLiteral("Page to open."));
    parser.process(app);

    BrowserWindow window;
    window.setWindowTitle(parser.value(title));
    const QStringList g = parser.value(geometry).split(QLatin1Char(','));
    if (g.size() == 4) {
        window.move(g[0].toInt(), g[1].toInt());
        window.setFixedSize(std::max(100, g[2].toInt()), std::max(100, g[3].toInt()));
    }
    if (parser.isSet(commands))
        window.listenForCommands();
    if (!parser.positionalArguments().isEmpty()) {
        const QUrl url = QUrl::fromUserInput(parser.positionalArguments().constFirst());
        window.navigate(url, parser.values(header).join(QStringLiteral("\r\n")));
    }
    window.show();
    return app.exec();
}
