#include "transactor/installsteps.h"

#include "patching/fileops.h"
#include "patching/signaturescontroller.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace Vantel {

Q_LOGGING_CATEGORY(lcInstallSteps, "InstallSteps")

namespace {

const QString kBuilds = QStringLiteral("builds");
const QString kProgram = QStringLiteral("program");
const QString kArguments = QStringLiteral("arguments");
const QString kCompleted = QStringLiteral("completed");

} // namespace

InstallSteps::InstallSteps(const QString &gameFolder)
{
    if (gameFolder.isEmpty())
        return;
    m_fileName = QDir(gameFolder).filePath(QLatin1String(FileName));
    load();
}

void InstallSteps::load()
{
    const QFileInfo info(m_fileName);
    if (!info.exists() && !info.isSymLink())
        return;
    if (info.isSymLink() || !info.isFile() || info.size() > MaxFileSize) {
        qCWarning(lcInstallSteps) << "Not read: no regular file of at most" << MaxFileSize << "bytes:" << m_fileName;
        return;
    }
    QFile file(m_fileName);
    QJsonParseError error;
    const QJsonDocument document =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
    if (!document.isObject()) {
        qCWarning(lcInstallSteps) << "Not read: no install steps document:" << m_fileName;
        return;
    }
    const QJsonObject builds = document.object().value(kBuilds).toObject();
    for (auto it = builds.constBegin(); it != builds.constEnd(); ++it) {
        bool isNumber = false;
        const int build = it.key().toInt(&isNumber);
        if (!isNumber || build < 0)
            continue;
        QList<Entry> &entries = m_builds[build];
        for (const QJsonValue &value : it.value().toArray()) {
            const QJsonObject object = value.toObject();
            const QString program = object.value(kProgram).toString();
            if (program.isEmpty())
                continue;
            entries.append({{program, object.value(kArguments).toString()}, object.value(kCompleted).toString().toLatin1()});
        }
    }
}

void InstallSteps::setSteps(int build, const QList<Step> &steps)
{
    if (build < 0)
        return;
    const QList<Entry> old = m_builds.value(build);
    QList<Entry> entries;
    for (const Step &step : steps) {
        Entry entry{step, QByteArray()};
        for (const Entry &known : old) {
            if (known.step == step)
                entry.completed = known.completed;
        }
        entries.append(entry);
    }
    QList<Entry> &stored = m_builds[build];
    if (stored == entries)
        return;
    stored = entries;
    m_dirty = true;
}

QList<InstallSteps::Step> InstallSteps::notCompleted(int build) const
{
    QList<Step> steps;
    for (const Entry &entry : m_builds.value(build)) {
        if (entry.completed.isEmpty())
            steps.append(entry.step);
    }
    return steps;
}

bool InstallSteps::hasRun(const Step &step, const QByteArray &digest) const
{
    if (digest.isEmpty())
        return false;
    for (const QList<Entry> &entries : m_builds) {
        for (const Entry &entry : entries) {
            if (entry.step == step && entry.completed == digest)
                return true;
        }
    }
    return false;
}

void InstallSteps::setCompleted(int build, const Step &step, const QByteArray &digest)
{
    if (build < 0 || digest.isEmpty())
        return;
    QList<Entry> &entries = m_builds[build];
    for (Entry &entry : entries) {
        if (entry.step == step) {
            if (entry.completed != digest) {
                entry.completed = digest;
                m_dirty = true;
            }
            return;
        }
    }
    entries.append({step, digest});
    m_dirty = true;
}

bool InstallSteps::save()
{
    if (!m_dirty || m_fileName.isEmpty())
        return true;
    QJsonObject builds;
    for (auto it = m_builds.cbegin(); it != m_builds.cend(); ++it) {
        QJsonArray steps;
        for (const Entry &entry : it.value()) {
            steps.append(QJsonObject{{kProgram, entry.step.program},
                                     {kArguments, entry.step.arguments},
                                     {kCompleted, QString::fromLatin1(entry.completed)}});
        }
        builds.insert(QString::number(it.key()), steps);
    }
    const QByteArray data = QJsonDocument(QJsonObject{{kBuilds, builds}}).toJson(QJsonDocument::Compact);
    QString error;
    if (!FileOps::writeFile(m_fileName, data, &error)) {
        qCWarning(lcInstallSteps) << "Can't write" << m_fileName << error;
        return false;
    }
    m_dirty = false;
    return true;
}

QByteArray InstallSteps::digestOf(const QString &path)
{
    return SignaturesController::calculateCheckSum(path, QCryptographicHash::Sha256).toHex();
}

} // namespace Vantel
