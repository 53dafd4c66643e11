#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace testsupport {

// A small filesystem of its own, mounted for a test (root only, and only where mounting is
// allowed; mounted() tells, why() says why not).
class SmallDisk {
public:
    explicit SmallDisk(const char* options) {
        if (::geteuid() != 0) {
            why_ = "mounting needs root";
            return;
        }
        if (::mount("tmpfs", dir_.path().toLocal8Bit().constData(), "tmpfs", 0, options) != 0) {
            why_ = std::string("mount refused: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(dir_.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    QString path() const { return dir_.path(); }

    // Fills the disk to its last block with a file of this name.
    void fill(const std::string& name = "filler") const {
        std::ofstream filler((dir_.path() + "/" + QString::fromStdString(name)).toStdString(), std::ios::binary);
        std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace testsupport
