// benchtracker: the HTTP side of the BitTorrent benchmark, on 127.0.0.1. It makes a single-file
// .torrent of a data file that announces to its own "/announce", writes it next to the data file
// and serves it at "/t/<file name>.torrent". The tracker answers every leecher with the seeder
// alone (the first peer to announce a complete copy): the leechers of earlier runs are gone, and
// a leecher on default settings keeps one peer per address, so a stale 127.0.0.1 entry could
// hide the seeder from it.
//
//   benchtracker <data file>
//
// Prints "port <n>", "torrent <path>", "pieces <count> <piece size>" once ready, then serves
// until it is ended by a signal.

#include "fakebackend.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QUrlQuery>
#include <QtEndian>

#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/error_code.hpp>

#include <atomic>
#include <iterator>
#include <vector>

using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: benchtracker <data file>\n";
        return 2;
    }
    const QFileInfo data(args.at(1));
    if (!data.isFile()) {
        err << "no such file: " << data.filePath() << '\n';
        return 1;
    }

    FakeBackend backend;
    if (!backend.isListening()) {
        err << "cannot listen\n";
        return 1;
    }
    std::atomic<quint16> seeder{0}; // handlers may run off the main thread
    backend.handle("GET", QStringLiteral("/announce"), [&seeder](const FakeRequest &request) {
        const QUrlQuery query = request.queryItems();
        const quint16 port = quint16(query.queryItemValue(QStringLiteral("port")).toUInt());
        quint16 first = 0;
        if (port != 0 && query.queryItemValue(QStringLiteral("left")) == QLatin1String("0"))
            seeder.compare_exchange_strong(first, port);
        const quint16 seed = seeder.load();
        QByteArray peers;
        if (seed != 0 && port != seed) {
            char entry[6] = {127, 0, 0, 1, 0, 0};
            qToBigEndian(seed, entry + 4);
            peers.append(entry, 6);
        }
        return FakeReply::ok("d8:intervali5e12:min intervali1e5:peers" + QByteArray::number(peers.size()) + ':'
                                 + peers + 'e',
                             "text/plain");
    });

    lt::file_storage storage;
    storage.add_file(data.fileName().toStdString(), data.size());
    lt::create_torrent creator(storage, 0, lt::create_torrent::v1_only);
    creator.add_tracker(backend.url(QStringLiteral("/announce")).toString().toStdString());
    lt::error_code ec;
    lt::set_piece_hashes(creator, data.absolutePath().toStdString(), ec);
    if (ec) {
        err << "cannot hash " << data.filePath() << ": " << QString::fromStdString(ec.message()) << '\n';
        return 1;
    }
    std::vector<char> bytes;
    lt::bencode(std::back_inserter(bytes), creator.generate());
    const QByteArray torrent(bytes.data(), int(bytes.size()));
    const QString torrentFile = data.absoluteFilePath() + QStringLiteral(".torrent");
    QFile out(torrentFile);
    if (!out.open(QIODevice::WriteOnly) || out.write(torrent) != torrent.size() || !out.flush()) {
        err << "cannot write " << torrentFile << '\n';
        return 1;
    }
    out.close();
    backend.expect("GET", QStringLiteral("/t/") + data.fileName() + QStringLiteral(".torrent"),
                   FakeReply::ok(torrent, "application/x-bittorrent"));

    QTextStream(stdout) << "port " << backend.port() << "\ntorrent " << torrentFile << "\npieces "
                        << creator.num_pieces() << ' ' << creator.piece_length() << Qt::endl;
    return application.exec();
}
