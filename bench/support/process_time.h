// The processor time of the whole process, every thread counted: on the software rasteriser the work a
// frame takes, however many cores are free to share it.
#pragma once

#include <sys/resource.h>

inline double ProcessSeconds() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}
