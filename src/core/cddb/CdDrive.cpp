/*
 * Finds optical drives by listing the block devices in sysfs, and talks to one drive through
 * ioctls on its device node. GetCdDrives yields the device paths the other functions take. Each of
 * those opens the node for its own call and closes it on return, so nothing is kept between calls
 * and the disc may change from one to the next.
 */
#include "cddb/CdDrive.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "base/StringTable.h"

namespace {

// A file that cannot be opened gives an empty line, which GetCdDrives takes as a missing vendor or
// model.
std::string ReadLineOf(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
    return line;
}

// The device opened without waiting for a disc; closed when it goes out of scope.
class CDevice {
public:
    // A failed open leaves a negative descriptor; users test Fd() before any ioctl.
    explicit CDevice(const std::string& device) : m_fd(open(device.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~CDevice() {
        if (m_fd >= 0)
            close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

std::vector<SCdDrive> GetCdDrives(const std::string& sysRoot) {
    std::vector<SCdDrive> drives;
    DIR* dir = opendir((sysRoot + "/block").c_str());
    if (!dir)
        return drives;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // "sr0" and "sr12" pass; "sr", "sda" and "sr0p1" do not.
        if (name.size() < 3 || name.compare(0, 2, "sr") != 0 ||
            name.find_first_not_of("0123456789", 2) != std::string::npos)
            continue;
        const std::string base = sysRoot + "/block/" + name + "/device/";
        std::string model = ReadLineOf(base + "vendor");
        const std::string product = ReadLineOf(base + "model");
        model += (model.empty() || product.empty() ? "" : " ") + product;
        const std::string device = "/dev/" + name;
        drives.push_back({device, model.empty() ? device : device + " (" + model + ")"});
    }
    closedir(dir);
    std::sort(drives.begin(), drives.end(), [](const SCdDrive& a, const SCdDrive& b) {
        // Shorter names first, so that "/dev/sr2" comes before "/dev/sr10", which plain text order
        // would reverse.
        return a.device.size() != b.device.size() ? a.device.size() < b.device.size() : a.device < b.device;
    });
    return drives;
}

std::optional<CddbToc> ReadDiscToc(const std::string& device, std::string& error) {
    const CDevice cd(device);
    cdrom_tochdr header{};
    if (cd.Fd() < 0 || ioctl(cd.Fd(), CDROMREADTOCHDR, &header) != 0) {
        error = device + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (header.cdth_trk1 < header.cdth_trk0 || header.cdth_trk1 - header.cdth_trk0 + 1 > kMaxCdTracks) {
        error = device + ": " + LoadString(3013);  // no track list a CD can have
        return std::nullopt;
    }
    CddbToc toc;
    bool audio = false;
    // One round past the last track asks for the lead-out: tracks 1 to 3 give four entries.
    // CddbItemElement counts on that last entry for the track count and the disc's length.
    for (int track = header.cdth_trk0; track <= header.cdth_trk1 + 1; ++track) {
        cdrom_tocentry entry{};
        entry.cdte_track = static_cast<__u8>(track > header.cdth_trk1 ? CDROM_LEADOUT : track);
        entry.cdte_format = CDROM_MSF;
        if (ioctl(cd.Fd(), CDROMREADTOCENTRY, &entry) != 0) {
            error = device + ": " + std::strerror(errno);
            return std::nullopt;
        }
        // The lead-out has no say here. One audio track is enough, so a disc that mixes audio and
        // data is accepted, with its data tracks in the list.
        if (track <= header.cdth_trk1 && !(entry.cdte_ctrl & CDROM_DATA_TRACK))
            audio = true;
        toc.push_back({entry.cdte_addr.msf.minute, entry.cdte_addr.msf.second, entry.cdte_addr.msf.frame});
    }
    if (!audio) {
        error = LoadString(3013);
        return std::nullopt;
    }
    return toc;
}

bool EjectCd(const std::string& device) {
    const CDevice cd(device);
    return cd.Fd() >= 0 && ioctl(cd.Fd(), CDROMEJECT, 0) == 0;
}

bool HasDisc(const std::string& device) {
    const CDevice cd(device);
    return cd.Fd() >= 0 && ioctl(cd.Fd(), CDROM_DRIVE_STATUS, CDSL_CURRENT) == CDS_DISC_OK;
}
