#include "SafeFileDevice.h"

#include <QIODevice>

namespace {

// A sequential device that hands every write to the safe writer's chunk function.
class CChunkDevice : public QIODevice {
public:
    explicit CChunkDevice(const WriteChunk& write) : m_write(write) {}
    bool isSequential() const override { return true; }
    bool Failed() const { return m_failed; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (m_failed || !m_write(std::string_view(data, static_cast<std::size_t>(size)))) {
            m_failed = true;
            return -1;
        }
        return size;
    }

private:
    const WriteChunk& m_write;
    bool m_failed = false;
};

}  // namespace

bool WriteThroughDevice(const std::string& path, const std::function<bool(QIODevice& device)>& produce,
                        std::string& error, EFileAccess access) {
    bool drawn = false;
    bool writeFailed = false;
    const bool written = WriteFileAtomically(
        path,
        [&](const WriteChunk& write) {
            CChunkDevice device(write);
            device.open(QIODevice::WriteOnly);
            drawn = produce(device);
            device.close();
            writeFailed = device.Failed();
            return drawn && !writeFailed;
        },
        &error, access);
    if (!written && !drawn && !writeFailed && error.empty())
        error = "nothing could be drawn";
    return written;
}
