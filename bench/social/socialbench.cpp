// Friends lists under pushed changes, over a real loopback WebSocket.
//
// For each list size N: N friends are loaded in pages of 500 from a loopback backend (each
// friend reads its presence), the real-time channel connects to a loopback WebSocket server, and
// then `frames` frames are sent one at a time: "relationship_changed" moving a random user among
// friends, requests sent and blocked, with every tenth frame a "self_presence_changed". The time
// from sending a frame to the model signal it causes (rowsInserted of the target list, or the
// signed-in user's status change) is measured. Reported per N: median and 99th percentile of both
// kinds, HTTP requests per change, memory per friend after the load: resident (once the C library
// has handed freed memory back) and heap in use, and the time the load took (all pages, with the
// presence reads).
//
//   socialbench [frames] [sizes...]        (default 100000 frames; sizes 100 1000 10000)
// Results go to standard output, one line per size.

#include "social/rtscontroller.h"
#include "social/usermanager.h"
#include "social/usermodel.h"
#include "social/zivivodeuser.h"

#include "fakebackend.h"
#include "fakerealtimeserver.h"

#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeRealtimeServer;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

namespace {

const int PageSize = 500;
const char *const AccessKey = "bench-key";

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// Heap bytes in use, once what was freed has gone back to the system (so that resident memory
// counts what is kept, not what the load's requests left behind).
qint64 heapBytesInUse()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    return qint64(mallinfo2().uordblks);
}

double percentile(std::vector<qint64> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t index = std::min(values.size() - 1, std::size_t(fraction * double(values.size())));
    return double(values[index]) / 1000.0; // microseconds
}

QJsonObject userObject(int i)
{
    const QString id = QStringLiteral("u%1").arg(i);
    return QJsonObject{{"id", id}, {"nickname", QStringLiteral("Player %1").arg(i)}, {"name", QStringLiteral("Name %1").arg(i)},
                       {"picture", QStringLiteral("https://cdn.example/avatars/%1.png").arg(id)}};
}

// Routes a backend that holds `size` friends, served in pages.
void serve(FakeBackend &backend, int size)
{
    const QString prefix = QStringLiteral("/api/users/by_access_key/%1/").arg(QLatin1String(AccessKey));
    backend.handle("GET", prefix + QStringLiteral("relationships"), [&backend, size](const FakeRequest &request) {
        const QUrlQuery query = request.queryItems();
        QJsonArray relationships;
        QString next;
        if (query.queryItemValue("type") == QLatin1String("friends")) {
            const int from = query.queryItemValue("from").toInt();
            const int to = std::min(size, from + PageSize);
            for (int i = from; i < to; ++i)
                relationships.append(QJsonObject{{"user", userObject(i)}});
            if (to < size) {
                next = backend.url(QStringLiteral("/api/users/by_access_key/%1/relationships?type=friends&from=%2")
                                       .arg(QLatin1String(AccessKey))
                                       .arg(to))
                           .toString();
            }
        }
        return FakeReply::json(QJsonDocument(QJsonObject{{"next_url", next}, {"relationships", relationships}}).toJson(QJsonDocument::Compact));
    });
    backend.expect("GET", prefix + QStringLiteral("social_relationships"), FakeReply::json("[]"));
    backend.expect("GET", QStringLiteral("/presence"), FakeReply::json(R"({"presence":"online"})"));
    backend.expect("POST", QStringLiteral("/presence"), FakeReply::json("{}"));
    backend.expect("GET", QStringLiteral("/api/users/me"), FakeReply::json(R"({"id":"me"})"));
}

bool writeUrlTable(const QString &path, const FakeBackend &backend)
{
    const QString base = backend.url(QString()).toString();
    const QJsonObject table{
        {"init_rts_url", base + "/connect"},
        {"presence_url", base + "/presence"},
        {"me_info_url", base + "/api/users/me"},
        {"change_relationships_url", base + "/api/users/by_access_key/%1/relationships"},
        {"social_relationships_url", base + "/api/users/by_access_key/%1/social_relationships"},
    };
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(table).toJson()) > 0 && file.commit();
}

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct Result
{
    int size = 0;
    double moveMedianUs = 0;
    double moveP99Us = 0;
    double presenceMedianUs = 0;
    double presenceP99Us = 0;
    double requestsPerChange = 0;
    double bytesPerFriend = 0;
    double heapBytesPerFriend = 0;
    double loadMs = 0;
    bool ok = false;
};

Result run(int size, int frames, const QString &folder)
{
    Result result;
    result.size = size;
    FakeBackend backend;
    serve(backend, size);
    const QString table = folder + QStringLiteral("/api_constants_%1.json").arg(size);
    if (!writeUrlTable(table, backend) || !VantelSDK::VApplication::instance().urlsManager()->init(table))
        return result;
    VantelSDK::VApplication::instance().settingsManager()->setAccessKey(QLatin1String(AccessKey));
    QSharedPointer<VantelSDK::HttpApiRequester> requester(new VantelSDK::HttpApiRequester);
    const auto pending = [&requester] { return requester->findChildren<VantelSDK::HttpApiRequest *>().size(); };

    const qint64 heapBefore = heapBytesInUse();
    const qint64 before = residentBytes();
    QElapsedTimer loadClock;
    loadClock.start();
    auto manager = std::make_unique<UserManager>(requester);
    manager->load();
    UserModel *friends = manager->friendsList();
    const bool loaded = waitFor([&] {
        if (!friends->loading() && !friends->nextUrl().isEmpty())
            friends->uploadNext();
        return friends->count() == size && !friends->loading() && pending() == 0;
    }, 600000);
    if (!loaded) {
        std::fprintf(stderr, "socialbench: %d friends did not load\n", size);
        return result;
    }
    result.loadMs = loadClock.nsecsElapsed() / 1e6;
    // The backend runs in this process: its log of the load's requests is not the lists' memory.
    backend.clearRequests();
    const qint64 heapAfter = heapBytesInUse();
    result.bytesPerFriend = double(residentBytes() - before) / size;
    result.heapBytesPerFriend = double(heapAfter - heapBefore) / size;

    ZivivodeUser self(requester);
    FakeRealtimeServer realtime;
    const QByteArray credentials =
        QJsonDocument(QJsonObject{{"session", "B1"}, {"connect_url", realtime.url("/rts").toString()}}).toJson();
    backend.expect("POST", QStringLiteral("/connect"), FakeReply::json(credentials));
    RTSController *channel = RTSController::instance();
    channel->setAccessKey(QLatin1String(AccessKey));
    channel->initConnection();
    if (!waitFor([&] { return channel->rtsConnected() && realtime.clientCount() == 1; }, 30000)) {
        std::fprintf(stderr, "socialbench: the channel did not connect\n");
        return result;
    }

    // Where each user is: 0 friends, 1 requests sent, 2 blocked.
    std::vector<int> place(std::size_t(size), 0);
    UserModel *lists[] = {manager->friendsList(), manager->friendRequestedList(), manager->friendBlockedList()};
    const char *statuses[] = {"friend", "friend_requested", "blocked"};
    QElapsedTimer clock;
    clock.start();
    qint64 signalled = -1;
    for (UserModel *list : lists)
        QObject::connect(list, &QAbstractItemModel::rowsInserted, list, [&] { signalled = clock.nsecsElapsed(); });
    QObject::connect(&self, &User::networkStatusChanged, &self, [&] { signalled = clock.nsecsElapsed(); });

    std::vector<qint64> moves;
    std::vector<qint64> presence;
    moves.reserve(std::size_t(frames));
    const int requestsBefore = backend.requestCount();
    QRandomGenerator random(4711);
    bool away = false;
    for (int frame = 0; frame < frames; ++frame) {
        QJsonObject update;
        const bool presenceFrame = frame % 10 == 9;
        if (presenceFrame) {
            away = !away;
            update = QJsonObject{{"update_type", "self_presence_changed"}, {"presence_new", away ? "away" : "online"}};
        } else {
            const int user = int(random.bounded(quint32(size)));
            const int target = (place[std::size_t(user)] + 1 + int(random.bounded(2u))) % 3;
            place[std::size_t(user)] = target;
            update = QJsonObject{{"update_type", "relationship_changed"},
                                 {"relationship", QJsonObject{{"status_outgoing", statuses[target]},
                                                             {"status_incoming", "none"},
                                                             {"user", userObject(user)}}}};
        }
        const QString text = QString::fromUtf8(QJsonDocument(QJsonObject{{"tag", QString::number(frame)},
                                                                          {"time", "2026-12-14T00:00:00Z"},
                                                                          {"update", update}})
                                                   .toJson(QJsonDocument::Compact));
        signalled = -1;
        const qint64 sent = clock.nsecsElapsed();
        realtime.sendText(text);
        if (!waitFor([&] { return signalled >= 0; }, 30000)) {
            std::fprintf(stderr, "socialbench: frame %d brought no model signal\n", frame);
            return result;
        }
        (presenceFrame ? presence : moves).push_back(signalled - sent);
        // The presence read of a re-added user ends before the next frame.
        waitFor([&] { return pending() == 0; }, 30000);
    }
    result.requestsPerChange = double(backend.requestCount() - requestsBefore) / frames;
    result.moveMedianUs = percentile(moves, 0.5);
    result.moveP99Us = percentile(moves, 0.99);
    result.presenceMedianUs = percentile(presence, 0.5);
    result.presenceP99Us = percentile(presence, 0.99);
    channel->closeConnection();
    channel->clearSubscriptions();
    result.ok = true;
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QFile::encodeName(home.path()));
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("socialbench"));
    const QStringList arguments = application.arguments();
    const int frames = arguments.size() > 1 ? arguments.at(1).toInt() : 100000;
    QList<int> sizes;
    for (int i = 2; i < arguments.size(); ++i)
        sizes << arguments.at(i).toInt();
    if (sizes.isEmpty())
        sizes = {100, 1000, 10000};
    VantelSDK::VApplication::instance().init(&application);

    std::printf("size frames move_median_us move_p99_us presence_median_us presence_p99_us requests_per_change "
                "bytes_per_friend heap_bytes_per_friend load_ms\n");
    for (const int size : sizes) {
        const Result result = run(size, frames, home.path());
        if (!result.ok)
            return 1;
        std::printf("%d %d %.1f %.1f %.1f %.1f %.3f %.0f %.0f %.1f\n", result.size, frames, result.moveMedianUs,
                    result.moveP99Us, result.presenceMedianUs, result.presenceP99Us, result.requestsPerChange,
                    result.bytesPerFriend, result.heapBytesPerFriend, result.loadMs);
        std::fflush(stdout);
    }
    return 0;
}
