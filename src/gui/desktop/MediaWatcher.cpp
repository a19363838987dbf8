/*
 * Listens for property changes on the system bus and turns two of them into signals. An audio
 * track count above zero on a drive is reported at once. A new mount point first goes through two
 * asynchronous questions, one for the block device and one for its drive, and is reported only if
 * both answers pass the rules. A failed answer ends the chain silently, so a mount can go
 * unreported but is not reported unchecked.
 */
#include "desktop/MediaWatcher.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <functional>

namespace {

const QString kService = QStringLiteral("org.freedesktop.UDisks2");
const QString kBlock = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString kDrive = QStringLiteral("org.freedesktop.UDisks2.Drive");

// The first mount point of a "MountPoints" value (an array of NUL-terminated byte strings).
QString FirstMountPoint(const QVariant& value) {
    QList<QByteArray> points;
    // A value from the bus is still marshalled and has to be streamed out; one built in code
    // already holds the list.
    if (value.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        argument >> points;
    } else {
        points = value.value<QList<QByteArray>>();
    }
    for (QByteArray point : points) {
        // The bytes of "/media/usb" plus the closing NUL become "/media/usb"; an entry with
        // nothing else in it is passed over.
        while (point.endsWith('\0'))
            point.chop(1);
        if (!point.isEmpty())
            return QString::fromLocal8Bit(point);
    }
    return {};
}

}  // namespace

CMediaWatcher::CMediaWatcher(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus)) {
    if (!m_bus.isConnected())
        return;
    // Every object of the service: block devices (their file systems' mount points) and drives.
    m_listening = m_bus.connect(kService, QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
                                QStringLiteral("PropertiesChanged"), this, SLOT(PropertiesChanged(QDBusMessage)));
}

void CMediaWatcher::PropertiesChanged(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    // The interface name and the map of changed values are the first two arguments; a message
    // without both cannot be judged.
    if (arguments.size() < 2)
        return;
    const QString interface = arguments[0].toString();
    QVariantMap changed;
    if (arguments[1].canConvert<QDBusArgument>())
        arguments[1].value<QDBusArgument>() >> changed;
    else
        changed = arguments[1].toMap();
    if (interface == QLatin1String("org.freedesktop.UDisks2.Filesystem") && changed.contains(QStringLiteral("MountPoints"))) {
        const QString point = FirstMountPoint(changed.value(QStringLiteral("MountPoints")));
        if (!point.isEmpty())  // mounted (an unmount empties the list)
            ReportIfRemovable(message.path(), point);
    } else if (interface == QLatin1String("org.freedesktop.UDisks2.Drive") &&
               changed.value(QStringLiteral("OpticalNumAudioTracks")).toUInt() > 0) {
        // A change that does not mention the track count reads as 0 and does not get here.
        emit audioCdInserted();
    }
}

bool CMediaWatcher::BlockIsUserMedium(const QVariantMap& block) {
    // A missing Drive entry gives an empty path, which is refused below just as "/" is.
    const QString drive = block.value(QStringLiteral("Drive")).value<QDBusObjectPath>().path();
    // A block device without a drive ("/") is a loop device, a partition of a RAM disk and the like.
    return !block.value(QStringLiteral("HintIgnore")).toBool() && !block.value(QStringLiteral("HintSystem")).toBool() &&
           !drive.isEmpty() && drive != QLatin1String("/");
}

bool CMediaWatcher::DriveTakesRemovableMedia(const QVariantMap& drive) {
    return drive.value(QStringLiteral("Removable")).toBool() || drive.value(QStringLiteral("MediaRemovable")).toBool() ||
           drive.value(QStringLiteral("Optical")).toBool();
}

void CMediaWatcher::AskProperties(const QString& object, const QString& interface,
                                  std::function<void(const QVariantMap&)> answered) {
    QDBusMessage ask = QDBusMessage::createMethodCall(kService, object, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("GetAll"));
    ask << interface;
    // As a child of this object, a question still pending at destruction goes with it, so no
    // callback runs on a dead `this`.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [answered = std::move(answered)](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                const QDBusPendingReply<QVariantMap> reply = *call;
                if (!reply.isError())
                    answered(reply.value());
            });
}

void CMediaWatcher::ReportIfRemovable(const QString& blockObject, const QString& mountPoint) {
    // The drive's path is known only from the block's answer, so the second question is asked
    // inside the first callback. The mount point is captured by copy, since the caller's string is
    // gone by then.
    AskProperties(blockObject, kBlock, [this, mountPoint](const QVariantMap& block) {
        if (!BlockIsUserMedium(block))
            return;
        const QString drive = block.value(QStringLiteral("Drive")).value<QDBusObjectPath>().path();
        AskProperties(drive, kDrive, [this, mountPoint](const QVariantMap& properties) {
            if (DriveTakesRemovableMedia(properties))
                emit volumeMounted(mountPoint);
        });
    });
}
