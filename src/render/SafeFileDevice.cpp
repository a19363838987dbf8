#include "SafeFileDevice.h"

#include <QIODevice>

#include <cerrno>
#include <cstring>

namespace {

// A sequential device that hands every write to the safe writer's chunk function, remembering
// the system's reason when one fails.
class CChunkDevice : public QIODevice {
public:
    explicit CChunkDevice(const WriteChunk& write) : m_write(write) {}
    bool isSequential() const override { return true; }
    int Error() const { return m_error; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (m_error != 0)
            return -1;
        errno = 0;
        if (!m_write(std::string_view(data, static_cast<std::size_t>(size)))) {
            m_error = errno != 0 ? errno : EIO;
            return -1;
        }
        return size;
    }

private:
    const WriteChunk& m_write;
    int m_error = 0;
};

}  // namespace

bool WriteThroughDevice(const std::string& path, const std::function<bool(QIODevice& device)>& produce,
                        std::string& error, EFileAccess access) {
    error.clear();
    bool called = false;
    bool drawn = false;
    int writeError = 0;
    std::string writerError;
    const bool written = WriteFileAtomically(
        path,
        [&](const WriteChunk& write) {
            called = true;
            CChunkDevice device(write);
            device.open(QIODevice::WriteOnly);
            drawn = produce(device);  // may say in `error` why it could not draw
            device.close();
            writeError = device.Error();
            return drawn && writeError == 0;
        },
        &writerError, access);
    if (written)
        return true;
    // The first cause: the file that could not be made, a write the system refused, a drawing
    // that failed, else why the file could not be put in place.
    if (!called)
        error = writerError;
    else if (writeError != 0)
        error = std::strerror(writeError);
    else if (!drawn && error.empty())
        error = "nothing could be drawn";
    else if (drawn)
        error = writerError;
    return false;
}
