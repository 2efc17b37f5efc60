/*
 * Answers announces on a backend's route with a bencoded list of the other peers known for the
 * same info hash. The route's handler updates the peer table and the announce counter, which the
 * query functions read under the same mutex.
 */
#include "faketracker.h"

#include "fakebackend.h"

#include <QMutexLocker>
#include <QUrl>
#include <QtEndian>

namespace ZivivodeTest {

namespace {

// The raw value of a query item (the info hash is binary, percent-encoded).
QByteArray rawItem(const QString &query, const QByteArray &name)
{
    // Split before decoding, so an encoded '&' or '=' inside the binary hash does not break the
    // item.
    const QList<QByteArray> items = query.toLatin1().split('&');
    for (const QByteArray &item : items) {
        const int eq = item.indexOf('=');
        if (eq > 0 && item.left(eq) == name)
            return QByteArray::fromPercentEncoding(item.mid(eq + 1));
    }
    return QByteArray();
}

} // namespace

QSharedPointer<FakeTracker> FakeTracker::install(FakeBackend *backend)
{
    QSharedPointer<FakeTracker> tracker(new FakeTracker);
    // The handler holds a weak reference, so the route does not keep the tracker alive; once the
    // last owner lets go it answers 404.
    QWeakPointer<FakeTracker> weak = tracker;
    backend->handle("GET", QStringLiteral("/announce"), [weak](const FakeRequest &request) {
        const QSharedPointer<FakeTracker> self = weak.toStrongRef();
        if (!self)
            return FakeReply::withStatus(404);
        const QByteArray hash = rawItem(request.query, "info_hash").toHex();
        // A missing or non-numeric port becomes 0: such a peer is not registered but still gets
        // the list.
        const quint16 port = quint16(rawItem(request.query, "port").toUInt());
        const QByteArray event = rawItem(request.query, "event");
        QByteArray peers;
        {
            QMutexLocker locker(&self->m_mutex);
            ++self->m_announces;
            QSet<quint16> &known = self->m_peers[hash];
            if (event == "stopped")
                known.remove(port);
            else if (port != 0)
                known.insert(port);
            for (quint16 other : qAsConst(known)) {
                if (other == port)
                    continue;
                char entry[6] = {127, 0, 0, 1, 0, 0};
                // Port 6881 (0x1AE1) becomes the bytes 1A E1 after the four address bytes.
                qToBigEndian(other, entry + 4);
                peers.append(entry, 6);
            }
        }
        // Two other peers give "5:peers12:" and 12 raw bytes.
        const QByteArray body = "d8:intervali5e12:min intervali1e5:peers" + QByteArray::number(peers.size()) + ':'
            + peers + 'e';
        return FakeReply::ok(body, "text/plain");
    });
    return tracker;
}

int FakeTracker::peerCount(const QByteArray &infoHashHex) const
{
    QMutexLocker locker(&m_mutex);
    return m_peers.value(infoHashHex).size();
}

int FakeTracker::announceCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_announces;
}

} // namespace ZivivodeTest
