#include "actions/versionaction.h"

#include "transactor/transactor.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSaveFile>

namespace Vantel {

Q_LOGGING_CATEGORY(lcVersion, "VersionAction")

VersionAction::VersionAction(Transactor *transactor, const QString &type, int buildNumber)
    : Action(transactor, type)
    , m_buildNumber(buildNumber)
{
}

bool VersionAction::isSync() const { return true; }

void VersionAction::run()
{
    Transactor *t = transactor();
    if (!t)
        return;
    if (t->isReversed() && t->getAppliedPatchCount() != t->getPatchCount())
        --m_buildNumber;
    const QString gamePath = t->gamePath();
    const QString fileName = QDir(gamePath).absoluteFilePath(QStringLiteral(".version"));
    QSaveFile file(fileName);
    bool written = !gamePath.isEmpty() && file.open(QIODevice::WriteOnly);
    if (written) {
        file.write(QStringLiteral("&game=%1").arg(m_buildNumber).toUtf8());
        written = file.commit();
    }
    if (!written) {
        qCCritical(lcVersion) << "ERROR can't open file" << fileName << file.errorString();
        emit error(tr("Can't write the version file %1").arg(fileName), QStringLiteral("VersionAction"));
        return;
    }
    emit success();
}

} // namespace Vantel
