/*
 * Formats one peer as a log line and thins out the per-tick peer log: linesFor compares the peers
 * of a tick with what the previous tick left in m_seen and calls logLine for those that are due.
 */
#include "torrent/peerinfo.h"

namespace Vantel {

QString PeerInfo::logLine() const
{
    // The id is cut at its first zero byte, so "-AB12-" followed by zeros prints as "-AB12-";
    // without a zero byte it prints whole.
    const int nul = pid.indexOf('\0');
    const QByteArray id = nul >= 0 ? pid.left(nul) : pid;
    QString connection = QStringLiteral("regular_connection");
    if (connectionType & WebSeed)
        connection = QStringLiteral("web-seed");
    else if (connectionType & HttpSeed)
        connection = QStringLiteral("http_seed");
    QString sources;
    if (source & FromTracker)
        sources += QStringLiteral("tracker;");
    if (source & FromDht)
        sources += QStringLiteral("dht;");
    if (source & FromLsd)
        sources += QStringLiteral("lsd;");
    if (source & FromResumeData)
        sources += QStringLiteral("resume_data;");
    if (source & Incoming)
        sources += QStringLiteral("incoming;");
    // The speeds are divided as integers, so 1023 bytes per second prints as 0, and the seed field
    // prints the masked bit, 1024 or 0.
    return QStringLiteral("Pid: %1; Client: %2; Download speed: %3 kb/s; upload speed: %4 kb/s; Connection: %5; "
                          "Source: %6; Is seed: %7;")
        .arg(QString::fromLatin1(id), client)
        .arg(downSpeed / 1024)
        .arg(upSpeed / 1024)
        .arg(connection, sources)
        .arg(flags & Seed);
}

PeerStatsLog::PeerStatsLog(qint64 intervalMs)
    : m_intervalMs(intervalMs)
{
}

QStringList PeerStatsLog::linesFor(const std::vector<PeerInfo> &peers, qint64 nowMs)
{
    QStringList lines;
    QHash<QString, Seen> seen;
    for (const PeerInfo &peer : peers) {
        const QString key = peer.endpoint + QLatin1Char('|') + QString::fromLatin1(peer.pid.toHex());
        const QString shape = QStringLiteral("%1|%2|%3|%4")
                                  .arg(peer.client)
                                  .arg(peer.connectionType)
                                  .arg(peer.source)
                                  .arg(peer.flags & PeerInfo::Seed);
        Seen entry = m_seen.value(key);
        const bool known = m_seen.contains(key);
        // With an interval of 30000, a peer logged at 1000 stays quiet at 30999 and is due again
        // at 31000.
        if (!known || entry.shape != shape || nowMs - entry.loggedAtMs >= m_intervalMs) {
            lines << peer.logLine();
            entry.shape = shape;
            entry.loggedAtMs = nowMs;
        }
        seen.insert(key, entry);
    }
    // Only this tick's peers are carried over, so a peer that misses a tick counts as new when it
    // returns.
    m_seen = std::move(seen);
    return lines;
}

} // namespace Vantel
