#pragma once
// The work files of the program folder (par.dat, work/ground.pro,
// work/tempd.dat) are shared by every main window started from that folder.
// A load holds this lock while it writes them, the loader runs and the
// exchange file is read, so two windows never hand each other their files.
// The lock is an exclusive flock on work/laden.lck; it nests within one
// window and ends with the process, so a crashed window leaves none behind.
#include <cstdint>
#include <string>

class Arbeitssperre {
public:
    Arbeitssperre() = default;
    ~Arbeitssperre();
    Arbeitssperre(const Arbeitssperre&) = delete;
    Arbeitssperre& operator=(const Arbeitssperre&) = delete;

    // Takes the lock unless another window holds it; true when held now.
    // Where no lock file can be made the work files cannot be written
    // either, and the load fails on them: true then.
    bool nehmen();

private:
    bool gehalten_ = false;
};

// What tells one file from another at a path: device, inode, size and time
// of the last change; da false when there is no file.
struct Dateikennung {
    bool da = false;
    std::uint64_t geraet = 0, knoten = 0;
    std::int64_t groesse = 0, sekunden = 0, nanosekunden = 0;
    bool operator==(const Dateikennung&) const = default;
};
Dateikennung dateikennung(const std::string& pfad);
