/*
 * Tells the Transactor to wait before reporting success; run() itself blocks nothing, and without
 * a Transactor it still succeeds.
 */
#include "actions/waitactionsaction.h"

#include "transactor/transactor.h"

namespace Vantel {

WaitActionsAction::WaitActionsAction(Transactor *transactor, const QString &type)
    : Action(transactor, type)
{
}

bool WaitActionsAction::isSync() const { return true; }

void WaitActionsAction::run()
{
    if (Transactor *t = transactor())
        t->setWaitActions();
    emit success();
}

} // namespace Vantel
