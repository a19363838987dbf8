#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

class QDBusMessage;

// Media arriving, as the disk service of the desktop (UDisks2, on the system bus) reports it: a
// volume mounted at a folder (a USB stick, a memory card, a data disc, mounted by the desktop),
// or an audio CD in an optical drive. A machine without the service or without a system bus has
// no media arrivals; nothing is reported then, and nothing fails.
//
// Only removable media count: a mount is reported once the service has told that its block
// device is neither to be ignored nor a system device and that its drive takes removable media
// or optical discs. Loop devices (disk images, snaps) and fixed disks never start an import.
class CMediaWatcher : public QObject {
    Q_OBJECT

public:
    // `bus` is the system bus in the program; tests give a private one.
    explicit CMediaWatcher(QDBusConnection bus, QObject* parent = nullptr);
    bool IsListening() const { return m_listening; }

    // The rule on the service's properties of a block device ("org.freedesktop.UDisks2.Block")
    // and of its drive ("org.freedesktop.UDisks2.Drive").
    static bool BlockIsUserMedium(const QVariantMap& block);
    static bool DriveTakesRemovableMedia(const QVariantMap& drive);

signals:
    void volumeMounted(const QString& mountPoint);
    void audioCdInserted();

private slots:
    void PropertiesChanged(const QDBusMessage& message);

private:
    // Asks the service, without waiting, for the properties of `interface` at `object`;
    // `answered` runs with them, and not at all when the service does not answer.
    void AskProperties(const QString& object, const QString& interface,
                       std::function<void(const QVariantMap&)> answered);
    void ReportIfRemovable(const QString& blockObject, const QString& mountPoint);

    QDBusConnection m_bus;
    bool m_listening = false;
};
