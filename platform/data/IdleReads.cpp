#include "platform/data/IdleReads.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include "platform/data/Database.h"

namespace data {

void releaseIdleReadsWhileWaiting()
{
    // The dispatcher goes with its application; a later application gets the hook again.
    static QPointer<QAbstractEventDispatcher> hooked;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(application->thread());
    if (!dispatcher || dispatcher == hooked)
        return;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] { releaseIdleReads(); });
    hooked = dispatcher;
}

void releaseIdleReads()
{
    Database::releaseIdleReadsOfAll();
}

} // namespace data
