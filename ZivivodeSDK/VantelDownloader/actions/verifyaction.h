#pragma once

#include "actions/action.h"

namespace Vantel {

class BinariesController;

// Checks patched files: one file against an expected SHA-512 (the patch folder is then not
// touched), or every file of a patch folder's rules.
class VANTELDOWNLOADER_EXPORT VerifyAction : public Action
{
    Q_OBJECT

public:
    VerifyAction(Transactor *transactor, const QString &target, const QString &patchFolder, const QString &checksum);

    bool isSync() const override;
    void run() override;
    // Skips what the verification has not begun and waits for what it is doing.
    void cancelWork();

private:
    void _fail(const QString &message, const QString &event);
    // Fails the step when a link stood in the place of a folder a file was to be put in; false when
    // none did.
    bool _failForLinks();

    QString m_target;
    QString m_patchFolder;
    QString m_checksum;
    QString m_refusedReason;
    BinariesController *m_controller;
};

} // namespace Vantel
