/*
 * Passes the parent to QObject, the interface's only code here.
 */
#include "games/iuserattributes.h"

IUserAttributes::IUserAttributes(QObject *parent)
    : QObject(parent)
{
}
