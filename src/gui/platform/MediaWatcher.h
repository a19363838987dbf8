#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusMessage;

// Media arriving, as the disk service of the desktop (UDisks2, on the system bus) reports it: a
// volume mounted at a folder (a USB stick, a memory card, a data disc, mounted by the desktop),
// or an audio CD in an optical drive. A machine without the service or without a system bus has
// no media arrivals; nothing is reported then, and nothing fails.
class CMediaWatcher : public QObject {
    Q_OBJECT

public:
    // `bus` is the system bus in the program; tests give a private one.
    explicit CMediaWatcher(QDBusConnection bus, QObject* parent = nullptr);
    bool IsListening() const { return m_listening; }

signals:
    void volumeMounted(const QString& mountPoint);
    void audioCdInserted();

private slots:
    void PropertiesChanged(const QDBusMessage& message);

private:
    QDBusConnection m_bus;
    bool m_listening = false;
};
