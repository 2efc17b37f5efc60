#pragma once

#include <QByteArray>
#include <QMap>
#include <QSharedPointer>
#include <QString>

namespace ZivivodeTest {

class FakeBackend;

// The update service and the content-delivery network of the demo project's game build: build 57
// of project 42, region "eu". Its files are made from a fixed seed; the CDN serves them loose, in a
// 7-Zip archive and as a SHA-512 list, with byte ranges:
//
//   /cdn/builds/42/eu/57/game.7z, /cdn/builds/42/eu/57/files/<path>, /cdn/builds/42/eu/57/sha512.txt
//   (the same under /mirror/ as the alternative address)
//
// /updates answers an empty version with the install document (extracted size, download of the
// archive, wait, extract into the game folder, version 57) and version 57 with "<actions/>".
// Switches change the answer for tests: an "e…" text, an <error> document, an empty body,
// redirects, a delay.
class DemoEngine
{
public:
    static constexpr int ProjectId = 42;
    static constexpr const char *Region = "eu";
    static constexpr int Build = 57;

    enum class Answer { Normal, ErrorText, ErrorDocument, EmptyBody };

    explicit DemoEngine(FakeBackend *backend);

    // Routes /updates, /cdn/ and /mirror/ (replacing earlier routes of the same paths).
    void install();

    void setAnswer(Answer answer);
    // The answer comes after `count` redirects (302, then 301, 307, 308, 303 in turn).
    void setRedirects(int count);
    // Every answer of /updates waits this long.
    void setAnswerDelay(int ms);
    // The CDN sends at about this rate (0: as fast as it can).
    void setCdnRate(qint64 bytesPerSecond);
    // The next archive request stalls after this many bytes of its body.
    void stallNextArchiveAt(qint64 bytes);

    // The build: relative path -> content; the archive; the list "<sha512 hex>  <path>" per line.
    static QMap<QString, QByteArray> files();
    static QByteArray archive();
    static QByteArray sha512List();
    // The sum of the file sizes, the archive's size.
    static qint64 extractedSize();

    // The install document as the service sends it.
    QByteArray installDocument() const;
    QString cdnPath(const QString &name) const;

private:
    struct State;
    FakeBackend *m_backend;
    QSharedPointer<State> m_state;
};

} // namespace ZivivodeTest
