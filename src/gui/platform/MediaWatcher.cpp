/*
 * Listens on the bus for property changes of the disk service and turns two kinds of them into Qt
 * signals: a file system that gained a mount point, and an optical drive whose disc has audio
 * tracks. It only reacts to changes, so media already present at the start are not reported.
 */
#include "platform/MediaWatcher.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.UDisks2");

// The first mount point of a "MountPoints" value (an array of NUL-terminated byte strings).
QString FirstMountPoint(const QVariant& value) {
    QList<QByteArray> points;
    // A nested D-Bus value can arrive still packed and must be read out through the argument; a
    // value already unpacked is taken as a list directly.
    if (value.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        argument >> points;
    } else {
        points = value.value<QList<QByteArray>>();
    }
    for (QByteArray point : points) {
        // The bytes "/media/usb" with a closing NUL become the plain path; without this the NUL
        // would stay in the string.
        while (point.endsWith('\0'))
            point.chop(1);
        if (!point.isEmpty())
            return QString::fromLocal8Bit(point);
    }
    return {};
}

}  // namespace

CMediaWatcher::CMediaWatcher(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus)) {
    // Without a connection the listening flag keeps its false default.
    if (!m_bus.isConnected())
        return;
    // Every object of the service: block devices (their file systems' mount points) and drives.
    m_listening = m_bus.connect(kService, QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
                                QStringLiteral("PropertiesChanged"), this, SLOT(PropertiesChanged(QDBusMessage)));
}

void CMediaWatcher::PropertiesChanged(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    // The signal carries the interface name first and the changed properties second; a message
    // with fewer arguments is ignored.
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
            emit volumeMounted(point);
    } else if (interface == QLatin1String("org.freedesktop.UDisks2.Drive") &&
               changed.value(QStringLiteral("OpticalNumAudioTracks")).toUInt() > 0) {
        emit audioCdInserted();
    }
}
