/*
 * Fetches a 7z archive over HTTP, unpacks it on a pool thread and publishes the path of its
 * index.html through properties and change signals. updateHomePage() empties the working folder
 * and streams the reply into a temporary file; a finished download is renamed and announced by
 * homePageResDownloaded, whose slot starts the unpack job, and the job posts its result back to
 * applyUnpack(). Two things tie a result to its update: the generation number, compared on the GUI
 * thread, and the shared stop object, polled by the job. stop() changes both, so it has to come
 * before new work begins.
 */
#include "web/homepagedownloader.h"

#include "app/launcherend.h"
#include "engine/enginelibrary.h"

#include "logging/loggederror.h"
#include "network/httpapirequester.h"
#include "network/vnetworkaccessmanager.h"
#include "os/ownfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

Q_LOGGING_CATEGORY(lcHomePageDownloader, "HomePageDownloader")

namespace {
const QString ArchiveName = QStringLiteral("home_page_temp.7z");
const QString PartSuffix = QStringLiteral("_temp");
} // namespace

// The folder stays empty when the cache location is unknown. Without that test the path would
// become "/WebData" at the root of the drive, and updateHomePage() would delete that tree.
HomePageDownloader::HomePageDownloader(QObject *parent)
    : QObject(parent)
    , m_answerTimeout(VantelSDK::HttpApiRequester::kStartupAnswerTimeoutMs)
    , m_transferTimeout(VantelSDK::HttpApiRequester::kDefaultTransferTimeoutMs)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty())
        m_workingFolder = cache + QStringLiteral("/WebData");
    connect(this, &HomePageDownloader::homePageResDownloaded, this, &HomePageDownloader::_onHomePageDownloaded);
}

// Does not wait for a running pool job: stop() tells it to give up, and the job keeps its own
// share of the stop object and a QPointer that turns null.
HomePageDownloader::~HomePageDownloader()
{
    stop();
}

void HomePageDownloader::setHomePageResLink(const QString &link)
{
    m_link = link;
}

void HomePageDownloader::setAnswerTimeout(int msecs)
{
    m_answerTimeout = msecs;
}

void HomePageDownloader::setTransferTimeout(int msecs)
{
    m_transferTimeout = msecs;
}

void HomePageDownloader::setReady(bool ready)
{
    if (m_ready == ready)
        return;
    m_ready = ready;
    emit readyChanged(ready);
}

// Updating falls before the equality test, so a second failure in a row still ends the update
// although isErrorChanged is not emitted again.
void HomePageDownloader::setIsError(bool isError)
{
    // A failure ends the update.
    if (isError)
        setUpdating(false);
    if (m_isError == isError)
        return;
    m_isError = isError;
    emit isErrorChanged(isError);
}

void HomePageDownloader::setUpdating(bool updating)
{
    if (m_updating == updating)
        return;
    m_updating = updating;
    emit updatingChanged(updating);
}

void HomePageDownloader::setHomePagePath(const QString &path)
{
    if (m_homePagePath == path)
        return;
    m_homePagePath = path;
    emit homePagePathChanged(path);
}

// Disconnecting comes before abort(), because abort() emits finished at once and the handler in
// updateHomePage() would then report a failure for a download that was dropped on purpose. The
// partial file stays on disk until the next update empties the folder.
void HomePageDownloader::dropDownload()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    m_reply = nullptr;
    m_file.close();
}

void HomePageDownloader::stop()
{
    // A result already queued for the GUI thread can no longer be recalled, so it is made
    // outdated: if it carries generation 1 and this makes it 2, applyUnpack() ignores it.
    ++m_generation;
    dropDownload();
    if (m_unpackStop)
        m_unpackStop->stop();
    // Releases only this object's share; the job holds another and can still read the stop flag.
    m_unpackStop.reset();
    setUpdating(false);
}

void HomePageDownloader::updateHomePage()
{
    // The launcher's end stops the update.
    if (!LauncherEnd::instance()->track(this, "the home page's update", [this] { stop(); }))
        return;
    qCInfo(lcHomePageDownloader) << "Start update home page";
    // Closes the file and cancels the earlier work before the folder is removed below. It also
    // drops updating, so a restart during an update shows as false and then true.
    stop();
    setUpdating(true);
    setReady(false);
    if (m_workingFolder.isEmpty()) {
        qCCritical(lcHomePageDownloader) << "Can't update home page: the cache location is unknown";
        setIsError(true);
        return;
    }
    VantelSDK::OwnFolder::removeTree(m_workingFolder);
    VantelSDK::OwnFolder::make(m_workingFolder);

    if (m_link.isEmpty()) {
        qCCritical(lcHomePageDownloader) << "Can't upload home page. home_page_res_link is empty";
        setIsError(true);
        return;
    }
    // The download is written to "home_page_temp.7z_temp" and gets the name "home_page_temp.7z"
    // only when complete, so the unpack job does not meet half an archive under the name it opens.
    m_file.setFileName(m_workingFolder + QLatin1Char('/') + ArchiveName + PartSuffix);
    if (!m_file.open(QIODevice::WriteOnly)) {
        qCCritical(lcHomePageDownloader) << "Can't write" << m_file.fileName() << VantelSDK::loggedError(&m_file);
        setIsError(true);
        return;
    }
    QNetworkRequest request{QUrl(m_link)};
    // Redirects are followed unless they lead from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(m_transferTimeout);
    QNetworkReply *reply = VantelSDK::VNetworkAccessManager::getManager()->get(request);
    m_reply = reply;
    m_answerBegun = false;
    // Zero or a negative value switches this wait off; the transfer time-out set on the request
    // still applies.
    if (m_answerTimeout > 0) {
        // A child of the reply: it ends with it.
        auto *answerWait = new QTimer(reply);
        answerWait->setSingleShot(true);
        connect(answerWait, &QTimer::timeout, this, [this, reply] { onAnswerWaitOver(reply); });
        const auto answerBegun = [this, reply, answerWait] {
            // A reply that has been replaced must not mark the current download as answered.
            if (reply == m_reply)
                m_answerBegun = true;
            answerWait->stop();
        };
        connect(reply, &QNetworkReply::metaDataChanged, this, answerBegun);
        connect(reply, &QNetworkReply::readyRead, this, answerBegun);
        answerWait->start(m_answerTimeout);
    }
    // The file normally stays open from updateHomePage() on. If it has to be reopened, Append
    // keeps the bytes already written, which WriteOnly alone would truncate.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (!m_file.isOpen() && !m_file.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        if (m_file.write(reply->readAll()) < 0) {
            qCCritical(lcHomePageDownloader) << "Can't write" << m_file.fileName() << VantelSDK::loggedError(&m_file);
            // Turns a write failure into a failed reply, so the finished handler below does the
            // clean-up and reporting for both kinds of failure.
            reply->abort();
        }
    });
    // The failure is reported once the reply has finished, when the partial file is gone.
    connect(reply, &QNetworkReply::errorOccurred, this, [](QNetworkReply::NetworkError error) {
        qCCritical(lcHomePageDownloader) << "Error on download step"
                                         << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // The reply is still emitting this signal, so its deletion is left to the event loop.
        reply->deleteLater();
        m_reply = nullptr;
        // Takes what arrived after the last readyRead; a failed reply's remaining data is of no
        // use, since the file is removed.
        if (reply->error() == QNetworkReply::NoError && m_file.isOpen())
            m_file.write(reply->readAll());
        // Read before close(), because a successful close() clears the file's error.
        const bool written = m_file.error() == QFileDevice::NoError;
        m_file.close();
        if (reply->error() != QNetworkReply::NoError || !written) {
            qCCritical(lcHomePageDownloader) << "Failed download homepage from " << m_link;
            setIsError(true);
            m_file.remove();
            return;
        }
        qCInfo(lcHomePageDownloader) << "Home page res downloaded" << m_file.fileName();
        const QString archive = m_workingFolder + QLatin1Char('/') + ArchiveName;
        // QFile::rename() does not overwrite, so a file already under the target name would make
        // it fail.
        QFile::remove(archive);
        if (!m_file.rename(archive)) {
            qCCritical(lcHomePageDownloader) << "Can't rename" << m_file.fileName() << VantelSDK::loggedError(&m_file);
            setIsError(true);
            return;
        }
        // The constructor connected this signal to _onHomePageDownloaded(), which goes on with the
        // unpack.
        emit homePageResDownloaded();
    });
}

// Runs when the answer timer fires. If the GUI thread was blocked for longer than the wait, the
// timer and the reply's headers can be pending together; delivering the posted events first keeps
// an answer that came in time from being counted as late. The conditions are tested again
// afterwards because those events can mark the answer as begun, finish the reply or replace it.
void HomePageDownloader::onAnswerWaitOver(QNetworkReply *reply)
{
    if (reply != m_reply || m_answerBegun)
        return;
    // What the network thread has posted to the reply already (its headers, its end) counts.
    QCoreApplication::sendPostedEvents(reply, QEvent::MetaCall);
    if (reply != m_reply || m_answerBegun || reply->isFinished())
        return;
    qCCritical(lcHomePageDownloader).noquote()
        << QStringLiteral("No answer within %1 ms from").arg(m_answerTimeout) << m_link;
    // Finishes the reply at once, as a failure.
    reply->abort();
}

void HomePageDownloader::_onHomePageDownloaded()
{
    if (!LauncherEnd::instance()->track(this, "the home page's update", [this] { stop(); }))
        return;
    // The job gets copies, since the members belong to the GUI thread and may change while it
    // runs. The QPointer is carried along but tested only back on the GUI thread.
    const quint64 generation = m_generation;
    const QString folder = m_workingFolder;
    QPointer<HomePageDownloader> self(this);
    auto stopped = std::make_shared<ExtractionStop>();
    m_unpackStop = stopped;
    QThreadPool::globalInstance()->start([self, generation, folder, stopped] {
        // Neither the engine library's opening nor the unpack starts once the run is ending or the
        // update was stopped; stop() and the application's end also end an unpack under way.
        if (stopped->isStopped() || LauncherEnd::hasBegun())
            return;
        const QString archive = folder + QLatin1Char('/') + ArchiveName;
        EngineLibrary *engine = EngineLibrary::instance();
        // An engine library that cannot be opened counts as a failed extraction.
        const bool extracted = engine && engine->extractArchive(archive, folder, QString(), stopped.get());
        // Checked again because the unpack can take long: a job stopped meanwhile must not delete
        // the archive of a newer update, which uses the same path.
        if (stopped->isStopped() || LauncherEnd::hasBegun())
            return;
        QFile::remove(archive);
        const QString script = QCoreApplication::applicationDirPath() + QStringLiteral("/qwebchannel.js");
        // QFile::copy() does not overwrite, so a "qwebchannel.js" that came with the archive is
        // kept.
        QFile::copy(script, folder + QStringLiteral("/qwebchannel.js"));
        const QFileInfo index(folder + QStringLiteral("/index.html"));
        const QString indexPath = index.isFile() ? index.absoluteFilePath() : QString();
        // Posted to the application object rather than to the downloader, which may be gone by
        // now; the QPointer is then tested on the thread that deletes the downloader.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, generation, extracted, indexPath] {
            if (self)
                self->applyUnpack(generation, extracted, indexPath);
        }, Qt::QueuedConnection);
    });
}

// The last step of an update, on the GUI thread. A wrong generation means that stop() or a newer
// update has taken over, so the state is left alone.
void HomePageDownloader::applyUnpack(quint64 generation, bool extracted, const QString &indexPath)
{
    if (generation != m_generation)
        return;
    if (!extracted) {
        qCCritical(lcHomePageDownloader) << "The home page archive could not be extracted";
        setIsError(true);
        return;
    }
    if (indexPath.isEmpty()) {
        qCCritical(lcHomePageDownloader) << "index.html not founded. Check dir" << QDir(m_workingFolder).absolutePath();
        setIsError(true);
        return;
    }
    // The path is set before ready, so whoever reacts to readyChanged already reads the new page's
    // path; updating falls last, when the other properties are final.
    setHomePagePath(indexPath);
    setReady(true);
    setIsError(false);
    setUpdating(false);
}
