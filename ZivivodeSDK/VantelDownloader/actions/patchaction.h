#pragma once

#include "actions/action.h"

namespace Vantel {

class BinariesController;

// Applies a binary patch folder to the game folder through the patching library, then runs its
// verification step (an external action). Both folders must be confined paths.
class VANTELDOWNLOADER_EXPORT PatchAction : public Action
{
    Q_OBJECT

public:
    PatchAction(Transactor *transactor, const QString &type, const QString &folderToPatch, const QString &patchFolder);

    bool isSync() const override;
    void run() override;

private:
    void _onFinished(bool ok);
    void _fail(const QString &event);

    QString m_folderToPatch;
    QString m_patchFolder;
    QString m_refusedReason;
    BinariesController *m_controller;
};

} // namespace Vantel
