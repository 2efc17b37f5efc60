#pragma once

#include "actions/action.h"

#include <QStringList>

namespace Vantel {

class ArchiveController;

// Unpacks an archive through the archive controller, keeping the engine thread in the
// controller's local event loop meanwhile. Archive and target folder must lie in the game, game
// temp or engine temp folder. stop() cancels a running extraction.
class VANTELDOWNLOADER_EXPORT ExtractAction : public Action
{
    Q_OBJECT

public:
    ExtractAction(Transactor *transactor, const QString &type, const QString &archive, const QString &targetFolder,
                  const QString &stages);

    bool isSync() const override;
    void run() override;
    void pause() override;
    void resume() override;
    void stop() override;

    // The name of the first volume of a split archive: "x.7z" gives "x-1.7z", "x.7z.001" gives
    // "x-1.7z.001"; empty when the name holds no ".7z".
    static QString firstVolumeName(const QString &archive);

private:
    void _onExtractSuccess();
    void _onExtractError(const QStringList &errors);
    void _fail(const QString &message);

    QString m_archive;
    QString m_extracted; // the archive (or first volume) being unpacked
    QString m_targetFolder;
    QString m_stages;
    QString m_refusedReason;
    ArchiveController *m_controller;
    bool m_running = false;
};

} // namespace Vantel
