// On a private X server: the capture of the game's window, and the browser window program
// driven through CXWebBrowser with pages of the fake shop.

#include "browser/cxwebbrowser.h"
#include "common/fileutil.h"
#include "fakebackend.h"
#include "fakeplatformclientprocess.h"
#include "launch.h"
#include "platform/registrystore.h"
#include "screenshot/screenshotnotice.h"
#include "testutils.h"
#include "xvfbserver.h"

#include <QtTest>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <thread>

using namespace PelkoZivivodeSDK;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

// Runs `work` on a thread while this thread serves the fake servers.
void runServing(const std::function<void()> &work, int timeoutMs = 120000)
{
    // The work makes SDK calls that block until a server answers, and the fake servers answer from
    // this thread's event loop. Hence the worker, with the flag set as its last act and polled
    // here while events are handled.
    std::atomic<bool> done {false};
    std::thread worker([&] {
        work();
        done = true;
    });
    (void)QTest::qWaitFor([&] { return done.load(); }, timeoutMs);
    // The join also follows a wait that ran out, because the worker uses `work` and `done` by
    // reference and both must outlive it. No events are handled while it blocks.
    worker.join();
}

// The returned string owns its characters. A caller that passes c_str() on must keep the string
// until the call returns, as a temporary inside one full expression does.
std::u16string u16(const char *text)
{
    return QString::fromUtf8(text).toStdU16String();
}

// No length is passed, so reading stops at the first zero and the buffer must hold one. The
// buffers in this file start zeroed or end in a zero.
QString fromBuffer(const char16_t *buffer)
{
    return QString::fromUtf16(buffer);
}

// Children of this process (the browser window program the SDK started).
QList<pid_t> childProcesses()
{
    // Linux lists children under the thread that started them, so the lists of all the threads are
    // joined; the SDK may start the program from a thread other than the test's.
    QList<pid_t> list;
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        const QByteArray text = ZivivodeTest::readFile("/proc/self/task/" + task + "/children");
        // The pids are separated by spaces, for example "123 456 ". The empty piece after the last
        // space converts to 0 and is dropped by the test for a positive number.
        for (const QByteArray &pid : text.split(' '))
            if (pid.trimmed().toInt() > 0)
                list.append(pid_t(pid.trimmed().toInt()));
    }
    return list;
}

// A top-level window of this X server, as an outside program sees it.
struct ServerWindow
{
    // Stays false when the display can't be opened, when no viewable window has the title, and
    // when its geometry can't be read.
    bool found = false;
    // Relative to the root window and without the border, so it compares directly with screen
    // coordinates.
    QRect geometry;
    bool overrideRedirect = false;
    bool focused = false;
};

// The mapped child of the root window titled `title` (WM_NAME).
ServerWindow serverWindow(const QByteArray &title)
{
    // Each call opens a connection of its own, apart from Qt's, and asks the server afresh. That
    // makes the function fit for polling until a window appears or goes.
    ServerWindow result;
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a connection object even on failure, so the error is asked for
    // separately and the object still has to be released.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return result;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    xcb_get_input_focus_reply_t *focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t *children = tree ? xcb_query_tree_children(tree) : nullptr;
    for (int i = 0; tree && i < xcb_query_tree_children_length(tree) && !result.found; ++i) {
        const xcb_window_t w = children[i];
        // The length of 256 counts 32-bit units, so up to 1024 bytes of the title are fetched. A
        // property of another type than STRING yields no bytes and so can't match.
        xcb_get_property_reply_t *name = xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 256), nullptr);
        const QByteArray text = name ? QByteArray(static_cast<const char *>(xcb_get_property_value(name)),
                                                  xcb_get_property_value_length(name))
                                     : QByteArray();
        // The QByteArray above has copied the bytes, so the reply can go before the comparison.
        free(name);
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
        // Viewable means mapped, with its ancestors mapped too. A window that exists but is hidden
        // counts as not found, which the wait for the notice to vanish relies on.
        const bool mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        if (text == title && mapped) {
            xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
            result.found = g != nullptr;
            if (g)
                result.geometry = QRect(g->x, g->y, g->width, g->height);
            free(g);
            result.overrideRedirect = attributes->override_redirect;
            // Only focus on this very window counts; focus on a window inside it leaves this
            // false.
            result.focused = focus && focus->focus == w;
        }
        free(attributes);
    }
    free(focus);
    free(tree);
    xcb_disconnect(c);
    return result;
}

// Shows `window` filled with `colour` at `geometry` and waits until it is on the screen.
bool showGameWindow(QWidget &window, const QColor &colour, const QRect &geometry)
{
    // One flat, known background colour lets the tests compare single pixels of a capture exactly.
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, colour);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setGeometry(geometry);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    // An exposed window may paint but need not have done so yet. The pause lets the colour reach
    // the server before anybody captures it.
    QTest::qWait(200);
    return true;
}

// The conversion drops the alpha byte, so a comparison with an opaque QColor depends on red, green
// and blue alone.
QColor pixel(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// A click copies the field's current value into the page as text. The body then proves both that
// the value was set and that the click ran the page's script.
const char kForm[] = "<html><body><input id='name' value='start'>"
                     "<button id='go' onclick=\"document.getElementById('out').textContent = 'clicked ' + "
                     "document.getElementById('name').value\">Go</button><p id='out'></p></body></html>";

} // namespace

// The cases share the registry file, the working directory and the X server. init() clears the
// first two before each case, and every case makes its own Launch or browser, so their order
// doesn't matter.
class TestPartnerWindows : public QObject
{
    Q_OBJECT

private slots:
    // No platform client is installed unless a case says so, and no screenshot taken yet: what an
    // earlier case wrote into the registry or took goes.
    void init()
    {
        // Removing a folder that doesn't exist also succeeds, so this holds before the first case.
        // The path is relative to the working directory, where the capture case looks for its
        // file.
        QVERIFY(QDir(QStringLiteral("screenshot")).removeRecursively());
        const RegistryStore::Location key = RegistryStore().locate("HKLM\\SOFTWARE\\Wow6432Node\\PelkoGame\\PelkoSkyhall");
        QVERIFY(key.valid);
        // A key that was not written yet has no file, which is fine; a file that exists must
        // really go, or the next launch would still find InstallDir.
        QVERIFY(!QFile::exists(QString::fromStdString(key.file)) || QFile::remove(QString::fromStdString(key.file)));
    }

    void screenshotOfTheGameWindow()
    {
        // Braces, because with round brackets this line would declare a function instead of an
        // object.
        Launch launch{SdkSettings(), RegistryStore()};
        QCOMPARE(launch.TakeScreenshot(), -1); // nothing launched: no game window known

        QWidget window;
        // Width and height differ, so swapped header fields or a wrong row length would show in
        // the checks below.
        QVERIFY(showGameWindow(window, QColor(200, 30, 10), QRect(30, 40, 201, 151)));

        // Code 2 reports that no platform is installed, yet the launch counts. That is enough for
        // the capture to find the game's window, so no fake client is needed here.
        QCOMPARE(launch.LaunchOfficialA("Game", 1, nullptr), 2); // no platform, but launched
        QCOMPARE(launch.TakeScreenshot(), 0);
        const QStringList files = QDir(QStringLiteral("screenshot")).entryList({QStringLiteral("*.jpg")});
        QCOMPARE(files.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{17}\\.jpg$")).match(files.at(0)).hasMatch());
        // The name ends in .jpg, but the content is checked as a Windows bitmap, read here by its
        // header offsets.
        const QByteArray bmp = ZivivodeTest::readFile(QStringLiteral("screenshot/") + files.at(0));
        auto at32 = [&](int offset) { return qFromLittleEndian<qint32>(bmp.constData() + offset); };
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        QCOMPARE(at32(18), 201);
        QCOMPARE(at32(22), 151);
        QCOMPARE(qFromLittleEndian<quint16>(bmp.constData() + 28), quint16(32));
        // The header's file size must match the real one: 54 header bytes + 201 * 151 * 4 pixel
        // bytes = 121458.
        QCOMPARE(at32(2), bmp.size());
        const int row = 151 - 1 - 75; // rows are stored bottom up
        const int pixel = 54 + row * 201 * 4 + 100 * 4;
        QCOMPARE(quint8(bmp[pixel + 2]), quint8(200)); // red
        QCOMPARE(quint8(bmp[pixel + 1]), quint8(30));  // green
        QCOMPARE(quint8(bmp[pixel]), quint8(10));      // blue

        // Without an X11 display nothing is captured.
        const QByteArray display = qgetenv("DISPLAY");
        // Qt's connection is already open and stays so; only a connection opened from now on lacks
        // its display name.
        qunsetenv("DISPLAY");
        QCOMPARE(launch.TakeScreenshot(), -1);
        // Put back for the cases that follow: serverWindow() passes no display name and so depends
        // on this variable.
        qputenv("DISPLAY", display);
    }

    // After a saved screenshot: the notice over the top of the game's window, silver on black,
    // for about 2 s, never focused.
    void screenshotNotice()
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("The game"));
        QVERIFY(showGameWindow(window, QColor(20, 90, 200), QRect(60, 80, 900, 300)));

        Launch launch{SdkSettings(), RegistryStore()};
        QCOMPARE(launch.LaunchOfficialA("Game", 1, nullptr), 2);
        QCOMPARE(launch.TakeScreenshot(), 0);
        ServerWindow notice;
        // Each poll overwrites `notice`, so after success it holds the state from the poll that
        // found the window, and the checks below judge that one moment.
        QVERIFY(QTest::qWaitFor([&] { return (notice = serverWindow(ScreenshotNotice::kTitle)).found; }, ZivivodeTest::EventTimeout));
        QCOMPARE(notice.geometry, QRect(60, 80, 900, ScreenshotNotice::kHeight));
        // Override-redirect keeps the window manager from placing, framing or activating the
        // notice, so the game can keep the keyboard.
        QVERIFY(notice.overrideRedirect);
        QVERIFY(!notice.focused);

        // Drawn: silver text on black, from 20 pixels in.
        QImage picture;
        // Every call also replaces `picture`, so the checks after a wait look at the grab of its
        // last poll. Only exact silver counts; the blended edges of letters don't.
        auto silverPixels = [&] {
            picture = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(notice.geometry);
            int count = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    count += pixel(picture, x, y) == QColor(192, 192, 192);
            return count;
        };
        // The window can be mapped before its text is painted, so the drawing needs a wait of its
        // own after the one for the window.
        QVERIFY(QTest::qWaitFor([&] { return silverPixels() > 200; }, ZivivodeTest::EventTimeout));
        QVERIFY(QDir().mkpath(QStringLiteral(SCREENSHOT_DIR)));
        // Saved ahead of the pixel checks, so that the picture is there to look at when one of
        // them fails.
        QVERIFY(picture.save(QStringLiteral(SCREENSHOT_DIR "/screenshot-notice.png")));
        QCOMPARE(pixel(picture, 5, 5), QColor(Qt::black));
        QCOMPARE(pixel(picture, 890, 45), QColor(Qt::black));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < 20; ++x)
                QCOMPARE(pixel(picture, x, y), QColor(Qt::black));
        // This grabs the screen once more, so the text must still be showing after the checks
        // above.
        QVERIFY(silverPixels() > 200);

        // Gone after its 2 s; the game's window shows again where it was.
        QVERIFY(QTest::qWaitFor([&] { return !serverWindow(ScreenshotNotice::kTitle).found; }, ZivivodeTest::EventTimeout));
        // Asked again after the wait, so that a notice which comes straight back is noticed.
        QVERIFY(!serverWindow(ScreenshotNotice::kTitle).found);
    }

    // Launch codes 101 and 102 bring the client's window to the front through the window
    // manager's request; a window of the same title in another process is left alone.
    void clientComesToTheFront_data()
    {
        // `windows` lists the titles the fake client shows, separated by commas, and `activated`
        // is the one entry its activation list must hold: a title, a space and a number.
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("attach");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("activated");

        // With only the launcher's window there is nothing to attach to, and that window is
        // raised. With both windows and a refused attach, it is the platform's window that is
        // raised.
        QTest::newRow("launcher window") << "DravoZivivode" << "0" << 101 << "DravoZivivode 2";
        QTest::newRow("attach refused") << "Dravo,DravoZivivode" << "1" << 102 << "Dravo 2";
    }

    void clientComesToTheFront()
    {
        QFETCH(QString, windows);
        QFETCH(QString, attach);
        QFETCH(int, code);
        QFETCH(QString, activated);

        QWidget decoy;
        // The decoy takes its title from the expected entry: "Dravo 2" gives "Dravo". It belongs
        // to the test process, so title alone would not tell it from the client's window.
        decoy.setWindowTitle(activated.section(QLatin1Char(' '), 0, 0));
        decoy.setGeometry(700, 500, 200, 100);
        decoy.show();
        QVERIFY(QTest::qWaitForWindowExposed(&decoy));

        // init() removed the key, and without InstallDir the launch would answer 2. The path is
        // not started, as the client's window is already there.
        RegistryStore().write("HKLM\\SOFTWARE\\Wow6432Node\\PelkoGame\\PelkoSkyhall", {{"InstallDir", "/x"}});
        ZivivodeTest::FakePlatformClientProcess platform({QStringLiteral("--x11-windows"), QStringLiteral("--windows"),
                                                          windows, QStringLiteral("--attach"), attach});
        QVERIFY(platform.start());
        Launch launch{SdkSettings(), RegistryStore()};
        QCOMPARE(launch.LaunchOfficialA("Game", 7, nullptr), code);
        // The request travels through the X server to another process, so it may arrive after the
        // launch call has returned. The list must hold this one entry and no other.
        QTRY_COMPARE_WITH_TIMEOUT(platform.activations(), QStringList{activated}, ZivivodeTest::EventTimeout);
        launch.Release();
    }

    // Drives one browser through a whole session on the worker, each step building on the page the
    // last one left, while this thread serves the two pages.
    void browserWindowCommands()
    {
        FakeBackend site;
        site.expect("GET", "/form.html", FakeReply::ok(kForm, "text/html"));
        site.expect("GET", "/second.html", FakeReply::ok("<html><body><p>second</p></body></html>", "text/html"));
        const std::string program = BROWSER_WINDOW_PROGRAM;
        const std::u16string form = site.url("/form.html").toString().toStdU16String();
        const std::u16string second = site.url("/second.html").toString().toStdU16String();

        QStringList failures;
        // QtTest's macros would only leave the lambda and belong on the test's thread. The worker
        // collects the names of failed steps instead, and they are read after runServing() has
        // joined it.
        auto check = [&](bool ok, const char *what) {
            if (!ok)
                failures << QString::fromLatin1(what);
        };
        runServing([&] {
            CXWebBrowser browser(program);
            check(browser.Attach("DRAVO", 10, 10, 640, 400), "attach");
            check(browser.Navigate(nullptr, nullptr) == 0, "null address");
            // The second argument is extra header text for the request; the shop's record of it is
            // checked at the end.
            check(browser.Navigate(form.c_str(), u"Content-Type: application/x-www-form-urlencoded\r\n") == 1, "navigate");
            char16_t value[64] = {};
            // Goes in as the buffer's capacity in characters, and can come back as the size
            // needed, as a later step shows.
            int32_t size = 64;
            check(browser.GetElementValue(u"name", value, &size) == 1 && fromBuffer(value) == "start", "get value");
            // Quote, ampersand, angle brackets and a non-ASCII letter: the text must arrive as
            // plain data, neither ending a string nor turning into markup.
            check(browser.SetElementValue(u"name", u16("Anna \"&<ü>").c_str()) == 1, "set value");
            check(browser.ClickElement(u"go") == 1, "click");
            check(browser.ClickElement(u"missing") == 0, "click a missing element");
            // Filled beforehand, so that an untouched buffer can be told from an emptied one. A
            // body that doesn't fit still answers 1 and leaves the buffer as it was.
            char16_t tiny[4] = {u'x', u'x', u'x', 0};
            size = 4;
            check(browser.GetBodyHtml(tiny, &size) == 1 && fromBuffer(tiny) == "xxx", "body into a small buffer");
            std::vector<char16_t> body(8192);
            size = int32_t(body.size());
            // In serialized HTML the ampersand and the angle brackets of a text appear as
            // entities, while the quote stays as it is.
            check(browser.GetBodyHtml(body.data(), &size) == 1
                      && fromBuffer(body.data()).contains(QStringLiteral("clicked Anna \"&amp;&lt;ü&gt;")),
                  "body after the click");
            size = 3;
            // Unlike the body, a value that doesn't fit answers 0 and tells the size needed: 10
            // characters plus the closing zero = 11.
            check(browser.GetElementValue(u"name", value, &size) == 0 && size == 11, "value size asked");

            check(browser.Navigate(second.c_str(), u"") == 1, "second page");
            size = int32_t(body.size());
            check(browser.GetBodyHtml(body.data(), &size) == 1 && fromBuffer(body.data()).contains("second"),
                  "second body");
            // Command 0 steps back in the history: the next body must hold the form's button
            // again.
            browser.NavigateCommand(0);
            size = int32_t(body.size());
            check(browser.GetBodyHtml(body.data(), &size) == 1 && fromBuffer(body.data()).contains("id=\"go\""),
                  "back to the form");
            check(browser.WriteHtml(u"<p id='w'>written</p>") == 1, "write html");
            size = int32_t(body.size());
            check(browser.GetBodyHtml(body.data(), &size) == 1 && fromBuffer(body.data()).contains("written"),
                  "written body");
            browser.close();
        });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(", ")));
        // Going back may fetch the form a second time, so its count is left open, while the second
        // page must have been asked for exactly once.
        const auto requests = site.requests("GET", "/form.html");
        QVERIFY(!requests.isEmpty());
        QCOMPARE(requests.at(0).header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(site.requests("GET", "/second.html").size(), 1);
    }

    // The whole way to a payment: launch, login, then the page in the browser program, whose
    // request shows what the SDK took over from the login.
    void paymentPageInTheWindow()
    {
        FakeBackend shop;
        shop.expect("GET", "/dravo/sdk.html", FakeReply::ok("<html><body>pay</body></html>", "text/html"));
        RegistryStore().write("HKLM\\SOFTWARE\\Wow6432Node\\PelkoGame\\PelkoSkyhall", {{"InstallDir", "/x"}});
        ZivivodeTest::FakePlatformClientProcess platform({"--login", "Ann,u1,3,T"});
        QVERIFY(platform.start());
        SdkSettings settings;
        // Only the path is cut off, so scheme, host and port remain for the SDK to add its own
        // page path to. The settings must be complete before Launch takes them.
        settings.shopOrigin = shop.url().toString(QUrl::RemovePath).toStdString();
        settings.browserProgram = BROWSER_WINDOW_PROGRAM;
        Launch launch(settings, RegistryStore());
        QCOMPARE(launch.LaunchOfficialA("Game", 7, nullptr), 0);
        int32_t error = -1;
        // Must come before the payment: the user id "u1" in the page's address is known only from
        // this reply.
        launch.GetLoginInfo(&error);
        QCOMPARE(error, 0);
        // Returns before the page is loaded. The shop is served by this thread, so the request can
        // be answered only once the wait below runs the event loop.
        QCOMPARE(launch.OpenPaymentPage("g 1", 5, "r", "s"), 0);
        QVERIFY(shop.waitForRequests("GET", "/dravo/sdk.html", 1, 60000));
        const ZivivodeTest::FakeRequest request = shop.requests("GET", "/dravo/sdk.html").at(0);
        // The space in "g 1" checks the escaping. Full decoding turns %20 back into a space but
        // keeps a plus sign, so the SDK has to send the former.
        QCOMPARE(request.queryItems().queryItemValue("goodsId", QUrl::FullyDecoded), QStringLiteral("g 1"));
        QCOMPARE(request.queryItems().queryItemValue("userId"), QStringLiteral("u1"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        // The user closes the window: the page's thread ends with the program.
        for (pid_t pid : childProcesses()) {
            if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().endsWith("pelko-browser-window"))
                ::kill(pid, SIGTERM);
        }
        // Comes after the program was told to end, so the page's thread is not left waiting for a
        // user.
        launch.Release();
    }
};

// Not QTEST_MAIN, because the private X server has to run before a GUI application can connect to
// it.
int main(int argc, char **argv)
{
    return execTestOnXvfb<TestPartnerWindows>(argc, argv);
}

#include "tst_partnerwindows.moc"
