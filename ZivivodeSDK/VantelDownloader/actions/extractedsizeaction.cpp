/*
 * Hands the declared size to the transactor on construction, so run() has nothing left to do but
 * succeed.
 */
#include "actions/extractedsizeaction.h"

#include "transactor/transactor.h"

#include <QLoggingCategory>

namespace Vantel {

Q_LOGGING_CATEGORY(lcExtractedSize, "ExtractedSizeAction")

ExtractedSizeAction::ExtractedSizeAction(Transactor *transactor, const QString &type, const QString &size)
    : Action(transactor, type)
{
    // toLongLong() yields 0 for text that is no number.
    transactor->setTotalExtractedSize(size.toLongLong());
    qCDebug(lcExtractedSize) << "totalExtractedSize = " << transactor->totalExtractedSize();
}

bool ExtractedSizeAction::isSync() const { return false; }

void ExtractedSizeAction::run()
{
    emit success();
}

} // namespace Vantel
