#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSharedPointer>

namespace ZivivodeTest {

class FakeBackend;

// A BitTorrent tracker as a route of a FakeBackend ("GET /announce"): every announcing peer is
// kept by info hash (address 127.0.0.1 and its "port" value) and gets the others as compact peers.
// "event=stopped" forgets it.
class FakeTracker
{
public:
    // Routes "/announce" of `backend`.
    static QSharedPointer<FakeTracker> install(FakeBackend *backend);

    // How many peers have announced the torrent (hex info hash) and are not stopped.
    int peerCount(const QByteArray &infoHashHex) const;
    int announceCount() const;

private:
    mutable QMutex m_mutex;
    QHash<QByteArray, QSet<quint16>> m_peers;
    int m_announces = 0;
};

} // namespace ZivivodeTest
