#pragma once
// Resident memory of the whole process, for the model benchmarks' counters.
#include <cstdio>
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

}  // namespace
