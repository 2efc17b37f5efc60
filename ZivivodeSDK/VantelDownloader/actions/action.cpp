/*
 * Gives the steps of a transaction their common base: building them from XML elements, weighing
 * their progress and chaining their external steps. parse() chooses the subclass by the "type"
 * attribute, then stores the element's "size" as the step's total. Progress leaves as differences
 * against m_done and m_total, and setProgress() updates both before it emits. External steps wait
 * in m_externalActions; the success of one calls runExternalAction(), which hands the next to the
 * Transactor or, with none left, emits the success of the step that carries them.
 */
#include "actions/action.h"

#include "actions/downloadaction.h"
#include "actions/extractaction.h"
#include "actions/extractedsizeaction.h"
#include "actions/installaction.h"
#include "actions/patchaction.h"
#include "actions/torrentdownloadaction.h"
#include "actions/verifyaction.h"
#include "actions/versionaction.h"
#include "actions/waitactionsaction.h"
#include "core/vapplication.h"
#include "transactor/transactor.h"

#include <QDomElement>
#include <QLoggingCategory>

#include <algorithm>

namespace Vantel {

Q_LOGGING_CATEGORY(lcAction, "Action")

namespace {

// The first attribute that is present and not empty.
QString attribute(const QDomElement &element, const char *first, const char *second = nullptr)
{
    const QString value = element.attribute(QLatin1String(first));
    if (!value.isEmpty() || !second)
        return value;
    return element.attribute(QLatin1String(second));
}

} // namespace

// The Transactor is also the QObject parent, so it deletes the step with itself if nothing else
// has done so before.
Action::Action(Transactor *transactor, const QString &type)
    : QObject(transactor)
    , m_transactor(transactor)
    , m_type(type)
{
    // Connected before anyone else can connect, so with direct connections the progress is filled
    // up before other receivers hear of the success.
    connect(this, &Action::success, this, &Action::onSuccess);
}

Action::~Action() = default;

QString Action::type() const { return m_type; }

// The done value is the weighted one, so it can stay below the total while external steps are
// still waiting.
void Action::getProgress(qint64 &done, qint64 &total) const
{
    done = m_done;
    total = m_total;
}

bool Action::hasExternalAction() const { return !m_externalActions.empty(); }

bool Action::isSync() const { return true; }
void Action::pause() {}
void Action::resume() {}

// Without the Transactor runExternalAction() starts nothing more. Overrides have to call this
// version too, or the waiting external steps are not stopped.
void Action::stop()
{
    m_transactor = nullptr;
    for (Action *external : m_externalActions)
        external->stop();
}

// An external step's error is passed on as this step's own error, while its success only moves the
// chain on. Steps run in the order they were added.
void Action::addExternalAction(Action *action)
{
    connect(action, &Action::progressChanged, this, &Action::externalActionProgressChanged);
    connect(action, &Action::success, this, &Action::runExternalAction);
    connect(action, &Action::error, this, &Action::error);
    m_externalActions.push_back(action);
}

void Action::runExternalAction()
{
    if (m_externalActions.empty()) {
        emit success();
        return;
    }
    // Taken off the list before it runs: its success comes back into this method, which must then
    // find the following step or an empty list. The shorter list also raises the weight used by
    // setProgress().
    Action *next = m_externalActions.front();
    m_externalActions.erase(m_externalActions.begin());
    if (m_transactor)
        m_transactor->runAction(next);
}

// Takes absolute values and emits the change since the last report. Part of the last tenth is held
// back while external steps wait: with one waiting the weight is 0.1 / 2 + 0.9 = 0.95, so 1000 of
// 1000 is stored as 950; with none it is 1.0.
void Action::setProgress(qint64 done, qint64 total)
{
    if (m_paused)
        return;
    // Progress never runs backwards: a lower value leaves the stored figures alone and goes out as
    // a zero change.
    if (done < m_done) {
        emit progressChanged(0, 0);
        return;
    }
    const double weight = 0.1 / double(m_externalActions.size() + 1) + 0.9;
    const qint64 weighted = qint64(weight * double(std::min(done, total)));
    const qint64 doneChange = weighted - m_done;
    const qint64 totalChange = total - m_total;
    m_done = weighted;
    m_total = total;
    emit progressChanged(doneChange, totalChange);
}

// Maps the fraction done / total onto the last tenth of this step's own total. With a stored total
// of 1000, a report of 50 of 100 gives 50 + 900 = 950.
void Action::externalActionProgressChanged(qint64 done, qint64 total)
{
    // A report without a total has no fraction and would divide by zero.
    if (total <= 0)
        return;
    const double stored = double(m_total);
    setProgress(qint64(double(done) / double(total) / 10.0 * stored + 0.9 * stored), m_total);
}

void Action::onSuccess()
{
    // An extract step is not filled up here when the Transactor has a total extracted size.
    if (m_type == QLatin1String("extract") && m_transactor && m_transactor->totalExtractedSize() > 0)
        return;
    setProgress(m_total, m_total);
}

// The flag is set before the virtual call, so progress reported from within pause() is already
// dropped.
void Action::onPause()
{
    m_paused = true;
    pause();
}

// The flag is cleared first because resume() may deliver results or start work at once, and its
// progress would otherwise be lost.
void Action::onResume()
{
    m_paused = false;
    resume();
}

bool Action::isKnownType(const QString &type)
{
    static const QStringList known = {
        QStringLiteral("download"), QStringLiteral("torrent_download"), QStringLiteral("wait_actions"),
        QStringLiteral("wait"), QStringLiteral("extracted_size"), QStringLiteral("extract"),
        QStringLiteral("patch"), QStringLiteral("version"), QStringLiteral("install"), QStringLiteral("request")};
    return known.contains(type);
}

bool Action::isSupportedType(const QString &type)
{
    return isKnownType(type);
}

// The presence of "checkSum" decides, not its value: an empty one still checks the single file.
// Without it an empty checksum is handed to the VerifyAction.
Action *Action::createVerifyAction(Transactor *transactor, const QDomElement &patchElement)
{
    if (patchElement.hasAttribute(QStringLiteral("checkSum")))
        return new VerifyAction(transactor, attribute(patchElement, "file"), attribute(patchElement, "patch"),
                                attribute(patchElement, "checkSum"));
    return new VerifyAction(transactor, attribute(patchElement, "binaries"), attribute(patchElement, "patch"),
                            QString());
}

Action *Action::createWaitAction(Transactor *transactor, const std::vector<Action *> &queued)
{
    if (queued.empty()) {
        qCWarning(lcAction) << "try set wait action in emty actions list";
        return nullptr;
    }
    // Only the last queued step matters, so wait steps may repeat as long as another step lies
    // between them.
    if (qobject_cast<WaitActionsAction *>(queued.back())) {
        qCWarning(lcAction) << "trying set several actions in a row";
        return nullptr;
    }
    return new WaitActionsAction(transactor, QStringLiteral("wait_actions"));
}

Action *Action::parse(Transactor *transactor, const QDomElement &element, const std::vector<Action *> &queued)
{
    const QString type = element.attribute(QStringLiteral("type"));
    qCDebug(lcAction) << "parse" << type;
    Action *action = nullptr;
    if (type == QLatin1String("download")) {
        action = new DownloadAction(transactor, type, attribute(element, "link"), attribute(element, "to"),
                                    attribute(element, "alturl", "alt_link"));
    } else if (type == QLatin1String("wait_actions") || type == QLatin1String("wait")) {
        // May be null, in which case the element is skipped like one of an unknown type.
        action = createWaitAction(transactor, queued);
    } else if (type == QLatin1String("extracted_size")) {
        action = new ExtractedSizeAction(transactor, type, attribute(element, "data_size"));
    } else if (type == QLatin1String("extract")) {
        transactor->ExtractionActionCountIncr();
        action = new ExtractAction(transactor, type, attribute(element, "file"), attribute(element, "to"),
                                   attribute(element, "extractor"));
    } else if (type == QLatin1String("torrent_download")) {
        QString cdnLink = VantelSDK::VApplication::instance().settingsManager()->cdnLink();
        // Exactly one slash ends up between the two parts: "base" and "//data" become "base/data".
        if (!cdnLink.endsWith(QLatin1Char('/')))
            cdnLink += QLatin1Char('/');
        QString dataLink = attribute(element, "alt_data_link");
        while (dataLink.startsWith(QLatin1Char('/')))
            dataLink.remove(0, 1);
        action = new TorrentDownloadAction(transactor, type, attribute(element, "file", "torrent_file"),
                                           attribute(element, "to"), attribute(element, "torrent_link"),
                                           cdnLink + dataLink, attribute(element, "alt_to"),
                                           attribute(element, "data_size", "size"),
                                           TorrentDownloadAction::noPayloadTimeout());
    } else if (type == QLatin1String("patch")) {
        action = new PatchAction(transactor, type, attribute(element, "binaries"), attribute(element, "patch"));
        // Added before setProgress() below, so the verification already counts in the weight from
        // the first report.
        action->addExternalAction(createVerifyAction(transactor, element));
    } else if (type == QLatin1String("install")) {
        action = new InstallAction(transactor, type, attribute(element, "file"), attribute(element, "args"));
    } else if (type == QLatin1String("version")) {
        // A missing or unreadable number becomes 0.
        action = new VersionAction(transactor, type, attribute(element, "version").toInt());
    } else if (type == QLatin1String("request")) {
        // Builds no step: the id is only logged and null is returned.
        qCDebug(lcAction).noquote() << "requestId= " + attribute(element, "id");
    }
    // Sets the total and leaves done at 0. A size that is missing or not a number counts as 0.
    if (action)
        action->setProgress(0, element.attribute(QStringLiteral("size"), QStringLiteral("0")).toLongLong());
    return action;
}

} // namespace Vantel
