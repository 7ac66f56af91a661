#pragma once
// Memory and wall time of the whole process, for the benchmarks' counters.
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

inline long residentbytes()
{
    long gesamt = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &gesamt, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Peak resident memory so far, in MB.
inline double spitzemb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024;
}

inline double sekunden(std::chrono::steady_clock::time_point anfang)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
}

}  // namespace
