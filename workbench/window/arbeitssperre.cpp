#include "workbench/window/arbeitssperre.h"

#include "common/programmordner.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int datei = -1;  // the lock file while this window holds the lock
int tiefe = 0;

}  // namespace

bool Arbeitssperre::nehmen()
{
    if (gehalten_)
        return true;
    if (tiefe == 0) {
        // Not inherited by the loader, so the lock ends with this window.
        const int d = ::open(programmpfad("work\\laden.lck").c_str(),
                             O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (d >= 0 && ::flock(d, LOCK_EX | LOCK_NB) != 0) {
            const bool belegt = errno == EWOULDBLOCK || errno == EINTR;
            ::close(d);
            if (belegt)
                return false;
            datei = -1;  // a file system without locks: on without one
        } else {
            datei = d;
        }
    }
    ++tiefe;
    gehalten_ = true;
    return true;
}

Arbeitssperre::~Arbeitssperre()
{
    if (!gehalten_ || --tiefe > 0)
        return;
    if (datei >= 0) {
        ::flock(datei, LOCK_UN);
        ::close(datei);
        datei = -1;
    }
}

Dateikennung dateikennung(const std::string& pfad)
{
    Dateikennung k;
    struct stat s {};
    if (::stat(pfad.c_str(), &s) != 0)
        return k;
    k.da = true;
    k.geraet = static_cast<std::uint64_t>(s.st_dev);
    k.knoten = static_cast<std::uint64_t>(s.st_ino);
    k.groesse = static_cast<std::int64_t>(s.st_size);
    k.sekunden = static_cast<std::int64_t>(s.st_mtim.tv_sec);
    k.nanosekunden = static_cast<std::int64_t>(s.st_mtim.tv_nsec);
    return k;
}
