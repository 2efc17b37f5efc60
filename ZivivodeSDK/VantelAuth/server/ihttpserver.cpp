/*
 * Holds both interfaces' constructors, which only hand the parent to QObject.
 */
#include "ihttpserver.h"

#include "ihandlerfactory.h"

namespace VantelSDK {

IHttpServer::IHttpServer(QObject *parent)
    : QObject(parent)
{
}

IHandlerFactory::IHandlerFactory(QObject *parent)
    : QObject(parent)
{
}

} // namespace VantelSDK
