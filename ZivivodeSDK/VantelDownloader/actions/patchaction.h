#pragma once

#include "actions/action.h"

namespace Vantel {

class BinariesController;

// Applies a binary patch folder to the game folder through the patching library, then runs its
// verification step (an external action). Both folders must be confined paths. What the patch
// changes in the game folder is kept by the Transactor before the first file changes.
class VANTELDOWNLOADER_EXPORT PatchAction : public Action
{
    Q_OBJECT

public:
    PatchAction(Transactor *transactor, const QString &type, const QString &folderToPatch, const QString &patchFolder);

    bool isSync() const override;
    void run() override;
    // Skips what the patch has not begun and waits for what it is doing; it changes nothing more.
    void cancelWork();

private:
    void _onFinished(bool ok);
    void _fail(const QString &event);

    QString m_folderToPatch;
    QString m_patchFolder;
    QString m_refusedReason;
    BinariesController *m_controller;
};

} // namespace Vantel
