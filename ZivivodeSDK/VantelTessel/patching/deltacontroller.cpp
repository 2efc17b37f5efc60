#include "patching/deltacontroller.h"

#include "patching/binariescontroller.h"
#include "patching/confinedpath.h"
#include "patching/fileops.h"
#include "patching/patchrulekeys.h"
#include "patching/rsyncfilelayer.h"
#include "patching/rulesexecutorfunctor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QtConcurrent>

#include <atomic>

Q_LOGGING_CATEGORY(lcDeltaController, "DeltaController")

namespace Vantel {

using namespace PatchRuleKeys;

namespace {

QString sha512Hex(const QString &path)
{
    return QString::fromLatin1(
        SignaturesController::calculateCheckSum(path, QCryptographicHash::Sha512).toHex());
}

} // namespace

DeltaController::DeltaController(QObject *parent)
    : QObject(parent)
{
}

DeltaController::~DeltaController() = default;

bool DeltaController::createPatch(const QString &binariesFolderPath,
                                  const QString &signatureFolderPath,
                                  const QString &deltaFolderPath,
                                  const PROGRESS_CALLBACK &progress)
{
    const PROGRESS_CALLBACK report = progress ? progress : [](double) {};
    QDir().mkpath(deltaFolderPath);
    const QString binariesRoot = QDir::cleanPath(QFileInfo(binariesFolderPath).absoluteFilePath());
    const QString signaturesRoot =
        QDir::cleanPath(QFileInfo(signatureFolderPath).absoluteFilePath());
    const QString deltaRoot = QDir::cleanPath(QFileInfo(deltaFolderPath).absoluteFilePath());
    const QStringList files = FileOps::listFiles(binariesRoot);

    const auto fail = [&](const QString &message) {
        qCDebug(lcDeltaController).noquote() << message;
        emit createPatchError(message);
        return false;
    };
    QFile index(signatureFolderPath + QStringLiteral("/signatures.json"));
    if (!index.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Can't open signatures.json from ") + signatureFolderPath);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(index.readAll(), &parseError);
    // An unreadable index would turn every file into a copy: refuse it instead.
    bool indexValid = parseError.error == QJsonParseError::NoError && document.isArray();
    const QJsonArray entries = document.array();
    QHash<QString, int> entryByPath;
    for (int i = 0; indexValid && i < entries.size(); ++i) {
        const QString path = entries.at(i).toObject().value(kRelativePath).toString();
        indexValid = ConfinedPath::isWellFormed(path);
        if (!entryByPath.contains(path))
            entryByPath.insert(path, i);
    }
    if (!indexValid)
        return fail(QStringLiteral("Can't parse signatures.json from ") + signatureFolderPath);

    QVariantList rules;
    QVector<bool> matched(entries.size(), false);
    for (int k = 0; k < files.size(); ++k) {
        report(double(k + 1) / files.size() * 50.0);
        const QString relativePath = files.at(k).mid(binariesRoot.length());
        QVariantMap rule;
        const auto found = entryByPath.constFind(relativePath);
        if (found == entryByPath.constEnd() || matched.at(found.value())) {
            rule.insert(kRule, QStringLiteral("copy"));
            // The copy counts as installed only with this content.
            rule.insert(kSha512, sha512Hex(binariesRoot + relativePath));
        } else {
            matched[found.value()] = true;
            const QString digest = sha512Hex(binariesRoot + relativePath);
            rule.insert(kSha512, digest);
            const QJsonValue known = entries.at(found.value()).toObject().value(kSha512);
            if (known.isString() && known.toString() == digest)
                continue;
            rule.insert(kRule, QStringLiteral("patch"));
            rule.insert(kFileSize, QFileInfo(files.at(k)).size());
        }
        rule.insert(kRelativePath, relativePath);
        rules.append(rule);
    }
    for (int i = 0; i < entries.size(); ++i) {
        if (matched.at(i))
            continue;
        QVariantMap rule;
        rule.insert(kRelativePath, entries.at(i).toObject().value(kRelativePath).toString());
        rule.insert(kRule, QStringLiteral("delete"));
        rules.append(rule);
    }

    std::atomic<int> counter{0};
    const int ruleCount = rules.size();
    const RulesExecutorFunctor executor(
        [&](const QVariant &value) {
            const QVariantMap rule = value.toMap();
            report(50.0 + double(++counter) / ruleCount * 50.0);
            const QString relativePath = rule.value(kRelativePath).toString();
            const QString name = rule.value(kRule).toString();
            const QString newFile = binariesRoot + relativePath;
            if (name == QLatin1String("patch") || name == QLatin1String("copy")) {
                if (!QFileInfo::exists(newFile)) {
                    qCCritical(lcDeltaController) << "File" << relativePath << "is not founded";
                    return false;
                }
            }
            if (name == QLatin1String("patch")) {
                if (sha512Hex(newFile) != rule.value(kSha512).toString()) {
                    qCCritical(lcDeltaController) << "Seems that file" << relativePath
                                                  << "has changed";
                    return false;
                }
                if (!_createPatchFile(newFile, signaturesRoot + relativePath,
                                      deltaRoot + relativePath)) {
                    qCCritical(lcDeltaController).noquote()
                        << "Failed create patch file for " + relativePath;
                    return false;
                }
                return true;
            }
            if (name == QLatin1String("copy"))
                return BinariesController::copyRecursively(newFile, deltaRoot + relativePath);
            return true;
        },
        false);
    const QList<bool> results = QtConcurrent::blockingMapped<QList<bool>>(rules, executor);

    const QString failure = QStringLiteral("Failed create patch rules file in folder ") + deltaRoot;
    if (results.contains(false)) {
        qCCritical(lcDeltaController).noquote() << failure;
        emit createPatchError(failure);
        return false;
    }

    QSaveFile rulesFile(deltaRoot + QStringLiteral("/patchRules.json"));
    bool written = rulesFile.open(QIODevice::WriteOnly);
    if (written) {
        rulesFile.write(
            QJsonDocument(QJsonArray::fromVariantList(rules)).toJson(QJsonDocument::Indented));
        written = rulesFile.commit();
    }
    return written || fail(failure);
}

bool DeltaController::_createPatchFile(const QString &newFilePath, const QString &signaturePath,
                                       const QString &deltaPath)
{
    QDir().mkpath(QFileInfo(deltaPath).absolutePath());
    for (const QString &path : {newFilePath, signaturePath, deltaPath}) {
        if (isLongPath(path))
            qCWarning(lcDeltaController).noquote() << longPathWarning(path);
    }
    return rsyncDeltaFile(signaturePath, newFilePath, deltaPath);
}

} // namespace Vantel
